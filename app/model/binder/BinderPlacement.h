#pragma once

#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/model/BinderItem.h"
#include "app/model/project/ProjectTypes.h"

#include <QSet>
#include <QString>
#include <QUuid>
#include <optional>

namespace velto {

class ProjectModel;

// Where binder items may go, and which items have a fixed role. The top
// level holds a few folders with a role: the special folders ("Research",
// "Bibliography", "Templates", "Trash", and a "Journal" kept out of the
// compile) and the draft folder, the first other top-level folder, which
// holds the manuscript. Titles compare exactly, case and spaces included.
// The queries only read the tree.
namespace BinderPlacement {

// Shown when a folder would land where folders may not live.
QString folderPlacementMessage();
// Shown when a folder is dropped in front of the draft folder.
QString draftAboveMessage();

bool isSpecialFolder(const BinderItem &item);
std::optional<BinderItem> draftFolder(const BinderItem &root);
// A direct child of the root that is a special folder or the draft folder.
bool isFixedFolder(const BinderItem &root, const QUuid &id);

// Whether a folder may be placed directly under `parent` (none, or the
// root's identifier: the top level): the top level, anything inside the
// draft folder and inside a top-level "Research" or "Templates" folder.
bool canHoldFolder(const BinderItem &root, const std::optional<QUuid> &parent);
// Whether "New Folder" is possible with `selection` selected: inside a
// selected folder, beside a selected document.
bool canAddFolder(ProjectModel &model, const std::optional<QUuid> &selection);
// Whether the item may be moved, indented, outdented, dragged or retitled:
// not inside the Trash and not a special folder at the top level.
bool canMoveItem(ProjectModel &model, const QUuid &id);
// A document inside a top-level "Templates" folder.
bool isInTemplates(ProjectModel &model, const QUuid &id);
// Stores the section role of an item that has the compile role or lies in
// Templates; "Container" only for folders and items with children.
void setSectionRole(ProjectModel &model, const QString &role, const QUuid &id);
// Whether setSectionRole would store `role` for the item.
bool acceptsSectionRole(ProjectModel &model, const QString &role, const QUuid &id);

// ---- Trash and selection queries ------------------------------------------

// Top-level items that are not special folders, and everything inside them.
bool isOutsideSpecialFolders(const BinderItem &root, const QUuid &id);
bool isNotFixedFolder(const BinderItem &root, const QUuid &id);
// False when an ancestor of the item (below the root) is in `selection`: the
// topmost items of a selection are the ones for which this holds.
bool hasNoSelectedAncestor(ProjectModel &model, const QUuid &id, const IdSet &selection);
bool isInTrashOrGone(ProjectModel &model, const QUuid &id);
// What to select once an item left `location`: the neighbour at the same
// index among the eligible siblings, else the parent (none at the top level).
std::optional<QUuid> selectionAfterRemoval(ProjectModel &model, const std::optional<ItemLocation> &location);
bool isSelfOrInside(const QUuid &id, const BinderItem &folder);

} // namespace BinderPlacement
} // namespace velto
