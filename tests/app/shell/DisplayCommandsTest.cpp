// Format > Edit Equation… on the editor a window shows.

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
#include <QTemporaryDir>

namespace velto::testing {
namespace {

using C = CommandId;

TEST(DisplayCommandsTest, EditEquationOpensTheSheetOnTheShownEditor)
{
    ensureGuiApplication();
    QTemporaryDir temp;
    Preferences prefs{QString()};
    ProjectModel model;
    model.setPreferences(&prefs);
    BinderItem chapter;
    chapter.id = QUuid::createUuid();
    chapter.title = QStringLiteral("Chapter");
    chapter.fileName = QStringLiteral("Chapter.md");
    model.adoptProject(temp.filePath(QStringLiteral("Book.velto")), {chapter});
    model.setEditorSelection({chapter.id});
    QMainWindow window;
    auto *commands = new CommandController(window, &model, prefs, {});

    QString text = QStringLiteral("Energy $x^2$.");
    EditorInputs inputs;
    inputs.docID = chapter.id;
    inputs.text.get = [&text] { return text; };
    inputs.text.set = [&text](const QString &changed) { text = changed; };
    auto editor = std::make_unique<MarkdownEditor>(inputs);
    editor->show();
    MarkdownEditor *shown = nullptr;
    DisplayCommands::registerAll(*commands, [&shown] { return shown; });
    commands->refresh();
    EXPECT_FALSE(commands->action(C::EditEquation)->isEnabled()); // no editor shown

    shown = editor.get();
    commands->refresh();
    ASSERT_TRUE(commands->action(C::EditEquation)->isEnabled());
    editor->textView()->setSelectedRange(TextRange(9, 0));
    commands->action(C::EditEquation)->trigger();
    auto *sheet = editor->findChild<EquationEditor *>();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->tex(), u"x^2");
    sheet->texEditor()->setPlainText(QStringLiteral("y^3"));
    sheet->accept();
    EXPECT_EQ(editor->textView()->editorText(), u"Energy $y^3$.");

    inputs.isTypst = true;
    editor->applyInputs(inputs);
    commands->refresh();
    EXPECT_FALSE(commands->action(C::EditEquation)->isEnabled());

    shown = nullptr;
    editor.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace
} // namespace velto::testing
