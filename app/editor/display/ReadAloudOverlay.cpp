/*
 * Holds one text range and fills the rectangles the layout gives for it with the translucent
 * accent colour.
 */
#include "app/editor/display/ReadAloudOverlay.h"

#include "app/editor/rules/Palette.h"

#include <QPainter>
#include <QTextDocument>
#include <algorithm>
#include <utility>

namespace velto {

bool ReadAloudOverlay::setRange(TextRange range)
{
    // Unusable ranges all become the same empty one, so clearing twice reports no change the
    // second time.
    if (range.length <= 0 || range.location < 0)
        range = {0, 0};
    return std::exchange(m_range, range) != range;
}

void ReadAloudOverlay::paint(QPainter &painter, const OverlayContext &context)
{
    if (!context.layout || m_range.length <= 0)
        return;
    // characterCount() also counts the last paragraph's separator. A range reaching past the text
    // is shortened, or not drawn if nothing remains.
    const qint64 textLength = std::max(0, context.layout->document()->characterCount() - 1);
    const qint64 start = std::min(m_range.location, textLength);
    const qint64 end = std::min(m_range.end(), textLength);
    if (start >= end)
        return;
    QColor tint = Palette::color(Palette::Role::accent, Palette::appearanceOf(context.palette));
    tint.setAlphaF(0.22f);
    for (const QRectF &rect : context.layout->rangeRects(int(start), int(end - start)))
        if (rect.intersects(context.clip))
            painter.fillRect(rect, tint);
}

} // namespace velto
