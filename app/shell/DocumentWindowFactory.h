#pragma once

#include "app/shell/DocumentWindows.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

namespace velto {

class ContentViewFactory;
class KeyedWindows;
class Preferences;
class RootWindow;
class SheetRegistry;
class WindowManager;

// Opens document windows and wires each one to the application: its model
// is registered with the window manager whenever the window comes on
// screen, a window configurator sizes it and keeps its frame, its commands
// get their menu bar, and the project it opens joins the remembered list.
class DocumentWindowFactory final : public QObject, public DocumentWindows {
    Q_OBJECT
public:
    struct Settings {
        Preferences *preferences = nullptr;
        ContentViewFactory *contentFactory = nullptr;
        const SheetRegistry *sheets = nullptr;
        std::function<void()> quit;
    };

    explicit DocumentWindowFactory(Settings settings, QObject *parent = nullptr);
    ~DocumentWindowFactory() override;

    void setWindowManager(WindowManager *windows);
    void setContentFactory(ContentViewFactory *factory) { m_settings.contentFactory = factory; }
    // The application's windows opened by identifier (help, release notes, …).
    void setKeyedWindows(KeyedWindows *keyed);

    // Opens and shows a new window for a folder or file, or an empty one.
    RootWindow *openWindow(const std::optional<QString> &path);
    QList<RootWindow *> rootWindows() const;

    // DocumentWindows.
    QList<QObject *> windows() const override;
    QObject *activeWindow() const override;
    void bringToFront(QObject *window) override;
    void close(QObject *window) override;

signals:
    // The last document window is closing (before its model unregisters).
    void lastWindowClosing();
    // The last document window has closed.
    void allWindowsClosed();

private:
    void wire(RootWindow &window);
    // The window's commands and its menu bar.
    void wireCommands(RootWindow &window, Preferences &preferences);

    Settings m_settings;
    QPointer<WindowManager> m_manager;
    QPointer<KeyedWindows> m_keyed;
    // Held as widgets: a window is still listed while its QWidget part is
    // being destroyed.
    QList<QPointer<QWidget>> m_windows;
};

} // namespace velto
