/*
 * Turns the list of remote carets into drawable marks and paints them over the text. The setters
 * store new state and report whether a redraw is due. marks() asks the layout for the geometry
 * each time, so nothing positional is kept between paints, and paint() draws each mark's selection
 * first, then its bar and name tag.
 */
#include "app/editor/display/RemoteCaretOverlay.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

namespace velto {

namespace {

constexpr double caretWidth = 2;
constexpr double largest = 100000;

// Refuses infinite, empty or oversized rectangles, so that odd geometry from the layout never
// becomes a mark.
bool drawable(const QRectF &rect)
{
    return std::isfinite(rect.x()) && std::isfinite(rect.y()) && std::isfinite(rect.width())
        && std::isfinite(rect.height()) && rect.width() > 0 && rect.height() > 0 && rect.width() < largest
        && rect.height() < largest;
}

QFont tagFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(10);
    font.setWeight(QFont::DemiBold);
    return font;
}

} // namespace

bool RemoteCaretOverlay::setCarets(const QList<RemoteCaret> &carets)
{
    // The sizes are compared first because std::equal reads as many items from the second list as
    // the first one has.
    const bool changed = carets.size() != m_carets.size()
        || !std::equal(carets.cbegin(), carets.cend(), m_carets.cbegin(),
                       [](const RemoteCaret &a, const RemoteCaret &b) { return a.sameCaret(b); });
    m_carets = carets; // a new colour is kept even when nothing else changed
    return changed;
}

bool RemoteCaretOverlay::setShowsCarets(bool show)
{
    return std::exchange(m_showCarets, show) != show;
}

bool RemoteCaretOverlay::setShowsSelections(bool show)
{
    return std::exchange(m_showSelections, show) != show;
}

QRectF RemoteCaretOverlay::tagRect(const QRectF &caret, const QSizeF &textSize)
{
    // The margins match the insets paint() gives the label: 5 on each side, 2 above and below. A
    // 30 by 12 label makes a 40 by 16 tag; with the caret's top at 50 it starts at 33, with the
    // top at 10 it would start at -7 and so goes below.
    const QSizeF size(textSize.width() + 10, textSize.height() + 4);
    double top = caret.top() - size.height() - 1;
    if (top < 0)
        top = caret.bottom() + 1;
    return QRectF(QPointF(caret.left(), top), size);
}

QList<RemoteCaretOverlay::Mark> RemoteCaretOverlay::marks(const EditorDocumentLayout &layout, qint64 textLength) const
{
    QList<Mark> marks;
    const QFontMetricsF metrics(tagFont());
    for (const RemoteCaret &caret : m_carets) {
        Mark mark;
        mark.color = caret.color;
        mark.label = label(caret);
        // A remote position can lie outside the local text, so both ends are brought into it
        // before the layout is asked.
        const qint64 head = std::clamp<qint64>(caret.head, 0, textLength);
        if (m_showSelections) {
            const qint64 anchor = std::clamp<qint64>(caret.anchor, 0, textLength);
            if (anchor != head) {
                for (const QRectF &rect : layout.rangeRects(int(std::min(anchor, head)), int(std::abs(anchor - head))))
                    if (drawable(rect))
                        mark.selection.append(rect);
            }
        }
        if (m_showCarets) {
            const QRectF line = layout.caretRect(int(head));
            const QRectF bar(line.left(), line.top(), caretWidth, line.height());
            if (drawable(bar)) {
                mark.caret = bar;
                mark.tag = tagRect(bar, metrics.size(Qt::TextSingleLine, mark.label));
            }
        }
        // Added even when nothing of it can be drawn, so marks and carets match by index.
        marks.append(mark);
    }
    return marks;
}

void RemoteCaretOverlay::paint(QPainter &painter, const OverlayContext &context)
{
    if (!context.layout || m_carets.isEmpty() || (!m_showCarets && !m_showSelections))
        return;
    const qint64 length = std::max(0, context.layout->document()->characterCount() - 1);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(tagFont());
    for (const Mark &mark : marks(*context.layout, length)) {
        QColor tint = mark.color;
        tint.setAlphaF(0.22f);
        for (const QRectF &rect : mark.selection)
            painter.fillRect(rect, tint);
        // The bar and its tag are set together, so a null bar means there is no tag either.
        if (mark.caret.isNull())
            continue;
        painter.fillRect(mark.caret, mark.color);
        QPainterPath tag;
        tag.addRoundedRect(mark.tag, 3, 3);
        painter.fillPath(tag, mark.color);
        painter.setPen(Qt::white);
        painter.drawText(mark.tag.adjusted(5, 2, -5, -2), Qt::AlignLeft | Qt::AlignTop, mark.label);
    }
    painter.restore();
}

} // namespace velto
