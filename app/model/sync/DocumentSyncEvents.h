#pragma once

#include "app/model/sync/SyncStatusStore.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUuid>
#include <functional>
#include <optional>

namespace velto {

class ProjectModel;
class SyncMonitor;

// The project model's answers to the document store's events that concern
// outside changes and conflict copies, and the computation of the window's
// sync phase. The store's edited and written events need nothing beyond
// what the model already does. Main thread only.
class DocumentSyncEvents final : public QObject {
    Q_OBJECT
public:
    // What the model's collaborators tell or do; each may be unset.
    struct Hooks {
        // Drops the cached word count (and with `tags` the inline tags) of
        // one document.
        std::function<void(const QUuid &id, bool tags)> dropCachedValues;
        std::function<SyncMonitor *()> syncMonitor;
        std::function<void()> runDailyBackupIfDue;
        std::function<bool()> hasUnsavedChanges;
        // Some document's saves fail (and are tried again).
        std::function<bool()> savesFailing;
        // How long the oldest save under way has waited for the disk.
        std::function<std::optional<qint64>()> writeWaitingMs;
        std::function<bool()> manifestSavePending;
        std::function<QStringList()> openFileURLs;
        // Whether the cloud drive is uploading or downloading any of them.
        std::function<bool(const QStringList &paths)> anyTransferring;
    };

    DocumentSyncEvents(ProjectModel &model, SyncStatusStore &status, Hooks hooks, QObject *parent = nullptr);

    // Store events.
    void externalChange(const QUuid &id);
    void cloudConflictPreserved(const QUuid &id);
    void conflictArchived(const QUuid &id, const QString &first, const QString &second);

    // Recomputes the phase and publishes it only when it changed.
    void refreshSyncPhase();
    // A change arrived from the cloud service (its side of the model).
    void noteRemoteActivity();

    std::optional<QDateTime> lastSyncedAt() const { return m_lastSyncedAt; }
    std::optional<QDateTime> lastRemoteSyncActivity() const { return m_lastRemoteSyncActivity; }

    static QString cloudConflictText(const QString &title);
    static QString archivedConflictText(const QString &title);

private:
    QString titleOf(const QUuid &id) const;

    QPointer<ProjectModel> m_model;
    SyncStatusStore &m_status;
    Hooks m_hooks;
    std::optional<QDateTime> m_lastSyncedAt;
    std::optional<QDateTime> m_lastRemoteSyncActivity;
};

} // namespace velto
