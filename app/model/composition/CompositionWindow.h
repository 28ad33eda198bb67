#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <functional>
#include <optional>

namespace velto {

class CompositionState;
class Preferences;

// What the writing room needs of its window. The widget implements it over
// the real window; tests use a fake.
class CompositionWindowHost {
public:
    virtual ~CompositionWindowHost() = default;
    // False once the window is gone: every step then does nothing.
    virtual bool exists() const = 0;
    virtual QRect frame() const = 0;
    virtual void setFrame(const QRect &frame) = 0;
    virtual bool isFullScreen() const = 0;
    virtual void setFullScreen(bool on) = 0;
    // The width of the room's writing column, at the room's text size and zoom.
    virtual double columnWidth() const = 0;
    // Runs `step` on the next turn of the event loop.
    virtual void post(std::function<void()> step) = 0;
    // The free area of the window's screen (none when unknown) and what the
    // window manager draws around the window there.
    virtual QRect screenArea() const { return {}; }
    virtual QMargins decorations() const { return {}; }
    virtual bool isMaximized() const { return false; }
    virtual void setMaximized(bool) {}
    // The narrowest the window may be now (the room's own minimum while it
    // shows, the window's usual one once it is gone).
    virtual int minimumWidth() const { return 0; }
};

// How the room takes its window: to full screen (the default), or
// narrowed to the writing column, and back when the writer leaves. The
// choice is "compositionFullScreen"; the room remembers whether it made
// the window full screen itself, so a full screen the writer had before
// stays, and puts the window's earlier frame back only when the writer has
// not resized the window meanwhile. The narrowed window, and the window
// put back, lie on the screen; a maximised window is maximised again. It
// follows "compositionFullScreen" for as long as it lives (the room's
// lifetime).
class CompositionWindow final : public QObject {
    Q_OBJECT
public:
    // Points added to the column's width for the window's margins.
    static constexpr int margin = 80;

    CompositionWindow(CompositionWindowHost &host, CompositionState &state, Preferences &prefs,
                      QObject *parent = nullptr);

    // The room appears: the frame is kept, then full screen or the column.
    void prepare();
    // The room goes away: the window leaves the full screen the room made,
    // or gets its frame back.
    void leave();
    // "compositionFullScreen" changed to `on`.
    void fullScreenChanged(bool on);
    // The window left full screen through its own controls: the room stays,
    // windowed and fitted to the column.
    void windowDidExitFullScreen();

    void fitWindowToColumn();
    void restoreWindowFrame();
    void scheduleFitWindowToColumn();

    bool enteredFullScreen() const { return m_enteredFullScreen; }
    bool isLeaving() const { return m_leaving; }

    // The frame fitted to a column: as high as before, `width` wide around
    // the old centre; none when the window is not wider.
    static std::optional<QRect> fittedFrame(const QRect &frame, double width);

private:
    int roomWidth() const;
    // `frame` inside the screen's free area, when that is known.
    QRect onScreen(const QRect &frame) const;

    CompositionWindowHost &m_host;
    CompositionState &m_state;
    Preferences &m_prefs;
    bool m_enteredFullScreen = false;
    bool m_leaving = false;
    bool m_wasMaximized = false;
    // The frame the room narrowed the window to, while it is narrowed.
    std::optional<QRect> m_narrowed;
};

} // namespace velto
