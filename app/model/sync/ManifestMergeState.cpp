/*
 * Remembers which manifest versions and item encodings a window has had, merges a remote manifest
 * into the open binder, and runs an immediate save. Recording a merge base refreshes both
 * snapshots and the field histories, which the remote merge then reads without changing. That
 * merge joins the tombstones first, because the set of deleted items is one of its inputs.
 */
#include "app/model/sync/ManifestMergeState.h"

#include "app/model/project/ProjectModel.h"

#include <QSet>

namespace velto {

void ManifestMergeState::rememberManifestHash(const QByteArray &hash)
{
    if (!manifestSeenHashes.isEmpty() && manifestSeenHashes.last() == hash)
        return;
    // Removing an older copy keeps each hash in the list once, ordered by last use: with A, B, C,
    // remembering A gives B, C, A.
    manifestSeenHashes.removeAll(hash);
    manifestSeenHashes.append(hash);
    if (manifestSeenHashes.size() > maximumSeenHashes)
        manifestSeenHashes.remove(0, manifestSeenHashes.size() - maximumSeenHashes);
}

void ManifestMergeState::recordManifestMergeBase(const BinderItem &root)
{
    manifestSyncBase = ManifestMerge::fieldSnapshot(root.children);
    manifestStructureBase = ManifestMerge::structureSnapshot(root.children);
    // Only items in the new snapshot are visited, so an item that has left the binder keeps its
    // history until the reset.
    for (auto it = manifestSyncBase.cbegin(); it != manifestSyncBase.cend(); ++it) {
        QList<QByteArray> &history = manifestFieldHistory[it.key()];
        if (!history.isEmpty() && history.last() == it.value())
            continue;
        history.removeAll(it.value());
        history.append(it.value());
        // The oldest encodings go first: with a limit of 3, a, b, c followed by d becomes b, c, d.
        if (history.size() > maximumFieldHistory)
            history.remove(0, history.size() - maximumFieldHistory);
    }
}

void ManifestMergeState::resetManifestMergeState()
{
    manifestMetadataBase.reset();
    manifestSyncBase.clear();
    manifestStructureBase.clear();
    manifestFieldHistory.clear();
    manifestSeenHashes.clear();
    reassertGate = ReassertGate(30.0);
}

QMap<QString, QDateTime> ManifestMergeState::mergedTombstones(const QMap<QString, QDateTime> &local,
                                                              const QMap<QString, QDateTime> &remote)
{
    QMap<QString, QDateTime> merged = local;
    // Taking the earlier date gives the same result whichever side counts as local.
    for (auto it = remote.cbegin(); it != remote.cend(); ++it) {
        auto existing = merged.find(it.key());
        if (existing == merged.end())
            merged.insert(it.key(), it.value());
        else if (it.value() < existing.value())
            existing.value() = it.value();
    }
    return merged;
}

bool ManifestMergeState::mergeRemoteManifest(
    ProjectModel &model, const ProjectManifest &remote,
    const std::function<void(const QMap<QString, QDateTime> &)> &setDeletedIDs) const
{
    const QMap<QString, QDateTime> tombstones = mergedTombstones(model.deletedIDs(), remote.deletedIDs);
    if (setDeletedIDs)
        setDeletedIDs(tombstones);
    QSet<QUuid> deleted;
    for (auto it = tombstones.cbegin(); it != tombstones.cend(); ++it) {
        const QUuid id(it.key());
        // A key that is not a valid UUID parses to a null id; it stays in the tombstones but marks
        // no item as deleted.
        if (!id.isNull())
            deleted.insert(id);
    }

    ManifestMerge::FieldHistory history;
    for (auto it = manifestFieldHistory.cbegin(); it != manifestFieldHistory.cend(); ++it)
        history.insert(it.key(), QSet<QByteArray>(it.value().cbegin(), it.value().cend()));

    BinderItem root = model.root();
    const bool changed =
        ManifestMerge::mergeFields(remote.items, root, manifestSyncBase, deleted, history, manifestStructureBase);
    // The tree is set even when nothing changed; the folder repair comes after it, so it works on
    // the merged binder.
    model.setRoot(root);
    model.invalidateTreeIndex();
    if (changed)
        model.ensureStandardFolders();
    return changed;
}

namespace ManifestFile {

std::optional<QString> manifestURL(const QString &projectURL)
{
    if (projectURL.isEmpty())
        return std::nullopt;
    return projectURL + QStringLiteral("/velto.json");
}

void saveManifestNow(const SaveNowHooks &hooks)
{
    // Cancelling comes first, since a save still pending would hold back the reload below.
    if (hooks.cancelPendingSave)
        hooks.cancelPendingSave();
    if (hooks.writeManifest)
        hooks.writeManifest();
    // An unset hook counts as false: without reloadRequested nothing is reloaded, while a missing
    // blocker does not block.
    const auto holds = [](const std::function<bool()> &f) { return f && f(); };
    if (holds(hooks.reloadRequested) && !holds(hooks.checkInFlight) && !holds(hooks.savePending) &&
        !holds(hooks.writeRetryPending)) {
        // Cleared before the check, so a request raised during it is not wiped.
        if (hooks.clearReloadRequested)
            hooks.clearReloadRequested();
        if (hooks.checkManifestForOutsideChange)
            hooks.checkManifestForOutsideChange();
    }
}

} // namespace ManifestFile
} // namespace velto
