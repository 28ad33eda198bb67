/*
 * Takes the ordinary editor's configuration of a document and overrides the parts that differ in
 * the writing room. The overrides have to follow EditorConfiguration::build(), which would
 * otherwise fill them in again.
 */
#include "app/window/composition/CompositionEditorInputs.h"

#include "app/editor/rules/EditorPreferences.h"
#include "app/model/composition/CompositionSettings.h"
#include "app/model/project/ProjectModel.h"
#include "app/window/state/EditorConfiguration.h"

namespace velto::CompositionEditorInputs {

EditorInputs build(const Preferences &prefs, ProjectModel &model, const QUuid &docID, std::function<void()> leave)
{
    BinderItem item = model.itemWithID(docID).value_or(BinderItem());
    // The fallback item has no ID of its own, so the requested one is set in either case.
    item.id = docID;
    EditorInputs inputs = EditorConfiguration::build(prefs, model, item);
    inputs.sizing = EditorPreferences::Sizing::composition;
    // Zoom multiplies the room's text size: 16 at a zoom of 1.5 gives 24.
    inputs.fontSize = CompositionSettings::effectiveFontSize(prefs) * CompositionSettings::zoomFactor(prefs);
    inputs.fitsContent = false;
    inputs.transparentBackground = true;
    inputs.searchHighlight.reset();
    inputs.isLua = false;
    inputs.isBib = false;
    inputs.revisionMarks.clear();
    inputs.suggestionMarks.clear();
    inputs.commentMarks.clear();
    inputs.remoteCursors.clear();
    inputs.authorshipMarks.clear();
    inputs.onSetSelectionAsTitle = nullptr;
    inputs.onSelectionChange = nullptr;
    inputs.onEscape = std::move(leave);
    return inputs;
}

} // namespace velto::CompositionEditorInputs
