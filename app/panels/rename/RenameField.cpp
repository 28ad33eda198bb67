#include "app/panels/rename/RenameField.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

namespace velto {

RenameField::RenameField(const QString &text, QWidget *parent) : QLineEdit(text, parent), m_session(text)
{
    setFrame(false);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    // No background of its own: the field sits where the title was drawn.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    setPalette(palette);
    setCursorPosition(0);
}

void RenameField::setBoundText(const QString &text)
{
    if (text != this->text())
        setText(text);
}

bool RenameField::event(QEvent *event)
{
    // The keys that end the rename are the field's, never a window
    // shortcut's.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier ||
            key->modifiers() == Qt::ShiftModifier) {
            switch (key->key()) {
            case Qt::Key_Escape:
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
                event->accept();
                return true;
            default:
                break;
            }
        }
    }
    // Tab and Shift+Tab end the rename instead of moving the focus on.
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            end(m_session.finish(text()));
            return true;
        }
    }
    if (event->type() == QEvent::Show)
        takeFocusOnce();
    return QLineEdit::event(event);
}

void RenameField::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        end(m_session.finish(text()));
        return;
    case Qt::Key_Escape:
        event->accept();
        if (!m_session.isFinished())
            setText(m_session.startValue());
        end(m_session.cancel());
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // Kept here: a list behind the field would move its rows.
        event->accept();
        return;
    default:
        QLineEdit::keyPressEvent(event);
    }
}

void RenameField::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // Another window or a menu taking the focus for a moment does not end
    // the rename; clicking elsewhere in the window does.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    end(m_session.finish(text()));
}

void RenameField::takeFocusOnce()
{
    if (m_didFocus || !window())
        return;
    m_didFocus = true;
    QWidget *current = QApplication::focusWidget();
    if (current && current != this && current->window() == window())
        m_priorFocus = current;
    QPointer<RenameField> self(this);
    QTimer::singleShot(0, this, [self] {
        if (!self || !self->isVisible())
            return;
        self->setFocus(Qt::OtherFocusReason);
        self->selectAll();
    });
}

void RenameField::end(const std::optional<RenameSession::Result> &result)
{
    if (!result)
        return;
    if (text() != result->text)
        setText(result->text);
    if (m_priorFocus && m_priorFocus->isVisible() && m_priorFocus->window() == window())
        m_priorFocus->setFocus(Qt::OtherFocusReason);
    else if (hasFocus())
        clearFocus();
    emit committed(result->text, result->changed);
}

} // namespace velto
