/*
 * Checks the HTML that the Markdown renderer produces, from single helpers up to whole pages. For
 * a page, math is taken out first and replaced by numbered placeholders, blocks and inline marks
 * are turned into HTML, and the formulas are then put back, so the order of these steps shows in
 * several expected strings. Expectations are mostly exact strings, which also fix the places where
 * the dialect differs from common Markdown. Large repeated inputs guard against deep recursion and
 * quadratic time, and generated text compares the link scanner with regular expressions.
 */
#include "VeltoCore/foundation/Regex.h"
#include "VeltoCore/text/html/MarkdownHTML.h"
#include "tests/QStringPrinting.h"

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::MarkdownHTML;

namespace {

QString bodyOf(const QString &page)
{
    // The 6 is the length of the body tag. The end is searched from the back, because the page's
    // own script comes after the document's content.
    const qsizetype start = page.indexOf(QStringLiteral("<body>")) + 6;
    const qsizetype end = page.lastIndexOf(QStringLiteral("\n<script>"));
    return page.mid(start, end - start);
}

QString page(const QString &doc, const QList<BibEntry> &bib = {})
{
    return render(doc, false, bib, MarkdownPreviewStyle::classic);
}

} // namespace

TEST(MarkdownHTML, EmptyDocumentSkeleton)
{
    // The second argument brings the KaTeX style sheet and script into the head. The helper above
    // passes false, and its page has no script in front of the style block.
    const QString html = render(QString(), true, {}, MarkdownPreviewStyle::modern);
    EXPECT_TRUE(html.startsWith(QStringLiteral(
        "<!doctype html><html><head><meta charset=\"utf-8\">\n<meta name=\"viewport\" content=\"width=device-width, "
        "initial-scale=1\">\n<link rel=\"stylesheet\" href=\"katex.min.css\">\n<script defer src=\"katex.min.js\">"
        "</script>\n<style>:root")));
    EXPECT_EQ(bodyOf(html), QString());
    EXPECT_TRUE(html.endsWith(QStringLiteral("</script></body></html>")));
    EXPECT_TRUE(html.contains(QStringLiteral("katex.render(tex, el, {")));
    EXPECT_TRUE(page(QString()).contains(QStringLiteral("</script>\n<style>")) == false);
}

TEST(MarkdownHTML, TitleBlockRules)
{
    // Without any text after the front matter, the settings are shown in the title block. Once
    // there is text they are left out, and front matter without a title then gives no block at
    // all.
    const QString onlyFront = bodyOf(page(QStringLiteral("---\ntitle: T\nlang: en\n---\n")));
    EXPECT_TRUE(onlyFront.startsWith(QStringLiteral("<header class=\"title-block\"><div class=\"titlepage\">")));
    EXPECT_TRUE(onlyFront.contains(QStringLiteral("tp-settings")));
    const QString withBody = bodyOf(page(QStringLiteral("---\ntitle: T\nlang: en\n---\nText")));
    EXPECT_FALSE(withBody.contains(QStringLiteral("tp-settings")));
    EXPECT_EQ(bodyOf(page(QStringLiteral("---\nlang: en\n---\nText"))), QStringLiteral("<p>Text</p>"));
    EXPECT_TRUE(bodyOf(page(QStringLiteral("---\nlang: en\n---\n"))).contains(QStringLiteral("title-block")));
}

TEST(MarkdownHTML, Math)
{
    // A dollar sign with a blank before it cannot close a formula, so amounts of money stay text.
    // Likewise one followed by a blank cannot open one.
    EXPECT_EQ(blocks(extractMath(QStringLiteral("$5 and $6")).first), QStringLiteral("<p>$5 and $6</p>"));
    const auto [text, math] = extractMath(QStringLiteral("a $x$ b \\[y\\] $$z$$ \\(w\\) $ x$ \\$q"));
    // The flag marks display math. The position in this list is the number between the two
    // placeholder characters in the text.
    EXPECT_EQ(math, (QList<Math>{{"x", false}, {"y", true}, {"z", true}, {"w", false}}));
    EXPECT_EQ(text, QStringLiteral("a \uFFFC0\uFFFC b \uFFFC1\uFFFC \uFFFC2\uFFFC \uFFFC3\uFFFC $ x$ \\$q"));
    // The formula is escaped when it is put back, so a less-than sign in it cannot start a tag.
    EXPECT_EQ(restoreMath(QStringLiteral("<p>\uFFFC0\uFFFC</p>"), {{"a<b", false}}),
              QStringLiteral("<p><span class=\"math math-inline\">a&lt;b</span></p>"));

    // Only a fence at the start of a line protects math; an indented one
    // still opens a code block.
    const QString fenced = bodyOf(page(QStringLiteral("```\n$x$\n```\n  ````\n$y$")));
    // Three backticks open the second block and the fourth becomes its language name. Its formula
    // had already been taken out, so it returns as a math element inside the code.
    EXPECT_EQ(fenced, QStringLiteral("<pre><code>$x$</code></pre>\n<pre><code class=\"language-`\"><span class=\"math math-inline\">y"
                                     "</span></code></pre>"));
    EXPECT_EQ(extractMath(QStringLiteral("`$a$` $$")).second.size(), 0);
}

TEST(MarkdownHTML, Figures)
{
    // Percentages are held between 5 and 100: 150 becomes 100 here, and 1 becomes 5 below.
    EXPECT_EQ(blocks(QStringLiteral("![A cat](cat.png){width=150%}")),
              QStringLiteral("<figure><img alt=\"A cat\" src=\"cat.png\" style=\"width:100.0%\"><figcaption>"
                             "<span class=\"figlabel\">Figure 1.</span> A cat</figcaption></figure>"));
    EXPECT_EQ(figureWidthStyle(QStringLiteral("width=300")), QStringLiteral(" style=\"width:300.0px\""));
    EXPECT_EQ(figureWidthStyle(QStringLiteral("width=2.5in")), QStringLiteral(" style=\"width:2.5in\""));
    // A width that is not a number gives no style at all.
    EXPECT_EQ(figureWidthStyle(QStringLiteral("width=1.2.3")), QString());
    EXPECT_EQ(figureWidthStyle(QStringLiteral("width=1%")), QStringLiteral(" style=\"width:5.0%\""));
    EXPECT_EQ(blocks(QStringLiteral("See ![c](c.png) here")), QStringLiteral("<p>See <img alt=\"c\" src=\"c.png\"> here</p>"));
    // The quote counts its figures from 1 again, and the outer count goes on unaffected. The image
    // with a bracketed address and a blank in it takes no number, so the last one is Figure 2.
    const QString two = blocks(QStringLiteral("![](a.png)\n> ![q](b.png)\n\n![x](<c d.png>)\n![y](e.png \"T\")"));
    EXPECT_TRUE(two.contains(QStringLiteral("Figure 1.</span></figcaption>")));
    EXPECT_TRUE(two.contains(QStringLiteral("<blockquote><figure><img alt=\"q\" src=\"b.png\"><figcaption><span class=\"figlabel\">Figure 1.")));
    EXPECT_TRUE(two.contains(QStringLiteral("src=\"e.png\"><figcaption><span class=\"figlabel\">Figure 2.")));
}

TEST(MarkdownHTML, OnlySafeTargetsBecomeLinksOrImages)
{
    // A refused target leaves the source as typed instead of a link with an empty address.
    EXPECT_EQ(inlineHTML(QStringLiteral("[x](javascript:alert(1))")), QStringLiteral("[x](javascript:alert(1))"));
    EXPECT_EQ(inlineHTML(QStringLiteral("[x](JavaScript:void)")), QStringLiteral("[x](JavaScript:void)"));
    EXPECT_EQ(inlineHTML(QStringLiteral("![x](data:image/png;base64,AA)")), QStringLiteral("![x](data:image/png;base64,AA)"));
    EXPECT_EQ(blocks(QStringLiteral("![x](vbscript:y)")), QStringLiteral("<p>![x](vbscript:y)</p>"));
    // In the last link the colon comes after a slash, so it belongs to a relative path and not to
    // a scheme.
    EXPECT_EQ(inlineHTML(QStringLiteral("[a](https://e.org/?q=1&r=2) [b](mailto:a@b) [c](#s) [d](../d.md) [e](x/y:z)")),
              QStringLiteral("<a href=\"https://e.org/?q=1&amp;r=2\">a</a> <a href=\"mailto:a@b\">b</a> "
                             "<a href=\"#s\">c</a> <a href=\"../d.md\">d</a> <a href=\"x/y:z\">e</a>"));
    EXPECT_FALSE(isSafeTarget(QStringLiteral("java\u0001script:x")));
    EXPECT_TRUE(isSafeTarget(QStringLiteral("HTTP://x")));
}

TEST(MarkdownHTML, InlineFormatting)
{
    // Emphasis still applies inside a code span here, while raw tags and quotes from the document
    // are escaped.
    EXPECT_EQ(inlineHTML(QStringLiteral("**b** __s__ *e* _u_ ~~d~~ `c *y* z` <b>x</b> 'q'")),
              QStringLiteral("<strong>b</strong> <strong>s</strong> <em>e</em> <em>u</em> <del>d</del> "
                             "<code>c <em>y</em> z</code> &lt;b&gt;x&lt;/b&gt; &#39;q&#39;"));
    EXPECT_EQ(inlineHTML(QStringLiteral("snake_case_word 2*3*4")), QStringLiteral("snake_case_word 2*3*4"));
}

TEST(MarkdownHTML, Blocks)
{
    // A heading needs a blank after one to six hashes, and its closing hashes are kept. Three
    // dashes make a rule, even directly under text, but four do not.
    EXPECT_EQ(blocks(QStringLiteral("#Title\n\n####### Seven\n\n----\n\n## Two ##\n---")),
              QStringLiteral("<p>#Title</p>\n<p>####### Seven</p>\n<p>----</p>\n<h2>Two ##</h2>\n<hr>"));
    // Dashes and stars share one list; a change between bullets and numbers starts a new one.
    EXPECT_EQ(blocks(QStringLiteral("- [x] done\n* [ ] open\n1) a\n- b")),
              QStringLiteral("<ul><li class=\"task\"><input type=\"checkbox\" disabled checked> done</li>"
                             "<li class=\"task\"><input type=\"checkbox\" disabled> open</li></ul>\n"
                             "<ol><li>a</li></ol>\n<ul><li>b</li></ul>"));
    // A row with more cells than the header keeps the extra ones, and the alignment colons leave
    // no trace in the output. Without the line of dashes, the next case is just a paragraph.
    EXPECT_EQ(blocks(QStringLiteral("a | b\n|---|:-:|\n1 | 2 | 3\n\nx")),
              QStringLiteral("<table><thead><tr><th>a</th><th>b</th></tr></thead><tbody><tr><td>1</td><td>2</td>"
                             "<td>3</td></tr></tbody></table>\n<p>x</p>"));
    EXPECT_EQ(blocks(QStringLiteral("a | b\nc | d")), QStringLiteral("<p>a | b c | d</p>"));
    EXPECT_EQ(blocks(QStringLiteral("```js\nx < 1\n```")),
              QStringLiteral("<pre><code class=\"language-js\">x &lt; 1</code></pre>"));
    // The quote ends at the first line without its mark, even when no empty line comes between.
    EXPECT_EQ(blocks(QStringLiteral("> q\n> > n\nafter")),
              QStringLiteral("<blockquote><p>q</p>\n<blockquote><p>n</p></blockquote></blockquote>\n<p>after</p>"));
    // A carriage return with a line feed separates paragraphs, whereas a line feed alone joins
    // lines with a blank.
    EXPECT_EQ(blocks(QStringLiteral("a\r\nb")), QStringLiteral("<p>a</p>\n<p>b</p>"));
}

TEST(MarkdownHTML, HardBreaks)
{
    // One backslash at the end of a line makes a break, also on the last line. Two are a pair that
    // stays as text, so that line is joined to the next with a blank.
    EXPECT_EQ(blocks(QStringLiteral("one\\\ntwo\\\\\nthree\\")),
              QStringLiteral("<p>one<br>\ntwo\\\\ three<br>\n</p>"));
    EXPECT_TRUE(endsWithHardBreak(QStringLiteral("a\\")));
    // The backtick opens a code span that is still open at the end of the line, so the backslash
    // belongs to the code.
    EXPECT_FALSE(endsWithHardBreak(QStringLiteral("a `b\\")));
    // The document may itself contain these private-use characters and words. They must come out
    // unchanged, with only the real backslash turned into a break.
    EXPECT_EQ(blocks(QStringLiteral("x \uE000velto-hard-break\uE001\\\ny")),
              QStringLiteral("<p>x \uE000velto-hard-break\uE001<br>\ny</p>"));
}

TEST(MarkdownHTML, DeepQuotesDoNotExhaustTheStack)
{
    // One call per quote mark would mean 100000 nested calls. The text at the innermost level
    // still has to appear.
    const QString html = blocks(QString(100000, u'>') + QStringLiteral(" deep"));
    EXPECT_TRUE(html.startsWith(QStringLiteral("<blockquote><blockquote>")));
    EXPECT_TRUE(html.contains(QStringLiteral("deep")));
}

TEST(MarkdownHTML, UnclosedMathOpenersStayText)
{
    // Every opener searches for its partner; a text of thousands of unclosed
    // openers must not take quadratic time.
    const QString openers = QStringLiteral("\\(\\[").repeated(50000) + QStringLiteral("$$ x");
    const auto [text, math] = extractMath(openers);
    EXPECT_TRUE(math.isEmpty());
    // A plain comparison keeps a failure from printing some 200000 characters.
    EXPECT_TRUE(text == openers);
}

TEST(MarkdownHTML, CitationsAndReferences)
{
    const QList<BibEntry> bib{{"b", "book", QStringLiteral("Beta"), QStringLiteral("Bee, B."), QStringLiteral("2001")},
                              {"a", "article", QStringLiteral("Alpha"), QStringLiteral("Aye, A."), QStringLiteral("2000")},
                              {"c", "misc", std::nullopt, std::nullopt, std::nullopt}};
    const QString body = bodyOf(page(QStringLiteral("See [@a] and [@b].\n\n# Bibliography {.unnumbered}"), bib));
    EXPECT_TRUE(body.contains(QStringLiteral("Aye 2000")));
    // The list follows the order of the bibliography, not of the citations, and leaves out the
    // uncited third entry. A Bibliography heading in the document takes the list in, so no heading
    // is added; without one, the case below gets a References section at the end.
    EXPECT_EQ(body, QStringLiteral("<p>See (Aye 2000) and (Bee 2001).</p>\n<h1>Bibliography {.unnumbered}</h1>"
                                   "<section class=\"references\"><ol><li>Bee, B. (2001). Beta.</li>"
                                   "<li>Aye, A. (2000). Alpha.</li></ol></section>"));
    EXPECT_TRUE(bodyOf(page(QStringLiteral("[@b]"), bib))
                    .endsWith(QStringLiteral("<section class=\"references\"><h2>References</h2><ol><li>Bee, B. (2001). "
                                             "Beta.</li></ol></section>")));
    // An unknown key counts as no citation, so there is no section either.
    EXPECT_FALSE(bodyOf(page(QStringLiteral("[@zzz]"), bib)).contains(QStringLiteral("references")));
}

TEST(MarkdownHTML, RightToLeftPages)
{
    // Hebrew text sets the direction on the root element; for Latin text the attribute is absent
    // rather than set to left to right.
    EXPECT_TRUE(page(QStringLiteral("שלום עולם")).startsWith(QStringLiteral("<!doctype html><html dir=\"rtl\"><head>")));
    EXPECT_TRUE(page(QStringLiteral("Hello")).startsWith(QStringLiteral("<!doctype html><html><head>")));
}

// Links and images are matched without backtracking; they must agree with the
// patterns they stand for (on targets that are all safe).
TEST(MarkdownHTML, LinkScanAgreesWithItsPatterns)
{
    // An image may have an empty description, but a link needs at least one character in its
    // label.
    const Regex image(QStringLiteral("!\\[([^\\]]*)\\]\\(([^)\\s]+)\\)"));
    const Regex link(QStringLiteral("\\[([^\\]]+)\\]\\(([^)\\s]+)\\)"));
    // Brackets and parentheses are repeated to make matches more frequent. The unusual separators
    // test which characters end a target.
    const QString alphabet = QStringLiteral("[[]]((()))!! a\n\v\u0085\u2028");
    quint32 seed = 777;
    const auto next = [&seed]() {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7fff;
    };
    for (int round = 0; round < 4000; ++round) {
        QString text;
        const int length = int(next() % 30);
        for (int i = 0; i < length; ++i)
            text += alphabet.at(next() % alphabet.size());
        // Escaping comes first, so that the tags added afterwards stay intact. Images go before
        // links, because the link pattern would otherwise match the part after the exclamation
        // mark.
        QString expected = escaped(text);
        expected = image.replace(expected, QStringLiteral("<img alt=\"$1\" src=\"$2\">"));
        expected = link.replace(expected, QStringLiteral("<a href=\"$2\">$1</a>"));
        ASSERT_EQ(inlineHTML(text), expected) << text.toStdString();
    }
    // A long line of openers is handled in linear time.
    EXPECT_EQ(inlineHTML(QStringLiteral("![").repeated(50000)).size(), 100000);
}
