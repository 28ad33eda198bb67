#pragma once

#include "VeltoCore/history/ReassertGate.h"
#include "VeltoCore/model/ManifestMerge.h"
#include "VeltoCore/model/ProjectManifest.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <functional>
#include <optional>

namespace velto {

class ProjectModel;

// What one window remembers of "velto.json" to tell its own writes from
// changes made elsewhere and to merge the latter three ways: the hashes of
// the versions it wrote or adopted, the bytes of the last one, and the
// binder as it stood at the last agreed version. Emptied when a project is
// opened; bounded (64 hashes, 3 encodings per item). Main thread only.
class ManifestMergeState {
public:
    static constexpr qsizetype maximumSeenHashes = 64;
    static constexpr qsizetype maximumFieldHistory = 3;

    std::optional<QByteArray> lastManifestHash;
    QList<QByteArray> manifestSeenHashes;
    std::optional<QByteArray> manifestMetadataBase;
    ManifestMerge::FieldRecordMap manifestSyncBase;
    ManifestMerge::PlacementMap manifestStructureBase;
    QHash<QUuid, QList<QByteArray>> manifestFieldHistory;
    ReassertGate reassertGate{30.0};

    // Moves (or adds) the hash to the newest end of the list.
    void rememberManifestHash(const QByteArray &hash);
    bool hasSeenManifestHash(const QByteArray &hash) const { return manifestSeenHashes.contains(hash); }
    // Takes the binder below `root` as the new merge base and extends the
    // per-item histories of encodings.
    void recordManifestMergeBase(const BinderItem &root);
    // Forgets all but `lastManifestHash`.
    void resetManifestMergeState();

    // Earliest date wins for identifiers in both lists.
    static QMap<QString, QDateTime> mergedTombstones(const QMap<QString, QDateTime> &local,
                                                     const QMap<QString, QDateTime> &remote);

    // Merges the remote binder into the model's open binder against the
    // recorded base and the merged tombstones (handed to `setDeletedIDs`),
    // publishes the tree, and repairs the standard folders when it changed.
    // Returns whether the open binder changed. The base is left for the
    // caller to record once the result was written or adopted.
    bool mergeRemoteManifest(ProjectModel &model, const ProjectManifest &remote,
                             const std::function<void(const QMap<QString, QDateTime> &)> &setDeletedIDs) const;
};

namespace ManifestFile {

// The manifest of a project folder, or nothing without one.
std::optional<QString> manifestURL(const QString &projectURL);

// The state of the debounced manifest saving that an immediate save needs.
struct SaveNowHooks {
    std::function<void()> cancelPendingSave;       // cancels and clears the debounced save
    std::function<void()> writeManifest;
    std::function<bool()> reloadRequested;
    std::function<void()> clearReloadRequested;
    std::function<bool()> checkInFlight;
    std::function<bool()> savePending;
    std::function<bool()> writeRetryPending;
    std::function<void()> checkManifestForOutsideChange;
};

// Writes now instead of waiting for the debounce, then carries out a reload
// that was asked for meanwhile unless a check, save or write retry still runs.
void saveManifestNow(const SaveNowHooks &hooks);

} // namespace ManifestFile
} // namespace velto
