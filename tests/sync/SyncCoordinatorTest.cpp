/*
 * Drives ServerSyncCoordinator against a test server and compares views of the same work: the
 * queue in memory from pendingOutbox(), the record file in the synced folder, and what the server
 * received or now holds. A test usually starts a SyncTestBed, gets a client (a host plus a
 * coordinator), queues changes, and lets waitSynced or waitUntil give a pass time to run before it
 * checks. The record is written on another thread, so a test flushes or stops before reading it,
 * unless what is on disk without a flush is the very point. Server errors and delays are set up
 * ahead of the start or change that runs into them.
 */
#include "tests/QStringPrinting.h"
#include "SyncTestBed.h"
#include "TestFiles.h"

#include "VeltoCore/cloud/ServerHash.h"
#include "VeltoCore/sync/ServerSyncCoordinator.h"

#include <QJsonArray>
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

using namespace velto;
using namespace velto::synctest;

namespace {

const QString idA = "A1B2C3D4-0000-4000-8000-00000000000A";
const QString idB = "A1B2C3D4-0000-4000-8000-00000000000B";

// Outcomes of resource completions, by name.
struct Completions {
    // One entry per name: a second outcome under the same name replaces the first, so the size
    // counts distinct names, not calls.
    std::map<QString, ServerSyncCoordinator::Outcome> results;
    // The callback keeps a pointer to this object and its own copy of the name, so the Completions
    // must still exist whenever the callback runs.
    ServerSyncCoordinator::ResourceCompletion make(const QString &name)
    {
        return [this, name](const ServerSyncCoordinator::Outcome &outcome) { results.insert_or_assign(name, outcome); };
    }
    bool has(const QString &name) const { return results.count(name) > 0; }
    // Throws std::out_of_range while no outcome has come in for the name. Reading it right after a
    // queue call therefore also checks that the completion ran inside that call.
    const ServerSyncCoordinator::Outcome &of(const QString &name) const { return results.at(name); }
    // Asks has() first, so a completion that has not run yet gives false instead of an exception.
    // A success or a failure of another kind gives false too.
    bool cancelled(const QString &name) const
    {
        return has(name) && !of(name).ok() && of(name).failure().kind == ServerFailure::Kind::cancelled;
    }
};

// Lists the changing requests in the order the server logged them, as method and route without the
// project part. Reads are left out, since only the order of the changes is compared.
QStringList requestLine(cloudtest::CloudTestServer &server)
{
    QStringList line;
    for (const QJsonValue &entry : server.log()) {
        const QJsonObject e = entry.toObject();
        const QString path = e.value("path").toString();
        // The prefix is 7 characters long, so the search for the next slash starts at the
        // project's id and finds the one behind it: "/api/p/p1/doc/rename" has it at index 9,
        // which leaves "/doc/rename".
        if (path.startsWith("/api/p/") && e.value("method").toString() != "GET")
            line.append(e.value("method").toString() + ' ' + path.mid(path.indexOf('/', 7)));
    }
    return line;
}

} // namespace

// The record is written on the coordinator's writer thread: it is on disk
// once flushed, before anything in it is sent, and when stop() returns.
TEST(SyncCoordinatorTest, QueuedChangesFoldIntoOneOutboxWrittenBeforeItIsSent)
{
    SyncTestBed bed;
    ASSERT_TRUE(bed.server().running()) << qPrintable(bed.server().startError());
    SyncTestBed::Client &client = bed.addClient("a");
    ServerSyncCoordinator &sync = *client.coordinator;
    // Dereferences the optional, so it may be called only while something is queued.
    const auto outbox = [&sync] { return *sync.pendingOutbox(); };
    // Flushes first, because the record may still be with the writer thread. The result is an
    // optional: a record that is absent or can't be decoded compares unequal to the queue and
    // fails the check.
    const auto onDisk = [&bed, &sync] {
        sync.flushOutboxRecord();
        return ManifestOutbox::decode(readBytes(OutboxFiles::recordFile(bed.folder("a"))));
    };

    // Two calls for one path leave one entry with the newest text. The create mark survives the
    // later write: "one" then "two" gives new.md with "two" and true, while "x" then "y" gives
    // other.md with "y" and false.
    sync.queueDocumentCreate("one", "Draft/new.md");
    sync.queueDocumentWrite("two", "Draft/new.md");
    sync.queueDocumentWrite("x", "Draft/other.md");
    sync.queueDocumentWrite("y", "Draft/other.md");
    EXPECT_EQ(outbox().writes, (QList<PendingDocumentWrite>{{"Draft/new.md", "two", true}, {"Draft/other.md", "y", false}}));
    EXPECT_EQ(onDisk(), outbox());

    // A move takes the newest text and drops the write of its old path; a
    // write to the old path afterwards follows the move.
    const QByteArray manifest = manifestWith({documentItem(idA, "Moved", "Draft/moved.md"), documentItem(idB, "Kept", "keep.png")});
    // The move carries its own text, so the waiting "y" for Draft/other.md is dropped with its
    // path. The manifest names keep.png, which is why that name doesn't get into the deletions.
    sync.queueManifest(manifest, {{"Draft/other.md", "Draft/moved.md", "z"}}, {}, {"keep.png", "gone.png", "Draft/gone.md"});
    // The same move queued again replaces the text of the first instead of adding a second move.
    // Its empty deletion list adds nothing and doesn't clear the names collected by the call
    // before.
    sync.queueManifest(manifest, {{"Draft/other.md", "Draft/moved.md", "z2"}}, {}, {});
    EXPECT_EQ(outbox().documents, (QList<SyncMovedDocument>{{"Draft/other.md", "Draft/moved.md", "z2"}}));
    EXPECT_EQ(outbox().writes, (QList<PendingDocumentWrite>{{"Draft/new.md", "two", true}}));
    // The write names the old path, yet it lands in two places: the move now carries "z3", and a
    // write is queued under Draft/moved.md, not marked as a create.
    sync.queueDocumentWrite("z3", "Draft/other.md");
    EXPECT_EQ(outbox().documents.first().text, "z3");
    EXPECT_EQ(outbox().writes.last(), (PendingDocumentWrite{"Draft/moved.md", "z3", false}));
    // Deletions: sorted, without the names the manifest still uses.
    EXPECT_EQ(outbox().deletions, (QStringList{"Draft/gone.md", "gone.png"}));
    EXPECT_TRUE(outbox().manifestPending);
    // Bytes that can't be read as a manifest name no files, so nothing protects keep.png now and
    // it joins the two deletions already waiting. The list stays sorted.
    sync.queueManifest("not a manifest", {}, {}, {"keep.png"});
    EXPECT_EQ(outbox().deletions, (QStringList{"Draft/gone.md", "gone.png", "keep.png"}));
    EXPECT_EQ(onDisk(), outbox());

    // A large binder queued just before the coordinator stops: its record
    // is on disk when stop() returns, for whoever syncs the folder next.
    QJsonArray many;
    // The number is padded with zeros to 12 digits, so 7 becomes 000000000007 and each item gets
    // an id, a title and a path of its own.
    for (int i = 0; i < 5000; ++i)
        many.append(documentItem(QStringLiteral("A1B2C3D4-0000-4000-8000-%1").arg(i, 12, 10, QChar(u'0')),
                                 QStringLiteral("Scene %1").arg(i), QStringLiteral("Draft/%1.md").arg(i)));
    // Below this size the record would not go behind the queueing call, and the check after stop()
    // would prove nothing. Raise the item count if the limit grows.
    ASSERT_GE(manifestWith(many).size(), ServerSyncCoordinator::recordWrittenAtOnceBelow);
    sync.queueManifest(manifestWith(many), {}, {}, {});
    // Taken before stop(), and with no flush in between: stop() alone has to bring the record to
    // the disk.
    const ManifestOutbox last = outbox();
    sync.stop();
    EXPECT_EQ(ManifestOutbox::decode(readBytes(OutboxFiles::recordFile(bed.folder("a")))), last);
}

// The delayed answer keeps the PUT open for 3 seconds, and the record is read within that time. It
// shows that a text leaves the record when the server has taken it, not when it is sent, so a
// process that ends in between still finds it queued.
TEST(SyncCoordinatorTest, AQueuedTextIsInTheRecordOnDiskWhileItsRequestIsOnItsWay)
{
    SyncTestBed bed;
    ASSERT_TRUE(bed.server().running()) << qPrintable(bed.server().startError());
    bed.putDocument("Draft/a.md", "a\n");
    SyncTestBed::Client &client = bed.addClient("a");
    ServerSyncCoordinator &sync = *client.coordinator;
    sync.start();
    ASSERT_TRUE(SyncTestBed::waitSynced(client));
    bed.server().fail(QJsonObject{{"route", "PUT /api/p/:id/doc"}, {"path", "Draft/a.md"}, {"delayMs", 3000}});
    client.host->editDocument("Draft/a.md", "held\n");
    // From here the request has reached the server but has no answer yet. The record is then read
    // without a flush, since a flush would hide a record that was still unwritten when the text
    // went out.
    ASSERT_TRUE(cloudtest::waitUntil([&bed] { return bed.requestCount("PUT", "/doc") >= 1; }, 20000));
    const std::optional<ManifestOutbox> onDisk =
        ManifestOutbox::decode(readBytes(OutboxFiles::recordFile(bed.folder("a"))));
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(onDisk->writes, (QList<PendingDocumentWrite>{{"Draft/a.md", "held\n", false}}));
    ASSERT_TRUE(SyncTestBed::waitSynced(client));
    EXPECT_EQ(bed.serverText("Draft/a.md"), "held\n");
    // An emptied outbox has no record file at all. The removal goes through the writer as well, so
    // it is waited for before the file is looked for.
    sync.flushOutboxRecord();
    EXPECT_FALSE(QFileInfo::exists(OutboxFiles::recordFile(bed.folder("a"))));
}

// Holds the first record written after arm() on the writer's thread until
// someone waits for the record (flush); counts those waits.
struct RecordHold {
    std::mutex mutex;
    std::condition_variable changed;
    // True from arm() until one record is caught, so a single arm() holds back one write at most.
    bool armed = false;
    bool released = false;
    int flushes = 0;
    // Records let through before the one held.
    int passing = 0;

    // Starts a new round and clears the flush count. With letThrough at 1 the first record passes
    // and the second is held; with 0 the first one is held.
    void arm(int letThrough = 0)
    {
        std::lock_guard lock(mutex);
        armed = true;
        released = false;
        flushes = 0;
        passing = letThrough;
    }
    // Stays in force until the next arm(): a record caught after the release finds the flag set
    // and doesn't block. Calling it more than once, or with nothing held, does no harm.
    void release()
    {
        std::lock_guard lock(mutex);
        released = true;
        changed.notify_all();
    }
    // Gives the writer two callbacks, the first run before a record is written and the second when
    // someone waits for the record. Both point at this object, so a RecordHold is declared ahead
    // of the coordinator that uses it and outlives it.
    OutboxRecordWriter::Probes probes()
    {
        return {[this] {
                    std::unique_lock lock(mutex);
                    // The count goes down only while armed. With passing at 1, the first call sees
                    // 1 and returns, the next sees 0 and goes on to the hold.
                    if (!armed || passing-- > 0)
                        return;
                    // Disarmed before the wait, so that records after this one pass freely. The
                    // wait gives up the mutex while it sleeps, which lets release() and the flush
                    // callback take it.
                    armed = false;
                    changed.wait(lock, [this] { return released; });
                },
                [this] {
                    {
                        // The lock lives in a block of its own because release() locks the same
                        // mutex, and std::mutex can't be locked twice by one thread.
                        std::lock_guard lock(mutex);
                        ++flushes;
                    }
                    release();
                }};
    }
};

// While a large binder's record is still on its way, every other change
// queued is in the record on disk when the queue call returns, as a kill
// right then would find it; a binder alone still goes behind.
TEST(SyncCoordinatorTest, AChangeQueuedBehindALargeBinderRecordIsOnDiskWhenTheCallReturns)
{
    SyncTestBed bed;
    ASSERT_TRUE(bed.server().running()) << qPrintable(bed.server().startError());
    const auto binder = [](int count) {
        QJsonArray items;
        for (int i = 0; i < count; ++i)
            items.append(documentItem(QStringLiteral("A1B2C3D4-0000-4000-8000-%1").arg(i, 12, 10, QChar(u'0')),
                                      QStringLiteral("Scene %1").arg(i), QStringLiteral("Draft/%1.md").arg(i)));
        return manifestWith(items);
    };
    // Two binders that differ by one item, so queueing the second after the first is a real change
    // of the manifest and not a repeat.
    const QByteArray large = binder(5000);
    const QByteArray larger = binder(5001);
    ASSERT_GE(large.size(), ServerSyncCoordinator::recordWrittenAtOnceBelow);

    using Check = std::function<bool(const ManifestOutbox &)>;
    // One kind of change: queue makes it, and inRecord looks for its trace in the record decoded
    // from disk.
    struct Case {
        const char *name;
        std::function<void(ServerSyncCoordinator &)> queue;
        Check inRecord;
    };
    const SyncMovedDocument move{"Draft/1.md", "Draft/Part/1.md", "one\n"};
    const std::vector<Case> cases = {
        {"create", [](ServerSyncCoordinator &s) { s.queueDocumentCreate("new\n", "Draft/new.md"); },
         [](const ManifestOutbox &o) { return o.writes.contains(PendingDocumentWrite{"Draft/new.md", "new\n", true}); }},
        {"text", [](ServerSyncCoordinator &s) { s.queueDocumentWrite("two\n", "Draft/2.md"); },
         [](const ManifestOutbox &o) { return o.writes.contains(PendingDocumentWrite{"Draft/2.md", "two\n", false}); }},
        {"delete", [&larger](ServerSyncCoordinator &s) { s.queueManifest(larger, {}, {}, {"Draft/gone.md"}); },
         [](const ManifestOutbox &o) { return o.deletions.contains("Draft/gone.md"); }},
        {"move", [&large, &move](ServerSyncCoordinator &s) { s.queueManifest(large, {move}, {}, {}); },
         [&move](const ManifestOutbox &o) { return o.documents.contains(move); }},
        {"resource move",
         [&large](ServerSyncCoordinator &s) { s.queueManifest(large, {}, {{"Images/a.png", "Images/b.png"}}, {}); },
         [](const ManifestOutbox &o) { return o.resources.contains(MovedResource{"Images/a.png", "Images/b.png"}); }},
        {"resource upload", [](ServerSyncCoordinator &s) { s.queueResourceWrite("bytes", "Images/c.png"); },
         [](const ManifestOutbox &o) {
             // Matched by path alone, because the entry also has an id that the test doesn't know
             // beforehand.
             return std::any_of(o.resourceWrites.cbegin(), o.resourceWrites.cend(),
                                [](const PendingResourceWrite &w) { return w.relative == "Images/c.png"; });
         }},
    };
    // Each row has its own folder, and with it its own record file, hold and coordinator, so no
    // row sees what another left. The row "resource move" uses the folder c-resource-move.
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        const QString folder = bed.folder(QStringLiteral("c-%1").arg(QString::fromLatin1(row.name).replace(' ', '-')));
        RecordHold hold;
        HeadlessHost host(folder);
        ServerSyncCoordinator::Options options;
        options.recordWriterProbes = hold.probes();
        auto sync = ServerSyncCoordinator::create(bed.link(), std::nullopt, host.syncFolder(), host, "a",
                                                  QStringLiteral("#3B82F6"), std::move(options));
        host.attach(sync);
        const QString record = OutboxFiles::recordFile(folder);

        // Armed before the first binder is queued, so that binder's record is the one stuck on the
        // writer thread. If the second queue call waited for it, the flush count would be 1 and
        // the file would exist.
        hold.arm();
        sync->queueManifest(large, {}, {}, {});
        // A binder alone goes behind: the call did not wait for the record.
        sync->queueManifest(larger, {}, {}, {});
        EXPECT_EQ(hold.flushes, 0);
        EXPECT_FALSE(QFileInfo::exists(record));

        // This call has to wait for the record. The wait runs the flush callback, which lets the
        // held write go, and so the call can return. The file is then read directly, with no flush
        // by the test.
        row.queue(*sync);
        const std::optional<ManifestOutbox> afterKill = ManifestOutbox::decode(readBytes(record));
        if (!afterKill) {
            // Records the failure without leaving the test, because the release and the stop below
            // must still run: a writer left in the hold would keep the coordinator from ending.
            ADD_FAILURE() << "no record on disk";
        } else {
            EXPECT_TRUE(row.inRecord(*afterKill));
            EXPECT_EQ(afterKill, sync->pendingOutbox());
        }

        // Needed when the queued change did not wait after all: the writer would still be held,
        // and stop() has to wait for the writer.
        hold.release();
        sync->stop();
    }
}

// The record a pass stores once the server took a large binder goes
// behind, and so does the one that then drops the emptied outbox: the pass
// ends, and the window goes on, while the first is still being written.
TEST(SyncCoordinatorTest, APassThatDeliveredALargeBinderEndsWithoutWaitingForItsRecord)
{
    SyncTestBed bed;
    ASSERT_TRUE(bed.server().running()) << qPrintable(bed.server().startError());
    QJsonArray items;
    for (int i = 0; i < 5000; ++i)
        items.append(documentItem(QStringLiteral("A1B2C3D4-0000-4000-8000-%1").arg(i, 12, 10, QChar(u'0')),
                                  QStringLiteral("Scene %1").arg(i), QStringLiteral("Draft/%1.md").arg(i)));
    const QByteArray large = manifestWith(items);
    ASSERT_GE(large.size(), ServerSyncCoordinator::recordWrittenAtOnceBelow);

    const QString folder = bed.folder("held");
    RecordHold hold;
    // Put together by hand, so that the probes are in the options when the coordinator is created.
    // It is declared after the hold and so destroyed before it.
    SyncTestBed::Client client;
    client.host = std::make_unique<HeadlessHost>(folder);
    ServerSyncCoordinator::Options options;
    options.recordWriterProbes = hold.probes();
    client.coordinator = ServerSyncCoordinator::create(bed.link(), std::nullopt, client.host->syncFolder(),
                                                       *client.host, "a", QStringLiteral("#3B82F6"), std::move(options));
    client.host->attach(client.coordinator);
    ServerSyncCoordinator &sync = *client.coordinator;
    sync.start();
    // Reaching the synced state with nothing queued comes first, so that the records counted from
    // arm() on are those of the binder.
    ASSERT_TRUE(SyncTestBed::waitSynced(client));

    // The binder's own record lands; the next one, stored as the server
    // takes the binder, is held on its way.
    hold.arm(1);
    sync.queueManifest(large, {}, {}, {});
    // The result and the flush count are kept, and the hold is released, before anything is
    // asserted. A failed ASSERT leaves the test at once and would otherwise do so with the writer
    // still held, and the flush further down would spoil the count.
    const bool synced = SyncTestBed::waitSynced(client);
    const int flushes = hold.flushes;
    hold.release();
    ASSERT_TRUE(synced);
    EXPECT_EQ(flushes, 0);
    // Compared inside EXPECT_TRUE, so a mismatch doesn't print two manifests of 5000 items.
    EXPECT_TRUE(bed.serverManifest() == large);
    // Once the writer is let go the record is gone from the disk.
    sync.flushOutboxRecord();
    EXPECT_FALSE(QFileInfo::exists(OutboxFiles::recordFile(folder)));
    sync.stop();
}

// What a coordinator reads of its folder, read on another thread ahead of
// it, gives the coordinator one made at once would be: the queue read back,
// the orphaned staged files swept, the agreed manifest known. The read holds
// the folder's lock from the start, and gives it up when dropped unused.
TEST(SyncCoordinatorTest, AFolderReadAheadOnAnotherThreadGivesTheCoordinatorMadeAtOnce)
{
    SyncTestBed bed;
    ASSERT_TRUE(bed.server().running()) << qPrintable(bed.server().startError());
    const QString folder = bed.folder("ahead");
    const QByteArray manifest = manifestWith({documentItem(idA, "A", "Draft/a.md")});
    // Puts the agreed manifest and its revision 4 into the folder before a coordinator exists. The
    // 4 checked near the end can therefore only have been read from there.
    ServerSyncState(folder).recordManifestBase(manifest, 4);
    {
        HeadlessHost host(folder);
        auto first = ServerSyncCoordinator::create(bed.link(), std::nullopt, host.syncFolder(), host, "a",
                                                   QStringLiteral("#3B82F6"));
        host.attach(first);
        first->queueDocumentWrite("queued\n", "Draft/a.md");
        first->queueManifest(manifest, {}, {}, {"Draft/gone.md"});
        first->stop();
    }
    // A fresh id belongs to no queued upload, which is what makes this staged file an orphan.
    const QString orphan = OutboxFiles::stagedFile(OutboxFiles::stagingFolder(folder), QUuid::createUuid());
    ASSERT_TRUE(writeBytes(orphan, "left behind"));

    HeadlessHost atOnceHost(folder);
    // The yardstick: what a coordinator made in the ordinary way reads back from the folder. The
    // ones made from a read ahead are compared with it.
    std::optional<ManifestOutbox> atOnce;
    {
        auto made = ServerSyncCoordinator::create(bed.link(), std::nullopt, atOnceHost.syncFolder(), atOnceHost, "a",
                                                  QStringLiteral("#3B82F6"));
        atOnce = made->pendingOutbox();
        made->stop();
    }
    ASSERT_TRUE(atOnce);
    // Put back, since making the coordinator above sweeps the staging folder too, and the read
    // ahead must have something to sweep.
    ASSERT_TRUE(writeBytes(orphan, "left behind"));

    std::shared_ptr<ServerSyncCoordinator::Prepared> prepared;
    std::thread reader([&] { prepared = ServerSyncCoordinator::prepare(atOnceHost.syncFolder()); });
    // Joining before the pointer is read is what makes it visible here without a lock.
    reader.join();
    ASSERT_TRUE(prepared);
    EXPECT_FALSE(QFileInfo::exists(orphan));
    HeadlessHost host(folder);
    {
        // Held by the read ahead: another coordinator is locked out.
        auto other = ServerSyncCoordinator::create(bed.link(), std::nullopt, host.syncFolder(), host, "a",
                                                   QStringLiteral("#3B82F6"));
        EXPECT_TRUE(other->isLockedOut());
    }
    ServerSyncCoordinator::Options options;
    options.prepared = prepared;
    auto sync = ServerSyncCoordinator::create(bed.link(), std::nullopt, host.syncFolder(), host, "a",
                                              QStringLiteral("#3B82F6"), std::move(options));
    host.attach(sync);
    // Drops the test's own reference, so from here on the lock and the data depend on what the
    // coordinator took over from the options.
    prepared.reset();
    EXPECT_FALSE(sync->isLockedOut());
    EXPECT_EQ(sync->pendingOutbox(), atOnce);
    EXPECT_EQ(sync->manifestRev(), 4);
    EXPECT_EQ(sync->monitor().state().manifestBase(), manifest);
    sync->stop();

    // A read ahead that is never used lets the folder go.
    std::thread([&] { prepared = ServerSyncCoordinator::prepare(host.syncFolder()); }).join();
    // Gives up the last reference, and the folder's lock with it. Without this the coordinator
    // made next would be locked out, as the one above was.
    prepared.reset();
    auto after = ServerSyncCoordinator::create(bed.link(), std::nullopt, host.syncFolder(), host, "a",
                                               QStringLiteral("#3B82F6"));
    EXPECT_FALSE(after->isLockedOut());
    // Nothing was started in this test, so the queue has gone through each coordinator unsent and
    // still equals the first reading.
    EXPECT_EQ(after->pendingOutbox(), atOnce);
    after->stop();
}

TEST(SyncCoordinatorTest, ANewerUploadOrADeletionCancelsAQueuedOneAndKnownBytesAreNotSentAgain)
{
    SyncTestBed bed;
    ASSERT_TRUE(bed.server().running()) << qPrintable(bed.server().startError());
    SyncTestBed::Client &client = bed.addClient("a");
    ServerSyncCoordinator &sync = *client.coordinator;
    Completions done;
    const QString staging = OutboxFiles::stagingFolder(bed.folder("a"));

    sync.queueResourceWrite("first", "Images/a.png", done.make("first"));
    // Read before the next call replaces the entry: afterwards nothing leads to the first staged
    // file any more, and its removal could not be checked.
    const QUuid firstID = sync.pendingOutbox()->resourceWrites.first().id;
    sync.queueResourceWrite("second", "Images/a.png", done.make("second"));
    EXPECT_TRUE(done.cancelled("first"));
    EXPECT_FALSE(QFileInfo::exists(OutboxFiles::stagedFile(staging, firstID)));
    ASSERT_EQ(sync.pendingOutbox()->resourceWrites.size(), 1);
    EXPECT_EQ(readBytes(OutboxFiles::stagedFile(staging, sync.pendingOutbox()->resourceWrites.first().id)), "second");

    sync.noteResourceHash("known", "Images/b.png");
    sync.queueResourceWrite("third", "Images/c.png", done.make("third"));
    // Deleting a path ends the upload waiting for it. Images/a.png is not in the list, so its
    // upload is the one left.
    sync.queueManifest(manifestWith({}), {}, {}, {"Images/b.png", "Images/c.png"});
    EXPECT_TRUE(done.cancelled("third"));
    EXPECT_EQ(sync.pendingOutbox()->resourceWrites.size(), 1);

    ASSERT_TRUE(SyncTestBed::waitSynced(client));
    EXPECT_TRUE(done.of("second").ok());
    EXPECT_EQ(cloudtest::heldResource(bed.server(), "p1", "Images/a.png").value("base64").toString(),
              QString::fromLatin1(QByteArray("second").toBase64()));
    // The server now holds these bytes: queued again, they end at once.
    bed.clearLog();
    sync.queueResourceWrite("second", "Images/a.png", done.make("again"));
    // Read without waiting, so the completion must have run inside the queue call. No request is
    // needed, and the outbox stays empty.
    EXPECT_TRUE(done.of("again").ok());
    EXPECT_FALSE(sync.pendingOutbox());
    sync.flushOutboxRecord();
    EXPECT_FALSE(QFileInfo::exists(OutboxFiles::recordFile(bed.folder("a"))));
    // A staged copy goes when its upload ends, whether it was delivered, cancelled or not needed.
    EXPECT_EQ(QDir(staging).entryList(QDir::Files), QStringList());
}

TEST(SyncCoordinatorTest, APassDeliversInOrderDropsTheOutboxAndRunsTheAfterMovesCallback)
{
    SyncTestBed bed;
    ASSERT_TRUE(bed.server().running()) << qPrintable(bed.server().startError());
    bed.putDocument("Draft/a.md", "a\n");
    bed.putResource("old.png", "png");
    bed.putResource("x.png", "x");
    SyncTestBed::Client &client = bed.addClient("a");
    ServerSyncCoordinator &sync = *client.coordinator;
    sync.start();
    ASSERT_TRUE(SyncTestBed::waitSynced(client));
    // Clears what the first sync left in the log, so the list compared below holds the requests of
    // this delivery alone.
    bed.clearLog();

    bool afterMoves = false;
    const QByteArray manifest = manifestWith({documentItem(idA, "A", "Draft/b.md")});
    // Queued as upload, text, then manifest with moves and a deletion, but sent in another order:
    // resource moves, uploads, document renames, texts, the manifest, and the deletions last.
    // Files are thus in place before the manifest that names them, and go only after one that
    // doesn't.
    sync.queueResourceWrite("new", "Images/new.png");
    sync.queueDocumentWrite("fresh\n", "Draft/c.md");
    sync.queueManifest(manifest, {{"Draft/a.md", "Draft/b.md", "a\n"}}, {{"old.png", "moved.png"}}, {"x.png"},
                       [&afterMoves] { afterMoves = true; });
    ASSERT_TRUE(SyncTestBed::waitSynced(client));
    EXPECT_TRUE(afterMoves);
    EXPECT_EQ(requestLine(bed.server()), (QStringList{"POST /files/move", "PUT /resource", "POST /doc/rename",
                                                      "PUT /doc", "PUT /manifest", "DELETE /files"}));
    EXPECT_EQ(sync.activity().uploading, 0);
    EXPECT_TRUE(sync.activity().lastSynced);
    EXPECT_FALSE(sync.pushWorkerRunning());
    sync.flushOutboxRecord();
    EXPECT_FALSE(QFileInfo::exists(OutboxFiles::recordFile(bed.folder("a"))));
    const QJsonObject held = bed.content();
    EXPECT_TRUE(held.value("docs").toObject().contains("Draft/b.md"));
    EXPECT_FALSE(held.value("resources").toObject().contains("x.png"));
    EXPECT_TRUE(held.value("resources").toObject().contains("moved.png"));
}

TEST(SyncCoordinatorTest, AFailingPassBacksOffKeepsEverythingQueuedAndNeverSendsTheDeletions)
{
    // The pause doubles from 2 seconds and stops at 30: step 3 gives 16, step 4 would give 32 and
    // is cut to 30, and step 6 stays there.
    EXPECT_EQ((QList<double>{ServerSyncCoordinator::pushPause(0), ServerSyncCoordinator::pushPause(1),
                             ServerSyncCoordinator::pushPause(2), ServerSyncCoordinator::pushPause(3),
                             ServerSyncCoordinator::pushPause(4), ServerSyncCoordinator::pushPause(6)}),
              (QList<double>{2, 4, 8, 16, 30, 30}));
    SyncTestBed bed;
    ASSERT_TRUE(bed.server().running()) << qPrintable(bed.server().startError());
    // Shortens the pauses while it is in scope, so the failed passes below follow each other
    // quickly. It has to live until the test ends.
    const TimeScale fast(0.02);
    SyncTestBed::Client &client = bed.addClient("a");
    ServerSyncCoordinator &sync = *client.coordinator;
    sync.start();
    ASSERT_TRUE(SyncTestBed::waitSynced(client));
    bed.putResource("x.png", "x");

    // The last argument limits the error to three answers, after which the route works again.
    // Resource moves go out ahead of the manifest, so "no" is the first error of a pass and
    // "Storage is full." a later one.
    cloudtest::answerJson(bed.server(), "PUT /api/p/:id/manifest", 500, QJsonObject{{"error", "Storage is full."}}, {}, 3);
    cloudtest::answerJson(bed.server(), "POST /api/p/:id/files/move", 500, QJsonObject{{"error", "no"}}, {}, 3);
    sync.queueManifest(manifestWith({}), {}, {{"a.png", "b.png"}}, {"x.png"});
    sync.queueDocumentWrite("written\n", "Draft/w.md");
    ASSERT_TRUE(cloudtest::waitUntil([&client] {
        return !client.host->phases.isEmpty() && client.host->phases.last().kind == ServerSyncPhase::Kind::failed;
    }));
    // The first error of the pass is the one shown; the write still went.
    EXPECT_EQ(client.host->phases.last().message, "no");
    EXPECT_EQ(bed.serverText("Draft/w.md"), "written\n");
    EXPECT_TRUE(sync.pendingOutbox()->manifestPending);
    EXPECT_TRUE(sync.pendingOutbox()->writes.isEmpty());
    // The deletions wait for the manifest. Sent now, they could take away files that the manifest
    // still held by the server uses.
    EXPECT_EQ(bed.requestCount("DELETE", "/files"), 0);
    // Three failed passes later the server takes the manifest; the move is
    // of a file the server never had, which leaves nothing to move: it no
    // longer holds the deletions back.
    ASSERT_TRUE(cloudtest::waitUntil([&bed] { return bed.requestCount("PUT", "/manifest") >= 4; }));
    // The count includes the three refused requests, so the fourth is the one that gets through,
    // and only then may the single DELETE follow.
    ASSERT_TRUE(cloudtest::waitUntil([&bed] { return bed.requestCount("DELETE", "/files") == 1; }));
    EXPECT_FALSE(bed.content().value("resources").toObject().contains("x.png"));
    EXPECT_TRUE(cloudtest::waitUntil([&sync] { return !sync.pendingOutbox(); }));
}

TEST(SyncCoordinatorTest, StagedFilesThatAreMissingOrTooLargeEndTheirUploadButNotThePass)
{
    SyncTestBed bed;
    ASSERT_TRUE(bed.server().running()) << qPrintable(bed.server().startError());
    SyncTestBed::Client &client = bed.addClient("a");
    ServerSyncCoordinator &sync = *client.coordinator;
    Completions done;
    // The upload is four bytes long, so it is this answer, not its size, that makes it too large.
    cloudtest::answerJson(bed.server(), "PUT /api/p/:id/resource", 413, QJsonObject{{"error", "too large"}});
    sync.queueResourceWrite("huge", "huge.bin", done.make("huge"));
    sync.queueResourceWrite("lost", "lost.bin", done.make("lost"));
    // The entry queued last belongs to "lost". Removing its staged file leaves a queued upload
    // whose bytes can't be read, while "huge" keeps its own.
    QFile::remove(OutboxFiles::stagedFile(OutboxFiles::stagingFolder(bed.folder("a")),
                                          sync.pendingOutbox()->resourceWrites.last().id));
    sync.start();
    ASSERT_TRUE(SyncTestBed::waitSynced(client));
    // Both completions have run although the client counts as synced: an upload that can't succeed
    // leaves the queue with a failure and doesn't make the pass fail.
    ASSERT_TRUE(done.has("huge") && done.has("lost"));
    EXPECT_EQ(done.of("huge").failure().kind, ServerFailure::Kind::tooLarge);
    EXPECT_EQ(done.of("lost").failure().kind, ServerFailure::Kind::file);
    // The refused bytes are remembered: queued again, they are not sent.
    sync.queueResourceWrite("huge", "huge.bin", done.make("again"));
    // Success here means there is nothing left to send. It doesn't mean that the server holds the
    // file, since it refused these bytes.
    EXPECT_TRUE(done.of("again").ok());
}

TEST(SyncCoordinatorTest, StagingCopiesInTheBackgroundAndTheNewestCallForAPathWins)
{
    SyncTestBed bed;
    ASSERT_TRUE(bed.server().running()) << qPrintable(bed.server().startError());
    SyncTestBed::Client &client = bed.addClient("a");
    ServerSyncCoordinator &sync = *client.coordinator;
    Completions done;
    const QString source = bed.folder("source.png");
    ASSERT_TRUE(writeBytes(source, "one"));
    // Copying runs in the background, so either copy could finish first. The order of the calls
    // decides, not the order of the copies: "older" is cancelled even if its copy is ready sooner.
    sync.queueResourceFile(source, "Images/p.png", done.make("older"));
    sync.queueResourceFile(source, "Images/p.png", done.make("newer"));
    sync.queueResourceFile(bed.folder("nothing-here.png"), "Images/q.png", done.make("missing"));
    // Each of the three calls ends exactly one name, so a size of 3 means that nothing is still
    // being copied or sent.
    ASSERT_TRUE(cloudtest::waitUntil([&done] { return done.results.size() == 3; }));
    EXPECT_TRUE(done.cancelled("older"));
    EXPECT_EQ(done.of("missing").failure().kind, ServerFailure::Kind::file);
    EXPECT_TRUE(done.of("newer").ok());
    EXPECT_EQ(cloudtest::heldResource(bed.server(), "p1", "Images/p.png").value("sha256").toString(),
              ServerHash::hexData("one"));
    EXPECT_EQ(QDir(OutboxFiles::stagingFolder(bed.folder("a"))).entryList(QDir::Files), QStringList());
}

TEST(SyncCoordinatorTest, StopDropsLateResultsFailsWaitingCompletionsAndKeepsTheOutbox)
{
    SyncTestBed bed;
    ASSERT_TRUE(bed.server().running()) << qPrintable(bed.server().startError());
    SyncTestBed::Client &client = bed.addClient("a");
    ServerSyncCoordinator &sync = *client.coordinator;
    Completions done;
    // A start still under way when the project closes.
    bed.server().fail(QJsonObject{{"route", "GET /api/p/:id/manifest"}, {"delayMs", 400}});
    // Refuses the first two uploads with an error that is worth trying again, so both should still
    // be queued when the coordinator stops.
    cloudtest::answerJson(bed.server(), "PUT /api/p/:id/resource", 503, QJsonObject{{"error", "later"}}, {}, 2);
    sync.start();
    sync.queueResourceWrite("1", "one.png", done.make("one"));
    sync.queueResourceWrite("2", "two.png", done.make("two"));
    // The condition can't come true, so this simply lets 100 ms pass. That is well below the 400
    // ms delay, and the start is still waiting for its manifest when stop() comes.
    cloudtest::waitUntil([] { return false; }, 100);
    sync.stop();
    EXPECT_TRUE(done.cancelled("one") && done.cancelled("two"));
    EXPECT_EQ(sync.phase(), ServerSyncPhase::idle());
    // Counted after stop(), so a late answer that still reached the host would show as a larger
    // number once the delayed request has ended.
    const qsizetype told = client.host->phases.size();
    ASSERT_TRUE(waitQuiet());
    EXPECT_EQ(sync.phase(), ServerSyncPhase::idle());
    EXPECT_EQ(client.host->phases.size(), told);
    // The cancelled completions tell the callers that nobody will report to them any more. The
    // uploads themselves stay in the record, both of them.
    EXPECT_EQ(ManifestOutbox::decode(readBytes(OutboxFiles::recordFile(bed.folder("a"))))->resourceWrites.size(), 2);

    // The next coordinator for the folder sends what was queued.
    bed.renewCoordinator(client);
    // Read back from the record. The completions are not part of it, as callbacks can't be stored,
    // so these uploads finish without telling anyone.
    EXPECT_EQ(client.coordinator->pendingOutbox()->resourceWrites.size(), 2);
    client.coordinator->start();
    ASSERT_TRUE(SyncTestBed::waitSynced(client));
    EXPECT_TRUE(bed.content().value("resources").toObject().contains("two.png"));
}

TEST(SyncCoordinatorTest, AQueuedMoveIsNotPulledBackAndAMoveOfAPathTheServerLacksMakesTheDocument)
{
    SyncTestBed bed;
    ASSERT_TRUE(bed.server().running()) << qPrintable(bed.server().startError());
    bed.putDocument("Draft/a.md", "a\n");
    bed.putResource("r.png", "png");
    SyncTestBed::Client &client = bed.addClient("a");
    ServerSyncCoordinator &sync = *client.coordinator;
    // Moved here before the first look at the server, which still lists
    // the document under its old name while the move waits behind a slow
    // resource move.
    bed.server().post(QStringLiteral("/__test/fail"),
                      QJsonObject{{"route", "POST /api/p/:id/files/move"}, {"delayMs", 1500}});
    // Puts the file where the move takes it, as the working copy already looks when a move is
    // queued.
    ASSERT_TRUE(writeBytes(QDir(client.host->workingCopy()).filePath("Draft/b.md"), "a\n"));
    sync.queueManifest(manifestWith({documentItem(idA, "A", "Draft/b.md")}), {{"Draft/a.md", "Draft/b.md", "a\n"}},
                       {{"r.png", "s.png"}}, {});
    sync.start();
    ASSERT_TRUE(cloudtest::waitUntil([&sync] { return !sync.pendingOutbox(); }));
    ASSERT_TRUE(SyncTestBed::waitSynced(client));
    // The first look at the server went through without a failure.
    for (const ServerSyncPhase &phase : client.host->phases)
        EXPECT_NE(phase.kind, ServerSyncPhase::Kind::failed) << qPrintable(phase.message);
    // The server still listed Draft/a.md while the move was waiting. A plain comparison would have
    // fetched it as a new document, so the queued move has to be taken into account.
    EXPECT_FALSE(client.host->fileBytes("Draft/a.md"));
    EXPECT_EQ(bed.serverText("Draft/b.md"), "a\n");
    EXPECT_FALSE(bed.content().value("docs").toObject().contains("Draft/a.md"));

    // A move sent again, or of a document another writer took away: the
    // document is made where it went, and nothing waits behind the move.
    ASSERT_TRUE(writeBytes(QDir(client.host->workingCopy()).filePath("Draft/c.md"), "c\n"));
    // Draft/a.md is gone from the server by now, so there is nothing to rename. The text carried
    // by the move is what lets the document be made at Draft/c.md.
    sync.queueManifest(manifestWith({documentItem(idA, "A", "Draft/b.md"), documentItem(idB, "C", "Draft/c.md")}),
                       {{"Draft/a.md", "Draft/c.md", "c\n"}}, {}, {});
    ASSERT_TRUE(cloudtest::waitUntil([&sync] { return !sync.pendingOutbox(); }));
    EXPECT_EQ(bed.serverText("Draft/c.md"), "c\n");
    EXPECT_EQ(sync.phase().kind, ServerSyncPhase::Kind::synced) << qPrintable(sync.phase().message);
}

TEST(SyncCoordinatorTest, AStartThatFailsIsTriedAgainUntilLiveSyncRuns)
{
    SyncTestBed bed;
    ASSERT_TRUE(bed.server().running()) << qPrintable(bed.server().startError());
    const TimeScale fast(0.02);
    SyncTestBed::Client &client = bed.addClient("a");
    // Fails the first two requests for the manifest, then lets them through. The start has to try
    // again by itself, as the test calls start() once.
    cloudtest::answerJson(bed.server(), "GET /api/p/:id/manifest", 503, QJsonObject{{"error", "Down for a moment."}},
                          {}, 2);
    client.coordinator->start();
    ASSERT_TRUE(SyncTestBed::waitSynced(client));
    // Searches the whole history of phases, because the last one is already the synced state and
    // the failure lies before it.
    EXPECT_TRUE(std::any_of(client.host->phases.cbegin(), client.host->phases.cend(), [](const ServerSyncPhase &phase) {
        return phase.kind == ServerSyncPhase::Kind::failed && phase.message.contains("Down for a moment");
    }));
    // Live sync runs: another writer's document arrives.
    bed.putDocument("Draft/later.md", "later\n");
    EXPECT_TRUE(cloudtest::waitUntil([&client] { return client.host->fileBytes("Draft/later.md") == "later\n"; }));
}
