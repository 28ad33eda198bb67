/*
 * Computes landing points for new objects, dropped things and dropped cards, keeping them off
 * negative coordinates. It stores nothing: the caller passes the lastClick it got back into the
 * next call to continue the fan.
 */
#include "app/board/rules/BoardPlacement.h"

#include "app/board/rules/CardMetrics.h"

#include <algorithm>
#include <cmath>

namespace velto::BoardPlacement {

namespace {

// Negative or not a number counts as 0.
double notNegative(double value)
{
    return value > 0 ? value : 0;
}

} // namespace

Next nextObjectPosition(const std::optional<QPointF> &lastClick, const std::optional<QRectF> &visible, double zoom,
                        qsizetype objectCount)
{
    if (lastClick) {
        const QPointF p = *lastClick;
        return {QPointF(std::max(0.0, p.x()), std::max(0.0, p.y())), p + QPointF(24, 24)};
    }
    if (visible) {
        // The floor keeps a zero, negative or NaN zoom from dividing by zero. A view centre of
        // (600, 400) at zoom 2 gives (220, 140).
        const double z = std::max(0.01, zoom > 0 ? zoom : 0.0);
        const QPointF q(notNegative(visible->center().x() / z - 80), notNegative(visible->center().y() / z - 60));
        return {q, q + QPointF(24, 24)};
    }
    // The cascade starts over after six objects: with seven on the board k is 1, giving (92, 88).
    const double k = double(objectCount % 6);
    return {QPointF(60 + 32 * k, 60 + 28 * k), std::nullopt};
}

QList<QPointF> dropPoints(const QPointF &location, int count)
{
    QList<QPointF> points;
    QPointF at(std::max(0.0, location.x()), std::max(0.0, location.y()));
    for (int i = 0; i < count; ++i) {
        points.append(at);
        at += QPointF(28, 28);
    }
    return points;
}

QPointF droppedCardPosition(const QPointF &point, double scale)
{
    const double s = CardMetrics::usableScale(scale);
    const double w = CardMetrics::cardWidth(s);
    const double h = CardMetrics::cardHeight(s);
    // Centring and clamping happen at the drawn scale; dividing by s comes last, since the stored
    // position is unscaled.
    return {std::max(0.0, point.x() - w / 2) / s, std::max(0.0, point.y() - h / 2) / s};
}

} // namespace velto::BoardPlacement
