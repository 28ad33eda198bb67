/*
 * Places panes in a row with drag handles between them and keeps their proportions as weights that
 * add up to about 1. A handle turns a pointer translation into new widths for its two neighbours
 * and hands them to the view, which converts all widths back to weights and runs the layout again.
 * The layout in turn asks the view for the widths that fit its rectangle. Pixel widths are
 * therefore never stored; the weights are the state that a drag, a resize and the host share.
 */
#include "app/panels/split/ResizableSplitView.h"

#include "app/panels/PanelStyle.h"

#include <QMouseEvent>
#include <QPainter>

namespace velto {

// ---- Handle -------------------------------------------------------------------

ResizableSplitHandle::ResizableSplitHandle(ResizableSplitView *view, qsizetype index, QWidget *parent)
    : QWidget(parent), m_view(view), m_index(index)
{
    setCursor(Qt::SplitHCursor);
    setToolTip(tr("Drag to resize panes"));
    setAccessibleName(tr("Resize pane divider"));
    setAttribute(Qt::WA_Hover);
    setMouseTracking(true);
}

void ResizableSplitHandle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // In a handle 8 px wide both lines start at x = 3, (8 - 1) / 2 and (8 - 2) / 2, so hovering
    // thickens the line without shifting it.
    const int lineWidth = m_hovering ? 2 : 1;
    QColor color = m_hovering ? PanelStyle::accent(palette()) : PanelStyle::separator(palette());
    if (m_hovering)
        color.setAlphaF(0.6f);
    painter.fillRect(QRect((width() - lineWidth) / 2, 0, lineWidth, height()), color);
}

void ResizableSplitHandle::enterEvent(QEnterEvent *)
{
    m_hovering = true;
    update();
}

void ResizableSplitHandle::leaveEvent(QEvent *)
{
    m_hovering = false;
    update();
}

void ResizableSplitHandle::mousePressEvent(QMouseEvent *event)
{
    if (m_pointer.press(event))
        event->accept();
}

void ResizableSplitHandle::mouseMoveEvent(QMouseEvent *event)
{
    if (const auto translation = m_pointer.move(event))
        report(*translation, false);
}

void ResizableSplitHandle::mouseReleaseEvent(QMouseEvent *event)
{
    if (const auto translation = m_pointer.release(event))
        report(*translation, true);
}

void ResizableSplitHandle::report(double translation, bool ended)
{
    // These widths already include the earlier moves of the same drag. HandleDrag uses them only
    // when it has no start widths yet, and applies the whole translation to the start.
    const QList<double> widths = m_view->paneWidths();
    const SplitLayoutMath::Split current{widths.value(m_index), widths.value(m_index + 1)};
    const double minimumLeft = m_view->m_minimums.value(m_index);
    const double minimumRight = m_view->m_minimums.value(m_index + 1);
    const auto split = ended ? m_drag.end(current, minimumLeft, minimumRight, translation)
                             : m_drag.move(current, minimumLeft, minimumRight, translation);
    m_view->handleResized(m_index, split.left, split.right, ended);
}

// ---- Layout -------------------------------------------------------------------

SplitPaneLayout::SplitPaneLayout(ResizableSplitView *view) : QLayout(view), m_view(view)
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

SplitPaneLayout::~SplitPaneLayout()
{
    // A QLayout subclass must delete its own items. The pane and handle widgets are not deleted
    // with them; they belong to their parent widget.
    while (!m_items.isEmpty())
        delete m_items.takeLast();
}

void SplitPaneLayout::addItem(QLayoutItem *item) { m_items.append(item); }
int SplitPaneLayout::count() const { return int(m_items.size()); }
// Past the end value() gives a null pointer, which is how Qt's loops over a layout find its end.
QLayoutItem *SplitPaneLayout::itemAt(int index) const { return m_items.value(index); }

QLayoutItem *SplitPaneLayout::takeAt(int index)
{
    // The caller takes over the item that is returned.
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

QSize SplitPaneLayout::sizeHint() const
{
    int width = 0;
    int height = 0;
    for (QLayoutItem *item : m_items) {
        width += item->sizeHint().width();
        height = std::max(height, item->sizeHint().height());
    }
    return {width, height};
}

QSize SplitPaneLayout::minimumSize() const
{
    // The panes shrink together rather than hold the window wide.
    int height = 0;
    for (QLayoutItem *item : m_items)
        height = std::max(height, item->minimumSize().height());
    return {0, height};
}

void SplitPaneLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    const QList<double> widths = m_view->paneWidthsFor(rect.width());
    double x = rect.x();
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        // Items alternate from the constructor: even indexes are panes and odd ones handles, so
        // item 2 is pane 1. Adding or taking a single item would shift this mapping.
        const bool isPane = i % 2 == 0;
        const double width = isPane ? widths.value(i / 2) : m_view->m_handleWidth;
        // Edges are rounded, not widths, so neighbours meet without a gap or overlap and the error
        // does not add up. Two panes of 100.5 with a handle of 8 cover 0 to 101, 101 to 109 and
        // 109 to 209.
        const int left = qRound(x);
        const int right = qRound(x + width);
        m_items[i]->setGeometry(QRect(left, rect.y(), right - left, rect.height()));
        x += width;
    }
}

// ---- View ---------------------------------------------------------------------

ResizableSplitView::ResizableSplitView(const QList<QWidget *> &panes, const QList<double> &initialWeights,
                                       const QList<double> &minimumWidths, int handleWidth, QWidget *parent)
    : QWidget(parent), m_panes(panes), m_weights(SplitLayoutMath::initialWeights(initialWeights, panes.size())),
      m_minimums(minimumWidths), m_handleWidth(handleWidth)
{
    // A pane without a given minimum gets 0, so report and the layout find one for each pane.
    while (m_minimums.size() < m_panes.size())
        m_minimums.append(0);
    m_layout = new SplitPaneLayout(this);
    for (qsizetype i = 0; i < m_panes.size(); ++i) {
        if (i > 0) {
            // Handle i - 1 sits between panes i - 1 and i, and must be added before pane i to keep
            // the alternation.
            auto *handle = new ResizableSplitHandle(this, i - 1, this);
            m_handles.append(handle);
            m_layout->addWidget(handle);
        }
        m_panes[i]->setParent(this);
        m_layout->addWidget(m_panes[i]);
    }
}

void ResizableSplitView::setInitialWeights(const QList<double> &weights)
{
    // The comparison is made after normalising, so 2 and 2 count as equal to a stored 0.5 and 0.5.
    // weightsChanged is not emitted here, as the host already knows these weights.
    const auto accepted = SplitLayoutMath::acceptedWeights(weights, m_panes.size());
    if (!accepted || *accepted == m_weights)
        return;
    m_weights = *accepted;
    m_layout->invalidate();
    m_layout->activate();
}

QList<double> ResizableSplitView::paneWidthsFor(double givenWidth) const
{
    // Two panes in 300 px with a handle of 8 share 292. A view narrower than its handles would
    // give a negative width, which is raised to 0.
    const double available = SplitLayoutMath::availableWidth(givenWidth, m_panes.size(), m_handleWidth);
    return SplitLayoutMath::paneWidths(std::max(0.0, available), m_weights, m_minimums);
}

QList<double> ResizableSplitView::paneWidths() const { return paneWidthsFor(width()); }

void ResizableSplitView::handleResized(qsizetype index, double left, double right, bool ended)
{
    // The two neighbours keep their joint width, so the other panes get the same widths back from
    // the new weights and stay where they are.
    m_weights = SplitLayoutMath::weightsAfterResize(paneWidths(), index, left, right);
    m_layout->invalidate();
    m_layout->activate();
    // A drag does not resize the view, so the items are placed again here without a resize event.
    m_layout->setGeometry(rect());
    if (ended)
        emit weightsChanged(m_weights);
}

} // namespace velto
