#pragma once

#include <QList>
#include <QUuid>
#include <optional>

namespace velto {

class BinderOperations;
class ProjectModel;

// What a drop of the binder's own rows does, once the rows to act on are
// known (BinderDropRules::topmostInBinderOrder). Every change goes through
// the binder operations, which refuse illegal places by themselves; a
// refused row does not stop the others.
namespace BinderDropActions {

struct Drop {
    QList<QUuid> rows; // in binder order
    QUuid target;
    bool before = false;
    bool after = false;
    bool into = false;
    bool copy = false;
    std::optional<QUuid> anchor; // reopened afterwards
};

// The first rule that applies: copies into a folder (at its end) or right
// below a document (in order); moves in front of the target; moves after a
// document (in order, in front of the next row that stays, never in front
// of a special folder); a drop on the Trash trashes; a drop into a folder
// or a document appends; anything else goes in front of the target.
void apply(ProjectModel &model, BinderOperations &operations, const Drop &drop);

} // namespace BinderDropActions
} // namespace velto
