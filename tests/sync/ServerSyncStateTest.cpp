#include "tests/QStringPrinting.h"
#include "VeltoCore/cloud/ServerHash.h"
#include "VeltoCore/sync/ServerSyncState.h"
#include "VeltoCore/sync/SyncFileWriter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <future>
#include <optional>
#include <memory>
#include <gtest/gtest.h>

#include "TestFiles.h"

using namespace velto;

namespace {

QStringList baseFiles(const QTemporaryDir &dir)
{
    return QDir(dir.filePath("bases")).entryList(QDir::Files, QDir::Name);
}

} // namespace

TEST(ServerSyncStateTest, AFreshFolderHasNoBookkeepingAndWritesSortedIndentedJson)
{
    QTemporaryDir dir;
    ServerSyncState state(dir.path());
    EXPECT_EQ(state.manifestRev(), -1);
    EXPECT_TRUE(state.docs().isEmpty());
    EXPECT_TRUE(state.files().isEmpty());
    EXPECT_FALSE(state.manifestBase());
    EXPECT_TRUE(QDir(dir.filePath("bases")).exists());

    state.save();
    const QByteArray saved = synctest::readBytes(dir.filePath("sync-state.json"));
    EXPECT_LT(saved.indexOf("\"docs\""), saved.indexOf("\"files\""));
    EXPECT_LT(saved.indexOf("\"files\""), saved.indexOf("\"manifestRev\""));
    EXPECT_TRUE(saved.contains("\"files\" : {")) << saved.constData();
    EXPECT_TRUE(saved.contains('\n'));
}

TEST(ServerSyncStateTest, ReadsBackWhatItWroteAndTreatsDamagedFilesAsAFreshStart)
{
    QTemporaryDir dir;
    {
        ServerSyncState state(dir.path());
        state.recordBase("one", ServerHash::hex("one"), "a.md");
        state.setFileStamp("12-345", "img.png");
        state.recordManifestBase("{\"items\":[]}", 7);
    }
    ServerSyncState again(dir.path());
    EXPECT_EQ(again.manifestRev(), 7);
    EXPECT_EQ(again.baseText("a.md"), QString("one"));
    EXPECT_EQ(again.fileStamp("img.png"), QString("12-345"));
    EXPECT_EQ(again.manifestBase(), QByteArray("{\"items\":[]}"));

    struct Case {
        const char *json;
        qint64 rev;
        bool hasDoc;
    };
    const Case cases[] = {
        {R"({"docs":{"a.md":{"baseHash":"x","seenHashes":[]}},"manifestRev":4})", 4, true}, // no "files"
        {R"({"docs":{"a.md":{"baseHash":"x","seenHashes":[]}},"files":null,"manifestRev":4})", 4, true},
        {R"({"files":{},"manifestRev":4})", -1, false},                                   // no "docs"
        {R"({"docs":{"a.md":{"baseHash":"x"}},"files":{},"manifestRev":4})", -1, false},  // no "seenHashes"
        {R"({"docs":{},"files":{},"manifestRev":"4"})", -1, false},
        {"not json", -1, false},
    };
    for (const Case &c : cases) {
        QTemporaryDir other;
        ASSERT_TRUE(synctest::writeBytes(other.filePath("sync-state.json"), c.json));
        ServerSyncState state(other.path());
        EXPECT_EQ(state.manifestRev(), c.rev) << c.json;
        EXPECT_EQ(state.hasDocument("a.md"), c.hasDoc) << c.json;
        EXPECT_TRUE(state.files().isEmpty()) << c.json;
    }
}

TEST(ServerSyncStateTest, BasesKeepTwentyFourSeenHashesAndArePrunedWhenNothingNamesThem)
{
    QTemporaryDir dir;
    ServerSyncState state(dir.path());
    // The same hash again rewrites the file and keeps the seen hashes.
    state.recordBase("v0", ServerHash::hex("v0"), "a.md");
    state.recordBase("v0", ServerHash::hex("v0"), "a.md");
    EXPECT_TRUE(state.seenHashes("a.md").isEmpty());
    for (int i = 1; i <= 25; ++i)
        state.recordBase(QString("v%1").arg(i), ServerHash::hex(QString("v%1").arg(i)), "a.md");
    const QStringList seen = state.seenHashes("a.md");
    ASSERT_EQ(seen.size(), 24);
    EXPECT_EQ(seen.first(), ServerHash::hex("v1")); // v0 dropped
    EXPECT_EQ(seen.last(), ServerHash::hex("v24"));
    // The current base and the one just superseded stay on disk.
    EXPECT_EQ(baseFiles(dir), (QStringList{ServerHash::hex("v24") + ".txt", ServerHash::hex("v25") + ".txt"}));

    // Two documents with the same text share one base file; a forgotten
    // document's file stays until another base changes.
    state.recordBase("shared", ServerHash::hex("shared"), "b.md");
    state.recordBase("shared", ServerHash::hex("shared"), "c.md");
    state.forgetDocument("b.md");
    state.forgetDocument("c.md");
    EXPECT_TRUE(baseFiles(dir).contains(ServerHash::hex("shared") + ".txt"));
    state.recordBase("v26", ServerHash::hex("v26"), "a.md");
    EXPECT_FALSE(baseFiles(dir).contains(ServerHash::hex("shared") + ".txt"));
}

TEST(ServerSyncStateTest, ABaseIsRecordedOnlyUnderAContentHashAndOnlyWhenItsFileIsWritten)
{
    QTemporaryDir dir;
    ServerSyncState state(dir.path());
    // A hash from the server names the base file: one that could name a
    // path elsewhere is never taken.
    for (const QString &hash : {QString("../../outside"), QString("/tmp/x"), QString("ABC"),
                                ServerHash::hex("t").toUpper()}) {
        state.recordBase("t", hash, "a.md");
        EXPECT_FALSE(state.hasDocument("a.md")) << qPrintable(hash);
    }
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("outside.txt")));
    EXPECT_TRUE(baseFiles(dir).isEmpty());

    // A base file that cannot be written changes nothing at all.
    ASSERT_TRUE(QDir(dir.filePath("bases")).removeRecursively());
    ASSERT_TRUE(synctest::writeBytes(dir.filePath("bases"), "a file where the folder was"));
    state.recordBase("t", ServerHash::hex("t"), "a.md");
    EXPECT_FALSE(state.hasDocument("a.md"));
}

TEST(ServerSyncStateTest, RenamesMoveTheDocStateAndWriteNothingWhenThereIsNothingToMove)
{
    QTemporaryDir dir;
    ServerSyncState state(dir.path());
    state.recordBase("one", ServerHash::hex("one"), "a.md");
    state.recordBase("two", ServerHash::hex("two"), "b.md");
    QFile::remove(dir.filePath("sync-state.json"));
    state.renameDocument("a.md", "a.md");
    state.renameDocument("none.md", "x.md");
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("sync-state.json")));
    state.renameDocument("a.md", "b.md");
    EXPECT_FALSE(state.hasDocument("a.md"));
    EXPECT_EQ(state.baseText("b.md"), QString("one"));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("sync-state.json")));
}

TEST(ServerSyncStateTest, MonitorsOfOneFolderShareOneState)
{
    QTemporaryDir dir;
    const auto first = ServerSyncState::shared(dir.path());
    const auto second = ServerSyncState::shared(dir.path() + "/");
    EXPECT_EQ(first.get(), second.get());
    QTemporaryDir other;
    EXPECT_NE(ServerSyncState::shared(other.path()).get(), first.get());
}

TEST(ServerSyncStateTest, ABatchWritesTheStateRarelyButNotesPushesAtOnceAndLeavesEverythingOnDisk)
{
    QTemporaryDir dir;
    auto state = std::make_shared<ServerSyncState>(dir.path());
    const auto onDisk = [&dir] { return ServerSyncState(dir.path()); };
    {
        const ServerSyncState::SaveBatch batch(state);
        const qint64 before = state->writes();
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < 200; ++i) {
            const QString text = QString("text %1").arg(i);
            state->recordBase(text, ServerHash::hex(text), QString("Draft/%1.md").arg(i));
        }
        // One write at the start, then at most one a write interval.
        EXPECT_LE(state->writes() - before, 2 + timer.elapsed() / ServerSyncState::batchWriteIntervalMs);
        // A text about to be sent is on disk before the call returns.
        state->notePush("sent", ServerHash::hex("sent"), "Draft/0.md");
        EXPECT_EQ(onDisk().pushedText("Draft/0.md"), QString("sent"));
        // Held back unless a write interval has passed since the batch's
        // last write (on a loaded machine the loop alone can take that
        // long): what decides is whether the state was written, not a
        // clock of the test's own.
        const qint64 writesBefore = state->writes();
        state->recordBase("after", ServerHash::hex("after"), "Draft/1.md");
        if (state->writes() == writesBefore) {
            EXPECT_NE(onDisk().baseText("Draft/1.md"), QString("after"));
        }
    }
    // Closing the batch writes what it held back.
    const ServerSyncState read = onDisk();
    EXPECT_EQ(read.docs().size(), 200);
    EXPECT_EQ(read.baseText("Draft/1.md"), QString("after"));
    EXPECT_EQ(read.baseText("Draft/199.md"), QString("text 199"));
    // Outside a batch every change is written through.
    const qint64 before = state->writes();
    state->setFileStamp("1-2", "img.png");
    EXPECT_EQ(state->writes(), before + 1);
    EXPECT_EQ(onDisk().fileStamp("img.png"), QString("1-2"));
}

TEST(ServerSyncStateTest, EveryRecentPushIsKnownAfterARestartAnswerOrNot)
{
    QTemporaryDir dir;
    {
        ServerSyncState state(dir.path());
        for (int i = 0; i < 3; ++i) {
            const QString text = QString("push %1").arg(i);
            state.notePush(text, ServerHash::hex(text), "Draft/a.md");
        }
        // An answered push stays known: a late copy of it may still land.
        state.recordBase("push 2", ServerHash::hex("push 2"), "Draft/a.md");
        state.notePushedHash(ServerHash::hex("sealed"), "Draft/b.md");
        state.notePush("x", "not a hash", "Draft/b.md");
    }
    EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath(ServerSyncState::pushesFileName)));
    ServerSyncState read(dir.path());
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(read.isOwnPush("Draft/a.md", ServerHash::hex(QString("push %1").arg(i)))) << i;
    EXPECT_EQ(read.pushedText("Draft/a.md"), QString("push 2"));
    EXPECT_TRUE(read.isOwnPush("Draft/b.md", ServerHash::hex("sealed")));
    EXPECT_FALSE(read.isOwnPush("Draft/a.md", ServerHash::hex("never sent")));
    EXPECT_FALSE(read.isOwnPush("Draft/b.md", ServerHash::hex("push 0")));

    // Only the latest ones are kept; a forgotten document keeps none.
    for (int i = 0; i < ServerSyncState::maxPushedHashes + 5; ++i)
        read.notePushedHash(ServerHash::hex(QString("more %1").arg(i)), "Draft/a.md");
    EXPECT_FALSE(read.isOwnPush("Draft/a.md", ServerHash::hex("more 0")));
    EXPECT_TRUE(read.isOwnPush("Draft/a.md", ServerHash::hex(QString("more %1").arg(ServerSyncState::maxPushedHashes + 4))));
    read.forgetDocument("Draft/b.md");
    EXPECT_FALSE(ServerSyncState(dir.path()).isOwnPush("Draft/b.md", ServerHash::hex("sealed")));
}

TEST(ServerSyncStateTest, ABatchHandsItsBaseFilesToTheWriterYetReadsThemAndNotesPushesOnDiskAtOnce)
{
    QTemporaryDir dir;
    auto state = std::make_shared<ServerSyncState>(dir.path());
    const QString basesFolder = dir.filePath("bases");
    const auto onDisk = [&](const QString &text) {
        return QFileInfo::exists(QDir(basesFolder).filePath(ServerHash::hex(text) + ".txt"));
    };
    // The writer's thread is held until the checks below are done (and let
    // go on every path, so a failure never leaves it waiting).
    std::promise<void> release;
    SyncFileWriter::post([held = release.get_future().share()] { held.wait(); });
    struct Release {
        std::promise<void> &promise;
        bool done = false;
        void now()
        {
            if (!std::exchange(done, true))
                promise.set_value();
        }
        ~Release() { now(); }
    } releaser{release};
    {
        const ServerSyncState::SaveBatch batch(state);
        const int documents = ServerSyncState::maxPendingBases + 6;
        for (int i = 0; i < documents; ++i) {
            const QString text = QString("text %1").arg(i);
            state->recordBase(text, ServerHash::hex(text), QString("Draft/%1.md").arg(i));
        }
        // Recorded and read back from memory, with no file made yet; beyond
        // what may wait for the writer, written at once.
        EXPECT_EQ(state->baseText("Draft/7.md"), QString("text 7"));
        EXPECT_EQ(state->docs().size(), documents);
        EXPECT_FALSE(onDisk("text 7"));
        EXPECT_TRUE(onDisk(QString("text %1").arg(documents - 1)));
        // A text about to be sent is on disk before the call returns, held
        // writer or not.
        state->notePush("sent", ServerHash::hex("sent"), "Draft/0.md");
        EXPECT_TRUE(onDisk("sent"));
        const QByteArray notes = synctest::readBytes(dir.filePath(ServerSyncState::pushesFileName))
                                 + synctest::readBytes(dir.filePath(ServerSyncState::pushLogFileName));
        EXPECT_TRUE(notes.contains(ServerHash::hex("sent").toUtf8()));
        releaser.now();
    }
    // The batch's close leaves every base and the state naming them on disk.
    const int documents = ServerSyncState::maxPendingBases + 6;
    for (int i = 0; i < documents; ++i)
        EXPECT_TRUE(onDisk(QString("text %1").arg(i))) << i;
    const ServerSyncState read(dir.path());
    EXPECT_EQ(read.docs().size(), documents);
    EXPECT_EQ(read.baseText("Draft/49.md"), QString("text 49"));
    EXPECT_EQ(read.pushedText("Draft/0.md"), QString("sent"));
}

// A large manifest base goes to the writer's thread with the state naming
// its revision behind it: the call, in a batch or not, does not wait for a
// writer that is busy, the disk meanwhile holds the revision and bytes
// agreed before, and afterwards the new ones.
TEST(ServerSyncStateTest, ALargeManifestBaseLandsBehindTheCallWithTheStateAfterIt)
{
    const QByteArray small = "{\"items\":[]}";
    const QByteArray large = "{\"items\":[" + QByteArray(ServerSyncState::largeManifestBase, ' ') + "]}";
    for (const bool inBatch : {false, true}) {
        SCOPED_TRACE(inBatch ? "in a batch" : "alone");
        QTemporaryDir dir;
        auto state = std::make_shared<ServerSyncState>(dir.path());
        state->recordManifestBase(small, 7);
        const auto revOnDisk = [&dir] {
            return synctest::readBytes(dir.filePath(ServerSyncState::stateFileName)).contains("\"manifestRev\" : 7");
        };
        ASSERT_TRUE(revOnDisk());

        // The writer's thread is held (at most a while, so that a call that
        // waits for it ends and fails the check instead of hanging).
        std::promise<void> release;
        auto heldDone = std::make_shared<std::atomic<bool>>(false);
        SyncFileWriter::post([held = release.get_future().share(), heldDone] {
            held.wait_for(std::chrono::seconds(10));
            heldDone->store(true);
        });
        struct Release {
            std::promise<void> &promise;
            bool done = false;
            void now()
            {
                if (!std::exchange(done, true))
                    promise.set_value();
            }
            ~Release() { now(); }
        } releaser{release};
        {
            std::optional<ServerSyncState::SaveBatch> batch;
            if (inBatch)
                batch.emplace(state);
            state->recordManifestBase(large, 9);
            state->setFileStamp("12-345", "img.png");
        }
        EXPECT_FALSE(heldDone->load());
        EXPECT_EQ(state->manifestRev(), 9);
        EXPECT_TRUE(state->manifestBase() == large);
        EXPECT_TRUE(revOnDisk());
        EXPECT_TRUE(synctest::readBytes(dir.filePath(ServerSyncState::manifestBaseFileName)) == small);
        releaser.now();

        const ServerSyncState read(dir.path());
        EXPECT_EQ(read.manifestRev(), 9);
        EXPECT_TRUE(read.manifestBase() == large);
        EXPECT_EQ(read.fileStamp("img.png"), QString("12-345"));
    }
}

TEST(ServerSyncStateTest, ANoteOfAPushIsOneLineAppendedAndTheLogIsFoldedIntoTheRecordInTime)
{
    QTemporaryDir dir;
    const QString record = dir.filePath(ServerSyncState::pushesFileName);
    const QString log = dir.filePath(ServerSyncState::pushLogFileName);
    ServerSyncState state(dir.path());
    state.notePush("first", ServerHash::hex("first"), "Draft/a.md");
    state.notePushedHash(ServerHash::hex("sealed"), "Draft/b.md");
    // However many documents have notes, a new one never rewrites the record.
    const QByteArray recordBefore = synctest::readBytes(record);
    state.notePush("second", ServerHash::hex("second"), "Draft/a.md");
    EXPECT_EQ(synctest::readBytes(record), recordBefore);
    EXPECT_TRUE(synctest::readBytes(log).contains(ServerHash::hex("second").toUtf8()));
    {
        const ServerSyncState read(dir.path());
        EXPECT_EQ(read.pushedText("Draft/a.md"), QString("second"));
        EXPECT_TRUE(read.isOwnPush("Draft/a.md", ServerHash::hex("first")));
        EXPECT_TRUE(read.isOwnPush("Draft/b.md", ServerHash::hex("sealed")));
    }

    // A line cut short (its push never left) reads as nothing, the rest as before.
    {
        QFile file(log);
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write("[\"Draft/c.md\",\"" + ServerHash::hex("cut").toUtf8().left(20));
    }
    {
        ServerSyncState read(dir.path());
        EXPECT_FALSE(read.isOwnPush("Draft/c.md", ServerHash::hex("cut")));
        EXPECT_EQ(read.pushedHash("Draft/a.md"), ServerHash::hex("second"));
        // The next note is not glued to the cut line.
        read.notePushedHash(ServerHash::hex("after the cut"), "Draft/c.md");
    }
    EXPECT_TRUE(ServerSyncState(dir.path()).isOwnPush("Draft/c.md", ServerHash::hex("after the cut")));

    // Dropping a document's notes rewrites the record and empties the log;
    // so does a log grown long.
    ServerSyncState again(dir.path());
    again.forgetDocument("Draft/b.md");
    EXPECT_TRUE(synctest::readBytes(log).isEmpty());
    EXPECT_FALSE(ServerSyncState(dir.path()).isOwnPush("Draft/b.md", ServerHash::hex("sealed")));
    for (int i = 0; i <= ServerSyncState::maxLoggedPushes; ++i)
        again.notePushedHash(ServerHash::hex(QString("note %1").arg(i)), QString("Draft/%1.md").arg(i % 40));
    EXPECT_LT(synctest::readBytes(log).count('\n'), ServerSyncState::maxLoggedPushes);
    const ServerSyncState read(dir.path());
    for (int i = ServerSyncState::maxLoggedPushes - 40; i <= ServerSyncState::maxLoggedPushes; ++i)
        EXPECT_TRUE(read.isOwnPush(QString("Draft/%1.md").arg(i % 40), ServerHash::hex(QString("note %1").arg(i)))) << i;
    EXPECT_EQ(read.pushedHash("Draft/a.md"), ServerHash::hex("second"));
}
