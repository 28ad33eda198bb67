#include "app/editor/lint/FocusDimOverlay.h"

#include "app/editor/lint/FocusDimming.h"
#include "app/editor/view/CitationTextView.h"

#include <QPainter>

namespace velto {

namespace {

// Dimmed text keeps a quarter of its strength.
constexpr double washAlpha = 0.75;

} // namespace

void FocusDimOverlay::paint(QPainter &painter, const OverlayContext &context)
{
    const FocusMode mode = m_view.state().focusMode;
    if (mode == FocusMode::off || !context.firstBlock.isValid())
        return;
    const QString &text = m_view.editorText();
    const TextRange focus = FocusDimming::focusRange(text, m_view.selectedRange().location, mode);
    const qint64 first = context.firstBlock.position();
    const qint64 last = context.lastBlock.isValid() ? context.lastBlock.position() + context.lastBlock.length()
                                                    : text.size();
    QColor wash = context.palette.color(QPalette::Base);
    wash.setAlphaF(float(washAlpha));
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(wash);
    for (const TextRange &dimmed : FocusDimming::dimmedRanges(text.size(), focus)) {
        const qint64 start = std::max(dimmed.location, first);
        const qint64 end = std::min(dimmed.end(), last);
        if (start < end)
            for (const QRectF &rect : context.layout->rangeRects(int(start), int(end - start)))
                painter.drawRect(rect);
    }
    painter.restore();
}

} // namespace velto
