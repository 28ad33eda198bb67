#pragma once

#include "app/model/backup/ProjectBackup.h"

#include <QObject>
#include <QPointer>
#include <memory>
#include <optional>

namespace velto {

class DocumentStore;
class DocumentSyncEvents;
class EditingLocks;
class ProjectModel;
class SyncStatusStore;

// The collaborators of a project window that follow the model rather than
// its files: the editing locks, the sync status and the store's events about
// outside changes and conflict copies, the automatic backups, and the
// desktop, wiki-link and image-paste answers. Installs itself in the model's
// services and takes them back when it goes. Main thread.
class ProjectWindowServices final : public QObject {
    Q_OBJECT
public:
    ProjectWindowServices(ProjectModel &model, DocumentStore &store, QObject *parent = nullptr);
    ~ProjectWindowServices() override;

    // A project folder was opened into the model.
    void projectOpened();
    // The project was refreshed from disk.
    void projectRefreshed();
    // The window goes away; `atQuit` waits for the closing backup.
    void windowClosed(bool atQuit = false);

    // Automatic backups are made only once the application turns them on
    // (tests point them at a temporary folder).
    void enableBackups(const ProjectBackup::Environment &environment);

    EditingLocks &editingLocks() const { return *m_locks; }
    SyncStatusStore &syncStatus() const { return *m_syncStatus; }
    DocumentSyncEvents &syncEvents() const { return *m_syncEvents; }

private:
    void runDailyBackupIfDue();
    void saveAll();

    QPointer<ProjectModel> m_model;
    DocumentStore &m_store;
    bool m_closed = false;
    std::unique_ptr<EditingLocks> m_locks;
    std::unique_ptr<SyncStatusStore> m_syncStatus;
    std::unique_ptr<DocumentSyncEvents> m_syncEvents;
    std::unique_ptr<ProjectBackup::Scheduler> m_backups;
};

} // namespace velto
