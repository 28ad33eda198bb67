/*
 * Decides what a card drag would do and then carries it out on the binder. Over a card, dropAt
 * picks the side or nesting; in the gaps between cards, gridTarget finds the neighbour. movingIDs
 * settles what travels, isUseful rejects drops that change nothing or are impossible, and perform
 * applies the rest without repeating those checks, so isUseful should be asked first.
 */
#include "app/board/rules/CardDropRules.h"

#include "app/model/binder/BinderOperations.h"
#include "app/model/binder/BinderPlacement.h"
#include "app/model/project/ProjectModel.h"

#include <algorithm>

namespace velto::CardDropRules {

Drop dropAt(double x, double cardWidth)
{
    const double width = std::max(1.0, cardWidth);
    // For a card 200 wide, x between 50 and 150 nests; exactly 50 counts as before and exactly 150
    // as after.
    if (x > 0.25 * width && x < 0.75 * width)
        return Drop::nest;
    return x < 0.5 * width ? Drop::before : Drop::after;
}

QList<QUuid> movingIDs(ProjectModel &model, const QUuid &dragged, const QSet<QUuid> &selection)
{
    if (!selection.contains(dragged))
        return {dragged};
    QList<QUuid> moving;
    for (const QUuid &id : model.itemsInTreeOrder(selection)) {
        // An item whose ancestor is also selected travels inside that ancestor, so listing it too
        // would pull it out of its place.
        if (BinderPlacement::hasNoSelectedAncestor(model, id, selection))
            moving.append(id);
    }
    return moving.isEmpty() ? QList<QUuid>{dragged} : moving;
}

bool isUseful(ProjectModel &model, const QList<QUuid> &order, const QList<QUuid> &moving, const QUuid &dragged,
              const Target &target)
{
    if (target.cardID == dragged)
        return false;
    for (const QUuid &id : moving) {
        const std::optional<BinderItem> item = model.itemWithID(id);
        // A card cannot land on itself or on anything inside it, as that would put a parent within
        // its own descendant.
        if (id == target.cardID || (item && item->find(target.cardID)))
            return false;
    }
    // With the order A, B, C, dropping A before B or B after A leaves everything as it is.
    // QList::value gives a null id past the end instead of failing.
    const qsizetype at = order.indexOf(dragged);
    if (at >= 0 && target.drop == Drop::before && order.value(at + 1) == target.cardID)
        return false;
    if (at >= 0 && target.drop == Drop::after && at > 0 && order.value(at - 1) == target.cardID)
        return false;
    return true;
}

std::optional<Target> gridTarget(const QList<QUuid> &order, const QHash<QUuid, QRectF> &frames, const QPointF &point,
                                 double spacing)
{
    if (frames.isEmpty() || order.isEmpty())
        return std::nullopt;
    QList<std::pair<QUuid, QRectF>> row;
    bool aboveAll = true;
    for (const QUuid &id : order) {
        const auto found = frames.constFind(id);
        if (found == frames.cend())
            continue;
        const QRectF frame = *found;
        if (frame.contains(point))
            return std::nullopt;
        // Half the spacing above and below each card counts towards its row, so a point in the gap
        // between two rows still finds one.
        if (frame.top() - spacing / 2 <= point.y() && frame.bottom() + spacing / 2 >= point.y())
            row.append({id, frame});
        if (point.y() >= frame.top())
            aboveAll = false;
    }
    if (!row.isEmpty()) {
        std::stable_sort(row.begin(), row.end(),
                         [](const auto &a, const auto &b) { return a.second.left() < b.second.left(); });
        // The first card whose centre lies right of the point takes the drop before it: with
        // centres at 100 and 300, x 210 lands before the second.
        for (const auto &[id, frame] : row) {
            if (frame.center().x() > point.x())
                return Target{id, Drop::before};
        }
        return Target{row.last().first, Drop::after};
    }
    if (aboveAll)
        return Target{order.first(), Drop::before};
    return Target{order.last(), Drop::after};
}

bool perform(ProjectModel &model, BinderOperations &operations, const QList<QUuid> &moving, const Target &target,
             const QUuid &containerID)
{
    bool moved = false;
    if (target.drop == Drop::nest) {
        for (const QUuid &id : moving)
            moved = operations.moveItemsToParent(id, target.cardID) || moved;
        return moved;
    }
    const std::optional<ItemLocation> location = model.locateItem(target.cardID);
    const QUuid parent = location ? location->parentID : containerID;
    std::optional<QUuid> before = target.cardID;
    // The move takes only a "before" anchor, so "after" becomes before the next sibling that is
    // not itself moving. If there is none, the anchor stays empty.
    if (target.drop == Drop::after) {
        before.reset();
        const std::optional<BinderItem> holder = parent == model.root().id ? std::optional<BinderItem>(model.root())
                                                                           : model.itemWithID(parent);
        if (holder) {
            const QList<BinderItem> &siblings = holder->children;
            const auto at = std::find_if(siblings.cbegin(), siblings.cend(),
                                         [&target](const BinderItem &item) { return item.id == target.cardID; });
            for (auto it = at == siblings.cend() ? at : at + 1; it != siblings.cend(); ++it) {
                if (!moving.contains(it->id)) {
                    before = it->id;
                    break;
                }
            }
        }
    }
    // The call stands left of the ||, so it runs for every id even once one has moved.
    for (const QUuid &id : moving)
        moved = operations.dropItems(id, before, parent) || moved;
    return moved;
}

} // namespace velto::CardDropRules
