/*
 * Carries out the outline's keyboard commands on the model's group selection. Each key method
 * returns true when it has used the key and false when the caller may pass it on. Row order comes
 * from the rows cache and parents from the model; changes to the tree go through the binder
 * operations, fetched at the moment of use. The view is reached through hooks, each of which may
 * be unset and is tested before its call.
 */
#include "app/outliner/OutlineCommands.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/binder/BinderOperations.h"
#include "app/model/binder/BinderPlacement.h"
#include "app/model/project/ProjectModel.h"
#include "app/outliner/OutlineRows.h"

#include <algorithm>

namespace velto {

OutlineCommands::OutlineCommands(ProjectModel &model, std::function<BinderOperations &()> operations,
                                 const OutlineRowsCache &rows, Hooks hooks)
    : m_model(model), m_operations(std::move(operations)), m_rows(rows), m_hooks(std::move(hooks))
{
}

std::optional<QUuid> OutlineCommands::selectedID() const
{
    const IdSet &ids = m_model.groupSelection().ids();
    if (ids.isEmpty())
        return std::nullopt;
    // The selection is a set without a row order, so the topmost row is searched for: with rows 4
    // and 2 selected, the item on row 2 is the answer.
    std::optional<QUuid> first;
    qsizetype best = -1;
    for (const QUuid &id : ids) {
        const qsizetype at = m_rows.indexOf(id);
        if (at >= 0 && (best < 0 || at < best)) {
            best = at;
            first = id;
        }
    }
    // A selected item that is no row (the outline's own folder) still counts.
    return first ? first : std::optional<QUuid>(*ids.constBegin());
}

std::optional<QUuid> OutlineCommands::newItemParentID() const
{
    const std::optional<QUuid> container = m_rows.containerID();
    // None stands for the top level, whether there is no container or the container is the root
    // itself.
    if (!container || *container == m_model.root().id)
        return std::nullopt;
    return container;
}

std::optional<QUuid> OutlineCommands::locateParent(const QUuid &id) const
{
    const std::optional<ItemLocation> location = m_model.locateItem(id);
    if (!location)
        return std::nullopt;
    return location->parentID;
}

void OutlineCommands::setCollapsed(const QUuid &id, bool collapsed)
{
    IdSet set = m_model.outlineCollapsed();
    if (collapsed)
        set.insert(id);
    else
        set.remove(id);
    // The model is only given a set that differs from its own; saving happens either way.
    if (set != m_model.outlineCollapsed())
        m_model.setOutlineCollapsed(set);
    m_model.saveCollapsedOutline();
}

bool OutlineCommands::rightArrow()
{
    const std::optional<QUuid> selected = selectedID();
    const OutlineEntry *entry = selected ? m_rows.entry(*selected) : nullptr;
    if (!entry)
        return false;
    // A copy, because the entry belongs to the rows cache, which may change during the calls
    // below.
    const BinderItem item = entry->item;
    const bool opens = item.isFolder || !item.children.isEmpty();
    // On a collapsed item the first press unfolds it, and the next one goes on to the open hook.
    // Items with nothing to unfold go there at once.
    if (opens && m_model.outlineCollapsed().contains(item.id)) {
        setCollapsed(item.id, false);
        return true;
    }
    if (m_hooks.open)
        m_hooks.open(item);
    return true;
}

bool OutlineCommands::leftArrow()
{
    const std::optional<QUuid> selected = selectedID();
    if (!selected)
        return false;
    // An open item folds first; one that is folded, has nothing to fold or is no row moves the
    // selection to its parent.
    if (const OutlineEntry *entry = m_rows.entry(*selected)) {
        const BinderItem &item = entry->item;
        if ((item.isFolder || !item.children.isEmpty()) && !m_model.outlineCollapsed().contains(item.id)) {
            setCollapsed(item.id, true);
            return true;
        }
    }
    const std::optional<QUuid> parent = locateParent(*selected);
    // The root is never selected: at the top level the key is left unused.
    if (!parent || *parent == m_model.root().id)
        return false;
    m_model.groupSelection().setIds({*parent});
    if (m_hooks.selectionWritten)
        m_hooks.selectionWritten({*parent});
    return true;
}

bool OutlineCommands::returnKey(Qt::KeyboardModifiers held)
{
    // Control is tested before Shift, so Control with Shift makes a child section and Shift alone
    // asks for the synopsis.
    if (held & Qt::ControlModifier) {
        newSection(held & Qt::ShiftModifier);
        return true;
    }
    const std::optional<QUuid> selected = selectedID();
    if (!selected)
        return false;
    if (held & Qt::ShiftModifier) {
        if (m_hooks.requestSynopsis)
            m_hooks.requestSynopsis(*selected);
    } else if (m_hooks.requestRename) {
        m_hooks.requestRename(*selected);
    }
    return true;
}

bool OutlineCommands::deleteKey()
{
    // Selected ids may have left the project. If none is left, nothing is deleted, yet the key
    // counts as used because something was selected.
    const IdSet ids = m_model.existingItemIDs(m_model.groupSelection().ids());
    if (m_model.groupSelection().ids().isEmpty())
        return false;
    if (!ids.isEmpty())
        m_operations().deleteItems(ids);
    return true;
}

bool OutlineCommands::tab(bool shift)
{
    const IdSet &selection = m_model.groupSelection().ids();
    if (selection.isEmpty())
        return shift && m_hooks.focusBinder && m_hooks.focusBinder();
    // The list is fixed in tree order before the first move, as the moves below change the tree.
    const QList<QUuid> items = m_model.itemsInTreeOrder(m_model.existingItemIDs(selection));
    if (!shift) {
        for (const QUuid &id : items)
            m_operations().indentItems(id);
        return true;
    }
    const BinderItem &root = m_model.root();
    // One item that is no fixed folder and lies below the top level is enough to go on; otherwise
    // Shift+Tab tries to move the focus to the binder.
    const bool canMoveUp = std::any_of(items.cbegin(), items.cend(), [&](const QUuid &id) {
        if (BinderPlacement::isFixedFolder(root, id))
            return false;
        const std::optional<QUuid> parent = locateParent(id);
        return parent && *parent != root.id;
    });
    if (!canMoveUp)
        return m_hooks.focusBinder && m_hooks.focusBinder();
    // Last item first: where an outdented item lands right behind its old parent, B and C under A
    // come out as A, B, C; the other direction would give A, C, B.
    for (auto it = items.crbegin(); it != items.crend(); ++it)
        m_operations().outdentItems(*it);
    return true;
}

bool OutlineCommands::escape()
{
    // With nothing selected, Escape is left to the caller.
    if (m_model.groupSelection().ids().isEmpty())
        return false;
    m_model.groupSelection().setIds({});
    return true;
}

void OutlineCommands::newSection(bool asChild)
{
    std::optional<QUuid> anchor = selectedID();
    if (!anchor)
        anchor = m_model.primarySelectionID();
    // Taken before anything is created, to be compared with the primary selection afterwards.
    const std::optional<QUuid> before = m_model.primarySelectionID();
    const QString md = QStringLiteral("md");
    if (asChild && anchor) {
        // Unfolded first, so that the new child has a visible row to be renamed in.
        setCollapsed(*anchor, false);
        m_operations().addItem(*anchor, false, md);
    } else if (anchor) {
        m_operations().addNewDocument(anchor, md);
    } else {
        m_operations().createDocument(newItemParentID(), md);
    }
    // Nothing was created (a window without a project folder): the old
    // selection is no new row to rename.
    const std::optional<QUuid> created = m_model.primarySelectionID();
    if (created && created != before)
        selectAndRename(*created);
}

void OutlineCommands::selectAndRename(const QUuid &created)
{
    m_model.groupSelection().setIds({created});
    // The id and the hook are copied, so a call put off by `later` needs neither this object nor
    // the caller's reference.
    const QUuid id = created;
    const auto rename = m_hooks.requestRename;
    if (!rename)
        return;
    if (m_hooks.later)
        m_hooks.later([rename, id] { rename(id); });
    else
        rename(id);
}

} // namespace velto
