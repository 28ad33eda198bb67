#pragma once

#include "VeltoCore/foundation/SeededHash.h"
#include "app/binder/DragGuideStore.h"

#include <QHash>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSet>
#include <QUuid>
#include <optional>

namespace velto {

class BinderOperations;
class ProjectModel;

// Where cards dragged on a corkboard land: in front of a card, behind it or
// inside it, chosen by where the pointer is on the card, or beside the
// nearest card of a row when the pointer is in a gap between cards. The
// board draws its indicator from the target and performs the drop with
// `perform`; both refuse drops that would move nothing or move a card
// into itself.
namespace CardDrops {

using Drop = DragGuideStore::CardDrop;

struct Target {
    QUuid cardID;
    Drop drop = Drop::before;
    friend bool operator==(const Target &, const Target &) = default;
};

// What the board shows and what it was built with.
struct Board {
    QList<QUuid> order;  // the cards in display order
    QUuid containerID;   // the item whose children the cards are
    IdSet selection; // the board's selection
};

// The middle half of a card (strictly between a quarter and three
// quarters of its width) nests; the left half before that lands in front
// of it, the rest behind it. A card narrower than 1 counts as 1 wide.
Drop dropAt(double x, double cardWidth);

// A drop in front of the card right after the dragged one, or behind the
// card right before it, would leave the dragged card where it is.
bool leavesInPlace(const QList<QUuid> &order, const QUuid &dragged, const Target &target);

// The target of a drop on the card `cardID` at `x` across its width; none
// when the drop would be refused or would change nothing.
std::optional<Target> cardTarget(ProjectModel &model, const Board &board, const QUuid &dragged, const QUuid &cardID,
                                 double x, double cardWidth);

// The target of a drop at `point` in the grid, outside every card: the
// nearest card of the row of cards around the point (`spacing` apart), in
// front of the first card whose middle lies right of the point, else
// behind the row's last card; above every card, in front of the first;
// otherwise behind the last. Never nests.
std::optional<Target> gridTarget(const QList<QUuid> &order, const IdTable<QRectF> &frames, const QPointF &point,
                                 double spacing);
// The same target, or none when the drop would be refused or change nothing.
std::optional<Target> validated(ProjectModel &model, const Board &board, const QUuid &dragged,
                                const std::optional<Target> &target);

// Moves the dragged cards (the selection with it, when `dragged` is one of
// several selected) to `target` as one undo step, writes the manifest and
// empties the board's selection. Nothing moves (false) for a refused or
// missing target.
bool perform(ProjectModel &model, BinderOperations &operations, const Board &board, const QUuid &dragged,
             const std::optional<Target> &target);

} // namespace CardDrops
} // namespace velto
