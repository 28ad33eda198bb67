/*
 * Routes arrow keys and Shift+Tab to registered panes through one event filter on the application.
 * A press finds the pane under the pointer, records it as its window's last click and leaves a
 * pending focus; the release takes that up and, one event loop turn later, may give the pane the
 * keyboard. A key press reads the same record to choose the pane whose handler gets the key. Panes
 * are held by weak pointer and looked up again by token at each step, since they may go away in
 * between.
 */
#include "app/binder/ArrowKeyRouter.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <algorithm>

namespace velto {

namespace ArrowKeyRouting {

// With a binder A and a group view B visible: no click gives B, a click in A gives A, a click
// elsewhere gives nothing, and a click in a pane no longer visible gives B. With A alone visible,
// no click gives A, but a vanished pane gives nothing.
std::optional<QUuid> arrowTarget(const QList<Region> &visible, const std::optional<LastClick> &last)
{
    if (visible.isEmpty())
        return std::nullopt;
    const auto firstGroupView = [&visible]() -> std::optional<QUuid> {
        for (const Region &region : visible) {
            if (region.kind == Kind::groupView)
                return region.token;
        }
        return std::nullopt;
    };
    if (!last) {
        const std::optional<QUuid> group = firstGroupView();
        return group ? group : std::optional<QUuid>(visible.first().token);
    }
    if (!last->token)
        return std::nullopt;
    for (const Region &region : visible) {
        if (region.token == *last->token)
            return region.token;
    }
    return firstGroupView();
}

bool isRoutedArrow(int key, Qt::KeyboardModifiers modifiers)
{
    if (key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_Left && key != Qt::Key_Right)
        return false;
    // Just these two flags are tested, so the keypad flag, which some platforms set on arrow keys,
    // does not stop the routing.
    return !(modifiers & (Qt::AltModifier | Qt::MetaModifier));
}

bool isShiftTab(int key, Qt::KeyboardModifiers modifiers)
{
    // The keypad flag is masked out before the comparison. Both key codes are accepted below
    // because Qt usually reports Shift+Tab as Key_Backtab.
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return (key == Qt::Key_Backtab || key == Qt::Key_Tab) && held == Qt::ShiftModifier;
}

} // namespace ArrowKeyRouting

namespace {

bool inChrome(const QWidget *widget)
{
    // The widget itself counts as well as its ancestors, so a button in a toolbar is chrome.
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (qobject_cast<const QMenuBar *>(w) || qobject_cast<const QToolBar *>(w))
            return true;
    }
    return false;
}

bool isText(const QWidget *widget)
{
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QTextEdit *>(widget) ||
           qobject_cast<const QPlainTextEdit *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget);
}

bool routingBlocked()
{
    // Asked for keys alone; clicks are recorded even while a popup or modal dialog is open.
    return QApplication::activeModalWidget() || QApplication::activePopupWidget();
}

// The part of a widget its window shows: its rectangle cut by every
// ancestor's, in its own coordinates. Unlike visibleRegion() it keeps the
// area its own children cover, which for a pane is all of it.
QRect visibleRect(const QWidget *widget)
{
    QRect visible = widget->rect();
    for (const QWidget *at = widget; !at->isWindow() && at->parentWidget(); at = at->parentWidget()) {
        // Each step moves the rectangle into the parent's coordinates and cuts it there. A widget
        // 200 wide at x 50 in a window 100 wide becomes 50 to 250, is cut to 50 to 100, and is
        // returned as 0 to 50 in its own coordinates.
        visible.translate(at->pos());
        visible &= at->parentWidget()->rect();
        if (visible.isEmpty())
            return {};
    }
    return visible.translated(-widget->mapTo(widget->window(), QPoint(0, 0)));
}

bool onScreen(const QWidget *widget)
{
    return widget && widget->isVisible() && !visibleRect(widget).isEmpty();
}

QRect rectInWindow(const QWidget *widget)
{
    return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

// The largest visible editor of the window outside `anchor`.
QWidget *largestTextView(QWidget *window, const QWidget *anchor)
{
    QWidget *best = nullptr;
    qint64 bestArea = 0;
    const QRect anchorRect = rectInWindow(anchor);
    for (QWidget *candidate : window->findChildren<QWidget *>()) {
        const bool editor = qobject_cast<QTextEdit *>(candidate) || qobject_cast<QPlainTextEdit *>(candidate);
        if (!editor || !onScreen(candidate) || candidate->focusPolicy() == Qt::NoFocus)
            continue;
        // The centre decides, so an editor inside the anchor is left out while one that merely
        // overlaps its edge still counts.
        if (anchorRect.contains(rectInWindow(candidate).center()))
            continue;
        const QSize visible = visibleRect(candidate).size();
        const qint64 area = qint64(visible.width()) * visible.height();
        // On equal areas the earlier candidate stays, and an editor must show some area to be
        // chosen at all.
        if (area > bestArea) {
            bestArea = area;
            best = candidate;
        }
    }
    return best;
}

} // namespace

ArrowKeyRouter &ArrowKeyRouter::shared()
{
    // Made on first use and not destroyed at exit, so a pane that unregisters late still finds it.
    static ArrowKeyRouter *router = new ArrowKeyRouter;
    return *router;
}

bool ArrowKeyRouter::takesArrows(const QWidget *focus)
{
    // No focus widget means nobody needs the arrows, so they are free to be routed.
    if (!focus)
        return false;
    return qobject_cast<const QAbstractItemView *>(focus) || isText(focus) || qobject_cast<const QComboBox *>(focus) ||
           focus->inherits("QAbstractSlider") || focus->inherits("QTabBar") || focus->inherits("QGraphicsView");
}

bool ArrowKeyRouter::isOnScreen(const QWidget *widget)
{
    return onScreen(widget);
}

bool ArrowKeyRouter::keepsShiftTab(const QWidget *focus)
{
    return focus && (isText(focus) || qobject_cast<const QAbstractItemView *>(focus));
}

QUuid ArrowKeyRouter::registerTarget(QWidget *anchor, Kind kind, Handle handle, std::function<void()> focus)
{
    dropStale();
    const QUuid token = QUuid::createUuid();
    m_targets.append(Target{token, anchor, kind, std::move(handle), std::move(focus)});
    // The filter goes in once, with the first registration made while an application object
    // exists; an earlier one leaves m_installed false for the next to try again.
    if (!m_installed && qApp) {
        qApp->installEventFilter(this);
        m_installed = true;
    }
    return token;
}

void ArrowKeyRouter::unregisterTarget(const std::optional<QUuid> &token)
{
    if (!token || token->isNull())
        return;
    // Regions whose widget is gone are swept out along with the one asked for.
    m_targets.removeIf([&token](const Target &target) { return target.token == *token || !target.anchor; });
}

void ArrowKeyRouter::dropStale()
{
    m_targets.removeIf([](const Target &target) { return !target.anchor; });
}

// The pointers lead into m_targets and hold only until that list changes, so don't keep them
// across a registration or a callback. onScreen() also turns away anchors that have become null,
// before window() is called on them.
QList<const ArrowKeyRouter::Target *> ArrowKeyRouter::visibleTargets(const QWidget *window) const
{
    QList<const Target *> visible;
    if (!window)
        return visible;
    for (const Target &target : m_targets) {
        if (onScreen(target.anchor) && target.anchor->window() == window)
            visible.append(&target);
    }
    return visible;
}

const ArrowKeyRouter::Target *ArrowKeyRouter::find(const QUuid &token) const
{
    for (const Target &target : m_targets) {
        if (target.token == token)
            return &target;
    }
    return nullptr;
}

void ArrowKeyRouter::record(QWidget *window, const ArrowKeyRouting::LastClick &click)
{
    // Connected once per window, as long as it has no entry yet. Without the removal, a new window
    // at the same address would inherit the old one's click.
    if (!m_lastClicked.contains(window))
        connect(window, &QObject::destroyed, this, [this, window] { m_lastClicked.remove(window); });
    m_lastClicked.insert(window, click);
}

bool ArrowKeyRouter::focusGroupView(QWidget *binderAnchor)
{
    if (!onScreen(binderAnchor))
        return false;
    QWidget *window = binderAnchor->window();
    if (focusFirst(window, Kind::groupView))
        return true;
    QWidget *editor = largestTextView(window, binderAnchor);
    if (!editor)
        return false;
    editor->setFocus(Qt::TabFocusReason);
    // An empty click means elsewhere: arrows are then not routed to a pane until another click or
    // focus change is recorded.
    record(window, {});
    return true;
}

bool ArrowKeyRouter::focusFirstGroupView(QWidget *window)
{
    return window && focusFirst(window->window(), Kind::groupView);
}

bool ArrowKeyRouter::markBinderClicked(QWidget *window)
{
    if (!window)
        return false;
    // Besides recording the binder as clicked last, this runs its focus callback.
    return focusFirst(window->window(), Kind::binder);
}

bool ArrowKeyRouter::focusFirst(QWidget *window, Kind kind)
{
    for (const Target *target : visibleTargets(window)) {
        if (target->kind != kind)
            continue;
        // Copied first, because the focus callback may register or unregister panes and leave
        // `target` dangling. For the same reason the loop ends here and does not go on through the
        // list.
        const QUuid token = target->token;
        if (target->focus)
            target->focus();
        record(window, {token});
        return true;
    }
    return false;
}

bool ArrowKeyRouter::ownsLastClick(const QWidget *anchor) const
{
    if (!onScreen(anchor))
        return false;
    // A pane focused through focusFirst() owns the last click too, since that records it without a
    // mouse. A token whose region was unregistered finds no target, and the answer is false.
    const auto last = m_lastClicked.constFind(anchor->window());
    if (last == m_lastClicked.cend() || !last->token)
        return false;
    const Target *target = find(*last->token);
    return target && target->anchor == anchor;
}

bool ArrowKeyRouter::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress) {
        // Once per key: as it reaches the widget it is meant for (a window
        // with no focus widget gets it itself).
        QWidget *receiver = QApplication::focusWidget();
        if (!receiver)
            receiver = QApplication::activeWindow();
        return watched == receiver && keyPressed(static_cast<QKeyEvent *>(event));
    }
    // The second press of a double click has a type of its own and is passed over; its release
    // then finds no focus pending.
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease)
        return false;
    // The application's filter also sees events sent to QWindow objects. They fail this cast and
    // are not remembered, so the widget that follows still counts as first receiver.
    auto *widget = qobject_cast<QWidget *>(watched);
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (!widget || mouse->button() != Qt::LeftButton)
        return false;
    // A press travels up the parent chain as one event: its first
    // receiver, the widget under the pointer, decides. A click's press and
    // release may share their time and the place they are made at, so the
    // kind tells them apart.
    if (mouse == m_lastEvent && type == m_lastEventType && mouse->timestamp() == m_lastEventTime)
        return false;
    // The pointer is kept for comparison and never dereferenced. As an address can be used again
    // by a later event, type and timestamp are compared with it.
    m_lastEvent = mouse;
    m_lastEventType = type;
    m_lastEventTime = mouse->timestamp();
    if (type == QEvent::MouseButtonPress)
        mousePressed(widget, mouse->position().toPoint());
    else
        applyPendingFocus(widget->window());
    // Mouse events are watched, not consumed, so the widgets get them as usual.
    return false;
}

void ArrowKeyRouter::mousePressed(QWidget *widget, const QPoint &position)
{
    // A new click decides afresh: a pane clicked before (whose release
    // went astray) never takes the keyboard from where this one lands.
    m_pendingFocus.reset();
    QWidget *window = widget->window();
    if (inChrome(widget) || m_targets.isEmpty())
        return;
    const QPoint point = widget->mapTo(window, position);
    // Where regions overlap, the one registered first takes the click.
    for (const Target *target : visibleTargets(window)) {
        if (!rectInWindow(target->anchor).contains(point))
            continue;
        record(window, {target->token});
        m_pendingFocus = PendingFocus{target->token, window};
        return;
    }
    record(window, {});
}

void ArrowKeyRouter::applyPendingFocus(QWidget *window)
{
    if (!m_pendingFocus)
        return;
    // Cleared before the checks, so a release in another window uses the pending focus up instead
    // of leaving it for later.
    const PendingFocus pending = *std::exchange(m_pendingFocus, std::nullopt);
    if (!pending.window || pending.window != window)
        return;
    const QUuid token = pending.token;
    QPointer<QWidget> target(window);
    // After the release has reached the widgets, which may take the
    // keyboard themselves (a list, a field that starts an edit).
    QTimer::singleShot(0, this, [this, token, target] {
        if (target)
            focusAfterClick(token, target);
    });
}

void ArrowKeyRouter::focusAfterClick(const QUuid &token, QWidget *window)
{
    // Looked up afresh by token: the pane may have been unregistered, hidden or moved to another
    // window since the press.
    const Target *target = find(token);
    if (!target || !onScreen(target->anchor) || target->anchor->window() != window)
        return;
    // Only while that click is still the window's last.
    const auto last = m_lastClicked.constFind(window);
    if (last == m_lastClicked.cend() || last->token != token)
        return;
    const QWidget *focus = QApplication::focusWidget();
    const bool inside = focus && (focus == target->anchor || target->anchor->isAncestorOf(focus));
    // A text field or list inside the pane keeps the keyboard. A button inside it does not, and
    // the pane's focus callback runs.
    if (inside && (isText(focus) || qobject_cast<const QAbstractItemView *>(focus)))
        return;
    if (target->focus)
        target->focus();
}

bool ArrowKeyRouter::keyPressed(QKeyEvent *event)
{
    // Ordinary typing costs the key tests and nothing more.
    const int key = event->key();
    const bool arrow = ArrowKeyRouting::isRoutedArrow(key, event->modifiers());
    const bool shiftTab = !arrow && ArrowKeyRouting::isShiftTab(key, event->modifiers());
    if (!arrow && !shiftTab)
        return false;
    QWidget *window = QApplication::activeWindow();
    if (!window || routingBlocked() || m_targets.isEmpty())
        return false;
    QWidget *focus = QApplication::focusWidget();
    // Tested apart from arrows because the sets differ: a combo box keeps its arrows but lets
    // Shift+Tab go to the binder. Without a visible binder the key goes on to its widget.
    if (shiftTab)
        return !keepsShiftTab(focus) && markBinderClicked(window);
    if (takesArrows(focus))
        return false;
    QList<ArrowKeyRouting::Region> regions;
    const QList<const Target *> visible = visibleTargets(window);
    for (const Target *target : visible)
        regions.append({target->token, target->kind});
    const auto last = m_lastClicked.constFind(window);
    const std::optional<QUuid> chosen = ArrowKeyRouting::arrowTarget(
        regions, last == m_lastClicked.cend() ? std::nullopt : std::optional<ArrowKeyRouting::LastClick>(*last));
    if (!chosen)
        return false;
    const Target *target = find(*chosen);
    // True swallows the key. A region without a handler, or one that declines, lets it go on to
    // the widget.
    return target && target->handle && target->handle(event);
}

} // namespace velto
