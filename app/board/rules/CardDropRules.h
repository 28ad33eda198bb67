#pragma once

#include "VeltoCore/model/BinderItem.h"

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

// Where cards dragged in the corkboard's grid land: in front of a card,
// behind it or inside it, by where the pointer is across the card, or
// beside the nearest card of a row when the pointer is between cards.
namespace CardDropRules {

enum class Drop { before, after, nest };

struct Target {
    QUuid cardID;
    Drop drop = Drop::before;
    friend bool operator==(const Target &, const Target &) = default;
};

// The guide a drag shows while it is under way.
struct Guide {
    std::optional<QUuid> sourceID; // the card being dragged
    std::optional<Target> target;
    bool dropCompleted = false;
    bool pending() const { return sourceID.has_value() && !dropCompleted; }
};

// The middle half of a card (strictly between a quarter and three quarters
// of its width) nests; the rest lands in front of it (left of the middle)
// or behind it. A card narrower than 1 counts as 1 wide.
Drop dropAt(double x, double cardWidth);

// The cards that move: the selection, in binder order and without items
// inside other moving items, when the dragged card is part of it; else the
// dragged card alone.
QList<QUuid> movingIDs(ProjectModel &model, const QUuid &dragged, const QSet<QUuid> &selection);

// Whether a drop at `target` would do anything: not onto a moving card or
// into one, and not in front of the card right after the dragged one or
// behind the card right before it.
bool isUseful(ProjectModel &model, const QList<QUuid> &order, const QList<QUuid> &moving, const QUuid &dragged,
              const Target &target);

// The target for a point between cards: in front of the first card of the
// point's row whose middle lies right of it, else behind the row's last
// card; above every card, in front of the first; otherwise behind the
// last. None on a card or without frames.
std::optional<Target> gridTarget(const QList<QUuid> &order, const QHash<QUuid, QRectF> &frames, const QPointF &point,
                                 double spacing);

// Moves the cards to the target through the window's binder edits and
// writes the manifest; false when nothing moved.
bool perform(ProjectModel &model, BinderOperations &operations, const QList<QUuid> &moving, const Target &target,
             const QUuid &containerID);

} // namespace CardDropRules
} // namespace velto
