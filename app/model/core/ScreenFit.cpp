/*
 * Works on the outer rectangle of a window, decorations included, and converts back to the frame
 * at the end. fitted does the main work: it caps the size with roomOn, raises it to the minimum
 * and lets placed settle the two axes independently. withHeight is a new height sent through
 * fitted, while fits compares a size with roomOn and moves nothing.
 */
#include "app/model/core/ScreenFit.h"

#include <algorithm>

namespace velto::ScreenFit {
namespace {

// `start` moved the least so that [start, start + length) lies in
// [low, high) where it can; a span longer than the room starts at `low`.
int placed(int start, int length, int low, int high)
{
    // With low 0 and high 1000, a span of 300 at 900 moves to 700; one of 1200 would land at -200,
    // so the max below pins it to 0.
    if (start + length > high)
        start = high - length;
    return std::max(start, low);
}

} // namespace

QMargins atLeastAssumed(const QMargins &known)
{
    return QMargins(std::max(known.left(), assumedDecorations.left()), std::max(known.top(), assumedDecorations.top()),
                    std::max(known.right(), assumedDecorations.right()),
                    std::max(known.bottom(), assumedDecorations.bottom()));
}

QSize roomOn(const QRect &area, const QMargins &decorations)
{
    return QSize(std::max(0, area.width() - decorations.left() - decorations.right()),
                 std::max(0, area.height() - decorations.top() - decorations.bottom()));
}

bool fits(const QSize &size, const QRect &area, const QMargins &decorations)
{
    const QSize room = roomOn(area, decorations);
    return size.width() <= room.width() && size.height() <= room.height();
}

QRect fitted(const QRect &frame, const QRect &area, const QMargins &decorations, const QSize &minimum)
{
    // QRect is invalid when its width or height is zero or less; the frame then comes back
    // untouched.
    if (!area.isValid() || !frame.isValid())
        return frame;
    const QSize room = roomOn(area, decorations);
    // The minimum is applied last and so beats the room: the result can be larger than the area,
    // and placed then aligns its left and top edges.
    const int width = std::max(std::min(frame.width(), room.width()), minimum.width());
    const int height = std::max(std::min(frame.height(), room.height()), minimum.height());
    // The far edge is left plus width because QRect::right() is one pixel less. With an area from
    // 0 and a left border of 4, a frame at x 0 has its outer edge at -4, which moves to 0 and
    // gives x 4.
    const int x = placed(frame.x() - decorations.left(), width + decorations.left() + decorations.right(), area.left(),
                         area.left() + area.width())
                + decorations.left();
    const int y = placed(frame.y() - decorations.top(), height + decorations.top() + decorations.bottom(), area.top(),
                         area.top() + area.height())
                + decorations.top();
    return QRect(x, y, width, height);
}

QRect withHeight(const QRect &frame, int height, const QRect &area, const QMargins &decorations, int minimumHeight)
{
    QRect grown = frame;
    grown.setHeight(std::max(height, minimumHeight));
    // The minimum width of 0 lets a frame wider than the room be narrowed as well.
    return fitted(grown, area, decorations, QSize(0, minimumHeight));
}

} // namespace velto::ScreenFit
