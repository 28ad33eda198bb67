/*
 * Lays out a month as a grid of days and converts between days and journal titles, without keeping
 * any state. weekdayLabels takes its first weekday from the locale while dayCells is given one, so
 * the two must agree for the headings to stand over the right columns. titleFor and dateFromTitle
 * undo each other only when given the same pattern and locale.
 */
#include "app/model/journal/JournalCalendar.h"

#include "VeltoCore/foundation/Dates.h"

#include <QCoreApplication>

#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

namespace velto::JournalCalendar {

namespace {

// Both string types hold UTF-16, so the units are copied as they are, and the result does not
// depend on `text` staying alive.
icu::UnicodeString icuText(const QString &text)
{
    return icu::UnicodeString(reinterpret_cast<const UChar *>(text.utf16()), static_cast<int32_t>(text.size()));
}

} // namespace

QStringList weekdayLabels(const QLocale &locale)
{
    QStringList labels;
    const int first = int(locale.firstDayOfWeek());
    // Qt numbers Monday 1 to Sunday 7. With Sunday first, i = 0 gives (7 - 1 + 0) % 7 + 1 = 7 and
    // i = 1 gives 7 % 7 + 1 = 1, Monday.
    for (int i = 0; i < 7; ++i)
        labels.append(locale.standaloneDayName((first - 1 + i) % 7 + 1, QLocale::NarrowFormat));
    return labels;
}

// An invalid day gives an empty list, not a grid of blanks.
QList<std::optional<QDate>> dayCells(const QDate &day, Qt::DayOfWeek firstWeekday)
{
    QList<std::optional<QDate>> cells;
    if (!day.isValid())
        return cells;
    const QDate first(day.year(), day.month(), 1);
    // Adding 7 keeps the remainder from going negative. 1 March 2025 is a Saturday (6): with
    // Monday first, (6 - 1 + 7) % 7 = 5 blanks, and 5 + 31 = 36 cells are then filled up to 42.
    const int leading = (first.dayOfWeek() - int(firstWeekday) + 7) % 7;
    for (int i = 0; i < leading; ++i)
        cells.append(std::nullopt);
    for (int i = 0; i < first.daysInMonth(); ++i)
        cells.append(first.addDays(i));
    while (cells.size() % 7 != 0)
        cells.append(std::nullopt);
    return cells;
}

std::optional<QDate> dateFromTitle(const QString &title, const QString &pattern, const QLocale &locale)
{
    if (title.isEmpty())
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat format(icuText(pattern), icu::Locale::createCanonical(locale.name().toUtf8().constData()),
                                 status);
    if (U_FAILURE(status))
        return std::nullopt;
    // Read in UTC and taken as a day: no time zone can move it to another.
    format.adoptTimeZone(icu::TimeZone::getGMT()->clone());
    // Lenient parsing would roll "2025-02-30" over into March; strict parsing refuses it.
    format.setLenient(false);
    const icu::UnicodeString input = icuText(title);
    icu::ParsePosition position(0);
    const UDate date = format.parse(input, position);
    // Parsing may stop early without an error: "2025-03-01 notes" reads as a date up to index 10,
    // and comparing with the length rejects it.
    if (position.getErrorIndex() >= 0 || position.getIndex() != input.length())
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(date), Qt::UTC).date();
}

QString titleFor(const QDate &day, const QString &pattern, const QLocale &locale)
{
    return Dates::formatPattern(QDateTime(day, QTime(12, 0), QTimeZone::utc()), pattern, locale.name());
}

QString patternOr(const std::optional<QString> &pattern)
{
    return pattern && !pattern->isEmpty() ? *pattern : QStringLiteral("yyyy-MM-dd");
}

QDate shiftedMonth(const QDate &anchor, int delta)
{
    const QDate shifted = anchor.addMonths(delta);
    // A month outside the range QDate can hold leaves the anchor where it was.
    return shifted.isValid() ? shifted : anchor;
}

QString monthTitle(const QDate &anchor, const QLocale &locale)
{
    return Dates::formatPattern(QDateTime(anchor, QTime(12, 0), QTimeZone::utc()), QStringLiteral("MMMM yyyy"),
                                locale.name());
}

QString monthName(int month, const QLocale &locale)
{
    if (month < 1 || month > 12)
        return QCoreApplication::translate("JournalCalendar", "Month %1").arg(month);
    // Any year would do; the first is used because every month has one.
    return Dates::formatPattern(QDateTime(QDate(2001, month, 1), QTime(12, 0), QTimeZone::utc()),
                                QStringLiteral("MMMM"), locale.name());
}

} // namespace velto::JournalCalendar
