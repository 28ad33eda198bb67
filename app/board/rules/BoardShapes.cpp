/*
 * Builds painter paths for board shapes from their layout rectangle, and for lines from their two
 * end points. Each function is a pure calculation that returns a new path. Filled outlines made
 * from points are closed explicitly, and shapes of overlapping parts depend on their fill rule, so
 * that rule has to stay with the path when it is copied or combined.
 */
#include "app/board/rules/BoardShapes.h"

#include <QPainterPathStroker>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace velto::BoardShapes {

namespace {

// addPolygon leaves the outline open unless the last point repeats the first, so closeSubpath adds
// the final edge.
QPainterPath closedPath(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

} // namespace

QPainterPath triangle(const QRectF &r)
{
    return closedPath({{r.center().x(), r.top()}, r.bottomRight(), r.bottomLeft()});
}

QPainterPath rightTriangle(const QRectF &r)
{
    return closedPath({r.topLeft(), r.bottomRight(), r.bottomLeft()});
}

QPainterPath diamond(const QRectF &r)
{
    const QPointF c = r.center();
    return closedPath({{c.x(), r.top()}, {r.right(), c.y()}, {c.x(), r.bottom()}, {r.left(), c.y()}});
}

QPainterPath polygon(const QRectF &r, int sides)
{
    QPainterPath path;
    if (sides < 1)
        return path;
    const double radius = std::min(r.width(), r.height()) / 2;
    const QPointF c = r.center();
    QPolygonF points;
    for (int i = 0; i < sides; ++i) {
        // Subtracting a quarter turn puts the first vertex at the top, and as y grows downward the
        // rest follow clockwise: four sides give top, right, bottom, left.
        const double angle = 2 * std::numbers::pi * i / sides - std::numbers::pi / 2;
        points.append({c.x() + radius * std::cos(angle), c.y() + radius * std::sin(angle)});
    }
    path.addPolygon(points);
    path.closeSubpath();
    return path;
}

QPainterPath star(const QRectF &r)
{
    const double outer = std::min(r.width(), r.height()) / 2;
    const double inner = 0.4 * outer;
    const QPointF c = r.center();
    QPolygonF points;
    // Ten vertices 36° apart alternate between the outer radius at even k and the inner one at odd
    // k.
    for (int k = 0; k < 10; ++k) {
        const double angle = (-90.0 + 36.0 * k) * std::numbers::pi / 180.0;
        const double radius = k % 2 == 0 ? outer : inner;
        points.append({c.x() + radius * std::cos(angle), c.y() + radius * std::sin(angle)});
    }
    QPainterPath path;
    path.addPolygon(points);
    path.closeSubpath();
    return path;
}

QPainterPath bubble(const QRectF &r)
{
    const double w = r.width();
    const double h = r.height();
    const double body = h - 0.18 * h;
    const double radius = std::min(26.0, body / 2.6);
    QPainterPath path;
    // The tail overlaps the body: both fill (non-zero winding).
    path.setFillRule(Qt::WindingFill);
    path.addRoundedRect(QRectF(r.left(), r.top(), w, body), radius, radius);
    const double tx = r.left() + 0.22 * w;
    // The tail's base sits 2 points inside the body so no seam shows. In a 200 × 100 rectangle the
    // body is 82 high with radius 26, the base runs from x 44 to 64 at y 80, and the tip is at
    // (32, 100).
    path.addPath(closedPath({{tx, r.top() + body - 2}, {tx - 0.06 * w, r.bottom()}, {tx + 0.10 * w, r.top() + body - 2}}));
    return path;
}

QPainterPath callout(const QRectF &r)
{
    const double w = r.width();
    const double h = r.height();
    // The strip is room for the pointer's tip. At 200 × 100 it is 18 wide; the pointer starts at x
    // 20, just inside the body, between y 62 and 78, and its tip touches the left edge at y 72.
    const double strip = 0.09 * w;
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addRoundedRect(QRectF(r.left() + strip, r.top(), w - strip, h), 10, 10);
    const double y0 = r.top() + 0.62 * h;
    path.addPath(closedPath({{r.left() + strip + 2, y0}, {r.left(), y0 + 0.10 * h}, {r.left() + strip + 2, y0 + 0.16 * h}}));
    return path;
}

QPainterPath blockArrow(const QRectF &r, bool doubleHeaded)
{
    // Capped at 0.3 of the width, two heads take at most 0.6 of it, so a double arrow always keeps
    // some shaft between them.
    const double head = std::min(0.3 * r.width(), r.height());
    const double top = r.top() + 0.25 * r.height();
    const double bottom = r.bottom() - 0.25 * r.height();
    const double mid = r.center().y();
    if (!doubleHeaded)
        return closedPath({{r.left(), top},
                           {r.right() - head, top},
                           {r.right() - head, r.top()},
                           {r.right(), mid},
                           {r.right() - head, r.bottom()},
                           {r.right() - head, bottom},
                           {r.left(), bottom}});
    return closedPath({{r.left(), mid},
                       {r.left() + head, r.top()},
                       {r.left() + head, top},
                       {r.right() - head, top},
                       {r.right() - head, r.top()},
                       {r.right(), mid},
                       {r.right() - head, r.bottom()},
                       {r.right() - head, bottom},
                       {r.left() + head, bottom},
                       {r.left() + head, r.bottom()}});
}

QPainterPath arrow(const QPointF &start, const QPointF &end, bool headed)
{
    QPainterPath path(start);
    path.lineTo(end);
    if (!headed)
        return path;
    const double theta = std::atan2(end.y() - start.y(), end.x() - start.x());
    // Each stroke starts again at the tip as its own subpath. For a line from (0, 0) to (100, 0)
    // they end near (90.5, 5.5) and (90.5, -5.5).
    for (const double turn : {5 * std::numbers::pi / 6, -5 * std::numbers::pi / 6}) {
        path.moveTo(end);
        path.lineTo(end.x() + 11 * std::cos(theta + turn), end.y() + 11 * std::sin(theta + turn));
    }
    return path;
}

// The result is an outline to be tested as a filled area. The head is always included, so a plain
// line also takes clicks there.
QPainterPath arrowHitArea(const QPointF &start, const QPointF &end)
{
    QPainterPathStroker stroker;
    stroker.setWidth(16);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    stroker.setMiterLimit(10);
    return stroker.createStroke(arrow(start, end, true));
}

// Points inside both rectangles are enclosed twice and stay unfilled. A hole reaching beyond r
// would be filled out there, so it should lie within r.
QPainterPath cropMask(const QRectF &r, const QRectF &hole)
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    path.addRect(r);
    path.addRect(hole);
    return path;
}

} // namespace velto::BoardShapes
