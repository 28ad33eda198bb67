#pragma once

#include "app/editor/EditorInputs.h"

#include <QUuid>

namespace velto {

class ProjectModel;

// The review model's part of an editor's inputs: the document's revision
// marks and the passages of its open suggestions (each found at the first
// place its quote occurs; a suggestion whose quote is gone is not shown).
namespace ReviewInputs {

QColor suggestionColor();
void fill(ProjectModel &model, const QUuid &documentID, EditorInputs &inputs);

} // namespace ReviewInputs
} // namespace velto
