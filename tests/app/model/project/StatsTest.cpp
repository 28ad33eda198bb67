#include "tests/app/support/ProjectModelTestSupport.h"
#include "VeltoCore/foundation/BackgroundWork.h"

#include "app/model/project/DocumentSummaryCache.h"
#include "app/model/project/WritingStatsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSemaphore>
#include <QTimer>
#include <QThreadPool>

#include <atomic>

using namespace velto;
using namespace velto::testing;
using velto::WritingStats;

class StatsTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        doc = document("Doc", "doc.md");
        writeFile("Draft/doc.md", "one two three");
        open({doc});
        model->wordCount(doc.id);
    }
    // The file once every table handed over to its writer is written.
    std::optional<WritingStats> onDisk() const
    {
        model->statsStore().flushFile();
        return WritingStats::fromJson(readFile(".velto-stats.json"));
    }
    QString today() const { return WritingStats::key(clock.now()); }
    BinderItem doc;
};

TEST_F(StatsTest, StartingWritesTodayAndReplacesABrokenFile)
{
    writeFile(".velto-stats.json", "not json");
    model->startWritingStats();
    const auto stats = onDisk();
    ASSERT_TRUE(stats.has_value());
    EXPECT_EQ(stats->days.value(today()), (WritingStats::Day{3, 3}));
    EXPECT_EQ(model->sessionWordCount(), 0);
}

TEST_F(StatsTest, UnchangedSamplesDoNotRewriteTheFile)
{
    model->startWritingStats();
    model->statsStore().flushFile();
    writeFile(".velto-stats.json", "{}");
    model->updateWritingStats();
    model->statsStore().flushFile();
    EXPECT_EQ(readFile(".velto-stats.json"), QByteArray("{}"));
}

// The file is written on a worker; samples taken one after another leave
// the newest table on disk, also when the project closes before the
// writer is done.
TEST_F(StatsTest, TheNewestSampleReachesTheFileWhenTheProjectCloses)
{
    model->startWritingStats();
    const QStringList texts{u"one two three four"_qs, u"one two three four five six"_qs, u"one two"_qs,
                            u"one two three four five six seven eight"_qs};
    for (const QString &text : texts) {
        model->setDocumentText(text, doc.id);
        model->wordCount(doc.id);
        model->updateWritingStats();
    }
    model.reset();
    const auto stats = WritingStats::fromJson(readFile(".velto-stats.json"));
    ASSERT_TRUE(stats.has_value());
    EXPECT_EQ(stats->days.value(today()), (WritingStats::Day{3, 8}));
}

// A sample hands the table to a worker and goes on: with every worker busy,
// the file still holds the last table until one is free.
TEST_F(StatsTest, ASampleDoesNotWaitForTheFileToBeWritten)
{
    model->startWritingStats();
    const std::optional<WritingStats> before = onDisk();
    ASSERT_TRUE(before.has_value());
    // The writers' pool held by one task, given back however the test ends.
    struct HeldPool {
        QThreadPool &pool = BackgroundWork::waitingPool();
        const int threads = pool.maxThreadCount();
        QSemaphore release;
        ~HeldPool()
        {
            release.release();
            pool.setMaxThreadCount(threads);
        }
    } held;
    held.pool.setMaxThreadCount(1);
    std::atomic_bool running = false;
    held.pool.start([&] {
        running = true;
        held.release.acquire();
    });
    ASSERT_TRUE(waitUntil([&] { return running.load(); }));
    model->setDocumentText(u"one two three four five"_qs, doc.id);
    model->wordCount(doc.id);
    model->updateWritingStats();
    EXPECT_EQ(WritingStats::fromJson(readFile(".velto-stats.json")), before);
    held.release.release();
    const auto after = onDisk();
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(after->days.value(today()), (WritingStats::Day{3, 5}));
}

TEST_F(StatsTest, AProjectFolderThatWentAwayIsNotMadeAgainForTheStatistics)
{
    model->startWritingStats();
    model->statsStore().flushFile();
    ASSERT_TRUE(QDir(projectFolder).removeRecursively());
    model->setDocumentText(u"one two three four"_qs, doc.id);
    model->wordCount(doc.id);
    model->updateWritingStats();
    model->statsStore().flushFile();
    EXPECT_FALSE(QFileInfo::exists(projectFolder));
}

TEST_F(StatsTest, WritesMergeWithAnotherCopyOfTheFile)
{
    model->startWritingStats();
    // The other copy arrives after this session's first table reached the file.
    model->statsStore().flushFile();
    WritingStats other;
    other.days.insert(today(), WritingStats::Day{1, 10});
    other.days.insert(QStringLiteral("2020-01-01"), WritingStats::Day{5, 6});
    other.sessionTarget = 500;
    writeFile(".velto-stats.json", other.toJson());
    model->setDocumentText(QStringLiteral("one two three four"), doc.id);
    model->updateWritingStats();
    const auto merged = onDisk();
    ASSERT_TRUE(merged.has_value());
    EXPECT_EQ(merged->days.value(today()), (WritingStats::Day{1, 10}));
    EXPECT_EQ(merged->days.value(QStringLiteral("2020-01-01")), (WritingStats::Day{5, 6}));
    EXPECT_EQ(merged->sessionTarget, 500);
}

TEST_F(StatsTest, SessionCountsNeverGoNegative)
{
    model->startWritingStats();
    model->setDocumentText(QStringLiteral("one"), doc.id);
    model->wordCount(doc.id);
    EXPECT_EQ(model->sessionWordCount(), 0);
    model->setDocumentText(QStringLiteral("one two three four five"), doc.id);
    model->wordCount(doc.id);
    EXPECT_EQ(model->sessionWordCount(), 2);

    prefs.setBool(QStringLiteral("sessionResetsDaily"), true);
    model->updateWritingStats();
    EXPECT_EQ(model->sessionWordCount(), 2);
    clock.advance(3 * 24 * 3600 * 1000LL);
    EXPECT_EQ(model->sessionWordCount(), 0);
}

TEST(SingleFileStatsTest, NothingIsSampledWithoutAProject)
{
    ensureApplication();
    ProjectModel model;
    Preferences prefs{QString()};
    model.setPreferences(&prefs);
    model.updateWritingStats();
    EXPECT_TRUE(model.statsFileURL().isEmpty());
    EXPECT_TRUE(model.statsStore().stats().days.isEmpty());
}

TEST(WritingStatsTableTest, RecordAndMerge)
{
    const QDateTime day(QDate(2024, 5, 6), QTime(12, 0));
    WritingStats stats;
    stats.record(10, day);
    stats.record(7, day);
    EXPECT_EQ(stats.written(day), 0);
    stats.record(15, day);
    EXPECT_EQ(stats.written(day), 5);
    EXPECT_EQ(stats.written(day.addDays(1)), 0);
    EXPECT_EQ(WritingStats::fromJson(stats.toJson()), stats);
}

// What a relaunch shows: the summary cache holds the count of the file as it
// was when the cache was last written, while the open document holds what
// the writer sees now.
class OpenTextCountTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        doc = document("Doc", "doc.md");
        other = document("Other", "other.md");
        writeFile("Draft/doc.md", "one two three four five");
        writeFile("Draft/other.md", "six seven");
        open({doc, other});
    }
    void cacheCounts(int docWords, int otherWords)
    {
        IdTable<PersistedDocumentSummary> entries;
        entries.insert(doc.id, PersistedDocumentSummary{QDateTime(), 1, docWords, QString()});
        entries.insert(other.id, PersistedDocumentSummary{QDateTime(), 1, otherWords, QString()});
        DocumentSummaryCache::write(entries, model->makeDocumentSummaryCacheURL(projectFolder));
    }
    BinderItem doc, other;
};

TEST_F(OpenTextCountTest, AnOpenDocumentCountsItsTextNotTheCachedCount)
{
    cacheCounts(2, 9);
    model->loadDocumentSummaryCache();
    EXPECT_EQ(model->cachedWordCount(doc.id), 2); // not open yet: the cache answers
    model->documents().openDocumentText(doc.id, model->fileURL(doc));
    EXPECT_EQ(model->cachedWordCount(doc.id), 5);
    EXPECT_EQ(model->wordCount(doc.id), 5);
    EXPECT_EQ(model->cachedWordCount(other.id), 9);
}

TEST_F(OpenTextCountTest, TheFirstSampleOfASessionCountsTheOpenDocumentsAsTheyAre)
{
    // A first opening: no cache, one document opened before the warm pass
    // and edited; the session starts from what is there, not from less.
    model->documents().openDocumentText(doc.id, model->fileURL(doc));
    model->setDocumentText(QStringLiteral("one two three four five six seven eight"), doc.id);
    bool started = false;
    model->scheduleWordCountWarm([&] { started = true; model->startWritingStats(); }, 0);
    ASSERT_TRUE(waitUntil([&] { return started; }));
    EXPECT_EQ(model->sessionStartCount(), 10);
    EXPECT_EQ(model->statsStore().stats().days.value(WritingStats::key(clock.now())), (WritingStats::Day{10, 10}));
    EXPECT_EQ(model->sessionWordCount(), 0);
}

TEST_F(OpenTextCountTest, AFileTheLayoutMovesWhileThePassReadsIsCountedAtItsNewPlace)
{
    // The pool is held while the pass has its list, and meanwhile the file
    // moves (as the folder layout renames files at a first opening).
    QThreadPool &pool = BackgroundWork::pool();
    const int threads = pool.maxThreadCount();
    pool.setMaxThreadCount(1);
    QSemaphore hold;
    pool.start([&hold] { hold.acquire(); });
    bool started = false;
    model->scheduleWordCountWarm([&] { started = true; model->startWritingStats(); }, 0);
    // Runs right after the pass took its list (timers of one delay fire in
    // the order they were made).
    QTimer::singleShot(0, [&] {
        QFile::rename(projectFolder + "/Draft/other.md", projectFolder + "/Draft/Other-moved.md");
        model->mutateItem(other.id, [](BinderItem &item) { item.fileName = QStringLiteral("Other-moved.md"); });
        hold.release();
    });
    EXPECT_TRUE(waitUntil([&] { return started; }));
    pool.setMaxThreadCount(threads);
    EXPECT_EQ(model->sessionStartCount(), 7);
}

TEST_F(OpenTextCountTest, ADocumentOpenedWhileThePassReadsItIsCountedFromItsText)
{
    // As the window opens documents at a first opening while the pass is
    // reading their files.
    QThreadPool &pool = BackgroundWork::pool();
    const int threads = pool.maxThreadCount();
    pool.setMaxThreadCount(1);
    QSemaphore hold;
    pool.start([&hold] { hold.acquire(); });
    bool started = false;
    model->scheduleWordCountWarm([&] { started = true; model->startWritingStats(); }, 0);
    QTimer::singleShot(0, [&] {
        model->documents().openDocumentText(other.id, model->fileURL(other));
        hold.release();
    });
    EXPECT_TRUE(waitUntil([&] { return started; }));
    pool.setMaxThreadCount(threads);
    EXPECT_EQ(model->sessionStartCount(), 7);
}

TEST_F(OpenTextCountTest, ASaveWhileTheProjectOpensRecordsNothingBeforeTheFirstCount)
{
    model->documents().openDocumentText(doc.id, model->fileURL(doc));
    bool started = false;
    model->scheduleWordCountWarm([&] { started = true; model->startWritingStats(); }, 0);
    model->saveAll();
    ASSERT_TRUE(waitUntil([&] { return started; }));
    EXPECT_EQ(model->statsStore().stats().days.value(WritingStats::key(clock.now())), (WritingStats::Day{7, 7}));
}
