/*
 * Lays out the dot centres row by row, then draws a circle round each into one path.
 */
#include "app/board/rules/DottedGrid.h"

namespace velto::DottedGrid {

QList<QPointF> dotCentres(const QSizeF &size)
{
    QList<QPointF> centres;
    // A height of 36 gives one row, at 12, because 36 is not below 36.
    for (double y = first; y < size.height(); y += pitch) {
        for (double x = first; x < size.width(); x += pitch)
            centres.append({x, y});
    }
    return centres;
}

QPainterPath dots(const QSizeF &size)
{
    QPainterPath path;
    const double radius = diameter / 2;
    for (const QPointF &centre : dotCentres(size))
        path.addEllipse(QRectF(centre.x() - radius, centre.y() - radius, diameter, diameter));
    return path;
}

} // namespace velto::DottedGrid
