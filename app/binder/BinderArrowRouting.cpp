/*
 * Watches the application's events through one filter and hands stray arrow keys to a list. Mouse
 * presses record whether the last click fell inside the binder. A later arrow key is passed on
 * only if that record is true, the focused widget has no use for arrows itself, and the list is
 * visible in the active window. Presses are observed and never consumed, so a handed-on key is the
 * only event that stops here.
 */
#include "app/binder/BinderArrowRouting.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace velto {

BinderArrowRouting::BinderArrowRouting(QWidget &binder, QAbstractItemView &list)
    : QObject(&binder), m_binder(&binder), m_list(&list)
{
    qApp->installEventFilter(this);
}

BinderArrowRouting::~BinderArrowRouting()
{
    qApp->removeEventFilter(this);
}

bool BinderArrowRouting::takesArrows(const QWidget *focus)
{
    if (!focus)
        return false;
    return qobject_cast<const QAbstractItemView *>(focus) || qobject_cast<const QLineEdit *>(focus) ||
           qobject_cast<const QTextEdit *>(focus) || qobject_cast<const QPlainTextEdit *>(focus) ||
           qobject_cast<const QAbstractSpinBox *>(focus) || qobject_cast<const QComboBox *>(focus) ||
           focus->inherits("QAbstractSlider") || focus->inherits("QTabBar") || focus->inherits("QGraphicsView");
}

bool BinderArrowRouting::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_binder || !m_list)
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        // A press travels up the parent chain as one event: its first
        // receiver, the widget under the pointer, decides.
        auto *widget = qobject_cast<QWidget *>(watched);
        const auto *press = static_cast<QMouseEvent *>(event);
        // The pointer is only compared, never dereferenced, since the event is gone by the next
        // press. The timestamp goes with it because a new event can reuse the same address.
        if (widget && (press != m_lastPress || press->timestamp() != m_lastPressTime)) {
            m_lastPress = press;
            m_lastPressTime = press->timestamp();
            m_lastClickInBinder = widget == m_binder || m_binder->isAncestorOf(widget);
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    const int code = key->key();
    if (code != Qt::Key_Up && code != Qt::Key_Down && code != Qt::Key_Left && code != Qt::Key_Right)
        return false;
    // Arrows from the keypad pass, while Shift, Ctrl, Alt or Meta leaves the key to its usual
    // receiver.
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    // Once per key: as it reaches the widget it is meant for (a window with
    // no focus widget gets it itself).
    QWidget *focus = QApplication::focusWidget();
    QWidget *target = focus ? focus : QApplication::activeWindow();
    if (watched != target || !m_lastClickInBinder || takesArrows(focus))
        return false;
    if (!m_list->isVisible() || m_list->window() != QApplication::activeWindow())
        return false;
    // Focus moves first: the copy sent below runs through this filter again, and with the list
    // focused takesArrows ends that second pass. Later arrows then reach the list directly.
    m_list->setFocus(Qt::OtherFocusReason);
    QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat(), ushort(key->count()));
    QCoreApplication::sendEvent(m_list, &copy);
    return true;
}

} // namespace velto
