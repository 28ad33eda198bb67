/*
 * Checks moving, duplicating and ticking off whole lines, given a text and a selection that may
 * cover only parts of them. The operations return edits, which `applied` carries out on the same
 * text, and both the new text and the new selection are compared. Much of the care goes into a
 * last line without a line break, where lines can't simply be swapped together with their breaks.
 */
#include "app/editor/keys/LineOperations.h"

#include "support/LineEditSupport.h"

#include <gtest/gtest.h>

using namespace velto;
using velto::test::applied;
using namespace velto::LineOperations;

// The selection keeps its place within the moved lines. In the last row it starts at 3 and, once
// "0\n" has gone below, at 1, still 6 long. A text without a final break must not gain one by the
// move.
TEST(LineOperations, MovesLinesWithAndWithoutAFinalLineBreak)
{
    struct Case {
        const char *name;
        QString text;
        TextRange selection;
        bool up;
        QString result;
        TextRange after;
    };
    const QList<Case> cases = {
        {"last line without a break moves up", QStringLiteral("one\ntwo"), TextRange(5, 0), true,
         QStringLiteral("two\none"), TextRange(1, 0)},
        {"first line moves down past a last line without a break", QStringLiteral("one\ntwo"), TextRange(1, 0), false,
         QStringLiteral("two\none"), TextRange(5, 0)},
        {"with a final break", QStringLiteral("a\nb\nc\n"), TextRange(2, 0), false, QStringLiteral("a\nc\nb\n"),
         TextRange(4, 0)},
        {"a selection over parts of three lines moves them together", QStringLiteral("0\naa\nbb\ncc\n"),
         TextRange(3, 6), true, QStringLiteral("aa\nbb\ncc\n0\n"), TextRange(1, 6)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto [text, selection] = applied(c.text, moveLines(c.text, c.selection, c.up));
        EXPECT_EQ(text, c.result);
        EXPECT_EQ(selection, c.after);
    }
    // Nothing moves past either end.
    EXPECT_FALSE(moveLines(QStringLiteral("one\ntwo"), TextRange(1, 0), true));
    EXPECT_FALSE(moveLines(QStringLiteral("one\ntwo"), TextRange(5, 0), false));
    // The final break doesn't open another line to swap with, so "two" is already the last one.
    EXPECT_FALSE(moveLines(QStringLiteral("one\ntwo\n"), TextRange(5, 0), false));
}

TEST(LineOperations, DuplicatesLinesBelowWithTheCaretInTheCopy)
{
    // The last line has no break to copy, so one has to go in before the copy. The caret keeps its
    // column: 1 into "cd" at 3 becomes 1 into the copy at 6, which is 7.
    auto [text, selection] = applied(QStringLiteral("ab\ncd"), duplicateLines(QStringLiteral("ab\ncd"), TextRange(4, 0)));
    EXPECT_EQ(text, QStringLiteral("ab\ncd\ncd"));
    EXPECT_EQ(selection, TextRange(7, 0));
    std::tie(text, selection) = applied(QStringLiteral("ab\ncd\n"), duplicateLines(QStringLiteral("ab\ncd\n"), TextRange(1, 0)));
    EXPECT_EQ(text, QStringLiteral("ab\nab\ncd\n"));
    EXPECT_EQ(selection, TextRange(4, 0));
}

// A box is ticked or cleared, and a line without one gets an empty box. Only the dash is taken as
// an existing bullet here: "* star" is treated as plain text and keeps its star. An empty line
// stays empty.
TEST(LineOperations, TogglesCheckboxesLineByLine)
{
    struct Case {
        QString line;
        QString toggled;
    };
    const QList<Case> cases = {
        {QStringLiteral("  - [X] done"), QStringLiteral("  - [ ] done")},
        {QStringLiteral("- [ ] open"), QStringLiteral("- [x] open")},
        {QStringLiteral("- item"), QStringLiteral("- [ ] item")},
        {QStringLiteral("text"), QStringLiteral("- [ ] text")},
        {QStringLiteral("* star"), QStringLiteral("- [ ] * star")},
        {QString(), QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(toggledCheckboxLine(c.line), c.toggled) << c.line.toStdString();

    const QString text = QStringLiteral("- [ ] a\nb\n\nc");
    // The selection starts inside the first line and reaches the end of the text. Lines are
    // toggled by their own state, not all set alike, and afterwards the selection widens to whole
    // lines.
    const auto [result, selection] = applied(text, toggleCheckboxes(text, TextRange(2, 10)));
    EXPECT_EQ(result, QStringLiteral("- [x] a\n- [ ] b\n\n- [ ] c"));
    EXPECT_EQ(selection, TextRange(0, result.size()));
}
