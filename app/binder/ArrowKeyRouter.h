#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QUuid>
#include <Qt>
#include <functional>
#include <optional>

class QKeyEvent;
class QWidget;

namespace velto {

// Which pane of a window the arrow keys and Shift+Tab go to when no widget
// that uses them has the keyboard. Panes that take part (the binder, the
// outline, the corkboard) register a region; the router remembers, per
// window, the region the writer clicked last.
namespace ArrowKeyRouting {

enum class Kind { binder, groupView };

// The last click of a window: inside a registered region, or elsewhere in
// the window's content.
struct LastClick {
    std::optional<QUuid> token; // none: elsewhere
    friend bool operator==(const LastClick &, const LastClick &) = default;
};

struct Region {
    QUuid token;
    Kind kind = Kind::groupView;
};

// The region an arrow key goes to, among the visible regions of the key
// window in registration order: without a recorded click, the first group
// view (else the first region); after a click elsewhere, none; after a
// click in a region, that region, or when it is gone the first group view.
std::optional<QUuid> arrowTarget(const QList<Region> &visible, const std::optional<LastClick> &last);

// Arrows are routed with Shift or Ctrl held, never with Alt or Meta.
bool isRoutedArrow(int key, Qt::KeyboardModifiers modifiers);
// Shift+Tab with Shift alone.
bool isShiftTab(int key, Qt::KeyboardModifiers modifiers);

} // namespace ArrowKeyRouting

// The one router of the application: an event filter on the application
// that watches left-button presses and releases and key presses.
//
// - A press inside a window's content records the region it hit (the first
//   registered one containing it) or "elsewhere"; presses on the menu bar
//   and toolbars record nothing. Once the button is up, the region gets the
//   keyboard unless a text field inside it, or its own list, has it.
// - An arrow key that reaches a window where no widget that uses arrows has
//   the keyboard goes to the region chosen by ArrowKeyRouting::arrowTarget.
// - Shift+Tab where no text and no list has the keyboard goes to the binder.
// Nothing is routed while a modal dialog or a popup is open. Main thread.
class ArrowKeyRouter final : public QObject {
    Q_OBJECT
public:
    using Kind = ArrowKeyRouting::Kind;
    // Handles a key meant for the region; true when it took it.
    using Handle = std::function<bool(QKeyEvent *event)>;

    static ArrowKeyRouter &shared();

    // `anchor` marks the region (its rectangle on screen); the registration
    // lasts until unregistered, and a region whose widget is gone is
    // skipped and dropped.
    QUuid registerTarget(QWidget *anchor, Kind kind, Handle handle, std::function<void()> focus);
    void unregisterTarget(const std::optional<QUuid> &token);

    // The binder's Tab: the first group view of the binder's window takes
    // the keyboard, else the largest editor in sight outside the binder
    // (then the last click counts as elsewhere). False, with nothing
    // recorded, when there is neither.
    bool focusGroupView(QWidget *binderAnchor);
    // Its first half: the first group view on screen in `window` takes the
    // keyboard and counts as clicked last; false when it shows none.
    bool focusFirstGroupView(QWidget *window);
    // Shift+Tab out of an editor or the outline: the binder of the window
    // takes the keyboard. False when the window shows no binder.
    bool markBinderClicked(QWidget *window);
    // Whether the writer's last click in the anchor's window was inside it.
    bool ownsLastClick(const QWidget *anchor) const;

    // Whether a widget with the keyboard uses arrow keys itself (text,
    // lists, spin boxes, combo boxes, sliders, tab bars, canvases).
    static bool takesArrows(const QWidget *focus);
    // Whether a pane shows in its window: visible, and not cut away
    // whole by its ancestors (what its own children cover counts).
    static bool isOnScreen(const QWidget *widget);
    // Whether it is a text field or a list, which keep Shift+Tab.
    static bool keepsShiftTab(const QWidget *focus);

    int registeredCount() const { return int(m_targets.size()); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Target {
        QUuid token;
        QPointer<QWidget> anchor;
        Kind kind = Kind::groupView;
        Handle handle;
        std::function<void()> focus;
    };

    ArrowKeyRouter() = default;
    void dropStale();
    QList<const Target *> visibleTargets(const QWidget *window) const;
    const Target *find(const QUuid &token) const;
    void record(QWidget *window, const ArrowKeyRouting::LastClick &click);
    // Hands the keyboard to the first visible pane of `kind` in `window` and
    // records it as clicked last; false when there is none.
    bool focusFirst(QWidget *window, ArrowKeyRouting::Kind kind);
    void mousePressed(QWidget *widget, const QPoint &position);
    void applyPendingFocus(QWidget *window);
    void focusAfterClick(const QUuid &token, QWidget *window);
    bool keyPressed(QKeyEvent *event);

    QList<Target> m_targets;
    QHash<const QWidget *, ArrowKeyRouting::LastClick> m_lastClicked;
    struct PendingFocus {
        QUuid token;
        QPointer<QWidget> window;
    };
    std::optional<PendingFocus> m_pendingFocus;
    bool m_installed = false;
    const void *m_lastEvent = nullptr;
    int m_lastEventType = 0;
    quint64 m_lastEventTime = 0;
};

} // namespace velto
