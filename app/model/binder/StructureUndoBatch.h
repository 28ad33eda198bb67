#pragma once

#include <QPointer>
#include <QString>

class QUndoStack;

namespace velto {

class BinderOperations;

// Gathers the undo steps of several binder edits made for one gesture (a
// drop of several rows, say) into one step named `actionName`, so Undo
// takes the whole gesture back at once. A gesture that changed nothing
// leaves no step. Scoped: the step closes when the batch goes.
class StructureUndoBatch {
public:
    StructureUndoBatch(BinderOperations &operations, const QString &actionName);
    ~StructureUndoBatch();
    StructureUndoBatch(const StructureUndoBatch &) = delete;
    StructureUndoBatch &operator=(const StructureUndoBatch &) = delete;

private:
    QPointer<QUndoStack> m_stack;
};

} // namespace velto
