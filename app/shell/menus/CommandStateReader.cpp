/*
 * Takes one snapshot of what the command rules need, from the stored preferences, the shared
 * read-aloud controller, the window's model and its composition state. Preferences and reading
 * state come first because they apply without a model; the rest is filled in only when there is
 * one. The result does not follow later changes and has to be read again after them.
 */
#include "app/shell/menus/CommandStateReader.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/analysis/FigureProvenance.h"
#include "app/model/cloud/CloudAccountState.h"
#include "app/model/commands/DocumentCommands.h"
#include "app/model/composition/CompositionState.h"
#include "app/model/core/Preferences.h"
#include "app/model/live/LiveCoEditing.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/readaloud/ReadAloudController.h"
#include "app/model/sync/ProjectSyncHost.h"
#include "app/window/state/MenuPreferences.h"

#include <QDir>
#include <QFileInfo>

#include <vector>

namespace velto {
namespace {

// Never answers None, which is left for the case of no model. A project URL wins over the
// single-file flag.
WindowKind kindOf(const ProjectModel &model)
{
    if (!model.projectURL().isEmpty())
        return WindowKind::Project;
    return model.isSingleFile() ? WindowKind::SingleFile : WindowKind::Empty;
}

// Stops at the first character that is neither space nor tab, without making a trimmed copy. An
// empty query gives false; a line break counts as text.
bool hasText(const QString &query)
{
    return std::any_of(query.begin(), query.end(), [](QChar c) { return c != QLatin1Char(' ') && c != QLatin1Char('\t'); });
}

// The selected item that comes first in binder order, as the model answers
// it, found by walking the tree in place: the menus read it after every
// change, and copying a large binder to find it would cost more than all
// the rest of a refresh.
std::optional<QUuid> primarySelection(const ProjectModel &model)
{
    const IdSet &selection = model.editorSelection();
    // A single id needs no ordering, so it is returned without checking that the tree has it; the
    // caller looks the item up.
    if (selection.size() <= 1)
        return selection.isEmpty() ? std::nullopt : std::optional<QUuid>(*selection.constBegin());
    // Each entry is a list of siblings and the index of the next one to visit. A parent is tested
    // before its children, and they before its next sibling: with A holding B, then C, and B and C
    // selected, the walk tests A, then returns B.
    std::vector<std::pair<const QList<BinderItem> *, qsizetype>> stack{{&model.root().children, 0}};
    while (!stack.empty()) {
        auto &[list, next] = stack.back();
        if (next == list->size()) {
            stack.pop_back();
            continue;
        }
        // The index must advance before the push_back below, which may move the stack's entries
        // and leave `list` and `next` dangling. `item` refers to the tree, not the stack, and
        // stays valid.
        const BinderItem &item = list->at(next++);
        if (selection.contains(item.id))
            return item.id;
        if (!item.children.isEmpty())
            stack.push_back({&item.children, 0});
    }
    // Reached when several ids are selected and none of them is in the tree.
    return std::nullopt;
}

} // namespace

CommandState readCommandState(ProjectModel *model, const Preferences &prefs, const CompositionState *composition)
{
    namespace Keys = MenuPreferences::Keys;
    CommandState state;
    state.previewInWindow = prefs.boolValue(QString::fromLatin1(Keys::previewInWindow));
    state.typewriter = prefs.boolValue(QString::fromLatin1(Keys::typewriterScrolling));
    state.focusMode = prefs.stringValue(QString::fromLatin1(Keys::focusMode), QStringLiteral("off"));
    state.posHighlight = prefs.stringValue(QString::fromLatin1(Keys::posHighlight), QStringLiteral("off"));
    state.styleCheck = prefs.boolValue(QString::fromLatin1(Keys::styleCheck));
    state.styleCategories = prefs.stringValue(QString::fromLatin1(Keys::styleCheckCategories),
                                              QStringLiteral("fillers,cliches,redundancies"));
    state.aiEnabled = prefs.boolValue(QString::fromLatin1(Keys::aiEnabled));
    state.markupMode = prefs.stringValue(QString::fromLatin1(Keys::markupMode), QStringLiteral("full"));
    state.formatBarPlacement = MenuPreferences::formatBarPlacement(prefs);
    state.readAloudRate = prefs.doubleValue(QString::fromLatin1(Keys::readAloudRate));
    state.readAloudSpeaking = ReadAloudController::shared().isSpeaking();
    state.readAloudPaused = ReadAloudController::shared().isPaused();
    // The kind is still None here, so hasModel() answers false and the model's fields keep their
    // defaults.
    if (!model)
        return state;

    state.kind = kindOf(*model);
    if (const std::optional<QUuid> primary = primarySelection(*model)) {
        state.hasPrimarySelection = true;
        // The id may have no item: hasPrimarySelection is then true while both document flags stay
        // false.
        const std::optional<BinderItem> item = model->itemWithID(*primary);
        // The current document and a selected document are the same test.
        state.hasCurrentDocument = item && !item->isFolder && !item->isResource;
        state.hasDocumentSelected = state.hasCurrentDocument;
    }
    state.hasSelection = !model->editorSelection().isEmpty();
    state.activeSelectionHasDocument = DocumentCommands::canDuplicateSelection(*model);
    state.isEditorFocused = model->isEditorFocused();
    state.hasClearTarget = model->editorTarget().hasClearTarget();
    state.hasSearchQuery = hasText(model->searchQuery());
    // "Run Stale Scripts" acts once a script run has recorded its figures.
    state.isScriptFigure = !model->projectURL().isEmpty() &&
                           QFileInfo::exists(QDir(model->projectURL()).filePath(FigureProvenances::fileName));
    state.isLinked = model->serverSync() != nullptr;
    // A linked container without a server sync still counts, so FilesDeletedOnCloud can stay on
    // while SyncNow is off.
    state.isLinkedWorkingCopy = state.isLinked || !model->syncHost().linkedContainer().isEmpty();
    state.viewOnly = model->syncHost().viewOnly();
    state.cloudSignedIn = CloudAccountState::isSignedIn();
    // Only a linked project is asked about live editing; otherwise both flags stay false, which
    // keeps ShowAuthorship off.
    if (state.isLinked) {
        const LiveCoEditing &live = LiveCoEditing::of(*model);
        state.liveSessionOpen = live.liveDoc() != nullptr;
        state.showAuthorship = live.showAuthorship();
    }
    state.groupViewMode = model->groupViewMode();
    state.splitOpen = model->splitDocID().has_value();
    state.thirdOpen = model->thirdDocID().has_value();
    state.showBinder = model->showBinder();
    state.showInspector = model->showInspector();
    state.showPreview = model->showPreview();
    state.isTrackingChanges = model->isTrackingChanges();
    state.revisionPass = model->activeRevisionPass();
    if (composition) {
        state.isComposition = composition->isComposition();
        state.isCanvasComposition = composition->isCanvasComposition();
    }
    return state;
}

} // namespace velto
