#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace velto {

// The view onto a freeform board: its zoom presets, keeping the board point
// under the pointer in place as the zoom changes, and the minimap that shows
// the whole board with the part in view.
namespace BoardViewport {

// 50 %, 75 %, 100 %, 150 % and 200 %.
const QList<double> &zoomPresets();

// A scroll origin kept inside the scrolled content: each coordinate within
// 0 … max(0, content − visible) on its axis.
QPointF clampedOrigin(const QPointF &origin, const QSizeF &content, const QSizeF &visible);

// The scroll origin after a zoom step about the pointer: the board point
// `anchor` that was under the pointer, now at `zoom`, shows again at
// `offset` inside the visible area (as far as the content allows).
QPointF anchoredOrigin(const QPointF &anchor, double zoom, const QPointF &offset, const QSizeF &content,
                       const QSizeF &visible);

// The minimap: 150 points wide, as high as the content at its scale within
// 60 … 220; a board rectangle drawn (positive-sized) at the scale, never
// smaller than 2 × 2; a point of the minimap back in board points.
struct Minimap {
    double scale = 150;
    QSizeF size{150, 60};
    static Minimap of(const QSizeF &content);
    QRectF drawn(const QRectF &boardRect) const;
    QPointF boardPoint(const QPointF &minimapPoint) const;
    // The viewport's drawn rectangle inside the minimap; empty when it lies
    // wholly outside.
    QRectF viewport(const QRectF &boardRect) const;
};

// A minimap only when the content reaches well beyond the part in view:
// more than 1.4 times as wide or as tall, and something is in view.
bool showsMinimap(const QSizeF &content, const QRectF &visible);

} // namespace BoardViewport
} // namespace velto
