#pragma once

#include "app/editor/EditorInputs.h"

#include <QUuid>

namespace velto {

class Preferences;
class ProjectModel;

// The writing room's editor: the ordinary editor's configuration of the
// document (every shared setting the same), on the room's own text size
// and zoom, over a transparent background, without review marks, remote
// carets or a search highlight, and with Escape leaving the room. A binder
// item that no longer exists counts as an ordinary document.
namespace CompositionEditorInputs {

EditorInputs build(const Preferences &prefs, ProjectModel &model, const QUuid &docID,
                   std::function<void()> leave);

} // namespace CompositionEditorInputs

} // namespace velto
