// The real program under a private X server with a window manager: it
// opens the sample project in a window, a second launch hands over instead
// of opening it twice, typed words reach the chapter's file, a desktop
// logout (SIGTERM) writes everything before it ends, a dialog open or not,
// and the terminal stays quiet unless a log category is switched on.

#include "tests/app/shell/support/EndToEndFixture.h"

#include <QDir>

namespace velto::testing {
namespace {

class EndToEndTest : public EndToEndFixture {};

TEST_F(EndToEndTest, TheSampleOpensInAWindowAndSigtermLosesNothing)
{
    const QMap<QString, QByteArray> before = ProjectFiles::documents(project);
    ASSERT_GE(before.size(), 4);
    const std::optional<QString> window = openSample();
    ASSERT_TRUE(window) << "no window named Sample was mapped";

    // A second launch on the same project hands it over and ends.
    EXPECT_EQ(session.runToEnd(QStringLiteral(VELTO_BINARY), {project + QStringLiteral("/velto.json")}), 0);

    const QString words = QStringLiteral(" The tide came in while she wrote.");
    ASSERT_TRUE(session.typeInto(*window, words));
    EXPECT_TRUE(ProjectFiles::waitForText(project, firstChapterID(), words))
        << "the typed words did not reach the chapter's file";
    // By now the handed-over launch has long been taken in: still one window.
    EXPECT_EQ(session.visibleWindows(QStringLiteral("^Sample$")).size(), 1);

    EXPECT_EQ(session.terminateProgram(), 0);
    const QMap<QString, QByteArray> after = ProjectFiles::documents(project);
    EXPECT_EQ(after.keys(), before.keys());
    for (auto it = before.constBegin(); it != before.constEnd(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        if (it.key() == firstChapterID())
            EXPECT_TRUE(after.value(it.key()).contains(words.toUtf8()));
        else
            EXPECT_EQ(after.value(it.key()), it.value());
    }
    // The project is remembered for the next launch.
    const QByteArray preferences =
        readFile(session.home() + QStringLiteral("/XDG_CONFIG_HOME/Velto/Writer/preferences.json"));
    EXPECT_TRUE(preferences.contains(QFileInfo(project).fileName().toUtf8())) << preferences.toStdString();
    // Opening, a second launch, typing with its autosaves and a logout
    // print nothing.
    EXPECT_EQ(session.programOutput(), QString());
}

// A logout while a dialog is open (its own event loop running over the
// window's) still writes what was typed and ends the program.
TEST_F(EndToEndTest, SigtermWhileADialogIsOpenSavesAndEnds)
{
    const std::optional<QString> window = openSample();
    ASSERT_TRUE(window) << "no window named Sample was mapped";
    const QString words = QStringLiteral(" Typed just before the dialog.");
    ASSERT_TRUE(session.typeInto(*window, words));
    ASSERT_TRUE(session.pressKeys(*window, QStringLiteral("ctrl+o")));
    ASSERT_TRUE(session.waitForWindow(QStringLiteral("^Open Velto Project$"), 30000)) << "the Open dialog did not show";

    EXPECT_EQ(session.terminateProgram(), 0) << "SIGTERM did not end the program";
    EXPECT_TRUE(ProjectFiles::documents(project).value(firstChapterID()).contains(words.toUtf8()))
        << "the typed words were not saved";
}

// A logout while the program still shows the alert of its launch (a folder
// that is no project): the program ends, it does not go on to open the
// empty window.
TEST_F(EndToEndTest, SigtermWhileTheStartUpAlertIsUpEndsTheProgram)
{
    const QString folder = temp.filePath(QStringLiteral("NotAProject"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(session.startProgram(QStringLiteral(VELTO_BINARY), {folder}));
    ASSERT_TRUE(session.waitForWindow(QStringLiteral("^Couldn\u2019t Open")))
        << "the launch's alert did not show";
    EXPECT_EQ(session.terminateProgram(15000), 0) << "SIGTERM did not end the program";
    EXPECT_TRUE(session.visibleWindows(QStringLiteral("^Velto Writer$")).isEmpty());
}

// The writer quits from the keyboard; launching again with no arguments
// brings the project back in its window.
TEST_F(EndToEndTest, QuitFromTheKeyboardAndTheNextLaunchReopensTheProject)
{
    std::optional<QString> window = openSample();
    ASSERT_TRUE(window) << "no window named Sample was mapped";
    ASSERT_TRUE(session.pressKeys(*window, QStringLiteral("ctrl+q")));
    ASSERT_TRUE(session.program().waitForFinished(30000)) << "Ctrl+Q did not quit";
    EXPECT_EQ(session.program().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(session.program().exitCode(), 0);
    ASSERT_TRUE(session.releaseKeys(QStringLiteral("ctrl+q")));

    ASSERT_TRUE(session.startProgram(QStringLiteral(VELTO_BINARY), {}));
    window = session.waitForWindow(QStringLiteral("^Sample"));
    EXPECT_TRUE(window) << "the project was not reopened";
    EXPECT_TRUE(session.visibleWindows(QStringLiteral("^Velto Writer$")).isEmpty())
        << "an empty window stayed beside the reopened project";
    EXPECT_EQ(session.terminateProgram(), 0);
}

// A log category switched on by the usual Qt rules speaks: each autosave
// says what it wrote.
TEST_F(EndToEndTest, ASwitchedOnLogCategoryReportsAutosaves)
{
    QProcessEnvironment rules;
    rules.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("app.velto.writer.store.debug=true"));
    ASSERT_TRUE(session.startProgram(QStringLiteral(VELTO_BINARY), {project}, rules));
    const std::optional<QString> window = session.waitForWindow(QStringLiteral("^Sample$"));
    ASSERT_TRUE(window);
    const QString words = QStringLiteral(" Logged.");
    ASSERT_TRUE(session.typeInto(*window, words));
    ASSERT_TRUE(ProjectFiles::waitForText(project, firstChapterID(), words));
    EXPECT_EQ(session.terminateProgram(), 0);
    EXPECT_TRUE(session.programOutput().contains(QStringLiteral("app.velto.writer.store")))
        << session.programOutput().toStdString();
}

TEST(NoDisplayTest, WithoutADisplayTheProgramSaysSoInOneLine)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VELTO_BINARY), {});
    // The program says it before anything else, but the sanitizer build
    // first maps and relocates some 150 libraries (over 700 MB): on a loaded
    // machine whose page cache the builds keep churning, that alone has
    // taken twenty seconds.
    ASSERT_TRUE(process.waitForFinished(90000));
    EXPECT_EQ(process.exitCode(), 1);
    const QString message = QString::fromLocal8Bit(process.readAllStandardError());
    EXPECT_EQ(message.count(u'\n'), 1) << message.toStdString();
    EXPECT_TRUE(message.startsWith(QStringLiteral("velto: no display"))) << message.toStdString();
}

} // namespace
} // namespace velto::testing
