// The buffer as the writer's text reads with its suggestions, and its
// ranges carried back to the buffer.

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
