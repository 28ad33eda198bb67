/*
 * Fills a translucent rectangle behind each match that touches the blocks being drawn, using the
 * match list and the current range set beforehand, with a different colour for the current match.
 */
#include "app/editor/view/SearchHighlightOverlay.h"

#include "app/editor/rules/Palette.h"

#include <QPainter>
#include <QTextDocument>
#include <algorithm>

namespace velto {

void SearchHighlightOverlay::paint(QPainter &painter, const OverlayContext &context)
{
    if (m_matches.isEmpty())
        return;
    const Palette::Appearance appearance = Palette::appearanceOf(context.palette);
    QColor color = Palette::systemColor(Palette::SystemColor::yellow, appearance);
    color.setAlphaF(0.75f);
    QColor current = Palette::systemColor(Palette::SystemColor::orange, appearance);
    current.setAlphaF(0.8f);
    const qint64 start = context.firstBlock.position();
    const qint64 end = context.lastBlock.position() + context.lastBlock.length();
    // The binary search needs the matches sorted and not overlapping, so that their ends ascend
    // too. With start at 100, a match from 90 to 100 is skipped and one from 95 to 105 is kept.
    auto it = std::lower_bound(m_matches.cbegin(), m_matches.cend(), start,
                               [](const TextRange &r, qint64 position) { return r.end() <= position; });
    for (; it != m_matches.cend() && it->location < end; ++it) {
        const bool isCurrent = m_current && *m_current == *it;
        for (const QRectF &rect : context.layout->rangeRects(int(it->location), int(it->length)))
            painter.fillRect(rect, isCurrent ? current : color);
    }
}

} // namespace velto
