#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <optional>

namespace velto {

// Moving and resizing things on the freeform board, in canvas coordinates
// (board points before the zoom): the pointer's travel divided by the zoom,
// edges and centre lines snapped to other rectangles within six screen
// points with the guides that show it, and a corner drag that never makes a
// frame smaller than 90 × 70.
namespace FreeformDrag {

// An alignment guide: the line x = position (vertical) or y = position.
struct SnapLine {
    enum class Axis { vertical, horizontal };
    Axis axis = Axis::vertical;
    double position = 0;
    friend bool operator==(const SnapLine &, const SnapLine &) = default;
};

// A zoom at or below 0 counts as 0.01.
double usableZoom(double zoom);

struct Snapped {
    QSizeF translation;      // the pointer's, divided by the zoom, then aligned
    QList<SnapLine> guides;  // the vertical one first
    bool snapping = false;   // false: nothing to snap to (no size or no others)
};

// Where a rectangle of `size` at `base`, dragged by `pointerTranslation`
// screen points, is drawn: on each axis independently its min, middle and
// max are moved onto the nearest min, middle or max of `others` within
// 6 / zoom, the first found winning among equally near ones.
Snapped snap(const QPointF &base, const QSizeF &size, const QSizeF &pointerTranslation, double zoom,
             const QList<QRectF> &others);

// The position stored at the end of a drag, in unscaled board units (the
// canvas position divided by the card scale, never left of or above the
// origin); none for a click or a move of 2 canvas units or less on both axes.
std::optional<QPointF> committedPosition(const QPointF &base, const QSizeF &translation, double scale);

// A corner of a rectangle, as a unit point: top-leading (0, 0), top-trailing
// (1, 0), bottom-leading (0, 1); anything else is bottom-trailing.
// The rectangle with that corner moved by `translation` and the opposite
// corner fixed, at least 90 wide and 70 high.
QRectF resizeRect(const QRectF &rect, const QPointF &corner, const QSizeF &translation);

} // namespace FreeformDrag
} // namespace velto
