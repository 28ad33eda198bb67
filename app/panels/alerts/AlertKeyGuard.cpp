#include "app/panels/alerts/AlertKeyGuard.h"

#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace velto {

bool AlertKeyGuard::answersAlert(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space || key == Qt::Key_Escape;
}

bool AlertKeyGuard::ignores(int key, qint64 sinceShownMs)
{
    return answersAlert(key) && sinceShownMs >= 0 && sinceShownMs < guardMs;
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
        if (watched == parent())
            m_shown.start();
        break;
    case QEvent::ChildAdded:
    case QEvent::ChildPolished:
        // Buttons added later are guarded as well.
        if (auto *child = static_cast<QChildEvent *>(event)->child(); child && child->isWidgetType())
            child->installEventFilter(this);
        break;
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
        if (ignores(static_cast<QKeyEvent *>(event)->key(), m_shown.elapsed())) {
            event->accept();
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace velto
