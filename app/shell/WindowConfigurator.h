#pragma once

#include "app/shell/WindowSizing.h"

#include <QObject>
#include <QPointer>
#include <optional>

class QTimer;
class QWindow;

namespace velto {

class Preferences;
class RootWindow;
class WindowManager;

// Keeps one document window in line with its model: attaches the window
// to the model, sets its minimum size, sizes it once for what it shows (a
// saved or default frame), widens or narrows it when the writer shows or
// hides the binder or the right-hand panel column, and saves its frame when
// it moves, is resized or closes. Panels that come and go by themselves (the
// window's own width hid them, say) and sheets never change its width.
// Under Wayland, where a client cannot place its windows, only sizes are
// restored.
class WindowConfigurator final : public QObject {
    Q_OBJECT
public:
    static constexpr char16_t previewInWindowKey[] = u"previewInWindow";
    // Moves and resizes come in bursts; the frame is saved once they settle.
    static constexpr int frameSaveDelayMs = 400;

    WindowConfigurator(RootWindow &window, Preferences &preferences, WindowManager *windows);

    // Brings the window in line with the model (after it was loaded, and
    // after every change of the model's layout).
    void configure();
    // Saves the frame now when the window may save it.
    void saveFrameIfAppropriate();

    bool hasSizedIdentity() const { return m_hasSizedIdentity; }

private:
    WindowSizing::Layout layout() const;
    bool sizeForContent(bool hasContent, bool force);
    void recordSizing(const std::optional<QString> &identity);
    // The window's new width when it followed a change of the panes.
    std::optional<int> resizeForPaneChange(const std::optional<QString> &identity);
    // Fits the window again once a new project's opening is over.
    void settleOpening();
    void setFrame(const QRect &frame);
    QRect screenArea() const;
    bool canPlaceWindows() const;
    void grownToSavedFrame();

    QPointer<RootWindow> m_window;
    Preferences &m_preferences;
    QPointer<WindowManager> m_windows;
    QTimer *m_saveTimer;
    QPointer<QWindow> m_watchedHandle;
    bool m_hasSizedIdentity = false;
    std::optional<QString> m_sizedIdentity;
    WindowSizing::PaneWidthRecord m_panes;
    // The kind of content the window was last sized for (true: a project
    // or file); none before the first sizing.
    std::optional<bool> m_sizedForContent;
    bool m_welcomeFrameReady = false;
    // A project was just sized and is still being opened.
    bool m_openingSettles = false;
};

} // namespace velto
