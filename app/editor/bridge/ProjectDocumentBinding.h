#pragma once

#include "app/editor/EditorInputs.h"

namespace velto {

class ProjectModel;

// The binding of an editor to a binder document of a project: reads the
// document's text through the model and publishes through the model's
// document text operation (which autosaves, keeps version copies, tracks
// changes and tells collaborators), by way of the window's views of the
// document (DocumentViews), which show the edit in every other editor of it.
// A binding that outlives its model reads nothing and writes nothing.
DocumentBinding projectDocumentBinding(ProjectModel &model, const QUuid &id);

} // namespace velto
