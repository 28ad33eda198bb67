/*
 * Reports a left click anywhere on the row through a callback and paints a rounded accent tint
 * while the pointer is over it.
 */
#include "app/navigation/ClickableRow.h"

#include "app/panels/PanelStyle.h"

#include <QMouseEvent>
#include <QPainter>

namespace velto {

ClickableRow::ClickableRow(std::function<void()> clicked, QWidget *parent) : QWidget(parent), m_clicked(std::move(clicked))
{
    setCursor(Qt::PointingHandCursor);
    // Makes Qt repaint the row when the pointer enters or leaves, which paintEvent relies on to
    // show and clear the tint.
    setAttribute(Qt::WA_Hover);
}

void ClickableRow::mouseReleaseEvent(QMouseEvent *event)
{
    // Letting go outside the row cancels the click; an empty callback is allowed.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_clicked)
        m_clicked();
}

void ClickableRow::paintEvent(QPaintEvent *)
{
    if (!underMouse())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = PanelStyle::accent(palette());
    fill.setAlphaF(0.10f);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(rect()), 6, 6);
}

} // namespace velto
