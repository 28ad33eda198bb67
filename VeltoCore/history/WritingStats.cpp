/*
 * Keeps a first and a last word count for each calendar day and derives the written words, streaks
 * and chart series from them. record fills the map, and the readers look days up by the same text
 * key, so keys must be built in one zone and one format throughout. The JSON functions store and
 * restore the whole state.
 */
#include "VeltoCore/history/WritingStats.h"

#include "VeltoCore/foundation/Clock.h"
#include "VeltoCore/foundation/JsonRead.h"
#include "VeltoCore/foundation/JsonWriter.h"

#include <QJsonDocument>
#include <QTimeZone>

namespace velto {

namespace {

// The zone of the day keys, fixed once per process like the key formatter.
const QTimeZone &keyZone()
{
    // A change of the system zone while the process runs does not shift the keys.
    static const QTimeZone zone = QTimeZone::systemTimeZone();
    return zone;
}

QString keyOfDate(const QDate &date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

// A day on which the text shrank counts as 0, not as a negative number: 500 to 450 gives 0.
qint64 writtenIn(const WritingStats::Day &day)
{
    return std::max<qint64>(0, day.end - day.start);
}

} // namespace

QString WritingStats::key(const QDateTime &date)
{
    return keyOfDate(date.toTimeZone(keyZone()).date());
}

// The first call of a day sets both ends, later calls move just the end. Counts of 1000 and then
// 1200 give 200 words written.
void WritingStats::record(qint64 wordCount, const QDateTime &date)
{
    const QString k = key(date);
    auto it = days.find(k);
    if (it != days.end())
        it->end = wordCount;
    else
        days.insert(k, Day{wordCount, wordCount});
}

qint64 WritingStats::written(const QDateTime &date) const
{
    const auto it = days.constFind(key(date));
    return it == days.constEnd() ? 0 : writtenIn(*it);
}

// Today adds to the streak once something is written, but an empty today does not break it: with
// words on the two days before, the result is 2. The walk back stops at the first day that is
// missing or has no gain.
qint64 WritingStats::streak(const Clock &clock) const
{
    const QDateTime now = clock.now();
    qint64 count = written(now) > 0 ? 1 : 0;
    QDate day = now.toTimeZone(keyZone()).date();
    for (;;) {
        day = day.addDays(-1);
        if (!day.isValid())
            break;
        const auto it = days.constFind(keyOfDate(day));
        if (it == days.constEnd() || it->end - it->start <= 0)
            break;
        ++count;
    }
    return count;
}

qint64 WritingStats::streak() const
{
    return streak(Clock::system());
}

qint64 WritingStats::bestDay() const
{
    qint64 best = 0;
    for (const Day &day : days)
        best = std::max(best, writtenIn(day));
    return best;
}

// Takes the widest span of both sides: 100 to 150 merged with 120 to 180 gives 100 to 180, so 80
// words. Merging the same data again changes nothing. The other side's target is used just when
// this one is 0.
void WritingStats::merge(const WritingStats &other)
{
    for (auto it = other.days.constBegin(); it != other.days.constEnd(); ++it) {
        auto mine = days.find(it.key());
        if (mine != days.end()) {
            mine->start = std::min(mine->start, it->start);
            mine->end = std::max(mine->end, it->end);
        } else {
            days.insert(it.key(), *it);
        }
    }
    if (sessionTarget == 0)
        sessionTarget = other.sessionTarget;
}

QList<std::pair<QDateTime, qint64>> WritingStats::history(int dayCount, const Clock &clock) const
{
    QList<std::pair<QDateTime, qint64>> series;
    const QDate today = clock.now().toTimeZone(keyZone()).date();
    // For 7 days the offsets run from -6 to 0; a count of zero or less gives an empty series.
    for (int offset = -(dayCount - 1); offset <= 0 && dayCount > 0; ++offset) {
        const QDate day = today.addDays(offset);
        if (!day.isValid())
            continue;
        // Where a clock change skips midnight, this is the first moment of the day that exists, so
        // its key still names the same day.
        const QDateTime start = day.startOfDay(keyZone());
        series.append({start, written(start)});
    }
    return series;
}

QList<std::pair<QDateTime, qint64>> WritingStats::history(int dayCount) const
{
    return history(dayCount, Clock::system());
}

QJsonObject WritingStats::toJsonObject() const
{
    QJsonObject dayObjects;
    for (auto it = days.constBegin(); it != days.constEnd(); ++it)
        dayObjects.insert(it.key(), QJsonObject{{QStringLiteral("start"), it->start}, {QStringLiteral("end"), it->end}});
    return QJsonObject{{QStringLiteral("days"), dayObjects}, {QStringLiteral("sessionTarget"), sessionTarget}};
}

QByteArray WritingStats::toJson() const
{
    // A failed write gives an empty array, which fromJson refuses.
    return JsonWriter::write(toJsonObject(), JsonWriter::Style::Pretty).value_or(QByteArray());
}

// All or nothing: one malformed day rejects the whole object, so a partly read history is never
// returned. The day keys are taken over without a check of their format.
std::optional<WritingStats> WritingStats::fromJsonObject(const QJsonObject &object)
{
    using JsonRead::Outcome;
    WritingStats stats;
    QJsonObject dayObjects;
    if (JsonRead::object(object, QLatin1StringView("days"), dayObjects) != Outcome::Ok)
        return std::nullopt;
    if (JsonRead::integer(object, QLatin1StringView("sessionTarget"), stats.sessionTarget) != Outcome::Ok)
        return std::nullopt;
    for (auto it = dayObjects.constBegin(); it != dayObjects.constEnd(); ++it) {
        if (!it->isObject())
            return std::nullopt;
        const QJsonObject dayObject = it->toObject();
        Day day;
        if (JsonRead::integer(dayObject, QLatin1StringView("start"), day.start) != Outcome::Ok ||
            JsonRead::integer(dayObject, QLatin1StringView("end"), day.end) != Outcome::Ok)
            return std::nullopt;
        stats.days.insert(it.key(), day);
    }
    return stats;
}

std::optional<WritingStats> WritingStats::fromJson(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return fromJsonObject(document.object());
}

} // namespace velto
