#pragma once

// Polling the event loop for a condition, with a deadline instead of a
// fixed sleep. The deadline leaves out the time the work was kept waiting
// for a processor (WorkDeadline.h).

#include "tests/app/support/WorkDeadline.h"

#include <QCoreApplication>
#include <QThread>
#include <functional>

namespace velto::testing {

// Runs the event loop until `done` holds or the time runs out.
inline bool waitUntil(const std::function<bool()> &done, int milliseconds = 3000)
{
    WorkDeadline deadline(milliseconds);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

} // namespace velto::testing
