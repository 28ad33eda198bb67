/*
 * Draws the small target icon: a progress ring when there is a fraction, else two circles around a
 * dot.
 */
#include "app/editor/bars/TargetGlyph.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <algorithm>

namespace velto::TargetGlyph {

QIcon icon(std::optional<double> fraction, const QPalette &palette, int size)
{
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    // The pixmap has size times ratio real pixels, 32 for size 16 at ratio 2, while drawing goes
    // on in units of size.
    QPixmap pixmap(QSize(size, size) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor secondary = palette.color(QPalette::PlaceholderText);
    const double line = 2.5;
    // Insetting by half the pen width keeps the stroke inside the pixmap; at size 16 the circle
    // runs from 1.25 to 14.75.
    const QRectF circle(line / 2, line / 2, size - line, size - line);
    if (fraction) {
        QColor track = secondary;
        track.setAlphaF(0.25f);
        painter.setPen(QPen(track, line, Qt::SolidLine, Qt::FlatCap));
        painter.drawEllipse(circle);
        // Progress past the goal stays a full ring. Qt counts angles in sixteenths of a degree,
        // counter-clockwise, so a share of 0.25 becomes -1440, a quarter turn clockwise.
        const double share = std::clamp(*fraction, 0.0, 1.0);
        const QColor done = share >= 1.0 ? QColor(52, 199, 89) : palette.color(QPalette::Highlight);
        painter.setPen(QPen(done, line, Qt::SolidLine, Qt::RoundCap));
        // From the top, clockwise.
        painter.drawArc(circle, 90 * 16, -int(share * 360 * 16));
    } else {
        painter.setPen(QPen(secondary, 1.3));
        painter.drawEllipse(QRectF(1, 1, size - 2, size - 2));
        painter.drawEllipse(QRectF(size * 0.27, size * 0.27, size * 0.46, size * 0.46));
        painter.setBrush(secondary);
        painter.drawEllipse(QPointF(size / 2.0, size / 2.0), size * 0.08, size * 0.08);
    }
    painter.end();
    return QIcon(pixmap);
}

} // namespace velto::TargetGlyph
