/*
 * Does the scroll and minimap arithmetic for a zoomable board. A zoom step goes through
 * anchoredOrigin into clampedOrigin, while Minimap::of fixes the scale that the other Minimap
 * methods then use.
 */
#include "app/board/rules/BoardViewport.h"

#include <algorithm>

namespace velto::BoardViewport {

namespace {

constexpr double minimapWidth = 150;
constexpr double minimapMinimumHeight = 60;
constexpr double minimapMaximumHeight = 220;
constexpr double smallestMark = 2;

} // namespace

const QList<double> &zoomPresets()
{
    static const QList<double> presets{0.5, 0.75, 1.0, 1.5, 2.0};
    return presets;
}

QPointF clampedOrigin(const QPointF &origin, const QSizeF &content, const QSizeF &visible)
{
    const double maxX = std::max(0.0, content.width() - visible.width());
    const double maxY = std::max(0.0, content.height() - visible.height());
    return {std::clamp(origin.x(), 0.0, maxX), std::clamp(origin.y(), 0.0, maxY)};
}

QPointF anchoredOrigin(const QPointF &anchor, double zoom, const QPointF &offset, const QSizeF &content,
                       const QSizeF &visible)
{
    // Board point 400 at zoom 1.5 lies at 600 in the content; to show it 100 into the view, the
    // origin must be 500.
    return clampedOrigin(anchor * zoom - offset, content, visible);
}

Minimap Minimap::of(const QSizeF &content)
{
    Minimap minimap;
    // Content 3000 × 2000 gives scale 0.05 and height 100. The width test avoids dividing by zero
    // on an empty board.
    minimap.scale = content.width() <= 1 ? minimapWidth : minimapWidth / content.width();
    minimap.size = QSizeF(minimapWidth, std::clamp(content.height() * minimap.scale, minimapMinimumHeight,
                                                   minimapMaximumHeight));
    return minimap;
}

QRectF Minimap::drawn(const QRectF &boardRect) const
{
    const QRectF r = boardRect.normalized();
    return QRectF(r.x() * scale, r.y() * scale, std::max(r.width() * scale, smallestMark),
                  std::max(r.height() * scale, smallestMark));
}

QPointF Minimap::boardPoint(const QPointF &minimapPoint) const
{
    return minimapPoint / scale;
}

QRectF Minimap::viewport(const QRectF &boardRect) const
{
    // The minimum mark size is applied before clipping, so a mark at the edge can end up smaller
    // than 2 × 2.
    const QRectF shown = drawn(boardRect).intersected(QRectF(QPointF(0, 0), size));
    return shown.isEmpty() ? QRectF() : shown;
}

bool showsMinimap(const QSizeF &content, const QRectF &visible)
{
    if (visible.isNull())
        return false;
    return content.width() > 1.4 * visible.width() || content.height() > 1.4 * visible.height();
}

} // namespace velto::BoardViewport
