/*
 * Draws progress toward a goal as an arc over a faint circle, repainting only when the clamped
 * fraction changes.
 */
#include "app/panels/targets/TargetRing.h"

#include "app/panels/PanelStyle.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace velto {

TargetRing::TargetRing(QWidget *parent) : QWidget(parent) {}

void TargetRing::setFraction(double fraction)
{
    // NaN and infinity count as 0; std::clamp alone would let NaN through.
    const double clamped = std::isfinite(fraction) ? std::clamp(fraction, 0.0, 1.0) : 0.0;
    if (clamped == m_fraction)
        return;
    m_fraction = clamped;
    update();
}

void TargetRing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double pen = std::max(1.5, std::min(width(), height()) / 6.0);
    // A stroke straddles its path, so half the pen stays inside each edge.
    const QRectF circle = QRectF(rect()).adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
    QColor track = palette().color(QPalette::WindowText);
    track.setAlphaF(0.15);
    painter.setPen(QPen(track, pen));
    painter.drawEllipse(circle);
    if (m_fraction <= 0)
        return;
    const QColor reached = m_fraction >= 1 ? PanelStyle::green(palette()) : PanelStyle::accent(palette());
    // Angles are sixteenths of a degree, negative for clockwise: 0.25 spans -1440.
    painter.setPen(QPen(reached, pen, Qt::SolidLine, Qt::FlatCap));
    // From twelve o'clock, clockwise.
    painter.drawArc(circle, 90 * 16, -int(std::round(m_fraction * 360 * 16)));
}

} // namespace velto
