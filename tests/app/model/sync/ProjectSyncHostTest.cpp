// A window's synchronisation of a linked working copy with the cloud test
// server: starting and stopping with the project, joining a share link
// (with its passcode), edits in both directions, conflicts, the paths the
// server may name and the resource baseline.

#include "tests/app/model/sync/support/SyncedProject.h"
#include "tests/app/support/OpenedProjectSupport.h"

#include "VeltoCore/cloud/ServerKeychain.h"
#include "VeltoCore/foundation/Dates.h"
#include "VeltoCore/foundation/Unicode.h"
#include "VeltoCore/history/ConflictStore.h"
#include "VeltoCore/sync/ServerSyncCoordinator.h"
#include "VeltoCore/sync/SyncFolderLock.h"
#include "VeltoCore/sync/SyncSocket.h"
#include "VeltoCore/sync/SyncTrash.h"
#include "app/model/binder/BinderOperations.h"
#include "app/model/binder/ItemFileRename.h"
#include "app/model/storage/DocumentStore.h"
#include "app/model/storage/ManifestPersistence.h"
#include "app/model/storage/WriteLane.h"
#include "app/model/sync/ResourceBaseline.h"
#include "app/model/sync/WorkingCopyClaim.h"
#include "app/model/watch/ResearchReconcile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <thread>
#include <unistd.h>

namespace velto::testing {
namespace {

using ProjectSyncHostTest = SyncedProjectFixture;

// Every document and resource file name the binder of a manifest holds.
QStringList binderFileNames(const QList<BinderItem> &items)
{
    QStringList names;
    BinderItem root;
    root.children = items;
    for (const auto &[item, depth] : root.flattened(0))
        if (item.fileName)
            names << *item.fileName;
    names.sort();
    return names;
}

QStringList manifestFileNames(const QByteArray &manifest)
{
    const Result<ProjectManifest> decoded = ProjectManifest::decode(manifest);
    return decoded ? binderFileNames(decoded->items) : QStringList{};
}

// The files of a package's document and research folders, by their
// project-relative names.
QStringList packageFiles(const QString &package)
{
    QStringList files;
    for (const QString &folder : {QStringLiteral("Draft"), QStringLiteral("Research")}) {
        QDirIterator it(QDir(package).filePath(folder), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(package).relativeFilePath(it.next());
    }
    files.sort();
    return files;
}

// The binder's names under the document and research folders.
QStringList placedNames(const QStringList &names)
{
    QStringList placed;
    for (const QString &name : names)
        if (name.startsWith(QStringLiteral("Draft/")) || name.startsWith(QStringLiteral("Research/")))
            placed << name;
    return placed;
}

int manifestConflictCopies(const QString &package)
{
    return int(ConflictStore(package).copies(QStringLiteral("velto.json")).size());
}

TEST_F(ProjectSyncHostTest, ALinkedWorkingCopySyncsFromItsOpeningUntilAnotherProjectOpens)
{
    SyncWindow &window = openWindow();
    window.storage->openProject(workingCopy);
    ASSERT_TRUE(waitSyncing(window));
    EXPECT_EQ(window.model->serverShareURL(), link.shareURL());
    EXPECT_FALSE(window.model->isErrorPresented()) << qPrintable(window.model->errorMessage());

    // The claim names this process; the baseline holds the picture as it is,
    // so the first sync uploads nothing.
    const std::optional<WorkingCopyClaim::Claim> claim = WorkingCopyClaim::read(container);
    ASSERT_TRUE(claim);
    EXPECT_EQ(claim->pid, ::getpid());
    EXPECT_EQ(claim->app, WorkingCopyClaim::ownProgram());
    const auto baseline = ResourceBaseline::read(container);
    ASSERT_TRUE(baseline);
    EXPECT_EQ(baseline->value(QString::fromLatin1(figurePath)),
              ResourceBaseline::modificationDate(QDir(workingCopy).filePath(QLatin1StringView(figurePath))));
    EXPECT_EQ(window.host().pushChangedResources(false), 0);
    // The binder and the server agree on every document's name.
    const auto fileNames = [](const QByteArray &manifest) {
        QStringList names;
        if (const Result<ProjectManifest> decoded = ProjectManifest::decode(manifest)) {
            BinderItem root;
            root.children = decoded->items;
            for (const auto &[item, depth] : root.flattened(0))
                if (item.fileName)
                    names << *item.fileName;
        }
        return names;
    };
    const QStringList local = fileNames(fileBytes(QDir(workingCopy).filePath(QStringLiteral("velto.json"))));
    EXPECT_TRUE(cloudtest::waitUntil([&] {
        return fileNames(cloudtest::content(*server, link.projectID).value("manifest").toString().toUtf8()) == local;
    })) << qPrintable(local.join(u','));
    for (const QString &name : local) {
        if (name.endsWith(QStringLiteral(".md"))) {
            EXPECT_NE(serverText(name), QStringLiteral("<missing>")) << qPrintable(name);
        }
    }

    // A plain project in the same window: nothing syncs, nothing is claimed.
    const QString plain = temp.filePath(QStringLiteral("Plain.velto"));
    ASSERT_TRUE(copySampleProject(plain));
    window.storage->openProject(plain);
    EXPECT_FALSE(window.model->serverSync());
    EXPECT_TRUE(window.model->serverPresence().isEmpty());
    EXPECT_FALSE(window.model->serverShareURL());
    EXPECT_EQ(window.model->serverEpoch(), 0);
    EXPECT_FALSE(window.host().serverPassword());
    EXPECT_TRUE(window.host().serverContainer().isEmpty());
    cloudtest::waitUntil([] { return false; }, 200);
    EXPECT_FALSE(window.model->serverSync());
    EXPECT_FALSE(QFile::exists(temp.filePath(QString::fromLatin1(WorkingCopyClaim::fileName))));

    // Back to the linked one: a new coordinator, the same claimant, no alert.
    window.storage->openProject(workingCopy);
    ASSERT_TRUE(waitSyncing(window));
    EXPECT_EQ(WorkingCopyClaim::read(container)->pid, ::getpid());
    EXPECT_FALSE(window.model->isErrorPresented()) << qPrintable(window.model->errorMessage());
}

// The window wrote its binder and was killed before the outbox record that
// queues it was on disk: opening the working copy again sends that binder.
TEST_F(ProjectSyncHostTest, ABinderWrittenJustBeforeTheProgramEndedReachesTheServerAtTheNextOpening)
{
    SyncWindow &window = openWindow();
    window.storage->openProject(workingCopy);
    ASSERT_TRUE(waitSyncing(window));
    const auto serverTitle = [this] {
        const Result<ProjectManifest> held = ProjectManifest::decode(
            cloudtest::content(*server, link.projectID).value("manifest").toString().toUtf8());
        return held ? held->title : QString();
    };
    const QString binder = QDir(workingCopy).filePath(QStringLiteral("velto.json"));
    Result<ProjectManifest> onDisk = ProjectManifest::decode(fileBytes(binder));
    ASSERT_TRUE(onDisk);
    ASSERT_TRUE(cloudtest::waitUntil([&] { return !serverTitle().isEmpty() && !window.model->serverSync()->pendingOutbox(); }));
    const QString agreedTitle = serverTitle();
    const QString plain = temp.filePath(QStringLiteral("Plain.velto"));
    ASSERT_TRUE(copySampleProject(plain));
    window.storage->openProject(plain);
    ASSERT_FALSE(window.model->serverSync());

    // What the killed program left: the binder written, no record.
    onDisk.value().title = QStringLiteral("Written Before The End");
    ASSERT_TRUE(AtomicFile::write(binder, onDisk->encode().value()));
    QFile::remove(OutboxFiles::recordFile(container));
    ASSERT_NE(agreedTitle, onDisk->title);

    window.storage->openProject(workingCopy);
    ASSERT_TRUE(waitSyncing(window));
    EXPECT_TRUE(cloudtest::waitUntil([&] { return serverTitle() == QStringLiteral("Written Before The End"); }))
        << qPrintable(serverTitle());
}

TEST_F(ProjectSyncHostTest, AShareLinkIsJoinedAndEditsTravelBothWays)
{
    SyncWindow &window = openWindow(QStringLiteral("second"));
    window.model->openServerLink(link.shareURL());
    ASSERT_TRUE(waitSyncing(window)) << qPrintable(window.model->errorMessage());
    EXPECT_TRUE(QDir::cleanPath(window.model->projectURL()).startsWith(root(QStringLiteral("second"))));
    EXPECT_EQ(window.model->serverShareURL(), link.shareURL());

    const std::optional<BinderItem> arrival = window.model->itemWithID(arrivalID);
    ASSERT_TRUE(arrival);
    const QString arrivalPath = window.host().serverPath(*arrival).value();
    // A local edit goes up once the writer pauses.
    const QString mine = QStringLiteral("Orla never reached the island.\n");
    window.model->setDocumentText(mine, arrival->id);
    EXPECT_TRUE(window.host().hasPendingPush(arrival->id));
    // (The opening's rename of the file may carry the new text up first.)
    EXPECT_TRUE(cloudtest::waitUntil(
        [&] { return serverText(arrivalPath) == mine && !window.host().hasPendingPush(arrival->id); }));

    // Another writer's edit arrives in the open document as an outside
    // change (the editors reload it), and is not sent back.
    const quint64 ticks = window.model->remoteTextTicker().tick();
    const QString theirs = QStringLiteral("Orla reached the island at dawn.\n");
    cloudtest::putDocument(*server, link.projectID, arrivalPath, theirs);
    EXPECT_TRUE(cloudtest::waitUntil([&] { return window.model->documents().text(arrival->id) == theirs; }, 30000));
    EXPECT_GT(window.model->remoteTextTicker().tick(), ticks);
    EXPECT_FALSE(window.host().hasPendingPush(arrival->id));
}

// The real sockets, each connection held back until the test opens the gate
// (a channel that is slow to come up on a loaded machine).
class GatedConnector final : public SyncSocketConnector {
public:
    bool open = false;
    Task<std::shared_ptr<SyncSocket>> connect(QUrl url, QList<QPair<QByteArray, QByteArray>> headers,
                                              SyncCancel cancel) override
    {
        while (!open && !cancel.isCancelled())
            (void)co_await SyncTasks::sleepFor(0.01 / SyncTasks::timeScale(), cancel);
        if (cancel.isCancelled())
            co_return nullptr;
        co_return co_await m_sockets.connect(std::move(url), std::move(headers), std::move(cancel));
    }

private:
    QtSyncSocketConnector m_sockets;
};

TEST_F(ProjectSyncHostTest, AnEditMadeBeforeTheChannelIsUpArrivesAsSoonAsItIs)
{
    // Every pause of the engine a hundred times longer: the edit can come
    // only from a sweep the connection itself asks for, never from the
    // sweeps' own pace (minutes here).
    SyncTasks::setTimeScale(100);
    struct Restore {
        ~Restore() { SyncTasks::setTimeScale(1.0); }
    } restore;
    const auto connector = std::make_shared<GatedConnector>();
    SyncWindow &window = openWindow(QStringLiteral("second"));
    ProjectSyncHost::Environment environment = window.host().environment();
    environment.connector = connector;
    window.host().setEnvironment(environment);
    window.model->openServerLink(link.shareURL());
    ASSERT_TRUE(waitSyncing(window)) << qPrintable(window.model->errorMessage());
    const std::optional<BinderItem> arrival = window.model->itemWithID(arrivalID);
    ASSERT_TRUE(arrival);
    const QString arrivalPath = window.host().serverPath(*arrival).value();
    ASSERT_FALSE(window.model->serverSync()->monitor().controlConnected());
    // The opening gave the chapter's file its title's name: the other
    // writer edits the chapter once the server holds it under that name
    // (on a loaded machine the rename may still be on its way).
    ASSERT_TRUE(cloudtest::waitUntil(
        [&] { return serverText(arrivalPath) != QStringLiteral("<missing>") && !window.model->serverSync()->pendingOutbox(); }));

    // Another writer's edit while nobody listens: no notice reaches the window.
    const QString theirs = QStringLiteral("Orla reached the island at dawn.\n");
    cloudtest::putDocument(*server, link.projectID, arrivalPath, theirs);
    connector->open = true;
    ASSERT_TRUE(cloudtest::waitUntil([&] { return window.model->serverSync()->monitor().controlConnected(); }));
    const QString file = window.model->fileURL(*arrival);
    EXPECT_TRUE(cloudtest::waitUntil([&] { return QString::fromUtf8(fileBytes(file)) == theirs; }));
}

TEST_F(ProjectSyncHostTest, AProtectedProjectAsksForItsPasscodeUntilTheServerTakesIt)
{
    server->post(QStringLiteral("/__test/project"), QJsonObject{{"id", link.projectID}, {"password", "open sesame"}});

    SyncWindow &cancelled = openWindow(QStringLiteral("cancelled"));
    cancelled.model->openServerLink(link.shareURL());
    ASSERT_TRUE(cloudtest::waitUntil([&] { return !cancelled.prompts.isEmpty(); }));
    cloudtest::waitUntil([] { return false; }, 200);
    EXPECT_EQ(cancelled.prompts, QList<bool>{false});
    EXPECT_TRUE(cancelled.model->isEmpty());
    EXPECT_FALSE(cancelled.model->isErrorPresented());

    SyncWindow &window = openWindow(QStringLiteral("second"));
    window.answers = {QStringLiteral("wrong"), QStringLiteral("open sesame")};
    window.model->openServerLink(link.shareURL());
    ASSERT_TRUE(waitSyncing(window)) << qPrintable(window.model->errorMessage());
    EXPECT_EQ(window.prompts, (QList<bool>{false, true}));
    EXPECT_EQ(window.host().serverPassword(), QStringLiteral("open sesame"));
    EXPECT_TRUE(cloudtest::waitUntil([&] {
        return secrets->peek(ServerKeychain::passwordService, ServerKeychain::account(link)) == "open sesame";
    }));
}

TEST_F(ProjectSyncHostTest, AServerOutOfReachIsToldWhenJoining)
{
    ServerProjectLink gone = link;
    gone.baseURL.setPort(1);
    SyncWindow &window = openWindow(QStringLiteral("second"));
    window.model->openServerLink(gone.shareURL());
    ASSERT_TRUE(cloudtest::waitUntil([&] { return window.model->isErrorPresented(); }, 30000));
    EXPECT_TRUE(window.model->errorMessage().startsWith(QStringLiteral("Couldn\u2019t open shared project: ")))
        << qPrintable(window.model->errorMessage());
    EXPECT_TRUE(window.model->isEmpty());
    EXPECT_FALSE(window.model->serverSync());
}

TEST_F(ProjectSyncHostTest, AServerTextOverUnsentEditsKeepsThemAsANamedConflictCopy)
{
    SyncWindow &window = openWindow();
    window.storage->openProject(workingCopy);
    ASSERT_TRUE(waitSyncing(window));
    const std::optional<BinderItem> arrival = window.model->itemWithID(arrivalID);
    ASSERT_TRUE(arrival);
    const QString arrivalPath = window.host().serverPath(*arrival).value();
    const QString mine = QStringLiteral("My unsent line.\n");
    window.model->setDocumentText(mine, arrival->id);
    ASSERT_TRUE(window.host().hasPendingPush(arrival->id));

    const QString theirs = QStringLiteral("Their line.\n");
    window.host().adoptRemoteText(theirs, arrivalPath);
    EXPECT_EQ(window.model->documents().text(arrival->id), theirs);
    const ConflictStore conflicts(workingCopy);
    const QString fileName = arrivalPath.section(u'/', -1);
    const QList<ConflictCopy> copies = conflicts.copies(fileName);
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(ConflictStore::text(copies[0].path), mine);
    EXPECT_TRUE(window.model->errorMessage().contains(QFileInfo(copies[0].path).fileName()))
        << qPrintable(window.model->errorMessage());

    // The same text again loses nothing: no second copy.
    window.model->setDocumentText(theirs + QStringLiteral("x"), arrival->id);
    window.host().adoptRemoteText(theirs + QStringLiteral("x"), arrivalPath);
    EXPECT_EQ(conflicts.copies(fileName).size(), 1);
}

// The engine's own adoption: the text it merged with the writer's unsent
// edits (or took over them once it kept them as a copy itself) replaces
// them with no second copy and no alert, which would take the keyboard from
// the writer typing on. A text made from another state is not taken.
TEST_F(ProjectSyncHostTest, TheEnginesTextMadeFromTheUnsentEditsMakesNoConflictCopy)
{
    SyncWindow &window = openWindow();
    window.storage->openProject(workingCopy);
    ASSERT_TRUE(waitSyncing(window));
    const std::optional<BinderItem> arrival = window.model->itemWithID(arrivalID);
    ASSERT_TRUE(arrival);
    const QString arrivalPath = window.host().serverPath(*arrival).value();
    const QString mine = QStringLiteral("My unsent line.\n");
    window.model->setDocumentText(mine, arrival->id);
    ASSERT_TRUE(window.host().hasPendingPush(arrival->id));

    const QString merged = QStringLiteral("Their line.\nMy unsent line.\n");
    EXPECT_FALSE(window.host().adoptRemoteTextIfCurrent(merged, arrivalPath, QStringLiteral("An older text.\n")));
    EXPECT_EQ(window.model->documents().text(arrival->id), mine);
    EXPECT_TRUE(window.host().adoptRemoteTextIfCurrent(merged, arrivalPath, mine));
    EXPECT_EQ(window.model->documents().text(arrival->id), merged);
    EXPECT_TRUE(ConflictStore(workingCopy).copies(arrivalPath.section(u'/', -1)).isEmpty());
    EXPECT_FALSE(window.model->isErrorPresented()) << qPrintable(window.model->errorMessage());
}

// Runs one of the engine's tasks to its end on the event loop (bounded).
bool finishPull(Task<ServerSyncMonitor::Outcome> task)
{
    struct Runner {
        static Task<void> run(Task<ServerSyncMonitor::Outcome> inner, std::shared_ptr<bool> done)
        {
            (void)co_await std::move(inner);
            *done = true;
        }
    };
    auto done = std::make_shared<bool>(false);
    Runner::run(std::move(task), done).start();
    return cloudtest::waitUntil([&done] { return *done; }, 20000);
}

TEST_F(ProjectSyncHostTest, ALiveSessionsDocumentIsLeftToItUntilItEndsAndThenSyncsTheOrdinaryWay)
{
    SyncWindow &window = openWindow();
    window.storage->openProject(workingCopy);
    ASSERT_TRUE(waitSyncing(window));
    const std::optional<BinderItem> arrival = window.model->itemWithID(arrivalID);
    ASSERT_TRUE(arrival);
    const QString arrivalPath = window.host().serverPath(*arrival).value();
    bool held = true;
    window.model->services().isLiveDocumentPath = [&](const QString &path) { return held && path == arrivalPath; };
    const ConflictStore conflicts(workingCopy);
    const QString fileName = arrivalPath.section(u'/', -1);

    // Both writers type into the same line: the line merge fails, and the
    // session (not the engine) reconciles the two.
    const QString mine = QStringLiteral("Orla never reached the island.\n");
    window.model->setDocumentText(mine, arrival->id);
    EXPECT_FALSE(window.host().hasPendingPush(arrival->id));
    const QString theirs = QStringLiteral("Orla reached the island at dawn.\n");
    cloudtest::putDocument(*server, link.projectID, arrivalPath, theirs);
    ASSERT_TRUE(finishPull(window.model->serverSync()->monitor().pullDocument(arrivalPath)));
    EXPECT_TRUE(conflicts.copies(fileName).isEmpty());
    EXPECT_TRUE(window.model->errorMessage().isEmpty()) << qPrintable(window.model->errorMessage());
    EXPECT_EQ(window.model->documents().text(arrival->id), mine);
    EXPECT_EQ(serverText(arrivalPath), theirs);
    // Nor is the server's text said to be taken in when asked for.
    EXPECT_FALSE(window.host().adoptRemoteTextIfCurrent(theirs, arrivalPath, mine));
    EXPECT_EQ(window.model->documents().text(arrival->id), mine);

    // The session's room stores the reconciled text, and the next check
    // finds both sides agreeing.
    const QString together = QStringLiteral("Orla never reached the island at dawn.\n");
    window.model->setDocumentText(together, arrival->id);
    cloudtest::putDocument(*server, link.projectID, arrivalPath, together);
    ASSERT_TRUE(finishPull(window.model->serverSync()->monitor().pullDocument(arrivalPath)));
    EXPECT_EQ(window.model->serverSync()->baseText(arrivalPath), together);

    // A word typed as the session closes never reached its room: it goes up
    // the ordinary way once the session has ended.
    const QString late = together + QStringLiteral("The tide turned.\n");
    window.model->setDocumentText(late, arrival->id);
    held = false;
    window.host().liveSessionChanged();
    EXPECT_TRUE(cloudtest::waitUntil([&] { return serverText(arrivalPath) == late; }));
    EXPECT_TRUE(conflicts.copies(fileName).isEmpty());
    EXPECT_TRUE(window.model->errorMessage().isEmpty()) << qPrintable(window.model->errorMessage());
}

TEST_F(ProjectSyncHostTest, PathsFromTheServerNeverLeaveTheProject)
{
    SyncWindow &window = openWindow();
    window.storage->openProject(workingCopy);
    ASSERT_TRUE(window.model->projectURL().size());
    ProjectSyncHost &host = window.host();
    const QString outside = temp.filePath(QStringLiteral("outside.md"));
    for (const QString &path : {QStringLiteral("../outside.md"), temp.filePath(QStringLiteral("outside.md")),
                                QStringLiteral("Draft/..\\..\\outside.md"), QStringLiteral("Draft/../../outside.md")}) {
        EXPECT_FALSE(host.localText(path)) << qPrintable(path);
        host.adoptRemoteText(QStringLiteral("pwned"), path);
        host.resourceDidChange(path, QByteArray("pwned"), false);
        EXPECT_FALSE(QFile::exists(outside)) << qPrintable(path);
    }
    // A new path inside the project is created with its folders.
    host.adoptRemoteText(QStringLiteral("new notes"), QStringLiteral("Notes/Deep/new.md"));
    EXPECT_EQ(fileBytes(QDir(workingCopy).filePath(QStringLiteral("Notes/Deep/new.md"))), QByteArray("new notes"));
    EXPECT_EQ(host.localText(QStringLiteral("Notes/Deep/new.md")), QStringLiteral("new notes"));
}

TEST_F(ProjectSyncHostTest, AChangedResourceGoesUpOnceAndTheBaselineFollows)
{
    SyncWindow &window = openWindow();
    window.storage->openProject(workingCopy);
    ASSERT_TRUE(waitSyncing(window));
    ProjectSyncHost &host = window.host();
    const QString figure = QDir(workingCopy).filePath(QLatin1StringView(figurePath));
    QFile file(figure);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("-changed figure-");
    file.close();
    setModifiedDate(figure, QDateTime::currentDateTimeUtc().addSecs(-30));
    const std::optional<QDateTime> changed = ResourceBaseline::modificationDate(figure);

    EXPECT_EQ(host.pushChangedResources(false), 1);
    EXPECT_TRUE(cloudtest::waitUntil([&] {
        const auto stored = ResourceBaseline::read(container);
        return stored && stored->value(QString::fromLatin1(figurePath)) == changed;
    }));
    EXPECT_EQ(cloudtest::heldResource(*server, link.projectID, QString::fromLatin1(figurePath)).value("bytes").toInt(),
              16);
    EXPECT_EQ(host.pushChangedResources(false), 0);
    EXPECT_EQ(host.pushChangedResources(true), 1);

    // The server deletes a large copy: it goes to the trash beside the
    // project, and the writer is told.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(SyncTrash::archiveThreshold, 'x'));
    file.close();
    host.resourceDidChange(QString::fromLatin1(figurePath), std::nullopt, true);
    EXPECT_FALSE(QFile::exists(figure));
    EXPECT_EQ(SyncTrash::items(container).size(), 1);
    EXPECT_TRUE(window.model->errorMessage().contains(Unicode::quotedName(QStringLiteral("fig.png"))))
        << qPrintable(window.model->errorMessage());
    EXPECT_TRUE(window.model->errorMessage().contains(QDir::toNativeSeparators(SyncTrash::folder(container))));
    EXPECT_FALSE(ResourceBaseline::read(container)->contains(QString::fromLatin1(figurePath)));
}

TEST_F(ProjectSyncHostTest, TheFirstSyncTakesTheOpeningsRenamesToTheServerAndKeepsNoCopies)
{
    // The sample's files are not named as the folder layout names them: the
    // opening renames them before the link is read.
    const QStringList published = manifestFileNames(fileBytes(QDir(workingCopy).filePath(QStringLiteral("velto.json"))));
    SyncWindow &window = openWindow();
    window.storage->openProject(workingCopy);
    ASSERT_TRUE(waitSyncing(window));
    const QStringList local = binderFileNames(window.model->root().children);
    ASSERT_NE(local, published);

    // The server takes the new names, documents and manifest alike, and the
    // old ones are gone from it.
    const auto serverNames = [&] {
        return manifestFileNames(cloudtest::content(*server, link.projectID).value("manifest").toString().toUtf8());
    };
    const auto serverDocuments = [&] {
        QStringList paths = cloudtest::content(*server, link.projectID).value("docs").toObject().keys();
        paths.sort();
        return paths;
    };
    QStringList localDocuments;
    for (const QString &name : local)
        if (!name.endsWith(QStringLiteral(".png")))
            localDocuments << name;
    EXPECT_TRUE(cloudtest::waitUntil([&] { return serverNames() == local && serverDocuments() == localDocuments; }))
        << qPrintable(serverNames().join(u',') + u'|' + serverDocuments().join(u','));
    cloudtest::waitUntil([] { return false; }, 1500);
    // The binder kept the layout's names, each file is there once, and no
    // copy of the manifest was kept as a conflict.
    EXPECT_EQ(binderFileNames(window.model->root().children), local);
    EXPECT_EQ(packageFiles(workingCopy), placedNames(local));
    EXPECT_EQ(manifestConflictCopies(workingCopy), 0);
    EXPECT_FALSE(window.model->isErrorPresented()) << qPrintable(window.model->errorMessage());
}

TEST_F(ProjectSyncHostTest, AServerManifestCrossingAnUnsavedChangeIsMergedAndKeptAsAConflictCopy)
{
    SyncWindow &window = openWindow();
    window.storage->openProject(workingCopy);
    ASSERT_TRUE(waitSyncing(window));
    ASSERT_TRUE(cloudtest::waitUntil([&] { return !window.host().serverSync()->pendingOutbox(); }));
    cloudtest::waitUntil([] { return false; }, 500);
    ASSERT_EQ(manifestConflictCopies(workingCopy), 0);

    // Another writer gave one chapter a synopsis; this window changed
    // another's and has not saved it yet.
    const QByteArray disk = fileBytes(QDir(workingCopy).filePath(QStringLiteral("velto.json")));
    Result<ProjectManifest> decoded = ProjectManifest::decode(disk);
    ASSERT_TRUE(decoded);
    ProjectManifest theirs = decoded.value();
    BinderItem root;
    root.children = theirs.items;
    root.update(lettersID, [](BinderItem &item) { item.synopsis = QStringLiteral("Theirs."); });
    theirs.items = root.children;
    BinderOperations binder(*window.model, nullptr, nullptr);
    binder.setSynopsis(arrivalID, QStringLiteral("Mine."));
    window.host().manifestDidChange(theirs.encode().value(), 99);

    EXPECT_TRUE(cloudtest::waitUntil([&] {
        const std::optional<BinderItem> letters = window.model->itemWithID(lettersID);
        return letters && letters->synopsis == QStringLiteral("Theirs.") && manifestConflictCopies(workingCopy) == 1;
    })) << manifestConflictCopies(workingCopy);
    EXPECT_EQ(window.model->itemWithID(arrivalID)->synopsis, QStringLiteral("Mine."));
    cloudtest::waitUntil([] { return false; }, 1500);
    EXPECT_EQ(manifestConflictCopies(workingCopy), 1);
}

TEST_F(ProjectSyncHostTest, AServerManifestMeetingAQueuedOneIsMergedOffTheWindowAndAgreedOnceTaken)
{
    // The refused pushes are tried again soon.
    struct Pauses {
        Pauses() { SyncTasks::setTimeScale(0.05); }
        ~Pauses() { SyncTasks::setTimeScale(1.0); }
    } pauses;
    SyncWindow &window = openWindow();
    window.storage->openProject(workingCopy);
    ASSERT_TRUE(waitSyncing(window));
    ASSERT_TRUE(cloudtest::waitUntil([&] { return !window.host().serverSync()->pendingOutbox(); }));
    // From here the window's work off its thread waits until released.
    ManualStorageRuntime worker;
    worker.holdBackground(true);
    ProjectSyncHost::Environment environment = window.host().environment();
    environment.runtime = &worker;
    window.host().setEnvironment(environment);
    struct Leave {
        ProjectSyncHost &host;
        ~Leave()
        {
            ProjectSyncHost::Environment environment = host.environment();
            environment.runtime = nullptr;
            host.setEnvironment(environment);
        }
    } leave{window.host()};

    // This window's binder change is queued and cannot go up yet; another
    // writer changes another chapter's synopsis on the server.
    server->fail(QJsonObject{{"route", "PUT /api/p/:id/manifest"}, {"status", 503}, {"count", 1000}});
    BinderOperations(*window.model, nullptr, nullptr).setSynopsis(arrivalID, QStringLiteral("Mine."));
    ASSERT_TRUE(cloudtest::waitUntil([&] {
        const auto &outbox = window.host().serverSync()->pendingOutbox();
        return outbox && outbox->manifestPending;
    }));
    const qint64 agreed = window.host().serverSync()->manifestRev();
    Result<ProjectManifest> decoded =
        ProjectManifest::decode(cloudtest::content(*server, link.projectID).value("manifest").toString().toUtf8());
    ASSERT_TRUE(decoded);
    ProjectManifest theirs = decoded.value();
    BinderItem root;
    root.children = theirs.items;
    ASSERT_TRUE(root.update(lettersID, [](BinderItem &item) { item.synopsis = QStringLiteral("Theirs."); }));
    theirs.items = root.children;
    cloudtest::putManifest(*server, link.projectID, theirs.encode().value());

    // The two are merged on the worker; meanwhile the window goes on
    // turning, its binder is its own and nothing is agreed.
    ASSERT_TRUE(cloudtest::waitUntil([&] { return worker.heldBackgroundCount() > 0; }));
    cloudtest::waitUntil([] { return false; }, 300);
    EXPECT_NE(window.model->itemWithID(lettersID)->synopsis, QStringLiteral("Theirs."));
    EXPECT_EQ(window.host().serverSync()->manifestRev(), agreed);

    // The window adopts the finished merge (taking it into the binder off
    // its thread too), and only then is the server's revision agreed; the
    // merge goes up once the server takes it.
    server->post(QStringLiteral("/__test/reset"), QJsonObject{});
    worker.holdBackground(false);
    worker.releaseBackground();
    worker.runDue();
    bool agreedFirst = false;
    EXPECT_TRUE(cloudtest::waitUntil([&] {
        const bool adopted = window.model->itemWithID(lettersID)->synopsis == QStringLiteral("Theirs.");
        agreedFirst = agreedFirst || (!adopted && window.host().serverSync()->manifestRev() > agreed);
        return adopted;
    }));
    EXPECT_FALSE(agreedFirst) << "the revision was agreed before the window held the binder";
    EXPECT_EQ(window.model->itemWithID(arrivalID)->synopsis, QStringLiteral("Mine."));
    ASSERT_TRUE(cloudtest::waitUntil([&] { return window.host().serverSync()->manifestRev() > agreed; }));
    EXPECT_TRUE(cloudtest::waitUntil([&] {
        const Result<ProjectManifest> served =
            ProjectManifest::decode(cloudtest::content(*server, link.projectID).value("manifest").toString().toUtf8());
        BinderItem tree;
        if (served)
            tree.children = served->items;
        const std::optional<BinderItem> letters = tree.find(lettersID);
        const std::optional<BinderItem> arrival = tree.find(arrivalID);
        return letters && arrival && letters->synopsis == QStringLiteral("Theirs.")
               && arrival->synopsis == QStringLiteral("Mine.");
    }));
    EXPECT_FALSE(window.model->isErrorPresented()) << qPrintable(window.model->errorMessage());
}

TEST_F(ProjectSyncHostTest, AServerBinderIsMergedOnAWorkerWhileTheWindowTurnsAndAnEditMadeMeanwhileIsKept)
{
    SyncWindow &window = openWindow();
    window.storage->openProject(workingCopy);
    ASSERT_TRUE(waitSyncing(window));
    ManifestPersistence &persistence = window.storage->manifestPersistence();
    ASSERT_TRUE(cloudtest::waitUntil([&] {
        return !window.host().serverSync()->pendingOutbox() && !persistence.hasPendingSave()
               && !persistence.hasPendingWrite();
    }));
    const qint64 agreed = window.host().serverSync()->manifestRev();
    // The worker taking the server's binder in stops as it begins, until
    // released (at worst it goes on by itself, so a window that waits for
    // it fails the checks below instead of hanging).
    std::atomic<int> merges{0};
    std::atomic<bool> release{false};
    persistence.setServerMergeProbe([&merges, &release] {
        ++merges;
        for (int waited = 0; !release.load() && waited < 15000; waited += 5)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    });
    struct Leave {
        ManifestPersistence &persistence;
        std::atomic<bool> &release;
        ~Leave()
        {
            release.store(true);
            persistence.setServerMergeProbe({});
        }
    } leave{persistence, release};

    // Another writer gives one chapter a synopsis.
    Result<ProjectManifest> decoded =
        ProjectManifest::decode(cloudtest::content(*server, link.projectID).value("manifest").toString().toUtf8());
    ASSERT_TRUE(decoded);
    ProjectManifest theirs = decoded.value();
    BinderItem root;
    root.children = theirs.items;
    ASSERT_TRUE(root.update(lettersID, [](BinderItem &item) { item.synopsis = QStringLiteral("Theirs."); }));
    theirs.items = root.children;
    cloudtest::putManifest(*server, link.projectID, theirs.encode().value());

    // While the worker holds the merge, the window's loop goes on turning,
    // and the binder and the revision agreed are still the window's own.
    ASSERT_TRUE(cloudtest::waitUntil([&] { return merges.load() > 0; }));
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(10);
    cloudtest::waitUntil([] { return false; }, 300);
    ticker.stop();
    EXPECT_GE(ticks, 10);
    EXPECT_NE(window.model->itemWithID(lettersID)->synopsis, QStringLiteral("Theirs."));
    EXPECT_EQ(window.host().serverSync()->manifestRev(), agreed);

    // The writer changes another chapter meanwhile. The worker's binder,
    // merged before that change, must not replace it.
    BinderOperations(*window.model, nullptr, nullptr).setSynopsis(arrivalID, QStringLiteral("Mine."));
    release.store(true);
    const auto holdsBoth = [](const QByteArray &bytes) {
        const Result<ProjectManifest> manifest = ProjectManifest::decode(bytes);
        BinderItem tree;
        if (manifest)
            tree.children = manifest->items;
        const std::optional<BinderItem> letters = tree.find(lettersID);
        const std::optional<BinderItem> arrival = tree.find(arrivalID);
        return letters && arrival && letters->synopsis == QStringLiteral("Theirs.")
               && arrival->synopsis == QStringLiteral("Mine.");
    };
    EXPECT_TRUE(cloudtest::waitUntil([&] {
        return window.model->itemWithID(lettersID)->synopsis == QStringLiteral("Theirs.")
               && window.host().serverSync()->manifestRev() > agreed;
    }));
    EXPECT_EQ(window.model->itemWithID(arrivalID)->synopsis, QStringLiteral("Mine."));
    EXPECT_TRUE(cloudtest::waitUntil([&] {
        return !persistence.hasPendingSave() && !persistence.hasPendingWrite()
               && holdsBoth(fileBytes(QDir(workingCopy).filePath(QStringLiteral("velto.json"))));
    }));
    EXPECT_TRUE(cloudtest::waitUntil([&] {
        return holdsBoth(cloudtest::content(*server, link.projectID).value("manifest").toString().toUtf8());
    }));
    EXPECT_EQ(window.model->itemWithID(arrivalID)->synopsis, QStringLiteral("Mine."));
    EXPECT_FALSE(window.model->isErrorPresented()) << qPrintable(window.model->errorMessage());
}

TEST_F(ProjectSyncHostTest, AServerManifestArrivingRightAfterAnotherIsTakenAsItIs)
{
    SyncWindow &window = openWindow();
    window.storage->openProject(workingCopy);
    ASSERT_TRUE(waitSyncing(window));
    ASSERT_TRUE(cloudtest::waitUntil([&] {
        return !window.host().serverSync()->pendingOutbox() && !window.storage->manifestPersistence().hasPendingSave();
    }));
    ASSERT_EQ(manifestConflictCopies(workingCopy), 0);

    // Another writer gives a chapter a synopsis, then puts it first: the
    // second binder arrives while the save that taking in the first asked
    // for still waits, and this window changed nothing in between.
    const QByteArray disk = fileBytes(QDir(workingCopy).filePath(QStringLiteral("velto.json")));
    Result<ProjectManifest> decoded = ProjectManifest::decode(disk);
    ASSERT_TRUE(decoded);
    ProjectManifest first = decoded.value();
    BinderItem root;
    root.children = first.items;
    ASSERT_TRUE(root.update(lettersID, [](BinderItem &item) { item.synopsis = QStringLiteral("Theirs."); }));
    first.items = root.children;
    QUuid draftID;
    for (const BinderItem &top : root.children)
        for (const BinderItem &child : top.children)
            if (child.id == lettersID)
                draftID = top.id;
    ASSERT_FALSE(draftID.isNull());
    const BinderItem letters = root.remove(lettersID).value();
    ASSERT_TRUE(root.update(draftID, [&letters](BinderItem &folder) { folder.children.prepend(letters); }));
    ProjectManifest second = first;
    second.items = root.children;
    QList<QUuid> order;
    const BinderItem draft = root.find(draftID).value();
    for (const BinderItem &child : draft.children)
        order << child.id;
    ASSERT_EQ(order.first(), lettersID);

    window.host().manifestDidChange(first.encode().value(), 98);
    ASSERT_TRUE(window.storage->manifestPersistence().hasPendingSave());
    window.host().manifestDidChange(second.encode().value(), 99);

    const auto drafted = [&] {
        QList<QUuid> ids;
        if (const std::optional<BinderItem> folder = window.model->itemWithID(draftID))
            for (const BinderItem &child : folder->children)
                ids << child.id;
        return ids;
    };
    EXPECT_EQ(drafted(), order);
    EXPECT_EQ(window.model->itemWithID(lettersID)->synopsis, QStringLiteral("Theirs."));
    EXPECT_EQ(manifestConflictCopies(workingCopy), 0);
    // The save it asks for in its turn finds nothing of this window's to
    // merge either.
    EXPECT_TRUE(cloudtest::waitUntil([&] { return !window.storage->manifestPersistence().hasPendingSave(); }));
    EXPECT_EQ(drafted(), order);
    EXPECT_EQ(manifestConflictCopies(workingCopy), 0);
    EXPECT_FALSE(window.model->isErrorPresented()) << qPrintable(window.model->errorMessage());
}

TEST_F(ProjectSyncHostTest, AServerManifestArrivingWhileTheWindowsWriteIsOnItsWayIsMergedWithItOnceItLands)
{
    SyncWindow &window = openWindow();
    window.storage->openProject(workingCopy);
    ASSERT_TRUE(waitSyncing(window));
    ASSERT_TRUE(cloudtest::waitUntil([&] {
        return !window.host().serverSync()->pendingOutbox() && !window.storage->manifestPersistence().hasPendingSave()
               && !window.storage->manifestPersistence().hasPendingWrite();
    }));
    const QString manifestFile = QDir(workingCopy).filePath(QStringLiteral("velto.json"));
    const QByteArray before = fileBytes(manifestFile);
    Result<ProjectManifest> decoded = ProjectManifest::decode(before);
    ASSERT_TRUE(decoded);
    ProjectManifest theirs = decoded.value();
    BinderItem root;
    root.children = theirs.items;
    ASSERT_TRUE(root.update(lettersID, [](BinderItem &item) { item.synopsis = QStringLiteral("Theirs."); }));
    theirs.items = root.children;

    // The project's writer thread is held: this window's binder change,
    // saved once the writer paused, is on its way to the disk, not written
    // yet, when the server's arrives. (The hold ends by itself at worst, so
    // a window that waits for the write fails the checks below instead of
    // hanging.)
    std::atomic<bool> release{false};
    window.storage->writeLane().post([&release] {
        for (int waited = 0; !release.load() && waited < 15000; waited += 5)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    });
    BinderOperations(*window.model, nullptr, nullptr).setSynopsis(arrivalID, QStringLiteral("Mine."));
    ManifestPersistence &persistence = window.storage->manifestPersistence();
    persistence.scheduleManifestSave();
    ASSERT_TRUE(cloudtest::waitUntil([&] { return !persistence.hasPendingSave() && persistence.hasPendingWrite(); }));
    window.host().manifestDidChange(theirs.encode().value(), 99);

    // The window did not wait for its write, and took nothing in over it.
    EXPECT_FALSE(release.load());
    EXPECT_TRUE(persistence.hasPendingWrite());
    EXPECT_NE(window.model->itemWithID(lettersID)->synopsis, QStringLiteral("Theirs."));
    EXPECT_TRUE(fileBytes(manifestFile) == before) << "the disk took the server's binder over the write on its way";

    // Once it lands it is queued for the server, and the server's binder
    // is merged with it: both changes in the window, on the disk and on
    // the server, no conflict copy.
    release.store(true);
    const auto holdsBoth = [](const QByteArray &bytes) {
        const Result<ProjectManifest> manifest = ProjectManifest::decode(bytes);
        BinderItem tree;
        if (manifest)
            tree.children = manifest->items;
        const std::optional<BinderItem> letters = tree.find(lettersID);
        const std::optional<BinderItem> arrival = tree.find(arrivalID);
        return letters && arrival && letters->synopsis == QStringLiteral("Theirs.")
               && arrival->synopsis == QStringLiteral("Mine.");
    };
    EXPECT_TRUE(cloudtest::waitUntil([&] {
        return window.model->itemWithID(lettersID)->synopsis == QStringLiteral("Theirs.")
               && window.model->itemWithID(arrivalID)->synopsis == QStringLiteral("Mine.")
               && !persistence.hasPendingWrite() && holdsBoth(fileBytes(manifestFile));
    }));
    EXPECT_TRUE(cloudtest::waitUntil([&] {
        return holdsBoth(cloudtest::content(*server, link.projectID).value("manifest").toString().toUtf8());
    }));
    EXPECT_EQ(manifestConflictCopies(workingCopy), 0);
    EXPECT_FALSE(window.model->isErrorPresented()) << qPrintable(window.model->errorMessage());
}

TEST_F(ProjectSyncHostTest, ADocumentAndAResearchFileMovedInOneWindowMoveInTheOther)
{
    SyncWindow &first = openWindow();
    first.storage->openProject(workingCopy);
    ASSERT_TRUE(waitSyncing(first));
    SyncWindow &second = openWindow(QStringLiteral("second"));
    second.model->openServerLink(link.shareURL());
    ASSERT_TRUE(waitSyncing(second)) << qPrintable(second.model->errorMessage());
    const QString secondCopy = second.model->projectURL();
    const auto settled = [&] {
        const QStringList names = binderFileNames(first.model->root().children);
        return binderFileNames(second.model->root().children) == names
               && packageFiles(secondCopy) == placedNames(names) && packageFiles(workingCopy) == placedNames(names);
    };
    ASSERT_TRUE(cloudtest::waitUntil(settled, 30000));

    // A chapter goes among the research notes, and the picture gets another
    // name.
    QUuid figureID;
    for (const auto &[item, depth] : first.model->root().flattened(0))
        if (item.isResource && item.title == QStringLiteral("Figure"))
            figureID = item.id;
    ASSERT_FALSE(figureID.isNull());
    const QString oldFigure = QString::fromLatin1(figurePath);
    const QString oldLetters = first.model->itemWithID(lettersID)->fileName.value();
    BinderOperations binder(*first.model, nullptr, nullptr);
    const QUuid researchFolder{"{5A7D3B90-0000-4000-8000-000000000001}"};
    ASSERT_TRUE(binder.moveItemsToParent(lettersID, researchFolder));
    first.model->services().writeManifest();
    ASSERT_EQ(ItemFileRename::renameItemFile(*first.model, figureID, QStringLiteral("harbour")),
              ItemFileRename::Outcome::Renamed);
    const QString newFigure = first.model->itemWithID(figureID)->fileName.value();
    const QString newLetters = first.model->itemWithID(lettersID)->fileName.value();
    ASSERT_NE(newLetters, oldLetters);
    ASSERT_NE(newFigure, oldFigure);

    EXPECT_TRUE(cloudtest::waitUntil([&] {
        // Looked up each time: an item may be missing while the move arrives.
        const std::optional<BinderItem> letters = second.model->itemWithID(lettersID);
        const std::optional<BinderItem> figure = second.model->itemWithID(figureID);
        return settled() && letters && letters->fileName == newLetters && figure && figure->fileName == newFigure;
    }, 30000)) << qPrintable(packageFiles(secondCopy).join(u','));
    EXPECT_EQ(fileBytes(QDir(secondCopy).filePath(newFigure)), QByteArray("\x89PNG\r\n\x1a\n-figure-", 17));
    EXPECT_EQ(serverText(newLetters), QString::fromUtf8(fileBytes(QDir(workingCopy).filePath(newLetters))));
    EXPECT_EQ(serverText(oldLetters), QStringLiteral("<missing>"));
    EXPECT_TRUE(cloudtest::heldResource(*server, link.projectID, oldFigure).isEmpty());
    EXPECT_EQ(cloudtest::heldResource(*server, link.projectID, newFigure).value("bytes").toInt(), 17);
    cloudtest::waitUntil([] { return false; }, 1500);
    EXPECT_TRUE(settled()) << qPrintable(packageFiles(secondCopy).join(u','));
    for (const QString &package : {workingCopy, secondCopy}) {
        EXPECT_EQ(manifestConflictCopies(package), 0) << qPrintable(package);
        EXPECT_TRUE(ConflictStore(package).copies(QFileInfo(newLetters).fileName()).isEmpty());
    }
    EXPECT_FALSE(first.model->isErrorPresented()) << qPrintable(first.model->errorMessage());
    EXPECT_FALSE(second.model->isErrorPresented()) << qPrintable(second.model->errorMessage());
}

// Another writer renames the picture: its file reaches this computer under
// the new name before the binder that names it. The Research pass in
// between gives it no entry of its own, so the binder that follows moves
// the picture's entry onto it: one entry, the picture's, and no conflict
// copy of the binder.
TEST_F(ProjectSyncHostTest, AResearchFileRenamedElsewhereArrivingBeforeItsBinderGetsNoEntryOfItsOwn)
{
    SyncWindow &window = openWindow();
    window.storage->openProject(workingCopy);
    ASSERT_TRUE(waitSyncing(window));
    QUuid figureID;
    for (const auto &[item, depth] : window.model->root().flattened(0))
        if (item.isResource && item.fileName == QString::fromLatin1(figurePath))
            figureID = item.id;
    ASSERT_FALSE(figureID.isNull());
    // The other writer's changes are told to a window that listens.
    ASSERT_TRUE(cloudtest::waitUntil([&] {
        return window.model->serverSync()->monitor().controlConnected() && !window.model->serverSync()->pendingOutbox();
    }));
    const auto entriesNaming = [&](const QString &name) {
        int entries = 0;
        window.model->root().forEachDescendant([&](const BinderItem &item) { entries += item.fileName == name; });
        return entries;
    };

    const QString renamed = QStringLiteral("Research/harbour.png");
    const QByteArray bytes = fileBytes(QDir(workingCopy).filePath(QString::fromLatin1(figurePath)));
    cloudtest::putResource(*server, link.projectID, renamed, bytes);
    server->post(QStringLiteral("/__test/delete-file"), QJsonObject{{"id", link.projectID}, {"path", figurePath}});
    ASSERT_TRUE(cloudtest::waitUntil([&] {
        return fileBytes(QDir(workingCopy).filePath(renamed)) == bytes
               && !QFile::exists(QDir(workingCopy).filePath(QString::fromLatin1(figurePath)));
    }));
    ResearchReconcile::run(*window.model);
    EXPECT_EQ(entriesNaming(renamed), 0);

    Result<ProjectManifest> manifest =
        ProjectManifest::decode(cloudtest::content(*server, link.projectID).value("manifest").toString().toUtf8());
    ASSERT_TRUE(manifest);
    BinderItem tree;
    tree.children = manifest->items;
    ASSERT_TRUE(tree.update(figureID, [&](BinderItem &item) { item.fileName = renamed; }));
    manifest.value().items = tree.children;
    cloudtest::putManifest(*server, link.projectID, manifest->encode().value());
    EXPECT_TRUE(cloudtest::waitUntil([&] {
        const std::optional<BinderItem> figure = window.model->itemWithID(figureID);
        return figure && figure->fileName == renamed && !window.storage->manifestPersistence().hasPendingSave()
               && !window.model->serverSync()->pendingOutbox();
    }));
    EXPECT_EQ(entriesNaming(renamed), 1);
    EXPECT_EQ(manifestConflictCopies(workingCopy), 0);
    EXPECT_FALSE(window.model->isErrorPresented()) << qPrintable(window.model->errorMessage());
}

TEST_F(ProjectSyncHostTest, ASecondWindowOnAWorkingCopyAnotherSyncsOpensItWithoutSyncingAndSaysWhy)
{
    SyncWindow &first = openWindow();
    first.storage->openProject(workingCopy);
    ASSERT_TRUE(waitSyncing(first));
    SyncWindow &second = openWindow();
    second.storage->openProject(workingCopy);
    ASSERT_TRUE(cloudtest::waitUntil([&] { return second.host().serverSync() != nullptr; }));
    const ServerSyncCoordinator &locked = *second.host().serverSync();
    EXPECT_TRUE(locked.isLockedOut());
    EXPECT_EQ(locked.phase().kind, ServerSyncPhase::Kind::failed);
    EXPECT_EQ(locked.phase().message, SyncFolderLock::busyMessage(::getpid()));
    ASSERT_TRUE(second.model->isErrorPresented());
    EXPECT_TRUE(second.model->errorMessage().startsWith(SyncFolderLock::busyMessage(::getpid())))
        << qPrintable(second.model->errorMessage());
    // The first window syncs on, untold.
    EXPECT_FALSE(first.model->isErrorPresented()) << qPrintable(first.model->errorMessage());
    EXPECT_FALSE(first.model->serverSync()->isLockedOut());
}

// The others see this writer by the name in force: a name set (or a
// sign-in) while the window syncs reaches "Editing now" at once, not after
// the next start.
TEST_F(ProjectSyncHostTest, TheOthersSeeTheWriterByTheNameInForceWithoutARestart)
{
    prefs.set(Prefs::collaboratorName, QStringLiteral("Harbour Master"));
    SyncWindow &window = openWindow();
    window.storage->openProject(workingCopy);
    ASSERT_TRUE(waitSyncing(window));
    const auto names = [&] {
        QStringList seen;
        for (const RosterUser &user : window.model->serverPresence())
            seen << user.name;
        return seen;
    };
    ASSERT_TRUE(cloudtest::waitUntil([&] { return names() == QStringList{QStringLiteral("Harbour Master")}; }))
        << qPrintable(names().join(u", "));
    prefs.set(Prefs::collaboratorName, QStringLiteral("Lighthouse Keeper"));
    EXPECT_TRUE(cloudtest::waitUntil([&] { return names() == QStringList{QStringLiteral("Lighthouse Keeper")}; }))
        << qPrintable(names().join(u", "));
    prefs.set(Prefs::collaboratorName, QString());
}

} // namespace
} // namespace velto::testing
