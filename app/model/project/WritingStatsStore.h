#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QString>
#include <optional>

namespace velto {

namespace appstats {

// The daily word counts of a project: for each day key "yyyy-MM-dd" the
// manuscript count at the day's first and last sample, and the session
// target. JSON keys equal the field names.
struct WritingStats {
    struct Day {
        qint64 start = 0;
        qint64 end = 0;
        friend bool operator==(const Day &, const Day &) = default;
    };
    QMap<QString, Day> days;
    qint64 sessionTarget = 0;
    friend bool operator==(const WritingStats &, const WritingStats &) = default;

    static QString dayKey(const QDateTime &date);
    void record(qint64 wordCount, const QDateTime &date);
    qint64 wordsWritten(const QDateTime &date) const;
    void merge(const WritingStats &other);

    QJsonObject encode() const;
    static std::optional<WritingStats> decode(const QByteArray &bytes);
};

} // namespace appstats

// The writing statistics of the open project, kept apart from the model so
// that the views showing them follow this store alone.
class WritingStatsStore final : public QObject {
    Q_OBJECT
public:
    explicit WritingStatsStore(QObject *parent = nullptr) : QObject(parent) {}
    const appstats::WritingStats &stats() const { return m_stats; }
    void setStats(const appstats::WritingStats &stats)
    {
        m_stats = stats;
        emit statsChanged();
    }
    // The table as it stood after the last write of the statistics file.
    std::optional<appstats::WritingStats> lastSavedStats;

signals:
    void statsChanged();

private:
    appstats::WritingStats m_stats;
};

} // namespace velto
