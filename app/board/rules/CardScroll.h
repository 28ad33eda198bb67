#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <optional>

namespace velto {

// Bringing a card into view: the rectangle to show for a card in each
// arrangement, and how far a scroll view moves to show a rectangle.
namespace CardScroll {

// The grid: the card at position `index` among the container's children,
// widened by 9 above and below. `measuredWidth` ≤ 0 means not measured yet.
QRectF gridRect(int index, int columns, double measuredWidth, double scale);
// The tracks, card frames as drawn (the tracks content starts 16 points
// down): widened by 13 on every side in the vertical pipeline, by 13 left
// and right and 22 above and below in the horizontal tracks.
QRectF pipelineRect(int lane, int slot, double scale);
QRectF horizontalRect(int lane, int slot, double scale);
// The freeform board: the card's board position, widened by 13, times the
// board zoom.
QRectF freeformRect(const QPointF &boardPosition, double scale, double zoom);

// The new top-left corner of the visible area `visible` (in the content's
// coordinates, y down) so that `target` shows: centred, or scrolled as
// little as possible on each axis, then kept inside the content. None when
// it would not move.
std::optional<QPointF> scrollOrigin(const QRectF &target, const QRectF &visible, const QSizeF &content, bool center);

// Scroll requests are a counter: a request is carried out once for each new
// value, whatever its rectangle.
class RequestTicks {
public:
    // True when `tick` is a request not served yet (and marks it served).
    bool take(qint64 tick)
    {
        if (tick == m_last)
            return false;
        m_last = tick;
        return true;
    }
    qint64 last() const { return m_last; }

private:
    qint64 m_last = -1;
};

} // namespace CardScroll
} // namespace velto
