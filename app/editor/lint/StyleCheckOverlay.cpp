/*
 * Keeps the style check's marks for a view up to date and draws them as translucent rectangles.
 * recompute() copies the text and settings, has the marks found in the background and queues the
 * answer back to the application object's thread, where it replaces m_marks if still current.
 * paint() draws whatever marks are held at that moment, so the previous ones stay visible while a
 * new run is under way.
 */
#include "app/editor/lint/StyleCheckOverlay.h"

#include "app/editor/view/CitationTextView.h"
#include "VeltoCore/foundation/BackgroundWork.h"

#include <QCoreApplication>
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
    // One low opacity for all categories, so overlapping marks blend instead of hiding one
    // another.
    base.setAlphaF(0.22f);
    return base;
}

StyleCheckOverlay::StyleCheckOverlay(CitationTextView &view)
    : m_view(view), m_self(std::make_shared<StyleCheckOverlay *>(this))
{
}

StyleCheckOverlay::~StyleCheckOverlay()
{
    *m_self = nullptr; // a result still on its way finds nobody
}

void StyleCheckOverlay::recompute()
{
    const auto &state = m_view.state();
    // Raised before the enabled test, so switching the check off also outdates runs already
    // started; otherwise a late answer could bring marks back.
    const quint64 generation = ++m_generation;
    if (!state.styleCheckEnabled) {
        m_marks.clear();
        m_view.viewport()->update();
        return;
    }
    const QString text = m_view.editorText();
    const QSet<StyleCheck::Category> categories = StyleCheck::setFromRawValues(state.styleCategories);
    const QString custom = state.styleCustomTerms;
    ++m_pending;
    // The worker only carries this weak handle and never touches the overlay. It is resolved in
    // the queued call, on the thread where the overlay is used.
    const std::weak_ptr<StyleCheckOverlay *> self = m_self;
    BackgroundWork::start([self, generation, text, categories, custom] {
        QList<StyleCheck::Mark> marks = StyleCheck::marks(text, categories, custom);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, generation, text, marks = std::move(marks)] {
                const std::shared_ptr<StyleCheckOverlay *> alive = self.lock();
                if (!alive || !*alive)
                    return;
                StyleCheckOverlay &overlay = **alive;
                // Counted down before the answer is judged, since a dropped answer has finished
                // too; otherwise isRecomputing() would stay true.
                --overlay.m_pending;
                if (generation != overlay.m_generation || overlay.m_view.editorText() != text)
                    return;
                overlay.m_marks = marks;
                overlay.m_view.viewport()->update();
            },
            Qt::QueuedConnection);
    });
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
        // Marks touching the edge of the exposed blocks are kept. With blocks spanning 100 to 180,
        // a mark ending at 99 is skipped and one ending at 100 is drawn.
        if (mark.range.end() > length || mark.range.end() < first || mark.range.location > last)
            continue;
        painter.setBrush(color(mark.category));
        for (const QRectF &rect : context.layout->rangeRects(int(mark.range.location), int(mark.range.length)))
            painter.drawRect(rect);
    }
    painter.restore();
}

} // namespace velto
