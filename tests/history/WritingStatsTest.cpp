/*
 * Checks WritingStats, which keeps a start and an end count for each day under a date key. Written
 * amounts, streaks, the best day and the history series are derived from those pairs, and merge
 * and JSON carry them between instances.
 */
#include "VeltoCore/foundation/Clock.h"
#include "VeltoCore/history/WritingStats.h"

#include <gtest/gtest.h>

using namespace velto;

namespace {

QDateTime noonOf(const QDate &day)
{
    // Noon leaves room for the tests to add seconds without crossing into another day.
    return QDateTime(day, QTime(12, 0), QTimeZone::systemTimeZone());
}

} // namespace

TEST(WritingStats, RecordAndWritten)
{
    WritingStats stats;
    const QDateTime day = noonOf(QDate(2025, 3, 7));
    EXPECT_EQ(WritingStats::key(day), QStringLiteral("2025-03-07"));
    stats.record(1000, day);
    EXPECT_EQ(stats.written(day), 0);
    stats.record(1200, day.addSecs(60));
    EXPECT_EQ(stats.days.value("2025-03-07"), (WritingStats::Day{1000, 1200}));
    EXPECT_EQ(stats.written(day), 200);
    // The start stays at 1000 while the end drops to 900, and written gives 0 instead of -100.
    stats.record(900, day.addSecs(120));
    EXPECT_EQ(stats.days.value("2025-03-07"), (WritingStats::Day{1000, 900}));
    EXPECT_EQ(stats.written(day), 0);
    EXPECT_EQ(stats.bestDay(), 0);
}

TEST(WritingStats, StreakBestDayAndHistory)
{
    const QDate today(2025, 3, 7);
    ManualClock clock(noonOf(today));
    WritingStats stats;
    EXPECT_EQ(stats.streak(clock), 0);
    EXPECT_EQ(stats.history(3, clock).size(), 3);

    for (int back = 0; back < 3; ++back) {
        stats.record(100, noonOf(today.addDays(-back)));
        stats.record(150 + back * 10, noonOf(today.addDays(-back)).addSecs(60));
    }
    // Three days back has no entry, so the 45 written on this day cannot extend the streak of
    // three.
    stats.record(5, noonOf(today.addDays(-4)));
    stats.record(50, noonOf(today.addDays(-4)).addSecs(1));
    EXPECT_EQ(stats.streak(clock), 3);
    EXPECT_EQ(stats.bestDay(), 70);
    clock.set(noonOf(today.addDays(1)));
    // The new day has no entry yet, and the streak still counts up to yesterday. The record below
    // writes 0 and does not break it either.
    EXPECT_EQ(stats.streak(clock), 3);
    stats.record(7, noonOf(today.addDays(1)));
    EXPECT_EQ(stats.streak(clock), 3);

    const auto series = stats.history(30, clock);
    ASSERT_EQ(series.size(), 30);
    EXPECT_EQ(series.last().first, today.addDays(1).startOfDay(QTimeZone::systemTimeZone()));
    EXPECT_EQ(series[series.size() - 2].second, 50);
    EXPECT_TRUE(stats.history(0, clock).isEmpty());
}

TEST(WritingStats, MergeAndJson)
{
    WritingStats mine;
    mine.days.insert("2025-01-01", {600, 700});
    mine.days.insert("2025-01-03", {1, 2});
    WritingStats theirs;
    theirs.days.insert("2025-01-01", {500, 800});
    theirs.days.insert("2025-01-02", {10, 20});
    theirs.sessionTarget = 1000;
    WritingStats merged = mine;
    // A day on both sides takes the lower start and the higher end: 600 to 700 and 500 to 800 give
    // 500 to 800.
    merged.merge(theirs);
    EXPECT_EQ(merged.days.value("2025-01-01"), (WritingStats::Day{500, 800}));
    EXPECT_EQ(merged.days.size(), 3);
    EXPECT_EQ(merged.sessionTarget, 1000);
    WritingStats kept = mine;
    kept.sessionTarget = 750;
    kept.merge(theirs);
    EXPECT_EQ(kept.sessionTarget, 750);

    EXPECT_EQ(WritingStats::fromJson(merged.toJson()), merged);
    EXPECT_FALSE(WritingStats::fromJson(R"({"days":{}})").has_value());
    EXPECT_FALSE(WritingStats::fromJson(R"({"days":{"2025-01-01":{"start":1}},"sessionTarget":0})").has_value());
    EXPECT_FALSE(WritingStats::fromJson(R"({"days":{"x":{"start":1,"end":2.5}},"sessionTarget":0})").has_value());
    // Day keys need not be dates, so the "x" above is not what gets that text refused.
    EXPECT_TRUE(WritingStats::fromJson(R"({"days":{"any key":{"start":1,"end":2}},"sessionTarget":3})").has_value());
}
