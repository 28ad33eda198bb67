#pragma once

#include "VeltoCore/model/BinderItem.h"

#include <QString>
#include <QUuid>
#include <optional>

namespace velto {

class ProjectModel;

// Where things that enter the project's Research area go: the binder
// folder titled "Research" at the top level (found by its title, never by
// its identifier) mirrored on disk by the folder "Research". Main thread.
namespace ResearchPlacement {

// The Research folder among the root's children, if any.
std::optional<QUuid> researchFolderID(const BinderItem &root);

// One folder title as a disk folder name: "/" and ":" become "-", white
// space trimmed, "Untitled" when nothing is left.
QString folderComponent(const QString &title);

// The project-relative disk folder that stands for a binder folder (or
// for the folder holding a document): "Research", followed by the titles
// of the folders between the Research folder and it, outermost first. A
// folder outside Research maps to "Research".
QString researchFolderPath(ProjectModel &model, const std::optional<QUuid> &folder);

// Files `item` as the last child of the target folder (or of the target's
// parent when the target is a document whose parent is not the root);
// otherwise, and without a target, as the last child of the Research
// folder, which is made (new identifier) when missing. Writes no manifest.
void ensureResearchFolder(ProjectModel &model, const BinderItem &item, const std::optional<QUuid> &target = {});

// The same on a tree that is not yet the model's, for callers that build a
// new root before publishing it. Answers the folder the item went into.
QUuid fileInto(BinderItem &root, const BinderItem &item, const std::optional<QUuid> &target = {});

// True for the Research folder itself and everything below it.
bool isInResearch(const BinderItem &root, const QUuid &id);

// A resource entry for a file of the project (`fileName` project-relative).
BinderItem resourceEntry(const QString &title, const QString &fileName);
// A folder of the Research area: not compiled, no file.
BinderItem researchSubfolder(const QString &title);

} // namespace ResearchPlacement
} // namespace velto
