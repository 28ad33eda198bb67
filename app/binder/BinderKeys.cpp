/*
 * Turns a key press into an Outcome. Opening and closing folders, deleting and changing the
 * selection are carried out here, while renaming, creating documents and moving the focus go back
 * to the caller as an action to perform. Keys that concern one row take it from anchorOf, run over
 * the tree root and the editor selection; Delete, Backspace and Escape work on the whole
 * selection. A default Outcome means ignored, so a case that finds nothing to do returns {} and
 * the key travels on.
 */
#include "app/binder/BinderKeys.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/binder/BinderDropRules.h"
#include "app/binder/BinderRows.h"
#include "app/model/binder/BinderOperations.h"
#include "app/model/binder/BinderPlacement.h"
#include "app/model/project/ProjectModel.h"

namespace velto {

namespace {

BinderKeys::Outcome handled()
{
    return {BinderKeys::Action::handled, std::nullopt};
}

void setExpanded(ProjectModel &model, const QUuid &id, bool open)
{
    // The set is copied, changed and put back whole, then saved at once, so the model's open
    // folders and the saved ones stay in step.
    IdSet expanded = model.expandedFolders();
    if (open)
        expanded.insert(id);
    else
        expanded.remove(id);
    model.setExpandedFolders(expanded);
    model.saveExpandedFolders();
}

} // namespace

BinderKeys::Outcome BinderKeys::handle(ProjectModel &model, BinderOperations &operations, int key,
                                       Qt::KeyboardModifiers modifiers, bool renaming)
{
    const bool command = modifiers.testFlag(Qt::ControlModifier);
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    const bool isReturn = key == Qt::Key_Return || key == Qt::Key_Enter;
    // Must stay above the renaming check, or the shortcut would stop working while a title is
    // being edited. With Shift but no anchor it falls back to a plain new document.
    if (isReturn && command) {
        const std::optional<QUuid> anchor = BinderDropRules::anchorOf(model.root(), model.editorSelection());
        if (shift && anchor)
            return {Action::newChildDocument, anchor};
        return {Action::newDocument, anchor};
    }
    if (renaming)
        return {};

    const std::optional<QUuid> anchor = BinderDropRules::anchorOf(model.root(), model.editorSelection());
    switch (key) {
    case Qt::Key_Right: {
        if (!anchor)
            return {};
        const std::optional<BinderItem> item = model.itemWithID(*anchor);
        if (!item || !BinderRows::canOpen(*item) || model.expandedFolders().contains(*anchor))
            return {};
        setExpanded(model, *anchor, true);
        return handled();
    }
    case Qt::Key_Left: {
        if (!anchor)
            return {};
        // Left works in two steps: an open row closes and stays selected, and the next press
        // selects its parent. A row directly under the root has no parent to select, so the key is
        // ignored there.
        if (model.expandedFolders().contains(*anchor)) {
            setExpanded(model, *anchor, false);
            return handled();
        }
        const std::optional<ItemLocation> location = model.locateItem(*anchor);
        if (!location || location->parentID == model.root().id)
            return {};
        model.setEditorSelection({location->parentID});
        return handled();
    }
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        if (!anchor || !BinderPlacement::canMoveItem(model, *anchor) || !model.itemWithID(*anchor))
            return {};
        return {Action::rename, anchor};
    }
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        if (model.editorSelection().isEmpty())
            return {};
        operations.deleteItems(model.editorSelection());
        return handled();
    case Qt::Key_Escape:
        if (model.editorSelection().isEmpty())
            return {};
        model.setEditorSelection({});
        return handled();
    case Qt::Key_Tab:
        if (shift)
            return {};
        return {Action::focusGroupView, std::nullopt};
    case Qt::Key_Backtab:
        return {};
    default:
        return {};
    }
}

} // namespace velto
