/*
 * Turns a symbol name into strokes placed as fractions of the given box, so one drawing serves
 * different sizes. paint chooses a branch by name and leans on linePen for the stroke, folderPath
 * for folders and stacks, and page for documents. paintDraftFolder lays one more stroke over what
 * paint drew, while paintChevron works by itself in coordinates centred on the box. The three
 * public functions save the painter first and restore it last, so the caller's pen, brush and
 * transform survive.
 */
#include "app/binder/BinderSymbols.h"

#include <QPainter>
#include <QPainterPath>

namespace velto::BinderSymbols {

namespace {

// The stroke grows with the full box, not the inset one: a box 24 wide gives a pen of 2, and a box
// 12 wide or narrower stays at 1 so that lines do not fade out.
QPen linePen(const QColor &color, const QRectF &box)
{
    QPen pen(color, std::max(1.0, box.width() / 12.0));
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// Runs clockwise from the top left of the tab. In a 100 by 100 box at the origin the tab goes from
// (0,20) to (38,20), slopes to (48,32), and the body reaches down to 90. Closing the path draws
// the left edge.
QPainterPath folderPath(const QRectF &r)
{
    QPainterPath path;
    const qreal tab = r.width() * 0.38;
    path.moveTo(r.left(), r.top() + r.height() * 0.2);
    path.lineTo(r.left() + tab, r.top() + r.height() * 0.2);
    path.lineTo(r.left() + tab + r.width() * 0.1, r.top() + r.height() * 0.32);
    path.lineTo(r.right(), r.top() + r.height() * 0.32);
    path.lineTo(r.right(), r.bottom() - r.height() * 0.1);
    path.lineTo(r.left(), r.bottom() - r.height() * 0.1);
    path.closeSubpath();
    return path;
}

// Draws with whatever pen and brush the painter holds, so the caller must set both first.
void page(QPainter &p, const QRectF &r, bool lines)
{
    const QRectF sheet(r.left() + r.width() * 0.18, r.top() + r.height() * 0.06, r.width() * 0.64,
                       r.height() * 0.88);
    // The same length is taken off the top edge and the right edge, which keeps the cut corner at
    // 45 degrees even when the box is not square.
    const qreal fold = sheet.width() * 0.32;
    QPainterPath path;
    path.moveTo(sheet.topLeft());
    path.lineTo(sheet.right() - fold, sheet.top());
    path.lineTo(sheet.right(), sheet.top() + fold);
    path.lineTo(sheet.bottomRight());
    path.lineTo(sheet.bottomLeft());
    path.closeSubpath();
    p.drawPath(path);
    if (!lines)
        return;
    // The lines stand at 42, 60 and 78 percent of the sheet's height. In a square box the cut
    // corner ends at about 23 percent, well above the first line.
    for (int i = 0; i < 3; ++i) {
        const qreal y = sheet.top() + sheet.height() * (0.42 + 0.18 * i);
        p.drawLine(QPointF(sheet.left() + sheet.width() * 0.22, y), QPointF(sheet.right() - sheet.width() * 0.22, y));
    }
}

} // namespace

void paint(QPainter &p, const QRectF &box, const QString &symbol, const QColor &color)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(linePen(color, box));
    p.setBrush(Qt::NoBrush);
    // The margin of 1 holds the outer half of the stroke for shapes that touch the edge. That
    // works up to a box width of 24, where the pen is 2 wide.
    const QRectF r = box.adjusted(1, 1, -1, -1);
    // The first matching branch wins. Prefix tests let variants of a name share one drawing, and
    // extra marks are then picked by looking inside the name.
    if (symbol.startsWith(u"folder") || symbol == u"rectangle.stack" || symbol.startsWith(u"rectangle.stack")) {
        p.drawPath(folderPath(r));
        // The bar sits 8 percent below the middle because the folder's body only spans 32 to 90
        // percent of the height.
        if (symbol.contains(u"minus"))
            p.drawLine(QPointF(r.center().x() - r.width() * 0.15, r.center().y() + r.height() * 0.08),
                       QPointF(r.center().x() + r.width() * 0.15, r.center().y() + r.height() * 0.08));
    } else if (symbol == u"trash") {
        // The body starts at 28 percent of the height, leaving room above it for the lid line at
        // 20 percent and the short handle at 8 percent.
        const QRectF bin(r.left() + r.width() * 0.22, r.top() + r.height() * 0.28, r.width() * 0.56, r.height() * 0.66);
        p.drawRect(bin);
        p.drawLine(QPointF(r.left() + r.width() * 0.12, r.top() + r.height() * 0.2),
                   QPointF(r.right() - r.width() * 0.12, r.top() + r.height() * 0.2));
        p.drawLine(QPointF(r.center().x() - r.width() * 0.1, r.top() + r.height() * 0.08),
                   QPointF(r.center().x() + r.width() * 0.1, r.top() + r.height() * 0.08));
    } else if (symbol == u"archivebox" || symbol == u"shippingbox") {
        const QRectF lid(r.left(), r.top() + r.height() * 0.15, r.width(), r.height() * 0.22);
        p.drawRect(lid);
        // Hangs from the lid's lower edge, at 37 percent of the height, so changing the lid moves
        // the body and the short line with it.
        p.drawRect(QRectF(r.left() + r.width() * 0.08, lid.bottom(), r.width() * 0.84, r.height() * 0.55));
        p.drawLine(QPointF(r.center().x() - r.width() * 0.12, lid.bottom() + r.height() * 0.16),
                   QPointF(r.center().x() + r.width() * 0.12, lid.bottom() + r.height() * 0.16));
    } else if (symbol.startsWith(u"book") || symbol == u"text.book.closed") {
        const QRectF cover(r.left() + r.width() * 0.15, r.top() + r.height() * 0.08, r.width() * 0.7, r.height() * 0.84);
        p.drawRoundedRect(cover, 1.5, 1.5);
        p.drawLine(QPointF(cover.left() + cover.width() * 0.22, cover.top()),
                   QPointF(cover.left() + cover.width() * 0.22, cover.bottom()));
    } else if (symbol == u"photo" || symbol == u"film") {
        const QRectF frame(r.left(), r.top() + r.height() * 0.15, r.width(), r.height() * 0.7);
        p.drawRoundedRect(frame, 1.5, 1.5);
        // The path stays open and no brush is set, so only the ridge is drawn. Both ends stop 1
        // short of the frame's lower corners.
        QPainterPath hills;
        hills.moveTo(frame.left() + 1, frame.bottom() - 1);
        hills.lineTo(frame.left() + frame.width() * 0.4, frame.top() + frame.height() * 0.45);
        hills.lineTo(frame.left() + frame.width() * 0.6, frame.top() + frame.height() * 0.65);
        hills.lineTo(frame.left() + frame.width() * 0.75, frame.top() + frame.height() * 0.5);
        hills.lineTo(frame.right() - 1, frame.bottom() - 1);
        p.drawPath(hills);
    } else if (symbol == u"nosign") {
        const QRectF ring = r.adjusted(r.width() * 0.1, r.height() * 0.1, -r.width() * 0.1, -r.height() * 0.1);
        p.drawEllipse(ring);
        // A circle meets the diagonal of its bounding square about 14.6 percent in from the
        // corner, so ends set 15 percent in stop right at the ring instead of sticking out.
        p.drawLine(ring.topLeft() + QPointF(ring.width() * 0.15, ring.height() * 0.15),
                   ring.bottomRight() - QPointF(ring.width() * 0.15, ring.height() * 0.15));
    } else if (symbol == u"checkmark.seal") {
        p.drawEllipse(r.adjusted(r.width() * 0.08, r.height() * 0.08, -r.width() * 0.08, -r.height() * 0.08));
        QPainterPath tick;
        tick.moveTo(r.left() + r.width() * 0.3, r.center().y());
        tick.lineTo(r.left() + r.width() * 0.45, r.top() + r.height() * 0.65);
        tick.lineTo(r.left() + r.width() * 0.72, r.top() + r.height() * 0.35);
        p.drawPath(tick);
    } else if (symbol == u"plus.circle.fill") {
        // The one branch that fills its shape. The disc must be drawn before the pen turns white,
        // or its rim would be white and the plus would be covered.
        p.setBrush(color);
        p.drawEllipse(r);
        p.setPen(QPen(Qt::white, std::max(1.2, r.width() / 8.0), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(r.center().x(), r.top() + r.height() * 0.28), QPointF(r.center().x(), r.bottom() - r.height() * 0.28));
        p.drawLine(QPointF(r.left() + r.width() * 0.28, r.center().y()), QPointF(r.right() - r.width() * 0.28, r.center().y()));
    } else if (symbol == u"icloud.and.arrow.down") {
        QPainterPath cloud;
        // The cloud's flat underside. The first and last arcs have rectangles that end at this
        // same 72 percent of the height, so they meet the line without a step.
        const qreal base = r.top() + r.height() * 0.72;
        cloud.moveTo(r.left() + r.width() * 0.22, base);
        // Angles count counterclockwise from three o'clock and a negative sweep runs clockwise.
        // This arc goes from the bottom (270) round the left side to the top (90), and it starts
        // exactly at the point moved to above.
        cloud.arcTo(QRectF(r.left(), r.top() + r.height() * 0.4, r.width() * 0.44, r.height() * 0.32), 270, -180);
        // The large middle lobe passes over the top from 160 to 10 degrees. arcTo joins the end of
        // one arc to the start of the next with a straight line, so the lobes need not touch.
        cloud.arcTo(QRectF(r.left() + r.width() * 0.2, r.top() + r.height() * 0.16, r.width() * 0.5, r.height() * 0.44),
                    160, -150);
        cloud.arcTo(QRectF(r.right() - r.width() * 0.4, r.top() + r.height() * 0.36, r.width() * 0.4, r.height() * 0.36),
                    90, -180);
        cloud.closeSubpath();
        p.drawPath(cloud);
        const qreal x = r.center().x();
        // The arrow starts inside the cloud and crosses the underside, with its tip on the lower
        // edge of the inset box.
        p.drawLine(QPointF(x, r.top() + r.height() * 0.42), QPointF(x, r.bottom()));
        p.drawLine(QPointF(x, r.bottom()), QPointF(x - r.width() * 0.14, r.bottom() - r.height() * 0.14));
        p.drawLine(QPointF(x, r.bottom()), QPointF(x + r.width() * 0.14, r.bottom() - r.height() * 0.14));
    } else if (symbol == u"doc.badge.clock") {
        // A page with a small clock at its lower right corner.
        page(p, QRectF(r.left(), r.top(), r.width() * 0.78, r.height() * 0.9), false);
        // Overlaps the page's lower right part. With no brush the page's edges show through the
        // dial.
        const QRectF dial(r.left() + r.width() * 0.46, r.top() + r.height() * 0.46, r.width() * 0.54, r.height() * 0.54);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(dial);
        // The two hands point up and to the right, as at three o'clock.
        p.drawLine(dial.center(), QPointF(dial.center().x(), dial.top() + dial.height() * 0.25));
        p.drawLine(dial.center(), QPointF(dial.right() - dial.width() * 0.28, dial.center().y()));
    } else if (symbol == u"t.square.fill") {
        p.drawRoundedRect(r.adjusted(r.width() * 0.1, r.height() * 0.1, -r.width() * 0.1, -r.height() * 0.1), 2, 2);
        p.drawLine(QPointF(r.left() + r.width() * 0.32, r.top() + r.height() * 0.32),
                   QPointF(r.right() - r.width() * 0.32, r.top() + r.height() * 0.32));
        p.drawLine(QPointF(r.center().x(), r.top() + r.height() * 0.32), QPointF(r.center().x(), r.bottom() - r.height() * 0.28));
    } else {
        // Names not matched above also end here, so an unknown symbol shows as a page with lines
        // instead of leaving a gap. Only the two names tested here get a blank page.
        page(p, r, symbol != u"paperclip" && symbol != u"tablecells");
    }
    p.restore();
}

void paintDraftFolder(QPainter &p, const QRectF &box, const QColor &color)
{
    // paint restores the painter before it returns, so the pen and the antialiasing have to be set
    // again for the extra stroke.
    paint(p, box, QStringLiteral("folder"), color);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(linePen(color, box));
    // Must stay the same inset as in paint, or the stroke would shift against the folder.
    const QRectF r = box.adjusted(1, 1, -1, -1);
    p.drawLine(QPointF(r.left() + r.width() * 0.32, r.bottom() - r.height() * 0.24),
               QPointF(r.right() - r.width() * 0.26, r.top() + r.height() * 0.46));
    p.restore();
}

void paintChevron(QPainter &p, const QRectF &box, bool open, const QColor &color)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The width is fixed and does not grow with the box, unlike linePen.
    QPen pen(color, 1.6);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    // Moving the origin to the centre first makes the rotation turn the chevron in place. With y
    // pointing down, 90 degrees takes the tip from right to below.
    p.translate(box.center());
    if (open)
        p.rotate(90);
    // A box 20 by 20 gives 3.2, so the closed chevron is about 3.8 wide and 7.7 high.
    const qreal s = std::min(box.width(), box.height()) * 0.16;
    QPainterPath path;
    path.moveTo(-s * 0.6, -s * 1.2);
    path.lineTo(s * 0.6, 0);
    path.lineTo(-s * 0.6, s * 1.2);
    p.drawPath(path);
    p.restore();
}

} // namespace velto::BinderSymbols
