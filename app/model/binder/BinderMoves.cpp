// Moving one binder item: into a parent, in front of a sibling or a row,
// within the outliner, one step up or down, and back out of the Trash.
// Callers moving a selection call once per item. Every move but Put Back
// records one undo step named "Move".
#include "app/model/binder/BinderOperations.h"

#include "app/model/binder/BinderPlacement.h"
#include "app/model/links/LinkRewriting.h"
#include "app/model/project/ProjectModel.h"

#include <QCoreApplication>

namespace velto {

namespace {

// Translated at each call, because a constant would be filled before the program has installed its
// translators.
QString moveAction() { return QCoreApplication::translate("UndoNames", "Move"); }

// The children of `parentID` (the root's own when it is the root's id).
QList<BinderItem> childrenOf(ProjectModel &model, const QUuid &parentID)
{
    if (parentID == model.root().id)
        return model.root().children;
    const std::optional<BinderItem> parent = model.itemWithID(parentID);
    return parent ? parent->children : QList<BinderItem>{};
}

// Inserts into the children of `parentID` at `index` (the end when absent
// or past it).
void insertInto(BinderItem &root, const QUuid &parentID, const BinderItem &item, std::optional<qsizetype> index)
{
    const auto insert = [&](BinderItem &parent) {
        // Clamped because QList::insert needs an index from 0 to count: 5 in a list of two lands
        // at 2, and a negative index at 0.
        const qsizetype count = parent.children.size();
        parent.children.insert(index ? std::clamp<qsizetype>(*index, 0, count) : count, item);
    };
    if (parentID == root.id)
        insert(root);
    else
        root.update(parentID, insert);
}

} // namespace

// Appends the item to the parent, or to the root when none is given. The shape must be taken
// before the tree changes, since registerStructureUndo receives it as the earlier state; that call
// is made whether or not the item moved. dropItems and dropOnBinderRoot wrap their unrecorded
// forms the same way.
bool BinderOperations::moveItemsToParent(const QUuid &id, const std::optional<QUuid> &parent)
{
    if (m_model.refusesChanges())
        return false;
    const BinderShape before = currentShape();
    const bool moved = moveItemsToParentUnrecorded(id, parent);
    registerStructureUndo(before, moveAction());
    return moved;
}

// The checks come before the first commit, so a refusal leaves the tree as it was. Only a folder
// that the destination cannot hold raises a message; the other refusals are silent.
bool BinderOperations::moveItemsToParentUnrecorded(const QUuid &id, const std::optional<QUuid> &parent)
{
    if (BinderPlacement::isFixedFolder(m_model.root(), id))
        return false;
    const std::optional<BinderItem> item = m_model.itemWithID(id);
    if (!item)
        return false;
    // A parent inside the item would be taken out together with it, leaving nowhere to insert.
    if (parent && (item->find(*parent) || !m_model.itemWithID(*parent)))
        return false;
    if (parent && item->isFolder && !BinderPlacement::canHoldFolder(m_model.root(), parent)) {
        m_model.presentError(BinderPlacement::folderPlacementMessage());
        return false;
    }
    const QUuid destination = parent.value_or(m_model.root().id);
    const std::optional<ItemLocation> location = m_model.locateItem(id);
    // The list still contains the item here: with three children, an item at index 2 is already
    // last and nothing moves.
    if (location && location->parentID == destination
        && location->index >= childrenOf(m_model, destination).size() - 1)
        return false; // already the last child there

    BinderItem root = m_model.root();
    const std::optional<BinderItem> removed = root.remove(id);
    if (!removed)
        return false;
    commitRoot(root);
    insertInto(root, destination, *removed, std::nullopt);
    commitRoot(root);
    if (parent)
        expandFolder(*parent);

    m_model.ensureStandardFolders();
    LinkRewriting::rewriteLinksAfterMove(m_model, id);
    m_model.setStayInGroupViewOnce(true);
    selectOnly(id);
    scheduleManifestSave();
    return true;
}

// Puts the item in front of the given sibling, or at the end of the parent when there is none. It
// does not select the item, while moveItemsToParent and dropOnBinderRoot do.
bool BinderOperations::dropItems(const QUuid &id, const std::optional<QUuid> &before, const QUuid &parent)
{
    if (m_model.refusesChanges())
        return false;
    const BinderShape shape = currentShape();
    const bool moved = dropItemsUnrecorded(id, before, parent);
    registerStructureUndo(shape, moveAction());
    return moved;
}

bool BinderOperations::dropItemsUnrecorded(const QUuid &id, const std::optional<QUuid> &before, const QUuid &parent)
{
    // Dropped in front of itself, the item would lose its landmark on removal and end up last.
    if ((before && *before == id) || parent == id)
        return false;
    const BinderItem &tree = m_model.root();
    if (BinderPlacement::isFixedFolder(tree, id))
        return false;
    const std::optional<BinderItem> item = m_model.itemWithID(id);
    if (!item || item->find(parent))
        return false;
    if (parent != tree.id && !m_model.itemWithID(parent))
        return false;
    if (before && BinderPlacement::isFixedFolder(tree, *before)) {
        // Only a document may stand in front of the draft folder.
        const std::optional<BinderItem> draft = BinderPlacement::draftFolder(tree);
        if (!draft || draft->id != *before || item->isFolder)
            return false;
    }
    if (item->isFolder && parent != tree.id && !BinderPlacement::canHoldFolder(tree, parent)) {
        m_model.presentError(BinderPlacement::folderPlacementMessage());
        return false;
    }
    const std::optional<ItemLocation> location = m_model.locateItem(id);
    // Take children A, B, C. A dropped in front of B has next = 1, which is B, so nothing changes.
    // C dropped with no sibling has next = 3, past the list, so it is already last. B dropped with
    // no sibling does move, to the end.
    if (location && location->parentID == parent) {
        const QList<BinderItem> siblings = childrenOf(m_model, parent);
        const qsizetype next = location->index + 1;
        const bool standsThere = next < siblings.size() ? (before && siblings.at(next).id == *before) : !before;
        if (standsThere)
            return false;
    }

    BinderItem root = m_model.root();
    const std::optional<BinderItem> removed = root.remove(id);
    if (!removed)
        return false;
    // Committed before the search below, because childrenOf reads the model. Moving A in front of
    // D in A, B, C, D: once A is out, D stands at 2, and inserting there gives B, C, A, D. The old
    // index 3 would put A after D.
    commitRoot(root);
    std::optional<qsizetype> index;
    // A sibling not found under this parent leaves the index empty, and the item goes to the end.
    if (before) {
        const QList<BinderItem> siblings = childrenOf(m_model, parent);
        for (qsizetype i = 0; i < siblings.size(); ++i) {
            if (siblings.at(i).id == *before)
                index = i;
        }
    }
    insertInto(root, parent, *removed, index);
    commitRoot(root);

    m_model.ensureStandardFolders();
    // Links are rewritten only when the parent changes; a mere reorder skips this.
    if (!location || location->parentID != parent)
        LinkRewriting::rewriteLinksAfterMove(m_model, id);
    m_model.setStayInGroupViewOnce(true);
    scheduleManifestSave();
    return true;
}

// Puts the item in front of the target row, in whichever list holds that row; this need not be the
// root's.
bool BinderOperations::dropOnBinderRoot(const QUuid &id, const QUuid &targetRow)
{
    if (m_model.refusesChanges())
        return false;
    const BinderShape shape = currentShape();
    const bool moved = dropOnBinderRootUnrecorded(id, targetRow);
    registerStructureUndo(shape, moveAction());
    return moved;
}

bool BinderOperations::dropOnBinderRootUnrecorded(const QUuid &id, const QUuid &targetRow)
{
    if (id == targetRow)
        return false;
    const BinderItem &tree = m_model.root();
    if (BinderPlacement::isFixedFolder(tree, id))
        return false;
    const std::optional<BinderItem> item = m_model.itemWithID(id);
    if (!item || item->find(targetRow))
        return false;
    const std::optional<ItemLocation> target = m_model.locateItem(targetRow);
    if (!target)
        return false;
    // Still valid after the removal, since a row inside the item was ruled out above.
    const QUuid parent = target->parentID;
    // Of the fixed folders only the draft folder accepts a drop in front of it, and only of a
    // document. A folder gets a message here, where dropItems refuses it silently.
    if (BinderPlacement::isFixedFolder(tree, targetRow)) {
        const std::optional<BinderItem> draft = BinderPlacement::draftFolder(tree);
        if (!draft || draft->id != targetRow)
            return false;
        if (item->isFolder) {
            m_model.presentError(BinderPlacement::draftAboveMessage());
            return false;
        }
    } else if (item->isFolder && parent != tree.id && !BinderPlacement::canHoldFolder(tree, parent)) {
        m_model.presentError(BinderPlacement::folderPlacementMessage());
        return false;
    }

    const std::optional<ItemLocation> location = m_model.locateItem(id);
    BinderItem root = m_model.root();
    const std::optional<BinderItem> removed = root.remove(id);
    if (!removed)
        return false;
    commitRoot(root);
    // Looked up again after the commit: if the item stood above the row in the same list, the row
    // has moved up by one.
    const std::optional<ItemLocation> targetNow = m_model.locateItem(targetRow);
    insertInto(root, parent, *removed, targetNow ? std::optional(targetNow->index) : std::nullopt);
    commitRoot(root);

    m_model.ensureStandardFolders();
    if (!location || location->parentID != parent)
        LinkRewriting::rewriteLinksAfterMove(m_model, id);
    m_model.setStayInGroupViewOnce(true);
    selectOnly(id);
    scheduleManifestSave();
    return true;
}

// Within one list the item takes the row's own index; from another list it goes in front of the
// row, under the row's parent.
void BinderOperations::moveOutlineItems(const QUuid &id, const QUuid &targetRow)
{
    if (m_model.refusesChanges())
        return;
    const BinderShape shape = currentShape();
    // The lambda lets the early returns end the move without skipping registerStructureUndo below.
    [&] {
        if (id == targetRow)
            return;
        const std::optional<ItemLocation> from = m_model.locateItem(id);
        const std::optional<ItemLocation> to = m_model.locateItem(targetRow);
        const std::optional<BinderItem> item = m_model.itemWithID(id);
        if (!from || !to || !item || item->find(targetRow))
            return;
        BinderItem root = m_model.root();
        // In A, B, C, D, moving A onto C (0 to 2) gives B, C, A, D, and moving D onto B (3 to 1)
        // gives A, D, B, C.
        if (from->parentID == to->parentID) {
            // Moving down lands just after the row, moving up just before it.
            const auto reorder = [&](BinderItem &parent) { parent.children.move(from->index, to->index); };
            if (from->parentID == root.id)
                reorder(root);
            else
                root.update(from->parentID, reorder);
            commitRoot(root);
        } else {
            const std::optional<BinderItem> removed = root.remove(id);
            if (!removed)
                return;
            commitRoot(root);
            const std::optional<ItemLocation> targetNow = m_model.locateItem(targetRow);
            insertInto(root, to->parentID, *removed, targetNow ? std::optional(targetNow->index) : std::nullopt);
            commitRoot(root);
        }
        m_model.ensureStandardFolders();
        if (from->parentID != to->parentID)
            LinkRewriting::rewriteLinksAfterMove(m_model, id);
        scheduleManifestSave();
    }();
    registerStructureUndo(shape, moveAction());
}

// The step is added to the item's index, so -1 goes up and 1 goes down; the parent stays the same.
void BinderOperations::moveUpOrDown(const QUuid &id, int step)
{
    if (m_model.refusesChanges())
        return;
    const BinderShape shape = currentShape();
    if (moveUpOrDownUnrecorded(id, step))
        writeManifest();
    registerStructureUndo(shape, moveAction());
}

// False when the move is refused; true also when the item is already at the
// end it moves towards (the manifest is written all the same).
bool BinderOperations::moveUpOrDownUnrecorded(const QUuid &id, int step)
{
    const BinderItem &tree = m_model.root();
    if (BinderPlacement::isFixedFolder(tree, id))
        return false;
    const std::optional<ItemLocation> location = m_model.locateItem(id);
    if (!location)
        return false;
    const qsizetype next = location->index + step;
    // The range is tested first because at() needs a valid index. Only in the root's own list is
    // the neighbour checked for being a fixed folder.
    if (location->parentID == tree.id && next >= 0 && next < tree.children.size()) {
        const BinderItem &neighbour = tree.children.at(next);
        if (BinderPlacement::isFixedFolder(tree, neighbour.id)) {
            // A document may pass the draft folder; nothing passes a special folder.
            const std::optional<BinderItem> draft = BinderPlacement::draftFolder(tree);
            const bool isFolder = tree.children.at(location->index).isFolder;
            if (!draft || draft->id != neighbour.id || isFolder)
                return false;
        }
    }
    BinderItem root = m_model.root();
    bool swapped = false;
    const auto swap = [&](BinderItem &parent) {
        // At index 0 with step -1, next is -1: nothing is swapped and the model is left alone, but
        // the result is still true.
        if (next >= 0 && next < parent.children.size()) {
            parent.children.swapItemsAt(location->index, next);
            swapped = true;
        }
    };
    if (location->parentID == root.id)
        swap(root);
    else
        root.update(location->parentID, swap);
    if (swapped)
        m_model.setRootWithNeighboursSwapped(root, location->parentID, location->index, next);
    return true;
}

// Returns an item from the Trash to the parent and index stored on it; an item outside the Trash
// is left alone.
void BinderOperations::putBack(const QUuid &id)
{
    if (m_model.refusesChanges())
        return;
    if (!m_model.isInTrash(id))
        return;
    BinderItem root = m_model.root();
    std::optional<BinderItem> removed = root.remove(id);
    if (!removed)
        return;
    // Read before the reset, because the item goes back into the tree without its stored origin.
    const std::optional<QUuid> originParent = removed->originParentID;
    const std::optional<qsizetype> originIndex = removed->originIndex;
    removed->originParentID.reset();
    removed->originIndex.reset();
    commitRoot(root);

    // The old parent may be gone or lie in the Trash itself, and putting the item there would not
    // bring it out.
    const bool parentUsable = originParent && m_model.itemWithID(*originParent) && !m_model.isInTrash(*originParent);
    if (parentUsable) {
        insertInto(root, *originParent, *removed, originIndex);
        commitRoot(root);
        expandFolder(*originParent);
    } else {
        // The root takes the item instead. The stored index still applies, clamped by insertInto:
        // 6 in a root of four children lands at 4.
        insertInto(root, root.id, *removed, originIndex);
        commitRoot(root);
    }
    // No comparison of parents is needed, as leaving the Trash changes the parent.
    LinkRewriting::rewriteLinksAfterMove(m_model, id);
    selectOnly(id);
    writeManifest();
}

} // namespace velto
