// One program syncs a working copy at a time: a second one, in another
// process or the same, opens it without syncing and says why; once the
// first has stopped or died, the next one syncs it again.
#include "tests/QStringPrinting.h"
#include "ClientProcess.h"
#include "SyncTestBed.h"
#include "TestFiles.h"

#include "VeltoCore/sync/ManifestOutbox.h"
#include "VeltoCore/sync/SyncFolderLock.h"

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::synctest;

TEST(SyncLockTest, ASecondProgramOpensTheWorkingCopyWithoutSyncingItAndSaysWhy)
{
    SyncTestBed bed;
    ASSERT_TRUE(bed.server().running()) << qPrintable(bed.server().startError());
    bed.putManifest(manifestWith({}));
    bed.putDocument("Draft/Chapter.md", "one\n");
    ClientProcess::Setup setup;
    setup.folder = bed.folder("client");
    setup.base = bed.server().baseURL().toString();
    setup.project = bed.project().id;
    setup.key = bed.project().owner;
    setup.run = "run-0";
    setup.edits = 1;
    setup.hold = true;
    ClientProcess first(setup);
    ASSERT_TRUE(first.started());
    ASSERT_TRUE(first.waitSynced()) << qPrintable(first.errors());
    const QByteArray outbox = readBytes(OutboxFiles::recordFile(setup.folder));

    // This process opens the same working copy.
    HeadlessHost host(setup.folder);
    std::shared_ptr<ServerSyncCoordinator> second =
        ServerSyncCoordinator::create(bed.link(), std::nullopt, setup.folder, host, "second", "#3B82F6");
    host.attach(second);
    EXPECT_TRUE(second->isLockedOut());
    bed.clearLog();
    second->start();
    ASSERT_EQ(host.phases.size(), 1);
    const ServerSyncPhase &told = host.phases.first();
    EXPECT_EQ(told.kind, ServerSyncPhase::Kind::failed);
    EXPECT_TRUE(told.isTerminal());
    EXPECT_EQ(told.message, SyncFolderLock::busyMessage(first.pid()));
    EXPECT_TRUE(told.message.contains(QString("process %1").arg(first.pid()))) << qPrintable(told.message);
    // The writer's edits stay in the working copy; nothing is queued,
    // sent or recorded in the other program's bookkeeping.
    // The writer types below what the file holds (the first program's
    // line among it).
    const QString onDisk = host.localText("Draft/Chapter.md").value_or(QString());
    ASSERT_EQ(onDisk, QStringLiteral("one\nrun-0-0\n"));
    host.editDocument("Draft/Chapter.md", onDisk + "second-1-0\n");
    host.writeResource("Images/a.png", "png");
    second->queueResourceWrite("png", "Images/a.png");
    cloudtest::waitUntil([] { return false; }, 300);
    EXPECT_EQ(readBytes(OutboxFiles::recordFile(setup.folder)), outbox);
    EXPECT_EQ(bed.requestCount("PUT", "/doc"), 0);
    EXPECT_EQ(bed.requestCount("PUT", "/resource"), 0);
    EXPECT_EQ(bed.requestCount("PUT", "/manifest"), 0);
    EXPECT_FALSE(bed.serverText("Draft/Chapter.md").contains("second-1-0"));
    second->stop();

    // The first program dies without giving the lock up: the next one
    // syncs.
    first.kill();
    std::shared_ptr<ServerSyncCoordinator> third =
        ServerSyncCoordinator::create(bed.link(), std::nullopt, setup.folder, host, "third", "#3B82F6");
    host.attach(third);
    EXPECT_FALSE(third->isLockedOut());
    third->start();
    ASSERT_TRUE(cloudtest::waitUntil([&] { return third->phase().kind == ServerSyncPhase::Kind::synced; }, 30000));
    ASSERT_TRUE(finish(third->monitor().sweep())->ok());
    // Killed, the first program may not have written its last bookkeeping
    // (the base its push left): then the next one finds its own push on the
    // server and sends the working copy's newer text on it. Either way no
    // line of the first program's is lost.
    const QString server = bed.serverText("Draft/Chapter.md");
    EXPECT_TRUE(server == QStringLiteral("one\nrun-0-0\n") || server == QStringLiteral("one\nrun-0-0\nsecond-1-0\n"))
        << qPrintable(server);

    // In one process too, and a stopped coordinator gives the lock up.
    std::shared_ptr<ServerSyncCoordinator> fourth =
        ServerSyncCoordinator::create(bed.link(), std::nullopt, setup.folder, host, "fourth", "#3B82F6");
    EXPECT_TRUE(fourth->isLockedOut());
    third->stop();
    std::shared_ptr<ServerSyncCoordinator> fifth =
        ServerSyncCoordinator::create(bed.link(), std::nullopt, setup.folder, host, "fifth", "#3B82F6");
    EXPECT_FALSE(fifth->isLockedOut());
    fifth->stop();
    host.attach(nullptr);
    ASSERT_TRUE(waitQuiet());
}
