#pragma once

#include "VeltoCore/model/BinderShape.h"

#include <QPointer>
#include <QUndoCommand>

namespace velto {

class BinderOperations;

// One rearrangement of the binder on the window's undo stack. It holds two
// arrangements and no item contents: undo brings the binder back to the
// arrangement before the edit, redo to the one undo left behind, each time
// keeping items that were moved or created in between where they are.
class StructureUndoCommand final : public QUndoCommand {
public:
    // Pushed after the edit was made: the first redo (the push) does nothing.
    StructureUndoCommand(BinderOperations *operations, BinderShape before, BinderShape after,
                         const QString &actionName);

    void undo() override;
    void redo() override;

private:
    QPointer<BinderOperations> m_operations;
    // What undo restores, and the arrangement recorded right after the edit.
    BinderShape m_undoRestore;
    BinderShape m_undoAfter;
    // The same for redo, recorded by the last undo.
    BinderShape m_redoRestore;
    BinderShape m_redoAfter;
    bool m_pushed = false;
};

} // namespace velto
