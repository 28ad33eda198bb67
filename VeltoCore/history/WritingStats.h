#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <optional>
#include <utility>

namespace velto {

class Clock;

// The manuscript's word count at the start and end of each calendar day, and
// what follows from it: words written per day, the current streak, the best
// day and a series for a chart.
struct WritingStats {
    struct Day {
        qint64 start = 0;
        qint64 end = 0;
        friend bool operator==(const Day &, const Day &) = default;
    };

    QMap<QString, Day> days;
    qint64 sessionTarget = 0;

    friend bool operator==(const WritingStats &, const WritingStats &) = default;

    // "yyyy-MM-dd" in the time zone of the process, with ASCII digits, so a
    // key never changes with the writer's language.
    static QString key(const QDateTime &date);

    void record(qint64 wordCount, const QDateTime &date);
    qint64 written(const QDateTime &date) const;
    qint64 streak(const Clock &clock) const;
    qint64 streak() const;
    qint64 bestDay() const;
    void merge(const WritingStats &other);
    // (start of day, words written), oldest first, ending with today.
    QList<std::pair<QDateTime, qint64>> history(int dayCount, const Clock &clock) const;
    QList<std::pair<QDateTime, qint64>> history(int dayCount) const;

    QJsonObject toJsonObject() const;
    QByteArray toJson() const;
    static std::optional<WritingStats> fromJson(const QByteArray &bytes);
    static std::optional<WritingStats> fromJsonObject(const QJsonObject &object);
};

} // namespace velto
