// A whole window on the offscreen platform, driven by keys: every command
// that changes text goes to the editor the writer types in (the split pane,
// a stacked section), nothing changes text while no editor has the
// keyboard, the binder's keys act only in the binder, an editor's own keys
// stay the editor's, and the key of a command that is off types nothing.

#include "support/WholeWindow.h"

#include "app/model/binder/BinderOperations.h"
#include "app/model/project/ProjectStorage.h"
#include "app/window/FocusedEditor.h"
#include "app/window/content/ScriveningsStack.h"
#include "app/window/content/SecondaryEditorPane.h"

#include <QUndoStack>

namespace velto::testing {
namespace {

using C = CommandId;

class EditorFocusRoutingTest : public WholeWindowFixture {};

TEST_F(EditorFocusRoutingTest, FormatKeysEditTheFocusedPaneAndNothingElse)
{
    select(sample::arrival);
    ASSERT_TRUE(commands().trigger(C::SplitEditor));
    select(sample::lighthouse);
    SecondaryEditorPane *split = content()->panes().splitPane();
    ASSERT_NE(split, nullptr);
    MarkdownEditor *splitEditor = split->editor();
    ASSERT_TRUE(textOf(splitEditor).startsWith(QStringLiteral("# Arrival")));
    ASSERT_TRUE(textOf(mainEditor()).startsWith(QStringLiteral("# The Lighthouse")));
    const QString mainBefore = textOf(mainEditor());

    focus(splitEditor->textView());
    EXPECT_EQ(window->focusedEditor().editor(), splitEditor);
    const int ferry = int(textOf(splitEditor).indexOf(QStringLiteral("ferry")));
    selectText(splitEditor, ferry, 5);
    QTest::keyClick(splitEditor->textView(), Qt::Key_B, Qt::ControlModifier);

    EXPECT_TRUE(textOf(splitEditor).contains(QStringLiteral("The **ferry** left")));
    EXPECT_EQ(textOf(mainEditor()), mainBefore);
}

TEST_F(EditorFocusRoutingTest, WithTheBinderFocusedNoTextCommandActs)
{
    select(sample::arrival);
    focus(mainEditor()->textView());
    EXPECT_TRUE(model().isEditorFocused());
    EXPECT_TRUE(action(C::Bold)->isEnabled());

    focus(binderList());
    EXPECT_FALSE(model().isEditorFocused());
    EXPECT_EQ(window->focusedEditor().editor(), nullptr);
    const QString before = textOf(mainEditor());
    for (const C id : {C::Bold, C::Heading2, C::AddLink, C::CleanUpText, C::AcceptChange, C::AddComment})
        EXPECT_FALSE(action(id)->isEnabled()) << int(id);
    QTest::keyClick(binderList(), Qt::Key_B, Qt::ControlModifier);
    QTest::keyClick(binderList(), Qt::Key_2, Qt::AltModifier);
    EXPECT_EQ(textOf(mainEditor()), before);
    EXPECT_FALSE(model().documentText(sample::arrival).contains(QStringLiteral("****")));
}

TEST_F(EditorFocusRoutingTest, AStackedSectionTakesTheHeadingAndNoKeyOfAnOffCommandTypes)
{
    select(sample::manuscript);
    // The folder written in as a stack (the editor mode, not its corkboard).
    content()->switchViewMode(GroupViewMode::editor);
    QCoreApplication::processEvents();
    ScriveningsStack *stack = content()->panes().stack();
    ASSERT_TRUE(content()->panes().showsStack());
    // A stack builds the sections on screen: this one once scrolled to.
    MarkdownEditor *section = stack->revealDocument(sample::lighthouse);
    ASSERT_NE(section, nullptr);
    focus(section->textView());
    const int body = int(textOf(section).indexOf(QStringLiteral("The lighthouse had")));
    selectText(section, body, 3);

    // A folder is selected: nothing to snapshot, and no sheet for a DOI or
    // an assistant to rewrite with; those keys type nothing.
    const QString before = textOf(section);
    EXPECT_FALSE(action(C::TakeSnapshot)->isEnabled());
    const std::pair<Qt::Key, Qt::KeyboardModifiers> offKeys[] = {
        {Qt::Key_S, Qt::AltModifier},
        {Qt::Key_D, Qt::AltModifier},
        {Qt::Key_Z, Qt::AltModifier},
        {Qt::Key_R, Qt::AltModifier | Qt::ShiftModifier},
    };
    for (const auto &[key, modifiers] : offKeys) {
        QTest::keyClick(section->textView(), key, modifiers);
        EXPECT_EQ(textOf(section), before) << QKeySequence(QKeyCombination(modifiers, key)).toString().toStdString();
    }

    QTest::keyClick(section->textView(), Qt::Key_2, Qt::AltModifier);
    EXPECT_TRUE(textOf(section).contains(QStringLiteral("\n## The lighthouse had not turned")));
    EXPECT_FALSE(textOf(section).contains(QStringLiteral("\n2 lighthouse")));
}

TEST_F(EditorFocusRoutingTest, TheEditorKeepsItsOwnKeysAndTheBinderTakesItsKeysOnlyWhenFocused)
{
    select(sample::arrival);
    MarkdownEditor *editor = mainEditor();
    focus(editor->textView());
    const QStringList order = manuscriptOrder();
    const int afterFerry = int(textOf(editor).indexOf(QStringLiteral("ferry")) + 5);
    selectText(editor, afterFerry, 0);

    QTest::keyClick(editor->textView(), Qt::Key_Backspace, Qt::ControlModifier);
    EXPECT_TRUE(textOf(editor).contains(QStringLiteral("The  left Orla")));
    QTest::keyClick(editor->textView(), Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(manuscriptOrder(), order);
    const std::optional<BinderItem> arrival = model().itemWithID(sample::arrival);
    ASSERT_TRUE(arrival);
    EXPECT_EQ(model().locateItem(sample::arrival)->parentID, sample::manuscript);

    // In the binder the same key moves the item, and Edit > Undo puts it back.
    focus(binderList());
    QTest::keyClick(binderList(), Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(manuscriptOrder(), (QStringList{"The Lighthouse", "Arrival", "Letters"}));
    EXPECT_TRUE(action(C::Undo)->isEnabled());
    EXPECT_TRUE(commands().trigger(C::Undo));
    EXPECT_EQ(manuscriptOrder(), order);
    EXPECT_TRUE(commands().trigger(C::Redo));
    EXPECT_EQ(manuscriptOrder(), (QStringList{"The Lighthouse", "Arrival", "Letters"}));
}

TEST_F(EditorFocusRoutingTest, UndoInTheEditorUndoesTypingAndLeavesTheProjectsStepsAlone)
{
    // A structure edit on the window's undo stack that counts its undoing.
    struct Step final : QUndoCommand {
        explicit Step(int &undone) : QUndoCommand(QStringLiteral("Move")), m_undone(undone) {}
        void undo() override { ++m_undone; }
        void redo() override {}
        int &m_undone;
    };
    int undone = 0;
    QUndoStack *stack = window->storage().findChild<BinderOperations *>()->undoStack();
    ASSERT_NE(stack, nullptr);
    stack->push(new Step(undone));

    select(sample::arrival);
    MarkdownEditor *editor = mainEditor();
    focus(editor->textView());
    const QString before = textOf(editor);
    selectText(editor, 2, 0);
    QTest::keyClicks(editor->textView(), QStringLiteral("X"));
    ASSERT_TRUE(textOf(editor).startsWith(QStringLiteral("# XArrival")));
    EXPECT_TRUE(commands().trigger(C::Undo));
    EXPECT_EQ(textOf(editor), before);
    EXPECT_EQ(undone, 0);

    focus(binderList());
    EXPECT_TRUE(commands().trigger(C::Undo));
    EXPECT_EQ(undone, 1);
    EXPECT_FALSE(action(C::Undo)->isEnabled()) << "nothing left to undo";
    EXPECT_TRUE(action(C::Redo)->isEnabled());
}

} // namespace
} // namespace velto::testing
