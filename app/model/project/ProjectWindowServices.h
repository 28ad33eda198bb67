#pragma once

#include "app/model/backup/ProjectBackup.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

namespace velto {

class CloudConflictScanner;
class CloudDriveProbe;
class CloudFileProbe;
class DocumentStore;
class DocumentSyncEvents;
class EditingLocks;
class ManifestPersistence;
class NotDownloadedFiles;
class ProjectModel;
class StorageRuntime;
class SyncMonitor;
class SyncStatusStore;
class SyncStatusTimer;

// The collaborators of a project window that follow the model rather than
// its files: the editing locks, the sync status and the store's events about
// outside changes and conflict copies, the automatic backups, the desktop,
// wiki-link and image-paste answers, and the periodic work of an open
// project. Installs itself in the model's services and takes them back when
// it goes. Main thread.
//
// The periodic work, once started, follows every opening of a project in
// the model: the sync status is refreshed every 2 s while the application is
// active (each refresh also makes the daily backup when it is due); the
// cloud-drive monitor sweeps the project (open documents and the manifest
// checked for outside changes, conflict copies filed, files still in the
// cloud found) after 2 s and then less and less often while nothing
// happens; one conflict scan is forced 3 s after the opening.
//
// All the application shell does, once it has created the window's
// ProjectStorage (which owns this object):
//
//     storage.windowServices().start(applicationIsActive);
//     // whenever the application comes to the front or leaves it:
//     storage.windowServices().setApplicationActive(active);
//     // the sync status item and the project health window:
//     storage.windowServices().syncNow();
//     // closing the window (keep it open when this answers false):
//     storage.closeWindow(atQuit);
class ProjectWindowServices final : public QObject {
    Q_OBJECT
public:
    static constexpr int forcedConflictScanDelayMs = 3000;
    // How often the day's backup of an opening looks whether the opening's
    // manifest write has landed.
    static constexpr int openingBackupCheckMs = 100;

    // Null collaborators mean the real ones.
    ProjectWindowServices(ProjectModel &model, DocumentStore &store, ManifestPersistence &persistence,
                          StorageRuntime *runtime = nullptr, CloudDriveProbe *cloud = nullptr,
                          QObject *parent = nullptr);
    ~ProjectWindowServices() override;

    // ---- The application shell's interface ----------------------------
    // Starts the periodic work for the project in the model (now, and
    // again after every later opening) and turns the automatic backups on
    // (in the user's backups folder, unless enableBackups chose another).
    void start(bool applicationActive = true);
    // Keeps the window's save and sync status true without the rest of the
    // periodic work: the phase is recomputed now and every 2 s while the
    // application is in front (the window shows "Saving…" only while
    // something is unsaved).
    void startStatusUpdates(bool applicationActive);
    // Stops the periodic work; closing the window stops it too.
    void stop();
    bool isStarted() const { return m_started; }
    // The application came to the front (true) or went to the background:
    // no timed refresh or sweep runs in the background.
    void setApplicationActive(bool active);
    bool isApplicationActive() const { return m_applicationActive; }
    // "Sync Now": saves, asks the cloud drive for fresh copies, checks the
    // documents and the manifest again, hurries the monitor, refreshes the
    // phase.
    void syncNow();

    // ---- Called by the window's storage ----------------------------------
    // A project folder was opened into the model.
    void projectOpened();
    // The project was refreshed from disk.
    void projectRefreshed();
    // The window goes away; `atQuit` waits for the closing backup, which
    // is made only with `backUp` (not from a disk that does not answer).
    void windowClosed(bool atQuit = false, bool backUp = true);

    // Automatic backups are made only once they are turned on, here or by
    // start() (tests point them at a temporary folder).
    void enableBackups(const ProjectBackup::Environment &environment);
    // Where the conflict and placeholder scans learn a file's cloud state,
    // and their monotonic clock in seconds (tests); null or empty for the
    // real ones. Call before start().
    void setCloudFiles(CloudFileProbe *probe, std::function<double()> uptime);

    EditingLocks &editingLocks() const { return *m_locks; }
    SyncStatusStore &syncStatus() const { return *m_syncStatus; }
    DocumentSyncEvents &syncEvents() const { return *m_syncEvents; }
    SyncStatusTimer &statusTimer() const { return *m_statusTimer; }
    CloudConflictScanner &conflictScanner() const { return *m_conflicts; }
    NotDownloadedFiles &notDownloadedFiles() const { return *m_notDownloaded; }
    // The cloud-drive monitor of the open project; null while stopped.
    SyncMonitor *syncMonitor() const { return m_monitor.get(); }

private:
    void makeScanners(CloudFileProbe *probe, const std::function<double()> &uptime);
    void startWatchers();
    void stopWatchers();
    void sweep(quint64 generation, const QString &folder);
    void requestDownloads(const QStringList &paths);
    void runDailyBackupIfDue();
    // The day's backup of a project just opened, once the opening's own
    // manifest write has landed.
    void runOpeningBackup(quint64 opening);
    void saveAll();

    QPointer<ProjectModel> m_model;
    DocumentStore &m_store;
    ManifestPersistence &m_persistence;
    StorageRuntime *m_runtime;
    CloudDriveProbe *m_cloud;
    bool m_closed = false;
    bool m_started = false;
    bool m_applicationActive = true;
    quint64 m_forcedScan = 0;
    // The opening whose day's backup waits for its manifest write (0: none).
    quint64 m_openingBackup = 0;
    // Until the event loop turns after `projectOpened`: the opening is
    // still writing its manifest.
    bool m_openingUnderWay = false;
    quint64 m_openings = 0;
    std::unique_ptr<EditingLocks> m_locks;
    std::unique_ptr<SyncStatusStore> m_syncStatus;
    std::unique_ptr<DocumentSyncEvents> m_syncEvents;
    std::unique_ptr<SyncStatusTimer> m_statusTimer;
    std::unique_ptr<CloudConflictScanner> m_conflicts;
    std::unique_ptr<NotDownloadedFiles> m_notDownloaded;
    std::unique_ptr<SyncMonitor> m_monitor;
    std::unique_ptr<ProjectBackup::Scheduler> m_backups;
};

} // namespace velto
