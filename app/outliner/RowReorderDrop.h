#pragma once

#include "VeltoCore/foundation/SeededHash.h"

#include <QList>
#include <QSet>
#include <QUuid>
#include <optional>

namespace velto {

class BinderOperations;
class ProjectModel;

// Where rows dragged inside an outline land: on which row, at which depth
// (picked by how far right the pointer is), above or below it; and the
// move itself, through the window's binder operations.
namespace RowReorderDrop {

// Rows are indented this much per level below the first.
inline constexpr double indentPerLevel = 22;

// The depth the pointer at `x` (inside a row of depth `rowDepth`) asks
// for: the row's own depth within 11 points of where its content begins
// plus 12, one deeper (a child of the row) from 11 points right of that,
// one level less for every 22 points further left; never above the
// outline's folder (1) nor more than one below the row.
int proposedDepth(double x, int rowDepth);

// The guide sits below a row when the dragged row comes from above it in
// the same parent; above it otherwise.
bool insertAfter(ProjectModel &model, const QUuid &dragged, const QUuid &target);

struct Guide {
    QUuid target;
    int depth = 1;
    bool insertAfter = false;
    friend bool operator==(const Guide &, const Guide &) = default;
};

// The guide while `dragged` (with the dragged `rows`) is over the row
// `target` of depth `targetDepth` at `x`; none over the dragged row itself
// or a row inside a dragged one, or when nothing may move.
std::optional<Guide> guideOver(ProjectModel &model, const QUuid &dragged, const IdSet &rows,
                               const QUuid &target, int targetDepth, double x);

// Moves the dragged rows (those of `rows` that may move, topmost first in
// binder order) to the guide's place as one undo step named "Move": one
// deeper than the target makes them its last children; otherwise they
// land together beside the target, on the guide's side, and move up a
// level as often as the target's depth is below the asked one. They keep
// their binder order throughout. Writes the manifest and empties the group
// selection. False when nothing was allowed to move.
bool apply(ProjectModel &model, BinderOperations &operations, const QUuid &dragged, const IdSet &rows,
           const QUuid &target, int newDepth, int targetDepth);

} // namespace RowReorderDrop
} // namespace velto
