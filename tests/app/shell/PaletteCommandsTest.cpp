// The command palette's list in a window: the window's own actions, with
// their present titles, keys and states, then the generated rows.

#include "support/ShellTestSupport.h"

#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"
#include "app/shell/menus/CommandController.h"
#include "app/shell/menus/PaletteCommands.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QTemporaryDir>

namespace velto::testing {
namespace {

using C = CommandId;

TEST(PaletteCommandsTest, ListsTheWindowsActionsAsTheyStandThenDocuments)
{
    ensureGuiApplication();
    QTemporaryDir temp;
    Preferences prefs{QString()};
    ProjectModel model;
    model.setPreferences(&prefs);
    BinderItem untitled;
    untitled.id = QUuid::createUuid();
    untitled.title = QString();
    untitled.fileName = QStringLiteral("u.md");
    BinderItem part;
    part.id = QUuid::createUuid();
    part.title = QStringLiteral("Part");
    part.isFolder = true;
    part.children << untitled;
    model.adoptProject(temp.filePath(QStringLiteral("Book.velto")), {part});

    QMainWindow window;
    auto *controller = new CommandController(window, &model, prefs, {});
    int ran = 0;
    controller->registerHandler(C::NavigateBack, [&ran] { ++ran; });
    const QList<PaletteCommand> commands = paletteCommands(*controller, model);

    const auto find = [&](const QString &title) {
        return std::find_if(commands.begin(), commands.end(),
                            [&](const PaletteCommand &command) { return command.title == title; });
    };
    // The palette never lists itself.
    EXPECT_EQ(find(QStringLiteral("Command Palette\u2026")), commands.end());
    // A command without its feature is listed, off, as its menu item is.
    const auto compile = find(controller->action(C::CompileProject)->text());
    ASSERT_NE(compile, commands.end());
    EXPECT_FALSE(compile->enabled);
    // One that acts runs through the window's action, with its key shown.
    const auto back = find(controller->action(C::NavigateBack)->text());
    ASSERT_NE(back, commands.end());
    EXPECT_EQ(back->shortcut, controller->action(C::NavigateBack)->shortcut().toString(QKeySequence::NativeText));
    if (back->enabled) {
        back->run();
        EXPECT_EQ(ran, 1);
    }
    // Then every document, a folder's none.
    EXPECT_NE(find(QStringLiteral("Open: Untitled")), commands.end());
    EXPECT_EQ(find(QStringLiteral("Open: Part")), commands.end());
    // Menu titles come without the "&&" a menu needs for "&".
    for (const PaletteCommand &command : commands)
        EXPECT_FALSE(command.title.contains(QStringLiteral("&&"))) << command.title.toStdString();
}

} // namespace
} // namespace velto::testing
