#include "app/editor/lint/StyleCheckOverlay.h"

#include "app/editor/view/CitationTextView.h"

#include <QPainter>

namespace velto {

QColor StyleCheckOverlay::color(StyleCheck::Category category)
{
    QColor base;
    switch (category) {
    case StyleCheck::Category::fillers:
        base = QColor(255, 59, 48);
        break;
    case StyleCheck::Category::cliches:
        base = QColor(255, 149, 0);
        break;
    case StyleCheck::Category::redundancies:
        base = QColor(255, 204, 0);
        break;
    case StyleCheck::Category::echoes:
        base = QColor(175, 82, 222);
        break;
    case StyleCheck::Category::custom:
        base = QColor(48, 176, 199);
        break;
    }
    base.setAlphaF(0.22f);
    return base;
}

void StyleCheckOverlay::recompute()
{
    const auto &state = m_view.state();
    m_marks = state.styleCheckEnabled ? StyleCheck::marks(m_view.editorText(),
                                                          StyleCheck::setFromRawValues(state.styleCategories),
                                                          state.styleCustomTerms)
                                      : QList<StyleCheck::Mark>();
    m_view.viewport()->update();
}

void StyleCheckOverlay::paint(QPainter &painter, const OverlayContext &context)
{
    if (!m_view.state().styleCheckEnabled || m_marks.isEmpty() || !context.firstBlock.isValid())
        return;
    const qint64 length = m_view.editorText().size();
    const qint64 first = context.firstBlock.position();
    const qint64 last = context.lastBlock.isValid() ? context.lastBlock.position() + context.lastBlock.length() : length;
    painter.save();
    painter.setPen(Qt::NoPen);
    for (const StyleCheck::Mark &mark : m_marks) {
        if (mark.range.end() > length || mark.range.end() < first || mark.range.location > last)
            continue;
        painter.setBrush(color(mark.category));
        for (const QRectF &rect : context.layout->rangeRects(int(mark.range.location), int(mark.range.length)))
            painter.drawRect(rect);
    }
    painter.restore();
}

} // namespace velto
