/*
 * Filters Show events and makes top-level widgets fit the free area of their screen. eventFilter
 * picks out the windows, and fit reads their geometry, has ScreenFit work out a fitting rectangle,
 * and applies as much of it as the platform lets a program decide. No state is kept between
 * windows.
 */
#include "app/shell/ScreenFitting.h"

#include "app/model/core/ScreenFit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace velto {

ScreenFitting::ScreenFitting(QObject *parent) : QObject(parent) {}

void ScreenFitting::fit(QWidget &window)
{
    const Qt::WindowType type = window.windowType();
    if (type == Qt::ToolTip || type == Qt::SplashScreen || type == Qt::Desktop || qobject_cast<QMenu *>(&window))
        return; // menus place and scroll themselves
    if (window.windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized | Qt::WindowMinimized))
        return;
    const QRect frame = window.geometry();
    // Null when the centre lies on no screen, as with a window placed far outside; the window's
    // own screen is used then.
    QScreen *screen = QGuiApplication::screenAt(frame.center());
    if (!screen)
        screen = window.screen();
    if (!screen)
        return;
    const bool popup = type == Qt::Popup;
    QMargins decorations = popup ? QMargins() : ScreenFit::assumedDecorations;
    // Until the real frame is known, frameGeometry equals geometry, and the assumed margins stay
    // in use.
    if (!popup && window.windowHandle() && window.frameGeometry() != frame)
        decorations = window.windowHandle()->frameMargins();
    const QRect fitted = ScreenFit::fitted(frame, screen->availableGeometry(), decorations, window.minimumSize());
    if (fitted == frame)
        return;
    // Where the program did not place the window, the window manager does;
    // under Wayland no program places its windows.
    const bool placed = popup || window.testAttribute(Qt::WA_Moved);
    if (placed && !QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        window.setGeometry(fitted);
    else if (fitted.size() != frame.size())
        window.resize(fitted.size());
}

bool ScreenFitting::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (widget->isWindow())
            fit(*widget);
    }
    // The event is only observed; returning true would keep it from the widget.
    return false;
}

} // namespace velto
