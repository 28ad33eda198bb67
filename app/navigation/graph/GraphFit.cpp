/*
 * Finds the box around all positions, then the zoom at which it fits the canvas and the pan that
 * centres it.
 */
#include "app/navigation/graph/GraphFit.h"

#include <algorithm>

namespace velto::GraphFit {

std::optional<GraphView> fitted(const QList<QPointF> &positions, const QSizeF &canvas, double minimumZoom,
                                double maximumZoom)
{
    if (positions.isEmpty() || canvas.width() <= 40)
        return std::nullopt;
    double minX = positions.first().x(), maxX = minX, minY = positions.first().y(), maxY = minY;
    for (const QPointF &point : positions) {
        minX = std::min(minX, point.x());
        maxX = std::max(maxX, point.x());
        minY = std::min(minY, point.y());
        maxY = std::max(maxY, point.y());
    }
    // A lone node, or a row of them, is not blown up to the whole canvas.
    const double w = std::max(maxX - minX, 60.0);
    const double h = std::max(maxY - minY, 60.0);
    GraphView view;
    // The tighter side decides: an 860 by 460 canvas and a 400 by 400 box give min(2, 1) = 1.
    view.zoom = std::clamp(std::min((canvas.width() - 2 * margin) / w, (canvas.height() - 2 * margin) / h),
                           minimumZoom, maximumZoom);
    const QPointF centre((minX + maxX) / 2, (minY + maxY) / 2);
    // Solves centre * zoom + pan = canvas middle, so it needs the zoom as clamped.
    view.pan = QPointF(canvas.width() / 2.0, canvas.height() / 2.0) - view.zoom * centre;
    return view;
}

} // namespace velto::GraphFit
