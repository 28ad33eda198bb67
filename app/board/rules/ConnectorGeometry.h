#pragma once

#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/model/BoardItem.h"

#include <QHash>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QUuid>
#include <optional>

namespace velto {

// How a connector runs between the two things it joins on a freeform board
// (objects or cards alike, each known only by its frame): one cubic curve
// that leaves and enters the frames at right angles to their sides, with an
// arrowhead at its end and its label at its middle. Board coordinates, y
// downwards.
namespace ConnectorGeometry {

using Side = BoardItem::AnchorSide;

struct Curve {
    QPointF start;
    QPointF end;
    QPointF control1;
    QPointF control2;
    // The curve at t (0 … 1); its middle, where the label goes, is at 0.5.
    QPointF at(double t) const;
    QPointF midpoint() const { return at(0.5); }
    QPainterPath path() const;
    friend bool operator==(const Curve &, const Curve &) = default;
};

QPointF anchorPoint(const QRectF &rect, Side side);
QPointF outward(Side side);

// The side of `from` facing `towards`: the horizontal sides when the
// horizontal distance is at least the vertical one (ties too), a zero
// distance counting as positive.
Side facingSide(const QPointF &from, const QPointF &towards);

// The curve between two frames. An automatic start side faces the other
// frame's centre; an automatic end side faces the curve's start point. The
// control points stand max(0.45 × the ends' distance, 36) out of the sides.
Curve curve(const QRectF &fromRect, const QRectF &toRect, std::optional<Side> fromSide,
            std::optional<Side> toSide);

// The side whose anchor point is nearest to `point`; on equal distances the
// first of top, bottom, left, right.
Side nearestSide(const QRectF &rect, const QPointF &point);

// The closed arrowhead at the curve's end: 11 points long, a half-angle of
// π/7, along the curve's direction at its end.
QPainterPath arrowhead(const Curve &curve);

// The distance from `point` to the curve walked as 32 straight segments.
double distance(const Curve &curve, const QPointF &point);

// Every frame connectors are drawn between: the board's objects that are not
// connectors (their frames made positive) and the cards; the one moving live
// (`movingID`, by `offset`) shifted along.
IdTable<QRectF> frames(const QList<BoardItem> &objects, const IdTable<QRectF> &cardRects,
                            const std::optional<QUuid> &movingID = std::nullopt, const QSizeF &offset = QSizeF(0, 0));

// The curve a connector is drawn along; none when an end is missing or has
// no frame (the connector stays, unseen, until its object or card returns).
std::optional<Curve> curveOf(const BoardItem &connector, const IdTable<QRectF> &frames);

// The connector within 12 screen points (12 / zoom board points, the zoom
// taken as at least 0.25) of `point`, the nearest; on equal distances the
// first in the board's order.
std::optional<QUuid> connectorAt(const QList<BoardItem> &items, const IdTable<QRectF> &frames,
                                 const QPointF &point, double zoom);

// Whether a connector of the board starts or ends at `id`.
bool touches(const QList<BoardItem> &items, const QUuid &id);

} // namespace ConnectorGeometry
} // namespace velto
