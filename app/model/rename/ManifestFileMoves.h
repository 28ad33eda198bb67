#pragma once

#include <QHash>
#include <QString>
#include <QUuid>

#include <functional>

namespace velto {

class ProjectModel;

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
int recoverMovedResearchResources(ProjectModel &model, const QHash<QUuid, QString> &priorNames,
                                  const ManifestMoveHooks &hooks);

// A linked project: the file of every item whose name changed moves in
// place (a bare name is a file of the Draft folder), never over an existing
// file; open documents follow and the service is told. Returns the number
// of files moved.
int applyManifestFileMoves(ProjectModel &model, const QHash<QUuid, QString> &priorNames,
                           const ManifestMoveHooks &hooks);

} // namespace ManifestFileMoves

} // namespace velto
