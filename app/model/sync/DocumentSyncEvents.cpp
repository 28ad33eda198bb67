/*
 * Turns outside changes and conflicts into dropped caches, ticker bumps and messages, and works
 * out the sync phase the window shows. externalChange also notes when the change came, which
 * refreshSyncPhase reads to show syncing for a short while. The phase is judged anew at each call
 * from what the hooks answer. No timer is started here, so a phase that depends on elapsed time
 * changes only at the next call.
 */
#include "app/model/sync/DocumentSyncEvents.h"

#include "app/model/core/MenuPaths.h"
#include "VeltoCore/foundation/Unicode.h"

#include "app/model/cloud/SyncMonitor.h"
#include "app/model/project/ProjectModel.h"

#include <QCoreApplication>

namespace velto {
namespace {
// Activity from elsewhere keeps the window "syncing" this long.
constexpr qint64 remoteActivityWindowMilliseconds = 4000;
// A save that has waited this long for the disk is said in the status.
constexpr qint64 diskWaitNoticeMs = 3000;
} // namespace

// The model is held by a QPointer, so the event methods do nothing once it is gone; `status` is a
// plain reference and must outlive this object.
DocumentSyncEvents::DocumentSyncEvents(ProjectModel &model, SyncStatusStore &status, Hooks hooks, QObject *parent)
    : QObject(parent), m_model(&model), m_status(status), m_hooks(std::move(hooks))
{
}

QString DocumentSyncEvents::cloudConflictText(const QString &title)
{
    return QCoreApplication::translate("DocumentSyncEvents",
                                       "%1 was also changed on another device. Velto kept one version and "
                                       "saved the other in %2.")
        .arg(Unicode::quotedName(title), MenuPaths::path({"Project", "File History", "Recover Synced Edits…"}));
}

QString DocumentSyncEvents::archivedConflictText(const QString &title)
{
    return QCoreApplication::translate("DocumentSyncEvents",
                                       "A different version of %1 arrived while you had unsaved edits. Your text was "
                                       "kept; the incoming version is recoverable via %2")
        .arg(Unicode::quotedName(title), MenuPaths::path({"Project", "File History", "Browse All Versions…"}));
}

QString DocumentSyncEvents::titleOf(const QUuid &id) const
{
    if (m_model) {
        if (const std::optional<BinderItem> item = m_model->itemWithID(id))
            return item->title;
    }
    return QCoreApplication::translate("DocumentSyncEvents", "A document");
}

void DocumentSyncEvents::externalChange(const QUuid &id)
{
    if (!m_model)
        return;
    // The caches go before the bumps, so whoever recounts on a bump finds no old value.
    if (m_hooks.dropCachedValues)
        m_hooks.dropCachedValues(id, true);
    m_model->editTicker().bump();
    m_model->remoteTextTicker().bump();
    if (SyncMonitor *monitor = m_hooks.syncMonitor ? m_hooks.syncMonitor() : nullptr)
        monitor->resetCadence();
    // Noted first, so that the refresh below already counts this change as recent.
    noteRemoteActivity();
    refreshSyncPhase();
}

void DocumentSyncEvents::noteRemoteActivity()
{
    if (m_model)
        m_lastRemoteSyncActivity = m_model->now();
}

void DocumentSyncEvents::cloudConflictPreserved(const QUuid &id)
{
    if (!m_model)
        return;
    if (m_hooks.dropCachedValues)
        m_hooks.dropCachedValues(id, false);
    m_model->editTicker().bump();
    m_model->presentError(cloudConflictText(titleOf(id)));
}

void DocumentSyncEvents::conflictArchived(const QUuid &id, const QString &first, const QString &second)
{
    if (!m_model)
        return;
    if (m_hooks.dropCachedValues)
        m_hooks.dropCachedValues(id, true);
    m_model->editTicker().bump();
    const QString a = first.trimmed();
    const QString b = second.trimmed();
    // No message when either side is blank or both match after trimming, as "Hello" and "Hello "
    // do; the caches were dropped all the same.
    if (a.isEmpty() || b.isEmpty() || a == b)
        return;
    m_model->presentError(archivedConflictText(titleOf(id)));
}

void DocumentSyncEvents::refreshSyncPhase()
{
    if (!m_model)
        return;
    if (m_hooks.runDailyBackupIfDue)
        m_hooks.runDailyBackupIfDue();
    // Taken from the phase published last, before a new one replaces it; the step from busy to
    // settled below depends on it.
    const bool wasUnsettled = m_status.phase().isBusy();
    const QDateTime now = m_model->now();

    SyncPhase phase = SyncPhase::synced(m_lastSyncedAt);
    const bool unsaved = (m_hooks.hasUnsavedChanges && m_hooks.hasUnsavedChanges()) ||
                         (m_hooks.manifestSavePending && m_hooks.manifestSavePending());
    const std::optional<qint64> waiting = m_hooks.writeWaitingMs ? m_hooks.writeWaitingMs() : std::nullopt;
    // The first match wins, so the order is a ranking: failing saves and a slow disk come before
    // unsaved changes, which would otherwise show them as plain saving. With unsaved edits, 2999
    // ms of waiting shows saving and 3000 ms shows waiting for the disk.
    if (m_hooks.savesFailing && m_hooks.savesFailing()) {
        phase = SyncPhase::notSaved();
    } else if (waiting && *waiting >= diskWaitNoticeMs) {
        phase = SyncPhase::waitingForDisk();
    } else if (unsaved) {
        phase = SyncPhase::saving();
    } else if (m_lastRemoteSyncActivity && m_lastRemoteSyncActivity->msecsTo(now) < remoteActivityWindowMilliseconds) {
        // The bound is strict: 3999 ms after the change still shows syncing, 4000 ms no longer
        // does.
        phase = SyncPhase::syncing();
    } else if (m_hooks.anyTransferring) {
        QStringList files = m_hooks.openFileURLs ? m_hooks.openFileURLs() : QStringList();
        if (!m_model->projectURL().isEmpty())
            files.append(m_model->projectURL() + QStringLiteral("/velto.json"));
        if (m_hooks.anyTransferring(files))
            phase = SyncPhase::syncing();
    }

    // Only the step from busy to settled moves the time. On later quiet calls the phase built from
    // it equals the published one and is not set again.
    if (!phase.isBusy() && wasUnsettled) {
        m_lastSyncedAt = now;
        phase = SyncPhase::synced(now);
    }
    if (!(phase == m_status.phase()))
        m_status.setPhase(phase);
}

} // namespace velto
