/*
 * Turns a pointer position into scroll steps and repeats them on a timer while the pointer rests
 * near an edge. track() records the position and starts or stops the timer; tick() works out the
 * step again from that position and moves both scroll bars. The timer is needed because a pointer
 * held still sends no further moves.
 */
#include "app/binder/EdgeAutoScroll.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace velto {

namespace {

// The step along one axis: negative near the start, positive near the end.
int axisStep(int at, int length)
{
    // In a length of 300 the zones are 0–39 and 260–299: at 20 the depth is 20 and the step -14,
    // at 0 it is -28. A length of 60 has no zones, so only positions below 0 or from 60 on scroll.
    const int zone = length >= 2 * EdgeAutoScroll::margin ? EdgeAutoScroll::margin : 0;
    const auto speed = [](int depth) {
        // depth: how far into the zone, 1 at its inner border.
        const double share = std::clamp(double(depth) / EdgeAutoScroll::margin, 0.0, 1.0);
        return std::max(1, int(std::lround(EdgeAutoScroll::fastestStep * share)));
    };
    if (at < zone)
        return -speed(zone - at);
    if (at >= length - zone)
        return speed(at - (length - zone) + 1);
    return 0;
}

} // namespace

QPoint EdgeAutoScroll::stepFor(const QPoint &position, const QSize &size)
{
    // A null point counts as "no scrolling" in track(), so an empty viewport stops the timer.
    if (size.isEmpty())
        return {};
    return {axisStep(position.x(), size.width()), axisStep(position.y(), size.height())};
}

EdgeAutoScroll::EdgeAutoScroll(QAbstractScrollArea &area) : QObject(&area), m_area(&area), m_timer(new QTimer(this))
{
    m_timer->setInterval(intervalMs);
    connect(m_timer, &QTimer::timeout, this, &EdgeAutoScroll::tick);
}

void EdgeAutoScroll::track(const QPoint &viewportPosition)
{
    m_position = viewportPosition;
    if (!m_area)
        return;
    // A running timer is left alone: start() would restart its interval, and moves arriving faster
    // than that would hold off every tick.
    if (stepFor(m_position, m_area->viewport()->size()).isNull())
        stop();
    else if (!m_timer->isActive())
        m_timer->start();
}

void EdgeAutoScroll::stop()
{
    m_timer->stop();
}

bool EdgeAutoScroll::isScrolling() const
{
    return m_timer->isActive();
}

void EdgeAutoScroll::tick()
{
    if (!m_area) {
        stop();
        return;
    }
    const QPoint step = stepFor(m_position, m_area->viewport()->size());
    QScrollBar *across = m_area->horizontalScrollBar();
    QScrollBar *down = m_area->verticalScrollBar();
    const int x = across->value();
    const int y = down->value();
    across->setValue(x + step.x());
    down->setValue(y + step.y());
    // The scroll bars clamp to their range, so unchanged values mean no movement was possible.
    // Both axes must be stuck; one that still moves keeps the timer going.
    if (across->value() == x && down->value() == y) {
        stop(); // at the end, or away from the edges
        return;
    }
    emit scrolled();
}

} // namespace velto
