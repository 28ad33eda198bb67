#pragma once

#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/model/BinderItem.h"

#include <QList>
#include <QSet>
#include <QUuid>
#include <optional>

namespace velto {

class ProjectModel;

// Where a drag over a binder row would land, and whether the row takes it.
// A row's drop zone reaches `reach` points above and below the row; y is
// measured from the top of the zone.
namespace BinderDropRules {

struct Zones {
    bool before = false; // in front of the row
    bool into = false;   // into a document, which takes it as a child
    bool after = false;  // after a document
    friend bool operator==(const Zones &, const Zones &) = default;
};

// Folders offer a band in front of them, except the special folders at the
// top level (the draft folder keeps it); other rows never do.
bool canInsertBefore(const BinderItem &root, const BinderItem &row);

// On a document row the top quarter is before, the middle half into and
// the bottom quarter after; on a folder (or resource) row a band of 7
// points at the top is before when the row offers one, and the rest goes
// into the folder. Files from outside and copies have no zones.
Zones zones(const BinderItem &target, bool canInsertBefore, double rowHeight, double reach, double y,
            bool fileImport, bool copy);

// The top-level "Research" folder and everything inside it.
bool isInResearch(const BinderItem &root, const QUuid &id);

struct Drag {
    bool fileImport = false;   // the drag carries files from outside
    bool hasOwnRows = false;   // it carries rows of this binder
    bool ownDragActive = false;
    std::optional<IdSet> sources; // the rows being dragged
    bool copy = false;
};

// Whether the target row takes the drag: files only in Research; own rows
// never into their own subtree, never as special or draft folders, folders
// only where folders may live and never just in front of the draft folder,
// copies never into the Trash.
bool accepts(ProjectModel &model, const BinderItem &target, const Drag &drag, const Zones &zones);

// The rows a drop acts on. A drop carries the drag's selection when it has
// one; a payload naming one row of a larger selection carries the whole
// selection; otherwise the payload's rows.
QList<QUuid> draggedIDs(const QList<QUuid> &payload, const std::optional<IdSet> &dragSelection,
                        const IdSet &effectiveSelection);

// The dragged rows to act on, in binder order: without the target, without
// the fixed top-level folders, and only the topmost of rows nested in one
// another. Rows no longer in the binder come last.
QList<QUuid> topmostInBinderOrder(ProjectModel &model, const QList<QUuid> &dragged, const QUuid &target);

// The items a drag of rows or cards inside a group view moves: the whole
// `selection` when it holds several items and `dragged` among them, else
// `dragged` alone; then as topmostInBinderOrder leaves them (without
// `excluded`, the drop target).
QList<QUuid> draggedItemIDs(ProjectModel &model, const QUuid &dragged, const QUuid &excluded,
                            const IdSet &selection);

// Whether `target` lies inside one of the moved items (or is one of them):
// such a drop is refused. Identifiers no longer in the binder are skipped.
bool landsInsideMoved(ProjectModel &model, const QList<QUuid> &moved, const QUuid &target);

// The first item in binder order whose identifier is in `selection`.
std::optional<QUuid> anchorOf(const BinderItem &root, const IdSet &selection);

} // namespace BinderDropRules
} // namespace velto
