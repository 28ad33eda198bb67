/*
 * Works out where dragged cards land and carries out the move. A pointer on a card goes through
 * cardTarget, a pointer between cards through gridTarget and then validated, and both ways yield a
 * Target for perform. perform asks movedCards again before it changes anything, so a target that
 * has become refused since it was shown moves nothing.
 */
#include "app/binder/CardDrops.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/binder/BinderDropRules.h"
#include "app/model/binder/BinderOperations.h"
#include "app/model/binder/StructureUndoBatch.h"
#include "app/model/project/ProjectModel.h"

#include <algorithm>
#include <limits>

#include <QCoreApplication>

namespace velto::CardDrops {

namespace {

// The cards a drop moves, or none when the target is refused.
std::optional<QList<QUuid>> movedCards(ProjectModel &model, const Board &board, const QUuid &dragged,
                                       const QUuid &card)
{
    // Tested first, so a card dropped on itself is refused before the drop rules are asked.
    if (card == dragged)
        return std::nullopt;
    const QList<QUuid> ids = BinderDropRules::draggedItemIDs(model, dragged, card, board.selection);
    if (ids.isEmpty() || BinderDropRules::landsInsideMoved(model, ids, card))
        return std::nullopt;
    return ids;
}

void saveNow(ProjectModel &model)
{
    if (model.services().writeManifest)
        model.services().writeManifest();
}

} // namespace

Drop dropAt(double x, double cardWidth)
{
    const double w = std::max(cardWidth, 1.0);
    // Both bounds are exclusive: on a card 100 wide, 25 lands before, 26 nests and 75 lands after.
    if (x > 0.25 * w && x < 0.75 * w)
        return Drop::nest;
    return x < 0.5 * w ? Drop::before : Drop::after;
}

bool leavesInPlace(const QList<QUuid> &order, const QUuid &dragged, const Target &target)
{
    // Nesting is not a matter of order, so it never counts as staying in place.
    if (target.drop == Drop::nest)
        return false;
    const qsizetype j = order.indexOf(dragged);
    const qsizetype t = order.indexOf(target.cardID);
    // A card that is not on this board has no position to keep, so the drop counts as a change.
    if (j < 0 || t < 0)
        return false;
    // With the order A, B, C and B dragged, before C (2 = 1 + 1) and after A (0 = 1 - 1) both
    // leave B where it is.
    return (target.drop == Drop::before && t == j + 1) || (target.drop == Drop::after && t == j - 1);
}

std::optional<Target> cardTarget(ProjectModel &model, const Board &board, const QUuid &dragged, const QUuid &cardID,
                                 double x, double cardWidth)
{
    const Target target{cardID, dropAt(x, cardWidth)};
    if (!movedCards(model, board, dragged, cardID) || leavesInPlace(board.order, dragged, target))
        return std::nullopt;
    return target;
}

std::optional<Target> gridTarget(const QList<QUuid> &order, const IdTable<QRectF> &frames, const QPointF &point,
                                 double spacing)
{
    QList<std::pair<QUuid, QRectF>> cards;
    for (const QUuid &id : order) {
        // Cards without a known frame are passed over and cannot become the target.
        const auto frame = frames.constFind(id);
        if (frame != frames.cend())
            cards.append({id, *frame});
    }
    if (cards.isEmpty())
        return std::nullopt;
    for (const auto &card : cards) {
        // Being on any card rules out a gap, and this ends the search before the rows are looked
        // at.
        if (card.second.contains(point))
            return std::nullopt;
    }
    QList<std::pair<QUuid, QRectF>> band;
    for (const auto &card : cards) {
        // Each row reaches half the spacing up and down, so neighbouring rows share the gap
        // between them. With a spacing of 12, a card from 100 to 200 takes points from 94 to 206.
        if (card.second.top() - spacing / 2 <= point.y() && point.y() <= card.second.bottom() + spacing / 2)
            band.append(card);
    }
    if (!band.isEmpty()) {
        // The search below takes the first middle to the right of the point, which needs the cards
        // in order from left to right.
        std::stable_sort(band.begin(), band.end(),
                         [](const auto &a, const auto &b) { return a.second.left() < b.second.left(); });
        for (const auto &card : band) {
            if (card.second.center().x() > point.x())
                return Target{card.first, Drop::before};
        }
        return Target{band.last().first, Drop::after};
    }
    // No row is near the point, so only its height against the topmost card decides. First and
    // last here follow the display order.
    double top = std::numeric_limits<double>::max();
    for (const auto &card : cards)
        top = std::min(top, card.second.top());
    if (top > point.y())
        return Target{cards.first().first, Drop::before};
    return Target{cards.last().first, Drop::after};
}

std::optional<Target> validated(ProjectModel &model, const Board &board, const QUuid &dragged,
                                const std::optional<Target> &target)
{
    if (!target || target->cardID == dragged)
        return std::nullopt;
    const QList<QUuid> ids = BinderDropRules::draggedItemIDs(model, dragged, target->cardID, board.selection);
    if (!ids.isEmpty() && BinderDropRules::landsInsideMoved(model, ids, target->cardID))
        return std::nullopt;
    if (leavesInPlace(board.order, dragged, *target))
        return std::nullopt;
    return target;
}

bool perform(ProjectModel &model, BinderOperations &operations, const Board &board, const QUuid &dragged,
             const std::optional<Target> &target)
{
    if (!target)
        return false;
    const std::optional<QList<QUuid>> ids = movedCards(model, board, dragged, target->cardID);
    if (!ids)
        return false;
    {
        // The batch lives to the end of this inner block, so it is closed before the manifest is
        // written.
        const StructureUndoBatch batch(operations, QCoreApplication::translate("UndoNames", "Move"));
        if (target->drop == Drop::nest) {
            for (const QUuid &id : *ids)
                operations.moveItemsToParent(id, target->cardID);
        } else {
            std::optional<QUuid> anchor = target->cardID;
            if (target->drop == Drop::after) {
                // A drop behind a card is turned into a drop in front of the next card that stays.
                // With A, B, C, D and B and C moving behind A, the search skips both and picks D.
                // If no such card follows, the anchor stays unset.
                anchor.reset();
                const qsizetype at = board.order.indexOf(target->cardID);
                // A target that is not in the order skips the loop and also leaves the anchor
                // unset.
                for (qsizetype i = at < 0 ? board.order.size() : at + 1; i < board.order.size(); ++i) {
                    if (!ids->contains(board.order.at(i))) {
                        anchor = board.order.at(i);
                        break;
                    }
                }
            }
            for (const QUuid &id : *ids)
                operations.dropItems(id, anchor, board.containerID);
        }
    }
    saveNow(model);
    model.groupSelection().setIds({});
    return true;
}

} // namespace velto::CardDrops
