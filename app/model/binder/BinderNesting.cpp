// Indent and Outdent, Set as Draft Folder, and the Trash row's Empty Trash.
#include "app/model/binder/BinderOperations.h"

#include "VeltoCore/model/BinderStructure.h"
#include "app/model/binder/BinderPlacement.h"
#include "app/model/binder/DeletionConfirmation.h"
#include "app/model/links/LinkRewriting.h"
#include "app/model/project/ProjectModel.h"

#include <QCoreApplication>

namespace velto {

void BinderOperations::indentItems(const QUuid &id)
{
    if (m_model.refusesChanges())
        return;
    // Taken before the edit so registerStructureUndo can compare it with the shape afterwards. A
    // refused indent leaves the two equal, and then no step is pushed.
    const BinderShape shape = currentShape();
    if (indentUnrecorded(id)) {
        // indentUnrecorded has already committed the new tree, so the link rewrite and the
        // manifest write both work from the item's new place.
        LinkRewriting::rewriteLinksAfterMove(m_model, id);
        writeManifest();
    }
    registerStructureUndo(shape, QCoreApplication::translate("UndoNames", "Indent"));
}

// Makes the item the last child of its previous sibling, folder or document.
bool BinderOperations::indentUnrecorded(const QUuid &id)
{
    if (BinderPlacement::isFixedFolder(m_model.root(), id))
        return false;
    const std::optional<ItemLocation> location = m_model.locateItem(id);
    // The first child has no previous sibling to go under, so index 0 is refused along with an
    // unknown item.
    if (!location || location->index < 1)
        return false;
    const std::optional<BinderItem> item = m_model.itemWithID(id);
    if (!item)
        return false;
    BinderItem root = m_model.root();
    const auto indent = [&](BinderItem &parent) {
        // The index comes from the model's lookup while `parent` belongs to the copied tree; this
        // bound keeps at() and takeAt() in range should the two disagree.
        if (location->index >= parent.children.size())
            return false;
        const QUuid newParent = parent.children.at(location->index - 1).id;
        // Only folders are limited in where they may go; a document may go under any sibling. The
        // check runs before the copy is touched, so a refusal leaves nothing to roll back.
        if (item->isFolder && !BinderPlacement::canHoldFolder(m_model.root(), newParent)) {
            m_model.presentError(BinderPlacement::folderPlacementMessage());
            return false;
        }
        // Taking the item out shifts only later siblings, so the new parent keeps its index. With
        // children A, B, C and index 2, C is taken and appended to B, still at 1.
        BinderItem moved = parent.children.takeAt(location->index);
        parent.children[location->index - 1].children.append(moved);
        return true;
    };
    // Set from inside the callback, and still false if update finds no such parent, so the model
    // is replaced only after a real move.
    bool indented = false;
    if (location->parentID == root.id)
        indented = indent(root);
    else
        root.update(location->parentID, [&](BinderItem &parent) { indented = indent(parent); });
    if (indented)
        commitRoot(root);
    return indented;
}

void BinderOperations::outdentItems(const QUuid &id)
{
    if (m_model.refusesChanges())
        return;
    const BinderShape shape = currentShape();
    if (outdentUnrecorded(id)) {
        LinkRewriting::rewriteLinksAfterMove(m_model, id);
        writeManifest();
    }
    registerStructureUndo(shape, QCoreApplication::translate("UndoNames", "Outdent"));
}

// Makes the item the sibling right after its former parent.
bool BinderOperations::outdentUnrecorded(const QUuid &id)
{
    if (BinderPlacement::isFixedFolder(m_model.root(), id))
        return false;
    const std::optional<ItemLocation> location = m_model.locateItem(id);
    // A top-level item has no parent to step out of.
    if (!location || location->parentID == m_model.root().id)
        return false;
    // Read before the removal, and still valid after it: taking a child out of the parent does not
    // move the parent among its own siblings.
    const std::optional<ItemLocation> parentLocation = m_model.locateItem(location->parentID);
    if (!parentLocation)
        return false;
    BinderItem root = m_model.root();
    const std::optional<BinderItem> removed = root.remove(id);
    if (!removed)
        return false;
    const auto insert = [&](BinderItem &grandparent) {
        // A parent at index 1 puts the item at 2, and what stood there moves down. The minimum
        // turns an index past the end into an append.
        grandparent.children.insert(std::min(parentLocation->index + 1, grandparent.children.size()), *removed);
    };
    if (parentLocation->parentID == root.id)
        insert(root);
    else
        root.update(parentLocation->parentID, insert);
    commitRoot(root);
    return true;
}

bool BinderOperations::canSetAsDraftFolder(const QUuid &id) const
{
    const QList<BinderItem> &topLevel = m_model.root().children;
    // Only direct children of the root are looked at, so a nested folder is never offered for
    // promotion.
    for (qsizetype i = 0; i < topLevel.size(); ++i) {
        if (topLevel.at(i).id == id)
            return BinderStructure::draftPromotionIndex(i, topLevel).has_value();
    }
    return false;
}

void BinderOperations::setAsDraftFolder(const QUuid &id)
{
    if (m_model.refusesChanges())
        return;
    const BinderShape shape = currentShape();
    BinderItem root = m_model.root();
    const bool changed = BinderItem::makeDraftContainer(root, id);
    commitRoot(root);
    if (changed) {
        // Runs before registerStructureUndo takes the second shape, so folders added here belong
        // to the same undo step as the promotion.
        m_model.ensureStandardFolders();
        expandFolder(id);
        selectOnly(id);
        scheduleManifestSave();
    }
    registerStructureUndo(shape, QCoreApplication::translate("UndoNames", "Set as Draft Folder"));
}

void BinderOperations::emptyTrash()
{
    if (m_model.refusesChanges())
        return;
    // This is a copy of the folder, so the loop below can go through its children while
    // deletePermanently changes the model's own tree.
    const std::optional<BinderItem> trash = m_model.trashFolder();
    if (!trash || trash->children.isEmpty())
        return;
    QStringList titles;
    for (const BinderItem &child : trash->children)
        titles.append(child.title);
    // One question covers the whole list of titles; declining it leaves every item in the Trash.
    if (!DeletionConfirmation::confirmPermanentDeletion(m_prompt, titles, true))
        return;
    for (const BinderItem &child : trash->children)
        deletePermanently(child.id);
}

} // namespace velto
