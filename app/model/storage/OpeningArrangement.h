#pragma once

#include "VeltoCore/foundation/BoundedRead.h"
#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/model/ProjectManifest.h"
#include "app/model/project/BinderIndex.h"
#include "app/model/storage/FolderLayout.h"
#include "app/model/storage/ManifestRepair.h"
#include "app/model/storage/MissingFiles.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QtGlobal>

#include <atomic>
#include <memory>
#include <optional>

namespace velto {

struct BinderListing;
class ProjectFolderScan;

// A large project someone sent, its files not yet under the names their
// binder places give, would hold the window still for seconds while every
// file is renamed and every document read for links to the moved ones.
// Before a window takes a project with a large manifest, that work runs on
// a worker instead: the manifest is read, repaired and laid out there, the
// files are moved, links rewritten and the new manifest written; the window
// then opens a project that is already in order. Nothing the window holds
// is touched meanwhile, and nothing else of the project changes: a manifest
// someone rewrote during the work puts every file back and leaves the
// opening to the window.
namespace OpeningArrangement {

// Manifests at least this large (about five thousand documents) are read
// and arranged off the main thread.
inline constexpr qint64 workerManifestBytes = 4 * 1024 * 1024;

struct Outcome {
    // The manifest file as the window takes it; `manifest` is empty when
    // it could not be read or decoded (the window then reads it itself and
    // tells why).
    BoundedRead::FileContent file;
    // The SHA-256 of `file`'s bytes, as the window keeps it to know its own
    // copy again (79 MB take a tenth of a second to hash); empty when
    // `manifest` is.
    QByteArray digest;
    // The manifest as `file` holds it, and repaired as the window uses it.
    std::optional<ProjectManifest> asRead;
    std::optional<ProjectManifest> manifest;
    QUuid rootID;
    ManifestRepair::Outcome repaired;
    // Documents whose files were found under other names, or not at all.
    MissingFiles::Outcome missingFiles;
    // Files moved; board items naming an old place follow once the board
    // is loaded.
    int moved = 0;
    // Whether the binder of `manifest` was laid out here, its files moved
    // where its titles put them (a cloud working copy's is not).
    bool laidOut = false;
    // Where every item of the binder (a root with `rootID` and the items of
    // `manifest`) sits, so that the window need not index it.
    BinderItem indexedRoot;
    IdTable<ItemLocation> index;
    // For a cloud working copy (whose binder is not laid out here): that
    // binder's index and link titles, listed here for `indexedRoot`.
    std::shared_ptr<const BinderListing> listing;
    // The walk of the document folders the layout here made, kept up to
    // date with its moves: the window's first write takes it for the orphan
    // pass instead of walking a hundred thousand files on its own thread.
    // Set only with `laidOut`.
    std::shared_ptr<ProjectFolderScan> scan;
    QList<MovedPair> boardPairs;
    // Sentences for the window's error alert.
    QStringList errors;
};

// Whether the project in `folder` is worth arranging on a worker: its
// manifest weighs at least `minimumBytes`. A cloud working copy is only
// read and repaired there: the moves of its files are the window's, which
// its sync service hears of.
bool wanted(const QString &folder, qint64 minimumBytes = workerManifestBytes);

// Reads and arranges the project in `folder`. Any thread; touches only
// files of the project. Once `cancelled` holds, it stops before its next
// step, and before it moves any file (the outcome is then for no window).
Outcome arrange(const QString &folder, const std::atomic_bool *cancelled = nullptr);

// One arrangement of a folder at a time in this process: a second window
// asked to open the same project meanwhile must not move its files too.
// `claim` is false while another holds the folder; any thread.
bool claim(const QString &folder);
void release(const QString &folder);

} // namespace OpeningArrangement
} // namespace velto
