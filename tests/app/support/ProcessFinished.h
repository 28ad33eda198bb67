#pragma once

// Waiting for a program a test started to end, with a limit that leaves out
// the time its threads and the test's were held back (WorkDeadline.h): a
// tool that ends in a second on a quiet machine can take a minute on a
// starved one, most of it waiting for a processor or for the pages of its
// own program.

#include "tests/app/support/WorkDeadline.h"

#include <QProcess>

namespace velto::testing {

// Whether `process` ended (or never started) within the limit.
inline bool processFinished(QProcess &process, int limitMs)
{
    WorkDeadline deadline(limitMs);
    while (process.state() != QProcess::NotRunning) {
        if (deadline.hasExpired())
            return false;
        process.waitForFinished(100);
    }
    return true;
}

} // namespace velto::testing
