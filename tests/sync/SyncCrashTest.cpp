// A client program killed (SIGKILL) while a request of its own is still on
// its way, or after the server took a text whose answer never came back: on
// restart, the engine must know the server's copy for its own, so that
// nothing the writer wrote is rolled back or moved into a conflict copy.
#include "tests/QStringPrinting.h"
#include "ClientProcess.h"
#include "FaultTally.h"
#include "SyncTestBed.h"

#include "VeltoCore/cloud/ServerHash.h"
#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/sync/ManifestOutbox.h"
#include "VeltoCore/sync/ServerSyncState.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <gtest/gtest.h>

using namespace velto;
using namespace velto::synctest;

namespace {

const QString chapter = QStringLiteral("Draft/Chapter.md");

ClientProcess::Setup setupFor(SyncTestBed &bed, const QString &run, int edits)
{
    ClientProcess::Setup setup;
    setup.folder = bed.folder(QStringLiteral("client"));
    setup.base = bed.server().baseURL().toString();
    setup.project = bed.project().id;
    setup.key = bed.project().owner;
    setup.run = run;
    setup.edits = edits;
    return setup;
}

// The last run: it syncs what is left and takes in what the server holds.
void settle(SyncTestBed &bed)
{
    ClientProcess last(setupFor(bed, QStringLiteral("final"), 0));
    ASSERT_TRUE(last.started());
    ASSERT_TRUE(last.waitSynced()) << qPrintable(last.errors());
}

Tally counted(SyncTestBed &bed, const QStringList &made, const char *name)
{
    HeadlessHost reader(bed.folder(QStringLiteral("client")));
    const Tally result = tally(made, bed.serverText(chapter), {}, conflictTexts(reader),
                               int(reader.conflictFiles().size()));
    result.report(name);
    EXPECT_EQ(reader.localText(chapter), bed.serverText(chapter));
    return result;
}

} // namespace

TEST(SyncCrashTest, AFirstSaveThatArrivesLateNeverOverwritesTheNewerText)
{
    SyncTestBed bed;
    ASSERT_TRUE(bed.server().running()) << qPrintable(bed.server().startError());
    bed.putManifest(manifestWith({}));
    // The new document's first save is held four seconds on its way; the
    // program is killed meanwhile, started again, and writes on.
    bed.server().fail(QJsonObject{{"route", "PUT /api/p/:id/doc"}, {"path", chapter}, {"delayMs", 4000}});
    QStringList made;
    QElapsedTimer held;
    {
        ClientProcess first(setupFor(bed, QStringLiteral("run-0"), 1));
        ASSERT_TRUE(first.started());
        ASSERT_TRUE(first.waitAcknowledged(1)) << qPrintable(first.errors());
        ASSERT_TRUE(cloudtest::waitUntil([&bed] { return bed.requestCount("PUT", "/doc") >= 1; }, 20000));
        held.start();
        first.kill();
        made += first.acknowledged();
    }
    {
        ClientProcess second(setupFor(bed, QStringLiteral("run-1"), 6));
        ASSERT_TRUE(second.started());
        ASSERT_TRUE(second.waitSynced()) << qPrintable(second.errors());
        made += second.acknowledged();
    }
    // Only once the held save has been handled.
    cloudtest::waitUntil([] { return false; }, int(std::max<qint64>(0, 4500 - held.elapsed())));
    settle(bed);

    const Tally result = counted(bed, made, "a late first save");
    EXPECT_EQ(result.made, 7);
    EXPECT_EQ(result.lost, 0);
    EXPECT_EQ(result.twice, 0);
    EXPECT_EQ(result.onServer, result.made);
    EXPECT_EQ(result.conflictCopies, 0);
}

TEST(SyncCrashTest, APushTheServerTookWithoutAnAnswerIsKnownAsOwnAfterACrash)
{
    SyncTestBed bed;
    ASSERT_TRUE(bed.server().running()) << qPrintable(bed.server().startError());
    bed.putDocument(chapter, "# Chapter\nThe night\n");
    SyncTestBed::Client &client = bed.addClient("a");
    ASSERT_TRUE(finish(client.coordinator->monitor().pullDocument(chapter))->ok());

    // The writer goes on typing in one line. The first push lands, but its
    // answer is cut; the next one, with the newer text, never arrives. (A
    // request that may have changed something is never sent twice.)
    bed.server().fail(QJsonObject{{"route", "PUT /api/p/:id/doc"}, {"drop", "after"}, {"count", 1}});
    client.host->adoptRemoteText("# Chapter\nThe night fell\n", chapter);
    EXPECT_FALSE(finish(client.coordinator->monitor().pushDocument("# Chapter\nThe night fell\n", chapter))->ok());
    ASSERT_EQ(bed.serverText(chapter), "# Chapter\nThe night fell\n");
    bed.server().fail(QJsonObject{{"route", "PUT /api/p/:id/doc"}, {"drop", "before"}, {"count", 1}});
    client.host->adoptRemoteText("# Chapter\nThe night fell fast\n", chapter);
    EXPECT_FALSE(
        finish(client.coordinator->monitor().pushDocument("# Chapter\nThe night fell fast\n", chapter))->ok());

    // The program ends there; another starts on the same sync folder, from
    // what is on the disk, and pulls.
    client.coordinator->stop();
    ASSERT_TRUE(waitQuiet());
    ServerSyncState fromDisk(client.host->syncFolder());
    EXPECT_TRUE(fromDisk.isOwnPush(chapter, ServerHash::hex("# Chapter\nThe night fell\n")));
    EXPECT_TRUE(fromDisk.isOwnPush(chapter, ServerHash::hex("# Chapter\nThe night fell fast\n")));
    bed.renewCoordinator(client);
    ASSERT_TRUE(finish(client.coordinator->monitor().pullDocument(chapter))->ok());

    EXPECT_EQ(bed.serverText(chapter), "# Chapter\nThe night fell fast\n");
    EXPECT_EQ(client.host->localText(chapter), QString("# Chapter\nThe night fell fast\n"));
    EXPECT_EQ(client.host->conflictCopies, 0);
    EXPECT_TRUE(client.host->conflictFiles().isEmpty());
}

TEST(SyncCrashTest, AFirstSyncKilledHalfwayResumesWithEveryDocumentAndABaseForEach)
{
    SyncTestBed bed;
    ASSERT_TRUE(bed.server().running()) << qPrintable(bed.server().startError());
    constexpr int documents = 300;
    const auto pathOf = [](int i) { return QStringLiteral("Draft/Part %1.md").arg(i, 3, 10, QChar(u'0')); };
    const auto textOf = [](int i) { return QStringLiteral("Part %1\n\nThe tide came in at %1.\n").arg(i); };
    QJsonArray items;
    for (int i = 0; i < documents; ++i) {
        bed.putDocument(pathOf(i), textOf(i));
        items.append(documentItem(QStringLiteral("00000000-0000-4000-8000-%1").arg(i, 12, 10, QChar(u'0')),
                                  QStringLiteral("Part %1").arg(i), pathOf(i)));
    }
    bed.putManifest(manifestWith(items));
    const QDir draft(QDir(bed.folder(QStringLiteral("client"))).filePath(QStringLiteral("Project/Draft")));
    {
        // Killed once part of the project has come in, while bases and the
        // bookkeeping are still being written.
        ClientProcess first(setupFor(bed, QStringLiteral("run-0"), 0));
        ASSERT_TRUE(first.started());
        cloudtest::waitUntil([&draft] { return draft.entryList(QDir::Files).size() >= documents / 3; }, 30000);
        first.kill();
    }
    settle(bed);

    HeadlessHost reader(bed.folder(QStringLiteral("client")));
    EXPECT_TRUE(reader.conflictFiles().isEmpty()) << qPrintable(reader.conflictFiles().join(u' '));
    const ServerSyncState state(bed.folder(QStringLiteral("client")));
    int wrong = 0;
    for (int i = 0; i < documents; ++i) {
        const bool right = reader.localText(pathOf(i)) == textOf(i) && state.baseText(pathOf(i)) == textOf(i)
                           && state.baseHash(pathOf(i)) == ServerHash::hex(textOf(i));
        wrong += right ? 0 : 1;
        EXPECT_TRUE(right) << qPrintable(pathOf(i));
        if (wrong > 5)
            break;
    }
    // Everything is known: a further start asks the server for no document.
    bed.clearLog();
    settle(bed);
    EXPECT_EQ(bed.requestCount(QStringLiteral("GET"), QStringLiteral("/doc")), 0);
}

TEST(SyncCrashTest, AProgramKilledBeforeItTookTheServersBinderInTakesItInAgainAndLosesNothing)
{
    SyncTestBed bed;
    ASSERT_TRUE(bed.server().running()) << qPrintable(bed.server().startError());
    const QString arrival = QStringLiteral("11111111-0000-4000-8000-000000000001");
    const QString theirs = QStringLiteral("11111111-0000-4000-8000-000000000002");
    const QString mine = QStringLiteral("11111111-0000-4000-8000-000000000003");
    const QJsonObject first = documentItem(arrival, QStringLiteral("Arrival"), QStringLiteral("Draft/arrival.md"));
    bed.putManifest(manifestWith({first}));
    settle(bed);
    const QString folder = bed.folder(QStringLiteral("client"));
    const qint64 agreed = ServerSyncState(folder).manifestRev();
    ASSERT_EQ(agreed, bed.serverRev());

    // This side added a document to the binder and queued it, unsent (as
    // the program leaves it on the disk); another writer added one on the
    // server.
    const QByteArray local =
        manifestWith({first, documentItem(mine, QStringLiteral("Mine"), QStringLiteral("Draft/mine.md"))});
    ASSERT_TRUE(AtomicFile::write(QDir(HeadlessHost(folder).workingCopy()).filePath(QStringLiteral("velto.json")), local));
    ManifestOutbox queued = ManifestOutbox::fresh();
    queued.manifest = local;
    queued.manifestPending = true;
    OutboxFiles::write(OutboxFiles::recordFile(folder), queued);
    bed.putManifest(manifestWith({first, documentItem(theirs, QStringLiteral("Theirs"), QStringLiteral("Draft/theirs.md"))}));

    {
        // The server's binder is fetched and handed over; the program is
        // killed before it has taken it in.
        ClientProcess::Setup setup = setupFor(bed, QStringLiteral("run-1"), 0);
        setup.holdManifests = true;
        ClientProcess held(setup);
        ASSERT_TRUE(held.started());
        ASSERT_TRUE(held.waitManifestHeld()) << qPrintable(held.errors());
        held.kill();
    }
    // Nothing was agreed or sent meanwhile: the revision is the old one, and
    // this side's binder still waits in the outbox.
    EXPECT_EQ(ServerSyncState(folder).manifestRev(), agreed);
    const std::optional<ManifestOutbox> left = OutboxFiles::restore(folder).outbox;
    ASSERT_TRUE(left);
    EXPECT_TRUE(left->manifestPending);
    EXPECT_EQ(itemIDs(left->manifest), itemIDs(local));
    EXPECT_EQ(itemIDs(bed.serverManifest()), QStringList({arrival, theirs}));

    // The next run takes the binder in again, merged with this side's.
    settle(bed);
    const QStringList all{arrival, theirs, mine};
    QStringList onServer = itemIDs(bed.serverManifest());
    onServer.sort();
    EXPECT_EQ(onServer, all);
    QStringList here = itemIDs(HeadlessHost(folder).manifest());
    here.sort();
    EXPECT_EQ(here, all);
    EXPECT_EQ(ServerSyncState(folder).manifestRev(), bed.serverRev());
    const std::optional<ManifestOutbox> rest = OutboxFiles::restore(folder).outbox;
    EXPECT_TRUE(!rest || !rest->manifestPending);
}

// The program wrote its binder into "velto.json" and was ended before the
// outbox record that queues it was on disk (or with an older record there):
// the next start finds the binder on disk neither queued nor agreed, and
// sends it. One the disk agrees with sends nothing.
TEST(SyncCrashTest, ABinderOnDiskThatNeverReachedTheOutboxIsSentAtTheNextStart)
{
    const QString firstID = QStringLiteral("22222222-0000-4000-8000-000000000001");
    const QString olderID = QStringLiteral("22222222-0000-4000-8000-000000000002");
    const QString newerID = QStringLiteral("22222222-0000-4000-8000-000000000003");
    const QJsonObject first = documentItem(firstID, QStringLiteral("First"), QStringLiteral("Draft/first.md"));
    const QByteArray older = manifestWith({first, documentItem(olderID, QStringLiteral("Older"), QStringLiteral("Draft/older.md"))});
    const QByteArray newer = manifestWith({first, documentItem(newerID, QStringLiteral("Newer"), QStringLiteral("Draft/newer.md"))});
    enum class Record { missing, olderQueued, sentWithAWriteLeft, unchanged };
    const struct {
        const char *name;
        Record record;
    } cases[] = {
        {"no record", Record::missing},
        {"an older binder queued", Record::olderQueued},
        {"a record whose binder went, a text still queued", Record::sentWithAWriteLeft},
        {"the disk as agreed", Record::unchanged},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SyncTestBed bed;
        ASSERT_TRUE(bed.server().running()) << qPrintable(bed.server().startError());
        bed.putDocument(QStringLiteral("Draft/first.md"), QStringLiteral("first\n"));
        bed.putManifest(manifestWith({first}));
        SyncTestBed::Client &client = bed.addClient(QStringLiteral("a"));
        client.coordinator->start();
        ASSERT_TRUE(SyncTestBed::waitSynced(client));
        ASSERT_EQ(itemIDs(client.host->manifest()), QStringList{firstID});
        client.coordinator->stop();
        ASSERT_TRUE(waitQuiet());

        // What the program left on the disk as it ended.
        const QString folder = client.host->syncFolder();
        if (c.record != Record::unchanged) {
            ASSERT_TRUE(AtomicFile::write(QDir(client.host->workingCopy()).filePath(QStringLiteral("velto.json")), newer));
        }
        if (c.record == Record::olderQueued || c.record == Record::sentWithAWriteLeft) {
            ManifestOutbox left = ManifestOutbox::fresh();
            left.manifest = older;
            left.manifestPending = c.record == Record::olderQueued;
            if (c.record == Record::sentWithAWriteLeft) {
                client.host->adoptRemoteText(QStringLiteral("first, again\n"), QStringLiteral("Draft/first.md"));
                left.writes.append(PendingDocumentWrite{QStringLiteral("Draft/first.md"), QStringLiteral("first, again\n"), false});
            }
            OutboxFiles::write(OutboxFiles::recordFile(folder), left);
        }
        ASSERT_TRUE(QFileInfo::exists(OutboxFiles::recordFile(folder)) == (c.record == Record::olderQueued || c.record == Record::sentWithAWriteLeft));

        bed.clearLog();
        bed.renewCoordinator(client);
        client.coordinator->start();
        ASSERT_TRUE(SyncTestBed::waitSynced(client));
        if (c.record == Record::unchanged) {
            EXPECT_EQ(bed.requestCount(QStringLiteral("PUT"), QStringLiteral("/manifest")), 0);
            EXPECT_EQ(itemIDs(bed.serverManifest()), QStringList{firstID});
        } else {
            EXPECT_EQ(itemIDs(bed.serverManifest()), (QStringList{firstID, newerID}));
            EXPECT_EQ(bed.serverManifest(), newer);
        }
        EXPECT_EQ(itemIDs(client.host->manifest()), itemIDs(bed.serverManifest()));
        EXPECT_EQ(ServerSyncState(folder).manifestRev(), bed.serverRev());
        if (c.record == Record::sentWithAWriteLeft) {
            EXPECT_EQ(bed.serverText(QStringLiteral("Draft/first.md")), QStringLiteral("first, again\n"));
        }
        client.coordinator->stop();
        ASSERT_TRUE(waitQuiet());
    }
}

// Killed the moment a binder change was acknowledged, with a binder large
// enough that its outbox record is still being written then: the change
// reaches the server all the same once the program runs again.
TEST(SyncCrashTest, ABinderChangeKilledBeforeItsRecordLandedReachesTheServer)
{
    SyncTestBed bed;
    ASSERT_TRUE(bed.server().running()) << qPrintable(bed.server().startError());
    QJsonArray items;
    for (int i = 0; i < 3000; ++i) {
        QJsonObject item = documentItem(QStringLiteral("33333333-0000-4000-8000-%1").arg(i, 12, 10, QChar(u'0')),
                                        QStringLiteral("Scene %1").arg(i), QString());
        item.remove(QStringLiteral("fileName"));
        items.append(item);
    }
    bed.putManifest(manifestWith(items));
    ASSERT_GE(bed.serverManifest().size(), ServerSyncCoordinator::recordWrittenAtOnceBelow);
    QStringList made;
    for (int run = 0; run < 2; ++run) {
        ClientProcess::Setup setup = setupFor(bed, QStringLiteral("run-%1").arg(run), 1);
        setup.documentsOnly = false;
        setup.binderOnly = true;
        ClientProcess killed(setup);
        ASSERT_TRUE(killed.started());
        ASSERT_TRUE(killed.waitAcknowledged(1, 60000)) << qPrintable(killed.errors());
        killed.kill();
        made += killed.acknowledged();
    }
    settle(bed);
    ASSERT_EQ(made.size(), 2);
    const QStringList titles = itemTitles(bed.serverManifest());
    const QStringList here = itemTitles(HeadlessHost(bed.folder(QStringLiteral("client"))).manifest());
    for (const QString &mark : std::as_const(made)) {
        EXPECT_EQ(titles.count(mark), 1) << qPrintable(mark);
        EXPECT_EQ(here.count(mark), 1) << qPrintable(mark);
    }
    EXPECT_EQ(titles.size(), 3002);
}
