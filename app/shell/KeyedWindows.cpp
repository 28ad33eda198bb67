#include "app/shell/KeyedWindows.h"

#include "app/panels/WindowKeys.h"

#include <QWidget>

namespace velto {

QWidget *KeyedWindows::open(const QString &identifier)
{
    QWidget *window = m_open.value(identifier).data();
    if (!window) {
        const Factory factory = m_factories.value(identifier);
        window = factory ? factory() : nullptr;
        if (!window)
            return nullptr;
        window->setAttribute(Qt::WA_DeleteOnClose);
        // Escape and Ctrl+W close it, as they close the window's sheets.
        WindowKeys::closeWithKeyboard(*window);
        m_open.insert(identifier, window);
    }
    // A minimized window comes back: show() alone leaves it in the dock.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

QWidget *KeyedWindows::window(const QString &identifier) const
{
    return m_open.value(identifier).data();
}

} // namespace velto
