#pragma once

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>

namespace velto {

// The journal's calendar arithmetic: the month grid's cells and labels,
// journal titles read back as dates, and moving between months. Weeks
// begin on the locale's first weekday, not on a setting of the program.
namespace JournalCalendar {

// The seven one-letter weekday labels, the locale's first weekday first.
QStringList weekdayLabels(const QLocale &locale = QLocale());

// The days of the month that holds `day`, one cell each, after blanks for
// the weekdays before the 1st and before blanks up to a whole week: four
// to six rows of seven, every column one weekday.
QList<std::optional<QDate>> dayCells(const QDate &day, Qt::DayOfWeek firstWeekday);

// A journal title written with the pattern (ICU syntax, the locale's
// names) read back as its day; nothing unless the whole title reads.
std::optional<QDate> dateFromTitle(const QString &title, const QString &pattern,
                                   const QLocale &locale = QLocale());
// The day's title with the pattern.
QString titleFor(const QDate &day, const QString &pattern, const QLocale &locale = QLocale());

// The pattern of the project's journal titles ("yyyy-MM-dd" when it sets none).
QString patternOr(const std::optional<QString> &pattern);

// The month `delta` months away, the day clamped (31 January and one month
// is the last day of February).
QDate shiftedMonth(const QDate &anchor, int delta);

// "March 2025": the full month name and the four-digit year.
QString monthTitle(const QDate &anchor, const QLocale &locale = QLocale());

// The month's full name as a date is written with it ("Month 13" for a
// number the locale has no name for).
QString monthName(int month, const QLocale &locale = QLocale());

} // namespace JournalCalendar
} // namespace velto
