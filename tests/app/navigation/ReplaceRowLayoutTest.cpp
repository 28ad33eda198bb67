// The rows of "Replace in Project": as tall as their line at the list's
// width, two lines at most with an ellipsis, the occurrence kept in view.
#include "app/navigation/replace/ReplaceRowLayout.h"

#include "tests/QStringPrinting.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <cmath>
#include <gtest/gtest.h>

using namespace velto;

namespace {

class ReplaceRowLayoutTest : public ::testing::Test {
protected:
    QFont font() const
    {
        QFont callout(QStringLiteral("DejaVu Sans"));
        callout.setPixelSize(13);
        return callout;
    }
    int oneLineHeight() const { return ReplaceRowLayout(u"word"_qs, TextRange(0, 4), font(), 600).rowHeight(); }
    // A row width whose text room holds about `characters` of "x".
    int widthFor(int characters) const
    {
        return QFontMetrics(font()).horizontalAdvance(QString(characters, u'x')) + ReplaceRowLayout::textLeft
               + ReplaceRowLayout::textRight;
    }
};

TEST_F(ReplaceRowLayoutTest, ARowIsAsTallAsItsLineUpToTwoLines)
{
    const QString words = u"the harbour wall "_qs;
    struct Case {
        const char *what;
        QString line;
        int characters; // the room, in characters of "x"
        int lines;
        bool elided;
    };
    const QList<Case> cases{
        {"a short line", u"# Chapter 2"_qs, 60, 1, false},
        {"a line just under the width", QString(50, u'x'), 60, 1, false},
        {"a line a little wider than the room", words.repeated(5), 60, 2, false},
        {"a paragraph", words.repeated(40), 60, 2, true},
        {"an empty line", QString(), 60, 1, false},
        {"two lines of narrow letters", QString(150, u'i'), 60, 2, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const TextRange range(0, std::min<qint64>(3, c.line.size()));
        const ReplaceRowLayout row(c.line, range, font(), widthFor(c.characters));
        // The list's quick measure agrees with the layout that draws.
        EXPECT_EQ(ReplaceRowLayout::rowHeight(c.line, range, font(), widthFor(c.characters)), row.rowHeight());
        EXPECT_EQ(row.lineCount(), c.lines);
        EXPECT_EQ(row.text().endsWith(u'\u2026'), c.elided);
        if (!c.elided)
            EXPECT_EQ(row.text(), c.line);
        else
            EXPECT_TRUE(c.line.startsWith(row.text().chopped(1)));
        if (c.lines == 1)
            EXPECT_EQ(row.rowHeight(), oneLineHeight());
        else
            EXPECT_GT(row.rowHeight(), oneLineHeight() + QFontMetrics(font()).height() / 2);
    }
}

TEST_F(ReplaceRowLayoutTest, OneLineStaysOneLineInTheSheetsWidthAndWrapsWhenNarrower)
{
    // The sheet's list is 620 points wide: a 70-character line fits there
    // (it was measured against a 400-point guess and took two lines).
    const QString line = u"She walked along the harbour wall until the lights came on at dusk."_qs;
    EXPECT_EQ(ReplaceRowLayout(line, TextRange(21, 7), font(), 605).lineCount(), 1);
    EXPECT_EQ(ReplaceRowLayout(line, TextRange(21, 7), font(), 605).rowHeight(), oneLineHeight());
    EXPECT_EQ(ReplaceRowLayout(line, TextRange(21, 7), font(), 300).lineCount(), 2);
}

TEST_F(ReplaceRowLayoutTest, TheOccurrenceIsMarkedInTheTextAsDrawn)
{
    // Far into a paragraph: the words before it, then the occurrence.
    const QString paragraph = u"filler text "_qs.repeated(30) + u"the harbour at last"_qs;
    const TextRange place(paragraph.indexOf(u"harbour"_qs), 7);
    const ReplaceRowLayout far(paragraph, place, font(), widthFor(60));
    EXPECT_TRUE(far.text().startsWith(u'\u2026'));
    ASSERT_TRUE(far.mark().has_value());
    EXPECT_EQ(far.text().mid(far.mark()->location, far.mark()->length), u"harbour"_qs);

    // A range beyond the line, or through a character, is not marked.
    EXPECT_FALSE(ReplaceRowLayout(u"short"_qs, TextRange(3, 9), font(), 600).mark().has_value());
    EXPECT_FALSE(ReplaceRowLayout(u"cafe\u0301 noir"_qs, TextRange(0, 4), font(), 600).mark().has_value());
    EXPECT_FALSE(ReplaceRowLayout(u"short"_qs, TextRange::absent(), font(), 600).mark().has_value());

    // An occurrence cut by the ellipsis is marked up to it.
    const QString tail = u"word "_qs.repeated(12) + u"harbour"_qs.repeated(40);
    const ReplaceRowLayout cut(tail, TextRange(60, 280), font(), widthFor(40));
    ASSERT_TRUE(cut.text().endsWith(u'\u2026'));
    ASSERT_TRUE(cut.mark().has_value());
    EXPECT_LE(cut.mark()->end(), cut.text().size());
    EXPECT_EQ(cut.lineCount(), 2);
}

TEST_F(ReplaceRowLayoutTest, AHeightToldFromWidthsIsTheLaidOutRowsAtEveryWidth)
{
    const QString prose = u"She walked along the harbour wall until the lights came on at dusk. "_qs;
    // The occurrence ends the line: at the narrowest width that keeps the
    // line whole, one pixel less wraps it at the occurrence.
    const QString ending = u"The keeper rowed out past the breakwater to the harbour"_qs;
    const TextRange endingMatch(ending.indexOf(u"harbour"_qs), 7);
    int wrapPoint = 120;
    while (wrapPoint < 900 && ReplaceRowLayout(ending, endingMatch, font(), wrapPoint).lineCount() > 1)
        ++wrapPoint;
    ASSERT_LT(wrapPoint, 900);
    // How the sheet's width (620) measures the row.
    enum class By { widths, layout, either };
    struct Case {
        const char *what;
        QString line;
        TextRange match;
        By by;
    };
    const QList<Case> cases{
        {"a short line", u"# Chapter 2"_qs, TextRange(2, 7), By::widths},
        {"a paragraph, far longer than two lines", prose.repeated(12), TextRange(21, 7), By::widths},
        {"a match far into a paragraph", prose.repeated(12), TextRange(prose.size() * 9 + 21, 7), By::widths},
        {"a line of two lines", prose.repeated(2).trimmed(), TextRange(21, 7), By::either},
        {"wide letters", u"WWW MMM mmm www "_qs.repeated(6), TextRange(4, 3), By::widths},
        {"the occurrence at the wrap point", ending, endingMatch, By::either},
        {"accents and quotes", u"“Été” à la mer, naïve et très élégante — "_qs.repeated(5), TextRange(1, 3), By::widths},
        {"wide characters", u"港口的墙边灯火通明，"_qs.repeated(12), TextRange(2, 2), By::layout},
        {"right to left", u"שלום עולם ומה שלומך היום "_qs.repeated(8), TextRange(5, 4), By::layout},
        {"Arabic", u"مرحبا بالعالم في الميناء "_qs.repeated(8), TextRange(6, 7), By::layout},
        {"a combining mark", u"mu\u0308ller walked by "_qs.repeated(10), TextRange(0, 7), By::layout},
        {"an empty line", QString(), TextRange(0, 0), By::widths},
        {"the whole line is the occurrence", u"HARBOUR WALL AT DUSK, HARBOUR WALL AT DUSK"_qs, TextRange(0, 42), By::widths},
    };
    const WrappedLineBounds measures = ReplaceRowLayout::measures(font());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        bool laidOut = true;
        EXPECT_EQ(ReplaceRowLayout::rowHeight(c.line, c.match, measures, 620, &laidOut),
                  ReplaceRowLayout(c.line, c.match, font(), 620).rowHeight());
        if (c.by != By::either) {
            EXPECT_EQ(laidOut, c.by == By::layout);
        }
        // From a sidebar's width to a wide sheet's, and about the wrap point.
        QList<int> widths{wrapPoint - 1, wrapPoint, wrapPoint + 1};
        for (int width = 120; width <= 900; width += 7)
            widths.append(width);
        for (const int width : std::as_const(widths)) {
            ASSERT_EQ(ReplaceRowLayout::rowHeight(c.line, c.match, measures, width),
                      ReplaceRowLayout(c.line, c.match, font(), width).rowHeight())
                << "at " << width;
        }
    }
}

} // namespace
