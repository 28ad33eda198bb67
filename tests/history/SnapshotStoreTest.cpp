/*
 * Drives a snapshot store through its public calls inside a throwaway directory and then checks
 * what reached the disk. The fixture supplies a store, one document id and a fixed time; its
 * helpers read and plant the raw index file, so tests can compare the listing with the bytes
 * behind it or hand the store an index it must refuse. Texts are also read back through the store,
 * which ties each listed entry to its text file. The link and word count tests stand apart from
 * the fixture, and the last test runs direct takes and staged batches from several threads against
 * one shared store.
 */
#include "VeltoCore/foundation/Uuid.h"
#include "VeltoCore/history/SnapshotStore.h"
#include "VeltoCore/model/Manuscript.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <vector>

using namespace velto;

namespace {

// GoogleTest builds a new fixture for each test, so no snapshot carries over. `dir` must stay
// declared before `store`, which is initialised from its path and is destroyed before the
// directory is removed.
class SnapshotStoreTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    SnapshotStore store{dir.path()};
    QUuid item = QUuid::createUuid();
    // The 789 milliseconds matter: they show where a date keeps its fraction and where it is cut
    // to whole seconds.
    QDateTime t0 = QDateTime(QDate(2024, 5, 1), QTime(12, 34, 56, 789), Qt::UTC);

    // Gives empty bytes when the index cannot be opened, so a missing index and an empty one look
    // the same here.
    QByteArray indexBytes() const
    {
        QFile f(store.indexPath(item));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Makes the item's folder first, since a test may plant an index before anything was taken.
    // The file closes on return, so the bytes are there for the store's next read. A failed
    // assertion leaves this helper, not the test that called it.
    void writeIndex(const QByteArray &bytes) const
    {
        QDir().mkpath(store.itemDirectory(item));
        QFile f(store.indexPath(item));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

QByteArray UuidTextFormatForTest(const QUuid &id)
{
    return UuidText::format(id).toUtf8();
}

// Gives -1 for bytes that are not a JSON array, so a result of 0 means a real empty array and not
// a missing index.
qsizetype QJsonDocumentArraySize(const QByteArray &bytes)
{
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    return doc.isArray() ? doc.array().size() : -1;
}

} // namespace

TEST_F(SnapshotStoreTest, EmptyProjectHasNoSnapshots)
{
    EXPECT_TRUE(store.snapshots(item).isEmpty());
    EXPECT_FALSE(store.hasSnapshots(item));
}

TEST_F(SnapshotStoreTest, TakeListReadRenameDelete)
{
    // Spaces and tabs around the label go, while the CR LF in the text must survive to the read
    // further down.
    const auto first = store.take("one two\r\nthree", item, "   \tDraft  ", QUuid::createUuid(), t0);
    ASSERT_TRUE(first.ok()) << first.error().toStdString();
    EXPECT_EQ(first->label, QStringLiteral("Draft"));
    EXPECT_EQ(first->wordCount, 3);
    EXPECT_EQ(first->date, t0);
    EXPECT_NE(first->fileName, first->id.toString(QUuid::WithoutBraces).toUpper() + ".txt");
    EXPECT_TRUE(SnapshotStore::isSnapshotFileName(first->fileName));

    const auto second = store.take("later", item, "Next\n", QUuid::createUuid(), t0.addSecs(1));
    ASSERT_TRUE(second.ok());
    // Trimming spares newlines: the label keeps the one at its end.
    EXPECT_EQ(second->label, QStringLiteral("Next\n"));

    const auto listed = store.snapshots(item);
    ASSERT_EQ(listed.size(), 2);
    EXPECT_EQ(listed[0].id, second->id);
    // Newest comes first, so the first take is at 1. Its date has been through the index and lost
    // its fraction: 12:34:56.789 reads back as 12:34:56.000, though take() returned it whole.
    EXPECT_EQ(listed[1].date, t0.addMSecs(-789));
    EXPECT_TRUE(store.hasSnapshots(item));
    EXPECT_EQ(store.text(listed[1], item), QStringLiteral("one two\r\nthree"));

    const QByteArray bytes = indexBytes();
    // This is the second take, 12:34:57.789, cut and not rounded. The spaces around the colon are
    // part of the expected format.
    EXPECT_TRUE(bytes.contains("\"date\" : \"2024-05-01T12:34:57Z\""));
    EXPECT_LT(bytes.indexOf(UuidTextFormatForTest(second->id)), bytes.indexOf(UuidTextFormatForTest(first->id)));

    ASSERT_TRUE(store.rename(first->id, "  Renamed ", item).ok());
    EXPECT_EQ(store.snapshots(item)[1].label, QStringLiteral("Renamed"));
    const QByteArray before = indexBytes();
    // Renaming an id that is not listed succeeds and leaves the index as it was, byte for byte.
    ASSERT_TRUE(store.rename(QUuid::createUuid(), "x", item).ok());
    EXPECT_EQ(indexBytes(), before);

    ASSERT_TRUE(store.remove(listed[0], item).ok());
    // Already gone: the failure is reported and the entry stays.
    QFile::remove(store.itemDirectory(item) + "/" + listed[1].fileName);
    EXPECT_FALSE(store.remove(listed[1], item).ok());
    EXPECT_EQ(store.snapshots(item).size(), 1);

    store.deleteAll(item);
    EXPECT_FALSE(QDir(store.itemDirectory(item)).exists());
}

TEST_F(SnapshotStoreTest, LastDeleteLeavesEmptyIndex)
{
    const auto s = store.take("x", item, "", QUuid::createUuid(), t0);
    ASSERT_TRUE(s.ok());
    ASSERT_TRUE(store.remove(*s, item).ok());
    EXPECT_EQ(QJsonDocumentArraySize(indexBytes()), 0);
    EXPECT_FALSE(store.hasSnapshots(item));
}

TEST_F(SnapshotStoreTest, UndecodableIndexIsNeverOverwritten)
{
    const QByteArray broken[] = {
        "not json",
        R"([{"date":"2024-05-01T12:00:00Z","fileName":"A.txt","id":"00000000-0000-0000-0000-000000000001","label":""}])",
        R"([{"date":"2024-05-01T12:00:00.5Z","fileName":"11111111-1111-1111-1111-111111111111.txt","id":"00000000-0000-0000-0000-000000000001","label":"","wordCount":1}])",
        // A file name from the index that would leave the item's folder.
        R"([{"date":"2024-05-01T12:00:00Z","fileName":"../../velto.json","id":"00000000-0000-0000-0000-000000000001","label":"","wordCount":1}])",
    };
    // Opening for writing truncates, so each case replaces the one before. take() must fail
    // instead of starting a new index, which would lose the entries of the old one.
    for (const QByteArray &bytes : broken) {
        writeIndex(bytes);
        EXPECT_TRUE(store.snapshots(item).isEmpty());
        const auto taken = store.take("x", item, "", QUuid::createUuid(), t0);
        ASSERT_FALSE(taken.ok());
        EXPECT_EQ(taken.error(), QStringLiteral("That snapshot could not be read."));
        // An unknown id is no error on a readable index, so this failure comes from the index
        // itself.
        EXPECT_FALSE(store.rename(QUuid(), "x", item).ok());
        EXPECT_EQ(indexBytes(), bytes);
    }
    // A snapshot built by hand brings its file name straight to text(), without passing through
    // the index.
    Snapshot outside;
    outside.fileName = QStringLiteral("../../velto.json");
    EXPECT_FALSE(store.text(outside, item).has_value());
}

TEST_F(SnapshotStoreTest, InvalidUtf8ReadsWithReplacement)
{
    const auto s = store.take("x", item, "", QUuid::createUuid(), t0);
    ASSERT_TRUE(s.ok());
    QFile f(store.itemDirectory(item) + "/" + s->fileName);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The literal is split because a hex escape takes as many hex digits as follow, and `b` is
    // one. 0xFF never occurs in UTF-8, so it reads as a single U+FFFD.
    f.write("a\xFF" "b");
    f.close();
    EXPECT_EQ(store.text(*s, item), QStringLiteral("a") + QChar(0xFFFD) + QStringLiteral("b"));
}

TEST(SnapshotStoreLinks, RefusesASnapshotFolderLinkedOutOfTheProject)
{
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("project"));
    QDir().mkpath(dir.filePath("elsewhere"));
    ASSERT_TRUE(QFile::link(dir.filePath("elsewhere"), dir.filePath("project/.velto-snapshots")));
    const SnapshotStore store(dir.filePath("project"));
    EXPECT_FALSE(store.take("x", QUuid::createUuid(), "", QUuid::createUuid(), QDateTime::currentDateTimeUtc()).ok());
    // A failed result alone would not show a file written through the link before the failure.
    EXPECT_TRUE(QDir(dir.filePath("elsewhere")).isEmpty());
}

TEST(SnapshotWordCount, UsesTheManuscriptCountWithCjk)
{
    EXPECT_EQ(Manuscript::wordCount(u""), 0);
    EXPECT_EQ(Manuscript::wordCount(u"one, two\tthree"), 3);
    EXPECT_EQ(Manuscript::wordCount(u"日本語です"), 5);
    // Each CJK character counts as a word and also ends the run beside it: abc, 日, 本, def make 4.
    // The ideographic full stop below separates words without counting, while an ASCII full stop
    // between letters does not split.
    EXPECT_EQ(Manuscript::wordCount(u"abc日本def"), 4);
    EXPECT_EQ(Manuscript::wordCount(u"hello\u3002world"), 2);
    EXPECT_EQ(Manuscript::wordCount(u"a.b"), 1);
}

// Snapshots are taken from several threads at once (a replace snapshots a
// thousand documents side by side): every take of one document stays
// listed however the takes interleave, and documents staged side by side
// into batches of their own are each listed once the batches are in.
TEST_F(SnapshotStoreTest, SnapshotsTakenFromManyThreadsAtOnceAreAllListed)
{
    constexpr int threadCount = 4;
    constexpr int takesPerThread = 8;
    // The text differs for each document, thread and take, so a lost or overwritten snapshot shows
    // up as a missing text.
    const auto textOf = [](const QUuid &id, int thread, int take) {
        return QStringLiteral("%1 by %2, take %3").arg(id.toString()).arg(thread).arg(take);
    };
    // Filled before the threads start; they then read it through at(), which never detaches the
    // list.
    QList<QList<QUuid>> staged(threadCount);
    for (QList<QUuid> &ids : staged)
        for (int n = 0; n < takesPerThread; ++n)
            ids.append(QUuid::createUuid());
    std::vector<std::thread> threads;
    // Guards `failures`, which the threads share. The main thread reads it without the lock, but
    // after the joins.
    std::mutex failing;
    QStringList failures;
    const auto fail = [&](const QString &why) {
        const std::lock_guard<std::mutex> lock(failing);
        failures << why;
    };
    for (int t = 0; t < threadCount; ++t) {
        // All of one document, written at once.
        threads.emplace_back([&, t] {
            for (int n = 0; n < takesPerThread; ++n)
                if (const auto taken = store.take(textOf(item, t, n), item, QStringLiteral("Taken"), QUuid::createUuid(), t0);
                    !taken.ok())
                    fail(taken.error());
        });
        // Documents of their own, staged and put in place together.
        threads.emplace_back([&, t] {
            AtomicFile::Batch batch;
            for (int n = 0; n < takesPerThread; ++n) {
                const QUuid &id = staged.at(t).at(n);
                if (const auto taken = store.stage(textOf(id, t, n), id, QStringLiteral("Staged"), QUuid::createUuid(), t0, batch);
                    !taken.ok())
                    fail(taken.error());
            }
            // Staging can succeed and the commit still fail, so both are checked. An empty string
            // in the result is not a failure.
            for (const QString &failure : batch.commit())
                if (!failure.isEmpty())
                    fail(failure);
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_TRUE(failures.isEmpty()) << failures.join(u'\n').toStdString();
    QSet<QString> texts;
    const QList<Snapshot> listed = store.snapshots(item);
    for (const Snapshot &snapshot : listed)
        texts.insert(store.text(snapshot, item).value_or(QString()));
    // 4 threads of 8 takes make 32 entries. The size rules out duplicates and the texts below rule
    // out losses; the takes share one date, so no order is expected.
    EXPECT_EQ(listed.size(), threadCount * takesPerThread);
    for (int t = 0; t < threadCount; ++t)
        for (int n = 0; n < takesPerThread; ++n) {
            EXPECT_TRUE(texts.contains(textOf(item, t, n))) << "thread " << t << " take " << n;
            const QUuid &id = staged.at(t).at(n);
            const QList<Snapshot> own = store.snapshots(id);
            ASSERT_EQ(own.size(), 1);
            EXPECT_EQ(store.text(own.first(), id), textOf(id, t, n));
        }
}
