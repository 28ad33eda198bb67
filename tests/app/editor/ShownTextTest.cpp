// The buffer as the writer's text reads with its suggestions, and its
// ranges carried back to the buffer.

#include "VeltoCore/text/review/CriticMarkup.h"
#include "app/editor/review/ShownText.h"

#include <gtest/gtest.h>

using namespace velto;

namespace {

TrackedMarks::Mark deleted(qint64 location, qint64 length)
{
    return {TextRange(location, length), true, QStringLiteral("Bo")};
}

} // namespace

TEST(ShownText, LeavesDeletionsOutAndMapsRangesBack)
{
    // "It |stand|remains here, |not| there." with "stand" and "not" struck
    // and "remains" inserted.
    const QString buffer = QStringLiteral("It standremains here, not there.");
    const QList<TrackedMarks::Mark> marks{deleted(3, 5), {TextRange(8, 7), false, QStringLiteral("Bo")}, deleted(22, 3)};
    const ShownText::Text shown = ShownText::of(buffer, marks);
    EXPECT_EQ(shown.text, QStringLiteral("It remains here,  there."));
    EXPECT_EQ(shown.removed, (QList<TextRange>{TextRange(3, 5), TextRange(22, 3)}));

    struct Case {
        QString found; // in the shown text
        TextRange expected;
    };
    const Case cases[] = {
        {QStringLiteral("It "), TextRange(0, 3)},              // the deletion after it stays out
        {QStringLiteral("remains"), TextRange(8, 7)},          // and before it
        {QStringLiteral("It remains"), TextRange(0, 15)},      // inside: in
        {QStringLiteral("here,  there"), TextRange(16, 15)},
        {QStringLiteral("."), TextRange(31, 1)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.found.toStdString());
        const qsizetype at = shown.text.indexOf(c.found);
        ASSERT_GE(at, 0);
        EXPECT_EQ(ShownText::bufferRange(shown, TextRange(at, c.found.size())), c.expected);
    }
    // An empty range (a caret) past a deletion's start lands before it.
    EXPECT_EQ(ShownText::bufferRange(shown, TextRange(3, 0)), TextRange(3, 0));

    // Part of the buffer: a selection from inside one deletion into the next.
    EXPECT_EQ(ShownText::of(buffer, marks, TextRange(5, 19)).text, QStringLiteral("remains here, "));
    EXPECT_EQ(ShownText::of(buffer, {}, TextRange(0, 2)).text, QStringLiteral("It"));
    EXPECT_EQ(ShownText::of(buffer, marks, TextRange(3, 5)).text, QString());
}

// What Find searches leaves out the deletions and the review markup the
// editor hides, and each match maps back to exactly the characters the
// writer sees found: hidden stretches inside a match are in it, those at
// its edges stay out.
TEST(ShownText, MatchesMapToTheCharactersTheWriterSeesAroundHiddenMarkup)
{
    // "A |{==|still it stung|==}{>>Why?<<}| the way |smaller|tinier cold."
    // with "smaller" struck and "tinier" inserted.
    const QString buffer = QStringLiteral("A {==still it stung==}{>>Why?<<} the way smallertinier cold.");
    const qsizetype smaller = buffer.indexOf(QStringLiteral("smaller"));
    const QList<TrackedMarks::Mark> marks{deleted(smaller, 7), {TextRange(smaller + 7, 6), false, QStringLiteral("Bo")}};
    const ShownText::Text shown = ShownText::of(buffer, marks, std::nullopt, CriticMarkup::protectedRanges(buffer));
    EXPECT_EQ(shown.text, QStringLiteral("A still it stung the way tinier cold."));

    const auto at = [&](const QString &word) { return buffer.indexOf(word); };
    const auto from = [&](const QString &first, const QString &last) {
        return TextRange::fromBounds(at(first), at(last) + last.size());
    };
    struct Case {
        QString found;
        TextRange expected;
    };
    const Case cases[] = {
        {QStringLiteral("still it stung"), from(QStringLiteral("still"), QStringLiteral("stung"))}, // the passage alone
        {QStringLiteral("it stung"), from(QStringLiteral("it stung"), QStringLiteral("stung"))},
        {QStringLiteral("A still"), from(QStringLiteral("A "), QStringLiteral("still"))},           // the mark inside
        {QStringLiteral("stung the"), from(QStringLiteral("stung"), QStringLiteral(" the"))},      // the comment inside
        {QStringLiteral("way tinier"), from(QStringLiteral("way"), QStringLiteral("tinier"))},     // the deletion inside
        {QStringLiteral("tinier"), TextRange(smaller + 7, 6)},                                    // and before it
        {QStringLiteral(" the"), TextRange(at(QStringLiteral(" the")), 4)},                       // the comment before
        {QStringLiteral("A "), TextRange(0, 2)},                                                  // the mark after
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.found.toStdString());
        const qsizetype found = shown.text.indexOf(c.found);
        ASSERT_GE(found, 0);
        EXPECT_EQ(ShownText::bufferRange(shown, TextRange(found, c.found.size())), c.expected);
    }
}
