#include "app/model/binder/StructureUndoBatch.h"

#include "app/model/binder/BinderOperations.h"

#include <QUndoCommand>
#include <QUndoStack>

namespace velto {

StructureUndoBatch::StructureUndoBatch(BinderOperations &operations, const QString &actionName)
    : m_stack(operations.undoStack())
{
    if (m_stack)
        m_stack->beginMacro(actionName);
}

StructureUndoBatch::~StructureUndoBatch()
{
    if (!m_stack)
        return;
    m_stack->endMacro();
    // Inside an enclosing batch nothing can be undone yet: that one decides.
    if (!m_stack->canUndo())
        return;
    // The stack keeps an empty step too; an obsolete command is dropped
    // when it is undone, which for an empty one changes nothing.
    const QUndoCommand *last = m_stack->command(m_stack->index() - 1);
    if (last && last->childCount() == 0) {
        const_cast<QUndoCommand *>(last)->setObsolete(true);
        m_stack->undo();
    }
}

} // namespace velto
