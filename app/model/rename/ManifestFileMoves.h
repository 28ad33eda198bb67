#pragma once

#include "VeltoCore/foundation/SeededHash.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QUuid>

#include <functional>

namespace velto {

class ProjectModel;
class StorageRuntime;

// What the moves ask of the rest of the application; each is optional.
struct ManifestMoveHooks {
    std::function<bool()> isServerLinked;
    // Cloud drive placeholders.
    std::function<bool(const QString &path)> needsDownload;
    std::function<void(const QString &path)> startDownloading;
    // The item's open document now lives at `path`.
    std::function<void(const QUuid &item, const QString &path)> documentMoved;
    // Tells the cloud service that a document's file changed its name.
    std::function<void(const QString &fromName, const QString &toName)> noteDocumentRenamed;
    // A resource another writer moved has no file here under either name
    // (the server's deletion of the old name came first): the server's copy
    // under the new name is fetched. `path` is project-relative.
    std::function<void(const QString &path)> fetchMissingResource;
};

// After a reload merged an outside manifest, files on this disk follow
// their items' new names. `priorNames` holds every item's file name from
// before the merge. Failures are logged, never shown; a move that could not
// happen is tried again only by a later reload that still shows the change.
// A name that is absolute, has a ".." component or resolves through a link
// out of the project is never moved.
namespace ManifestFileMoves {

// A project not linked to the cloud service: Research resources move from
// their prior to their new place through a verified staging copy. Returns
// the number of files moved.
int recoverMovedResearchResources(ProjectModel &model, const IdTable<QString> &priorNames,
                                  const ManifestMoveHooks &hooks);

// One Research file to move, with its size.
struct ResearchMove {
    QString from;
    QString to;
    qint64 bytes = 0;
};
// The checks of the moves, on the main thread (placeholders start
// downloading here); the moves themselves touch only files, any thread.
QList<ResearchMove> planResearchMoves(ProjectModel &model, const IdTable<QString> &priorNames,
                                      const ManifestMoveHooks &hooks);
int runResearchMoves(const QString &projectFolder, const QList<ResearchMove> &moves);

// Moves up to this many bytes copy in well under 50 ms and run at once;
// larger ones run off the main thread.
inline constexpr qint64 inlineMoveBytes = 8 * 1024 * 1024;
// As recoverMovedResearchResources, but large copies run in the background;
// `done` gets the number moved on the main thread (not at all when the
// model shows another project by then).
void recoverMovedResearchResourcesAsync(ProjectModel &model, const IdTable<QString> &priorNames,
                                        const ManifestMoveHooks &hooks, StorageRuntime &runtime,
                                        std::function<void(int moved)> done);

// What follows a merged manifest on this disk: an unlinked project's
// Research files move to their items' new names (large copies in the
// background, as above). Moves that could not happen are shown in the
// window's error alert once they are done; a window that shows another
// project by then hears nothing.
void followMergedManifest(ProjectModel &model, const IdTable<QString> &priorNames,
                          const ManifestMoveHooks &hooks, StorageRuntime &runtime);

// A linked project: the file of every item whose name changed moves in
// place (a bare name is a file of the Draft folder), never over an existing
// file; open documents follow and the service is told. Returns the number
// of files moved.
int applyManifestFileMoves(ProjectModel &model, const IdTable<QString> &priorNames,
                           const ManifestMoveHooks &hooks);

} // namespace ManifestFileMoves

} // namespace velto
