#pragma once

#include <QUuid>
#include <Qt>
#include <optional>

namespace velto {

class BinderOperations;
class ProjectModel;

// The keys the binder list answers itself; up and down stay with the
// list's own row navigation. With several rows selected the arrows and
// Return act on the first selected row in binder order.
namespace BinderKeys {

enum class Action {
    ignored,          // the key goes on to the list and the window
    handled,          // done here
    rename,           // start the inline rename of `item`
    newDocument,      // Ctrl+Return: a new document by the selection, then rename it
    newChildDocument, // Ctrl+Shift+Return with a selection: a new child document
    focusGroupView,   // Tab: hand the keyboard to the view beside the binder
};

struct Outcome {
    Action action = Action::ignored;
    std::optional<QUuid> item;
};

// `renaming`: a title is being edited in place; every key then passes,
// except Ctrl+Return, which creates anyway.
Outcome handle(ProjectModel &model, BinderOperations &operations, int key, Qt::KeyboardModifiers modifiers,
               bool renaming);

} // namespace BinderKeys
} // namespace velto
