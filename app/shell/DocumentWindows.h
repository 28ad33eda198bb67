#pragma once

#include <QList>
#include <QObject>

namespace velto {

// The desktop's document windows as the window manager moves them. The
// application implements it over its real windows; tests use a fake.
class DocumentWindows {
public:
    virtual ~DocumentWindows() = default;

    // The document windows on screen, in the desktop's order.
    virtual QList<QObject *> windows() const = 0;
    // The window with keyboard focus, or none.
    virtual QObject *activeWindow() const = 0;
    // Raises the window and gives it keyboard focus.
    virtual void bringToFront(QObject *window) = 0;
    virtual void close(QObject *window) = 0;
};

} // namespace velto
