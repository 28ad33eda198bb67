#pragma once

#include "VeltoCore/foundation/Result.h"

#include <QString>
#include <optional>

namespace velto {

class ProjectModel;
struct BinderItem;

// Small operations of the import and reload code: the project's front
// matter, the media a Word conversion extracted, and moving a Research file
// into place without ever losing it.
namespace ProjectFileOperations {

// The YAML of the first metadata document included in compile, without its
// "---"/"..." delimiter lines and bare code fences; none when empty.
std::optional<QString> frontMatterDocumentYAML(ProjectModel &model);

// Adds the files below the media folder (relative to the project) as a
// "<title> Media" folder of Research items; removes the folder when it holds
// no file.
void importMediaFolder(ProjectModel &model, const QString &relativeMediaFolder, const QString &title);
// Appends an item to the top-level "Research" folder, made when missing.
void ensureResearchFolder(ProjectModel &model, const BinderItem &item);

// Copies the source to the staging path, checks the copy's size, moves it
// to the destination (which must not exist) and removes the source. The
// staging copy never stays behind.
Status moveResourceViaStaging(const QString &source, const QString &destination, const QString &staging);
Status moveResource(const QString &source, const QString &destination);

} // namespace ProjectFileOperations
} // namespace velto
