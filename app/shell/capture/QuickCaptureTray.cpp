/*
 * Shows or removes the tray icon as the preference says and opens the capture panel beside it.
 * follow() is the one place that creates or deletes the icon, while togglePanel() creates the
 * panel on first use and then reuses it. The application calls back into this object to learn
 * whether it may run without windows, so the destructor withdraws that callback.
 */
#include "app/shell/capture/QuickCaptureTray.h"

#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"
#include "app/shell/VeltoApplication.h"
#include "app/shell/WindowManager.h"
#include "app/shell/capture/QuickCapturePanel.h"

#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QWidget>

namespace velto {

namespace {

const QString captureEnabledKey = QStringLiteral("quickCaptureEnabled");

} // namespace

QuickCaptureTray::QuickCaptureTray(VeltoApplication &application, QObject *parent)
    : QObject(parent), m_application(application)
{
    // In the tray the program outlives its last window, as long as the
    // desktop shows the icon (without a tray nothing would be left to see).
    m_application.setStaysWithoutWindows(
        [this] { return m_icon && m_icon->isVisible() && QSystemTrayIcon::isSystemTrayAvailable(); });
    connect(&m_application.preferences(), &Preferences::valueChanged, this, [this](const QString &key) {
        if (key == captureEnabledKey)
            follow();
    });
    // The signal reports only later changes, so the current value has to be read once here.
    follow();
}

// The callback captures this object and must be gone before it is. The panel was created without a
// parent, so it is deleted by hand.
QuickCaptureTray::~QuickCaptureTray()
{
    m_application.setStaysWithoutWindows({});
    delete m_panel;
}

// Can be called repeatedly: an icon that already exists is kept.
void QuickCaptureTray::follow()
{
    const bool enabled = m_application.preferences().boolValue(captureEnabledKey, false);
    if (!enabled) {
        delete m_icon;
        // Cleared before the application is told, because its callback tests m_icon to decide
        // whether the program may stay.
        m_icon = nullptr;
        if (m_panel)
            m_panel->hide();
        m_application.staysWithoutWindowsChanged();
        return;
    }
    if (m_icon)
        return;
    m_icon = new QSystemTrayIcon(QIcon(QStringLiteral(":/velto/icons/velto-writer-32.png")), this);
    m_icon->setToolTip(tr("Velto Writer Quick Capture"));
    // setContextMenu() does not take ownership, so the menu's life is tied to the icon's destroyed
    // signal.
    auto *menu = new QMenu;
    connect(m_icon, &QObject::destroyed, menu, &QObject::deleteLater);
    menu->addAction(tr("Quick Capture"), this, &QuickCaptureTray::togglePanel);
    menu->addSeparator();
    menu->addAction(tr("Quit Velto Writer"), &m_application, &VeltoApplication::quit);
    m_icon->setContextMenu(menu);
    connect(m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // Only a plain click toggles the panel; other activations, such as the one for the context
        // menu, are ignored.
        if (reason == QSystemTrayIcon::Trigger)
            togglePanel();
    });
    m_icon->show();
}

void QuickCaptureTray::togglePanel()
{
    if (m_panel && m_panel->isVisible()) {
        m_panel->hide();
        return;
    }
    // Kept after hiding, so the chosen project lasts from one opening to the next.
    if (!m_panel) {
        QuickCapturePanel::Hooks hooks;
        WindowManager *manager = &m_application.windowManager();
        hooks.projects = [manager] { return manager->openProjectModels(); };
        hooks.frontmost = [manager] { return manager->frontmostModel(); };
        hooks.quit = [this] { m_application.quit(); };
        hooks.raise = [](ProjectModel &model) {
            if (auto *window = qobject_cast<QWidget *>(model.hostWindow())) {
                window->show();
                window->raise();
                window->activateWindow();
            }
        };
        m_panel = new QuickCapturePanel(m_application.preferences(), std::move(hooks));
        m_panel->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        m_panel->setAttribute(Qt::WA_ShowWithoutActivating, false);
        connect(m_panel, &QuickCapturePanel::finished, m_panel, &QWidget::hide);
    }
    // Refreshing may show or hide the project row, so it comes before the size is adjusted, and
    // the position below depends on that size.
    m_panel->refresh();
    m_panel->adjustSize();
    // Beside the icon where the desktop says where it is (X11), kept on
    // the screen.
    const QRect tray = m_icon ? m_icon->geometry() : QRect();
    QScreen *screen = tray.isValid() ? QGuiApplication::screenAt(tray.center()) : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        // Without a known icon position the panel goes to the top right corner: on an area 1920
        // wide starting at 0, right() is 1919, so a panel 324 wide gets x = 1919 - 324 - 12 =
        // 1583.
        QPoint at = tray.isValid() ? QPoint(tray.center().x() - m_panel->width() / 2, tray.bottom() + 4)
                                   : QPoint(area.right() - m_panel->width() - 12, area.top() + 12);
        // With a tray at the bottom of the screen there is no room below the icon, so the panel
        // moves above it.
        if (at.y() + m_panel->height() > area.bottom())
            at.setY(tray.top() - m_panel->height() - 4);
        // std::clamp needs a lower bound no greater than the upper one; the inner max ensures this
        // when the panel is larger than the screen area, and it then starts at the left or top
        // edge.
        at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - m_panel->width())));
        at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() - m_panel->height())));
        m_panel->move(at);
    }
    m_panel->show();
    m_panel->raise();
    m_panel->activateWindow();
    // Focus goes to the editor so that typing can start at once.
    m_panel->editor()->setFocus();
}

} // namespace velto
