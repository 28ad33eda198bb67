/*
 * Swaps a window's main widgets for the writing room and back. Signals from the composition state
 * and the model lead to update(), which compares the document to show with the room that exists
 * and enters, switches or leaves. Escape and the room's own leave request do not tear anything
 * down themselves: they end the composition in the state, and the change comes back through
 * update(). The window's size and state are handled by CompositionWindow, which acts on the window
 * through the private CompositionWindowHost methods here.
 */
#include "app/window/composition/CompositionHost.h"

#include "app/editor/MarkdownEditor.h"
#include "app/editor/rules/EditorPreferences.h"
#include "app/editor/view/CitationTextView.h"
#include "app/model/composition/CompositionRoom.h"
#include "app/model/composition/CompositionState.h"
#include "app/model/core/Preferences.h"
#include "app/model/core/ScreenFit.h"
#include "app/model/project/ProjectModel.h"
#include "app/window/composition/CompositionView.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace velto {

CompositionHost::CompositionHost(QWidget &content, ProjectModel &model, Preferences &prefs, QBoxLayout &layout,
                                 QList<QWidget *> mainWidgets)
    : QObject(&content), m_content(content), m_model(&model), m_prefs(prefs), m_layout(layout)
{
    // Kept as guarded pointers, so a widget deleted while the room shows is skipped when the
    // others come back.
    for (QWidget *widget : mainWidgets)
        m_main << widget;
    connect(&CompositionState::of(model), &CompositionState::published, this, [this](const QString &name) {
        if (name == u"isComposition")
            update();
    });
    // Which document is shown can change with the selection or with the binder, so both are
    // followed.
    connect(&model, &ProjectModel::published, this, [this](const QString &name) {
        if (name == u"editorSelection" || name == u"root")
            update();
    });
    // A window that was in the room when it was made (its layout came back)
    // shows the room again.
    QTimer::singleShot(0, this, &CompositionHost::update);
}

CompositionHost::~CompositionHost()
{
    // A host destroyed while the room shows does not go through leave(), so the application's
    // filter is removed here as well. Removing one that is not installed does nothing.
    qApp->removeEventFilter(this);
}

void CompositionHost::update()
{
    // Entering and leaving move focus and change the window, which can publish changes that lead
    // back here. The flag keeps such a nested call from entering or leaving halfway through.
    if (!m_model || m_updating)
        return;
    m_updating = true;
    const std::optional<QUuid> shown = CompositionRoom::shownDocument(*m_model);
    if (shown && !m_room)
        enter(*shown);
    else if (shown)
        m_room->showDocument(*shown);
    else if (m_room)
        leave();
    m_updating = false;
}

void CompositionHost::enter(const QUuid &docID)
{
    // The window is remembered, so leave() takes the filter off the same widget that got it here.
    m_window = m_content.window();
    for (const QPointer<QWidget> &widget : std::as_const(m_main))
        if (widget)
            widget->hide();
    m_room = new CompositionView(*m_model, m_prefs, docID, &m_content);
    m_layout.addWidget(m_room, 1);
    connect(m_room, &CompositionView::leaveRequested, this, [this] {
        if (m_model)
            CompositionState::of(*m_model).exitComposition();
    });
    m_room->show();
    // Focus is set after show(), because a hidden widget cannot take the keyboard yet.
    if (MarkdownEditor *editor = m_room->editor())
        editor->textView()->setFocus(Qt::OtherFocusReason);
    // The base class is private, so the conversion has to be made here, inside the class;
    // make_unique could not make it.
    m_steps = std::make_unique<CompositionWindow>(static_cast<CompositionWindowHost &>(*this), CompositionState::of(*m_model), m_prefs);
    if (m_window)
        m_window->installEventFilter(this);
    // An application filter runs before the receiver gets the event, so Escape is seen whichever
    // widget of the window has the focus.
    qApp->installEventFilter(this);
    // The steps work on the window through m_window, so it has to be set before this call.
    m_steps->prepare();
}

void CompositionHost::leave()
{
    // The filters go first, so that state changes made by the steps on the way out are not taken
    // for the user leaving full screen.
    qApp->removeEventFilter(this);
    if (m_window)
        m_window->removeEventFilter(this);
    if (m_steps)
        m_steps->leave();
    m_steps.reset();
    for (const QPointer<QWidget> &widget : std::as_const(m_main))
        if (widget)
            widget->show();
    // The keyboard goes back to the window's own editor before the room
    // goes: a focus change while the room's editor is half destroyed would
    // reach the window's focus followers with a widget that is no editor
    // any more.
    CitationTextView *ownEditor = nullptr;
    // The room still exists at this point, so its own text view has to be passed over; the first
    // one outside it gets the focus.
    for (auto *view : m_content.findChildren<CitationTextView *>())
        if (!m_room || !m_room->isAncestorOf(view)) {
            ownEditor = view;
            break;
        }
    if (ownEditor)
        ownEditor->setFocus(Qt::OtherFocusReason);
    if (m_room) {
        // leave() can be reached from a signal of the room itself, so the room is deleted later,
        // not here. Clearing m_room at once lets the next update() enter again without waiting for
        // the deletion.
        m_room->hide();
        m_room->deleteLater();
        m_room = nullptr;
    }
}

bool CompositionHost::eventFilter(QObject *watched, QEvent *event)
{
    // Changes made by setFullScreen() and setMaximized() carry the flag and are passed over; what
    // is left came from the user or the window manager.
    if (watched == m_window && event->type() == QEvent::WindowStateChange && m_steps && !m_ownStateChange) {
        const auto *change = static_cast<QWindowStateChangeEvent *>(event);
        const bool was = change->oldState().testFlag(Qt::WindowFullScreen);
        if (was && !m_window->isFullScreen()) {
            QPointer<CompositionHost> self(this);
            // The steps are told once the state change has been delivered. The room may have been
            // left by then, hence the second look at m_steps.
            QTimer::singleShot(0, this, [self] {
                if (self && self->m_steps)
                    self->m_steps->windowDidExitFullScreen();
            });
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Escape)
        return false;
    // The filter also sees events for objects that are no widgets, such as the QWindow. For those
    // the receiver is null and inHostWindow stays false.
    auto *receiver = qobject_cast<QWidget *>(watched);
    CompositionRoom::EscapeContext context;
    context.isEscape = true;
    // The keypad modifier is not counted, so it does not turn a plain Escape into a modified one.
    context.hasModifiers = (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier
                                                | Qt::MetaModifier)) != 0;
    context.modelExists = m_model != nullptr;
    context.isComposition = m_model && CompositionState::of(*m_model).isComposition();
    context.inHostWindow = receiver && m_window && receiver->window() == m_window;
    context.hostIsActive = m_window && QApplication::activeWindow() == m_window;
    context.dialogOpen = QApplication::activeModalWidget() != nullptr || QApplication::activePopupWidget() != nullptr;
    if (!CompositionRoom::takesEscape(context))
        return false;
    // One Escape comes by twice: first as ShortcutOverride, which is claimed, then as the KeyPress
    // that leaves the room.
    if (event->type() == QEvent::ShortcutOverride) {
        // Claimed here, so no shortcut of the window takes it first.
        event->accept();
        return true;
    }
    QPointer<ProjectModel> model = m_model;
    // Leaving waits for the event loop, so the widget receiving this key is not taken apart during
    // delivery. The lambda holds the model and not the host.
    QTimer::singleShot(0, this, [model] {
        if (model)
            CompositionState::of(*model).exitComposition();
    });
    return true;
}

bool CompositionHost::exists() const
{
    // Null before the first enter() and again once the window is destroyed. The other window
    // methods then answer with an empty rectangle, zero or false, and the setters do nothing.
    return m_window != nullptr;
}

QRect CompositionHost::frame() const
{
    return m_window ? m_window->geometry() : QRect();
}

void CompositionHost::setFrame(const QRect &frame)
{
    if (!m_window)
        return;
    // Wayland lets no program place its windows: only the size changes there.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        m_window->resize(frame.size());
    else
        m_window->setGeometry(frame);
}

int CompositionHost::minimumWidth() const
{
    return m_window ? m_window->minimumWidth() : 0;
}

bool CompositionHost::isFullScreen() const
{
    return m_window && m_window->isFullScreen();
}

void CompositionHost::setFullScreen(bool on)
{
    if (!m_window)
        return;
    // Qt sends the state change event from within setWindowState(), so the flag has to be up
    // around the call for eventFilter() to see it.
    m_ownStateChange = true;
    const Qt::WindowStates state = m_window->windowState();
    // Just the full screen bit changes; a maximised window keeps its other bit.
    m_window->setWindowState(on ? state | Qt::WindowFullScreen : state & ~Qt::WindowFullScreen);
    m_ownStateChange = false;
}

double CompositionHost::columnWidth() const
{
    // Measured with the same sizing as the room's editor, so window and column agree.
    return EditorPreferences::editorColumnWidth(m_prefs, EditorPreferences::Sizing::composition);
}

QRect CompositionHost::screenArea() const
{
    QScreen *screen = m_window ? m_window->screen() : nullptr;
    return screen ? screen->availableGeometry() : QRect();
}

QMargins CompositionHost::decorations() const
{
    // In full screen the window has no title bar, and a window just out of
    // it may not have its own yet: never count on less than usual.
    QWindow *handle = m_window ? m_window->windowHandle() : nullptr;
    return ScreenFit::atLeastAssumed(handle ? handle->frameMargins() : QMargins());
}

bool CompositionHost::isMaximized() const
{
    return m_window && m_window->isMaximized();
}

void CompositionHost::setMaximized(bool on)
{
    if (!m_window)
        return;
    m_ownStateChange = true;
    const Qt::WindowStates state = m_window->windowState();
    if (on) {
        m_window->setWindowState(state | Qt::WindowMaximized);
    } else {
        // Back from full screen, the window manager may still hold the
        // window maximised while Qt no longer says so: asking for both
        // states reaches it either way.
        if (!state.testFlag(Qt::WindowMaximized))
            m_window->setWindowState(state | Qt::WindowMaximized);
        // `state` was read before both calls, so the other bits return to what they were and only
        // the maximised one is cleared.
        m_window->setWindowState(state & ~Qt::WindowMaximized);
    }
    m_ownStateChange = false;
}

void CompositionHost::post(std::function<void()> step)
{
    // The host is the timer's context: a step still waiting when the host is destroyed is dropped.
    QTimer::singleShot(0, this, std::move(step));
}

} // namespace velto
