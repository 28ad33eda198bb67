// The editor's assistance items on the menu bar: enabled once an editor is
// registered and sending what the writer chose to the writing assistant.

#include "support/OneChapterEditor.h"
#include "support/ShellTestSupport.h"

#include "app/editor/EditorInputs.h"
#include "app/editor/MarkdownEditor.h"
#include "app/editor/assist/EditorAssist.h"
#include "app/editor/assist/TableEditorSheet.h"
#include "app/editor/view/CitationTextView.h"
#include "app/model/assist/RewriteSession.h"
#include "app/model/core/NotificationBus.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"
#include "app/shell/menus/AssistCommands.h"
#include "app/shell/menus/CommandController.h"
#include "app/shell/menus/CommandId.h"

#include <QAction>
#include <QMainWindow>

namespace velto::testing {
namespace {

// Follows a rewrite all the way round: the selection goes out in a notification, the answer comes
// back through the session's callback, and the changed text reaches the stored chapter when the
// editor closes.
TEST(AssistCommandsTest, RewriteSelectionSendsTheSelectionAndTakesTheAnswer)
{
    ensureGuiApplication();
    OneChapterEditor project(QStringLiteral("Keep this. Change this part. Keep the end."));
    project.prefs.setBool(QStringLiteral("aiEnabled"), true);
    ProjectModel &model = project.model;
    Preferences &prefs = project.prefs;
    QString &stored = project.stored;
    std::unique_ptr<MarkdownEditor> &editor = project.editor;

    QMainWindow window;
    auto *commands = new CommandController(window, &model, prefs, {});
    MarkdownEditor *current = nullptr;
    // The lambda captures the variable by reference, so the commands see whichever editor it
    // points to at the time they ask. Assigning to it is how the test registers an editor or takes
    // it away.
    AssistCommands::registerFor(*commands, [&] { return current; });
    commands->refresh();
    QAction *item = commands->action(CommandId::RewriteSelection);
    EXPECT_FALSE(item->isEnabled()) << "no editor";
    current = editor.get();
    // Changing the pointer does not update the menu items; their enabled state follows at the next
    // refresh.
    commands->refresh();
    ASSERT_TRUE(item->isEnabled());
    ASSERT_TRUE(item->isVisible());

    std::optional<RewriteSession> sent;
    // The editor is the context object, so the connection ends when the editor is destroyed.
    QObject::connect(&NotificationBus::instance(), &NotificationBus::posted, editor.get(),
                     [&](NotificationBus::Name name, const QVariant &object) {
                         if (name == NotificationBus::Name::RewriteRequested)
                             sent = object.value<RewriteSession>();
                     });
    const qint64 at = stored.indexOf(QStringLiteral("Change this part."));
    // "Keep this. " takes 11 characters, so the sentence starts at 11 and its 17 characters end
    // with the full stop.
    editor->textView()->setSelectedRange(TextRange(at, 17));
    ASSERT_TRUE(commands->trigger(CommandId::RewriteSelection));
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->original, QStringLiteral("Change this part."));
    sent->onReplace(QStringLiteral("A better part."));
    EXPECT_EQ(editor->textView()->editorText(), QStringLiteral("Keep this. A better part. Keep the end."));

    current = nullptr;
    // No refresh came in between, so the refusal shows that the command looks for the editor again
    // when it is triggered. Clearing the pointer before the reset below also keeps the commands
    // from being given a destroyed editor.
    EXPECT_FALSE(commands->trigger(CommandId::RewriteSelection));
    // The editor hands its last text over on the next turn of the event loop.
    editor.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(stored, QStringLiteral("Keep this. A better part. Keep the end."));
}

// Inserts a table and then opens the editing sheet on it, so the second half relies on the text
// that the first half produced.
TEST(AssistCommandsTest, AddTableAndEditTableReachTheEditor)
{
    ensureGuiApplication();
    OneChapterEditor project(QStringLiteral("Text"));
    ProjectModel &model = project.model;
    Preferences &prefs = project.prefs;
    std::unique_ptr<MarkdownEditor> &editor = project.editor;

    QMainWindow window;
    auto *commands = new CommandController(window, &model, prefs, {});
    MarkdownEditor *current = nullptr;
    AssistCommands::registerFor(*commands, [&] { return current; });
    commands->refresh();
    EXPECT_FALSE(commands->action(CommandId::AddTable)->isEnabled()) << "no editor";
    EXPECT_FALSE(commands->action(CommandId::EditTable)->isEnabled()) << "no editor";
    current = editor.get();
    commands->refresh();
    // Offset 4 is the end of "Text". As the caret is not at the start of a line, the table is put
    // in after a newline.
    editor->textView()->setSelectedRange(TextRange(4, 0));
    ASSERT_TRUE(commands->trigger(CommandId::AddTable));
    EXPECT_EQ(editor->textView()->editorText(), QStringLiteral("Text\n| Column | Column |\n| --- | --- |\n|   |   |\n"));
    // The newline is at 4 and the first bar at 5, so offset 6 lies inside the header row, where
    // the command can find the table.
    editor->textView()->setSelectedRange(TextRange(6, 0));
    ASSERT_TRUE(commands->trigger(CommandId::EditTable));
    ASSERT_NE(editor->assist()->tableSheet(), nullptr);
    EXPECT_TRUE(editor->assist()->tableSheet()->isVisible());
    // Closes the sheet while its editor still exists.
    editor->assist()->tableSheet()->reject();

    // The pointer is cleared first, then the editor goes, and then the event loop runs what the
    // editor left for its next turn.
    current = nullptr;
    editor.reset();
    QCoreApplication::processEvents();
}

} // namespace
} // namespace velto::testing
