/*
 * Decides from a CommandId and a CommandState how a command appears in the menus: on or off,
 * marked, present, and under which title. Each of the four public functions is a switch over the
 * id whose default is the common case: enabled, no check item, the table's title, visible. They
 * don't consult each other, so a command can be marked while it is off, or visible and never on;
 * whoever shows the item has to combine the answers. The predicates in the unnamed namespace hold
 * conditions that groups of commands share, phrased as the reason to disable, which is why
 * isEnabled negates them.
 */
#include "app/shell/menus/CommandState.h"

#include "app/shell/menus/CommandTable.h"
#include "app/model/settings/SettingsPane.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>

namespace velto::CommandRules {
namespace {

using C = CommandId;

// True for the kinds None and Empty; a project or a single file counts as a document window even
// with nothing selected.
bool noDocumentWindow(const CommandState &s) { return s.hasNoProject() && !s.isSingleFile(); }
// A project is target enough by itself; without one there must be a current document.
bool noTarget(const CommandState &s) { return s.hasNoProject() && s.hasNoCurrentDocument(); }
bool noDocumentSelected(const CommandState &s) { return !s.hasModel() || !s.hasDocumentSelected; }
// Commands that change or step through text act in the editor the writer
// types in, whatever the binder's selection (a stacked folder's section
// too), and never while the keyboard is elsewhere.
bool noEditorFocused(const CommandState &s) { return !s.hasModel() || !s.isEditorFocused; }

// Compares the enumerators' numbers, both ends included, so the answer depends on the order in
// which CommandId declares them: a command inserted between the bounds joins the range.
bool inRange(C id, C first, C last) { return int(id) >= int(first) && int(id) <= int(last); }

// Reduces the stored mode to one of three values so that exactly one Markup item is marked: an
// empty or unknown string counts as "full".
QString markupMode(const CommandState &s)
{
    if (s.markupMode == QStringLiteral("simple") || s.markupMode == QStringLiteral("clean"))
        return s.markupMode;
    return QStringLiteral("full");
}

// QT_TRANSLATE_NOOP around the literals below only marks them for extraction under the context
// "CommandTable". This lookup finds them only while translationContext is that same string;
// otherwise it yields the English text.
QString translated(const char *title) { return QCoreApplication::translate(CommandTable::translationContext, title); }

// Puts the mark into the title itself, for items that checked() does not treat as check items:
// Suggesting and the revision passes.
QString ticked(const QString &title, bool on) { return on ? QStringLiteral("✓ ") + title : title; }

} // namespace

// The first test that applies decides. A command without a case falls to the default and is
// enabled, so a new command that needs a project or a document must be added to one of the groups.
bool isEnabled(CommandId id, const CommandState &s)
{
    // Has to come first: a command that changes the project stays off in a view-only window even
    // where its own rule below would allow it.
    if (s.viewOnly && CommandTable::changesProject(id))
        return false;
    // The Format menu: every entry edits the focused editor's text.
    if (inRange(id, C::HeadingsMenu, C::CleanUpText))
        return !noEditorFocused(s);
    // Needs something to clear besides the focused editor. The range test above returns first, so
    // this condition counts only while ClearStyles is declared outside that range.
    if (id == C::ClearStyles)
        return !noEditorFocused(s) && s.hasClearTarget;

    switch (id) {
    // These ask for an open project and nothing else. MoveItemUp, for one, stays on with nothing
    // selected; a narrower condition has to come from the `enabled` function registered with its
    // handler.
    case C::NewDocument:
    case C::NewTypstDocument:
    case C::NewLuaFilter:
    case C::NewFolder:
    case C::ImportMenu:
    case C::ImportResearchFiles:
    case C::ImportWordDocument:
    case C::ImportMarkdownFile:
    case C::ImportScrivenerProject:
    case C::ImportScript:
    case C::ImportWebPage:
    case C::ExportProjectAsTemplate:
    case C::SaveAs:
    case C::SaveACopy:
    case C::ReplaceInProject:
    case C::CollectionsMenu:
    case C::MoveItemMenu:
    case C::MoveItemUp:
    case C::MoveItemDown:
    case C::IndentItem:
    case C::OutdentItem:
    case C::ViewEditor:
    case C::ViewCorkboard:
    case C::ViewCorkboardEditor:
    case C::ViewOutline:
    case C::ViewCanvas:
    case C::ArrangeByLabel:
    case C::ArrangeByStatus:
    case C::OutlinerMode:
    case C::CommandPalette:
    case C::SplitEditor:
    case C::ThirdPane:
    case C::ExpandAll:
    case C::CollapseAll:
    case C::ShowFormatBar:
    case C::ShowPreview:
    case C::ShowInspector:
    case C::ToggleBinderAndInspector:
    case C::QuickOpen:
    case C::GoToNavigator:
    case C::GoToMenu:
    case C::NavigateBack:
    case C::NavigateForward:
    case C::PreviousDocument:
    case C::NextDocument:
    case C::Bookmarks:
    case C::BookmarkThisDocument:
    case C::GraphView:
    case C::TodaysJournalEntry:
    case C::JournalPanel:
    case C::RecoverSyncedEdits:
    case C::ProjectSettings:
    case C::RenameProject:
    case C::ShowResearchFolder:
    case C::CleanUpUnusedFiles:
    case C::FiguresAndTables:
    case C::NameIndex:
    case C::TagIndex:
    case C::SprintMenu:
    case C::ReferenceFromDOI:
    case C::ReferenceFromZotero:
    case C::Suggesting:
    case C::MarkupMenu:
    case C::RevisionModeMenu:
    case C::ImportReviewFromWord:
    case C::ImportReviewFromPDF:
    case C::BuildResponseToReviewers:
    case C::AskSummarizeReview:
    case C::ChatWithAI:
    case C::CheckManuscript:
    case C::CheckBibliographyHealth:
    case C::ProjectHealth:
    case C::CompareManuscript:
    case C::CompileProject:
    case C::ExportAgain:
    case C::CompilePDFPandoc:
    case C::CompilePDFQuarto:
    case C::CompilePDFTypst:
    case C::CompileWord:
    case C::CompileLaTeX:
    case C::CompileTypstSource:
    case C::CompileEPUB:
    case C::CompileMarkdown:
        return !s.hasNoProject();

    case C::Print:
    case C::PrintEditorText:
    case C::OpenInEditor:
    case C::OpenInQuickReference:
    case C::OpenInDefaultApp:
        return !noTarget(s);
    // A single-file window has these too, which is why FindInProject gets another title there.
    case C::Save:
    case C::FindInProject:
    case C::ShowBinder:
    case C::CommentsAndSuggestions:
    case C::ShowInFileManager:
        return !noDocumentWindow(s);

    // hasCurrentDocument is false for a folder or a resource, so selecting one turns these off in
    // a project as well.
    case C::Rename:
    case C::TakeSnapshot:
    case C::TakeSnapshotWithName:
    case C::BrowseSnapshots:
    case C::RevertToSaved:
    case C::BrowseAllVersions:
    case C::CleanUpTrackedChanges:
    case C::RemoveMarksFromDocument:
    case C::ReviewChangesBar:
    case C::MarkAsReviewed:
        return !s.hasNoCurrentDocument();

    case C::NextChange:
    case C::PreviousChange:
    case C::AcceptChange:
    case C::RejectChange:
    case C::AddComment:
    case C::SuggestEdit:
    case C::RewriteSelection:
        return !noEditorFocused(s);

    case C::InsertTemplateMenu:
        return !noDocumentSelected(s);

    case C::SaveCurrentSearch:
        return s.hasModel() && s.hasSearchQuery;
    case C::Duplicate:
        return s.hasModel() && s.activeSelectionHasDocument;
    // Off while an editor has the keyboard, so the command cannot take a binder item away while
    // the writer edits text.
    case C::MoveToTrash:
        return s.hasModel() && !s.isEditorFocused && !s.hasNoProject();
    case C::ShowPreviewWindow:
    case C::ShowReferences:
    case C::SetUpExternalTools:
    case C::ExploreExampleProject:
    case C::AddStarterSnippets:
        return s.hasModel();
    // Off in an active freeform view. ActualSize has no case here and stays on, retitled "Zoom to
    // Fit" by title().
    case C::IncreaseTextSize:
    case C::DecreaseTextSize:
    case C::ResetTextSize:
        return !s.isFreeformActive();
    case C::MoveToCloud:
        // A cloud working copy is on the cloud already.
        return !s.hasNoProject() && s.canMoveToCloud && !s.isLinkedWorkingCopy;
    // Sync Now acts only on a project kept in step with the cloud service;
    // any other project is already saved as the writer types.
    case C::SyncNow:
    case C::RescanResources:
        return s.hasModel() && s.isLinked;
    // Also once syncing stopped: what was kept stays beside the project.
    case C::FilesDeletedOnCloud:
        return s.hasModel() && s.isLinkedWorkingCopy;
    // A shared project compiles through its own route, another through
    // the signed-in account.
    case C::CompileOnCloud:
        return !s.hasNoProject() && (s.isLinked || s.cloudSignedIn);
    case C::ShowAuthorship:
        return s.hasModel() && s.liveSessionOpen;
    case C::RunStaleScripts:
        return s.hasModel() && s.isScriptFigure;
    // The two composition flags keep the command on while the mode runs, so it can be left again
    // even when the selection is no longer a document.
    case C::CompositionMode:
        return s.hasModel()
            && (s.isComposition || s.isCanvasComposition || s.groupViewMode == QStringLiteral("freeform")
                || s.hasDocumentSelected);
    case C::AuthorEntry:
        return s.hasModel() && s.hasPrimarySelection;
    // Any value but "off" turns these on, an empty string included.
    case C::HighlightNouns:
    case C::HighlightVerbs:
    case C::HighlightAdjectives:
    case C::HighlightAdverbs:
    case C::HighlightConjunctions:
        return s.posHighlight != QStringLiteral("off");
    case C::StyleFillers:
    case C::StyleCliches:
    case C::StyleRedundancies:
    case C::StyleEchoes:
    case C::StyleCustom:
        return s.styleCheck;
    case C::StyleCheckPaused:
    case C::StyleCustomHint:
        return false;
    case C::ShowMyEdits:
        return s.hasModel() && s.isTrackingChanges;
    case C::ExportSelectedDocument:
        return !s.hasNoProject() && s.hasSelection;
    default:
        return true;
    }
}

// False and nullopt differ: false is a check item without its mark. Most cases read the setting
// alone, so the style categories keep their marks while the style check is off.
std::optional<bool> checked(CommandId id, const CommandState &s)
{
    // Splitting compares whole names. In "nouns,adverbs" the name "verbs" is not found, where a
    // substring search would match inside "adverbs". Blanks are not trimmed, so the stored list
    // must have none after its commas.
    const auto posOn = [&](const char *name) {
        return s.posHighlight.split(QLatin1Char(',')).contains(QString::fromLatin1(name));
    };
    // With the default "fillers,cliches,redundancies" those three items are marked, and
    // StyleEchoes and StyleCustom are not.
    const auto styleOn = [&](const char *name) {
        return s.styleCategories.split(QLatin1Char(',')).contains(QString::fromLatin1(name));
    };
    switch (id) {
    case C::ShowBinder:
        return s.hasModel() ? s.showBinder : true;
    case C::ShowFormatBar:
        return s.formatBarPlacement != QStringLiteral("none");
    case C::ShowPreview:
        return s.hasModel() && s.showPreview;
    case C::ShowInspector:
        return s.hasModel() && s.showInspector;
    case C::ShowAuthorship:
        return s.hasModel() && s.showAuthorship;
    case C::TypewriterScrolling:
        return s.typewriter;
    case C::FocusOff:
        return s.focusMode == QStringLiteral("off");
    case C::FocusParagraph:
        return s.focusMode == QStringLiteral("paragraph");
    case C::FocusSentence:
        return s.focusMode == QStringLiteral("sentence");
    case C::FocusedWriting:
        // Derived from the two settings and not stored: typewriter scrolling with focusMode
        // "sentence" marks it, and turning either off clears it.
        return s.typewriter && s.focusMode != QStringLiteral("off");
    case C::EnableSyntaxHighlight:
        return s.posHighlight != QStringLiteral("off");
    case C::HighlightNouns:
        return posOn("nouns");
    case C::HighlightVerbs:
        return posOn("verbs");
    case C::HighlightAdjectives:
        return posOn("adjectives");
    case C::HighlightAdverbs:
        return posOn("adverbs");
    case C::HighlightConjunctions:
        return posOn("conjunctions");
    case C::EnableStyleCheck:
        return s.styleCheck;
    case C::StyleFillers:
        return styleOn("fillers");
    case C::StyleCliches:
        return styleOn("cliches");
    case C::StyleRedundancies:
        return styleOn("redundancies");
    case C::StyleEchoes:
        return styleOn("echoes");
    case C::StyleCustom:
        return styleOn("custom");
    case C::MarkupFull:
        return markupMode(s) == QStringLiteral("full");
    case C::MarkupSimple:
        return markupMode(s) == QStringLiteral("simple");
    case C::MarkupNone:
        return markupMode(s) == QStringLiteral("clean");
    case C::ReadingSlow:
        // The rate is a floating-point preference, so it is compared with a tolerance. A rate of
        // 0.5 is 0.1 away from 0.4 and 0.08 from 0.58, and none of the three reading items is
        // marked.
        return std::abs(s.readAloudRate - 0.4) < 1e-9;
    case C::ReadingNormal:
        return s.readAloudRate <= 0;
    case C::ReadingFast:
        return std::abs(s.readAloudRate - 0.58) < 1e-9;
    default:
        return std::nullopt;
    }
}

// A case that breaks ends at the table's title below, so only the exceptional wording needs to be
// spelled out here.
QString title(CommandId id, const CommandState &s)
{
    switch (id) {
    case C::StyleCustomHint:
        // The list is a setting of the Writing pane, named as it is named there.
        return translated(QT_TRANSLATE_NOOP("CommandTable", "Edit the Custom word list in %1."))
            .arg(SettingsPanes::menuPath(SettingsPane::writing));
    case C::FindInProject:
        if (s.isSingleFile())
            return translated(QT_TRANSLATE_NOOP("CommandTable", "Find in File…"));
        break;
    case C::SplitEditor:
        if (s.splitOpen)
            return translated(QT_TRANSLATE_NOOP("CommandTable", "Close Split Editor"));
        break;
    case C::ThirdPane:
        if (s.thirdOpen)
            return translated(QT_TRANSLATE_NOOP("CommandTable", "Close Third Pane"));
        break;
    case C::ToggleBinderAndInspector:
        // One visible panel is enough for "Hide"; "Show" needs a model with both panels hidden.
        return s.sidePanelsVisible() ? translated(QT_TRANSLATE_NOOP("CommandTable", "Hide Binder & Inspector"))
                                     : translated(QT_TRANSLATE_NOOP("CommandTable", "Show Binder & Inspector"));
    case C::ActualSize:
        if (s.isFreeformActive())
            return translated(QT_TRANSLATE_NOOP("CommandTable", "Zoom to Fit"));
        break;
    case C::CompositionMode:
        if (s.hasModel() && (s.isComposition || s.isCanvasComposition))
            return translated(QT_TRANSLATE_NOOP("CommandTable", "Exit Composition Mode"));
        break;
    case C::ReadAloud:
        if (s.readAloudSpeaking)
            return translated(QT_TRANSLATE_NOOP("CommandTable", "Stop Reading"));
        break;
    case C::PauseReading:
        if (s.readAloudPaused)
            return translated(QT_TRANSLATE_NOOP("CommandTable", "Resume Reading"));
        break;
    case C::Suggesting:
        return ticked(CommandTable::title(id), s.hasModel() && s.isTrackingChanges);
    // The pass is the distance from RevisionPassOff: revisionPass 2 ticks RevisionPass2, and 0
    // ticks RevisionPassOff. This holds only while CommandId declares these six consecutively.
    case C::RevisionPassOff:
    case C::RevisionPass1:
    case C::RevisionPass2:
    case C::RevisionPass3:
    case C::RevisionPass4:
    case C::RevisionPass5:
        return ticked(CommandTable::title(id),
                      s.hasModel() && s.revisionPass == int(id) - int(C::RevisionPassOff));
    default:
        break;
    }
    return CommandTable::title(id);
}

bool isVisible(CommandId id, const CommandState &s)
{
    switch (id) {
    // Hidden only in a single-file window. An empty window still shows them, disabled, because
    // isEnabled asks for a project.
    case C::TodaysJournalEntry:
    case C::JournalPanel:
        return !(s.hasModel() && s.isSingleFile());
    // This case and the next are opposites, so exactly one of the two preview items is in the
    // menu.
    case C::ShowPreviewWindow:
        return s.previewInWindow;
    case C::ShowPreview:
        return !s.previewInWindow;
    case C::StyleCheckPaused:
        return s.hasModel() && s.revisionPass >= 1;
    case C::CheckGrammarWithSpelling:
        return false; // no grammar checker on Linux
    // isEnabled does not look at aiEnabled, so a caller that runs commands must ask for visibility
    // as well.
    case C::RewriteSelection:
    case C::AskSummarizeReview:
    case C::ChatWithAI:
    case C::AIProviderMenu:
        return s.aiEnabled;
    default:
        return true;
    }
}

} // namespace velto::CommandRules
