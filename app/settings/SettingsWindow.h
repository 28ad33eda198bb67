#pragma once

#include "app/model/settings/SettingsPane.h"
#include "app/settings/SettingsEnvironment.h"

#include <QWidget>

class QTabWidget;

namespace velto {

// The settings window: one tab per pane, 640 points wide, as tall as the
// pane shown needs (within the screen). The tab shown is the stored
// "settingsPane": choosing a tab stores it, and storing it elsewhere (the
// command palette, a "Preferences ▸ …" button) switches the open window.
class SettingsWindow final : public QWidget {
    Q_OBJECT
public:
    explicit SettingsWindow(const SettingsEnvironment &environment, QWidget *parent = nullptr);

    QTabWidget *tabs() const { return m_tabs; }
    SettingsPane currentPane() const;
    QWidget *pane(SettingsPane pane) const;

    // Stores the pane and brings the window (opened through `open`) forward.
    static void openPane(Preferences &prefs, SettingsPane pane, const std::function<void()> &open);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void showStoredPane();
    void tintTabIcons();
    void fitHeight();
    void fitWidth();

    SettingsEnvironment m_environment;
    QTabWidget *m_tabs;
    QList<SettingsPane> m_panes;
};

} // namespace velto
