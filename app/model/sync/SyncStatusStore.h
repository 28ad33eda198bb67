#pragma once

#include "VeltoCore/sync/ServerSyncStatus.h"
#include "VeltoCore/sync/SyncPhase.h"

#include <QObject>

namespace velto {

// The window's sync state, observed on its own by the status bar item so a
// change here does not wake the observers of the whole project model.
class SyncStatusStore final : public QObject {
    Q_OBJECT
public:
    explicit SyncStatusStore(QObject *parent = nullptr) : QObject(parent) {}

    const SyncPhase &phase() const { return m_phase; }
    const ServerSyncActivity &activity() const { return m_activity; }
    // Both announce every assignment; callers skip equal values themselves
    // when observers must not be woken.
    void setPhase(const SyncPhase &phase)
    {
        m_phase = phase;
        emit phaseChanged();
    }
    void setActivity(const ServerSyncActivity &activity)
    {
        m_activity = activity;
        emit activityChanged();
    }

signals:
    void phaseChanged();
    void activityChanged();

private:
    SyncPhase m_phase;
    ServerSyncActivity m_activity;
};

} // namespace velto
