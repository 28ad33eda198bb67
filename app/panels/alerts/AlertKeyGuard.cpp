#include "app/panels/alerts/AlertKeyGuard.h"

#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace velto {

namespace {

// A field the writer types into: its keys are words, not answers.
bool isTypingField(const QWidget *widget)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(widget))
        return !line->isReadOnly();
    if (const auto *rich = qobject_cast<const QTextEdit *>(widget))
        return !rich->isReadOnly();
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(widget))
        return !plain->isReadOnly();
    return false;
}

} // namespace

bool AlertKeyGuard::answersAlert(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space || key == Qt::Key_Escape;
}

bool AlertKeyGuard::ignores(int key, qint64 sinceShownMs)
{
    return answersAlert(key) && sinceShownMs >= 0 && sinceShownMs < guardMs;
}

bool AlertKeyGuard::ignoresInField(int key, qint64 sinceShownMs, bool typedInField)
{
    // A space typed into a field is a space; a Return or Escape after the
    // writer typed there is the end of what they typed, read as they typed.
    if (key == Qt::Key_Space || typedInField)
        return false;
    return ignores(key, sinceShownMs);
}

AlertKeyGuard::AlertKeyGuard(QDialog &dialog) : QObject(&dialog)
{
    m_shown.start();
}

void AlertKeyGuard::install(QDialog &dialog)
{
    if (dialog.findChild<AlertKeyGuard *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    auto *guard = new AlertKeyGuard(dialog);
    // The dialog and every button and field in it: a key goes to the one
    // with the keyboard, and the dialog's own filter sees it first.
    dialog.installEventFilter(guard);
    for (QWidget *child : dialog.findChildren<QWidget *>())
        child->installEventFilter(guard);
}

void AlertKeyGuard::present(QDialog &dialog)
{
    install(dialog);
    if (dialog.parentWidget())
        dialog.setWindowModality(Qt::WindowModal);
    dialog.open();
    dialog.raise();
    dialog.activateWindow();
}

bool AlertKeyGuard::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
        if (watched == parent()) {
            m_shown.start();
            m_typedInField = false;
        }
        break;
    case QEvent::ChildAdded:
    case QEvent::ChildPolished:
        // Buttons added later are guarded as well.
        if (auto *child = static_cast<QChildEvent *>(event)->child(); child && child->isWidgetType())
            child->installEventFilter(this);
        break;
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride: {
        const auto *key = static_cast<QKeyEvent *>(event);
        // The keys go where the keyboard is in the dialog, whichever of its
        // widgets passes them on.
        const auto *dialog = static_cast<QDialog *>(parent());
        const bool inField = isTypingField(dialog->focusWidget());
        const bool ignored = inField ? ignoresInField(key->key(), m_shown.elapsed(), m_typedInField)
                                     : ignores(key->key(), m_shown.elapsed());
        if (ignored) {
            event->accept();
            return true;
        }
        if (inField && event->type() == QEvent::KeyPress && !key->text().isEmpty() && !answersAlert(key->key()))
            m_typedInField = true;
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace velto
