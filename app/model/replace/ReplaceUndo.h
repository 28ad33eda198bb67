#pragma once

#include "app/model/replace/ProjectReplace.h"

#include <QPointer>
#include <QUndoCommand>

namespace velto {

class ProjectModel;

// Replace in Project as one step of the window's undo history ("Undo
// Replace in Project"): undoing puts back every document it changed, open
// ones through the model and files byte for byte (on a worker, in the
// order the steps were taken), and redoing puts the
// replaced texts back. A document changed again since is left as it is,
// and the writer is told.
class ReplaceUndoCommand final : public QUndoCommand {
public:
    // `changes` are already made: the first redo (when pushed) does nothing.
    ReplaceUndoCommand(ProjectModel &model, QList<ProjectReplace::Change> changes);

    void undo() override;
    void redo() override;

    // Blocks until every step's files are written and told to their
    // projects (for a caller that must see the end, such as a test).
    static void waitForFiles();

private:
    void apply(bool forward);

    QPointer<ProjectModel> m_model;
    QList<ProjectReplace::Change> m_changes;
    bool m_done = true;
};

// The window's undo stack of project edits, for the parts of the window
// that push onto it (none while the window has none).
namespace ProjectUndo {
void attach(ProjectModel &model, QUndoStack *stack);
QUndoStack *stack(ProjectModel &model);
} // namespace ProjectUndo

} // namespace velto
