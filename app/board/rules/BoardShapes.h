#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRectF>

namespace velto {

// The outlines of the board's drawn objects, each for the rectangle it is
// laid out in (y grows downward). Lists of points are closed paths; the
// line and arrow are open paths meant to be stroked.
namespace BoardShapes {

// Apex at the top centre.
QPainterPath triangle(const QRectF &r);
// Right angle at the bottom-left corner.
QPainterPath rightTriangle(const QRectF &r);
QPainterPath diamond(const QRectF &r);
// A regular polygon inscribed in the circle of radius min(w, h) / 2, its
// first vertex straight above the centre; empty for fewer than one side.
QPainterPath polygon(const QRectF &r, int sides);
// Five points, inner corners at 0.4 of the outer radius, first point up.
QPainterPath star(const QRectF &r);
// A rounded body over the top 82 % with a tail near the left.
QPainterPath bubble(const QRectF &r);
// A rounded body leaving a strip at the left, with a pointer into it.
QPainterPath callout(const QRectF &r);
// A shaft half as thick as the rectangle with a head of min(0.3 w, h) at
// the right, or at both ends.
QPainterPath blockArrow(const QRectF &r, bool doubleHeaded);
// A straight line with, when headed, two 11-point strokes at `end`, ±150°
// from the line's direction. The rectangle plays no part.
QPainterPath arrow(const QPointF &start, const QPointF &end, bool headed);
// The band 8 points either side of a headed line, taking the clicks of a
// thin line or arrow.
QPainterPath arrowHitArea(const QPointF &start, const QPointF &end);
// The rectangle with a hole, filled even-odd: all of it outside the hole.
QPainterPath cropMask(const QRectF &r, const QRectF &hole);

} // namespace BoardShapes
} // namespace velto
