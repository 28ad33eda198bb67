#pragma once

#include "VeltoCore/history/WritingStats.h"

#include <QObject>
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
    // The table as it stood after the last write of the statistics file.
    std::optional<WritingStats> lastSavedStats;

signals:
    void statsChanged();

private:
    WritingStats m_stats;
};

} // namespace velto
