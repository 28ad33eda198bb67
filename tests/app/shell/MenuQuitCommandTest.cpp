// Quitting from the menu writes what the writer typed before the
// application goes.

#include "support/ShellTestSupport.h"
#include "tests/app/support/WaitUntil.h"

#include "app/model/backup/ProjectBackup.h"
#include "app/model/project/ProjectModel.h"
#include "app/shell/DocumentWindowFactory.h"
#include "app/shell/PathIdentity.h"
#include "app/shell/VeltoApplication.h"
#include "app/shell/menus/CommandController.h"
#include "app/window/RootWindow.h"

#include <QAction>

namespace velto::testing {
namespace {

TEST(MenuQuitCommandTest, QuitWritesAnUnsavedDocumentFirst)
{
    ensureGuiApplication();
    QTemporaryDir temp;
    // The canonical path resolves links in the temporary folder's own path.
    const QString project = QFileInfo(temp.path()).canonicalFilePath() + QStringLiteral("/Sample.velto");
    ASSERT_TRUE(copySampleProject(project));
    // The environment keeps a pointer to these preferences and its exit callback a reference to
    // the counter, so both are declared outside the block that holds the application and outlive
    // it.
    Preferences prefs{QString()};
    int exits = 0;
    VeltoApplication::Environment environment;
    environment.preferences = &prefs;
    // Counts the exit instead of ending the process, so the test can go on to read the file.
    environment.exitEventLoop = [&exits] { ++exits; };
    environment.dialogs.warn = [](const QString &, const QString &) {};
    environment.dialogs.inform = [](const QString &, const QString &) {};
    environment.backupWaitMs = 5000;
    {
        VeltoApplication app(environment);
        app.launch(LaunchRequest{{project}}, false);
        ASSERT_EQ(app.windows().rootWindows().size(), 1);
        RootWindow *window = app.windows().rootWindows().first();
        // The document whose file is read below; the name Arrival-2a3b.md ends in the first four
        // digits of this ID.
        const QUuid arrival(QStringLiteral("2A3B4C5D-6E7F-4081-9283-A4B5C6D7E8F9"));
        window->model().setDocumentText(QStringLiteral("Typed before choosing Quit.\n"), arrival);

        auto *commands = window->findChild<CommandController *>();
        ASSERT_NE(commands, nullptr);
        QAction *quit = commands->quitAction();
        EXPECT_EQ(quit->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
        ASSERT_TRUE(quit->isEnabled());
        // The text was set just before and nothing here has waited for a save, so the quit has to
        // write it.
        quit->trigger();

        // Quitting waits for the disk without holding the window.
        ASSERT_TRUE(waitUntil([&exits] { return exits == 1; }));
        // Read as soon as the exit is counted, with no further wait: the text must be on disk
        // before the event loop is told to end.
        EXPECT_EQ(readFile(PathIdentity::canonical(project) + QStringLiteral("/Draft/Arrival-2a3b.md")),
                  "Typed before choosing Quit.\n");
    }
    // Runs after the application is destroyed but while the temporary folder still exists, since
    // temp goes only when the test returns.
    ProjectBackup::Group::wait(60000);
}

} // namespace
} // namespace velto::testing
