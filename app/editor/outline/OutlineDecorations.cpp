/*
 * Draws the outline's bullets, fold triangles, breadcrumb and drop indicator over the text, and
 * notes where they can be clicked. paint() empties m_targets, has items() work out the lines
 * within the clip from the text, the folds and the zoom, then draws them and records their
 * targets; paintBreadcrumb() adds its own. targetAt() answers from what the last paint recorded,
 * so it must come after one.
 */
#include "app/editor/outline/OutlineDecorations.h"

#include "VeltoCore/model/OutlineText.h"
#include "app/editor/outline/OutlinePointer.h"
#include "app/editor/outline/OutlineState.h"
#include "app/editor/view/CitationTextView.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

namespace velto {

namespace OT = OutlineText;

OutlineDecorations::Sizes OutlineDecorations::sizesFor(double fontSize)
{
    // Sizes grow with the font but have a floor. At 16 the bullet is 5.76, the gap 11.2, the
    // triangle 8 and the ring 13.6; at 10 the floors 5, 9, 7 and 10 apply.
    Sizes sizes;
    sizes.bullet = std::max(5.0, 0.36 * fontSize);
    sizes.gap = std::max(9.0, 0.7 * fontSize);
    sizes.triangle = std::max(7.0, 0.5 * fontSize);
    sizes.ring = std::max(10.0, 0.85 * fontSize);
    sizes.bulletTarget = QSizeF(sizes.bullet + 12, fontSize + 4);
    return sizes;
}

QRectF OutlineDecorations::triangleBox(QPointF centre, const Sizes &sizes)
{
    // Lies 9 pixels clear of the bullet's left edge. At font size 16 and centre x 100, the bullet
    // begins at 97.12 and the box runs from 80.12 to 88.12.
    const double side = sizes.triangle;
    return QRectF(centre.x() - sizes.bullet / 2 - 2 - side - 7, centre.y() - side / 2, side, side);
}

QRectF OutlineDecorations::bulletTargetAt(QPointF centre, const Sizes &sizes, double fontSize)
{
    // Reaches 6 pixels past the bullet on both sides and 2 above and below the font size, matching
    // the 12 and 4 added in sizesFor().
    return QRectF(QPointF(centre.x() - sizes.bullet / 2 - 6, centre.y() - fontSize / 2 - 2), sizes.bulletTarget);
}

OutlineDecorations::OutlineDecorations(CitationTextView &view, const OutlineState &state)
    : m_view(view), m_state(state)
{
}

double OutlineDecorations::fontSize() const
{
    // A font set in points has pixel size -1 and is converted: 12 points at 96 dpi are 16 pixels.
    const QFont font = m_view.font();
    if (font.pixelSize() > 0)
        return font.pixelSize();
    return font.pointSizeF() > 0 ? font.pointSizeF() * m_view.logicalDpiY() / 72.0 : 14;
}

QList<OutlineDecorations::Item> OutlineDecorations::items(const QRectF &clip) const
{
    QList<Item> items;
    const EditorDocumentLayout &layout = *m_view.editorLayout();
    const QTextDocument &document = *m_view.document();
    const QTextBlock first = document.findBlockByNumber(std::max(0, layout.blockNumberAt(clip.top())));
    // Below the last line there may be no block to find; the document's last one then ends the
    // range.
    QTextBlock last = document.findBlockByNumber(layout.blockNumberAt(clip.bottom()));
    if (!last.isValid())
        last = document.lastBlock();
    if (!first.isValid())
        return items;
    const qint64 from = first.position();
    const qint64 to = last.position() + last.length();

    const QString &text = m_view.editorText();
    QList<TextRange> hidden = m_state.foldHidden();
    // While zoomed, the text before and after the zoomed block is treated like folded text.
    if (const std::optional<TextRange> zoom = m_state.zoomBlock()) {
        hidden.append(TextRange(0, zoom->location));
        hidden.append(TextRange(zoom->end(), std::max<qint64>(0, text.size() - zoom->end())));
    }
    const double size = fontSize();
    const Sizes sizes = sizesFor(size);
    const QFontMetricsF metrics(m_view.font());
    // The whole text is outlined, not just the part in the clip, because hasChildren() needs a
    // line's index among all the lines.
    const QList<OT::Line> lines = OT::outline(text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const OT::Line &line = lines.at(i);
        // Lines come in text order, so those above the clip are skipped and the first one below it
        // ends the loop.
        if (line.end < from)
            continue;
        if (line.start > to)
            break;
        // A block without a marker still gets a bullet if it has text; an empty one does not.
        if (!line.isBlock || (!line.hasMarker() && line.contentStart >= line.end))
            continue;
        const qint64 anchor = line.hasMarker() ? line.markerRange.location : line.contentStart;
        // Only the point where the bullet hangs is tested, so an item whose own line shows keeps
        // its bullet when its children are folded.
        if (std::any_of(hidden.begin(), hidden.end(), [anchor](const TextRange &r) { return r.contains(anchor); }))
            continue;
        const QRectF marker = layout.caretRect(int(anchor));
        if (marker.isNull())
            continue;
        Item item;
        item.start = line.start;
        // Half the x-height above the baseline puts the bullet level with the middle of the small
        // letters.
        item.centre = QPointF(marker.left() - sizes.gap, marker.top() + metrics.ascent() - metrics.xHeight() / 2);
        item.bulletTarget = bulletTargetAt(item.centre, sizes, size);
        if (OT::hasChildren(i, lines))
            item.triangle = triangleBox(item.centre, sizes);
        item.folded = m_state.foldStarts().contains(line.start);
        items.append(item);
    }
    return items;
}

std::optional<OutlineDecorations::Target> OutlineDecorations::targetAt(QPointF point) const
{
    // The first match wins, and paint() records an item's bullet before its triangle. At size 16
    // and centre x 100 the two targets share x from 91.12 to 93.12, where the bullet is hit.
    for (const Target &target : m_targets) {
        if (target.rect.contains(point))
            return target;
    }
    return std::nullopt;
}

void OutlineDecorations::paint(QPainter &painter, const OverlayContext &context)
{
    // Emptied on each paint, since scrolling, folding or editing moves the rectangles.
    m_targets.clear();
    const Sizes sizes = sizesFor(fontSize());
    QColor secondary = context.palette.color(QPalette::Text);
    secondary.setAlphaF(0.55);
    QColor bullet = secondary;
    bullet.setAlphaF(0.55 * 0.45);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Item &item : items(context.clip)) {
        m_targets.append(Target{item.bulletTarget, Hit::bullet, item.start});
        painter.setPen(Qt::NoPen);
        painter.setBrush(bullet);
        painter.drawEllipse(item.centre, sizes.bullet / 2, sizes.bullet / 2);
        if (!item.triangle)
            continue;
        const QRectF box = *item.triangle;
        // Recorded even when no triangle is drawn below, so an open item can be folded by clicking
        // where its triangle would show. The 5 extra pixels make the small shape easier to hit.
        m_targets.append(Target{box.adjusted(-5, -5, 5, 5), Hit::fold, item.start});
        const double f = box.width();
        QPainterPath triangle;
        // A folded item always shows its triangle, pointing right, and a ring around the bullet;
        // an open one shows it, pointing down, only under the pointer.
        if (item.folded) {
            triangle.moveTo(box.left() + 0.15 * f, box.top());
            triangle.lineTo(box.right() - 0.05 * f, box.center().y());
            triangle.lineTo(box.left() + 0.15 * f, box.bottom());
            painter.fillPath(triangle, secondary);
            QColor ring = secondary;
            ring.setAlphaF(0.55 * 0.35);
            painter.setPen(QPen(ring, 1.2));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(item.centre, sizes.ring / 2, sizes.ring / 2);
        } else if (m_hoverStart == item.start) {
            triangle.moveTo(box.left(), box.top() + 0.15 * f);
            triangle.lineTo(box.right(), box.top() + 0.15 * f);
            triangle.lineTo(box.center().x(), box.bottom() - 0.05 * f);
            QColor open = secondary;
            open.setAlphaF(0.55 * 0.6);
            painter.fillPath(triangle, open);
        }
    }
    paintBreadcrumb(painter, context);
    // Painted last, so that it lies over the bullets and the breadcrumb.
    if (m_dropIndicator) {
        const QColor accent = context.palette.color(QPalette::Highlight);
        painter.setPen(Qt::NoPen);
        painter.setBrush(accent);
        painter.drawRoundedRect(*m_dropIndicator, 1, 1);
        painter.drawEllipse(QPointF(m_dropIndicator->left(), m_dropIndicator->center().y()), 3.5, 3.5);
    }
    painter.restore();
}

void OutlineDecorations::paintBreadcrumb(QPainter &painter, const OverlayContext &context)
{
    const std::optional<qint64> zoom = m_state.zoomStart();
    if (!zoom)
        return;
    const QList<OutlinePointer::Crumb> crumbs = OutlinePointer::breadcrumb(m_view.editorText(), *zoom);
    if (crumbs.isEmpty())
        return;
    const QMarginsF insets = m_view.editorLayout()->metrics().insets;
    QFont font = m_view.font();
    // Fixed at 12 pixels, so the breadcrumb keeps its size whatever the text's font size is.
    font.setPixelSize(12);
    font.setWeight(QFont::Normal);
    QFont current = font;
    current.setWeight(QFont::DemiBold);
    QColor link = context.palette.color(QPalette::Link);
    QColor label = context.palette.color(QPalette::Text);
    QColor tertiary = label;
    tertiary.setAlphaF(0.3);
    const QString separator = QStringLiteral("  \u203A  ");
    // Inside the extra room kept above the text while zoomed.
    QPointF pen(insets.left(), insets.top() - 26);
    for (qsizetype i = 0; i < crumbs.size(); ++i) {
        const bool last = i == crumbs.size() - 1;
        // Measured in the font the label is drawn with, since the heavier weight of the last crumb
        // has other widths.
        const QFontMetricsF metrics(last ? current : font);
        const QRectF box(pen, QSizeF(metrics.horizontalAdvance(crumbs[i].label), metrics.height()));
        painter.setFont(last ? current : font);
        painter.setPen(last ? label : link);
        // drawText() takes the baseline, so the ascent is added to the top of the line.
        painter.drawText(QPointF(pen.x(), pen.y() + metrics.ascent()), crumbs[i].label);
        pen.rx() += box.width();
        // The last crumb is the current place: it gets no separator and no click target.
        if (last)
            break;
        // Uses the box taken before the pen moved on, so it covers the label and not the
        // separator.
        m_targets.append(Target{box.adjusted(-3, -3, 3, 3), Hit::crumb, crumbs[i].start});
        const QFontMetricsF plain(font);
        painter.setFont(font);
        painter.setPen(tertiary);
        painter.drawText(QPointF(pen.x(), pen.y() + plain.ascent()), separator);
        pen.rx() += plain.horizontalAdvance(separator);
    }
}

} // namespace velto
