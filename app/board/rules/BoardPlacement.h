#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <optional>

namespace velto {

// Where things land on a freeform board: new objects fanned out from the
// last click (or the middle of the view) so that several in a row do not
// pile up, the things of one drop stepped apart, and a dropped card centred
// on the pointer. Board points.
namespace BoardPlacement {

struct Next {
    QPointF point;                      // both coordinates 0 or more
    std::optional<QPointF> lastClick;   // where the one after goes from
};
// The last click when there is one (the next goes 24 right and 24 down);
// else 80 left of and 60 above the middle of the visible part of the
// zoomed board (`visible`, in view points); else a cascade by the number of
// objects the board holds.
Next nextObjectPosition(const std::optional<QPointF> &lastClick, const std::optional<QRectF> &visible, double zoom,
                        qsizetype objectCount);

// The points of the providers of one drop: the first at the location (never
// left of or above the origin), each next 28 right and 28 down.
QList<QPointF> dropPoints(const QPointF &location, int count);
// The stored (unscaled) position of a card dropped at `point`: centred on
// it, never left of or above the origin.
QPointF droppedCardPosition(const QPointF &point, double scale);

} // namespace BoardPlacement
} // namespace velto
