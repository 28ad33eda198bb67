/*
 * Works out an opacity from a starting value, a target and a start time, with no timer of its own.
 * Callers pass the time in and can ask isMoving whether another repaint is due.
 */
#include "app/editor/bars/TypingFade.h"

#include <QEasingCurve>
#include <QObject>
#include <algorithm>

namespace velto {

void TypingFade::setFaded(bool faded, const QDateTime &now)
{
    if (faded == m_faded)
        return;
    // Must come before the next two lines, since opacityAt still reads the old movement: reversing
    // 125 ms into a first fade starts from 0.5.
    m_from = opacityAt(now);
    m_faded = faded;
    m_start = now;
}

double TypingFade::opacityAt(const QDateTime &now) const
{
    const double target = m_faded ? 0 : 1;
    if (!m_start.isValid())
        return target;
    const double progress = std::clamp(double(m_start.msecsTo(now)) / durationMs, 0.0, 1.0);
    return m_from + (target - m_from) * QEasingCurve(QEasingCurve::InOutCubic).valueForProgress(progress);
}

bool TypingFade::isMoving(const QDateTime &now) const
{
    return m_start.isValid() && m_start.msecsTo(now) < durationMs;
}

bool TypingFade::keystrokeFades(bool enabled, bool alreadyQuiet, const QObject *hostWindow, const QVariant &typedIn)
{
    if (!enabled || alreadyQuiet)
        return false;
    if (!hostWindow)
        return true;
    return typedIn.canConvert<QObject *>() && typedIn.value<QObject *>() == hostWindow;
}

} // namespace velto
