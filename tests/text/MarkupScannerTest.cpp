/*
 * Pins the markup scanner's results as exact offset and length pairs, counted in QString's UTF-16
 * units. Many cases go through hide, which asks delimiters for the ranges to conceal around a
 * caret or selection; a caret of 100 or 1000 lies past the text and so reveals nothing. Code,
 * citation, hard-break and paragraph functions are called directly. The last test runs three scans
 * and matching regular expressions over seeded random text and requires equal results.
 */
#include "VeltoCore/foundation/Regex.h"
#include "VeltoCore/text/editor/MarkupScanner.h"
#include "tests/QStringPrinting.h"

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::MarkupScanner;

namespace {

using Ranges = QList<TextRange>;

// Takes reveal before length, the reverse of delimiters, so a case can choose a mode without
// giving a selection length.
Ranges hide(const QString &text, qint64 caret = 0, Reveal reveal = Reveal::span, qint64 length = 0)
{
    return delimiters(text, caret, length, reveal);
}

} // namespace

TEST(MarkupScanner, RevealRules)
{
    const QString text = QStringLiteral("**bold**\n\nother");
    for (Reveal r : {Reveal::paragraph, Reveal::span, Reveal::never})
        EXPECT_EQ(hide(text, 12, r), (Ranges{{0, 2}, {6, 2}}));
    // A caret at 8 sits on the span's end edge and still reveals it; at 9 it has left, and both
    // markers are hidden.
    EXPECT_TRUE(hide(QStringLiteral("**bold** x"), 8).isEmpty());
    EXPECT_EQ(hide(QStringLiteral("**bold** x"), 9), (Ranges{{0, 2}, {6, 2}}));
    EXPECT_EQ(hide(QStringLiteral("**bold** x"), 3, Reveal::never), (Ranges{{0, 2}, {6, 2}}));

    // The newline is at 28, so caret 24 is in the first line, inside ~~b~~. Paragraph mode reveals
    // that whole line and hides only the markers of *c*; span mode hides those of *a* as well.
    const QString paragraph = QStringLiteral("*a* and a long way off ~~b~~\nnext *c*");
    EXPECT_EQ(hide(paragraph, 24, Reveal::paragraph), (Ranges{{34, 1}, {36, 1}}));
    EXPECT_EQ(hide(paragraph, 24, Reveal::span), (Ranges{{0, 1}, {2, 1}, {34, 1}, {36, 1}}));
    EXPECT_TRUE(hide(QStringLiteral("x **b** y"), 0, Reveal::span, 9).isEmpty());
    EXPECT_EQ(revealFromRawValue(QStringLiteral("span")), Reveal::span);
    EXPECT_FALSE(revealFromRawValue(QStringLiteral("Span")));
}

TEST(MarkupScanner, EmphasisBetweenWordCharacters)
{
    EXPECT_TRUE(hide(QStringLiteral("snake_case_word 2*3*4"), 100).isEmpty());
    EXPECT_EQ(hide(QStringLiteral("a * b * c"), 100), (Ranges{{2, 1}, {6, 1}}));
    EXPECT_EQ(hide(QStringLiteral("$a + *b* + c$"), 100), (Ranges{{5, 1}, {7, 1}}));
}

TEST(MarkupScanner, ReviewMarkupGuard)
{
    EXPECT_EQ(hide(QStringLiteral("{++**new**++}"), 100), (Ranges{{3, 2}, {8, 2}}));
    // The bold would open outside the insertion and close inside it, so no marker is hidden.
    EXPECT_TRUE(hide(QStringLiteral("**a {++b** c++}"), 100).isEmpty());
    EXPECT_TRUE(hide(QStringLiteral("{==text==}"), 100).isEmpty());
}

TEST(MarkupScanner, EscapesSpansAndHeadings)
{
    EXPECT_EQ(hide(QStringLiteral("\\$5"), 100), (Ranges{{0, 1}}));
    EXPECT_TRUE(hide(QStringLiteral("\\\\$5"), 100).isEmpty());
    EXPECT_EQ(hide(QStringLiteral("[small caps]{.smallcaps}"), 100), (Ranges{{0, 1}, {11, 13}}));
    for (const QString &t : {QStringLiteral("![alt]{#fig}"), QStringLiteral("[^note]{.x}"), QStringLiteral("[@key]{.x}"),
                             QStringLiteral("####### Seven"), QStringLiteral("#tag"), QStringLiteral("    # code")})
        EXPECT_TRUE(hide(t, 100).isEmpty()) << t.toStdString();
    EXPECT_EQ(hide(QStringLiteral("## Title"), 100), (Ranges{{0, 3}}));
    EXPECT_TRUE(hide(QStringLiteral("## Title"), 3).isEmpty());
}

TEST(MarkupScanner, CodeRangesAndHeadingMarkers)
{
    const QString text = QStringLiteral("---\n# c\n---\n# H\n````\n`x` # no\n```\n````\n`y` and ~~~\n");
    const Ranges code = codeRanges(text);
    // Three backticks cannot close a fence of four, so the first block runs from 16 through the
    // fence at 34. The `x` inside it gets no range of its own; the second range is `y` at 39.
    ASSERT_EQ(code.size(), 2);
    EXPECT_EQ(code[0].location, 16);
    EXPECT_EQ(code[1], (TextRange{39, 3}));
    EXPECT_EQ(headingMarkers(text), (Ranges{{12, 2}}));
    EXPECT_EQ(hide(text, 1000).first(), (TextRange{4, 2})); // the scanner itself does not skip front matter
    EXPECT_EQ(codeRanges(QStringLiteral("```\nopen to the end")), (Ranges{{0, 19}}));
    EXPECT_TRUE(inCode(TextRange(17, 1), code));
}

TEST(MarkupScanner, Citations)
{
    const Citations::LabelMap labels{{QStringLiteral("alpha2020"), QStringLiteral("Alpha 2020")},
                                     {QStringLiteral("beta2021"), QStringLiteral("Beta 2021")}};
    const QString text = QStringLiteral("See [@alpha2020; @beta2021, p. 4] and @alpha2020. Mail a@beta2021.");
    const auto shown = citations(text, 1000, 0, labels, Reveal::span);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].range, (TextRange{4, 29}));
    // The full stop stays outside the range, and a@beta2021 gives nothing although its key has a
    // label, because a letter precedes the @.
    EXPECT_EQ(shown[1].range, (TextRange{38, 10}));
    EXPECT_FALSE(shown[1].text.isEmpty());

    EXPECT_TRUE(citations(QStringLiteral("[@alpha2020; @zed]"), 100, 0, labels, Reveal::span).isEmpty());
    EXPECT_TRUE(citations(QStringLiteral("@alpha2020"), 3, 0, labels, Reveal::never).isEmpty());
    EXPECT_TRUE(citations(text, 0, 0, {}, Reveal::span).isEmpty());
}

TEST(MarkupScanner, HardBreaksAndParagraphs)
{
    const QString text = QStringLiteral("one\\\ntwo\\\\\nthree\\\\\\\nfour\\");
    // An odd run of backslashes before a newline ends in a marker: the single one at 3 and the
    // last of three at 18. The pair after "two" is even, and the final backslash has no newline
    // after it.
    EXPECT_EQ(hardBreakMarkers(text, 0, text.size()), (Ranges{{3, 1}, {18, 1}}));
    EXPECT_TRUE(hardBreakMarkers(text, 0, 4).isEmpty());
    EXPECT_TRUE(hardBreakMarkers(text, 50, 10).isEmpty());

    EXPECT_EQ(editedParagraph(QStringLiteral("ab\ncd\r\nef"), 4, 0), (TextRange{3, 4}));
    EXPECT_EQ(editedParagraph(QStringLiteral("ab\ncd"), 99, 5), (TextRange{3, 2}));
    EXPECT_EQ(editedParagraph(QStringLiteral("ab\ncd"), 0, 3), (TextRange{0, 3}));
    EXPECT_TRUE(touches(4, 0, 0, 4));
    EXPECT_FALSE(touches(5, 0, 0, 4));
    EXPECT_FALSE(intersects(TextRange(0, 3), TextRange::absent()));
}

// The linear-time scans must find exactly what the patterns they stand for find.
TEST(MarkupScanner, LinearScansAgreeWithTheirPatterns)
{
    const Regex fenced(QStringLiteral("^[ \\t]{0,3}(`{3,}|~{3,})[^\\n]*\\n[\\s\\S]*?(?:^[ \\t]{0,3}\\1[ \\t]*$|\\z)"),
                       Regex::AnchorsMatchLines);
    // The first lookahead stops the opening run from backtracking to a shorter one, but a match
    // may still start inside a longer run: "``a`" matches from offset 1.
    const Regex span(QStringLiteral("(`+)(?!`)[^`\\n]+?\\1(?!`)"));
    const Regex cluster(QStringLiteral("\\[[^\\]\\n]*@[^\\]\\n]*\\]"));
    const auto ranges = [](const QList<RegexMatch> &matches) {
        Ranges out;
        for (const RegexMatch &m : matches)
            out.append(m.range());
        return out;
    };
    const QString alphabet = QStringLiteral("``````~~~  \t\n\n\r\u2028\v\f\u0085a[]@");
    quint32 seed = 12345;
    const auto next = [&seed]() {
        // Unsigned arithmetic wraps, so the fixed seed gives the same texts on every run. The
        // shift drops the low bits, which repeat with short periods in this kind of generator.
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7fff;
    };
    for (int round = 0; round < 4000; ++round) {
        QString text;
        const int length = int(next() % 40);
        for (int i = 0; i < length; ++i)
            text += alphabet.at(next() % alphabet.size());
        ASSERT_EQ(fencedCodeBlocks(text), ranges(fenced.allMatches(text))) << text.toStdString();
        ASSERT_EQ(codeSpans(text), ranges(span.allMatches(text))) << text.toStdString();
        ASSERT_EQ(citationClusters(text), ranges(cluster.allMatches(text))) << text.toStdString();
    }
}
