#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

namespace velto {

// Keeps an open project fresh while its folder may change underneath it
// (a cloud drive, a shared folder, another program): runs the project's
// sweep on a cadence that is quick right after activity and slows down
// while nothing happens. Activity is what the file system reports for the
// project folder and its folders (inotify through QFileSystemWatcher),
// batched over one second. No timed sweep runs while the application is
// inactive. Main thread only.
class SyncMonitor final : public QObject {
    Q_OBJECT
public:
    // The wait before the next sweep after `idleSweeps` sweeps without
    // activity: 2 s, then 2 × 2^min(n, 8) s, capped at 90 s while a
    // cloud-drive query runs and at 30 s otherwise.
    static double cadenceInterval(qint64 idleSweeps, bool queryRunning);

    static constexpr double firstSweepSeconds = 2.0;
    static constexpr int activityBatchMilliseconds = 1000;
    // Folders watched at most, so a huge project cannot exhaust the
    // watcher limits; activity in deeper folders is found by the timed sweeps.
    static constexpr int maximumWatchedFolders = 256;

    // Stores both, starts watching and schedules the first sweep 2 s later.
    SyncMonitor(QString projectFolder, std::function<void()> sweep, QObject *parent = nullptr);
    ~SyncMonitor() override;

    QString projectFolder() const { return m_projectFolder; }
    qint64 idleSweeps() const { return m_idleSweeps; }
    bool isActive() const { return m_active; }
    bool isStopped() const { return m_stopped; }
    // The interval of the armed timer in seconds, or a negative value when
    // no timer is armed.
    double scheduledInterval() const { return m_timer.isActive() ? m_scheduledSeconds : -1; }

    // Back to the quick cadence after a sign of activity from the project
    // model (an outside change of a document, the sync-now command).
    void resetCadence();
    // The application lost or regained the focus.
    void applicationDidResignActive();
    void applicationDidBecomeActive();
    // Stops watching and the timer; a stopped monitor is not restarted.
    void stop();

    // The steps the timer and the watcher run (public so tests drive them
    // without waiting).
    void sweepTimerFired();
    void activitySeen();

private:
    void scheduleSweep(double seconds);
    void watchFolders();
    void runSweep();

    QString m_projectFolder;
    std::function<void()> m_sweep;
    QTimer m_timer;
    QTimer m_activityBatch;
    QFileSystemWatcher *m_watcher = nullptr;
    double m_scheduledSeconds = -1;
    qint64 m_idleSweeps = 0;
    bool m_active = true;
    bool m_stopped = false;
};

} // namespace velto
