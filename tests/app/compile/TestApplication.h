#pragma once

#include <QApplication>

namespace velto::testing {

// The one application object of the window tests, whichever file's test
// runs first.
inline QApplication &widgetApplication()
{
    static int argc = 1;
    static char name[] = "test";
    static char *argv[] = {name, nullptr};
    static QApplication *app = qobject_cast<QApplication *>(QCoreApplication::instance())
        ? qobject_cast<QApplication *>(QCoreApplication::instance())
        : new QApplication(argc, argv);
    return *app;
}

} // namespace velto::testing
