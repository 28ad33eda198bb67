/*
 * Paints a wash of the page colour over visible text outside the focus, and keeps repaints small
 * while the caret moves. paint() works the focus out afresh from the view's text and caret, while
 * caretMoved() compares the new focus with the remembered m_painted and asks for the bands that
 * differ. For one edit, textEdited() has to run before caretMoved(): otherwise the old focus is
 * compared at outdated positions and typing inside it looks like a change.
 */
#include "app/editor/lint/FocusDimOverlay.h"

#include "app/editor/lint/FocusDimming.h"
#include "app/editor/view/CitationTextView.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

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
        // Cutting to the blocks being painted keeps rectangles from being worked out for text far
        // outside the view.
        const qint64 start = std::max(dimmed.location, first);
        const qint64 end = std::min(dimmed.end(), last);
        if (start < end)
            for (const QRectF &rect : context.layout->rangeRects(int(start), int(end - start)))
                painter.drawRect(rect);
    }
    painter.restore();
}

void FocusDimOverlay::caretMoved()
{
    const FocusMode mode = m_view.state().focusMode;
    if (mode == FocusMode::off) {
        // Forgetting the range makes the next call with a mode switched on repaint the whole
        // viewport.
        m_painted.reset();
        return;
    }
    const TextRange focus = FocusDimming::focusRange(m_view.editorText(), m_view.selectedRange().location, mode);
    if (m_painted && *m_painted == focus && m_paintedMode == mode)
        return;
    // A first focus or a change of mode can alter the dimming anywhere; a move within one mode
    // touches two bands at most.
    if (m_painted && m_paintedMode == mode) {
        updateParagraphsOf(*m_painted);
        updateParagraphsOf(focus);
    } else {
        m_view.viewport()->update();
    }
    m_painted = focus;
    m_paintedMode = mode;
}

void FocusDimOverlay::textEdited(int from, int removed, int added)
{
    if (m_painted)
        m_painted = FocusDimming::afterEdit(*m_painted, from, removed, added);
}

void FocusDimOverlay::updateParagraphsOf(TextRange range)
{
    QTextDocument *document = m_view.document();
    EditorDocumentLayout *layout = m_view.editorLayout();
    // characterCount() includes the document's closing separator, so the last caret position is
    // one less.
    const int length = document->characterCount() - 1;
    const QTextBlock first = document->findBlock(std::clamp(int(range.location), 0, length));
    // A paragraph focus ends after its line feed, which is already the next block's start. For
    // "Hello\nWorld" with focus 0 to 6, position 5 finds the first block where 6 would find the
    // second.
    const QTextBlock last = document->findBlock(std::clamp(int(std::max(range.location, range.end() - 1)), 0, length));
    if (!first.isValid() || !last.isValid())
        return;
    // The paragraphs' band across the whole width, by their heights alone:
    // nothing is laid out for it.
    const double top = layout->blockTop(first.blockNumber());
    const double bottom = layout->blockTop(last.blockNumber() + 1);
    const int scrolled = m_view.verticalScrollBar()->value();
    // Rounding outwards with a pixel to spare covers fractional edges: unscrolled, top 10.4 and
    // bottom 30.2 give y 9 and height 22, so down to 31.
    m_view.viewport()->update(QRect(0, int(std::floor(top)) - scrolled - 1, m_view.viewport()->width(),
                                    int(std::ceil(bottom - top)) + 2));
}

} // namespace velto
