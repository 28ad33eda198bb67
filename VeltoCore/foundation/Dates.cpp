/*
 * Turns dates into seconds counted from 2001 or into text, and back. ISO 8601 text goes through Qt
 * alone; the other text goes through ICU formatters, which are given a time zone and milliseconds
 * since 1970. Those of a fixed pattern come from a small store kept by each thread, while the ones
 * for a locale are made anew at each call. Text or numbers that cannot be read give an empty
 * optional.
 */
#include "VeltoCore/foundation/Dates.h"

#include <QLocale>

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace velto::Dates {

namespace {

icu::UnicodeString toIcu(const QString &text)
{
    // Both libraries hold UTF-16, so the units cross over as they are, surrogate pairs included.
    return icu::UnicodeString(reinterpret_cast<const UChar *>(text.utf16()), static_cast<int32_t>(text.size()));
}

QString fromIcu(const icu::UnicodeString &text)
{
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

// The caller owns the zone returned and hands it to adoptTimeZone, which deletes it later.
// getGMT() gives a constant that ICU shares, hence the clone.
icu::TimeZone *icuZone(const QTimeZone &zone)
{
    if (!zone.isValid())
        return icu::TimeZone::getGMT()->clone();
    const QByteArray id = zone.id();
    if (id == "UTC" || id.isEmpty())
        return icu::TimeZone::getGMT()->clone();
    return icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(id.toStdString()));
}

icu::Locale localeFor(const QString &localeName)
{
    const QString name = localeName.isEmpty() ? QLocale().name() : localeName;
    return icu::Locale::createCanonical(name.toUtf8().constData());
}

UDate toUDate(const QDateTime &dateTime)
{
    return static_cast<UDate>(dateTime.toMSecsSinceEpoch());
}

} // namespace

// The offset is taken off while the numbers are whole: 978307201500 ms less 978307200000 leaves
// 1500, which gives 1.5.
double toReferenceSeconds(const QDateTime &dateTime)
{
    // One rounding only: the integer milliseconds divided by 1000.
    return static_cast<double>(dateTime.toMSecsSinceEpoch() - referenceOffsetSeconds * 1000) / 1000.0;
}

std::optional<QDateTime> fromReferenceSeconds(double seconds)
{
    // NaN compares false with both bounds, so it needs the test of its own. The range is checked
    // before the cast below, because casting a double that does not fit a qint64 is undefined.
    if (!std::isfinite(seconds) || seconds < earliestReferenceSeconds || seconds > latestReferenceSeconds)
        return std::nullopt;
    // The product may land just under the whole millisecond meant; rounding keeps it where a plain
    // cast would drop one.
    const double ms = std::round(seconds * 1000.0);
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(ms) + referenceOffsetSeconds * 1000, Qt::UTC);
}

namespace {

// A formatter of a fixed pattern in the POSIX locale, strict, in a zone.
// Making one costs far more than using it, and a review import formats and
// reads thousands of dates with one or two patterns: each thread keeps the
// few it used last.
icu::SimpleDateFormat *fixedFormat(const QString &icuPattern, const QTimeZone &zone)
{
    struct Kept {
        QString pattern;
        QByteArray zone;
        std::unique_ptr<icu::SimpleDateFormat> format;
    };
    thread_local std::vector<Kept> kept;
    const QByteArray zoneID = zone.isValid() ? zone.id() : QByteArray("UTC");
    for (auto it = kept.begin(); it != kept.end(); ++it) {
        if (it->pattern == icuPattern && it->zone == zoneID) {
            // Moves the entry found to the front and the ones before it back by one: A B C with C
            // found becomes C A B.
            std::rotate(kept.begin(), it, it + 1);
            return kept.front().format.get();
        }
    }
    UErrorCode status = U_ZERO_ERROR;
    auto format = std::make_unique<icu::SimpleDateFormat>(toIcu(icuPattern), icu::Locale("en_US_POSIX"), status);
    if (U_FAILURE(status))
        return nullptr;
    format->adoptTimeZone(icuZone(zone));
    // Strict reading refuses a day such as 30 February instead of rolling it over into March.
    format->setLenient(false);
    if (kept.size() >= 4)
        kept.pop_back();
    kept.insert(kept.begin(), Kept{icuPattern, zoneID, std::move(format)});
    return kept.front().format.get();
}

} // namespace

QString formatFixed(const QDateTime &dateTime, const QString &icuPattern, const QTimeZone &zone)
{
    icu::SimpleDateFormat *format = fixedFormat(icuPattern, zone);
    if (!format)
        return {};
    icu::UnicodeString out;
    format->format(toUDate(dateTime), out);
    return fromIcu(out);
}

std::optional<QDateTime> parseFixed(const QString &text, const QString &icuPattern, const QTimeZone &zone)
{
    icu::SimpleDateFormat *format = fixedFormat(icuPattern, zone);
    if (!format)
        return std::nullopt;
    const icu::UnicodeString input = toIcu(text);
    icu::ParsePosition position(0);
    const UDate date = format->parse(input, position);
    // A failed parse returns 0, which is also a real date in 1970, so the position has to tell.
    // Text left over after the pattern, as in "2024-05-01x" for yyyy-MM-dd, is refused as well.
    if (position.getErrorIndex() >= 0 || position.getIndex() != input.length())
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(date), Qt::UTC);
}

QString formatISO8601(const QDateTime &dateTime)
{
    return dateTime.toUTC().toString(Qt::ISODate);
}

std::optional<QDateTime> parseISO8601(const QString &text)
{
    QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!parsed.isValid())
        parsed = QDateTime::fromString(text, Qt::ISODate);
    if (!parsed.isValid())
        return std::nullopt;
    // Qt reads text without a zone designator as local time, and this turns it into UTC like the
    // rest.
    return parsed.toUTC();
}

QString formatLongDate(const QDate &date, const QString &localeName)
{
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createDateInstance(icu::DateFormat::kLong, localeFor(localeName)));
    if (!format)
        return date.toString(Qt::ISODate);
    // A calendar date has no zone: format its noon in UTC so no offset moves the day.
    format->adoptTimeZone(icu::TimeZone::getGMT()->clone());
    const QDateTime noon(date, QTime(12, 0), Qt::UTC);
    icu::UnicodeString out;
    format->format(toUDate(noon), out);
    return fromIcu(out);
}

QString formatStyled(const QDateTime &dateTime, Style dateStyle, Style timeStyle, const QString &localeName)
{
    const auto icuStyle = [](Style style) {
        switch (style) {
        case Style::None: return icu::DateFormat::kNone;
        case Style::Short: return icu::DateFormat::kShort;
        case Style::Medium: return icu::DateFormat::kMedium;
        case Style::Long: return icu::DateFormat::kLong;
        case Style::Full: return icu::DateFormat::kFull;
        }
        return icu::DateFormat::kNone;
    };
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createDateTimeInstance(icuStyle(dateStyle), icuStyle(timeStyle), localeFor(localeName)));
    if (!format)
        return dateTime.toString(Qt::ISODate);
    // The text shows the clock time of the date's own zone, not that of the system.
    format->adoptTimeZone(icuZone(dateTime.timeZone()));
    icu::UnicodeString out;
    format->format(toUDate(dateTime), out);
    return fromIcu(out);
}

QString formatPattern(const QDateTime &dateTime, const QString &icuPattern, const QString &localeName)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat format(toIcu(icuPattern), localeFor(localeName), status);
    if (U_FAILURE(status))
        return {};
    format.adoptTimeZone(icuZone(dateTime.timeZone()));
    icu::UnicodeString out;
    format.format(toUDate(dateTime), out);
    return fromIcu(out);
}

} // namespace velto::Dates
