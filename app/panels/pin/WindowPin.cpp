#include "app/panels/pin/WindowPin.h"

#include "app/panels/PanelStyle.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace velto {

namespace {

// Wayland lets no program keep its own window above the others; the pin is
// hidden there, and says so where it shows.
QString x11Only() { return u' ' + QCoreApplication::translate("velto::WindowPin", "\u2014 works under X11 only"); }

// A shown window changes its flags through its platform window: setting
// them on the widget would hide and re-create it.
void setStaysOnTop(QWidget *window, bool onTop)
{
    const Qt::WindowFlags flags = window->windowFlags().setFlag(Qt::WindowStaysOnTopHint, onTop);
    if (QWindow *handle = window->windowHandle()) {
        window->overrideWindowFlags(flags);
        handle->setFlags(flags);
    } else {
        window->setWindowFlags(flags);
    }
}

} // namespace

WindowPin::WindowPin(QWidget *window, QObject *parent) : QObject(parent), m_window(window)
{
    m_action = new QAction(this);
    connect(m_action, &QAction::triggered, this, &WindowPin::toggle);
    m_action->setVisible(platformCanPin(QGuiApplication::platformName()));
    showUnpinned();
}

bool WindowPin::platformCanPin(const QString &platformName) { return !platformName.startsWith(u"wayland"); }

bool WindowPin::isPinned(const QWidget *window)
{
    return window && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void WindowPin::toggle()
{
    QWidget *window = m_window ? m_window->window() : nullptr;
    if (!window)
        return;
    if (isPinned(window)) {
        setStaysOnTop(window, false);
        showUnpinned();
    } else {
        setStaysOnTop(window, true);
        showPinned();
    }
}

void WindowPin::showUnpinned()
{
    const QPalette palette = m_window ? m_window->palette() : QGuiApplication::palette();
    m_action->setIcon(PanelStyle::symbol(QStringLiteral("pin"), palette.color(QPalette::WindowText), 16));
    m_action->setText(tr("Pin window on top"));
    m_action->setToolTip(tr("Keep this window on top (pin)") + x11Only());
}

void WindowPin::showPinned()
{
    const QPalette palette = m_window ? m_window->palette() : QGuiApplication::palette();
    m_action->setIcon(PanelStyle::symbol(QStringLiteral("pin.fill"), PanelStyle::accent(palette), 16));
    m_action->setText(tr("Unpin window"));
    m_action->setToolTip(tr("Stop keeping this window on top") + x11Only());
}

} // namespace velto
