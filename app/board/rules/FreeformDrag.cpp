/*
 * Does the arithmetic of a drag without holding any state. snap turns pointer travel into a canvas
 * translation, corrected on each axis by the best match that consider finds among the other
 * rectangles. committedPosition and resizeRect take a translation in canvas units, so the division
 * by the zoom has to come before them.
 */
#include "app/board/rules/FreeformDrag.h"

#include <cmath>
#include <limits>

namespace velto::FreeformDrag {

namespace {

constexpr double screenTolerance = 6;
constexpr double commitThreshold = 2;
constexpr double minimumWidth = 90;
constexpr double minimumHeight = 70;

// The best correction on one axis: moving one of the candidates onto one
// of the targets.
struct Correction {
    // Infinity means nothing found yet: the first difference within the tolerance beats it, and
    // found() turns true.
    double delta = std::numeric_limits<double>::infinity();
    double guide = 0;
    bool found() const { return std::isfinite(delta); }
};

void consider(Correction &best, const double (&targets)[3], const double (&candidates)[3], double tolerance)
{
    for (const double target : targets) {
        for (const double candidate : candidates) {
            const double d = target - candidate;
            // The tolerance itself still counts, while the strict comparison keeps the earlier
            // match when two are equally near.
            if (std::abs(d) <= tolerance && std::abs(d) < std::abs(best.delta)) {
                best.delta = d;
                best.guide = target;
            }
        }
    }
}

} // namespace

double usableZoom(double zoom)
{
    return std::max(zoom, 0.01);
}

Snapped snap(const QPointF &base, const QSizeF &size, const QSizeF &pointerTranslation, double zoom,
             const QList<QRectF> &others)
{
    const double z = usableZoom(zoom);
    Snapped result;
    result.translation = QSizeF(pointerTranslation.width() / z, pointerTranslation.height() / z);
    if ((size.width() == 0 && size.height() == 0) || others.isEmpty())
        return result;
    // Set once there is something to align to, even if no edge turns out near enough and guides
    // stays empty.
    result.snapping = true;
    const QRectF proposed(base + QPointF(result.translation.width(), result.translation.height()), size);
    // At zoom 2, a pointer travel of 50 is 25 canvas units and the tolerance is 3.
    const double tolerance = screenTolerance / z;
    Correction dx;
    Correction dy;
    const double xs[3] = {proposed.left(), proposed.center().x(), proposed.right()};
    const double ys[3] = {proposed.top(), proposed.center().y(), proposed.bottom()};
    // Both corrections are carried through the whole loop, so the nearest match over all
    // rectangles wins, and x and y may align to different ones. A right edge proposed at 197 near
    // a left edge at 200 gives a delta of 3 and a guide at 200.
    for (const QRectF &other : others) {
        const double targetsX[3] = {other.left(), other.center().x(), other.right()};
        const double targetsY[3] = {other.top(), other.center().y(), other.bottom()};
        consider(dx, targetsX, xs, tolerance);
        consider(dy, targetsY, ys, tolerance);
    }
    if (dx.found()) {
        result.translation.rwidth() += dx.delta;
        result.guides.append({SnapLine::Axis::vertical, dx.guide});
    }
    if (dy.found()) {
        result.translation.rheight() += dy.delta;
        result.guides.append({SnapLine::Axis::horizontal, dy.guide});
    }
    return result;
}

std::optional<QPointF> committedPosition(const QPointF &base, const QSizeF &translation, double scale)
{
    if (std::abs(translation.width()) <= commitThreshold && std::abs(translation.height()) <= commitThreshold)
        return std::nullopt;
    // Clamping comes before the division because base and translation are in scaled canvas units:
    // base 10 moved by 20 at scale 1.5 is stored as 20. The scale must not be zero.
    return QPointF(std::max(0.0, base.x() + translation.width()) / scale,
                   std::max(0.0, base.y() + translation.height()) / scale);
}

QRectF resizeRect(const QRectF &rect, const QPointF &corner, const QSizeF &translation)
{
    double minX = rect.left();
    double minY = rect.top();
    double maxX = rect.right();
    double maxY = rect.bottom();
    const bool leading = corner == QPointF(0, 0) || corner == QPointF(0, 1);
    const bool top = corner == QPointF(0, 0) || corner == QPointF(1, 0);
    (leading ? minX : maxX) += translation.width();
    (top ? minY : maxY) += translation.height();
    // Only the dragged edge gives way, which keeps the opposite one fixed. Dragging the left edge
    // of a span from 0 to 200 by 150 leaves 50, so the edge goes back to 110. A drag past the
    // opposite edge gives a negative width and is caught here too.
    if (maxX - minX < minimumWidth) {
        if (leading)
            minX = maxX - minimumWidth;
        else
            maxX = minX + minimumWidth;
    }
    if (maxY - minY < minimumHeight) {
        if (top)
            minY = maxY - minimumHeight;
        else
            maxY = minY + minimumHeight;
    }
    return QRectF(minX, minY, maxX - minX, maxY - minY);
}

} // namespace velto::FreeformDrag
