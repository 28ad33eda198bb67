#include "app/editor/ParagraphRefresher.h"

#include "VeltoCore/foundation/ScanProbe.h"
#include "app/editor/EditorFormatter.h"
#include "app/editor/layout/EditorDocumentLayout.h"
#include "app/editor/view/CitationTextView.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QScrollBar>
#include <algorithm>

namespace velto {

ParagraphRefresher::ParagraphRefresher(EditorFormatter &formatter, CitationTextView &view)
    : m_formatter(formatter), m_view(&view)
{
    m_slice.setSingleShot(true);
    m_slice.setInterval(0);
    connect(&m_slice, &QTimer::timeout, this, &ParagraphRefresher::runSlice);
    // What waits moves with the text, as the marks it was built from do.
    connect(view.editorLayout(), &EditorDocumentLayout::edited, this,
            [this](int from, int removed, int added) { m_backlog.edited(from, removed, added); });
}

void ParagraphRefresher::refresh(TextRange range)
{
    ScanProbe::report("ParagraphRefresher::refresh", range.length);
    if (range.length <= immediateUnits) {
        work(range);
        return;
    }
    if (!m_view)
        return;
    m_backlog.add(range);
    m_backlog.runVisible(nearView(*m_view), [this](TextRange step) { work(step); });
    if (m_backlog.isEmpty())
        return;
    m_slice.start();
    // The caller may scroll still (a write-back puts the scroll position
    // back after its pass): the screen is looked at again before the next
    // paint, which a posted event of higher priority comes ahead of.
    if (!std::exchange(m_screenPosted, true))
        QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::HighEventPriority);
}

bool ParagraphRefresher::event(QEvent *event)
{
    if (event->type() != QEvent::User)
        return QObject::event(event);
    m_screenPosted = false;
    if (m_view)
        m_backlog.runVisible(nearView(*m_view), [this](TextRange step) { work(step); });
    return true;
}

void ParagraphRefresher::finish()
{
    m_slice.stop();
    while (const std::optional<TextRange> step = m_backlog.nextStep(TextRange::absent())) {
        m_backlog.done(*step);
        work(*step);
    }
}

void ParagraphRefresher::cancel()
{
    m_slice.stop();
    m_backlog.clear();
}

TextRange ParagraphRefresher::nearView(CitationTextView &view)
{
    const EditorDocumentLayout *layout = view.editorLayout();
    const double height = view.viewport()->height();
    const double top = view.verticalScrollBar()->value();
    const double last = std::max(0.0, layout->documentSize().height() - 1);
    const auto positionAt = [&](double y, double x) {
        return std::max(0, layout->hitTest(QPointF(x, std::clamp(y, 0.0, last)), Qt::FuzzyHit));
    };
    // Heights of paragraphs not laid out yet are estimates: what is built
    // at once stays bounded however far they are off.
    const int at = positionAt(top, 0);
    const int from = std::max(positionAt(top - height, 0), at - int(nearViewUnits / 3));
    const int to = std::min(positionAt(top + 2 * height, view.viewport()->width()), at + int(nearViewUnits));
    return TextRange::fromBounds(std::min(from, to), std::max(from, to) + 1);
}

void ParagraphRefresher::work(TextRange step)
{
    if (!m_view)
        return;
    const qint64 length = m_view->editorText().size();
    const qint64 from = std::clamp<qint64>(step.location, 0, length);
    const qint64 to = std::clamp<qint64>(step.end(), from, length);
    m_formatter.refreshParagraphs(from, to - from);
}

void ParagraphRefresher::runSlice()
{
    if (!m_view) {
        m_backlog.clear();
        return;
    }
    QElapsedTimer clock;
    clock.start();
    const bool more = m_backlog.runSlice(
        nearView(*m_view), sliceBudgetNs, [this](TextRange step) { work(step); }, [&clock] { return clock.nsecsElapsed(); });
    if (more)
        m_slice.start();
}

} // namespace velto
