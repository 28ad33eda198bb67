// A whole window on the offscreen platform, driven by keys: every command
// that changes text goes to the editor the writer types in (the split pane,
// a stacked section), nothing changes text while no editor has the
// keyboard, the binder's keys act only in the binder, an editor's own keys
// stay the editor's, and the key of a command that is off types nothing.

#include "support/WholeWindow.h"
#include "tests/app/support/WaitUntil.h"

#include "app/board/view/FreeformCanvas.h"
#include "app/model/binder/BinderOperations.h"
#include "app/model/board/ProjectBoardSession.h"
#include "app/model/board/ProjectBoards.h"
#include "app/model/mcp/LocalMCPProjects.h"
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

// Edit > Undo is on exactly when Undo in the editor acts: after another
// hand's comment it still takes back the writer's words (never the
// comment), with nothing left it is off, and where another hand changed
// the writer's last words it says so and stays off.
TEST_F(EditorFocusRoutingTest, EditUndoIsOnExactlyWhenTheEditorsUndoActs)
{
    select(sample::arrival);
    MarkdownEditor *editor = mainEditor();
    CitationTextView *view = editor->textView();
    focus(view);
    EXPECT_FALSE(action(C::Undo)->isEnabled()) << "nothing typed yet";
    const qint64 end = textOf(editor).lastIndexOf(QStringLiteral("would be.")) + 9;
    selectText(editor, int(end), 0);
    QTest::keyClicks(view, QStringLiteral(" ALPHA BETA"));
    EXPECT_TRUE(action(C::Undo)->isEnabled());

    // The in-app endpoint comments on a passage before the words.
    const QString current = model().documentText(sample::arrival);
    QString commented = current;
    commented.replace(QStringLiteral("The key"), QStringLiteral("{==The key==}{>>@Claude: Which one?<<}"));
    ASSERT_EQ(LocalMCPProjects::applyLiveEdit(model(), sample::arrival, current, commented), std::nullopt);
    ASSERT_TRUE(textOf(editor).contains(QStringLiteral("Which one?")));
    EXPECT_TRUE(action(C::Undo)->isEnabled());
    EXPECT_TRUE(commands().trigger(C::Undo));
    EXPECT_FALSE(textOf(editor).contains(QStringLiteral("ALPHA BETA")));
    EXPECT_TRUE(textOf(editor).contains(QStringLiteral("Which one?")));
    EXPECT_FALSE(action(C::Undo)->isEnabled()) << "nothing of the writer's left to undo";
    EXPECT_TRUE(action(C::Redo)->isEnabled());

    // A collaborator writes inside the writer's last words: Undo could only
    // take theirs too.
    QTest::keyClicks(view, QStringLiteral(" ZETA"));
    const QString typed = model().documentText(sample::arrival);
    model().setApplyingRemoteEdit(true);
    model().setDocumentText(QString(typed).replace(QStringLiteral(" ZETA"), QStringLiteral(" ZEXTA")), sample::arrival);
    model().setApplyingRemoteEdit(false);
    ASSERT_TRUE(textOf(editor).contains(QStringLiteral(" ZEXTA")));
    EXPECT_FALSE(action(C::Undo)->isEnabled());
    EXPECT_TRUE(action(C::Undo)->text().remove(u'&').startsWith(QStringLiteral("Can't Undo")))
        << action(C::Undo)->text().toStdString();
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(textOf(editor).contains(QStringLiteral(" ZEXTA")));
}

// Another hand's suggestion comes into the open document: Next Change
// (its key, from the top) goes to it at once, with no click first.
TEST_F(EditorFocusRoutingTest, NextChangeGoesToASuggestionAnotherHandJustMergedIn)
{
    select(sample::arrival);
    MarkdownEditor *editor = mainEditor();
    CitationTextView *view = editor->textView();
    focus(view);
    selectText(editor, 0, 0);
    QCoreApplication::processEvents();
    EXPECT_FALSE(commands().action(C::NextChange)->isEnabled()) << "nothing to step through yet";

    const QString current = model().documentText(sample::arrival);
    QString suggested = current;
    suggested.replace(QStringLiteral("seed packets"), QStringLiteral("seed {~~packets~>sachets~~}{>>@Claude<<}"));
    ASSERT_EQ(LocalMCPProjects::applyLiveEdit(model(), sample::arrival, current, suggested), std::nullopt);
    QCoreApplication::processEvents();
    EXPECT_TRUE(commands().action(C::NextChange)->isEnabled());
    QTest::keyClick(view, Qt::Key_PageDown, Qt::AltModifier);
    EXPECT_EQ(view->textCursor().selectedText(), QStringLiteral("packetssachets"));
}

TEST_F(EditorFocusRoutingTest, NextAndPreviousDocumentAndTheJournalPutTheCaretWhereTypingBelongs)
{
    select(sample::arrival);
    MarkdownEditor *editor = mainEditor();
    focus(editor->textView());
    const int ferry = int(textOf(editor).indexOf(QStringLiteral("ferry")));
    selectText(editor, ferry, 0);

    // The next document opens past its heading, the previous one where the
    // writer left it.
    ASSERT_TRUE(commands().trigger(C::NextDocument));
    ASSERT_EQ(model().primarySelectionID(), sample::lighthouse);
    const QString lighthouse = textOf(editor);
    ASSERT_TRUE(lighthouse.startsWith(QStringLiteral("# The Lighthouse\n")));
    EXPECT_EQ(editor->textView()->selectedRange(),
              TextRange(lighthouse.indexOf(QStringLiteral("The lighthouse had")), 0));
    ASSERT_TRUE(commands().trigger(C::PreviousDocument));
    ASSERT_EQ(model().primarySelectionID(), sample::arrival);
    EXPECT_EQ(editor->textView()->selectedRange(), TextRange(ferry, 0));

    // Today's entry: the keyboard in it, the caret after its heading; typed
    // words land in its body.
    focus(binderList());
    ASSERT_TRUE(commands().trigger(C::TodaysJournalEntry));
    ASSERT_TRUE(velto::testing::waitUntil([&] { return editor->textView()->hasFocus(); }, 5000))
        << "the keyboard stayed out of today's entry";
    const std::optional<QUuid> entry = model().primarySelectionID();
    ASSERT_TRUE(entry && *entry != sample::arrival);
    QTest::keyClicks(editor->textView(), QStringLiteral("Tide"));
    const QString written = textOf(editor);
    EXPECT_TRUE(written.startsWith(QStringLiteral("#"))) << written.toStdString();
    EXPECT_TRUE(written.contains(QStringLiteral("\nTide"))) << written.toStdString();
}

TEST_F(EditorFocusRoutingTest, ADocumentBroughtBackFromTheTrashByUndoKeepsItsTextAndItsCount)
{
    // The folder is shown as a stack of its documents, Arrival among them.
    select(sample::manuscript);
    ASSERT_TRUE(content()->panes().showsStack());
    const QString text = model().documentText(sample::arrival);
    ASSERT_EQ(model().wordCount(sample::arrival), 94);
    BinderOperations *operations = window->storage().findChild<BinderOperations *>();
    operations->moveToTrash(sample::arrival, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return model().itemWithID(sample::arrival)->fileName
                                                 == QStringLiteral("Trash/Arrival.md"); },
                                5000));
    operations->undoStack()->undo();
    // The manifest write puts the file back in the draft folder.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return model().itemWithID(sample::arrival)->fileName->startsWith(QStringLiteral("Draft/")); }, 5000));
    QCoreApplication::processEvents();
    EXPECT_EQ(model().documents().text(sample::arrival).value_or(QString()), text);
    EXPECT_EQ(model().wordCount(sample::arrival), 94);
    // The stack lists it again; it builds its sections only while it is on
    // screen, and then a section reads the model's text, checked above.
    ScriveningsStack *stack = content()->panes().stack();
    EXPECT_TRUE(stack->documents().contains(sample::arrival));
    if (MarkdownEditor *section = stack->editorFor(sample::arrival)) {
        EXPECT_EQ(textOf(section), text);
    }
}

TEST_F(EditorFocusRoutingTest, UndoOnTheBoardBringsBackWhatWasDeletedThereAndLeavesTheBinderAlone)
{
    // A card moves in the manuscript (a step of the binder's history)...
    focus(binderList());
    select(sample::arrival);
    QTest::keyClick(binderList(), Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
    const QStringList moved = manuscriptOrder();
    ASSERT_EQ(moved, (QStringList{"The Lighthouse", "Arrival", "Letters"}));

    // ...then on the manuscript's board a note is added and deleted.
    select(sample::manuscript);
    ASSERT_TRUE(commands().trigger(C::ViewCanvas));
    QCoreApplication::processEvents();
    FreeformCanvas *canvas = content()->findChild<FreeformCanvas *>();
    ASSERT_TRUE(canvas && canvas->isVisible());
    focus(canvas);
    const std::optional<QUuid> note = canvas->addNoteAt(QPointF(300, 300));
    ASSERT_TRUE(note);
    QCoreApplication::processEvents();
    const auto onBoard = [&] {
        const QList<BoardItem> objects =
            ProjectBoardSession::of(model()).boards().boardItemsForBoard(sample::manuscript);
        return std::any_of(objects.cbegin(), objects.cend(), [&](const BoardItem &item) { return item.id == *note; });
    };
    ASSERT_TRUE(onBoard());
    canvas->setSelectedObjects({*note});
    QTest::keyClick(canvas, Qt::Key_Delete);
    ASSERT_FALSE(onBoard());

    // Undo on the board brings the note back; the manuscript stays moved.
    EXPECT_TRUE(commands().trigger(C::Undo));
    EXPECT_TRUE(onBoard());
    EXPECT_EQ(manuscriptOrder(), moved);
    // Once more: the note was never added. Redo adds it and deletes it again.
    EXPECT_TRUE(commands().trigger(C::Undo));
    EXPECT_FALSE(onBoard());
    EXPECT_EQ(manuscriptOrder(), moved);
    EXPECT_TRUE(commands().trigger(C::Redo));
    EXPECT_TRUE(onBoard());
    EXPECT_TRUE(commands().trigger(C::Redo));
    EXPECT_FALSE(onBoard());

    // In the binder, Undo is the binder's again.
    focus(binderList());
    EXPECT_TRUE(commands().trigger(C::Undo));
    EXPECT_EQ(manuscriptOrder(), (QStringList{"Arrival", "The Lighthouse", "Letters"}));
}

} // namespace
} // namespace velto::testing
