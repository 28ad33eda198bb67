/*
 * Follows formulas through the preview: they are found as spans in pandoc's HTML, looked up by
 * display flag and TeX, and replaced by their pictures. The ranges count in the very string that
 * was searched, so `find` and `withPictures` must be given the same HTML. Help text is the other
 * source of such spans, made from dollar signs.
 */
#include "app/model/preview/HelpPage.h"
#include "app/model/preview/PreviewFormulas.h"

#include "tests/QStringPrinting.h"

#include <gtest/gtest.h>

using namespace velto;
namespace F = PreviewFormulas;

TEST(PreviewFormulasTest, PandocsFormulaSpansAreFoundAndTheirPicturesPutInPlace)
{
    const QString html = QStringLiteral(
        "<p>Let <span class=\"math inline\">\\(\\frac{a+b}{c^2} &lt; 1\\)</span>, then</p>\n"
        "<p><span class=\"math display\">\\[x &amp; y\\]</span> and <span class=\"math inline\">\\(\\alpha\\)</span>"
        " <span class=\"mathx\">no</span> <span class=\"math inline\">plain</span></p>");
    const QList<F::Formula> found = F::find(html);
    // Five spans give three formulas: `mathx` is a different class, and the span reading `plain`
    // lacks the TeX delimiters.
    ASSERT_EQ(found.size(), 3);
    // The entity `&lt;` is decoded, so the key is made from TeX and not from HTML.
    EXPECT_EQ(found[0].tex, QStringLiteral("\\frac{a+b}{c^2} < 1"));
    EXPECT_FALSE(found[0].display);
    EXPECT_EQ(found[1].tex, QStringLiteral("x & y"));
    EXPECT_TRUE(found[1].display);
    EXPECT_EQ(html.mid(found[2].range.location, found[2].range.length),
              QStringLiteral("<span class=\"math inline\">\\(\\alpha\\)</span>"));

    // Drawn formulas become their pictures; one without keeps its TeX.
    const QHash<QString, QString> pictures{{F::key(false, found[0].tex), QStringLiteral("<svg>A</svg>")},
                                           {F::key(true, found[1].tex), QStringLiteral("<svg>B</svg>")}};
    const QString page = F::withPictures(html, found, pictures);
    // The picture takes the place of the delimiters and the TeX, while the span and its class
    // stay.
    EXPECT_TRUE(page.startsWith(QStringLiteral("<p>Let <span class=\"math inline\"><svg>A</svg></span>, then</p>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<span class=\"math display\"><svg>B</svg></span>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<span class=\"math inline\">\\(\\alpha\\)</span>")));
    EXPECT_FALSE(page.contains(QStringLiteral("\\frac")));
}

TEST(PreviewFormulasTest, SpansThatPandocWrapsOntoTheNextLineAreFoundToo)
{
    // pandoc breaks its HTML lines at spaces, inside a span's tag too.
    const QString html = QStringLiteral("<p>Trio <span class=\"math inline\">\\(r^2\\)</span> and <span\n"
                                        "class=\"math inline\">\\(s_1\\)</span> and <span\n"
                                        "class=\"math inline\">\\(t+u\\)</span>.</p>\n<p><span\r\n"
                                        "class=\"math display\">\\[x\\]</span></p>");
    // This quick check has to accept the same line breaks as `find`; looking for a space after
    // `<span` would miss a page whose only formula is wrapped.
    EXPECT_TRUE(F::hasFormulas(u"<p>x <span\nclass=\"math inline\">\\(s\\)</span></p>"_qs));
    const QList<F::Formula> found = F::find(html);
    ASSERT_EQ(found.size(), 4);
    QStringList tex;
    for (const F::Formula &formula : found)
        tex.append(formula.tex);
    EXPECT_EQ(tex, (QStringList{u"r^2"_qs, u"s_1"_qs, u"t+u"_qs, u"x"_qs}));
    EXPECT_TRUE(found[3].display);
    QHash<QString, QString> pictures;
    for (const F::Formula &formula : found)
        pictures.insert(F::key(formula.display, formula.tex), QStringLiteral("<svg/>"));
    const QString page = F::withPictures(html, found, pictures);
    // Each picture differs in length from the TeX it replaces, so four hits show that the later
    // ranges still fit after the earlier replacements.
    EXPECT_EQ(page.count(u"<svg/>"_qs), 4);
    EXPECT_FALSE(page.contains(u"\\("_qs)) << page.toStdString();
}

TEST(PreviewFormulasTest, HelpTextFormulasAreMarkedOutsideCodeOnly)
{
    // The dollars of `$5 and $6` do not pair up: the second follows a space and stands before a
    // digit.
    EXPECT_EQ(HelpPage::inlineHTML(QStringLiteral("Type `$x^2$` for $x^2$, costs $5 and $6.")),
              QStringLiteral("Type <code>$x^2$</code> for <span class=\"math inline\">\\(x^2\\)</span>, costs $5 and $6."));
    // Here the TeX is escaped for HTML, the reverse of the decoding in `find`.
    EXPECT_EQ(HelpPage::inlineHTML(QStringLiteral("$a < b$")),
              QStringLiteral("<span class=\"math inline\">\\(a &lt; b\\)</span>"));
}
