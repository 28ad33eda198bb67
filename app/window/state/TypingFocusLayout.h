#pragma once

#include "app/window/state/DeferredStep.h"
#include "app/window/state/WindowGeometry.h"

#include <QPointF>
#include <QRectF>
#include <QUuid>
#include <memory>
#include <optional>

namespace velto {

// What the typing-focus layout reads and changes of its window.
class TypingFocusHost {
public:
    virtual ~TypingFocusHost() = default;
    virtual bool settingOn() const = 0;
    virtual bool typingQuietly() const = 0;
    virtual bool canvasComposition() const = 0;
    virtual bool hasWindow() const = 0;
    virtual bool isFullScreen() const = 0;
    // Whether the window may be moved and resized (not under Wayland, where
    // only the panels are cleared).
    virtual bool canPlaceWindow() const = 0;
    virtual QRectF windowFrame() const = 0;
    virtual std::optional<QRectF> visibleArea() const = 0;
    virtual QPointF pointer() const = 0;
    virtual PanelFlags panels() const = 0;
    virtual LayoutWidths widths() const = 0;
    // Sets each panel whose flag differs (a right panel shown closes the
    // others, as the model does).
    virtual void setPanels(const PanelFlags &panels) = 0;
    virtual void setWindowFrame(const QRectF &frame, bool animate) = 0;
    virtual void setLayoutActive(bool active) = 0;
    virtual void setPointerAnchor(const std::optional<QPointF> &anchor) = 0;
};

// While the writer types without touching the pointer, the window clears
// down to its editor: binder and right-hand panel hide and the window
// shrinks to the editor, keeping it where it was on screen. Moving the
// pointer brings everything back and returns the window to its frame.
//
// Normal -> Focused (begin) -> Restoring (end) -> Normal (restore ran);
// typing again while Restoring goes back to Focused with the first
// snapshot, so the frame restored later is still the original one.
class TypingFocusLayout {
public:
    struct Snapshot {
        QUuid id;
        PanelFlags panels;
        QRectF originalFrame;
        QRectF targetFrame;
    };
    enum class Phase { normal, focused, restoring };

    TypingFocusLayout(TypingFocusHost &host, std::unique_ptr<DeferredStep> step);

    void begin();
    // `animate` false restores the frame at once (the window is going away).
    void end(bool animate);

    Phase phase() const;
    const std::optional<Snapshot> &snapshot() const { return m_snapshot; }

private:
    void hidePanels();
    void scheduleResize();
    void applyFrame(const QUuid &id);
    void finishRestore(const QUuid &id, bool animate);

    TypingFocusHost &m_host;
    std::unique_ptr<DeferredStep> m_step;
    std::optional<Snapshot> m_snapshot;
    bool m_restoring = false;
};

} // namespace velto
