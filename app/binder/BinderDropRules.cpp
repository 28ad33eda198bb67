/*
 * Decides where a drag over a row would land, whether it may land there, and which rows a drop
 * acts on. The pointer position becomes zones, accepts tests them against the recorded sources,
 * and draggedIDs followed by topmostInBinderOrder yields the list to move. The two halves filter
 * alike: fixed folders, the target itself and rows nested in another dragged row fall out. The
 * functions keep no state and change nothing in the binder, so they can be called repeatedly
 * during a drag.
 */
#include "app/binder/BinderDropRules.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/research/ResearchPlacement.h"

#include "app/binder/BinderRows.h"

#include "app/model/binder/BinderPlacement.h"
#include "app/model/project/ProjectModel.h"

#include <QHash>
#include <algorithm>
#include <limits>

namespace velto {

namespace {

bool isDraftFolder(const BinderItem &root, const QUuid &id)
{
    // Without a draft folder no id matches.
    const std::optional<BinderItem> draft = BinderPlacement::draftFolder(root);
    return draft && draft->id == id;
}

// The top-level item that follows `target`, skipping `skip`.
std::optional<QUuid> nextTopLevel(const BinderItem &root, const QUuid &target, const IdSet &skip)
{
    // Rows in `skip` are passed over because they are about to leave their place. With top level
    // T, A, Draft and A skipped, the row after T is Draft.
    const QList<BinderItem> &top = root.children;
    for (qsizetype i = 0; i < top.size(); ++i) {
        if (top.at(i).id != target)
            continue;
        for (qsizetype j = i + 1; j < top.size(); ++j) {
            if (!skip.contains(top.at(j).id))
                return top.at(j).id;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

// Whether a folder may land right after `target` at the top level: never
// directly in front of the draft folder, nor at the end when there is no
// draft folder to keep the manuscript first.
bool folderFitsAfterTopLevel(const BinderItem &root, const QUuid &target, const IdSet &skip)
{
    const std::optional<BinderItem> draft = BinderPlacement::draftFolder(root);
    const std::optional<QUuid> next = nextTopLevel(root, target, skip);
    if (next)
        return !draft || *next != draft->id;
    return draft.has_value();
}

} // namespace

bool BinderDropRules::canInsertBefore(const BinderItem &root, const BinderItem &row)
{
    if (!row.isFolder)
        return false;
    if (!BinderPlacement::isFixedFolder(root, row.id))
        return true;
    // The draft folder is the one fixed folder with a band in front, which accepts then opens to
    // documents but not to folders.
    return isDraftFolder(root, row.id);
}

BinderDropRules::Zones BinderDropRules::zones(const BinderItem &target, bool canInsertBefore, double rowHeight,
                                              double reach, double y, bool fileImport, bool copy)
{
    Zones zones;
    if (fileImport || copy)
        return zones;
    // Takes the reach off and clamps to the row. With a height of 24 and a reach of 4, y = 3 gives
    // 0 and y = 30 gives 24, so the margins above and below count as the row's edges.
    const double f = std::min(rowHeight, std::max(y - reach, 0.0));
    if (target.isFolder || target.isResource) {
        // Only `before` is ever set here. For a folder, accepts and the drop itself read its
        // absence as into the folder.
        zones.before = canInsertBefore && f < 7;
        return zones;
    }
    // Both edges are inclusive. At a height of 24, f up to 6 is before, f from 18 is after, and
    // what lies between is into.
    zones.before = f <= 0.25 * rowHeight;
    zones.after = f >= 0.75 * rowHeight;
    zones.into = !zones.before && !zones.after;
    return zones;
}

bool BinderDropRules::isInResearch(const BinderItem &root, const QUuid &id)
{
    return ResearchPlacement::isInResearch(root, id);
}

bool BinderDropRules::accepts(ProjectModel &model, const BinderItem &target, const Drag &drag, const Zones &zones)
{
    const BinderItem &root = model.root();
    // Dropped files go into Research on disk wherever their entries are
    // filed; only the Trash takes none.
    if (drag.fileImport)
        return !target.isTrashFolder() && !model.isInTrash(target.id);
    if (!drag.hasOwnRows || !drag.ownDragActive)
        return false;
    // With no recorded rows there is nothing to check one by one.
    if (!drag.sources || drag.sources->isEmpty())
        return true;

    // Only the topmost movable rows travel.
    QList<std::pair<QUuid, BinderItem>> found;
    for (const QUuid &id : *drag.sources) {
        if (BinderPlacement::isFixedFolder(root, id))
            continue;
        if (const std::optional<BinderItem> item = model.itemWithID(id))
            found.append({id, *item});
    }
    QList<std::pair<QUuid, BinderItem>> sources;
    for (const auto &candidate : found) {
        // If a folder and a document inside it are both dragged, only the folder remains, as the
        // document travels with it. A row held over itself drops out as well.
        const bool nested = std::any_of(found.cbegin(), found.cend(), [&](const auto &other) {
            return other.first != candidate.first && other.second.find(candidate.first).has_value();
        });
        if (!nested && candidate.first != target.id)
            sources.append(candidate);
    }
    // Reached when a single row hovers over itself, or when only fixed or vanished rows are
    // dragged.
    if (sources.isEmpty())
        return false;

    bool into = false;
    bool afterDocument = false;
    if (drag.copy) {
        const std::optional<BinderItem> trash = model.trashFolder();
        if ((trash && trash->id == target.id) || model.isInTrash(target.id))
            return false;
        // Copies ignore the zones: a folder takes them inside, a document gets them right after
        // it.
        into = target.isFolder;
    } else if (target.isFolder) {
        // Whatever is not the band in front counts as into the folder, including a folder that
        // offers no band.
        into = !zones.before;
    } else {
        into = zones.into;
        afterDocument = zones.after;
    }
    // The item that will be the parent of the rows: the target itself, or the target's parent when
    // they land beside it.
    QUuid destination = target.id;
    if (!into) {
        const std::optional<ItemLocation> location = model.locateItem(target.id);
        if (!location)
            return false;
        destination = location->parentID;
    }
    const bool topLevel = destination == root.id;
    IdSet sourceIDs;
    for (const auto &source : sources)
        sourceIDs.insert(source.first);

    // One unfit row refuses the whole drag.
    for (const auto &source : sources) {
        const BinderItem &item = source.second;
        if (into) {
            // A row cannot become a child of itself or of something inside it, as that would cut
            // the branch loose from the tree.
            if (source.first == target.id || item.find(target.id))
                return false;
            if (item.isFolder && !BinderPlacement::canHoldFolder(root, target.id))
                return false;
            continue;
        }
        // Landing beside a row counts too: if the new parent lies within the dragged item, the
        // item would end up inside itself.
        if (item.find(target.id) || item.find(destination))
            return false;
        // A fixed folder that is not entered can only have rows put in front of it, which the
        // draft folder alone allows, and only for documents.
        if (BinderPlacement::isFixedFolder(root, target.id)) {
            if (!isDraftFolder(root, target.id) || item.isFolder)
                return false;
            continue;
        }
        if (!item.isFolder)
            continue;
        if (!topLevel && !BinderPlacement::canHoldFolder(root, destination))
            return false;
        // Copying leaves the originals in place, so nothing is skipped. With T, F, Draft at the
        // top level, a copy of F after T lands in front of the original F and fits.
        if (topLevel && drag.copy && !target.isFolder && !folderFitsAfterTopLevel(root, target.id, {}))
            return false;
        // Moving takes the rows away, so they are skipped. With T, F, Draft, moving F after T
        // would leave it directly in front of Draft and is refused.
        if (topLevel && !drag.copy && afterDocument && !folderFitsAfterTopLevel(root, target.id, sourceIDs))
            return false;
    }
    return true;
}

QList<QUuid> BinderDropRules::draggedIDs(const QList<QUuid> &payload, const std::optional<IdSet> &dragSelection,
                                         const IdSet &effectiveSelection)
{
    // The recorded drag outranks the payload. The order of the list does not matter yet, as
    // topmostInBinderOrder sorts it.
    if (dragSelection && !dragSelection->isEmpty())
        return idList(*dragSelection);
    if (payload.size() == 1 && effectiveSelection.size() >= 2 && effectiveSelection.contains(payload.first()))
        return idList(effectiveSelection);
    return payload;
}

QList<QUuid> BinderDropRules::topmostInBinderOrder(ProjectModel &model, const QList<QUuid> &dragged,
                                                   const QUuid &target)
{
    const BinderItem &root = model.root();
    // Each row's position in the flattened tree, built once so that sorting needs no tree walks.
    IdTable<qsizetype> order;
    const auto flat = root.flattened(0);
    order.reserve(flat.size());
    for (qsizetype i = 0; i < flat.size(); ++i)
        order.insert(flat.at(i).first.id, i);

    QList<QUuid> candidates;
    for (const QUuid &id : dragged) {
        if (id != target && !BinderPlacement::isFixedFolder(root, id) && !candidates.contains(id))
            candidates.append(id);
    }
    const auto rank = [&order](const QUuid &id) {
        // Unknown ids share the highest rank, and the stable sort leaves them at the end in the
        // order they came.
        return order.value(id, std::numeric_limits<qsizetype>::max());
    };
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&rank](const QUuid &a, const QUuid &b) { return rank(a) < rank(b); });

    QList<QUuid> topmost;
    for (const QUuid &candidate : candidates) {
        // Nesting is tested among the candidates, not all dragged rows. If a folder and its child
        // are dropped on that same folder, the folder is already out and the child stays.
        const bool nested = std::any_of(candidates.cbegin(), candidates.cend(), [&](const QUuid &other) {
            if (other == candidate)
                return false;
            const std::optional<BinderItem> item = model.itemWithID(other);
            return item && item->find(candidate).has_value();
        });
        if (!nested)
            topmost.append(candidate);
    }
    return topmost;
}

QList<QUuid> BinderDropRules::draggedItemIDs(ProjectModel &model, const QUuid &dragged, const QUuid &excluded,
                                             const IdSet &selection)
{
    // Selecting X and Y and dragging Z yields Z alone; dragging X yields both, before the filter
    // below.
    const QList<QUuid> ids =
        selection.size() > 1 && selection.contains(dragged) ? idList(selection) : QList<QUuid>{dragged};
    return topmostInBinderOrder(model, ids, excluded);
}

bool BinderDropRules::landsInsideMoved(ProjectModel &model, const QList<QUuid> &moved, const QUuid &target)
{
    // An empty list gives false, so nothing moved means nothing to refuse.
    return std::any_of(moved.cbegin(), moved.cend(), [&](const QUuid &id) {
        const std::optional<BinderItem> item = model.itemWithID(id);
        return item && item->find(target).has_value();
    });
}

std::optional<QUuid> BinderDropRules::anchorOf(const BinderItem &root, const IdSet &selection)
{
    if (selection.isEmpty())
        return std::nullopt;
    std::optional<QUuid> anchor;
    // Walking the tree rather than the set makes the result independent of the set's order. If no
    // selected id is in the tree, the anchor stays empty.
    BinderRows::findInOrder(root, [&](const BinderItem &item) {
        if (!selection.contains(item.id))
            return false;
        anchor = item.id;
        return true;
    });
    return anchor;
}

} // namespace velto
