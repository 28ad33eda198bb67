// The editor's Format and Review menu items on the offscreen platform: each
// turns on once its content is registered and acts on the editor the
// writer types in.

#include "support/ShellTestSupport.h"
#include "tests/app/support/WaitUntil.h"
#include "tests/app/support/ProjectModelTestSupport.h"
#include "tests/app/window/WindowTestSupport.h"

#include "app/editor/MarkdownEditor.h"
#include "app/editor/format/EditorCommands.h"
#include "app/editor/review/TrackedEditing.h"
#include "app/editor/view/CitationTextView.h"
#include "app/editor/view/FindBar.h"
#include "app/model/project/ProjectServices.h"
#include "app/model/review/ProjectReview.h"
#include "app/model/review/ReviewWindowState.h"
#include "app/model/review/TrackedChangeReview.h"
#include "app/shell/menus/CommandController.h"
#include "app/shell/menus/ContentCommands.h"
#include "app/shell/menus/ReviewCommands.h"
#include "app/window/FocusedEditor.h"
#include "app/window/content/EditorPaneRow.h"
#include "app/window/content/ProjectContentView.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QTest>

namespace velto::testing {
namespace {

using C = CommandId;

// Shows one document in a real window with its commands. SetUp leaves ReviewCommands::registerAll
// to the tests, so that one of them can look at the items before registration. The content view
// and the focus follower belong to the window, so the raw pointers into it hold only until
// TearDown.
class ReviewCommandsTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ensureGuiApplication();
        ProjectFixture::SetUp();
        // The text is on disk before open() so that the project finds it there.
        writeFile(QStringLiteral("Draft/one.md"), "First chapter text.\n");
        one = document(QStringLiteral("One"), QStringLiteral("one.md"));
        open({one});
        ProjectContentOptions options;
        options.prefs = &prefs;
        options.steps = steps.factory();
        // A bare widget stands in for the binder, which these tests do not use.
        options.binder = [](ProjectModel &, QWidget *parent) { return new QWidget(parent); };
        window = std::make_unique<QMainWindow>();
        content = new ProjectContentView(*model, std::move(options), window.get());
        window->setCentralWidget(content);
        window->resize(1200, 800);
        window->show();
        commands = new CommandController(*window, model.get(), prefs, {});
        // Selected before the editor is fetched, so the pointers kept below refer to the pane with
        // this document open.
        model->selectItem(one.id);
        editor = content->panes().editor();
        view = editor->textView();
        // The writer types in the editor: the window follows its focus, as
        // a document window does.
        new FocusedEditor(*window, *model, window.get());
        // A widget gains keyboard focus only in an active window, so activation is requested and
        // awaited before setFocus.
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        view->setFocus();
        // Qt's focus and the model's own flag are separate, and both must hold before a command is
        // tried. A failed assertion here keeps the test body from running.
        ASSERT_TRUE(velto::testing::waitUntil([&] { return view->hasFocus() && model->isEditorFocused(); }, 5000));
    }

    void TearDown() override
    {
        // The window goes first because its content view and focus follower were handed the model
        // that the base fixture takes down.
        window.reset();
        ProjectFixture::TearDown();
    }

    // Refreshes before reading, so the answer reflects the current text, selection and tracking
    // state. Tests also rely on this before trigger(), which does nothing on a disabled action.
    bool enabled(C id)
    {
        commands->refresh();
        return commands->action(id)->isEnabled();
    }

    BinderItem one;
    ManualSteps steps;
    std::unique_ptr<QMainWindow> window;
    ProjectContentView *content = nullptr;
    CommandController *commands = nullptr;
    MarkdownEditor *editor = nullptr;
    CitationTextView *view = nullptr;
};

TEST_F(ReviewCommandsTest, FormatItemsTurnOnAndEditTheShownDocument)
{
    const C items[] = {C::Underline,         C::Subscript,     C::Superscript,      C::AddWikilink,
                       C::AddDate,           C::AddHorizontalRule, C::AddPageBreak, C::SplitAtSelection,
                       C::SplitWithSelectionAsTitle};
    // All items start disabled, so the second loop proves that registration is what turns them on.
    for (C id : items)
        EXPECT_FALSE(enabled(id)) << int(id);
    ReviewCommands::registerAll(*commands, *content);
    for (C id : items)
        EXPECT_TRUE(enabled(id)) << int(id);

    // A range is a start and a length: 0 and 5 cover "First".
    view->setSelectedRange(TextRange(0, 5));
    commands->action(C::Underline)->trigger();
    EXPECT_EQ(view->editorText(), QStringLiteral("[First]{.underline} chapter text.\n"));
    // Length 0 makes a plain caret, here at the very end of the text.
    view->setSelectedRange(TextRange(view->editorText().size(), 0));
    commands->action(C::AddHorizontalRule)->trigger();
    EXPECT_TRUE(view->editorText().endsWith(QStringLiteral("text.\n\n---\n\n")));

    // Splitting hands the text after the caret to a new document after this one.
    view->setSelectedRange(TextRange(20, 0));
    // The underlined span takes 19 characters and a space follows it, so offset 20 is just before
    // "chapter". The first document ends at the span, without that space.
    commands->action(C::SplitAtSelection)->trigger();
    EXPECT_EQ(model->documentText(one.id), QStringLiteral("[First]{.underline}"));
    // Guards the access to the second child below.
    ASSERT_EQ(model->root().children.size(), 2);
    EXPECT_EQ(model->documentText(model->root().children.at(1).id), QStringLiteral("chapter text.\n\n---\n\n"));

    // Registered items still depend on the editor: a read-only one turns Underline off again.
    editor->textView()->setReadOnly(true);
    EXPECT_FALSE(enabled(C::Underline));
}

TEST_F(ReviewCommandsTest, ReviewItemsStepThroughChangesAndShowMyEdits)
{
    ReviewCommands::registerAll(*commands, *content);
    EXPECT_FALSE(enabled(C::NextChange));
    // The view shows only "New ", not the markup or the author, so the text grows by 4 characters.
    // "First " adds 6 more, which puts the next insertion at 10.
    ASSERT_TRUE(editor->tracked().insertReviewMarkup(QStringLiteral("{++New ++}{>>@Bo<<}"), TextRange(0, 0)));
    ASSERT_TRUE(editor->tracked().insertReviewMarkup(QStringLiteral("{--old--}{>>@Bo<<}"), TextRange(10, 0)));
    EXPECT_TRUE(enabled(C::NextChange));
    EXPECT_TRUE(enabled(C::PreviousChange));
    view->setSelectedRange(TextRange(0, 0));
    // From a caret at 0 the step passes the change that starts right there and selects "old", 3
    // characters at offset 10. Going back selects the 4 characters of "New ".
    commands->action(C::NextChange)->trigger();
    EXPECT_EQ(view->selectedRange(), TextRange(10, 3));
    commands->action(C::PreviousChange)->trigger();
    EXPECT_EQ(view->selectedRange(), TextRange(0, 4));

    EXPECT_FALSE(enabled(C::ShowMyEdits));
    // Show My Edits follows the tracking switch alone here; the changes already in the text do not
    // enable it.
    model->setTrackingChanges(true);
    EXPECT_TRUE(enabled(C::ShowMyEdits));
    model->setTrackingChanges(false);
    EXPECT_FALSE(enabled(C::ShowMyEdits));

    // The mark is stored under the name this function returns, so it is set before the command
    // runs.
    model->services().collaboratorName = [] { return QStringLiteral("Ann"); };
    ASSERT_TRUE(enabled(C::MarkAsReviewed));
    commands->action(C::MarkAsReviewed)->trigger();
    const std::optional<BinderItem> item = model->itemWithID(one.id);
    // Both optionals are checked before the date is read. The expected day is a constant, so it
    // cannot come from the real clock.
    ASSERT_TRUE(item && item->reviewedBy);
    EXPECT_EQ(item->reviewedBy->value(QStringLiteral("Ann")), QStringLiteral("2024-05-06"));
}

// Accept and Reject Change resolve a tracked change: a document without one
// does not offer them, and resolving its last one turns them off.
TEST_F(ReviewCommandsTest, AcceptAndRejectChangeAreOnOnlyWhileTheDocumentHoldsAChange)
{
    ReviewCommands::registerAll(*commands, *content);
    EXPECT_FALSE(enabled(C::AcceptChange));
    EXPECT_FALSE(enabled(C::RejectChange));
    ASSERT_TRUE(editor->tracked().insertReviewMarkup(QStringLiteral("{++New ++}{>>@Bo<<}"), TextRange(0, 0)));
    EXPECT_TRUE(enabled(C::AcceptChange));
    EXPECT_TRUE(enabled(C::RejectChange));
    // The caret sits inside "New ", which makes that the change to accept.
    view->setSelectedRange(TextRange(1, 0));
    commands->action(C::AcceptChange)->trigger();
    EXPECT_TRUE(view->editorText().startsWith(QStringLiteral("New First chapter"))) << view->editorText().toStdString();
    // The visible text reads the same before and after accepting, so only this check shows that
    // the change itself is resolved.
    EXPECT_FALSE(editor->commands().hasChanges());
    EXPECT_FALSE(enabled(C::AcceptChange));
    EXPECT_FALSE(enabled(C::RejectChange));
}

// With the review bar shown, the walk selects the change it shows (a
// comma inserted after another comma too, not the first comma of the
// text), and the menu's Accept Change acts on that change, the walk going
// on to the next one.
TEST_F(ReviewCommandsTest, WithTheReviewBarShownTheMenuActsOnTheBarsChange)
{
    ReviewCommands::registerAll(*commands, *content);
    // A plain edit, not a tracked change. It puts an ordinary comma at offset 5, ahead of the
    // tracked one.
    ASSERT_TRUE(view->replaceText(TextRange(5, 0), QStringLiteral(","), CitationTextView::EditKind::rewrite));
    ASSERT_TRUE(editor->tracked().insertReviewMarkup(QStringLiteral("{++,++}{>>@Bo<<}"), TextRange(14, 0)));
    ASSERT_TRUE(editor->tracked().insertReviewMarkup(QStringLiteral("{--old--}{>>@Bo<<}"), TextRange(20, 0)));
    // Every offset below counts on this text: the tracked comma is at 14 and "old" starts at 20.
    ASSERT_EQ(view->editorText(), QStringLiteral("First, chapter, textold.\n"));
    ProjectReview &review = ProjectReview::of(*model);
    review.windowState().setReviewBarShown(true);
    view->setSelectedRange(TextRange(0, 0));

    ASSERT_TRUE(enabled(C::NextChange));
    commands->action(C::NextChange)->trigger();
    // Offset 14 is the tracked comma. A search for the first comma would have stopped at 5.
    EXPECT_EQ(view->selectedRange(), TextRange(14, 1));
    ASSERT_TRUE(enabled(C::AcceptChange));
    commands->action(C::AcceptChange)->trigger();
    // Lets work queued by the accept finish before the document and the selection are read.
    QCoreApplication::processEvents();
    // The accepted comma is now plain text, while the deletion keeps its markup and author.
    EXPECT_EQ(model->documentText(one.id), QStringLiteral("First, chapter, text{--old--}{>>@Bo<<}.\n"));
    // The walk goes on at the change after the one accepted.
    const std::optional<ReviewChange> current = review.changes().currentReviewChange(one.id);
    ASSERT_TRUE(current);
    EXPECT_EQ(current->kind, CriticMarkup::Kind::deletion);
    // Accepting an insertion leaves its text in place, so "old" has not moved from 20.
    EXPECT_EQ(view->selectedRange(), TextRange(20, 3));
}

// The Edit menu's find items hold their keys alone: with the editor
// focused, each key reaches the editor's own find exactly once.
TEST_F(ReviewCommandsTest, FindKeysBelongToTheMenuAndReachTheEditorsFind)
{
    ReviewCommands::registerAll(*commands, *content);
    // The loop reads isEnabled() directly and not through enabled(), so the refresh has to happen
    // here.
    commands->refresh();

    // Every enabled action of the window (menus and the editor's own).
    QHash<QKeySequence, QString> seen;
    // The search goes through all descendants, so it reaches the editor's own actions as well as
    // the menus.
    for (QAction *action : window->findChildren<QAction *>()) {
        // A disabled action does not respond to its shortcut, so it cannot compete for a key.
        if (!action->isEnabled())
            continue;
        for (const QKeySequence &key : action->shortcuts()) {
            // Two enabled actions with one key in the same window make the shortcut ambiguous, and
            // Qt then triggers neither.
            EXPECT_FALSE(seen.contains(key)) << key.toString().toStdString() << ": " << action->text().toStdString()
                                             << " and " << seen.value(key).toStdString();
            seen.insert(key, action->text());
        }
    }
    // Without this, the loop above could pass merely because the find items were disabled and
    // skipped.
    for (const C id : {C::Find, C::FindNext, C::FindPrevious, C::UseSelectionForFind})
        EXPECT_TRUE(commands->action(id)->isEnabled()) << int(id);

    FindBar *bar = editor->findBar();
    view->setSelectedRange(TextRange(6, 7)); // "chapter"
    QTest::keyClick(view, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(bar->term(), QStringLiteral("chapter"));
    // Focus returns to the text and the caret to 0, so the selection at 6 can only come from Find
    // Next using the stored term.
    view->setFocus();
    view->setSelectedRange(TextRange(0, 0));
    QTest::keyClick(view, Qt::Key_G, Qt::ControlModifier);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(view->selectedRange(), TextRange(6, 7));
    // Closed again so that the last check proves the Find key opens the bar by itself.
    bar->close();
    view->setFocus();
    QTest::keyClick(view, Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(bar->isVisible());
}

} // namespace
} // namespace velto::testing
