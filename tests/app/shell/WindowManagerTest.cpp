// The registry of document windows and the routing of every open request:
// identities through links and path forms, the remembered open projects,
// and the cleanup of empty windows, driven with fake windows and a manual
// clock.

#include "VeltoCore/foundation/SeededHash.h"
#include "support/ShellTestSupport.h"
#include "VeltoCore/foundation/Unicode.h"

#include "app/shell/OpenProjectList.h"
#include "app/shell/PathIdentity.h"
#include "app/model/sync/ProjectSyncHost.h"

#include "VeltoCore/cloud/ServerProjectLink.h"

#include <QElapsedTimer>
#include <QTcpServer>

namespace velto::testing {
namespace {

// The cases play the user's part on fake windows: openWindow adds an entry to windows.open, load
// puts a project into one, close ends it and active names the one in front. Delayed work runs when
// runtime.advance moves the clock, so no case waits for a timer in real time. The results are read
// from windows.opened, windows.closed and the remembered list.
class WindowManagerTest : public ManagerFixture {
protected:
    void SetUp() override
    {
        ManagerFixture::SetUp();
        // Sentences are kept in call order, so refusals[0] belongs to the first path a test had
        // refused.
        manager->setRefusalHandler([this](const QString &sentence) { refusals << sentence; });
    }

    // Read from the preferences at every call, so an expectation sees what was stored and not a
    // copy held by the manager.
    QStringList remembered() const { return OpenProjectList::read(prefs); }

    QStringList refusals;
};

TEST_F(WindowManagerTest, FindsAProjectWindowFromAnyFormOfItsPath)
{
    const QString book = project(QStringLiteral("Book.velto"));
    ASSERT_TRUE(QFile::link(book, root + QStringLiteral("/Link.velto")));
    // The folder has to exist, because the file system follows "sub/.." only through a real
    // directory.
    QDir().mkpath(root + QStringLiteral("/sub"));
    windows.openWindow(book);
    // The forms are compared with this pointer: each must lead to the very same model, not just to
    // an equal path.
    ProjectModel *model = windows.open.front()->model.get();

    for (const QString &form : {book, book + u'/', root + QStringLiteral("/sub/../Book.velto"),
                                root + QStringLiteral("/Link.velto"), root + QStringLiteral("/Link.velto/")}) {
        SCOPED_TRACE(form.toStdString());
        EXPECT_EQ(manager->modelForProject(form), model);
        EXPECT_TRUE(manager->isProjectOpen(form));
    }
    EXPECT_FALSE(manager->isProjectOpen(root + QStringLiteral("/Other.velto")));

    const QString note = root + QStringLiteral("/note.md");
    writeFile(note, "text");
    windows.openWindow(note);
    EXPECT_EQ(manager->modelForProject(root + QStringLiteral("/sub/../note.md")), windows.open.back()->model.get());
    // The return value alone would not show that the window came to the front, so the active
    // window is compared too.
    EXPECT_TRUE(manager->focusProjectIfOpen(note));
    EXPECT_EQ(windows.active, windows.open.back()->object.get());
}

TEST_F(WindowManagerTest, ClosingTheLastWindowOfAFolderForgetsItUnlessQuitting)
{
    const QString book = project(QStringLiteral("Book.velto"));
    ASSERT_TRUE(QFile::link(book, root + QStringLiteral("/Link.velto")));
    const QString notes = project(QStringLiteral("Notes.velto"));
    windows.openWindow(book);
    windows.openWindow(root + QStringLiteral("/Link.velto"));
    windows.openWindow(notes);
    // Three windows on two folders give two entries. The link replaces the Book.velto entry, as
    // both name one folder and the form used last is kept; Notes.velto, opened last, comes first.
    EXPECT_EQ(remembered(), (QStringList{notes, root + QStringLiteral("/Link.velto")}));

    // Another window still shows the folder through the link.
    windows.close(windows.open.front()->object.get());
    EXPECT_EQ(remembered().size(), 2);
    // The front entry is now the window opened through the link. With it the folder loses its last
    // window, so its entry goes.
    windows.close(windows.open.front()->object.get());
    EXPECT_EQ(remembered(), QStringList{notes});

    // From here on a closing window leaves the list as it is. Without this call, closing the Notes
    // window would empty it.
    manager->markTerminating();
    windows.close(windows.open.front()->object.get());
    EXPECT_EQ(remembered(), QStringList{notes});
}

TEST_F(WindowManagerTest, UnregisteringTwiceOrUnknownModelsDoesNothing)
{
    const QString book = project(QStringLiteral("Book.velto"));
    int backups = 0;
    int notices = 0;
    QObject::connect(manager.get(), &WindowManager::aboutToChange, [&] { ++notices; });
    // This model was never registered, so unregistering it must return before aboutToChange is
    // sent.
    ProjectModel stranger;
    manager->unregisterModel(stranger);
    EXPECT_EQ(notices, 0);

    auto &window = windows.openWindow(book);
    // The callback runs when the model is unregistered. It gets false because markTerminating was
    // not called.
    manager->registerModel(*window.model, [&](bool atQuit) {
        EXPECT_FALSE(atQuit);
        ++backups;
    });
    // Opening and registering may send notices of their own; the count starts again so that the
    // single one expected below comes from unregistering.
    notices = 0;
    manager->unregisterModel(*window.model);
    manager->unregisterModel(*window.model);
    EXPECT_EQ(backups, 1);
    EXPECT_EQ(notices, 1);
    EXPECT_TRUE(remembered().isEmpty());
}

TEST_F(WindowManagerTest, SingleFileAndEmptyWindowsLeaveTheListAlone)
{
    const QString book = project(QStringLiteral("Book.velto"));
    const QString note = root + QStringLiteral("/note.md");
    writeFile(note, "text");
    windows.openWindow(book);
    windows.openWindow(note);
    windows.openWindow(std::nullopt);
    // The back entry is the newest window: the empty one closes here and the note's on the next
    // line. The project's window stays open, and so does its entry.
    windows.close(windows.open.back()->object.get());
    windows.close(windows.open.back()->object.get());
    EXPECT_EQ(remembered(), QStringList{book});
}

TEST_F(WindowManagerTest, OpeningAnOpenFolderFocusesItAndClosesEmptyWindows)
{
    const QString book = project(QStringLiteral("Book.velto"));
    windows.openWindow(book);
    QObject *bookWindow = windows.open.front()->object.get();
    QObject *empty = windows.openWindow(std::nullopt).object.get();

    // The added slash makes this a different string from the path that was opened, so comparing
    // raw text would open a third window.
    manager->openProject(book + QStringLiteral("/"));
    EXPECT_EQ(windows.opened.size(), 2);
    EXPECT_EQ(windows.active, bookWindow);
    // The empty window is closed by a timer, not within openProject. One interval is enough, since
    // the project already shows.
    runtime.advance(WindowManager::emptyWindowCleanupIntervalMs);
    EXPECT_EQ(windows.closed, QList<QObject *>{empty});
}

TEST_F(WindowManagerTest, AProjectThatNeverShowsLeavesTheEmptyWindowOpen)
{
    windows.openWindow(std::nullopt);
    // A window still opens for the request, but its project does not load, so the cleanup never
    // finds the project showing.
    windows.loadsSucceed = false;
    manager->openProject(project(QStringLiteral("Broken.velto")));
    // This passes the last try with 500 ms to spare. That nothing is pending afterwards shows the
    // cleanup gives up instead of setting its timer again.
    runtime.advance(WindowManager::emptyWindowCleanupTries * WindowManager::emptyWindowCleanupIntervalMs + 500);
    EXPECT_TRUE(windows.closed.isEmpty());
    EXPECT_EQ(runtime.pendingCount(), 0);
}

TEST_F(WindowManagerTest, AProjectThatShowsLateReplacesTheEmptyWindow)
{
    QObject *empty = windows.openWindow(std::nullopt).object.get();
    windows.loadsSucceed = false;
    const QString book = project(QStringLiteral("Book.velto"));
    manager->openProject(book);
    // The tries are still running after this second; otherwise the load below would go unnoticed
    // and the empty window would stay.
    runtime.advance(1000);
    EXPECT_TRUE(windows.closed.isEmpty());
    windows.load(*windows.open.back(), book);
    runtime.advance(WindowManager::emptyWindowCleanupIntervalMs);
    EXPECT_EQ(windows.closed, QList<QObject *>{empty});
}

TEST_F(WindowManagerTest, RequestsBeforeAnyWindowCanOpenWaitForTheFirstRegistration)
{
    // Without an action there is no way to open a window, so requests queue in the order they
    // came.
    manager->setOpenWindowAction(nullptr);
    const QString a = project(QStringLiteral("A.velto"));
    const QString b = project(QStringLiteral("B.velto"));
    manager->openProject(a);
    manager->openProject(b);
    EXPECT_EQ(manager->pending(), (QStringList{a, b}));
    EXPECT_TRUE(windows.opened.isEmpty());

    manager->setOpenWindowAction([this](const std::optional<QString> &path) { windows.openWindow(path); });
    ProjectModel first;
    // Registering a model empties the queue, oldest request first: A, then B.
    manager->registerModel(first);
    EXPECT_TRUE(manager->pending().isEmpty());
    EXPECT_EQ(windows.opened, (QList<std::optional<QString>>{a, b}));
    // The model is a local that no fake window owns, so it is taken out by hand before it goes out
    // of scope.
    manager->unregisterModel(first);
}

TEST_F(WindowManagerTest, OnlyProjectsAndTextFilesOpen)
{
    const QString pdf = root + QStringLiteral("/paper.pdf");
    writeFile(pdf, "%PDF-1.7\n\0\0binary");
    const QString fakeText = root + QStringLiteral("/image.md");
    // The length is given because the bytes contain zeros: taken as a plain C string, the array
    // would end at the first one, after 8 bytes. The name says Markdown, so the refusal has to
    // come from the content.
    writeFile(fakeText, QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    const QString plainFolder = root + QStringLiteral("/Photos");
    QDir().mkpath(plainFolder);
    for (const QString &path : {pdf, fakeText, plainFolder, root + QStringLiteral("/missing.md")})
        manager->openProject(path);
    EXPECT_TRUE(windows.opened.isEmpty());
    // An assertion, because refusals[0] is read next and must exist.
    ASSERT_EQ(refusals.size(), 4);
    EXPECT_TRUE(refusals[0].contains(Unicode::quotedName(u"paper.pdf")));

    // A manifest opens its project; an upper-case extension is still Markdown.
    const QString book = project(QStringLiteral("Book.velto"));
    const QString upper = root + QStringLiteral("/Notes.MD");
    writeFile(upper, "# Notes\n");
    manager->openProject(book + QStringLiteral("/velto.json"));
    manager->openProject(upper);
    EXPECT_EQ(windows.opened, (QList<std::optional<QString>>{book, upper}));
    // A Markdown file outside any project is shown alone, so its model names the file itself.
    EXPECT_EQ(windows.open.back()->model->singleFileURL(), upper);
}

TEST_F(WindowManagerTest, ADocumentFileOfAProjectOpensTheProjectAtThatDocument)
{
    // What the desktop's search hands over when its result is chosen.
    const QString book = project(QStringLiteral("Book.velto"));
    const QString chapter = book + QStringLiteral("/Draft/ch1.md");
    writeFile(chapter, "# One\n");
    manager->openProject(chapter);
    ASSERT_EQ(windows.opened, (QList<std::optional<QString>>{book}));
    ProjectModel &model = *windows.open.back()->model;
    EXPECT_TRUE(model.singleFileURL().isEmpty());
    // The binder arrives after the window opened; the selection follows.
    runtime.advance(200);
    BinderItem item;
    item.id = QUuid::createUuid();
    item.title = QStringLiteral("One");
    item.fileName = QStringLiteral("ch1.md");
    BinderItem draft;
    draft.id = QUuid::createUuid();
    draft.title = QStringLiteral("Draft");
    draft.isFolder = true;
    // The item sits inside a folder, so the search for the document has to go below the top level
    // of the binder.
    draft.children = {item};
    model.adoptProject(book, {draft});
    runtime.advance(600);
    EXPECT_EQ(model.editorSelection(), IdSet{item.id});
    EXPECT_EQ(runtime.pendingCount(), 0);
    // A file of no item: the project opens and nothing is selected.
    const QString loose = book + QStringLiteral("/Notes/loose.md");
    writeFile(loose, "x");
    manager->openProject(loose);
    runtime.advance(10000);
    // The earlier selection stays: a document that is not found does not clear it. Ten seconds
    // outlast the wait for the item, so nothing is pending either.
    EXPECT_EQ(model.editorSelection(), IdSet{item.id});
    EXPECT_EQ(runtime.pendingCount(), 0);
}

TEST_F(WindowManagerTest, RememberedListKeepsOneEntryPerFolderNewestFirstAndAtMost32)
{
    const QString book = project(QStringLiteral("Book.velto"));
    manager->rememberOpenedProject(book);
    manager->rememberOpenedProject(project(QStringLiteral("Other.velto")));
    // The same folder in another form moves its entry to the front instead of adding one: Other,
    // Book becomes Book, Other. The path is stored without the "/./" and the final slash.
    manager->rememberOpenedProject(root + QStringLiteral("/./Book.velto/"));
    EXPECT_EQ(remembered(), (QStringList{book, root + QStringLiteral("/Other.velto")}));

    // With the two entries above this makes 34. P31 down to P0 fill the 32 places, and Book and
    // Other fall off the end.
    for (int i = 0; i < 32; ++i)
        manager->rememberOpenedProject(project(QStringLiteral("P%1.velto").arg(i)));
    EXPECT_EQ(remembered().size(), OpenProjectList::maximumEntries);
    EXPECT_EQ(remembered().first(), root + QStringLiteral("/P31.velto"));
    EXPECT_FALSE(remembered().contains(book));
}

TEST_F(WindowManagerTest, SwitchingProjectsDropsThePreviousOneUnlessStillShown)
{
    const QString a = project(QStringLiteral("A.velto"));
    const QString b = project(QStringLiteral("B.velto"));
    const QString c = project(QStringLiteral("C.velto"));
    auto &first = windows.openWindow(a);
    // The window on A was its only one, so A leaves the list as B enters it.
    windows.load(first, b);
    EXPECT_EQ(remembered(), QStringList{b});

    windows.openWindow(c);
    auto &third = windows.openWindow(c);
    // C keeps its entry because the other window still shows it. The list goes from B to C, B and
    // then to A, C, B.
    windows.load(third, a);
    EXPECT_EQ(remembered(), (QStringList{a, c, b}));
}

TEST_F(WindowManagerTest, OpenProjectsAreListedOncePerFolderByNameAndTheFrontmostIsTheActiveOne)
{
    EXPECT_EQ(manager->frontmostModel(), nullptr);
    const QString zeta = project(QStringLiteral("zeta.velto"));
    const QString alpha = project(QStringLiteral("Alpha.velto"));
    auto &z = windows.openWindow(zeta);
    auto &a1 = windows.openWindow(alpha);
    auto &a2 = windows.openWindow(alpha);
    // Alpha comes before zeta though it was opened later, and its two windows give one entry, here
    // the window opened first.
    EXPECT_EQ(manager->openProjectModels(), (QList<ProjectModel *>{a1.model.get(), z.model.get()}));
    EXPECT_EQ(manager->frontmostModel(), a1.model.get());

    // Once the second Alpha window is active, it stands for the folder in place of the first.
    windows.active = a2.object.get();
    EXPECT_EQ(manager->openProjectModels(), (QList<ProjectModel *>{a2.model.get(), z.model.get()}));
    windows.active = z.object.get();
    EXPECT_EQ(manager->frontmostModel(), z.model.get());
    // This list counts windows, not folders, so both Alpha models are in it.
    EXPECT_EQ(manager->projectFolderModels().size(), 3);
}

TEST_F(WindowManagerTest, FinishingTheLaunchReopenClosesEmptyWindowsOrOpensOne)
{
    manager->beginLaunchReopen();
    manager->finishLaunchReopen();
    EXPECT_EQ(windows.opened, QList<std::optional<QString>>{std::nullopt});
    // No reopen is under way any more, so a second finish must not open another window.
    manager->finishLaunchReopen();
    EXPECT_EQ(windows.opened.size(), 1);

    QObject *empty = windows.open.front()->object.get();
    // In this round a project opens before the finish, so the empty window is closed at once,
    // without moving the clock.
    manager->beginLaunchReopen();
    windows.openWindow(project(QStringLiteral("Book.velto")));
    manager->finishLaunchReopen();
    EXPECT_EQ(windows.closed, QList<QObject *>{empty});
}

// Share links go to windows as the project model joins them: an empty
// window takes the first, a new window the next (the joining one is taken),
// and a window with nothing to show yet tells why the link did not open.
TEST_F(WindowManagerTest, AShareLinkIsJoinedByAnEmptyWindowElseByANewOne)
{
    // Listening on a free port and closing again gives a local port where nothing should answer,
    // so joining fails without an outside network.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    const auto link = [port](const char *id) {
        return *ServerProjectLink::parseText(QStringLiteral("http://127.0.0.1:%1/p/%2#owner").arg(port).arg(QLatin1String(id)));
    };
    const QString book = project(QStringLiteral("Book.velto"));
    windows.openWindow(book);
    // Kept by pointer, because windows.open.back() names another window once the second link opens
    // one.
    ProjectModel *empty = windows.openWindow(std::nullopt).model.get();

    manager->openServerLink(link("first"));
    EXPECT_TRUE(empty->syncHost().isJoining());
    EXPECT_EQ(windows.active, windows.open.back()->object.get());
    EXPECT_EQ(windows.opened.size(), 2);
    // The first window shows no project yet, but it is busy joining and must not be given a second
    // link.
    manager->openServerLink(link("second"));
    ASSERT_EQ(windows.opened.size(), 3);
    EXPECT_EQ(windows.opened.back(), std::nullopt);
    ProjectModel *fresh = windows.open.back()->model.get();
    EXPECT_TRUE(fresh->syncHost().isJoining());
    EXPECT_TRUE(manager->pendingServerLinks().isEmpty());
    // A window that shows a project is passed over, or the link would replace the writer's open
    // work.
    EXPECT_FALSE(windows.open.front()->model->syncHost().isJoining());

    // The server is out of reach: each window says so and is free again.
    for (ProjectModel *model : {empty, fresh}) {
        QElapsedTimer clock;
        clock.start();
        // The join ends through real network events, which the manual clock cannot bring about, so
        // the event loop is run here against a real limit of 30 seconds.
        while (model->syncHost().isJoining() && clock.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        EXPECT_FALSE(model->syncHost().isJoining());
        EXPECT_TRUE(model->errorMessage().startsWith(u"Couldn\u2019t open shared project: "))
            << model->errorMessage().toStdString();
        EXPECT_TRUE(model->isEmpty());
    }
}

TEST(PathIdentityTest, CanonicalPathsResolveLinksAndKeepAMissingTail)
{
    QTemporaryDir temp;
    // The temporary folder may itself lie behind a link, which would make the expected paths below
    // differ from the resolved ones.
    const QString root = QFileInfo(temp.path()).canonicalFilePath();
    QDir().mkpath(root + QStringLiteral("/real"));
    ASSERT_TRUE(QFile::link(root + QStringLiteral("/real"), root + QStringLiteral("/link")));
    // The folder "new" does not exist, so the whole path cannot be resolved. The existing part,
    // "link", becomes "real" and the missing rest is appended unchanged.
    EXPECT_EQ(PathIdentity::canonical(root + QStringLiteral("/link/new/file.md")),
              root + QStringLiteral("/real/new/file.md"));
    // The order is part of the result: the path as given, then without its final slash, then with
    // the link resolved.
    EXPECT_EQ(PathIdentity::uniqueResolvedPaths(root + QStringLiteral("/link/")),
              (QStringList{root + QStringLiteral("/link/"), root + QStringLiteral("/link"),
                           root + QStringLiteral("/real")}));
}

} // namespace
} // namespace velto::testing
