/*
 * Carries out a row drop that has already been judged, by choosing one branch from the copy flag,
 * the zone and the kind of target. Copying is tested first, then before and after, and last the
 * Trash and plain moves into or in front of the target. Branches that run to the end share one
 * finish: save the manifest, reopen the anchor and clear the group selection.
 */
#include "app/binder/BinderDropActions.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/binder/BinderOperations.h"
#include "app/model/binder/BinderPlacement.h"
#include "app/model/commands/CopyItems.h"
#include "app/model/project/ProjectModel.h"

#include <algorithm>

namespace velto {

namespace {

void moveBefore(ProjectModel &model, BinderOperations &operations, const QUuid &id, const QUuid &target)
{
    // Looked up again for each row, since the row moved before it may have shifted the target.
    const std::optional<ItemLocation> location = model.locateItem(target);
    if (location)
        operations.dropItems(id, target, location->parentID);
}

QList<BinderItem> childrenOf(ProjectModel &model, const QUuid &parent)
{
    if (parent == model.root().id)
        return model.root().children;
    const std::optional<BinderItem> item = model.itemWithID(parent);
    return item ? item->children : QList<BinderItem>{};
}

void saveNow(ProjectModel &model)
{
    if (model.services().writeManifest)
        model.services().writeManifest();
}

} // namespace

void BinderDropActions::apply(ProjectModel &model, BinderOperations &operations, const Drop &drop)
{
    if (drop.rows.isEmpty())
        return;
    const std::optional<BinderItem> target = model.itemWithID(drop.target);
    if (!target)
        return;

    if (drop.copy && target->isFolder) {
        for (const QUuid &id : drop.rows)
            CopyItems::copyItem(model, id, drop.target, std::nullopt);
    } else if (drop.copy) {
        // Each copy goes right after the target, so copying in reverse
        // leaves them in order below it.
        for (auto it = drop.rows.crbegin(); it != drop.rows.crend(); ++it)
            CopyItems::copyItem(model, *it, std::nullopt, drop.target);
    } else if (drop.before) {
        // Going forwards keeps the order: A, then B, in front of T gives A, B, T.
        for (const QUuid &id : drop.rows)
            moveBefore(model, operations, id, drop.target);
    } else if (drop.after) {
        const std::optional<ItemLocation> location = model.locateItem(drop.target);
        if (!location)
            return;
        const QList<BinderItem> siblings = childrenOf(model, location->parentID);
        std::optional<QUuid> next;
        // Rows that are moving cannot serve as the landmark. With siblings T, A, B, C and A and B
        // dropped after T, the loop settles on C; placing A and then B in front of C keeps their
        // order.
        for (qsizetype i = location->index + 1; i < siblings.size(); ++i) {
            if (!drop.rows.contains(siblings.at(i).id)) {
                next = siblings.at(i).id;
                break;
            }
        }
        const BinderItem &root = model.root();
        // A fixed folder other than the draft folder is no landmark, so the rows are then moved
        // without one.
        if (next && BinderPlacement::isFixedFolder(root, *next)) {
            const std::optional<BinderItem> draft = BinderPlacement::draftFolder(root);
            if (!draft || draft->id != *next)
                next.reset();
        }
        for (const QUuid &id : drop.rows)
            operations.dropItems(id, next, location->parentID);
    } else {
        const std::optional<BinderItem> trash = model.trashFolder();
        // Rows already in the Trash are left out of the deletion. If that leaves none, the drop
        // falls through and is treated as a move into an ordinary folder.
        if (trash && trash->id == drop.target) {
            IdSet outside;
            for (const QUuid &id : drop.rows) {
                if (!trash->find(id) || id == trash->id)
                    outside.insert(id);
            }
            if (!outside.isEmpty()) {
                operations.deleteItems(outside);
                saveNow(model);
                // This path saves for itself and returns early, so the anchor, which may just have
                // been trashed, is not reopened.
                model.groupSelection().setIds({});
                return;
            }
        }
        if (drop.into || target->isFolder) {
            for (const QUuid &id : drop.rows)
                operations.moveItemsToParent(id, drop.target);
        } else {
            for (const QUuid &id : drop.rows)
                moveBefore(model, operations, id, drop.target);
        }
    }
    saveNow(model);
    model.openItem(drop.anchor);
    model.groupSelection().setIds({});
}

} // namespace velto
