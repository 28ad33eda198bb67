#pragma once

#include <QCoreApplication>

namespace velto::bench {

// The one application object the model's timers and queued calls need.
inline void ensureApplication()
{
    static int argc = 1;
    static char arg0[] = "bench";
    static char *argv[] = {arg0, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

} // namespace velto::bench
