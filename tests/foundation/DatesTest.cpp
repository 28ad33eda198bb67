/*
 * Checks the conversion between dates and seconds counted from the start of 2001 in UTC, the
 * fixed, ISO 8601 and localized date texts, and a clock that moves only when told to. Conversions
 * and parsing that can fail return an empty optional, so a result is dereferenced only where the
 * input is known to be good.
 */
#include "VeltoCore/foundation/Clock.h"
#include "VeltoCore/foundation/Dates.h"

#include <gtest/gtest.h>

#include <limits>

using namespace velto;

TEST(Dates, ReferenceSecondsAndFixedFormats)
{
    const QDateTime epoch2001(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    EXPECT_EQ(Dates::toReferenceSeconds(epoch2001), 0.0);
    // One day and a quarter second: 86,400,000 ms + 250 ms.
    EXPECT_EQ(Dates::fromReferenceSeconds(86400.25), epoch2001.addMSecs(86400250));
    EXPECT_DOUBLE_EQ(Dates::toReferenceSeconds(*Dates::fromReferenceSeconds(725846400.5)), 725846400.5);

    const QDateTime when(QDate(2024, 3, 9), QTime(7, 5, 3), Qt::UTC);
    EXPECT_EQ(Dates::formatFixed(when, QStringLiteral("yyyy-MM-dd HHmmss"), QTimeZone::utc()),
              QStringLiteral("2024-03-09 070503"));
    // Auckland is 13 hours ahead in March, so 07:05 UTC is 20:05 there, still on the 9th.
    EXPECT_EQ(Dates::formatFixed(when, QStringLiteral("yyyy-MM-dd"), QTimeZone("Pacific/Auckland")),
              QStringLiteral("2024-03-09"));
    const auto parsed = Dates::parseFixed(QStringLiteral("2024-03-09 070503"), QStringLiteral("yyyy-MM-dd HHmmss"),
                                          QTimeZone::utc());
    ASSERT_TRUE(parsed);
    EXPECT_EQ(*parsed, when);
    // The whole text must match the format; a leftover character fails the parse.
    EXPECT_FALSE(Dates::parseFixed(QStringLiteral("2024-03-09x"), QStringLiteral("yyyy-MM-dd"), QTimeZone::utc()));

    EXPECT_EQ(Dates::formatISO8601(when), QStringLiteral("2024-03-09T07:05:03Z"));
    // 08:05:03 at +01:00 is 07:05:03 UTC. QDateTime compares instants, so the differing offset
    // does not matter.
    EXPECT_EQ(Dates::parseISO8601(QStringLiteral("2024-03-09T08:05:03+01:00")), when);
}

TEST(Dates, LongDateStyleHasNoWeekday)
{
    EXPECT_EQ(Dates::formatLongDate(QDate(2024, 3, 14), QStringLiteral("en_US")), QStringLiteral("March 14, 2024"));
    EXPECT_EQ(Dates::formatLongDate(QDate(2024, 3, 14), QStringLiteral("en_GB")), QStringLiteral("14 March 2024"));
    // These are Unicode pattern letters, where EEEE is the full weekday; Qt's own formats write
    // dddd for it.
    EXPECT_EQ(Dates::formatPattern(QDateTime(QDate(2024, 3, 14), QTime(9, 0), Qt::UTC),
                                   QStringLiteral("EEEE, d MMMM yyyy"), QStringLiteral("en_US")),
              QStringLiteral("Thursday, 14 March 2024"));
}

TEST(Clock, ManualClockAdvances)
{
    ManualClock clock;
    const QDateTime start = clock.now();
    clock.advance(1500);
    EXPECT_EQ(start.msecsTo(clock.now()), 1500);
    EXPECT_TRUE(Clock::system().now().isValid());
}

TEST(Dates, ReferenceSecondsStayInRangeAndRoundTripExactly)
{
    // A millisecond date comes back as the shortest decimal, not 0.1229999.
    EXPECT_EQ(Dates::toReferenceSeconds(*Dates::fromReferenceSeconds(700000000.123)), 700000000.123);
    // Dates before 2001 are negative: this one is 23:59:28.5 on 31 December 2000.
    EXPECT_EQ(Dates::toReferenceSeconds(*Dates::fromReferenceSeconds(-31.5)), -31.5);
    // Years 1 to 9999 only: nothing outside them is cast to an integer.
    for (const double outside : {1e300, -1e300, Dates::latestReferenceSeconds + 1, Dates::earliestReferenceSeconds - 1,
                                 std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
        EXPECT_FALSE(Dates::fromReferenceSeconds(outside).has_value()) << outside;
    // Both limits are themselves valid; the loop above fails one second beyond them.
    EXPECT_EQ(Dates::fromReferenceSeconds(Dates::earliestReferenceSeconds)->date(), QDate(1, 1, 1));
    EXPECT_EQ(Dates::fromReferenceSeconds(Dates::latestReferenceSeconds)->date(), QDate(9999, 12, 31));
}
