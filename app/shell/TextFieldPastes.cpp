#include "app/shell/TextFieldPastes.h"

#include "app/widgets/ClipboardOffer.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace velto {

namespace {

// A field whose text Qt's text control edits, reached by its keys or,
// through its viewport, by its clicks.
bool isTextControlField(QObject *watched)
{
    const auto edits = [](QObject *object) {
        return qobject_cast<QTextEdit *>(object) || qobject_cast<QPlainTextEdit *>(object);
    };
    if (edits(watched))
        return true;
    auto *area = qobject_cast<QAbstractScrollArea *>(watched->parent());
    return area && area->viewport() == watched && edits(area);
}

} // namespace

TextFieldPasteGuard::TextFieldPasteGuard(QObject *parent) : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool TextFieldPasteGuard::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
        if (static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste) && isTextControlField(watched)
            && !clipboardOffersData(QClipboard::Clipboard)) {
            // Taken here, so neither the field nor Edit ▸ Paste's shortcut
            // pastes nothing.
            event->accept();
            return true;
        }
        return false;
    case QEvent::MouseButtonRelease:
        return static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton && isTextControlField(watched)
               && !clipboardOffersData(QClipboard::Selection);
    default:
        return false;
    }
}

} // namespace velto
