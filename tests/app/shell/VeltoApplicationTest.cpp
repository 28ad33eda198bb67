// The application with real windows on the offscreen platform: launching,
// a later launch's request, and every way of quitting writes each project.

#include "support/ShellTestSupport.h"
#include "VeltoCore/foundation/Unicode.h"

#include "app/model/backup/ProjectBackup.h"
#include "app/model/project/ProjectStorage.h"
#include "app/shell/PathIdentity.h"
#include "app/shell/DocumentWindowFactory.h"
#include "app/shell/KeyedWindows.h"
#include "app/shell/LaunchReopen.h"
#include "app/shell/OpenProjectList.h"
#include "app/shell/TerminationSignals.h"
#include "app/shell/VeltoApplication.h"
#include "app/shell/WindowFrames.h"
#include "app/model/storage/RecoveryCopies.h"
#include "app/window/ClosingPromptDialog.h"
#include "app/window/RootWindow.h"
#include "tests/foundation/support/SmallDisk.h"
#include "tests/app/support/PendingEvents.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <csignal>
#include <ctime>
#include <sched.h>
#include <thread>
#include <vector>

namespace velto::testing {
namespace {

const QUuid arrivalUuid(QStringLiteral("2A3B4C5D-6E7F-4081-9283-A4B5C6D7E8F9"));

// Everything the application writes outside the project goes here.
class PrivateHome : public ::testing::Environment {
public:
    void SetUp() override
    {
        for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
            qputenv(name, home.filePath(QString::fromLatin1(name)).toUtf8());
        QDir().mkpath(home.filePath(QStringLiteral("runtime")));
        QFile::setPermissions(home.filePath(QStringLiteral("runtime")), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", home.filePath(QStringLiteral("runtime")).toUtf8());
        qputenv("HOME", home.path().toUtf8());
    }
    QTemporaryDir home;
};
const auto *privateHome = ::testing::AddGlobalTestEnvironment(new PrivateHome);

class VeltoApplicationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureGuiApplication();
        project = QFileInfo(temp.path()).canonicalFilePath() + QStringLiteral("/Sample.velto");
        ASSERT_TRUE(copySampleProject(project));
        app = makeApplication();
    }

    void TearDown() override
    {
        app.reset();
        // Backups started in the background end before the next test.
        ProjectBackup::Group::wait(60000);
    }

    // The chapter's file (the folder layout names files after titles).
    QString arrivalFile() const
    {
        return PathIdentity::canonical(project) + QStringLiteral("/Draft/Arrival-2a3b.md");
    }

    std::unique_ptr<VeltoApplication> makeApplication()
    {
        VeltoApplication::Environment environment;
        environment.preferences = &prefs;
        environment.exitEventLoop = [this] { ++exits; };
        environment.dialogs.warn = [this](const QString &, const QString &text) { warnings << text; };
        environment.dialogs.inform = [](const QString &, const QString &) {};
        environment.backupWaitMs = 5000;
        return std::make_unique<VeltoApplication>(environment);
    }

    QList<RootWindow *> windows() const { return app->windows().rootWindows(); }

    // Types into the first chapter through the model, as the editor would.
    void editArrival(const QString &text)
    {
        ASSERT_EQ(windows().size(), 1);
        windows().first()->model().setDocumentText(text, arrivalUuid);
    }

    QTemporaryDir temp;
    QString project;
    Preferences prefs{QString()};
    std::unique_ptr<VeltoApplication> app;
    QStringList warnings;
    int exits = 0;
};

TEST_F(VeltoApplicationTest, LaunchingOnAProjectShowsItAndALaterRequestFocusesIt)
{
    app->launch(LaunchRequest{{project}}, false);
    ASSERT_EQ(windows().size(), 1);
    RootWindow *window = windows().first();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->model().projectURL(), project);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Sample"));
    EXPECT_EQ(OpenProjectList::read(prefs), QStringList{project});

    app->handleRequest(LaunchRequest{{project + QStringLiteral("/velto.json")}});
    app->handleRequest(LaunchRequest{{project + QStringLiteral("/Draft/../")}});
    EXPECT_EQ(windows().size(), 1);
}

TEST_F(VeltoApplicationTest, QuitWritesUnsavedTextAndKeepsTheProjectForTheNextLaunch)
{
    app->launch(LaunchRequest{{project}}, false);
    editArrival(QStringLiteral("Typed just before quitting.\n"));
    app->quit();
    // At once on a disk that answers in a moment; a slower one is waited
    // for without holding the window.
    ASSERT_TRUE(waitUntil([&] { return exits == 1; }));
    EXPECT_EQ(readFile(arrivalFile()), "Typed just before quitting.\n");
    EXPECT_EQ(OpenProjectList::read(prefs), QStringList{project});
    EXPECT_TRUE(prefs.contains(*WindowFrames::projectFrameKey(project)));
    for (RootWindow *window : windows())
        EXPECT_FALSE(window->isVisible());
}

TEST_F(VeltoApplicationTest, TheSessionsCommitRequestWritesEverythingWithoutQuitting)
{
    app->launch(LaunchRequest{{project}}, false);
    editArrival(QStringLiteral("Saved for the session manager.\n"));
    app->commitData();
    EXPECT_EQ(readFile(arrivalFile()), "Saved for the session manager.\n");
    EXPECT_EQ(exits, 0);
    EXPECT_EQ(windows().size(), 1);
}

TEST_F(VeltoApplicationTest, SigtermQuitsTheWayQuitDoes)
{
    TerminationSignals termination;
    ASSERT_TRUE(termination.isInstalled());
    QObject::connect(&termination, &TerminationSignals::terminationRequested, app.get(), [this] { app->quit(); });
    app->launch(LaunchRequest{{project}}, false);
    editArrival(QStringLiteral("Saved on logout.\n"));
    ::raise(SIGTERM);
    ASSERT_TRUE(waitUntil([&] { return exits == 1; }));
    EXPECT_EQ(readFile(arrivalFile()), "Saved on logout.\n");
}

// A logout on a machine with more to run than it has processors: the
// thread writing the text waits its turn far longer than it writes (here it
// shares one processor with fifty busy threads while it does its work).
// That wait is no disk that does not answer: the text is in the file when
// the program ends.
TEST_F(VeltoApplicationTest, ASigtermWaitsForAWriteHeldBackFromTheProcessor)
{
    app->launch(LaunchRequest{{project}}, false);
    cpu_set_t allowed;
    ASSERT_EQ(::sched_getaffinity(0, sizeof allowed, &allowed), 0);
    int processor = 0;
    while (!CPU_ISSET(processor, &allowed))
        ++processor;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(processor, &one);
    std::atomic<bool> done{false};
    std::vector<std::thread> busy;
    for (int i = 0; i < 50; ++i)
        busy.emplace_back([&] {
            ::sched_setaffinity(0, sizeof one, &one);
            while (!done.load()) {
            }
        });
    std::atomic<bool> heldBack{false};
    FileFaults::Scope rule([&](FileFaults::Step step, const QString &path) {
        if (step != FileFaults::Step::write || !path.contains(QStringLiteral("Arrival")) || heldBack.exchange(true))
            return 0;
        // 60 ms of this thread's own work, a fifty-first of that processor.
        cpu_set_t own;
        ::sched_getaffinity(0, sizeof own, &own);
        ::sched_setaffinity(0, sizeof one, &one);
        timespec start{};
        ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
        for (timespec now = start; (now.tv_sec - start.tv_sec) * 1000 + (now.tv_nsec - start.tv_nsec) / 1000000 < 60;)
            ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        ::sched_setaffinity(0, sizeof own, &own);
        done.store(true);
        return 0;
    });
    editArrival(QStringLiteral("Saved on a busy machine.\n"));
    QElapsedTimer waited;
    waited.start();
    app->terminate();
    const qint64 tookMs = waited.elapsed();
    done.store(true);
    for (std::thread &thread : busy)
        thread.join();
    ASSERT_TRUE(heldBack.load()) << "the text was not written";
    ASSERT_TRUE(waitUntil([&] { return exits == 1; }));
    EXPECT_EQ(readFile(arrivalFile()), "Saved on a busy machine.\n") << "the signal's wait ended after " << tookMs << " ms";
}

TEST_F(VeltoApplicationTest, QuittingWithTextThatCouldBeKeptNowhereAsksFirst)
{
    app->launch(LaunchRequest{{project}}, false);
    RootWindow *window = windows().first();
    // Nothing the program writes lands: the project, the recovery folder
    // and the typing journal's folder are all refused.
    DiskFaults faults;
    faults.fail(FileFaults::Step::open, EROFS);
    const QString typed = QStringLiteral("Words no disk would take.\n");
    editArrival(typed);
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way == 0 ? "Quit" : "closing the last window");
        if (way == 0)
            app->quit();
        else
            window->close();
        QCoreApplication::processEvents();
        EXPECT_EQ(exits, 0);
        ASSERT_TRUE(window->isVisible());
        ClosingPromptDialog *prompt = window->closingPrompt();
        ASSERT_TRUE(prompt);
        // The refused writes can take longer to be known than the question
        // waits unseen for a slow disk (on a busy machine they did): it then
        // shows first as waiting for the disk, and says that the text is
        // kept nowhere once they have failed.
        ASSERT_TRUE(waitUntil([&] {
            return prompt->isVisible() && prompt->shownText().contains(QStringLiteral("no copy of it could be kept anywhere"));
        }, 20000)) << prompt->shownText().toStdString();
        const QString anyway = way == 0 ? QStringLiteral("Quit Anyway") : QStringLiteral("Close Anyway");
        QStringList labels = prompt->buttonLabels();
        QStringList wanted{QStringLiteral("Save Again"), QStringLiteral("Copy the Text"), anyway,
                           QStringLiteral("Cancel")};
        labels.sort();
        wanted.sort();
        EXPECT_EQ(labels, wanted);
        // The text goes to the clipboard for the writer to paste elsewhere.
        ASSERT_TRUE(prompt->press(ClosingPrompt::Button::copyText));
        EXPECT_EQ(QGuiApplication::clipboard()->text(), typed);
        ASSERT_TRUE(prompt->press(ClosingPrompt::Button::cancel));
        QCoreApplication::processEvents();
        EXPECT_EQ(exits, 0);
        EXPECT_TRUE(window->isVisible());
    }

    // Room again: Save Again saves, and quitting goes on by itself.
    app->quit();
    ASSERT_TRUE(waitUntil([&] { return window->closingPrompt() && window->closingPrompt()->isVisible(); }, 20000));
    faults.heal();
    ASSERT_TRUE(window->closingPrompt()->press(ClosingPrompt::Button::saveAgain));
    ASSERT_TRUE(waitUntil([&] { return exits == 1; }, 20000));
    EXPECT_EQ(readFile(arrivalFile()), typed.toUtf8());
}

TEST_F(VeltoApplicationTest, ARetryThatLandsWhileTheQuestionIsOpenQuitsWithoutAnAnswer)
{
    app->launch(LaunchRequest{{project}}, false);
    RootWindow *window = windows().first();
    DiskFaults faults;
    faults.fail(FileFaults::Step::open, EROFS);
    const QString typed = QStringLiteral("Saved once there was room.\n");
    editArrival(typed);
    app->quit();
    ASSERT_TRUE(waitUntil([&] { return window->closingPrompt() && window->closingPrompt()->isVisible(); }));
    const int failuresBefore = faults.failures();
    // The writer presses nothing: the next retry finds room.
    faults.heal();
    ASSERT_TRUE(waitUntil([&] { return exits == 1; }, 40000)) << "failures meanwhile: " << faults.failures() - failuresBefore;
    EXPECT_EQ(readFile(arrivalFile()), typed.toUtf8());
}

TEST_F(VeltoApplicationTest, QuitAnywayAndSigtermKeepWhatNoDiskTookInMemoryForTheSession)
{
    for (const bool bySignal : {false, true}) {
        SCOPED_TRACE(bySignal ? "SIGTERM" : "Quit Anyway");
        app = makeApplication();
        app->launch(LaunchRequest{{project}}, false);
        RootWindow *window = windows().first();
        const QString memory = RecoveryCopies::inMemoryFolder();
        QDir(memory).removeRecursively();
        // Every disk refuses; the session's memory folder alone takes files.
        DiskFaults faults;
        faults.spare(memory);
        faults.fail(FileFaults::Step::open, EROFS);
        const QString typed = bySignal ? QStringLiteral("Ended by the session.\n") : QStringLiteral("Quit anyway.\n");
        editArrival(typed);
        if (bySignal) {
            app->terminate();
        } else {
            app->quit();
            ASSERT_TRUE(waitUntil([&] { return window->closingPrompt() && window->closingPrompt()->isVisible(); }));
            ASSERT_TRUE(window->closingPrompt()->press(ClosingPrompt::Button::closeAnyway));
        }
        ASSERT_TRUE(waitUntil([&] { return exits == (bySignal ? 2 : 1); }));
        faults.heal();
        const QStringList kept = RecoveryCopies::keptInMemory();
        ASSERT_EQ(kept.size(), 1) << qPrintable(memory);
        EXPECT_EQ(readFile(kept.first()), typed.toUtf8());
        EXPECT_TRUE(kept.first().contains(QStringLiteral("/Sample/"))) << qPrintable(kept.first());
        // The next start in the session tells the writer where it is.
        app.reset();
        warnings.clear();
        app = makeApplication();
        app->launch(LaunchRequest{}, true);
        ASSERT_EQ(warnings.size(), 1);
        EXPECT_TRUE(warnings.first().contains(memory)) << qPrintable(warnings.first());
        QDir(memory).removeRecursively();
    }
}

TEST_F(VeltoApplicationTest, QuittingWaitsForAStalledDiskWithoutHoldingTheWindow)
{
    app->launch(LaunchRequest{{project}}, false);
    RootWindow *window = windows().first();
    DiskFaults faults(QFileInfo(arrivalFile()).absolutePath());
    faults.stall(FileFaults::Step::flush);
    editArrival(QStringLiteral("Waited for.\n"));
    QElapsedTimer held;
    held.start();
    app->quit();
    // Back within the quiet wait; the question shows after a while, with
    // a progress, and goes by itself once the disk answers.
    EXPECT_LT(held.elapsed(), 1000);
    EXPECT_EQ(exits, 0);
    ASSERT_TRUE(waitUntil([&] { return window->closingPrompt() && window->closingPrompt()->isVisible(); }, 10000));
    EXPECT_TRUE(window->closingPrompt()->shownText().contains(QStringLiteral("still on their way to the disk")));
    EXPECT_TRUE(window->closingPrompt()->buttonLabels().contains(QStringLiteral("Quit Anyway")));
    faults.release();
    ASSERT_TRUE(waitUntil([&] { return exits == 1; }, 10000));
    EXPECT_EQ(readFile(arrivalFile()), "Waited for.\n");
}

TEST_F(VeltoApplicationTest, ClosingTheLastWindowQuitsAndTheNextLaunchReopensTheProject)
{
    app->launch(LaunchRequest{{project}}, false);
    windows().first()->close();
    ASSERT_TRUE(waitUntil([&] { return exits == 1; }));
    EXPECT_EQ(OpenProjectList::read(prefs), QStringList{project});

    app = makeApplication();
    app->launch(LaunchRequest{}, false);
    ASSERT_TRUE(waitUntil([&] { return windows().size() == 1 && !windows().first()->model().isEmpty(); }));
    EXPECT_EQ(windows().first()->model().projectURL(), project);
}

TEST_F(VeltoApplicationTest, WithQuickCaptureInTheTrayTheProgramOutlivesItsLastWindow)
{
    bool inTray = true;
    app->setStaysWithoutWindows([&] { return inTray; });
    app->launch(LaunchRequest{{project}}, true); // the last run's projects stay closed
    editArrival(QStringLiteral("Written as the window closed.\n"));
    // Told after the application was: had it quit, it would be quitting by then.
    bool allClosed = false;
    QObject::connect(&app->windows(), &DocumentWindowFactory::allWindowsClosed, [&allClosed] { allClosed = true; });
    windows().first()->close();
    ASSERT_TRUE(waitUntil([&] { return allClosed; }));
    EXPECT_FALSE(app->isQuitting());
    EXPECT_EQ(exits, 0); // still running, in the tray
    EXPECT_EQ(readFile(arrivalFile()), "Written as the window closed.\n");
    // Closed as any window is: the project is not reopened next time.
    EXPECT_TRUE(OpenProjectList::read(prefs).isEmpty());
    // Quit from the tray ends it the way Quit does.
    app->quit();
    EXPECT_EQ(exits, 1);
}

TEST_F(VeltoApplicationTest, QuickCaptureTurnedOffWithNoWindowOpenShowsAWindow)
{
    bool inTray = true;
    app->setStaysWithoutWindows([&] { return inTray; });
    app->launch(LaunchRequest{{project}}, true); // the last run's projects stay closed
    windows().first()->close();
    ASSERT_TRUE(waitUntil([&] {
        const QList<RootWindow *> shown = windows(); // one list: two calls would give two
        return std::none_of(shown.cbegin(), shown.cend(), [](RootWindow *w) { return w->isVisible(); });
    }));
    inTray = false;
    const qsizetype before = windows().size(); // the closed one may not be gone yet
    app->staysWithoutWindowsChanged();
    ASSERT_EQ(windows().size(), before + 1);
    EXPECT_TRUE(windows().last()->model().isEmpty()); // the empty window, as at a launch without projects
    EXPECT_EQ(exits, 0);
}

// The saved frame was saved with the right panel shown: bringing the panel
// back while the project opens is no reason to widen the window (it grew
// by the panel's width at every launch).
TEST_F(VeltoApplicationTest, AProjectOpensAtItsSavedWidthWithItsRightPanelShown)
{
    ProjectLayout layout;
    layout.binder = false;
    layout.inspector = true;
    ProjectModel stored;
    stored.setPreferences(&prefs);
    stored.writeLayout(project, layout);
    const QRect saved(40, 0, 700, 700);
    WindowFrames::saveProjectWindowFrame(prefs, {saved, false, false, QRect(0, 0, 800, 600)}, project);

    app->launch(LaunchRequest{{project}}, false);
    ASSERT_EQ(windows().size(), 1);
    RootWindow *window = windows().first();
    ASSERT_TRUE(window->model().showInspector());
    // The opening's last fitting, and any frame it asked for, arrive.
    deliverPendingEvents();
    EXPECT_EQ(window->width(), saved.width());
}

TEST_F(VeltoApplicationTest, ARefusedFileIsExplainedAndAnEmptyWindowShows)
{
    const QString image = temp.filePath(QStringLiteral("cover.png"));
    writeFile(image, QByteArray("\x89PNG\r\n\x1a\n", 8));
    app->launch(LaunchRequest{{image}}, true);
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings.first().contains(Unicode::quotedName(u"cover.png")));
    ASSERT_EQ(windows().size(), 1);
    EXPECT_TRUE(windows().first()->model().isEmpty());
    EXPECT_EQ(windows().first()->windowTitle(), QStringLiteral("Velto Writer"));
}

// The last session had another project open: a launch on a project whose
// velto.json cannot be read says why in its window and opens nothing else
// (the window that said why was closed for the other project before).
TEST_F(VeltoApplicationTest, ALaunchOnAProjectThatCannotOpenSaysWhyAndOpensNothingElse)
{
    const QString other = QFileInfo(temp.path()).canonicalFilePath() + QStringLiteral("/Other.velto");
    ASSERT_TRUE(copySampleProject(other));
    OpenProjectList::remember(prefs, other);
    ASSERT_TRUE(writeFile(project + QStringLiteral("/velto.json"), "{ not json"));

    app->launch(LaunchRequest{{project}}, false);
    // Whatever the launch set off has run its course: no reopening of the
    // last session's projects is under way, and no window is still opening.
    WindowManager &manager = app->windowManager();
    ASSERT_TRUE(waitUntil([&] { return !manager.launchReopenPending() && manager.pending().isEmpty(); },
                          LaunchReopen::deadlineMs * 4));
    deliverPendingEvents();
    ASSERT_EQ(windows().size(), 1);
    const ProjectModel &model = windows().first()->model();
    EXPECT_TRUE(model.isEmpty());
    EXPECT_TRUE(model.isErrorPresented());
    EXPECT_TRUE(model.errorMessage().startsWith(Unicode::quotedName(u"Sample.velto")
                                                + QStringLiteral(" could not be opened. Its velto.json is damaged")))
        << model.errorMessage().toStdString();
    EXPECT_EQ(readFile(project + QStringLiteral("/velto.json")), "{ not json");
}

TEST_F(VeltoApplicationTest, OpeningAProjectFromTheEmptyWindowReplacesIt)
{
    app->launch(LaunchRequest{}, true);
    ASSERT_EQ(windows().size(), 1);
    QPointer<RootWindow> empty = windows().first();
    app->handleRequest(LaunchRequest{{project}});
    ASSERT_TRUE(waitUntil([&] { return empty.isNull(); }));
    ASSERT_EQ(windows().size(), 1);
    EXPECT_EQ(windows().first()->model().projectURL(), project);
    EXPECT_EQ(exits, 0);
}

} // namespace
} // namespace velto::testing

namespace velto::testing {
namespace {

// A damaged preferences file: kept aside, and the writer is told once, at
// the launch that found it.
TEST_F(VeltoApplicationTest, ADamagedPreferencesFileIsKeptAndExplainedOnce)
{
    const QString path = temp.filePath(QStringLiteral("config/preferences.json"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{\"recentProjects\": [\"/home/me/Bo");
    }
    for (int launch = 0; launch < 2; ++launch) {
        app.reset();
        Preferences stored(path);
        VeltoApplication::Environment environment;
        environment.preferences = &stored;
        environment.dialogs.warn = [this](const QString &, const QString &text) { warnings << text; };
        environment.dialogs.inform = [](const QString &, const QString &) {};
        environment.exitEventLoop = [] {};
        environment.backupWaitMs = 5000;
        app = std::make_unique<VeltoApplication>(environment);
        app->launch(LaunchRequest{{project}}, false);
        app->quit();
        app.reset();
    }
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings.first().contains(QStringLiteral("preferences.json.unreadable")));
    QFile kept(path + QStringLiteral(".unreadable"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("{\"recentProjects\": [\"/home/me/Bo"));
}

TEST(KeyedWindowsTest, AWindowOpenedByIdentifierExistsOnce)
{
    ensureGuiApplication();
    KeyedWindows keyed;
    int built = 0;
    keyed.add(QStringLiteral("help"), [&] {
        ++built;
        return new QWidget;
    });
    QWidget *help = keyed.open(QStringLiteral("help"));
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    help->setWindowState(Qt::WindowMinimized);
    EXPECT_EQ(keyed.open(QStringLiteral("help")), help);
    EXPECT_FALSE(help->windowState() & Qt::WindowMinimized) << "opening it again brings it back";
    EXPECT_EQ(built, 1);
    EXPECT_EQ(keyed.open(QStringLiteral("release-notes")), nullptr);
    delete help;
    EXPECT_EQ(keyed.window(QStringLiteral("help")), nullptr);
}

} // namespace
} // namespace velto::testing
