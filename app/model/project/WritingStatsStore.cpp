/*
 * Keeps one start and end word count per local calendar day and turns the table to and from JSON.
 * Recording, reading and merging all go through the same day keys, so a count and a later query
 * meet when they fall on the same local day. Decoding takes a table whole or not at all.
 */
#include "app/model/project/WritingStatsStore.h"

#include <QJsonDocument>
#include <QTimeZone>
#include <algorithm>

namespace velto::appstats {

QString WritingStats::dayKey(const QDateTime &date)
{
    // The writer's own calendar day.
    return date.toLocalTime().date().toString(QStringLiteral("yyyy-MM-dd"));
}

void WritingStats::record(qint64 wordCount, const QDateTime &date)
{
    const QString key = dayKey(date);
    auto it = days.find(key);
    // The day's first count is both start and end, so it adds no words by itself; later counts
    // move only the end. Counts of 1000, then 1250, give 250 words written.
    if (it == days.end())
        days.insert(key, Day{wordCount, wordCount});
    else
        it->end = wordCount;
}

qint64 WritingStats::wordsWritten(const QDateTime &date) const
{
    const auto it = days.constFind(dayKey(date));
    if (it == days.constEnd())
        return 0;
    // A day that ends shorter than it began counts as 0, not as a negative number.
    return std::max<qint64>(0, it->end - it->start);
}

void WritingStats::merge(const WritingStats &other)
{
    for (auto it = other.days.constBegin(); it != other.days.constEnd(); ++it) {
        auto mine = days.find(it.key());
        if (mine == days.end()) {
            days.insert(it.key(), *it);
        } else {
            // The shared day widens to cover both ranges: 100 to 300 merged with 200 to 500
            // becomes 100 to 500.
            mine->start = std::min(mine->start, it->start);
            mine->end = std::max(mine->end, it->end);
        }
    }
    // Zero stands for no target here, so a target already set wins over the other table's.
    if (sessionTarget == 0)
        sessionTarget = other.sessionTarget;
}

QJsonObject WritingStats::encode() const
{
    QJsonObject dayObject;
    for (auto it = days.constBegin(); it != days.constEnd(); ++it)
        dayObject.insert(it.key(), QJsonObject{{QStringLiteral("start"), double(it->start)},
                                               {QStringLiteral("end"), double(it->end)}});
    return QJsonObject{{QStringLiteral("days"), dayObject}, {QStringLiteral("sessionTarget"), double(sessionTarget)}};
}

std::optional<WritingStats> WritingStats::decode(const QByteArray &bytes)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const QJsonValue daysValue = object.value(QLatin1String("days"));
    const QJsonValue target = object.value(QLatin1String("sessionTarget"));
    if (!daysValue.isObject() || !target.isDouble())
        return std::nullopt;
    WritingStats stats;
    stats.sessionTarget = qint64(target.toDouble());
    const QJsonObject dayObject = daysValue.toObject();
    for (auto it = dayObject.constBegin(); it != dayObject.constEnd(); ++it) {
        const QJsonObject day = it.value().toObject();
        const QJsonValue start = day.value(QLatin1String("start"));
        const QJsonValue end = day.value(QLatin1String("end"));
        // One malformed day rejects the whole table. Reading the fields first is harmless, since
        // toObject gives an empty object for other values.
        if (!it.value().isObject() || !start.isDouble() || !end.isDouble())
            return std::nullopt;
        stats.days.insert(it.key(), Day{qint64(start.toDouble()), qint64(end.toDouble())});
    }
    return stats;
}

} // namespace velto::appstats
