#pragma once

class QWidget;

namespace velto {

class Preferences;
class WindowManager;

// The modal dialogs that pick what to open or create: a single file, a new
// single file in a chosen format, a project folder. Each hands its choice
// to the window manager, which decides which window shows it.
class FilePanels {
public:
    FilePanels(WindowManager &windows, Preferences &preferences) : m_windows(windows), m_preferences(preferences) {}

    void presentOpenFilePanel(QWidget *parent);
    void presentNewFilePanel(QWidget *parent);
    void presentOpenProjectPanel(QWidget *parent);

    WindowManager &windows() const { return m_windows; }
    Preferences &preferences() const { return m_preferences; }

private:
    WindowManager &m_windows;
    Preferences &m_preferences;
};

} // namespace velto
