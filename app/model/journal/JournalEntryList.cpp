/*
 * Turns journal entries into the year and month sections of the panel and keeps the panel's own
 * state beside them. Entries first become refs that carry the date read from their title.
 * Grouping, the year choices and the selection lookup work from that optional date, so a title
 * that does not read as one sends its entry to the undated list. The state holds no entries: it
 * stores an anchor date and the closed sections, and takes refs or groups as arguments.
 */
#include "app/model/journal/JournalEntryList.h"

#include "VeltoCore/foundation/Unicode.h"
#include "app/model/journal/JournalCalendar.h"

#include <QCoreApplication>
#include <QMap>

#include <algorithm>

namespace velto {

QList<JournalEntryRef> JournalEntryList::entryRefs(const QList<BinderItem> &entries, const QString &pattern,
                                                   const QLocale &locale)
{
    QList<JournalEntryRef> refs;
    refs.reserve(entries.size());
    for (const BinderItem &item : entries)
        refs.append({item.id, item.title, JournalCalendar::dateFromTitle(item.title, pattern, locale)});
    return refs;
}

JournalGroups JournalEntryList::grouped(const QList<JournalEntryRef> &refs, const QLocale &locale)
{
    JournalGroups groups;
    QMap<int, QMap<int, QList<JournalEntryRef>>> byYear;
    for (const JournalEntryRef &ref : refs) {
        if (ref.date)
            byYear[ref.date->year()][ref.date->month()].append(ref);
        else
            groups.undated.append(ref);
    }
    // Titles are compared in NFC, so an accented letter sorts alike whether stored composed or
    // decomposed. Equal titles keep the order they came in.
    std::stable_sort(groups.undated.begin(), groups.undated.end(), [](const JournalEntryRef &a, const JournalEntryRef &b) {
        return Unicode::nfc(b.title) < Unicode::nfc(a.title);
    });
    // QMap keeps its keys ascending, so walking back from the end gives the newest year first
    // without a sort. The iterator is decremented before use because constEnd() points past the
    // last element.
    for (auto year = byYear.constEnd(); year != byYear.constBegin();) {
        --year;
        JournalYearGroup yearGroup{year.key(), {}};
        for (auto month = year->constEnd(); month != year->constBegin();) {
            --month;
            QList<JournalEntryRef> entries = month.value();
            // The dates can be dereferenced unchecked, since only dated refs were put into byYear.
            // Entries of the same day keep their incoming order.
            std::stable_sort(entries.begin(), entries.end(),
                             [](const JournalEntryRef &a, const JournalEntryRef &b) { return *b.date < *a.date; });
            yearGroup.months.append({month.key(), JournalCalendar::monthName(month.key(), locale), entries});
        }
        groups.years.append(yearGroup);
    }
    return groups;
}

QSet<int> JournalEntryList::initiallyCollapsedYears(const JournalGroups &groups)
{
    QSet<int> collapsed;
    if (groups.years.size() < 2)
        return collapsed;
    // Index 0 is the newest year and stays open: 2025, 2024, 2022 gives {2024, 2022}.
    for (qsizetype i = 1; i < groups.years.size(); ++i)
        collapsed.insert(groups.years[i].year);
    return collapsed;
}

QString JournalEntryList::monthKey(int year, int month)
{
    // The month is not padded, so keys suit lookup but not sorting: as text, "2025-10" comes
    // before "2025-3".
    return QString::number(year) + u'-' + QString::number(month);
}

QString JournalEntryList::tileTooltip(const QString &fullDate, const QString &synopsis, int words)
{
    QStringList lines;
    for (const QString &line : {fullDate, synopsis.trimmed(), QCoreApplication::translate("JournalEntryList", "%Ln word(s)", nullptr, words)}) {
        if (!line.isEmpty())
            lines.append(line);
    }
    return lines.join(u'\n');
}

JournalPanelState::JournalPanelState(const QDate &today) : m_anchor(today) {}

void JournalPanelState::shiftMonth(int delta)
{
    m_anchor = JournalCalendar::shiftedMonth(m_anchor, delta);
}

void JournalPanelState::setAnchorYear(int year)
{
    // Day 1 exists in every month, so an anchor of 29 February 2024 can move to 1 February 2023. A
    // year QDate rejects, such as 0, leaves the anchor alone.
    const QDate moved(year, m_anchor.month(), 1);
    if (moved.isValid())
        m_anchor = moved;
}

QList<int> JournalPanelState::yearChoices(const QDate &today, const QList<JournalEntryRef> &refs) const
{
    // The set drops duplicates: today in 2025, the anchor in 2024 and an entry from 2019 give
    // 2025, 2024, 2023, 2019.
    QSet<int> years{today.year(), m_anchor.year(), m_anchor.year() - 1, m_anchor.year() + 1};
    for (const JournalEntryRef &ref : refs) {
        if (ref.date)
            years.insert(ref.date->year());
    }
    QList<int> sorted(years.begin(), years.end());
    std::sort(sorted.begin(), sorted.end(), std::greater<int>());
    return sorted;
}

bool JournalPanelState::followSelection(const std::optional<QUuid> &selected, const QList<JournalEntryRef> &refs)
{
    if (!selected)
        return false;
    const auto found = std::find_if(refs.begin(), refs.end(), [&](const JournalEntryRef &ref) { return ref.id == *selected; });
    if (found == refs.end() || !found->date)
        return false;
    if (found->date->year() == m_anchor.year() && found->date->month() == m_anchor.month())
        return false;
    m_anchor = *found->date;
    return true;
}

void JournalPanelState::setYearCollapsed(int year, bool collapsed)
{
    if (collapsed)
        m_collapsedYears.insert(year);
    else
        m_collapsedYears.remove(year);
}

bool JournalPanelState::isMonthCollapsed(int year, int month) const
{
    return m_collapsedMonths.contains(JournalEntryList::monthKey(year, month));
}

void JournalPanelState::setMonthCollapsed(int year, int month, bool collapsed)
{
    const QString key = JournalEntryList::monthKey(year, month);
    if (collapsed)
        m_collapsedMonths.insert(key);
    else
        m_collapsedMonths.remove(key);
}

void JournalPanelState::initCollapseOnce(const JournalGroups &groups)
{
    if (m_didInitCollapse)
        return;
    // Set before looking at the groups, so even an empty or one-year list uses up the single
    // chance, and years that arrive later are not closed by this method.
    m_didInitCollapse = true;
    const QSet<int> collapsed = JournalEntryList::initiallyCollapsedYears(groups);
    if (!collapsed.isEmpty())
        m_collapsedYears = collapsed;
}

} // namespace velto
