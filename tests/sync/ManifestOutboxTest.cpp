/*
 * Checks a record of unsent edits at three levels: as JSON bytes, as a file in a folder beside its
 * staged files, and as a stream of records handed to a writer thread. The encoding tests fix both
 * the exact bytes and what decoding refuses. The folder and writer tests rely on that decoding to
 * tell what is on disk. Each test that touches the disk has its own temporary folder, so none
 * depends on another's files or order.
 */
#include "tests/QStringPrinting.h"
#include "VeltoCore/sync/ManifestOutbox.h"
#include "VeltoCore/sync/OutboxRecordWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "TestFiles.h"

using namespace velto;
using velto::synctest::readBytes;

namespace {

// Each call makes new ids, so a test has to keep the record it wrote and compare against that one,
// not against a second call.
ManifestOutbox sample()
{
    ManifestOutbox outbox = ManifestOutbox::fresh();
    outbox.manifest = "{\"items\":[]}";
    outbox.manifestPending = true;
    outbox.documents = {{"Draft/a.md", "Draft/b.md", "text"}};
    outbox.resources = {{"x.png", "y.png"}};
    outbox.deletions = {"old.png"};
    outbox.writes = {{"Draft/c.md", "hello", true}};
    // One entry has its optional string and the other has none, so the round trip covers both.
    outbox.resourceWrites = {{QUuid::createUuid(), "y.png", QString(64, 'a')}, {QUuid::createUuid(), "z.png", std::nullopt}};
    return outbox;
}

} // namespace

TEST(ManifestOutboxTest, RecordsRoundTripCompactWithSortedKeys)
{
    const ManifestOutbox outbox = sample();
    const QByteArray bytes = outbox.encode();
    EXPECT_FALSE(bytes.contains('\n'));
    // Sorting reaches into nested objects: "text" follows "from" here though sample() gives it
    // last. The slash is escaped in the bytes and decodes to a plain one.
    EXPECT_TRUE(bytes.startsWith("{\"deletions\":[\"old.png\"],\"documents\":[{\"from\":\"Draft\\/a.md\",\"text\""))
        << bytes.constData();
    EXPECT_TRUE(bytes.contains("\"manifest\":\"" + outbox.manifest.toBase64() + "\""));
    // The order is by character code: after the shared "resource", 'W' (0x57) comes before 's'
    // (0x73). Sorting without regard to case would reverse the two.
    EXPECT_LT(bytes.indexOf("\"resourceWrites\""), bytes.indexOf("\"resources\""));
    EXPECT_EQ(ManifestOutbox::decode(bytes), outbox);
    EXPECT_FALSE(outbox.isEmpty());
    EXPECT_TRUE(ManifestOutbox::fresh().isEmpty());
}

TEST(ManifestOutboxTest, ReadingIsLenientOnlyAtTheTopLevel)
{
    const std::optional<ManifestOutbox> minimal = ManifestOutbox::decode(R"({"writes": []})");
    ASSERT_TRUE(minimal);
    EXPECT_FALSE(minimal->id.isNull());
    EXPECT_TRUE(minimal->manifest.isEmpty());
    EXPECT_TRUE(minimal->manifestPending);
    // A key may be absent, but one that is present must be well formed, down to the fields of each
    // list item. One bad item refuses the whole record, so no edit is dropped silently.
    for (const char *broken : {R"({"writes": [{"relative": "a.md", "text": "x"}]})",
                               R"({"manifestPending": "yes"})",
                               R"({"id": "not-a-uuid"})",
                               R"({"manifest": "%%%"})",
                               R"({"resourceWrites": [{"relative": "a.png"}]})",
                               R"({"deletions": [1]})",
                               R"([])"}) {
        EXPECT_FALSE(ManifestOutbox::decode(broken)) << broken;
    }
}

TEST(ManifestOutboxTest, AnUnreadableRecordIsSetAsideWithItsStagedFilesNotSweptAway)
{
    QTemporaryDir dir;
    const QString staging = OutboxFiles::stagingFolder(dir.path());
    QDir().mkpath(staging);
    const ManifestOutbox outbox = sample();
    OutboxFiles::write(OutboxFiles::recordFile(dir.path()), outbox);
    // Only the first resource write gets a staged file; the record must still restore whole
    // without the second's.
    ASSERT_TRUE(synctest::writeBytes(OutboxFiles::stagedFile(staging, outbox.resourceWrites[0].id), "png"));
    ASSERT_TRUE(synctest::writeBytes(QDir(staging).filePath("orphan.bin"), "old"));
    EXPECT_TRUE(OutboxFiles::holdsUnsentEdits(dir.path()));

    OutboxFiles::Restored restored = OutboxFiles::restore(dir.path());
    ASSERT_TRUE(restored.outbox);
    EXPECT_EQ(*restored.outbox, outbox);
    OutboxFiles::sweepOrphans(staging, restored.outbox);
    // Comparing the complete listing also proves that orphan.bin, which no resource write names,
    // is gone.
    EXPECT_EQ(QDir(staging).entryList(QDir::Files), QStringList{outbox.resourceWrites[0].id.toString(QUuid::WithoutBraces).toUpper() + ".bin"});

    // Written by a build that knew another form: kept, and still reported
    // as unsent edits, instead of read as nothing.
    ASSERT_TRUE(synctest::writeBytes(OutboxFiles::recordFile(dir.path()), R"({"writes": [{"relative": "a.md"}]})"));
    restored = OutboxFiles::restore(dir.path());
    EXPECT_FALSE(restored.outbox);
    EXPECT_TRUE(restored.setAside);
    EXPECT_FALSE(QFileInfo::exists(OutboxFiles::recordFile(dir.path())));
    EXPECT_TRUE(QFileInfo::exists(OutboxFiles::recordFile(dir.path()) + ".corrupt"));
    EXPECT_TRUE(OutboxFiles::holdsUnsentEdits(dir.path()));

    QTemporaryDir empty;
    EXPECT_FALSE(OutboxFiles::holdsUnsentEdits(empty.path()));
    // A record file with nothing queued does not count as unsent edits; its mere existence is not
    // enough.
    OutboxFiles::write(OutboxFiles::recordFile(empty.path()), ManifestOutbox::fresh());
    EXPECT_FALSE(OutboxFiles::holdsUnsentEdits(empty.path()));
    OutboxFiles::write(OutboxFiles::recordFile(empty.path()), std::nullopt);
    EXPECT_FALSE(QFileInfo::exists(OutboxFiles::recordFile(empty.path())));
}

// The writer thread: however fast records are handed over, the file only
// moves forward (a reader never sees an older record after a newer one),
// it ends with the newest, and a removal handed last removes it.
TEST(ManifestOutboxTest, TheRecordWriterKeepsOnlyEverMovingForwardAndEndsWithTheNewest)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = OutboxFiles::recordFile(folder.path());
    // The number of queued texts tells the records apart, in their order.
    const auto record = [](int n) {
        ManifestOutbox outbox = ManifestOutbox::fresh();
        outbox.manifest = QByteArray(64 * 1024, 'm');
        for (int i = 0; i < n; ++i)
            outbox.writes.append({QStringLiteral("Draft/%1.md").arg(i), QStringLiteral("text"), false});
        return outbox;
    };
    std::atomic<bool> done{false};
    std::atomic<int> backwards{0};
    std::thread reader([&] {
        int last = -1;
        while (!done) {
            QFile on(file);
            if (!on.open(QIODevice::ReadOnly))
                continue;
            if (const std::optional<ManifestOutbox> read = ManifestOutbox::decode(on.readAll())) {
                // Equal counts are fine, since one record may be read repeatedly, and gaps are
                // too: 12, 12, 15 passes, while 15 then 12 counts as a step back. Reads that fail
                // to open or decode are skipped.
                if (read->writes.size() < last)
                    ++backwards;
                last = int(read->writes.size());
            }
        }
    });
    {
        OutboxRecordWriter writer(file);
        for (int n = 1; n <= 200; ++n)
            EXPECT_EQ(writer.write(record(n)), quint64(n));
        // Without this wait the file could still hold an earlier record when it is read below.
        writer.flush();
        EXPECT_EQ(writer.landed(), writer.handed());
        EXPECT_EQ(ManifestOutbox::decode(readBytes(file))->writes.size(), 200);
        for (int n = 201; n <= 220; ++n)
            writer.write(record(n));
        // The writer's end writes what it still holds.
    }
    // Set only after the writer is destroyed, so the reader also watches its last writes. The join
    // must come before the locals the thread captured by reference go away.
    done = true;
    reader.join();
    EXPECT_EQ(backwards, 0);
    EXPECT_EQ(ManifestOutbox::decode(readBytes(file))->writes.size(), 220);
    OutboxRecordWriter writer(file);
    writer.write(record(1));
    // The removal takes its turn behind the record before it; if it overtook that record, the late
    // write would bring the file back.
    writer.write(std::nullopt);
    writer.flush();
    EXPECT_FALSE(QFile::exists(file));
}
