/*
 * Connects the editing, finding and review commands of a window to the editor, the project model
 * and the review model. Most registrations pair an action with a test that tells whether the
 * command is enabled, and both look up the editor, document or selection anew at each call.
 * registerAll covers what needs the content view and includes the review model's own commands,
 * while registerReviewViews needs only the model and the sheet registry. Closures hold the model
 * and the view through QPointers, because they stay with the controller after registration
 * returns.
 */
#include "app/shell/menus/ReviewCommands.h"

#include "app/shell/menus/ContentCommands.h"

#include "app/editor/EditorCoordinator.h"
#include "app/editor/MarkdownEditor.h"
#include "app/editor/format/EditorCommands.h"
#include "app/model/core/NotificationBus.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/project/ProjectServices.h"
#include "app/model/review/PdfReviewImport.h"
#include "app/model/review/ProjectReview.h"
#include "app/model/review/ResponseToReviewers.h"
#include "app/model/review/ReviewWindowState.h"
#include "app/model/review/TrackedChangeReview.h"
#include "app/model/review/RevisionMarks.h"
#include "app/model/templates/StarterSnippets.h"
#include "app/model/templates/TemplateExport.h"
#include "app/model/tracking/ReviewStamps.h"
#include "app/model/tracking/TrackedBaselines.h"
#include "app/shell/menus/CommandController.h"
#include "app/shell/menus/CommandId.h"
#include "app/window/content/EditorPaneRow.h"
#include "app/window/RootWindowSheets.h"
#include "app/window/content/ProjectContentView.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QPointer>

namespace velto::ReviewCommands {

namespace {

using C = CommandId;

using ContentCommands::focusedEditor;
using ContentCommands::viewedEditor;

} // namespace

namespace {

// The review model's commands: revision marks, the PDF review import, the
// response letter, starter snippets and the template export.
void registerReviewModelCommands(CommandController &commands, ProjectContentView &content)
{
    QPointer<ProjectModel> model(&content.model());
    QPointer<ProjectContentView> view(&content);
    const auto hasProject = [model] { return model && !model->projectURL().isEmpty(); };

    // Revision passes: the marks of the current document, or of all.
    commands.registerHandler(
        C::RemoveMarksFromDocument,
        [model] {
            // A model that has gone is treated like a project without a current document: both
            // give an empty optional, and nothing is cleared.
            if (const std::optional<BinderItem> current = model ? model->currentDocumentItem() : std::nullopt)
                ProjectReview::of(*model).revisionMarks().clear(current->id);
        },
        [model] {
            // Needs a current document that actually carries marks, so the command goes off again
            // once they are cleared.
            const std::optional<BinderItem> current = model ? model->currentDocumentItem() : std::nullopt;
            return current && ProjectReview::of(*model).revisionMarks().hasMarks(current->id);
        });
    commands.registerHandler(
        C::RemoveAllRevisionMarks,
        [model] {
            // An empty optional in place of a document id means every document, unlike the handler
            // above, which passes one id.
            if (model)
                ProjectReview::of(*model).revisionMarks().clear(std::nullopt);
        },
        [model] { return model && !model->projectURL().isEmpty(); });

    commands.registerHandler(
        C::ImportReviewFromPDF,
        [model, view] {
            // Tested again although the enabled test asks the same, since the project may have
            // changed since that test last ran.
            if (!model || model->projectURL().isEmpty())
                return;
            QFileDialog dialog(view ? view->window() : nullptr, QCoreApplication::translate("ReviewCommands", "Import Review from PDF"));
            dialog.setLabelText(QFileDialog::Accept, QCoreApplication::translate("ReviewCommands", "Import"));
            dialog.setFileMode(QFileDialog::ExistingFile);
            // Both spellings of the extension are listed because name filters can be
            // case-sensitive, depending on the platform.
            dialog.setNameFilter(QCoreApplication::translate("ReviewCommands", "PDF documents (*.pdf *.PDF)"));
            // exec() runs its own event loop, in which the project can be closed, so the model is
            // tested again after the dialog returns and before it is dereferenced.
            if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty() || !model)
                return;
            PdfReviewImport::importPDFReview(*model, dialog.selectedFiles().constFirst());
        },
        hasProject);
    commands.registerHandler(
        C::BuildResponseToReviewers,
        [model] {
            if (model)
                ResponseToReviewers::build(*model, false);
        },
        hasProject);
    commands.registerHandler(
        C::AddStarterSnippets,
        [model] {
            if (!model)
                return;
            // The number of snippets added, zero included, decides the notice, so the writer gets
            // an answer even when there was nothing to add.
            const int added = StarterSnippets::addStarterSnippets(*model);
            model->showNotice(StarterSnippets::notice(added), QStringLiteral("text.badge.plus"));
        },
        hasProject);
    commands.registerHandler(
        C::ExportProjectAsTemplate,
        [model, view] {
            if (!model || model->projectURL().isEmpty())
                return;
            // Saves before the file dialog opens, so edits still pending in the project are
            // written ahead of the export.
            model->saveAll();
            // Proposes a file next to the project, not inside it: a project at /work/Novel that is
            // named "Novel" gives /work/Novel.veltotemplate.
            const QString proposed = QDir(QFileInfo(model->projectURL()).absolutePath())
                                         .filePath(model->projectName() + QStringLiteral(".veltotemplate"));
            const QString target = QFileDialog::getSaveFileName(view ? view->window() : nullptr,
                                                                QCoreApplication::translate("ReviewCommands", "Export Project Template"), proposed,
                                                                QCoreApplication::translate("ReviewCommands", "Project templates (*.veltotemplate)"));
            // An empty name means the dialog was cancelled. The model and its location are tested
            // again, as the project can close while the dialog is open.
            if (target.isEmpty() || !model || model->projectURL().isEmpty())
                return;
            // A status that tests false carries the error, which is shown to the writer; success
            // passes without a message.
            const Status written = TemplateExport::exportTemplate(*model, target);
            if (!written)
                model->presentError(written.error());
        },
        hasProject);
}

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
    // The table is local to this function, so each closure gets its own copy of the action word
    // rather than a pointer into it.
    for (const auto &[id, action] : formats) {
        const QString word = QString::fromLatin1(action);
        commands.registerHandler(
            id,
            [view, word] {
                if (MarkdownEditor *editor = focusedEditor(view))
                    editor->commands().applyFormat(word);
            },
            [view] {
                // Formatting changes the text, so a focused editor is not enough: it must also be
                // editable.
                MarkdownEditor *editor = focusedEditor(view);
                return editor && editor->commands().isEditable();
            });
    }

    // Stepping through the tracked changes of the document shown: with the
    // review bar on screen, the bar's walk (so the bar shows where it is),
    // else from the caret.
    for (const bool forward : {true, false}) {
        // Each pass registers one command, with the direction copied into the closure: Next Change
        // for true, Previous Change for false.
        commands.registerHandler(
            forward ? C::NextChange : C::PreviousChange,
            [view, forward] {
                MarkdownEditor *editor = focusedEditor(view);
                if (!editor)
                    return;
                // The view is used here without a test of its own; this relies on the early return
                // above when no editor was found for it.
                ProjectReview &review = ProjectReview::of(view->model());
                if (review.windowState().isReviewBarShown())
                    review.changes().stepReview(forward);
                else
                    editor->commands().selectAdjacentChange(forward);
            },
            [view] {
                // Stepping only moves through the text, so a document that cannot be edited still
                // offers it as long as it holds changes.
                MarkdownEditor *editor = focusedEditor(view);
                return editor && editor->commands().hasChanges();
            });
    }

    // Accepting or rejecting resolves a tracked change: with the review bar
    // on screen the bar's change (so its walk goes on from there), else the
    // one at the caret. A document that holds none does not offer it.
    for (const bool accept : {true, false}) {
        commands.registerHandler(
            accept ? C::AcceptChange : C::RejectChange,
            [view, accept] {
                MarkdownEditor *editor = focusedEditor(view);
                if (!editor)
                    return;
                ProjectReview &review = ProjectReview::of(view->model());
                if (review.windowState().isReviewBarShown())
                    review.changes().resolveCurrentChange(accept);
                else
                    accept ? editor->commands().acceptChangeAtCaret() : editor->commands().rejectChangeAtCaret();
            },
            [view] {
                MarkdownEditor *editor = focusedEditor(view);
                // Unlike stepping, resolving a change rewrites the text, so the editor must be
                // editable as well.
                return editor && editor->commands().isEditable() && editor->commands().hasChanges();
            });
    }

    // The writer's edits since Suggesting was turned on, as suggestions.
    QPointer<ProjectModel> model(&content.model());
    // Offered only while the model is tracking changes.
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
    // These use viewedEditor where the format commands use focusedEditor, and ask only for an open
    // document, not an editable one, so searching also works in text that cannot be changed.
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
        C::PrintEditorText,
        [model] {
            // The request is posted for the model and names no editor. The enabled test below
            // looks for a focused editor with a document, so that there is one to answer it.
            if (model)
                NotificationBus::instance().postFor(model, NotificationBus::Name::PrintEditor);
        },
        [view] {
            const MarkdownEditor *editor = focusedEditor(view);
            return editor && editor->coordinator().currentDocID.has_value();
        });

    registerReviewModelCommands(commands, content);

    // The selected document, reviewed by the writer today.
    commands.registerHandler(
        C::MarkAsReviewed,
        [model] {
            // The action takes the primary selection at the moment it runs; with no model or no
            // selection, nothing is stamped.
            const std::optional<QUuid> primary = model ? model->primarySelectionID() : std::nullopt;
            if (!primary)
                return;
            // The name comes from an optional callback. If that is not set, or returns only
            // spaces, the stamp is signed "Me". Trimming serves the test alone: a name with outer
            // spaces is passed on as it is.
            QString name = model->services().collaboratorName ? model->services().collaboratorName() : QString();
            if (name.trimmed().isEmpty())
                name = QStringLiteral("Me");
            ReviewStamps::markReviewed(*model, *primary, name);
        },
        [model] { return model && model->primarySelectionID().has_value(); });
}

// The registry is consulted only while registering; no closure keeps the pointer, so it need not
// outlive this call on their account.
void registerReviewViews(CommandController &commands, ProjectModel &model, const SheetRegistry *sheets)
{
    QPointer<ProjectModel> weak(&model);
    // A toggle takes three functions: one that applies the new state, one that reports the current
    // state, and one that tells whether the command is enabled. The bar's state lives in the
    // window state alone, so no second copy can drift from it.
    commands.registerToggle(
        C::ReviewChangesBar,
        [weak](bool on) {
            if (weak)
                ProjectReview::of(*weak).windowState().setReviewBarShown(on);
        },
        [weak] { return weak && ProjectReview::of(*weak).windowState().isReviewBarShown(); },
        [weak] { return weak && weak->primarySelectionID().has_value(); });
    // The bar can also be shown or hidden by other means than this command, so each change
    // refreshes the controller. Passing the controller as the context object ends the connection
    // when it is destroyed, which keeps the captured reference from being used afterwards.
    ReviewWindowState *state = &ProjectReview::of(model).windowState();
    QObject::connect(state, &ReviewWindowState::reviewBarShownChanged, &commands, [&commands] { commands.refresh(); });

    // The current document's snapshots and earlier versions, in their sheets.
    const auto browse = [&commands, weak, sheets](CommandId id, ProjectSheet sheet,
                                                 void (ReviewWindowState::*target)(const std::optional<QUuid> &)) {
        // Without its dialog the command gets no handler at all, rather than one that would
        // present a missing sheet.
        if (!sheets || !sheets->has(sheet))
            return;
        commands.registerHandler(
            id,
            [weak, sheet, target] {
                // Target is a pointer to the setter that receives the document's id, which lets
                // one closure serve both sheets. The id is set before the sheet is presented, so
                // the sheet can find its document when it opens.
                const std::optional<BinderItem> current = weak ? weak->currentDocumentItem() : std::nullopt;
                if (!current)
                    return;
                (ProjectReview::of(*weak).windowState().*target)(current->id);
                weak->sheets().present(sheet);
            },
            [weak] { return weak && weak->currentDocumentItem().has_value() && !weak->projectURL().isEmpty(); });
    };
    browse(C::BrowseSnapshots, ProjectSheet::Snapshots, &ReviewWindowState::setSnapshotsDocID);
    browse(C::BrowseAllVersions, ProjectSheet::VersionBrowser, &ReviewWindowState::setVersionBrowserDocID);
}

} // namespace velto::ReviewCommands
