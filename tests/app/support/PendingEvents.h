#pragma once

// Delivering what is already on its way, for a test that shows something
// did not happen: what would have made it happen was posted or queued by
// the time the test looks, so the test runs the event loop until it has
// nothing more to do, not for a while.

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

namespace velto::testing {

// Runs the event loop until a turn of it finds nothing to do: what was
// posted, and what the window system queued (a new frame for a window),
// has arrived, with whatever that posted in its turn. At most `turns`
// turns, for work that posts itself again.
inline void deliverPendingEvents(int turns = 100)
{
    QAbstractEventDispatcher *loop = QCoreApplication::eventDispatcher();
    for (int turn = 0; turn < turns && loop && loop->processEvents(QEventLoop::AllEvents); ++turn) {
    }
}

} // namespace velto::testing
