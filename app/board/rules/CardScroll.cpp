/*
 * Works out the padded rectangle of a card in each arrangement and the scroll position that shows
 * it. A caller picks the function for the arrangement and passes its rectangle to scrollOrigin
 * together with the visible area and the content size. All three must use the same coordinates:
 * freeformRect already includes the board zoom, while the others work in unzoomed points.
 */
#include "app/board/rules/CardScroll.h"

#include "app/board/rules/CardMetrics.h"
#include "app/board/rules/TrackLanes.h"

#include <algorithm>

namespace velto::CardScroll {

namespace {

QRectF widened(const QRectF &rect, double across, double down)
{
    return rect.adjusted(-across, -down, across, down);
}

} // namespace

QRectF gridRect(int index, int columns, double measuredWidth, double scale)
{
    // The measured width matters because grid columns can be wider than the minimum card.
    const double width = measuredWidth > 0 ? measuredWidth : CardMetrics::cardWidth(scale);
    const double height = CardMetrics::cardHeight(scale);
    const int count = std::max(1, columns);
    const int column = index % count;
    const int row = index / count;
    const QRectF frame(CardMetrics::gridInset + column * (width + CardMetrics::gridSpacing),
                       CardMetrics::gridInset + row * (height + CardMetrics::gridSpacing), width, height);
    // Index 4 in 3 columns at scale 1 is column 1, row 1: its frame starts at y = 24 + 168 = 192,
    // and the result runs from 183 to 351.
    return widened(frame, 0, 9);
}

QRectF pipelineRect(int lane, int slot, double scale)
{
    const QRectF frame = TrackLanes::Pipeline::cardFrame(lane, slot, CardMetrics::cardWidth(scale),
                                                         CardMetrics::cardHeight(scale));
    return widened(frame.translated(0, TrackLanes::topPadding), 13, 13);
}

QRectF horizontalRect(int lane, int slot, double scale)
{
    const QRectF frame = TrackLanes::Horizontal::cardFrame(lane, slot, CardMetrics::cardWidth(scale),
                                                           CardMetrics::cardHeight(scale));
    return widened(frame.translated(0, TrackLanes::topPadding), 13, 22);
}

QRectF freeformRect(const QPointF &boardPosition, double scale, double zoom)
{
    const QRectF frame(boardPosition, QSizeF(CardMetrics::cardWidth(scale), CardMetrics::cardHeight(scale)));
    const QRectF rect = widened(frame, 13, 13);
    // The padding is added before the zoom, so it grows with the card: at zoom 2 the 13 points
    // become 26.
    return {rect.x() * zoom, rect.y() * zoom, rect.width() * zoom, rect.height() * zoom};
}

std::optional<QPointF> scrollOrigin(const QRectF &target, const QRectF &visible, const QSizeF &content, bool center)
{
    double x = visible.x();
    double y = visible.y();
    if (center) {
        x = target.center().x() - visible.width() * 0.5;
        y = target.center().y() - visible.height() * 0.5;
    } else {
        // The start edge wins when the target is longer than the view.
        if (target.left() < visible.left())
            x = target.left();
        else if (target.right() > visible.right())
            x = target.right() - visible.width();
        // With a view from 0 to 600 and a target from 500 to 700, y becomes 100, just enough to
        // show the bottom edge.
        if (visible.top() > target.top())
            y = target.top();
        else if (target.bottom() > visible.bottom())
            y = target.bottom() - visible.height();
    }
    // The outer max wins when the content is smaller than the view, which pins the origin to 0
    // instead of a negative value.
    x = std::max(0.0, std::min(content.width() - visible.width(), x));
    y = std::max(0.0, std::min(content.height() - visible.height(), y));
    // Compared after the clamping, so a target that would need scrolling past the end gives none
    // when the view is already there.
    if (QPointF(x, y) == visible.topLeft())
        return std::nullopt;
    return QPointF(x, y);
}

} // namespace velto::CardScroll
