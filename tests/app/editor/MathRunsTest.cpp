/*
 * Checks the text scanning that decides which parts of a document become pictures: formulas, image
 * lines, and the width and caption taken from an image's attributes. Everything works on plain
 * strings and ranges, so no editor or worker is needed. The caret matters too, since a formula
 * near it is left out of the results and stays source.
 */
#include "app/editor/math/MathRuns.h"

#include <gtest/gtest.h>

using namespace velto;
using Reveal = MarkupScanner::Reveal;

namespace {

// Flattens each formula to a prefix, "D:" for display or "I:" for inline, plus its TeX, so a whole
// result compares as one list. The default absent selection reveals nothing.
QStringList texts(const QString &text, TextRange selection = TextRange::absent(), Reveal reveal = Reveal::paragraph)
{
    QStringList found;
    for (const MathRuns::Formula &formula : MathRuns::formulas(text, selection, reveal))
        found << (formula.isDisplay ? QStringLiteral("D:") : QStringLiteral("I:")) + formula.tex;
    return found;
}

} // namespace

TEST(MathRunsTest, WhatCountsAsAFormula)
{
    // Inline dollars must touch their content: in "Cost $5 and $x$" the second dollar follows a
    // space, so it cannot close the first and opens "$x$" instead. Inline maths stays on one line,
    // display maths may span several, and blank display maths is dropped.
    const struct {
        const char *text;
        QStringList expected;
    } cases[] = {
        {"$x$", {"I:x"}},
        {"$ x$", {}},
        {"$x $", {}},
        {R"(\$x$ and $y\$)", {}},
        {"Cost $5 and $x$", {"I:x"}},
        {"$$ a + b $$", {"D:a + b"}},
        {"$$x$$ then $y$", {"D:x", "I:y"}},
        {"$$   $$", {}},
        {"$a\nb$", {}},
        {"$$a\nb$$", {"D:a\nb"}},
        {"$x$$y$", {}},
        {"a $x^{2}$ b $\\alpha$ c", {"I:x^{2}", "I:\\alpha"}},
    };
    for (const auto &row : cases)
        EXPECT_EQ(texts(QString::fromUtf8(row.text)), row.expected) << row.text;
}

TEST(MathRunsTest, FormulasNearTheCaretStaySource)
{
    const QString text = QStringLiteral("First $a$ line.\n\nSecond $b$ and $c$.\n");
    const qint64 second = text.indexOf(u"Second");
    // The revealed paragraph shows its formulas as source.
    EXPECT_EQ(texts(text, {second, 0}, Reveal::paragraph), QStringList{"I:a"});
    // Other modes keep only the formula the caret touches as source, even "never".
    const qint64 c = text.indexOf(u"$c$");
    EXPECT_EQ(texts(text, {c + 1, 0}, Reveal::never), (QStringList{"I:a", "I:b"}));
    // c + 3 is just past the closing dollar, which still counts as touching the formula.
    EXPECT_EQ(texts(text, {c + 3, 0}, Reveal::span), (QStringList{"I:a", "I:b"}));
    EXPECT_EQ(texts(text, {0, 0}, Reveal::span), (QStringList{"I:a", "I:b", "I:c"}));
}

TEST(MathRunsTest, ImageLinesAloneOnTheirLine)
{
    // Text before the image rules out the second line. The indented third, with its bracketed path
    // and title, is not taken either.
    const QString text = QStringLiteral("![Map](map.png){width=50% #fig:map}\n"
                                        "see ![x](x.png)\n"
                                        "  ![](<a b.png> \"title\")  \n"
                                        "![web](https://example.com/a.png)\n");
    const QList<MathRuns::ImageLine> lines = MathRuns::imageLines(text, TextRange::absent(), Reveal::paragraph);
    ASSERT_EQ(lines.size(), 2); // the web image is a line too; it is refused later, when resolved
    EXPECT_EQ(lines[0].altText, u"Map");
    EXPECT_EQ(lines[0].reference, u"map.png");
    EXPECT_EQ(lines[0].attributes, u"width=50% #fig:map");
    EXPECT_EQ(lines[1].reference, u"https://example.com/a.png");
}

TEST(MathRunsTest, WidthUnits)
{
    // Widths come out in points against 600 available. 2% would be 12 but is raised to 30, and
    // 150% would be 900 but is capped at 600. Bare numbers and px count as 0.75 point, so 300
    // gives 225.
    const struct {
        const char *attributes;
        std::optional<double> width;
    } cases[] = {
        {"width=50%", 300},   {"width=2%", 30},      {"width=300", 225},  {"width=150%", 600},
        {"width=1in", 72},    {"width=2.54cm", 72},  {"width=25.4mm", 72}, {"width=10pt", 10},
        {"width=2em", 24},    {"width=40px", 30},    {"width=\"50\"", 37.5}, {"", std::nullopt},
        {"#fig:a", std::nullopt}, {"width=1.2.3", std::nullopt},
    };
    for (const auto &row : cases) {
        const std::optional<double> width = MathRuns::requestedWidth(QString::fromUtf8(row.attributes), 600);
        // Must stop the test on a mismatch, because row.width is dereferenced below.
        ASSERT_EQ(width.has_value(), row.width.has_value()) << row.attributes;
        if (width) {
            EXPECT_NEAR(*width, *row.width, 1e-9) << row.attributes;
        }
    }
}

TEST(MathRunsTest, Captions)
{
    // Without alt text the bracketed label stands alone, with no trailing space.
    EXPECT_EQ(MathRuns::caption(QString(), MathRuns::label(QStringLiteral("#fig:map"))), u"[fig:map]");
    EXPECT_EQ(MathRuns::caption(QStringLiteral(" A map "), MathRuns::label(QStringLiteral("width=5cm #fig:map"))),
              u"[fig:map] A map");
    EXPECT_EQ(MathRuns::caption(QStringLiteral("A map"), std::nullopt), u"A map");
    // A label starting with a digit is refused.
    EXPECT_FALSE(MathRuns::label(QStringLiteral("#1bad")).has_value());
}
