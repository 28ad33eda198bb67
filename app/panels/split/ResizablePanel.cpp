/*
 * Shows one content widget in a fixed-width panel whose left edge can be dragged. The edge handle
 * turns mouse events into translations and passes them to the panel, whose PanelDrag holds a
 * preview width. The committed width changes when the drag ends or the host sets it, and
 * applyWidth puts whichever width is shown on screen.
 */
#include "app/panels/split/ResizablePanel.h"

#include "app/panels/PanelStyle.h"

#include <QMouseEvent>
#include <QPainter>

namespace velto {

PanelEdgeHandle::PanelEdgeHandle(ResizablePanel *panel) : QWidget(panel), m_panel(panel)
{
    setCursor(Qt::SplitHCursor);
    setAttribute(Qt::WA_NoSystemBackground);
}

void PanelEdgeHandle::mousePressEvent(QMouseEvent *event)
{
    if (m_drag.press(event))
        event->accept();
}

void PanelEdgeHandle::mouseMoveEvent(QMouseEvent *event)
{
    if (const auto translation = m_drag.move(event))
        m_panel->dragMoved(*translation);
}

void PanelEdgeHandle::mouseReleaseEvent(QMouseEvent *event)
{
    if (const auto translation = m_drag.release(event))
        m_panel->dragEnded(*translation);
}

ResizablePanel::ResizablePanel(QWidget *content, SplitLayoutMath::Range range, double width, QWidget *parent)
    : QWidget(parent), m_content(content), m_range(range), m_width(width)
{
    content->setParent(this);
    // resizeEvent uses the handle, so it is created before the first width is applied.
    m_edge = new PanelEdgeHandle(this);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    applyWidth();
}

void ResizablePanel::setCommittedWidth(double width)
{
    m_width = width;
    applyWidth();
}

void ResizablePanel::applyWidth()
{
    // The divider line takes one pixel left of the content.
    setFixedWidth(qRound(shownWidth()) + 1);
}

void ResizablePanel::resizeEvent(QResizeEvent *)
{
    if (m_content)
        m_content->setGeometry(1, 0, width() - 1, height());
    // The grab area is centred on the line; a child cannot reach past the
    // panel, so the half inside the panel takes the pointer.
    m_edge->setGeometry(0, 0, PanelEdgeHandle::grabWidth / 2, height());
    // The content starts at x = 1 and overlaps the handle, which must stay on top to get the
    // mouse.
    m_edge->raise();
}

void ResizablePanel::dragMoved(double translation)
{
    // The returned width is not needed: applyWidth reads the preview through shownWidth.
    m_drag.move(m_width, m_range, translation);
    applyWidth();
}

void ResizablePanel::dragEnded(double translation)
{
    // With a range of 200 to 500 and a width of 300, a translation of -50 commits 350.
    m_width = m_drag.end(m_width, m_range, translation);
    applyWidth();
    emit widthCommitted(m_width);
}

void ResizablePanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(QRect(0, 0, 1, height()), PanelStyle::separator(palette()));
}

} // namespace velto
