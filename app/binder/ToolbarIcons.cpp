/*
 * Draws a toolbar symbol into a transparent pixmap and wraps it in a QIcon. The name selects one
 * branch of drawing calls; the branches share a round-ended pen and a square inset by 2 units, and
 * arrow() serves the three symbols with arrowheads. A name that matches no branch gives a fully
 * transparent icon, not a null one.
 */
#include "app/binder/ToolbarIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace velto::ToolbarIcons {

namespace {

// The two barbs start at the tip and run back towards the tail. Only the vertical direction
// counts: y grows downwards, so a tip at (8, 10) below its tail with a head of 3 gets barbs ending
// at (5, 7) and (11, 7).
void arrow(QPainter &p, QPointF from, QPointF to, qreal head)
{
    p.drawLine(from, to);
    const qreal direction = to.y() > from.y() ? -1 : 1;
    p.drawLine(to, to + QPointF(-head, direction * head));
    p.drawLine(to, to + QPointF(head, direction * head));
}

} // namespace

QIcon icon(const QString &name, const QColor &color, int size)
{
    const qreal ratio = 2;
    QPixmap pixmap(int(size * ratio), int(size * ratio));
    // Set before the painter opens, so that the coordinates below run from 0 to size while a size
    // of 16 is backed by 32 by 32 pixels.
    pixmap.setDevicePixelRatio(ratio);
    // A new pixmap's contents are undefined until it is filled.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(color, 1.4);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    const qreal s = size;
    const QRectF r(2, 2, s - 4, s - 4);
    if (name == u"plus") {
        p.drawLine(QPointF(r.center().x(), r.top() + 1), QPointF(r.center().x(), r.bottom() - 1));
        p.drawLine(QPointF(r.left() + 1, r.center().y()), QPointF(r.right() - 1, r.center().y()));
    } else if (name == u"tray.and.arrow.down") {
        QPainterPath tray;
        tray.moveTo(r.left(), r.center().y() + 1);
        tray.lineTo(r.left(), r.bottom());
        tray.lineTo(r.right(), r.bottom());
        tray.lineTo(r.right(), r.center().y() + 1);
        p.drawPath(tray);
        arrow(p, QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.center().y() + 2), 3);
    } else if (name == u"rectangle.expand.vertical") {
        p.drawRect(QRectF(r.left(), r.center().y() - 2, r.width(), 4));
        arrow(p, QPointF(r.center().x(), r.center().y() - 3), QPointF(r.center().x(), r.top()), 2.5);
        arrow(p, QPointF(r.center().x(), r.center().y() + 3), QPointF(r.center().x(), r.bottom()), 2.5);
    } else if (name == u"rectangle.compress.vertical") {
        p.drawRect(QRectF(r.left(), r.center().y() - 1.5, r.width(), 3));
        arrow(p, QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.center().y() - 3), 2.5);
        arrow(p, QPointF(r.center().x(), r.bottom()), QPointF(r.center().x(), r.center().y() + 3), 2.5);
    } else if (name == u"rectangle.split.2x1") {
        p.drawRoundedRect(r.adjusted(0, 2, 0, -2), 1.5, 1.5);
        p.drawLine(QPointF(r.center().x(), r.top() + 2), QPointF(r.center().x(), r.bottom() - 2));
    } else if (name == u"books.vertical" || name == u"books.vertical.fill") {
        // Three volumes standing side by side; filled when the project has references.
        if (name.endsWith(u".fill"))
            p.setBrush(color);
        // At size 16 the square is 12 wide, so w is about 3.3 and the volumes start about 0, 4.2
        // and 8.7 from its left edge. The third turns about its own top left corner, which is why
        // the origin is moved there first.
        const qreal w = r.width() / 3.6;
        p.drawRoundedRect(QRectF(r.left(), r.top() + 2, w, r.height() - 2), 1, 1);
        p.drawRoundedRect(QRectF(r.left() + w * 1.25, r.top(), w, r.height()), 1, 1);
        p.save();
        p.translate(r.left() + w * 2.6, r.top() + 1.5);
        p.rotate(-14);
        p.drawRoundedRect(QRectF(0, 0, w, r.height() - 1.5), 1, 1);
        p.restore();
    } else if (name == u"checkmark.circle.fill") {
        p.setBrush(color);
        p.drawEllipse(r);
        p.setPen(QPen(Qt::white, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath tick;
        tick.moveTo(r.left() + r.width() * 0.28, r.center().y());
        tick.lineTo(r.left() + r.width() * 0.44, r.top() + r.height() * 0.66);
        tick.lineTo(r.left() + r.width() * 0.72, r.top() + r.height() * 0.34);
        // Without this the disc's brush would fill the open tick as if its ends were joined.
        p.setBrush(Qt::NoBrush);
        p.drawPath(tick);
    } else if (name == u"magnifyingglass") {
        const QRectF lens(r.left(), r.top(), r.width() * 0.62, r.height() * 0.62);
        p.drawEllipse(lens);
        // 0.36 along both axes is about 0.51 of the diameter on the diagonal, so the handle begins
        // just at the lens's rim.
        p.drawLine(lens.center() + QPointF(lens.width() * 0.36, lens.height() * 0.36), r.bottomRight());
    }
    p.end();
    return QIcon(pixmap);
}

} // namespace velto::ToolbarIcons
