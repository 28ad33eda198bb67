// Format > Edit Equation… on the editor a window shows.

#include "support/OneChapterEditor.h"
#include "support/ShellTestSupport.h"

#include "app/editor/MarkdownEditor.h"
#include "app/editor/math/EquationEditor.h"
#include "app/editor/view/CitationTextView.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"
#include "app/shell/menus/CommandController.h"
#include "app/shell/menus/DisplayCommands.h"

#include <QAction>
#include <QMainWindow>
#include <QPlainTextEdit>

namespace velto::testing {
namespace {

using C = CommandId;

TEST(DisplayCommandsTest, EditEquationOpensTheSheetOnTheShownEditor)
{
    ensureGuiApplication();
    OneChapterEditor project(QStringLiteral("Energy $x^2$."));
    QMainWindow window;
    auto *commands = new CommandController(window, &project.model, project.prefs, {});

    std::unique_ptr<MarkdownEditor> &editor = project.editor;
    editor->show();
    MarkdownEditor *shown = nullptr;
    // The callback captures the variable by reference, so assigning shown later changes which
    // editor the commands find without registering again. Each change below is followed by
    // refresh() before the action's state is read.
    DisplayCommands::registerAll(*commands, [&shown] { return shown; });
    commands->refresh();
    EXPECT_FALSE(commands->action(C::EditEquation)->isEnabled()); // no editor shown

    shown = editor.get();
    commands->refresh();
    ASSERT_TRUE(commands->action(C::EditEquation)->isEnabled());
    // Offset 9 is a bare caret inside the equation: the opening dollar sign is at 7, x at 8 and ^
    // at 9.
    editor->textView()->setSelectedRange(TextRange(9, 0));
    commands->action(C::EditEquation)->trigger();
    auto *sheet = editor->findChild<EquationEditor *>();
    ASSERT_NE(sheet, nullptr);
    // The sheet holds the TeX without its dollar signs; accepting it replaces only what stands
    // between them.
    EXPECT_EQ(sheet->tex(), u"x^2");
    sheet->texEditor()->setPlainText(QStringLiteral("y^3"));
    sheet->accept();
    EXPECT_EQ(editor->textView()->editorText(), u"Energy $y^3$.");

    project.inputs.isTypst = true;
    editor->applyInputs(project.inputs);
    commands->refresh();
    EXPECT_FALSE(commands->action(C::EditEquation)->isEnabled());

    // Cleared before the editor is destroyed, so the callback can't hand out a dangling pointer.
    shown = nullptr;
    editor.reset();
    // Deferred deletions are sent explicitly because processEvents() alone doesn't carry them out
    // when no event loop is running.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace
} // namespace velto::testing
