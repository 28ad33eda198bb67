/*
 * Computes the crop window of an image object and writes it back to a copy of the object.
 * startingDraft() supplies the window, unitTravel() turns pointer movement into picture units,
 * moved() and cornerDragged() derive a new window, and applied() stores it. Nothing is remembered
 * between calls: the caller keeps the base window during a drag and passes the whole travel since
 * its start, not the last step.
 */
#include "app/board/rules/BoardCrop.h"

#include "app/board/rules/FreeformDrag.h"

#include <algorithm>

namespace velto::BoardCrop {

namespace {

// Raised to its lower bound first, then lowered to its upper bound.
double bounded(double value, double low, double high)
{
    // If low is above high the result is high; std::clamp would be undefined there.
    return std::min(std::max(value, low), high);
}

} // namespace

QRectF startingDraft(const BoardItem &item)
{
    if (const std::optional<BoardRect> crop = item.cropRect())
        return QRectF(crop->x, crop->y, crop->width, crop->height);
    return QRectF(0, 0, 1, 1);
}

QSizeF unitTravel(const QSizeF &screenTravel, double zoom, const QSizeF &objectSize)
{
    const double z = FreeformDrag::usableZoom(zoom);
    // A side of zero or less counts as 1 to keep the division defined. With z at 2, a travel of 50
    // on an object 250 wide gives 50 / 2 / 250 = 0.1.
    const double w = objectSize.width() > 0 ? objectSize.width() : 1;
    const double h = objectSize.height() > 0 ? objectSize.height() : 1;
    return {screenTravel.width() / z / w, screenTravel.height() / z / h};
}

QRectF moved(const QRectF &base, const QSizeF &unit)
{
    // The size stays and the position stops at the edge: x 0.7 and width 0.25 moved by 0.2 stops
    // at 0.75. A full-size window has no room and stays at 0.
    return QRectF(bounded(base.x() + unit.width(), 0, 1 - base.width()),
                  bounded(base.y() + unit.height(), 0, 1 - base.height()), base.width(), base.height());
}

QRectF cornerDragged(const QRectF &base, Corner corner, const QSizeF &unit)
{
    const double u = unit.width();
    const double v = unit.height();
    const double maxX = base.x() + base.width();
    const double maxY = base.y() + base.height();
    switch (corner) {
    case Corner::topLeft: {
        // For a left or top edge the position is bounded and the size follows from the fixed far
        // edge. From x 0.2 and width 0.5, a drag of 0.6 stops at 0.65 and leaves a width of 0.05.
        const double x = bounded(base.x() + u, 0, maxX - smallestSide);
        const double y = bounded(base.y() + v, 0, maxY - smallestSide);
        return QRectF(x, y, maxX - x, maxY - y);
    }
    case Corner::topRight: {
        const double width = bounded(base.width() + u, smallestSide, 1 - base.x());
        const double y = bounded(base.y() + v, 0, maxY - smallestSide);
        return QRectF(base.x(), y, width, maxY - y);
    }
    case Corner::bottomLeft: {
        const double x = bounded(base.x() + u, 0, maxX - smallestSide);
        const double height = bounded(base.height() + v, smallestSide, 1 - base.y());
        return QRectF(x, base.y(), maxX - x, height);
    }
    case Corner::bottomRight:
        break;
    }
    const double width = bounded(base.width() + u, smallestSide, 1 - base.x());
    const double height = bounded(base.height() + v, smallestSide, 1 - base.y());
    return QRectF(base.x(), base.y(), width, height);
}

BoardItem applied(const BoardItem &item, const QRectF &draft, const std::optional<QSizeF> &pictureSize)
{
    BoardItem changed = item;
    const bool whole = draft == QRectF(0, 0, 1, 1);
    if (whole) {
        changed = reset(item);
    } else {
        changed.cropX = draft.x();
        changed.cropY = draft.y();
        changed.cropW = draft.width();
        changed.cropH = draft.height();
    }
    // An uncropped draft keeps the object's height as it is. For half the width of a 400 by 300
    // picture, pw is 200 and ph 300, so an object 200 wide becomes 300 high.
    if (pictureSize && !whole && draft.width() > 0.01 && draft.height() > 0.01) {
        const double pw = draft.width() * pictureSize->width();
        const double ph = draft.height() * pictureSize->height();
        if (pw > 0)
            changed.height = ph * changed.width / pw;
    }
    return changed;
}

BoardItem reset(const BoardItem &item)
{
    BoardItem changed = item;
    changed.cropX.reset();
    changed.cropY.reset();
    changed.cropW.reset();
    changed.cropH.reset();
    return changed;
}

} // namespace velto::BoardCrop
