/*
 * Turns a vertical mouse drag on a thin strip into heights within a range. It resizes nothing
 * itself: heightChanged carries each new height, and dragEnded the last one on release. m_base is
 * set only while a drag is under way.
 */
#include "app/window/inspectors/ResizeGrip.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace velto {

ResizeGrip::ResizeGrip(Range range, std::function<double()> height, QWidget *parent)
    : QWidget(parent), m_range(range), m_height(std::move(height))
{
    setFixedHeight(13);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::SizeVerCursor);
    setToolTip(tr("Drag to resize"));
}

double ResizeGrip::draggedHeight(double base, double translation, Range range)
{
    // With a range of 60 to 300 and a base of 100, a drag of -80 gives 60 and one of 250 gives
    // 300.
    return std::min(std::max(base + translation, range.minimum), range.maximum);
}

void ResizeGrip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor bar = palette().color(QPalette::WindowText);
    bar.setAlphaF(0.62 * 0.35);
    painter.setPen(Qt::NoPen);
    painter.setBrush(bar);
    // Centred in the strip: at a width of 200 the bar starts at x = 83.
    painter.drawRoundedRect(QRectF((width() - 34) / 2.0, (height() - 4) / 2.0, 34, 4), 2, 2);
}

void ResizeGrip::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    m_pressY = event->globalPosition().y(); // the strip moves as the editor grows
    m_base.reset();
}

void ResizeGrip::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const double translation = event->globalPosition().y() - m_pressY;
    if (!m_base) {
        // A drag begins at one pixel of movement, so a plain click emits nothing. The starting
        // height is read once, and each move adds the whole distance from the press: from 120,
        // moving 20 down gives 140, and going back to 10 gives 130.
        if (std::abs(translation) < 1)
            return;
        m_base = m_height ? m_height() : 0;
    }
    m_last = draggedHeight(*m_base, translation, m_range);
    emit heightChanged(m_last);
}

void ResizeGrip::mouseReleaseEvent(QMouseEvent *event)
{
    // m_base is set only just before m_last is, so the height sent here comes from this drag.
    if (event->button() == Qt::LeftButton && m_base) {
        m_base.reset();
        emit dragEnded(m_last);
    }
}

} // namespace velto
