#pragma once

#include <QList>
#include <QPointF>
#include <QSizeF>
#include <optional>

namespace velto {

// Where the link graph is seen from: a layout point p shows at
// p * zoom + pan on the canvas.
struct GraphView {
    double zoom = 0.5;
    QPointF pan{30, 10};
    friend bool operator==(const GraphView &, const GraphView &) = default;
};

namespace GraphFit {

// The room left free around the fitted nodes, in canvas points.
inline constexpr double margin = 30;

// The view that shows every position inside a canvas of `canvas`, with the
// margin around, the zoom kept within its limits; none without positions or
// on a canvas too narrow to show them.
std::optional<GraphView> fitted(const QList<QPointF> &positions, const QSizeF &canvas, double minimumZoom,
                                double maximumZoom);

} // namespace GraphFit
} // namespace velto
