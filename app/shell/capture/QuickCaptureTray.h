#pragma once

#include <QObject>
#include "app/shell/capture/QuickCapturePanel.h"

#include <QPointer>

class QSystemTrayIcon;

namespace velto {

class VeltoApplication;

// Quick capture in the desktop's tray while the preference
// "quickCaptureEnabled" is on: a click on the icon opens the capture panel
// beside it, a second click or Escape closes it. Desktops without a tray
// (a bare X11 window manager, GNOME without its extension) show no icon;
// Qt shows it once a tray appears. Under Wayland the panel cannot be
// placed beside the icon and opens where the compositor puts it.
class QuickCaptureTray final : public QObject {
    Q_OBJECT
public:
    explicit QuickCaptureTray(VeltoApplication &application, QObject *parent = nullptr);
    ~QuickCaptureTray() override;

    QSystemTrayIcon *icon() const { return m_icon; }
    QuickCapturePanel *panel() const { return m_panel; }
    void togglePanel();

private:
    void follow();

    VeltoApplication &m_application;
    QSystemTrayIcon *m_icon = nullptr;
    QPointer<QuickCapturePanel> m_panel;
};

} // namespace velto
