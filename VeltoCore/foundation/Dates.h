#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <optional>

// Dates in the project files are seconds (with fraction) since
// 2001-01-01 00:00:00 UTC. Fixed-format dates in file names and keys use
// ICU patterns in the POSIX locale; dates shown to the writer use ICU's
// styles in the writer's locale.
namespace velto::Dates {

constexpr qint64 referenceOffsetSeconds = 978307200; // 2001-01-01 in Unix time

// Seconds since 2001 of a date (to its millisecond), as the double nearest
// to that exact decimal, so 700000000.123 is written back as just that.
double toReferenceSeconds(const QDateTime &dateTime);
// The date of a number of seconds since 2001, to the millisecond; nothing
// for a number that is not finite or lies outside the years 1 to 9999,
// which no file of ours holds and which would overflow on the way.
std::optional<QDateTime> fromReferenceSeconds(double seconds);
// The range fromReferenceSeconds accepts, in seconds since 2001.
constexpr double earliestReferenceSeconds = -63113904000.0; // 0001-01-01T00:00:00Z
constexpr double latestReferenceSeconds = 252423993599.999; // 9999-12-31T23:59:59.999Z

// Formats with an ICU pattern such as "yyyy-MM-dd HHmmss" in the POSIX locale.
QString formatFixed(const QDateTime &dateTime, const QString &icuPattern,
                    const QTimeZone &zone = QTimeZone::systemTimeZone());
std::optional<QDateTime> parseFixed(const QString &text, const QString &icuPattern,
                                    const QTimeZone &zone = QTimeZone::systemTimeZone());

// ISO 8601 with seconds and a zone designator ("2024-05-01T10:00:00Z").
QString formatISO8601(const QDateTime &dateTime);
std::optional<QDateTime> parseISO8601(const QString &text);

// The long date style of a locale ("14 March 2024" / "March 14, 2024"),
// without a weekday. An empty locale name means the writer's own locale.
QString formatLongDate(const QDate &date, const QString &localeName = QString());
// The locale's own styles for the date and the time parts (None leaves a
// part out), in the date's time zone: a full date ("Friday, 14 August
// 2026"), an abbreviated one, a short time, and so on.
enum class Style { None, Short, Medium, Long, Full };
QString formatStyled(const QDateTime &dateTime, Style dateStyle, Style timeStyle,
                     const QString &localeName = QString());
// An ICU pattern such as "EEEE, d MMMM yyyy" in a locale.
QString formatPattern(const QDateTime &dateTime, const QString &icuPattern,
                      const QString &localeName = QString());

} // namespace velto::Dates
