#pragma once

#include "VeltoCore/model/BinderItem.h"

#include <QDate>
#include <QList>
#include <QLocale>
#include <QSet>
#include <QString>
#include <QUuid>
#include <optional>

namespace velto {

// One journal entry as the journal panel lists it: its title read as a date
// with the project's journal pattern, when it reads.
struct JournalEntryRef {
    QUuid id;
    QString title;
    std::optional<QDate> date;
    friend bool operator==(const JournalEntryRef &, const JournalEntryRef &) = default;
};

struct JournalMonthGroup {
    int month = 1;
    QString name;
    QList<JournalEntryRef> entries; // newest first
    friend bool operator==(const JournalMonthGroup &, const JournalMonthGroup &) = default;
};

struct JournalYearGroup {
    int year = 0;
    QList<JournalMonthGroup> months; // latest first
    friend bool operator==(const JournalYearGroup &, const JournalYearGroup &) = default;
};

struct JournalGroups {
    QList<JournalYearGroup> years; // newest first
    QList<JournalEntryRef> undated; // titles that are no date, by title descending
    bool isEmpty() const { return years.isEmpty() && undated.isEmpty(); }
};

// The list of the journal panel: entries grouped by year and month, the
// sections open on first sight, and what a tile says of its entry.
namespace JournalEntryList {

// The entries (as the journal keeps them: newest title first) with their dates.
QList<JournalEntryRef> entryRefs(const QList<BinderItem> &entries, const QString &pattern,
                                 const QLocale &locale = QLocale());

JournalGroups grouped(const QList<JournalEntryRef> &refs, const QLocale &locale = QLocale());

// The years closed when the list is first shown: all but the newest, when
// there are two or more; none otherwise.
QSet<int> initiallyCollapsedYears(const JournalGroups &groups);

// A month section's key: "2025-3".
QString monthKey(int year, int month);

// A day tile's tooltip: the full date, the synopsis trimmed, and "<n>
// words", each line left out when empty.
QString tileTooltip(const QString &fullDate, const QString &synopsis, int words);

} // namespace JournalEntryList

// The journal panel's own state: the month its calendar shows, which year
// and month sections are closed, and the years offered. It lives as long as
// the panel and is stored nowhere.
class JournalPanelState {
public:
    explicit JournalPanelState(const QDate &today);

    QDate anchor() const { return m_anchor; }
    void setAnchor(const QDate &anchor) { m_anchor = anchor; }
    void shiftMonth(int delta);
    int anchorYear() const { return m_anchor.year(); }
    // The same month of another year (its first day).
    void setAnchorYear(int year);
    // The current year, the anchor's year and the years beside it, and the
    // year of every dated entry, newest first, each once.
    QList<int> yearChoices(const QDate &today, const QList<JournalEntryRef> &refs) const;
    // Turns to the month of the selected entry when it is a dated entry of
    // another month; true when it turned.
    bool followSelection(const std::optional<QUuid> &selected, const QList<JournalEntryRef> &refs);

    bool isYearCollapsed(int year) const { return m_collapsedYears.contains(year); }
    void setYearCollapsed(int year, bool collapsed);
    bool isMonthCollapsed(int year, int month) const;
    void setMonthCollapsed(int year, int month, bool collapsed);
    // Closes all years but the newest, once per panel.
    void initCollapseOnce(const JournalGroups &groups);

private:
    QDate m_anchor;
    QSet<int> m_collapsedYears;
    QSet<QString> m_collapsedMonths;
    bool m_didInitCollapse = false;
};

} // namespace velto
