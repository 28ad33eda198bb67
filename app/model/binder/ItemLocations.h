#pragma once

#include <QString>
#include <QUuid>
#include <optional>

namespace velto {

class ProjectModel;

// Where binder items live on disk, beside the model's file resolution
// (ProjectModel::fileURL): the folder that stands for an item's binder
// place, whether a folder is a project, and showing an item in the file
// manager.
namespace ItemLocations {

// The project-relative folder (no leading or trailing "/") for the item's
// place: the top-level special folder's title ("Research", "Bibliography",
// "Templates", "Trash", "Journal") or the draft folder, then the cleaned
// titles of the folders between; nothing when the item is not in the binder.
std::optional<QString> itemFolderPath(ProjectModel &model, const QUuid &id);

// A folder named "*.velto" (any case), or one holding "velto.json".
bool isProjectFolder(const QString &path);

// Shows the item's file, or the folder standing for it (created when
// missing), in the file manager through the model's reveal service.
void revealInFinder(ProjectModel &model, const QUuid &id);

} // namespace ItemLocations
} // namespace velto
