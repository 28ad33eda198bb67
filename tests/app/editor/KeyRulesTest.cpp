/*
 * Runs the editor's key rules as plain functions of text, caret or selection, and key, with no
 * editor widget involved. Return, Tab and list renumbering answer with an edit, which `applied`
 * carries out on the same text so that the outcome can be compared. Typed pairs, heading markers
 * and the typing check are compared by their return value directly. The tests are mostly tables,
 * so a new rule or edge case usually means one more row. Positions count from 0, and a `TextRange`
 * holds a start and a length, so length 0 is a bare caret.
 */
#include "app/editor/keys/HeadingMarker.h"
#include "app/editor/keys/ReturnAndTab.h"
#include "app/editor/keys/TypedPairs.h"
#include "app/editor/keys/TypingKey.h"

#include "support/LineEditSupport.h"

#include <gtest/gtest.h>

using namespace velto;
using velto::test::applied;

// Return either carries the line's prefix onto a new line or, on an item or quote with no text,
// removes the marker and adds no line. In the second case the indentation survives: "  - " becomes
// "  ". An ordered marker goes up by one and keeps its delimiter, so "3)" is followed by "4)".
TEST(KeyRules, ReturnContinuesListsQuotesAndIndentation)
{
    struct Case {
        const char *name;
        QString line; // the caret at its end
        QString result;
    };
    const QList<Case> cases = {
        {"bullet", QStringLiteral("- item"), QStringLiteral("- item\n- ")},
        {"indented star with wide spacing", QStringLiteral("  *   x"), QStringLiteral("  *   x\n  *   ")},
        {"a checked task continues unchecked", QStringLiteral("- [x] done"), QStringLiteral("- [x] done\n- [ ] ")},
        {"ordered with a parenthesis", QStringLiteral("3) three"), QStringLiteral("3) three\n4) ")},
        {"empty item ends the list", QStringLiteral("  - "), QStringLiteral("  ")},
        {"empty task ends the list", QStringLiteral("- [ ] "), QString()},
        {"quote with its blank", QStringLiteral("> said"), QStringLiteral("> said\n> ")},
        {"quote without a blank", QStringLiteral(">said"), QStringLiteral(">said\n>")},
        {"empty quote ends the quote", QStringLiteral(" > "), QStringLiteral(" ")},
        {"footnote with text", QStringLiteral("[^1]: note"), QStringLiteral("[^1]: note\n    ")},
        {"footnote without text", QStringLiteral("[^1]:  "), QStringLiteral("[^1]:  \n")},
        {"colon without a blank is no footnote", QStringLiteral("[^1]:x"), QStringLiteral("[^1]:x\n")},
        {"leading blanks are kept", QStringLiteral("    code"), QStringLiteral("    code\n    ")},
        {"a marker without a blank is no item", QStringLiteral("-x"), QStringLiteral("-x\n")},
        {"dashes are a bullet item", QStringLiteral("- - -"), QStringLiteral("- - -\n- ")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The caret sits at the end of the line, which is what lets an item without text count as
        // empty and end its list.
        const auto result = ReturnAndTab::onReturn(c.line, TextRange(c.line.size(), 0));
        const auto [text, selection] = applied(c.line, result.edit);
        EXPECT_EQ(text, c.result);
        // Whether the rule added or removed text, the caret must land at the very end of it, ready
        // for typing.
        EXPECT_EQ(selection, TextRange(c.result.size(), 0));
    }
    // The caret before the marker: the new marker goes in at the caret.
    const auto before = ReturnAndTab::onReturn(QStringLiteral("- a"), TextRange(0, 0));
    // The marker is read from the whole line even though the caret stands before it. A break and
    // "- " go in at 0, and the old "- a" follows them.
    EXPECT_EQ(applied(QStringLiteral("- a"), before.edit).first, QStringLiteral("\n- - a"));
}

// Position 8 lies in "3. a". Numbering restarts at 1 whatever the first number was, the deeper
// item has a count of its own, and the outer count goes on after it: 3, 7, 9 become 1, 1, 2.
TEST(KeyRules, OrderedListsAreRenumberedPerIndentation)
{
    const QString text = QStringLiteral("intro\n3. a\n   7. deep\n9. b\nend");
    const auto edit = ReturnAndTab::renumberedList(text, 8);
    // Stops the test here when there is no edit, because the next lines dereference it.
    ASSERT_TRUE(edit);
    EXPECT_EQ(applied(text, *edit).first, QStringLiteral("intro\n1. a\n   1. deep\n2. b\nend"));
    // A list already in order gives no edit at all, rather than one that changes nothing. The
    // numbers kept their width, so 8 is still inside the first item.
    EXPECT_FALSE(ReturnAndTab::renumberedList(applied(text, *edit).first, 8));
    // Position 2 is in "intro", outside the list, so there is nothing to renumber.
    EXPECT_FALSE(ReturnAndTab::renumberedList(text, 2));
}

// Tab inserts at the caret on a plain line but shifts the whole line when it is a list item or
// when several lines are selected. Shift+Tab takes at most two leading spaces and leaves a tab
// character alone.
TEST(KeyRules, TabIndentsAndShiftTabOutdents)
{
    struct Case {
        const char *name;
        QString text;
        TextRange selection;
        bool indent;
        QString result;
        // The caret moves with its text: two spaces put before "- a" take it from 3 to 5. After a
        // selection of several lines, the selection covers those lines entirely, final break
        // included: 4 + 3 + 4 = 11 characters.
        TextRange after;
    };
    const QList<Case> cases = {
        {"plain line: two spaces at the caret", QStringLiteral("ab"), TextRange(1, 0), true, QStringLiteral("a  b"),
         TextRange(3, 0)},
        {"list line: the whole line moves", QStringLiteral("- a"), TextRange(3, 0), true, QStringLiteral("  - a"),
         TextRange(5, 0)},
        {"three lines, an empty one included", QStringLiteral("a\n\nb\n"), TextRange(0, 4), true,
         QStringLiteral("  a\n  \n  b\n"), TextRange(0, 11)},
        {"three spaces lose two", QStringLiteral("   x"), TextRange(4, 0), false, QStringLiteral(" x"), TextRange(2, 0)},
        {"one space goes", QStringLiteral(" x"), TextRange(2, 0), false, QStringLiteral("x"), TextRange(1, 0)},
        {"a tab stays", QStringLiteral("\tx"), TextRange(2, 0), false, QStringLiteral("\tx"), TextRange(2, 0)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto [text, selection] = applied(c.text, ReturnAndTab::onTab(c.text, c.selection, c.indent));
        EXPECT_EQ(text, c.result);
        EXPECT_EQ(selection, c.after);
    }
}

// An outcome names the range to replace, the new text and the selection afterwards. Stepping over
// a closer therefore replaces nothing with nothing and only moves the caret from 1 to 2. Wrapping
// "word" at 2 selects from 3, since the opening bracket pushes the word one place on.
TEST(KeyRules, TypedPairsCloseWrapAndStepOver)
{
    using TypedPairs::Outcome;
    struct Case {
        const char *name;
        QString text;
        TextRange selection;
        QChar typed;
        // No value means the pair rule has no edit to offer for this character. For a dollar sign
        // the backslashes before it decide: one escapes it, while two are an escaped backslash and
        // let it pair.
        std::optional<Outcome> outcome;
    };
    const QList<Case> cases = {
        {"bracket in an empty line", QString(), TextRange(0, 0), u'(', Outcome{TextRange(0, 0), QStringLiteral("()"), TextRange(1, 0)}},
        {"closer steps over", QStringLiteral("()"), TextRange(1, 0), u')', Outcome{TextRange(1, 0), QString(), TextRange(2, 0)}},
        {"no pair before a word", QStringLiteral("word"), TextRange(0, 0), u'(', std::nullopt},
        {"quote after a letter is alone", QStringLiteral("a"), TextRange(1, 0), u'"', std::nullopt},
        {"quote after a space pairs", QStringLiteral("a "), TextRange(2, 0), u'"', Outcome{TextRange(2, 0), QStringLiteral("\"\""), TextRange(3, 0)}},
        {"selection is wrapped and stays selected", QStringLiteral("a word"), TextRange(2, 4), u'[',
         Outcome{TextRange(2, 4), QStringLiteral("[word]"), TextRange(3, 4)}},
        {"a non-pair character replaces the selection", QStringLiteral("a word"), TextRange(2, 4), u'*', std::nullopt},
        {"escaped dollar is alone", QStringLiteral("\\"), TextRange(1, 0), u'$', std::nullopt},
        {"dollar after two backslashes pairs", QStringLiteral("\\\\"), TextRange(2, 0), u'$',
         Outcome{TextRange(2, 0), QStringLiteral("$$"), TextRange(3, 0)}},
        {"escaped dollar over a selection does not wrap", QStringLiteral("\\x"), TextRange(1, 1), u'$', std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TypedPairs::onTyped(c.text, c.selection, c.typed), c.outcome);
    }
}

// The hidden markers of a heading that the vertical arrows keep the caret out of.
TEST(KeyRules, ConcealedHeadingMarkersAreFoundOnlyWhereHidden)
{
    // Claims that everything is concealed, so the table below tests only where a marker begins and
    // ends.
    const auto hidden = [](qint64) { return true; };
    struct Case {
        const char *text;
        qint64 at;
        // The range takes in the indentation, the hashes and the blanks after them, and its end is
        // exclusive. In the fourth row it starts at 2 and runs for 3 spaces, 3 hashes, 2 spaces
        // and a tab, which makes 9. Four leading spaces, seven hashes or a missing blank before
        // text make it no heading.
        std::optional<TextRange> expected;
    } cases[] = {
        {"## Head", 0, TextRange(0, 3)},
        {"## Head", 2, TextRange(0, 3)},
        {"## Head", 3, std::nullopt}, // the heading's text
        {"x\n   ###  \tHead", 4, TextRange(2, 9)},
        {"##", 1, TextRange(0, 2)},
        {"    # four spaces", 5, std::nullopt},
        {"####### seven", 2, std::nullopt},
        {"#tag", 0, std::nullopt},
        {"   ", 1, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(HeadingMarker::concealedAt(QString::fromUtf8(c.text), c.at, hidden), c.expected) << c.text;
    // Markers the concealer shows are no obstacle.
    EXPECT_FALSE(HeadingMarker::concealedAt(QStringLiteral("## Head"), 1, [](qint64) { return false; }));
    // Empty text has no character at position 0, and the lookup must cope with that.
    EXPECT_FALSE(HeadingMarker::concealedAt(QString(), 0, hidden));
}

// The answer depends on key and modifiers together. Shift, the keypad and AltGr may accompany a
// key that counts, while Ctrl or Alt turns it into a command. A modifier key pressed alone doesn't
// count, though Qt reports it as a key of its own. Arrows do count, although they insert nothing.
TEST(KeyRules, OnlyKeysThatWriteCountAsTyping)
{
    struct Case {
        const char *name;
        int key;
        Qt::KeyboardModifiers modifiers;
        bool typing;
    };
    const QList<Case> cases = {
        {"a letter", Qt::Key_A, Qt::NoModifier, true},
        {"a capital", Qt::Key_A, Qt::ShiftModifier, true},
        {"a digit on the keypad", Qt::Key_5, Qt::KeypadModifier, true},
        {"Backspace", Qt::Key_Backspace, Qt::NoModifier, true},
        {"Return", Qt::Key_Return, Qt::NoModifier, true},
        {"an arrow", Qt::Key_Left, Qt::NoModifier, true},
        {"Alt alone, reaching for the menus", Qt::Key_Alt, Qt::AltModifier, false},
        {"Alt+F, a menu's key", Qt::Key_F, Qt::AltModifier, false},
        {"Shift alone", Qt::Key_Shift, Qt::ShiftModifier, false},
        {"AltGr alone", Qt::Key_AltGr, Qt::GroupSwitchModifier, false},
        {"the Super key", Qt::Key_Super_L, Qt::MetaModifier, false},
        {"Caps Lock", Qt::Key_CapsLock, Qt::NoModifier, false},
        {"Ctrl+S", Qt::Key_S, Qt::ControlModifier, false},
        {"a character typed with AltGr", Qt::Key_At, Qt::GroupSwitchModifier, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(keyCountsAsTyping(c.key, c.modifiers), c.typing) << c.name;
}
