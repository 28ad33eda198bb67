#pragma once

#include "app/model/core/LatestFileWriter.h"
#include "VeltoCore/history/WritingStats.h"

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

namespace velto {

// The writing statistics of the open project, kept apart from the model so
// that the views showing them follow this store alone.
class WritingStatsStore final : public QObject {
    Q_OBJECT
public:
    explicit WritingStatsStore(QObject *parent = nullptr) : QObject(parent) {}
    const WritingStats &stats() const { return m_stats; }
    void setStats(const WritingStats &stats)
    {
        m_stats = stats;
        emit statsChanged();
    }
    // The table as it stood when it was last handed over to be written.
    std::optional<WritingStats> lastSavedStats;

    // Hands the table over to be written to `path` off the window's thread
    // (a busy disk held the file's flush there for up to half a second, a
    // moment after a large project opened); the newest table handed over
    // reaches the file, also when the store goes first.
    void writeFile(const QString &path)
    {
        if (!m_writer || m_writerPath != path) {
            m_writer.reset();
            m_writer = std::make_unique<LatestFileWriter>(path, false);
            m_writerPath = path;
        }
        m_writer->write(m_stats.toJson());
    }
    // Returns once every table handed over is on disk, or its write failed.
    void flushFile()
    {
        if (m_writer)
            m_writer->flush();
    }

signals:
    void statsChanged();

private:
    WritingStats m_stats;
    std::unique_ptr<LatestFileWriter> m_writer;
    QString m_writerPath;
};

} // namespace velto
