// The engine's answers to replies and moments that would otherwise lose or
// misplace a writer's work: an empty manifest, a file list that is empty
// for a moment, a window closed while a transfer was under way, a stopped
// coordinator still finishing, and paths from the server that leave the
// project.
#include "tests/QStringPrinting.h"
#include "SyncTestBed.h"
#include "TestFiles.h"

#include "VeltoCore/cloud/ServerHash.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QJsonArray>
#include <gtest/gtest.h>

using namespace velto;
using namespace velto::synctest;

namespace {

const QString itemOne = "A1B2C3D4-0000-4000-8000-000000000001";
const QString itemTwo = "A1B2C3D4-0000-4000-8000-000000000002";
const QString itemThree = "A1B2C3D4-0000-4000-8000-000000000003";

// Every file under the folder, relative to it.
QStringList filesUnder(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    files.sort();
    return files;
}

} // namespace

TEST(SyncSafetyTest, AReplyWithAnEmptyManifestOrARefusalWithoutOneNeverEmptiesTheBinder)
{
    SyncTestBed bed;
    ASSERT_TRUE(bed.server().running()) << qPrintable(bed.server().startError());
    bed.putManifest(manifestWith({documentItem(itemOne, "One", "Draft/1.md"), documentItem(itemTwo, "Two", "Draft/2.md")}));
    SyncTestBed::Client &client = bed.addClient("a");
    client.coordinator->start();
    ASSERT_TRUE(SyncTestBed::waitSynced(client));
    ServerSyncMonitor &monitor = client.coordinator->monitor();
    const qint64 rev = monitor.manifestRev();
    const QJsonObject revision{{"x-velto-rev", "99"}};

    // A 200 with nothing in it, and one with "{}", are no manifest.
    cloudtest::answerText(bed.server(), "GET /api/p/:id/manifest", 200, "", revision);
    EXPECT_FALSE(finish(monitor.pullManifest())->ok());
    cloudtest::answerText(bed.server(), "GET /api/p/:id/manifest", 200, "{}", revision);
    EXPECT_FALSE(finish(monitor.pullManifest())->ok());
    EXPECT_EQ(itemFileNames(client.host->manifest()), (QStringList{"Draft/1.md", "Draft/2.md"}));
    EXPECT_EQ(monitor.manifestRev(), rev);

    // A refusal without the server's manifest: the save waits and the
    // binder stays; the next pass delivers it.
    const TimeScale fast(0.02);
    cloudtest::answerJson(bed.server(), "PUT /api/p/:id/manifest", 409, QJsonObject{{"rev", 99}}, {}, 2);
    const int adoptions = client.host->manifestAdoptions;
    const QByteArray three = manifestWith({documentItem(itemOne, "One", "Draft/1.md"), documentItem(itemTwo, "Two", "Draft/2.md"),
                                           documentItem(itemThree, "Three", "Draft/3.md")});
    client.host->editManifest(three);
    ASSERT_TRUE(cloudtest::waitUntil([&bed] { return bed.requestCount("PUT", "/manifest") >= 1; }));
    EXPECT_EQ(client.host->manifest(), three);
    ASSERT_TRUE(SyncTestBed::waitSynced(client));
    EXPECT_EQ(client.host->manifestAdoptions, adoptions);
    EXPECT_EQ(itemFileNames(bed.serverManifest()), (QStringList{"Draft/1.md", "Draft/2.md", "Draft/3.md"}));
}

TEST(SyncSafetyTest, AFileListThatIsEmptyForAMomentNeverDeletesLocalResources)
{
    SyncTestBed bed;
    ASSERT_TRUE(bed.server().running()) << qPrintable(bed.server().startError());
    bed.putResource("Images/a.png", "aaa");
    bed.putResource("Images/b.png", "bbb");
    SyncTestBed::Client &client = bed.addClient("a");
    client.host->writeResource("Images/a.png", "aaa");
    client.host->writeResource("Images/b.png", "bbb");
    ServerSyncMonitor &monitor = client.coordinator->monitor();
    ASSERT_TRUE(finish(monitor.sweep())->ok()); // the baseline of stamps

    // The server lists no files at all for a while.
    cloudtest::setModes(bed.server(), QJsonObject{{"state", "emptyFiles"}});
    ASSERT_TRUE(finish(monitor.sweep())->ok());
    ASSERT_TRUE(finish(monitor.sweep())->ok());
    // A deletion notice meets a state without its file list.
    cloudtest::setModes(bed.server(), QJsonObject{{"state", "omitFiles"}});
    finishVoid(monitor.handleControlEvent(ControlEvent::fileChanged("Images/a.png", true)));
    EXPECT_TRUE(client.host->resourceDeletions.isEmpty());
    EXPECT_EQ(client.host->fileBytes("Images/a.png"), QByteArray("aaa"));
    EXPECT_EQ(client.host->fileBytes("Images/b.png"), QByteArray("bbb"));
    EXPECT_EQ(monitor.state().trackedFiles(), (QStringList{"Images/a.png", "Images/b.png"}));
    // A deletion notice meets a state whose file list is empty once: the
    // second look finds both files, and nothing is removed.
    cloudtest::setModes(bed.server(), QJsonObject{{"state", "normal"}});
    const TimeScale fast(0.05);
    cloudtest::answerJson(bed.server(), "GET /api/p/:id/state", 200,
                          QJsonObject{{"rev", bed.serverRev()}, {"title", "Novel"}, {"docs", QJsonArray{}},
                                      {"files", QJsonArray{}}});
    finishVoid(monitor.handleControlEvent(ControlEvent::fileChanged("Images/a.png", true)));
    EXPECT_TRUE(client.host->resourceDeletions.isEmpty());
    EXPECT_EQ(client.host->fileBytes("Images/a.png"), QByteArray("aaa"));

    // Once the list is back, a real deletion still reaches the working copy,
    bed.deleteFile("Images/a.png");
    ASSERT_TRUE(finish(monitor.sweep())->ok());
    EXPECT_EQ(client.host->resourceDeletions, QStringList{"Images/a.png"});
    EXPECT_FALSE(client.host->fileBytes("Images/a.png"));
    EXPECT_EQ(client.host->fileBytes("Images/b.png"), QByteArray("bbb"));
    // and so does a deletion of every file, which leaves the list empty at
    // both looks.
    bed.putResource("Images/c.png", "ccc");
    ASSERT_TRUE(finish(monitor.sweep())->ok());
    bed.deleteFile("Images/b.png");
    bed.deleteFile("Images/c.png");
    finishVoid(monitor.handleControlEvent(ControlEvent::fileChanged("Images/b.png", true)));
    finishVoid(monitor.handleControlEvent(ControlEvent::fileChanged("Images/c.png", true)));
    EXPECT_EQ(client.host->resourceDeletions, (QStringList{"Images/a.png", "Images/b.png", "Images/c.png"}));
    EXPECT_TRUE(monitor.state().trackedFiles().isEmpty());
}

TEST(SyncSafetyTest, AResourceMovedElsewhereWhoseOldNameWentFirstIsFetchedUnderItsNewName)
{
    // Another writer renames the only resource: the server deletes the old
    // name, holds the same bytes under the new one, and the binder follows.
    // Here the deletion is taken in before the binder, so no file is left
    // under either name; the sweep that meets the new name (before the
    // binder names it, or in the same pass) must fetch it, not take it as
    // already here because no file was tracked any more.
    const QByteArray figure("\x89PNG\r\n\x1a\n-figure-", 17);
    for (const bool binderInSamePass : {false, true}) {
        SCOPED_TRACE(binderInSamePass ? "binder in the same pass" : "binder after a pass");
        SyncTestBed bed;
        ASSERT_TRUE(bed.server().running()) << qPrintable(bed.server().startError());
        bed.putManifest(manifestWith({documentItem(itemOne, "Figure", "Research/fig.png")}));
        bed.putResource("Research/fig.png", figure);
        SyncTestBed::Client &client = bed.addClient("a");
        client.host->writeResource("Research/fig.png", figure);
        ServerSyncMonitor &monitor = client.coordinator->monitor();
        ASSERT_TRUE(finish(monitor.sweep())->ok());
        ASSERT_EQ(monitor.state().trackedFiles(), QStringList{"Research/fig.png"});

        bed.putResource("Research/harbour.png", figure);
        bed.deleteFile("Research/fig.png");
        finishVoid(monitor.handleControlEvent(ControlEvent::fileChanged("Research/fig.png", true)));
        ASSERT_EQ(client.host->resourceDeletions, QStringList{"Research/fig.png"});
        ASSERT_FALSE(client.host->fileBytes("Research/fig.png"));
        if (!binderInSamePass) {
            ASSERT_TRUE(finish(monitor.sweep())->ok());
        }
        bed.putManifest(manifestWith({documentItem(itemOne, "Figure", "Research/harbour.png")}));
        ASSERT_TRUE(finish(monitor.sweep())->ok());
        ASSERT_EQ(itemFileNames(client.host->manifest()), QStringList{"Research/harbour.png"});
        EXPECT_EQ(client.host->fileBytes("Research/harbour.png"), figure);
        // Once here, it is not fetched again.
        const int downloads = bed.requestCount("GET", "/resource");
        ASSERT_TRUE(finish(monitor.sweep())->ok());
        EXPECT_EQ(bed.requestCount("GET", "/resource"), downloads);
        EXPECT_EQ(monitor.state().trackedFiles(), QStringList{"Research/harbour.png"});
    }
}

TEST(SyncSafetyTest, ATransferThatEndsAfterTheWindowClosedNeverMovesTheBaseForward)
{
    SyncTestBed bed;
    ASSERT_TRUE(bed.server().running()) << qPrintable(bed.server().startError());
    bed.putDocument("Draft/a.md", "old\n");
    SyncTestBed::Client &client = bed.addClient("a");
    ServerSyncMonitor &monitor = client.coordinator->monitor();
    ASSERT_TRUE(finish(monitor.pullDocument("Draft/a.md"))->ok());

    // Another writer changes the document; the window closes while its
    // pull is on the way.
    bed.putDocument("Draft/a.md", "theirs\n");
    bed.server().fail(QJsonObject{{"route", "GET /api/p/:id/doc"}, {"delayMs", 300}});
    std::optional<ServerSyncMonitor::Outcome> pulled;
    struct Pull {
        static Task<void> run(std::shared_ptr<ServerSyncMonitor> m, std::optional<ServerSyncMonitor::Outcome> *out)
        {
            out->emplace(co_await m->pullDocument("Draft/a.md"));
        }
    };
    Pull::run(client.coordinator->monitor().shared_from_this(), &pulled).start();
    cloudtest::waitUntil([] { return false; }, 100);
    client.host.reset();
    ASSERT_TRUE(cloudtest::waitUntil([&pulled] { return pulled.has_value(); }));
    EXPECT_EQ(monitor.state().baseHash("Draft/a.md"), ServerHash::hex("old\n"));

    // A push refused while nobody is there to take the merge: the manifest
    // stays queued, its revision unchanged.
    const qint64 rev = monitor.manifestRev();
    bed.putManifest(manifestWith({documentItem(itemOne, "One", "Draft/1.md")}));
    EXPECT_FALSE(finish(monitor.pushManifest(manifestWith({documentItem(itemTwo, "Two", "Draft/2.md")})))->ok());
    EXPECT_EQ(monitor.manifestRev(), rev);

    // Reopened: the other writer's text comes in and stays on the server.
    client.host = std::make_unique<HeadlessHost>(bed.folder("a"));
    bed.renewCoordinator(client);
    client.coordinator->start();
    ASSERT_TRUE(SyncTestBed::waitSynced(client));
    EXPECT_EQ(client.host->localText("Draft/a.md"), QString("theirs\n"));
    EXPECT_EQ(bed.serverText("Draft/a.md"), "theirs\n");
}

TEST(SyncSafetyTest, AStoppedCoordinatorsWorkerNeverWritesOverTheNextCoordinatorsOutbox)
{
    SyncTestBed bed;
    ASSERT_TRUE(bed.server().running()) << qPrintable(bed.server().startError());
    SyncTestBed::Client &client = bed.addClient("a");
    client.coordinator->start();
    ASSERT_TRUE(SyncTestBed::waitSynced(client));

    // The first coordinator's push is slow; the project is reopened with a
    // new coordinator (a new passcode, say) that queues more meanwhile, and
    // cannot send it yet (its two documents go side by side, each slow).
    bed.server().fail(QJsonObject{{"route", "PUT /api/p/:id/doc"}, {"delayMs", 500}});
    bed.server().fail(QJsonObject{{"route", "PUT /api/p/:id/doc"}, {"delayMs", 1500}, {"count", 2}});
    client.host->editDocument("Draft/one.md", "one\n");
    ASSERT_TRUE(cloudtest::waitUntil([&bed] { return bed.requestCount("PUT", "/doc") == 1; }));
    const std::shared_ptr<ServerSyncCoordinator> old = client.coordinator;
    bed.renewCoordinator(client);
    const qsizetype told = client.host->phases.size();
    client.host->editDocument("Draft/two.md", "two\n");
    const QString record = OutboxFiles::recordFile(bed.folder("a"));
    // The old push ends (after 500 ms) while the new one waits (1.5 s).
    ASSERT_TRUE(cloudtest::waitUntil([&bed] { return bed.serverText("Draft/one.md") == "one\n"; }));
    cloudtest::waitUntil([] { return false; }, 200);
    const std::optional<ManifestOutbox> onDisk = ManifestOutbox::decode(readBytes(record));
    ASSERT_TRUE(onDisk);
    EXPECT_TRUE(onDisk->writes.contains(PendingDocumentWrite{"Draft/two.md", "two\n", false}));
    EXPECT_EQ(old->phase(), ServerSyncPhase::idle());
    // The host heard nothing more from the stopped one.
    for (qsizetype i = told; i < client.host->phases.size(); ++i)
        EXPECT_NE(client.host->phases[i].kind, ServerSyncPhase::Kind::idle);
    ASSERT_TRUE(SyncTestBed::waitSynced(client));
    EXPECT_EQ(bed.serverText("Draft/two.md"), "two\n");
}

TEST(SyncSafetyTest, PathsFromTheServerThatLeaveTheProjectAreNeverRequestedOrWritten)
{
    SyncTestBed bed;
    ASSERT_TRUE(bed.server().running()) << qPrintable(bed.server().startError());
    const QString outsideName = QStringLiteral("velto-sync-escape-%1.md").arg(QCoreApplication::applicationPid());
    for (const QString &path : {QString("../escape.md"), QString("Draft/../../escape.md"), QString("/tmp/") + outsideName,
                                QString("./dot.md"), QString("Draft/ok.md")})
        bed.putDocument(path, "text of " + path + "\n");
    bed.putResource("Images/fine.png", "fine");
    bed.putResource("../evil.png", "evil");
    SyncTestBed::Client &client = bed.addClient("a");
    ServerSyncMonitor &monitor = client.coordinator->monitor();
    ASSERT_TRUE(finish(monitor.sweep())->ok());
    bed.putResource("../evil.png", "evil again");
    bed.putResource("Images/fine.png", "fine again");
    ASSERT_TRUE(finish(monitor.sweep())->ok());
    finishVoid(monitor.handleControlEvent(ControlEvent::documentChanged("../../notice.md")));
    finishVoid(monitor.handleControlEvent(ControlEvent::fileChanged("/etc/passwd", false)));
    finishVoid(monitor.handleControlEvent(ControlEvent::fileChanged("../evil.png", true)));

    // A document whose server hash would name a base file elsewhere.
    cloudtest::answerJson(bed.server(), "GET /api/p/:id/doc", 200,
                          QJsonObject{{"text", "hashed\n"}, {"hash", "../../../../outside"}});
    ASSERT_TRUE(finish(monitor.pullDocument("Draft/hashed.md"))->ok());
    EXPECT_FALSE(monitor.knowsDocument("Draft/hashed.md"));

    QStringList asked;
    for (const QJsonValue &entry : cloudtest::projectRequests(bed.server(), "p1"))
        if (entry.toObject().value("query").toString().contains("path"))
            asked.append(cloudtest::queryValue(entry, "path"));
    asked.removeDuplicates();
    asked.sort();
    EXPECT_EQ(asked, (QStringList{"Draft/hashed.md", "Draft/ok.md", "Images/fine.png"}));
    // Inside the temporary folder only the client's own files exist.
    QStringList files = filesUnder(bed.folder(""));
    files.removeIf([](const QString &f) { return f.startsWith("a/bases/") || f.startsWith("a/resource-outbox/"); });
    EXPECT_EQ(files, (QStringList{"a/Project/Draft/hashed.md", "a/Project/Draft/ok.md", "a/Project/Images/fine.png",
                                  "a/Project/velto.json", "a/manifest-base.json", "a/sync-state.json",
                                  "a/sync.lock"}));
    EXPECT_FALSE(QFileInfo::exists("/tmp/" + outsideName));
    EXPECT_TRUE(client.host->resourceDeletions.isEmpty());
}
