// The journal's calendar arithmetic and list rules: month grids for both
// week starts, titles read with the project's pattern, years offered, and
// what a day tile's tooltip says.

#include "app/model/journal/JournalCalendar.h"
#include "app/model/journal/JournalEntryList.h"

#include <gtest/gtest.h>

namespace velto {
namespace {

TEST(JournalCalendarTest, MonthGridsHoldWholeWeeksFromTheLocalesFirstWeekday)
{
    // Any day can stand for its month, as the last row shows with the 31st; leading counts the
    // blank cells before the 1st.
    struct Case {
        QDate month;
        Qt::DayOfWeek first;
        int cells, leading;
    };
    // Blanks plus days are rounded up to whole weeks: 6 + 30 = 36 needs 42 cells, 0 + 30 needs 35,
    // and 5 + 31 = 36 needs 42 again.
    const Case cases[] = {
        {QDate(2025, 6, 1), Qt::Monday, 42, 6},   // a Sunday 1st, Monday first: six blanks
        {QDate(2025, 6, 1), Qt::Sunday, 35, 0},   // the same month, Sunday first: none
        {QDate(2021, 2, 1), Qt::Monday, 28, 0},   // a 28-day February from the first weekday: four rows
        {QDate(2026, 8, 31), Qt::Monday, 42, 5},  // 31 days from a Saturday
    };
    for (const Case &c : cases) {
        const QList<std::optional<QDate>> cells = JournalCalendar::dayCells(c.month, c.first);
        EXPECT_EQ(cells.size(), c.cells) << c.month.toString(Qt::ISODate).toStdString();
        int leading = 0;
        // The size check comes first, so a grid without any day would end the loop instead of
        // reading past the list.
        while (leading < cells.size() && !cells[leading])
            ++leading;
        EXPECT_EQ(leading, c.leading) << c.month.toString(Qt::ISODate).toStdString();
    }
    EXPECT_EQ(JournalCalendar::weekdayLabels(QLocale(QStringLiteral("en_GB"))).first(), QStringLiteral("M"));
    EXPECT_EQ(JournalCalendar::weekdayLabels(QLocale(QStringLiteral("en_US"))).first(), QStringLiteral("S"));
    // The 31st doesn't exist in February, so the day is cut back to the month's last instead of
    // spilling into March.
    EXPECT_EQ(JournalCalendar::shiftedMonth(QDate(2025, 1, 31), 1), QDate(2025, 2, 28));
    // A number outside 1 to 12 still gets a readable label.
    EXPECT_EQ(JournalCalendar::monthName(13, QLocale(QStringLiteral("en_US"))), QStringLiteral("Month 13"));
}

TEST(JournalCalendarTest, TitlesAreReadWithTheProjectsPatternOnly)
{
    const QLocale english(QStringLiteral("en_US"));
    EXPECT_EQ(JournalCalendar::dateFromTitle(QStringLiteral("05.03.2025"), QStringLiteral("dd.MM.yyyy"), english),
              QDate(2025, 3, 5));
    EXPECT_FALSE(JournalCalendar::dateFromTitle(QStringLiteral("2025-03-05"), QStringLiteral("dd.MM.yyyy"), english));
    // The whole title has to match; a date followed by other words isn't a journal title.
    EXPECT_FALSE(JournalCalendar::dateFromTitle(QStringLiteral("2025-03-05 notes"), QStringLiteral("yyyy-MM-dd"),
                                                english));
    EXPECT_EQ(JournalCalendar::titleFor(QDate(2025, 3, 5), JournalCalendar::patternOr(std::nullopt), english),
              QStringLiteral("2025-03-05"));
}

TEST(JournalCalendarTest, YearsOfferedAndTileTooltips)
{
    JournalPanelState state(QDate(2025, 4, 2));
    // Without entries the choice is the anchor's year and its two neighbours, newest first.
    EXPECT_EQ(state.yearChoices(QDate(2025, 4, 2), {}), (QList<int>{2026, 2025, 2024}));
    state.setAnchorYear(2020);
    // Changing the year keeps the month but moves the anchor to its first day.
    EXPECT_EQ(state.anchor(), QDate(2020, 4, 1));
    const QList<JournalEntryRef> refs{{QUuid::createUuid(), QStringLiteral("2018-01-01"), QDate(2018, 1, 1)}};
    // Three sources merge here: today's 2025, the anchor's 2019 to 2021 and the entry's 2018. 2026
    // is gone because it came only from the old anchor.
    EXPECT_EQ(state.yearChoices(QDate(2025, 4, 2), refs), (QList<int>{2025, 2021, 2020, 2019, 2018}));

    // The excerpt is trimmed; when it is empty, as below, its line is left out altogether.
    EXPECT_EQ(JournalEntryList::tileTooltip(QStringLiteral("Monday, 3 March 2025"), QStringLiteral("  Plan for Monday \n"), 1234),
              QStringLiteral("Monday, 3 March 2025\nPlan for Monday\n1,234 words"));
    EXPECT_EQ(JournalEntryList::tileTooltip(QStringLiteral("Monday, 3 March 2025"), QString(), 1),
              QStringLiteral("Monday, 3 March 2025\n1 word"));
}

} // namespace
} // namespace velto
