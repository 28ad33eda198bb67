/*
 * Steps the warm-up schedule through made-up times instead of a clock, and checks the list of
 * files read ahead of the engine's start. The schedule waits for a window and a pause in the
 * input, then due() hands out readFiles; once filesRead() reports back and the writer is quiet,
 * due() hands out startEngine and the schedule is done. A call to finish() ends it early, whether
 * it is still waiting or already reading.
 */
#include "app/preview/web/PreviewEngineWarmup.h"
#include "app/preview/web/PreviewWebEngine.h"

#include <QFileInfo>

#include <QList>
#include <QSet>
#include <QString>
#include <gtest/gtest.h>

#include <algorithm>

using namespace velto;

namespace {

// "show@1000 key@2800": a window shown and the writer's input, at times in
// milliseconds, in the order they arrived.
PreviewEngineWarmupSchedule scheduleAfter(const QString &events)
{
    PreviewEngineWarmupSchedule schedule;
    // An empty string leaves the schedule untouched, as empty parts are skipped. For key@2800 the
    // parts are key and 2800, and a word other than show counts as input.
    for (const QString &event : events.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList parts = event.split(u'@');
        const qint64 at = parts.value(1).toLongLong();
        if (parts.first() == u"show")
            schedule.windowShown(at);
        else
            schedule.input(at);
    }
    return schedule;
}

using Step = PreviewEngineWarmupSchedule::Step;

} // namespace

TEST(PreviewEngineWarmupScheduleTest, TheEngineStartsAfterTheFirstWindowOnceTheWriterPauses)
{
    constexpr qint64 after = PreviewEngineWarmupSchedule::afterShownMs;
    constexpr qint64 quiet = PreviewEngineWarmupSchedule::quietMs;
    struct Case {
        const char *events;
        std::optional<qint64> look;
    };
    // The first look is the later of two moments: the first window plus after, and the latest
    // input plus quiet. An input at 1100 therefore changes nothing, one at 2800 moves the look to
    // 2800 + quiet, and an older time reported late does not move it back. These rows hold while
    // after exceeds quiet by 100 to 1800.
    const QList<Case> cases = {
        {"", std::nullopt},
        {"key@500", std::nullopt},
        {"show@1000", 1000 + after},
        {"show@1000 show@2500", 1000 + after},
        {"key@500 show@1000", 1000 + after},
        {"show@1000 key@1100", 1000 + after},
        {"show@1000 key@2800", 2800 + quiet},
        {"show@1000 key@2800 key@3400", 3400 + quiet},
        {"show@1000 key@3400 key@2800", 3400 + quiet},
    };
    for (const Case &item : cases) {
        PreviewEngineWarmupSchedule schedule = scheduleAfter(QString::fromLatin1(item.events));
        EXPECT_EQ(schedule.nextLook(), item.look) << item.events;
        if (!item.look) {
            EXPECT_EQ(schedule.due(1'000'000), Step::none) << item.events;
            continue;
        }
        EXPECT_EQ(schedule.due(*item.look - 1), Step::none) << item.events;
        EXPECT_EQ(schedule.due(*item.look), Step::readFiles) << item.events;
        EXPECT_EQ(schedule.nextLook(), std::nullopt) << "nothing waits while the files are read: " << item.events;
        // Each step is handed out once. However late it is asked, due() gives nothing more until
        // filesRead() is called.
        EXPECT_EQ(schedule.due(*item.look + 10'000), Step::none) << item.events;
        schedule.filesRead();
        EXPECT_FALSE(schedule.isDone());
        EXPECT_EQ(schedule.due(*item.look + 10'000), Step::startEngine) << item.events;
        EXPECT_TRUE(schedule.isDone());
        EXPECT_EQ(schedule.due(*item.look + 20'000), Step::none) << "the engine starts once: " << item.events;
        EXPECT_EQ(schedule.nextLook(), std::nullopt);
    }
}

TEST(PreviewEngineWarmupScheduleTest, AnEngineStartedByAPreviewEndsTheSchedule)
{
    PreviewEngineWarmupSchedule schedule = scheduleAfter(u"show@1000"_qs);
    schedule.finish();
    EXPECT_EQ(schedule.nextLook(), std::nullopt);
    EXPECT_EQ(schedule.due(100'000), Step::none);
}

TEST(PreviewEngineWarmupScheduleTest, TheWritersInputWhileTheFilesAreReadPutsTheStartOff)
{
    constexpr qint64 quiet = PreviewEngineWarmupSchedule::quietMs;
    PreviewEngineWarmupSchedule schedule = scheduleAfter(u"show@1000"_qs);
    // This needs 1000 + after to be no later than 3000; a longer wait after the window would call
    // for a later time here.
    ASSERT_EQ(schedule.due(3000), Step::readFiles);
    schedule.input(3100);
    schedule.input(3400);
    schedule.filesRead();
    EXPECT_EQ(schedule.nextLook(), 3400 + quiet);
    EXPECT_EQ(schedule.due(3400 + quiet - 1), Step::none);
    EXPECT_EQ(schedule.due(3400 + quiet), Step::startEngine);
    // A second report of the files changes nothing.
    schedule.filesRead();
    EXPECT_TRUE(schedule.isDone());
    EXPECT_EQ(schedule.nextLook(), std::nullopt);
}

TEST(PreviewEngineWarmupScheduleTest, AnEngineStartedWhileTheFilesAreReadEndsTheSchedule)
{
    PreviewEngineWarmupSchedule schedule = scheduleAfter(u"show@1000"_qs);
    ASSERT_EQ(schedule.due(3000), Step::readFiles);
    schedule.finish();
    // The files may be reported after a preview has started the engine itself, and that late
    // report must not revive the schedule.
    schedule.filesRead();
    EXPECT_TRUE(schedule.isDone());
    EXPECT_EQ(schedule.due(100'000), Step::none);
}

TEST(PreviewEngineWarmupTest, TheFilesReadAheadAreTheEnginesOwn)
{
    // Read from disk, these doubled the engine's start; a list that misses
    // them reads nothing useful.
    const QStringList files = PreviewWebEngine::startFiles();
    // Only the start of the file name is compared, so a library with version numbers after .so is
    // found too.
    const auto has = [&files](const QString &start) {
        return std::any_of(files.begin(), files.end(),
                           [&start](const QString &file) { return QFileInfo(file).fileName().startsWith(start); });
    };
    EXPECT_TRUE(has(u"libQt6WebEngineCore.so"_qs)) << files.join(u' ').toStdString();
    EXPECT_TRUE(has(u"QtWebEngineProcess"_qs)) << files.join(u' ').toStdString();
    EXPECT_TRUE(has(u"qtwebengine_resources.pak"_qs)) << files.join(u' ').toStdString();
    for (const QString &file : files)
        EXPECT_TRUE(QFileInfo(file).isFile()) << file.toStdString();
    // A set drops duplicates, so equal sizes mean that no file is listed, and read, twice.
    EXPECT_EQ(files.size(), QSet<QString>(files.begin(), files.end()).size());
}
