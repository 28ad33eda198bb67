#pragma once

#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/model/BinderItem.h"

#include <QList>
#include <QSet>
#include <QUuid>
#include <Qt>
#include <functional>
#include <optional>

namespace velto {

class BinderOperations;
class OutlineRowsCache;
class ProjectModel;

// What the outline's keys and its New Section bar do, apart from the
// widgets. Each key command answers whether it acted; a key it leaves goes
// on to the next widget. They act on the group selection (the outline's
// selected rows); "the selected row" is the first of them in row order.
class OutlineCommands {
public:
    struct Hooks {
        // Opens a row's item (the outline decides what that means).
        std::function<void(const BinderItem &item)> open;
        // Hands the keyboard to the binder; false when there is none.
        std::function<bool()> focusBinder;
        // Asks the row to open its title or synopsis editor.
        std::function<void(const QUuid &id)> requestRename;
        std::function<void(const QUuid &id)> requestSynopsis;
        // Runs a step on a later turn of the event loop.
        std::function<void(std::function<void()> step)> later;
        // The outline wrote the group selection itself.
        std::function<void(const IdSet &selection)> selectionWritten;
    };

    OutlineCommands(ProjectModel &model, std::function<BinderOperations &()> operations,
                    const OutlineRowsCache &rows, Hooks hooks);

    std::optional<QUuid> selectedID() const;
    // The parent of items created from the outline: its folder, none at the
    // binder's top level.
    std::optional<QUuid> newItemParentID() const;

    // Right: expands a collapsed row, else opens it.
    bool rightArrow();
    // Left: collapses an expanded row, else selects its parent (not above
    // the binder's top level).
    bool leftArrow();
    // Return renames the row, Shift+Return edits its synopsis,
    // Ctrl+Return adds a section after it, Ctrl+Shift+Return inside it.
    bool returnKey(Qt::KeyboardModifiers held);
    // Moves the selected rows to the Trash.
    bool deleteKey();
    // Tab indents the selected rows; Shift+Tab outdents them, or hands the
    // keyboard to the binder when none can move up a level.
    bool tab(bool shift);
    bool escape();

    // A new document right after the selected row (or inside it as its
    // last child), else at the end of the outline; it becomes the only
    // selected row and its title editor opens.
    void newSection(bool asChild);
    void setCollapsed(const QUuid &id, bool collapsed);

private:
    std::optional<QUuid> locateParent(const QUuid &id) const;
    void selectAndRename(const QUuid &created);

    ProjectModel &m_model;
    std::function<BinderOperations &()> m_operations;
    const OutlineRowsCache &m_rows;
    Hooks m_hooks;
};

} // namespace velto
