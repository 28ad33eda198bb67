#pragma once

class QMainWindow;
class QUndoStack;

namespace velto {

class CommandController;
class ProjectModel;

// File ▸ Import ▸ Word Review…: asks for the reviewed .docx and runs the
// import with its progress window; one import at a time per window, whose
// edits go on the window's undo stack.
void registerWordReviewImport(CommandController &commands, ProjectModel &model, QMainWindow *window,
                              QUndoStack *undoStack);

} // namespace velto
