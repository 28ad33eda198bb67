/*
 * Turns application events into the right moment for an early engine start. The schedule is a
 * small state machine that never reads a clock itself; the QObject around it supplies the times,
 * one single-shot timer and a worker. Input and the first shown window set when to look next, the
 * timer calls look(), and look() carries out whichever step the schedule hands out. The worker
 * reports back through the main event loop, which moves the phase on and looks again.
 */
#include "app/preview/web/PreviewEngineWarmup.h"

#include "app/preview/web/PreviewWebEngine.h"
#include "VeltoCore/foundation/BackgroundWork.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <algorithm>

namespace velto {

void PreviewEngineWarmupSchedule::windowShown(qint64 now)
{
    if (!m_shown)
        m_shown = now;
}

void PreviewEngineWarmupSchedule::input(qint64 now)
{
    // The first input has nothing to compare with and stands for itself; after that the time only
    // moves forward.
    m_lastInput = std::max(now, m_lastInput.value_or(now));
}

void PreviewEngineWarmupSchedule::filesRead()
{
    // A report that comes after finish() finds the phase at done and leaves it there, so a late
    // read cannot bring the schedule back to life.
    if (m_phase == Phase::reading)
        m_phase = Phase::read;
}

std::optional<qint64> PreviewEngineWarmupSchedule::nextLook() const
{
    if (m_phase == Phase::done || m_phase == Phase::reading || !m_shown)
        return std::nullopt;
    // Both waits must be over. Shown at 1000 with the last input at 2900, the result is max(3000,
    // 3600) = 3600.
    qint64 at = *m_shown + afterShownMs;
    if (m_lastInput)
        at = std::max(at, *m_lastInput + quietMs);
    return at;
}

PreviewEngineWarmupSchedule::Step PreviewEngineWarmupSchedule::due(qint64 now)
{
    const std::optional<qint64> at = nextLook();
    if (!at || now < *at)
        return Step::none;
    // The phase moves before the step is returned, so asking again cannot hand out the same step
    // twice. While it is reading, nextLook() has no time and due() answers none.
    if (m_phase == Phase::waiting) {
        m_phase = Phase::reading;
        return Step::readFiles;
    }
    m_phase = Phase::done;
    return Step::startEngine;
}

namespace {

qint64 monotonicNow()
{
    return QDeadlineTimer::current().deadline();
}

bool isWritersInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
        return true;
    default:
        return false;
    }
}

} // namespace

PreviewEngineWarmup::PreviewEngineWarmup(QObject *parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &PreviewEngineWarmup::look);
    // With no filter installed no event reaches this object, so the timer never starts.
    if (!PreviewWebEngine::available() || PreviewWebEngine::started())
        return;
    QCoreApplication::instance()->installEventFilter(this);
    m_watching = true;
}

PreviewEngineWarmup::~PreviewEngineWarmup()
{
    stop();
}

bool PreviewEngineWarmup::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (isWritersInput(type)) {
        m_schedule.input(monotonicNow());
        rearm();
    } else if (type == QEvent::Show && watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow()
               && !m_schedule.hasShown()) {
        m_schedule.windowShown(monotonicNow());
        rearm();
    }
    // The filter only listens; returning true would swallow the writer's keys and clicks.
    return false;
}

void PreviewEngineWarmup::rearm()
{
    // Looked at when its time comes; later input only moves the time on,
    // and the timer then looks once more.
    if (m_timer.isActive())
        return;
    // A time already past becomes 0 and fires on the next turn of the event loop. The upper bound
    // keeps the value within an int; a look that comes too early gets none and arms the timer
    // again.
    if (const std::optional<qint64> at = m_schedule.nextLook())
        m_timer.start(int(std::clamp<qint64>(*at - monotonicNow(), 0, PreviewEngineWarmupSchedule::afterShownMs)));
}

void PreviewEngineWarmup::look()
{
    if (PreviewWebEngine::started()) {
        m_schedule.finish();
        stop();
        return;
    }
    switch (m_schedule.due(monotonicNow())) {
    case PreviewEngineWarmupSchedule::Step::readFiles:
        readFiles();
        return;
    case PreviewEngineWarmupSchedule::Step::startEngine:
        // Watching ends first, as the next call blocks this thread and nothing is left to schedule
        // after it.
        stop();
        PreviewWebEngine::startAheadOfFirstView();
        return;
    case PreviewEngineWarmupSchedule::Step::none:
        rearm();
        return;
    }
}

void PreviewEngineWarmup::readFiles()
{
    QPointer<PreviewEngineWarmup> self(this);
    const std::shared_ptr<std::atomic_bool> stopped = m_readStopped;
    // The read may outlive this object, so the worker holds the shared flag and not a member. The
    // QPointer is tested only in the queued call, on the main thread, where the object is also
    // destroyed.
    BackgroundWork::startWaiting([self, stopped] {
        PreviewWebEngine::readAhead(PreviewWebEngine::startFiles(), [stopped] { return stopped->load(); });
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self] {
                if (self)
                    self->filesRead();
            },
            Qt::QueuedConnection);
    });
}

void PreviewEngineWarmup::filesRead()
{
    m_schedule.filesRead();
    // If the writer is still quiet the engine starts within this call; otherwise look() arms the
    // timer for the second step.
    look();
}

void PreviewEngineWarmup::stop()
{
    m_readStopped->store(true);
    m_timer.stop();
    if (m_watching) {
        QCoreApplication::instance()->removeEventFilter(this);
        m_watching = false;
    }
}

} // namespace velto
