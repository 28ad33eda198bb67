#include "app/shell/menus/ReviewCommands.h"

#include "app/shell/menus/ContentCommands.h"

#include "app/editor/EditorCoordinator.h"
#include "app/editor/MarkdownEditor.h"
#include "app/editor/format/EditorCommands.h"
#include "app/model/core/NotificationBus.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/project/ProjectServices.h"
#include "app/model/tracking/ReviewStamps.h"
#include "app/model/tracking/TrackedBaselines.h"
#include "app/shell/menus/CommandController.h"
#include "app/shell/menus/CommandId.h"
#include "app/window/content/EditorPaneRow.h"
#include "app/window/content/ProjectContentView.h"

#include <QPointer>

namespace velto::ReviewCommands {

namespace {

using C = CommandId;

using ContentCommands::focusedEditor;
using ContentCommands::viewedEditor;

} // namespace

void registerAll(CommandController &commands, ProjectContentView &content)
{
    QPointer<ProjectContentView> view(&content);

    // Format actions of the editor, by their action words.
    const std::pair<CommandId, const char *> formats[] = {
        {C::Underline, "underline"},
        {C::Subscript, "subscript"},
        {C::Superscript, "superscript"},
        {C::AddWikilink, "wikilink"},
        {C::AddDate, "date"},
        {C::AddHorizontalRule, "hr"},
        {C::AddPageBreak, "pagebreak"},
        {C::SplitAtSelection, "splitAtSelection"},
        {C::SplitWithSelectionAsTitle, "splitWithTitle"},
    };
    for (const auto &[id, action] : formats) {
        const QString word = QString::fromLatin1(action);
        commands.registerHandler(
            id,
            [view, word] {
                if (MarkdownEditor *editor = focusedEditor(view))
                    editor->commands().applyFormat(word);
            },
            [view] {
                MarkdownEditor *editor = focusedEditor(view);
                return editor && editor->commands().isEditable();
            });
    }

    // Stepping through the tracked changes of the document shown.
    for (const bool forward : {true, false}) {
        commands.registerHandler(
            forward ? C::NextChange : C::PreviousChange,
            [view, forward] {
                if (MarkdownEditor *editor = focusedEditor(view))
                    editor->commands().selectAdjacentChange(forward);
            },
            [view] {
                MarkdownEditor *editor = focusedEditor(view);
                return editor && editor->commands().hasChanges();
            });
    }

    // The writer's edits since Suggesting was turned on, as suggestions.
    QPointer<ProjectModel> model(&content.model());
    commands.registerHandler(
        C::ShowMyEdits,
        [model] {
            if (model)
                TrackedBaselines::showMyEdits(*model);
        },
        [model] { return model && model->isTrackingChanges(); });

    // The Edit menu's find items run the editor's own find and hold its keys.
    const std::pair<CommandId, MarkdownEditor::FindCommand> finds[] = {
        {C::Find, MarkdownEditor::FindCommand::find},
        {C::FindNext, MarkdownEditor::FindCommand::findNext},
        {C::FindPrevious, MarkdownEditor::FindCommand::findPrevious},
        {C::UseSelectionForFind, MarkdownEditor::FindCommand::useSelection},
    };
    for (const auto &[id, find] : finds) {
        commands.registerHandler(
            id,
            [view, find] {
                if (MarkdownEditor *editor = viewedEditor(view))
                    editor->runFindCommand(find);
            },
            [view] {
                const MarkdownEditor *editor = viewedEditor(view);
                return editor && editor->coordinator().currentDocID.has_value();
            });
    }

    // Print Editor Text: the editor holding the keyboard focus prints its
    // text (the others ignore the request), so the item needs one.
    commands.registerHandler(
        C::PrintEditorText, [] { NotificationBus::instance().post(NotificationBus::Name::PrintEditor); },
        [view] {
            const MarkdownEditor *editor = focusedEditor(view);
            return editor && editor->coordinator().currentDocID.has_value();
        });

    // The selected document, reviewed by the writer today.
    commands.registerHandler(
        C::MarkAsReviewed,
        [model] {
            const std::optional<QUuid> primary = model ? model->primarySelectionID() : std::nullopt;
            if (!primary)
                return;
            QString name = model->services().collaboratorName ? model->services().collaboratorName() : QString();
            if (name.trimmed().isEmpty())
                name = QStringLiteral("Me");
            ReviewStamps::markReviewed(*model, *primary, name);
        },
        [model] { return model && model->primarySelectionID().has_value(); });
}

} // namespace velto::ReviewCommands
