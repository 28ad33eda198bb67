/*
 * Shapes connectors as cubic curves between the frames of board items and finds the one nearest to
 * a point. The frames table comes first: curveOf looks up both ends in it and calls curve, and
 * connectorAt measures the distance to each resulting shape. The arrowhead is derived from the
 * same Curve, so it follows the line's final direction. Frames and points must share one
 * coordinate space, with y growing downwards.
 */
#include "app/board/rules/ConnectorGeometry.h"

#include "VeltoCore/foundation/SeededHash.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velto::ConnectorGeometry {

namespace {

// The shortest distance from an end to its control point, so that close items still get a visible
// bend.
constexpr double minimumReach = 36;
constexpr double headLength = 11;
constexpr int hitSegments = 32;

double length(const QPointF &vector)
{
    return std::hypot(vector.x(), vector.y());
}

double segmentDistance(const QPointF &a, const QPointF &b, const QPointF &q)
{
    const QPointF ab = b - a;
    const double squared = QPointF::dotProduct(ab, ab);
    // Projects q onto the segment and clamps to its ends; a segment of length 0 would otherwise
    // divide by zero. From (0,0) to (10,0) with q at (13,4), u is 1 and the distance is 5.
    const double u = squared == 0 ? 0 : std::clamp(QPointF::dotProduct(q - a, ab) / squared, 0.0, 1.0);
    return length(q - (a + u * ab));
}

} // namespace

QPointF Curve::at(double t) const
{
    const double s = 1 - t;
    // The four weights add up to 1, so t = 0 gives the start and t = 1 the end; at 0.5 they are
    // 1/8, 3/8, 3/8 and 1/8.
    return s * s * s * start + 3 * t * s * s * control1 + 3 * t * t * s * control2 + t * t * t * end;
}

QPainterPath Curve::path() const
{
    QPainterPath path(start);
    path.cubicTo(control1, control2, end);
    return path;
}

QPointF anchorPoint(const QRectF &rect, Side side)
{
    switch (side) {
    case Side::Top:
        return {rect.center().x(), rect.top()};
    case Side::Bottom:
        return {rect.center().x(), rect.bottom()};
    case Side::Left:
        return {rect.left(), rect.center().y()};
    case Side::Right:
        break;
    }
    return {rect.right(), rect.center().y()};
}

QPointF outward(Side side)
{
    switch (side) {
    case Side::Top:
        return {0, -1};
    case Side::Bottom:
        return {0, 1};
    case Side::Left:
        return {-1, 0};
    case Side::Right:
        break;
    }
    return {1, 0};
}

Side facingSide(const QPointF &from, const QPointF &towards)
{
    const double dx = towards.x() - from.x();
    const double dy = towards.y() - from.y();
    // Ties go to the horizontal sides, and two identical points give Right.
    if (std::abs(dx) >= std::abs(dy))
        return dx >= 0 ? Side::Right : Side::Left;
    return dy >= 0 ? Side::Bottom : Side::Top;
}

Curve curve(const QRectF &fromRect, const QRectF &toRect, std::optional<Side> fromSide, std::optional<Side> toSide)
{
    const Side startSide = fromSide.value_or(facingSide(fromRect.center(), toRect.center()));
    Curve curve;
    // Set before the end side is chosen, because that choice depends on where the curve starts.
    curve.start = anchorPoint(fromRect, startSide);
    // The end faces the start point (seen from the end frame's centre).
    const Side endSide = toSide.value_or(facingSide(toRect.center(), curve.start));
    curve.end = anchorPoint(toRect, endSide);
    // Ends 200 apart give a reach of 90; at 50 apart, 22.5 is raised to 36.
    const double reach = std::max(0.45 * length(curve.end - curve.start), minimumReach);
    curve.control1 = curve.start + reach * outward(startSide);
    curve.control2 = curve.end + reach * outward(endSide);
    return curve;
}

Side nearestSide(const QRectF &rect, const QPointF &point)
{
    Side best = Side::Top;
    double bestDistance = length(point - anchorPoint(rect, best));
    for (const Side side : {Side::Bottom, Side::Left, Side::Right}) {
        const double d = length(point - anchorPoint(rect, side));
        // The strict comparison keeps the earlier side on a tie, in the order top, bottom, left,
        // right.
        if (d < bestDistance) {
            best = side;
            bestDistance = d;
        }
    }
    return best;
}

QPainterPath arrowhead(const Curve &curve)
{
    // A cubic arrives along the line from its second control point to its end. The curves built
    // above keep those at least minimumReach apart, so the angle is well defined.
    const double theta = std::atan2(curve.end.y() - curve.control2.y(), curve.end.x() - curve.control2.x());
    const double spread = M_PI / 7;
    QPainterPath head(curve.end);
    // The two back corners lie headLength from the tip, turned by the spread to either side of the
    // arrival direction.
    head.lineTo(curve.end - headLength * QPointF(std::cos(theta - spread), std::sin(theta - spread)));
    head.lineTo(curve.end - headLength * QPointF(std::cos(theta + spread), std::sin(theta + spread)));
    head.closeSubpath();
    return head;
}

double distance(const Curve &curve, const QPointF &point)
{
    double best = std::numeric_limits<double>::infinity();
    QPointF a = curve.start;
    // The curve is approximated by straight pieces, each starting where the last one ended; the
    // final k gives t = 1, so the end point is included.
    for (int k = 1; k <= hitSegments; ++k) {
        const QPointF b = curve.at(double(k) / hitSegments);
        best = std::min(best, segmentDistance(a, b, point));
        a = b;
    }
    return best;
}

IdTable<QRectF> frames(const QList<BoardItem> &objects, const IdTable<QRectF> &cardRects,
                            const std::optional<QUuid> &movingID, const QSizeF &offset)
{
    IdTable<QRectF> map;
    map.reserve(objects.size() + cardRects.size());
    for (const BoardItem &object : objects) {
        // Connectors get no frame of their own, so this table does not let one connector attach to
        // another.
        if (object.isConnector())
            continue;
        const BoardRect r = object.rect();
        map.insert(object.id, QRectF(r.x, r.y, r.width, r.height));
    }
    // Inserted after the objects, so a card's rectangle replaces an object's under the same id.
    for (auto it = cardRects.cbegin(); it != cardRects.cend(); ++it)
        map.insert(it.key(), it.value());
    // Only the copy in the table is shifted, which lets connectors follow an item being dragged
    // while its stored position stays unchanged. An unknown id is ignored.
    if (movingID && !offset.isNull()) {
        const auto moving = map.find(*movingID);
        if (moving != map.end())
            moving->translate(offset.width(), offset.height());
    }
    return map;
}

std::optional<Curve> curveOf(const BoardItem &connector, const IdTable<QRectF> &frames)
{
    if (!connector.fromID || !connector.toID)
        return std::nullopt;
    const auto from = frames.constFind(*connector.fromID);
    const auto to = frames.constFind(*connector.toID);
    // An end whose item has no frame gives no curve, and connectorAt then skips that connector.
    if (from == frames.cend() || to == frames.cend())
        return std::nullopt;
    return curve(*from, *to, connector.fromAnchor(), connector.toAnchor());
}

std::optional<QUuid> connectorAt(const QList<BoardItem> &items, const IdTable<QRectF> &frames,
                                 const QPointF &point, double zoom)
{
    // The reach is 12 points on screen: 6 in board points at zoom 2 and 48 at zoom 0.25, where it
    // stops growing.
    const double tolerance = 12 / std::max(zoom, 0.25);
    std::optional<QUuid> hit;
    double best = std::numeric_limits<double>::infinity();
    for (const BoardItem &item : items) {
        if (!item.isConnector())
            continue;
        const std::optional<Curve> shape = curveOf(item, frames);
        if (!shape)
            continue;
        const double d = distance(*shape, point);
        // Of two connectors equally near, the first in the list is kept.
        if (d <= tolerance && d < best) {
            best = d;
            hit = item.id;
        }
    }
    return hit;
}

bool touches(const QList<BoardItem> &items, const QUuid &id)
{
    return std::any_of(items.cbegin(), items.cend(), [&id](const BoardItem &item) {
        // An end with no id compares unequal to any id, so unattached ends do not count.
        return item.isConnector() && (item.fromID == id || item.toID == id);
    });
}

} // namespace velto::ConnectorGeometry
