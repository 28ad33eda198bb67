#include "app/shell/TextFieldDrops.h"

#include "app/editor/view/CitationTextView.h"
#include "app/model/core/ItemDragFormat.h"
#include "app/widgets/DropTaking.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace velto {

namespace {

// The text field a drag event is delivered to (a line edit, or a text
// edit through its viewport), or none.
QWidget *textFieldOf(QObject *watched)
{
    if (auto *line = qobject_cast<QLineEdit *>(watched))
        return line;
    QObject *candidate = watched;
    if (auto *area = qobject_cast<QAbstractScrollArea *>(watched->parent()); area && area->viewport() == watched)
        candidate = area;
    if (qobject_cast<CitationTextView *>(candidate))
        return nullptr; // the editor's own rules
    if (qobject_cast<QPlainTextEdit *>(candidate) || qobject_cast<QTextEdit *>(candidate))
        return static_cast<QWidget *>(candidate);
    return nullptr;
}

} // namespace

TextFieldDropGuard::TextFieldDropGuard(QObject *parent) : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool TextFieldDropGuard::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) || m_redelivering)
        return false;
    QWidget *field = textFieldOf(watched);
    if (!field)
        return false;
    auto *drop = static_cast<QDropEvent *>(event);
    if (drop->mimeData() && drop->mimeData()->hasFormat(ItemDragFormat::binderRows())) {
        drop->ignore();
        return true;
    }
    const QObject *source = drop->source();
    const bool fromElsewhere = source != field && source != watched;
    if (type != QEvent::Drop || !fromElsewhere || drop->proposedAction() != Qt::MoveAction
        || !drop->possibleActions().testFlag(Qt::CopyAction))
        return false;
    // The field takes the drop as it would, and the drag hears it was a copy.
    m_redelivering = true;
    QCoreApplication::sendEvent(watched, drop);
    m_redelivering = false;
    DropTaking::takeIf(*drop, drop->isAccepted());
    return true;
}

} // namespace velto
