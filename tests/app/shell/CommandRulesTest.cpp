// The menu commands' rules over (window kind × selection × model state),
// without a window: enabled, checked and title for every command.

#include "support/ShellTestSupport.h"

#include "app/editor/bars/FormatBar.h"
#include "app/model/binder/BinderPlacement.h"
#include "app/shell/menus/CommandState.h"
#include "app/shell/menus/CommandTable.h"
#include "app/shell/menus/ShortcutList.h"

#include <gtest/gtest.h>

#include <QSet>
#include <functional>
#include <map>

namespace velto {
namespace {

using C = CommandId;

// The selection half of the matrix. Folder means that something is selected but no document comes
// with it, which separates the commands that need a selection from those that need a document.
enum class Selection { Nothing, Folder, Document };

// One cell of window kind by selection. stateFor() turns it into the flags that both the command
// rules and holds() read.
struct Case {
    WindowKind kind;
    Selection selection;
};

// Builds the smallest state a case implies and leaves every other flag at its CommandState
// default. A project with a folder selected gets both selection flags and none of the document
// flags; with a document selected it gets all five. Tests that need something more, such as a
// focused editor or a search query, set it on the returned copy.
CommandState stateFor(const Case &c)
{
    CommandState s;
    s.kind = c.kind;
    // Nothing can be selected without a window, so no window with a document selected yields the
    // same state as no window with nothing selected. The kind is stored before this return, so a
    // project without a selection is still a project.
    if (c.kind == WindowKind::None || c.selection == Selection::Nothing)
        return s;
    // Both flags are set because the rules read different ones: Needs::Selection looks at the
    // primary selection, Needs::ProjectSelection at hasSelection.
    s.hasSelection = true;
    s.hasPrimarySelection = true;
    // The document flags rise and fall together here, so a state from this helper satisfies
    // CurrentDocument and SelectedDocument in the same cases. A test that has to tell the two
    // apart must set the flags itself.
    const bool document = c.selection == Selection::Document;
    s.hasCurrentDocument = document;
    s.hasDocumentSelected = document;
    s.activeSelectionHasDocument = document;
    return s;
}

// When each command may be chosen, as the menus describe it.
enum class Needs {
    Always,
    Model,            // a document window in front
    Project,          // a project window
    DocumentWindow,   // a project or a single file
    CurrentDocument,  // the editor shows a document
    Target,           // a project, or a current document
    SelectedDocument, // the primary selection is a plain document
    Selection,        // anything selected
    ProjectSelection, // a project with anything selected
    FocusedEditor,    // an editor has the keyboard (whatever is selected)
    ProjectNotTyping, // a project, and no editor has the keyboard
    Nothing,          // text that cannot be chosen
};

// The expected answer, worked out from the flags alone without calling CommandRules, so that the
// two sides of the comparison stay independent. A new value of Needs takes a case here as well as
// its commands in needsTable().
bool holds(Needs needs, const CommandState &s)
{
    // Every kind but None counts, so an Empty window meets Needs::Model while it fails
    // Needs::Project and Needs::DocumentWindow.
    const bool model = s.kind != WindowKind::None;
    const bool project = s.kind == WindowKind::Project;
    switch (needs) {
    case Needs::Always:
        return true;
    case Needs::Model:
        return model;
    case Needs::Project:
        return project;
    case Needs::DocumentWindow:
        return project || s.kind == WindowKind::SingleFile;
    case Needs::CurrentDocument:
        return model && s.hasCurrentDocument;
    // The project alone is enough, and only other windows need a document. A project with nothing
    // selected passes, while a single file without a current document does not.
    case Needs::Target:
        return project || (model && s.hasCurrentDocument);
    case Needs::SelectedDocument:
        return model && s.hasDocumentSelected;
    case Needs::Selection:
        return model && s.hasPrimarySelection;
    case Needs::ProjectSelection:
        return project && s.hasSelection;
    case Needs::FocusedEditor:
        return model && s.isEditorFocused;
    // Not simply the reverse of FocusedEditor: with no editor focused, a single-file window meets
    // neither of the two.
    case Needs::ProjectNotTyping:
        return project && !s.isEditorFocused;
    case Needs::Nothing:
        return false;
    }
    // Every case above returns, so only a value outside the enum gets here, and it counts as
    // disabled.
    return false;
}

// The rule expected for each command, built once on the first call and shared by reference
// afterwards. It describes a state with no special flags set; commands that also depend on a flag
// of their own are listed for the plain state here and tried with the flag in
// FlagRulesFollowTheirFlag.
const std::map<C, Needs> &needsTable()
{
    static const std::map<C, Needs> table = [] {
        std::map<C, Needs> t;
        // Plain assignment into the map: an id named in two groups silently keeps the rule of the
        // later one, so moving a command to another group means removing it from the old one.
        const auto set = [&t](std::initializer_list<C> ids, Needs needs) {
            for (C id : ids)
                t[id] = needs;
        };
        set({C::NewProject, C::NewFile, C::OpenProject, C::OpenFile, C::OpenSharedProject, C::OpenRecentMenu,
             C::ClearRecentProjects, C::NewWindow, C::WelcomeWindow, C::CloseWindow, C::Quit, C::Undo, C::Redo,
             C::Cut, C::Copy, C::Paste, C::SelectAll, C::CopyAsRichText, C::Find, C::FindNext, C::FindPrevious,
             C::UseSelectionForFind, C::SpellingMenu, C::ShowSpellingAndGrammar, C::CheckDocumentNow,
             C::CheckSpellingWhileTyping, C::CheckGrammarWithSpelling, C::CorrectSpellingAutomatically,
             C::Preferences, C::ZoomIn, C::ZoomOut, C::ActualSize, C::IncreaseTextSize, C::DecreaseTextSize,
             C::ResetTextSize, C::SnapshotsMenu, C::FileHistoryMenu, C::RunResearchScript, C::TypewriterScrolling,
             C::FocusMenu, C::FocusOff, C::FocusParagraph, C::FocusSentence, C::FocusedWriting, C::Sprint15,
             C::Sprint25, C::Sprint45, C::EndSprint, C::SyntaxHighlightMenu, C::EnableSyntaxHighlight,
             C::StyleCheckMenu, C::EnableStyleCheck, C::MarkupFull, C::MarkupSimple, C::MarkupNone,
             C::RevisionPassOff, C::RevisionPass1, C::RevisionPass2, C::RevisionPass3, C::RevisionPass4,
             C::RevisionPass5, C::RemoveAllRevisionMarks, C::ReadAloudMenu, C::ReadAloud, C::PauseReading,
             C::ReadingSlow, C::ReadingNormal, C::ReadingFast, C::AIProviderMenu, C::CompileLog, C::Help,
             C::Tutorial, C::Website, C::Support, C::ReleaseNotes, C::CompileToolsAndLicenses, C::CheckForUpdates,
             C::About, C::FindMenu, C::BinderMenu, C::OpenItemMenu, C::ZoomMenu, C::TextSizeMenu},
            Needs::Always);
        set({C::ShowPreviewWindow, C::ShowReferences, C::SetUpExternalTools, C::ExploreExampleProject,
             C::AddStarterSnippets},
            Needs::Model);
        set({C::NewDocument, C::NewTypstDocument, C::NewLuaFilter, C::NewFolder, C::ImportMenu,
             C::ImportResearchFiles, C::ImportWordDocument, C::ImportMarkdownFile, C::ImportScrivenerProject,
             C::ImportScript, C::ImportWebPage, C::ExportProjectAsTemplate, C::SaveAs, C::SaveACopy,
             C::ReplaceInProject, C::CollectionsMenu, C::MoveItemMenu, C::MoveItemUp, C::MoveItemDown, C::IndentItem,
             C::OutdentItem, C::ViewEditor, C::ViewCorkboard, C::ViewCorkboardEditor, C::ViewOutline, C::ViewCanvas,
             C::ArrangeByLabel, C::ArrangeByStatus, C::OutlinerMode, C::CommandPalette, C::SplitEditor, C::ThirdPane, C::ExpandAll,
             C::CollapseAll, C::ShowFormatBar, C::ShowPreview, C::ShowInspector, C::ToggleBinderAndInspector,
             C::QuickOpen, C::GoToNavigator, C::GoToMenu, C::NavigateBack, C::NavigateForward, C::PreviousDocument,
             C::NextDocument, C::Bookmarks, C::BookmarkThisDocument, C::GraphView, C::TodaysJournalEntry,
             C::JournalPanel, C::MoveToCloud, C::RecoverSyncedEdits, C::ProjectSettings,
             C::RenameProject, C::ShowResearchFolder, C::CleanUpUnusedFiles, C::FiguresAndTables, C::NameIndex,
             C::TagIndex, C::SprintMenu, C::ReferenceFromDOI, C::ReferenceFromZotero, C::Suggesting, C::MarkupMenu,
             C::RevisionModeMenu, C::ImportReviewFromWord, C::ImportReviewFromPDF, C::BuildResponseToReviewers,
             C::AskSummarizeReview, C::ChatWithAI, C::CheckManuscript, C::CheckBibliographyHealth, C::ProjectHealth,
             C::CompareManuscript, C::CompileProject, C::ExportAgain, C::CompilePDFPandoc, C::CompilePDFQuarto,
             C::CompilePDFTypst, C::CompileWord, C::CompileLaTeX, C::CompileTypstSource, C::CompileEPUB,
             C::CompileMarkdown},
            Needs::Project);
        set({C::Save, C::FindInProject, C::ShowBinder, C::CommentsAndSuggestions, C::ShowInFileManager},
            Needs::DocumentWindow);
        set({C::Rename, C::TakeSnapshot, C::TakeSnapshotWithName, C::BrowseSnapshots, C::RevertToSaved,
             C::BrowseAllVersions, C::CleanUpTrackedChanges, C::RemoveMarksFromDocument, C::ReviewChangesBar,
             C::MarkAsReviewed},
            Needs::CurrentDocument);
        set({C::Print, C::PrintEditorText, C::OpenInEditor, C::OpenInQuickReference, C::OpenInDefaultApp},
            Needs::Target);
        set({C::InsertTemplateMenu, C::Duplicate, C::CompositionMode}, Needs::SelectedDocument);
        // What changes or steps through text needs the editor the writer
        // types in, in a stacked folder's section too.
        set({C::NextChange, C::PreviousChange, C::AcceptChange, C::RejectChange, C::AddComment, C::SuggestEdit,
             C::RewriteSelection},
            Needs::FocusedEditor);
        // Covers a whole run of the enum, both ends included, so the order of CommandId matters
        // here. A command inserted between HeadingsMenu and ClearStyles is expected to need a
        // focused editor without being named, and one moved out of the run loses its rule unless a
        // group lists it. Being assigned after the groups above, the run also overrides them.
        for (int id = int(C::HeadingsMenu); id <= int(C::ClearStyles); ++id)
            t[C(id)] = Needs::FocusedEditor;
        set({C::MoveToTrash}, Needs::ProjectNotTyping);
        set({C::AuthorEntry}, Needs::Selection);
        set({C::StyleCheckPaused, C::StyleCustomHint, C::SaveCurrentSearch, C::RunStaleScripts, C::RescanResources,
             C::SyncNow, C::FilesDeletedOnCloud, C::CompileOnCloud, C::ShowAuthorship,
             C::ShowMyEdits, C::HighlightNouns, C::HighlightVerbs, C::HighlightAdjectives, C::HighlightAdverbs,
             C::HighlightConjunctions, C::StyleFillers, C::StyleCliches, C::StyleRedundancies, C::StyleEchoes,
             C::StyleCustom},
            Needs::Nothing); // each also needs a state flag; covered below
        set({C::ExportSelectedDocument}, Needs::ProjectSelection);
        return t;
    }();
    return table;
}

// Ties three things together: the menu entries, the CommandId enum and needsTable(). A new command
// fails here until it has exactly one menu entry and an expected rule.
TEST(CommandRulesTest, EveryCommandHasOnePlaceInTheMenuBarAndARule)
{
    QSet<int> placed;
    for (const MenuEntry &entry : CommandTable::entries()) {
        // Entries with noCommand stand for no command, so they may occur many times without
        // counting as duplicates.
        if (entry.id == noCommand)
            continue;
        // Checked before the insert; the other way round, every entry would find itself and fail.
        EXPECT_FALSE(placed.contains(int(entry.id))) << entry.title;
        placed.insert(int(entry.id));
    }
    // Counts through the ids rather than the entries, because a command left out of the menus
    // could not be noticed from the entries. This takes the ids to run from 0 to commandCount - 1
    // without gaps.
    for (std::size_t id = 0; id < commandCount; ++id) {
        EXPECT_TRUE(placed.contains(int(id))) << "command " << id << " is in no menu";
        EXPECT_TRUE(needsTable().count(C(id))) << CommandTable::title(C(id)).toStdString();
    }
}

// Tries every command in 4 kinds × 3 selections × 2 typing states, 24 in all, and compares in both
// directions, so a command enabled too often fails just like one enabled too rarely. For
// MoveToTrash in a project with a folder selected, the rule expects enabled while typing is false
// and disabled while it is true.
TEST(CommandRulesTest, EnablingFollowsWindowKindAndSelection)
{
    const WindowKind kinds[] = {WindowKind::None, WindowKind::Empty, WindowKind::SingleFile, WindowKind::Project};
    const Selection selections[] = {Selection::Nothing, Selection::Folder, Selection::Document};
    for (WindowKind kind : kinds) {
        for (Selection selection : selections) {
            for (bool typing : {false, true}) {
                CommandState state = stateFor({kind, selection});
                // Without a window no editor can have the keyboard, so for WindowKind::None both
                // passes test the same state, although the failure message still prints the loop's
                // typing value. Focus is set even when nothing is selected, since FocusedEditor
                // must hold whatever the selection is.
                state.isEditorFocused = typing && kind != WindowKind::None;
                for (const auto &[id, needs] : needsTable()) {
                    EXPECT_EQ(CommandRules::isEnabled(id, state), holds(needs, state))
                        << CommandTable::title(id).toStdString() << " kind " << int(kind) << " selection "
                        << int(selection) << " typing " << typing;
                }
            }
        }
    }
}

// Commands whose rule reads one flag of the state besides the window.
TEST(CommandRulesTest, FlagRulesFollowTheirFlag)
{
    // A command and the one change that should take it from disabled to enabled in a project with
    // nothing selected.
    struct Row {
        C id;
        std::function<void(CommandState &)> turnOn;
    };
    // Two rows for the same command mean that either flag is enough alone: CompileOnCloud is
    // enabled by isLinked and, in a separate state, by cloudSignedIn. The value given for
    // HighlightVerbs names only nouns, because the item must be available whenever highlighting is
    // on, not just when verbs are among the highlighted words.
    const Row rows[] = {
        {C::SaveCurrentSearch, [](CommandState &s) { s.hasSearchQuery = true; }},
        {C::RunStaleScripts, [](CommandState &s) { s.isScriptFigure = true; }},
        {C::RescanResources, [](CommandState &s) { s.isLinked = true; }},
        {C::SyncNow, [](CommandState &s) { s.isLinked = true; }},
        // What was kept stays reachable once syncing stopped.
        {C::FilesDeletedOnCloud, [](CommandState &s) { s.isLinkedWorkingCopy = true; }},
        {C::CompileOnCloud, [](CommandState &s) { s.isLinked = true; }},
        {C::CompileOnCloud, [](CommandState &s) { s.cloudSignedIn = true; }},
        {C::ShowAuthorship, [](CommandState &s) { s.liveSessionOpen = true; }},
        {C::ShowMyEdits, [](CommandState &s) { s.isTrackingChanges = true; }},
        {C::HighlightVerbs, [](CommandState &s) { s.posHighlight = QStringLiteral("nouns"); }},
        {C::StyleEchoes, [](CommandState &s) { s.styleCheck = true; }},
        {C::ExportSelectedDocument, [](CommandState &s) { s.hasSelection = true; }},
    };
    for (const Row &row : rows) {
        // A fresh state for each row keeps one row's flag from enabling the next row's command.
        // Nothing is selected, since ExportSelectedDocument would otherwise be enabled before its
        // flag is turned on.
        CommandState state = stateFor({WindowKind::Project, Selection::Nothing});
        // The check before the change proves that the flag is what enables the command; without it
        // a command that is always enabled would pass.
        EXPECT_FALSE(CommandRules::isEnabled(row.id, state)) << CommandTable::title(row.id).toStdString();
        row.turnOn(state);
        EXPECT_TRUE(CommandRules::isEnabled(row.id, state)) << CommandTable::title(row.id).toStdString();
    }

    // From here one state is changed step by step, so each check depends on the changes made above
    // it.
    CommandState project = stateFor({WindowKind::Project, Selection::Document});
    project.isEditorFocused = true;
    EXPECT_FALSE(CommandRules::isEnabled(C::MoveToTrash, project)) << "the editor deletes text instead";
    project.hasClearTarget = false;
    EXPECT_FALSE(CommandRules::isEnabled(C::ClearStyles, project));
    // Bold still works without a clear target, which shows that hasClearTarget holds back
    // ClearStyles and not the formatting commands in general.
    EXPECT_TRUE(CommandRules::isEnabled(C::Bold, project));
    EXPECT_TRUE(CommandRules::isEnabled(C::MoveToCloud, project));
    project.isLinkedWorkingCopy = true;
    EXPECT_FALSE(CommandRules::isEnabled(C::MoveToCloud, project)) << "a cloud working copy is there already";
    // Put back before the next check. With the working copy flag still set, MoveToCloud would be
    // disabled for that reason and canMoveToCloud would go untested.
    project.isLinkedWorkingCopy = false;
    project.canMoveToCloud = false;
    EXPECT_FALSE(CommandRules::isEnabled(C::MoveToCloud, project));

    // The canvas is an exception to the table above: CompositionMode normally needs a selected
    // document and IncreaseTextSize is normally always enabled. Here the first is enabled with
    // nothing selected and the second is not.
    CommandState canvas = stateFor({WindowKind::Project, Selection::Nothing});
    canvas.groupViewMode = QStringLiteral("freeform");
    EXPECT_TRUE(CommandRules::isEnabled(C::CompositionMode, canvas)) << "the canvas needs no selection";
    EXPECT_FALSE(CommandRules::isEnabled(C::IncreaseTextSize, canvas));
    EXPECT_EQ(CommandRules::title(C::ActualSize, canvas), QStringLiteral("Zoom to Fit"));
    // Composition mode takes precedence over the canvas: with groupViewMode still "freeform", the
    // text size command and the ordinary title of ActualSize come back.
    canvas.isComposition = true;
    EXPECT_TRUE(CommandRules::isEnabled(C::IncreaseTextSize, canvas));
    EXPECT_EQ(CommandRules::title(C::ActualSize, canvas), QStringLiteral("Actual Size"));
    EXPECT_EQ(CommandRules::title(C::CompositionMode, canvas), QStringLiteral("Exit Composition Mode"));
}

TEST(CommandRulesTest, TitlesAndChecksFollowTheState)
{
    // A command with its title before and after one change of the state.
    struct Row {
        C id;
        std::function<void(CommandState &)> change;
        QString before;
        QString after;
    };
    // For these commands the check mark is part of the title itself, written as "✓ " in front, so
    // it is compared as text and not through checked(). The RevisionPassOff row runs the other
    // way: Off carries the mark at first and loses it once a pass is chosen.
    const Row titles[] = {
        {C::FindInProject, [](CommandState &s) { s.kind = WindowKind::SingleFile; }, QStringLiteral("Find in Project…"),
         QStringLiteral("Find in File…")},
        {C::SplitEditor, [](CommandState &s) { s.splitOpen = true; }, QStringLiteral("Split Editor"),
         QStringLiteral("Close Split Editor")},
        {C::ThirdPane, [](CommandState &s) { s.thirdOpen = true; }, QStringLiteral("Third Pane"),
         QStringLiteral("Close Third Pane")},
        {C::ToggleBinderAndInspector, [](CommandState &s) { s.showBinder = false; },
         QStringLiteral("Hide Binder & Inspector"), QStringLiteral("Show Binder & Inspector")},
        {C::Suggesting, [](CommandState &s) { s.isTrackingChanges = true; }, QStringLiteral("Suggesting"),
         QStringLiteral("✓ Suggesting")},
        {C::RevisionPass3, [](CommandState &s) { s.revisionPass = 3; }, QStringLiteral("Pass 3 — Green"),
         QStringLiteral("✓ Pass 3 — Green")},
        {C::RevisionPassOff, [](CommandState &s) { s.revisionPass = 2; }, QStringLiteral("✓ Off"),
         QStringLiteral("Off")},
    };
    for (const Row &row : titles) {
        CommandState state = stateFor({WindowKind::Project, Selection::Document});
        // Set by hand so that the ToggleBinderAndInspector row starts from "Hide" and its change
        // to false can turn the title to "Show".
        state.showBinder = true;
        EXPECT_EQ(CommandRules::title(row.id, state), row.before);
        row.change(state);
        EXPECT_EQ(CommandRules::title(row.id, state), row.after);
    }

    // Without a document window: the binder reads shown, the panes hidden.
    const CommandState none;
    // checked() has three answers: true, false, or no value for a command that is no check item.
    EXPECT_EQ(CommandRules::checked(C::ShowBinder, none), true);
    EXPECT_EQ(CommandRules::checked(C::ShowPreview, none), false);
    EXPECT_EQ(CommandRules::checked(C::ShowInspector, none), false);
    EXPECT_EQ(CommandRules::title(C::ToggleBinderAndInspector, none), QStringLiteral("Hide Binder & Inspector"));
    // No value is not the same as false. Bold has no mark to show at all, while ShowAuthorship on
    // the next line is a check item that is currently off.
    EXPECT_EQ(CommandRules::checked(C::Bold, none), std::nullopt);
    EXPECT_EQ(CommandRules::checked(C::ShowAuthorship, none), false);

    // The authorship colours: a check item that acts only during a live
    // session, and keeps its mark while the session is away.
    CommandState live = stateFor({WindowKind::Project, Selection::Document});
    live.showAuthorship = true;
    EXPECT_EQ(CommandRules::checked(C::ShowAuthorship, live), true);
    // The mark and the enabling are separate: showAuthorship alone gives the mark, and only
    // liveSessionOpen makes the item available.
    EXPECT_FALSE(CommandRules::isEnabled(C::ShowAuthorship, live));
    live.liveSessionOpen = true;
    EXPECT_TRUE(CommandRules::isEnabled(C::ShowAuthorship, live));

    // Starts from a state without a window, so these marks come from the preference values alone.
    // The changes add up from one check to the next.
    CommandState prefs;
    // A stored mode that matches none of the known ones reads as full markup, so one of the markup
    // items is still marked.
    prefs.markupMode = QStringLiteral("something else");
    EXPECT_EQ(CommandRules::checked(C::MarkupFull, prefs), true);
    prefs.typewriter = true;
    EXPECT_EQ(CommandRules::checked(C::FocusedWriting, prefs), false) << "focus mode is off";
    // FocusedWriting is marked only when typewriter scrolling and a focus mode are both on. With
    // typewriter alone it was false just above; adding "sentence" makes it true and marks
    // FocusSentence as well.
    prefs.focusMode = QStringLiteral("sentence");
    EXPECT_EQ(CommandRules::checked(C::FocusedWriting, prefs), true);
    EXPECT_EQ(CommandRules::checked(C::FocusSentence, prefs), true);
    // The value is a comma-separated list, and each item looks for its own word in it:
    // "nouns,adverbs" marks HighlightAdverbs but not HighlightVerbs.
    prefs.posHighlight = QStringLiteral("nouns,adverbs");
    EXPECT_EQ(CommandRules::checked(C::HighlightAdverbs, prefs), true);
    EXPECT_EQ(CommandRules::checked(C::HighlightVerbs, prefs), false);
    prefs.formatBarPlacement = QStringLiteral("none");
    EXPECT_EQ(CommandRules::checked(C::ShowFormatBar, prefs), false);
    // Nothing above set a reading speed, so this holds the default: Normal is the marked one.
    EXPECT_EQ(CommandRules::checked(C::ReadingNormal, prefs), true);
}

// Visibility is a separate question from enabling: isVisible() decides whether an item is in the
// menu at all, isEnabled() whether it can be chosen there.
TEST(CommandRulesTest, OptionalGroupsComeAndGo)
{
    CommandState state = stateFor({WindowKind::SingleFile, Selection::Document});
    EXPECT_FALSE(CommandRules::isVisible(C::JournalPanel, state)) << "no journal in a single-file window";
    EXPECT_TRUE(CommandRules::isVisible(C::JournalPanel, CommandState{})) << "shown, disabled, without a window";
    EXPECT_FALSE(CommandRules::isVisible(C::ChatWithAI, state));
    state.aiEnabled = true;
    EXPECT_TRUE(CommandRules::isVisible(C::ChatWithAI, state));
    // ShowPreview and ShowPreviewWindow stand in for each other: previewInWindow decides which of
    // the two is visible, and the checks on both sides of the change make sure that they swap and
    // never appear together.
    EXPECT_TRUE(CommandRules::isVisible(C::ShowPreview, state));
    EXPECT_FALSE(CommandRules::isVisible(C::ShowPreviewWindow, state));
    state.previewInWindow = true;
    EXPECT_FALSE(CommandRules::isVisible(C::ShowPreview, state));
    EXPECT_TRUE(CommandRules::isVisible(C::ShowPreviewWindow, state));
    EXPECT_FALSE(CommandRules::isVisible(C::StyleCheckPaused, state));
    // StyleCheckPaused appears once a revision pass is active; the check just above shows it
    // hidden while no pass is chosen.
    state.revisionPass = 1;
    EXPECT_TRUE(CommandRules::isVisible(C::StyleCheckPaused, state));
}

// Checks the command table against the reserved keys first, then the reserved-key rule itself with
// keys on both sides of it, so that the first part cannot pass because the rule recognises
// nothing.
TEST(CommandRulesTest, ShortcutsStayClearOfTheDesktopsKeys)
{
    for (std::size_t id = 0; id < commandCount; ++id) {
        const QKeySequence sequence = CommandTable::shortcut(C(id));
        EXPECT_FALSE(CommandTable::isReservedByDesktop(sequence)) << sequence.toString().toStdString();
        const MenuEntry *entry = CommandTable::find(C(id));
        // An assert rather than an expectation, because the next check reads through the pointer.
        ASSERT_NE(entry, nullptr);
        // Every written shortcut parses.
        EXPECT_EQ(sequence.isEmpty(), *entry->shortcut == '\0') << entry->shortcut;
        EXPECT_FALSE(CommandTable::title(C(id)).contains(QChar(0x2318))) << "no platform glyphs in titles";
    }
    // GNOME, KDE Plasma, Xfce and the window managers of their kind.
    for (const char *taken : {"Ctrl+Alt+L", "Ctrl+Alt+Left", "Meta+B", "Alt+Shift+Down", "Alt+Shift+Up",
                              "Alt+Shift+Left", "Ctrl+Alt+F", "Ctrl+Alt+T", "Ctrl+Alt+D", "Ctrl+Alt+Shift+R",
                              "Ctrl+Alt+Shift+Right", "Alt+F4", "Alt+F7", "Alt+Tab", "Alt+Space", "Ctrl+F3",
                              "Ctrl+Alt+F2", "Ctrl+Escape", "Print", "Alt+Shift+PgUp"})
        EXPECT_TRUE(CommandTable::isReservedByDesktop(QKeySequence(QString::fromLatin1(taken)))) << taken;
    // Near neighbours of the taken keys, which keep the rule from growing too wide. Ctrl+Alt+F is
    // taken but Ctrl+Alt+Shift+F is free, and Ctrl+Alt+H is free although Ctrl+Alt+L is not, so
    // neither the extra Shift nor the Ctrl+Alt pair decides it alone.
    for (const char *free : {"Alt+PgDown", "Alt+Right", "Ctrl+Alt+H", "Ctrl+Alt+Shift+F", "Shift+F11", "F5",
                             "Ctrl+Shift+M", "Alt+Shift+Del", "Ctrl+Alt+1"})
        EXPECT_FALSE(CommandTable::isReservedByDesktop(QKeySequence(QString::fromLatin1(free)))) << free;
    // The help's shortcut list names every key and what replaces the keys
    // the desktops keep.
    const QString list = ShortcutList::markdown();
    // Matches the generated text exactly, so a change to the list's layout, to a title or to one
    // of these shortcuts has to be carried over here.
    EXPECT_TRUE(list.contains(QStringLiteral("- Next Change: `Alt+PgDown`"))) << list.toStdString();
    EXPECT_TRUE(list.contains(QStringLiteral("- Bold: `Ctrl+B`")));
    EXPECT_TRUE(list.contains(QStringLiteral("**Alt+Shift+Up, Alt+Shift+Down**")));
    EXPECT_TRUE(list.contains(QStringLiteral("Shift+F11")));
}

// A key either chooses a command or edits text, never both: no shortcut is
// a key that types, and none is a key that text fields act on themselves
// (the field would keep it and the item never act), unless the item does
// the same thing. The binder's commands take their keys in the binder only.
TEST(CommandRulesTest, NoShortcutTypesTextOrIsATextFieldsOwnKey)
{
    // The bindings of the standard keys come from the platform theme, which needs a GUI
    // application object to exist before they are asked for.
    testing::ensureGuiApplication();
    using K = QKeySequence::StandardKey;
    // Each editing key with the one command allowed to share it. An empty second half means that
    // no command may use the key, since none does what the text field does with it.
    const std::pair<K, std::optional<C>> editing[] = {
        {K::Undo, C::Undo},
        {K::Redo, C::Redo},
        {K::Cut, C::Cut},
        {K::Copy, C::Copy},
        {K::Paste, C::Paste},
        {K::SelectAll, C::SelectAll},
        {K::DeleteStartOfWord, {}},
        {K::DeleteEndOfWord, {}},
        {K::DeleteEndOfLine, {}},
        {K::DeleteCompleteLine, {}},
        {K::MoveToNextWord, {}},
        {K::MoveToPreviousWord, {}},
        {K::SelectNextWord, {}},
        {K::SelectPreviousWord, {}},
        {K::MoveToStartOfDocument, {}},
        {K::MoveToEndOfDocument, {}},
        {K::SelectStartOfDocument, {}},
        {K::SelectEndOfDocument, {}},
        {K::MoveToStartOfBlock, {}},
        {K::MoveToEndOfBlock, {}},
        {K::SelectStartOfBlock, {}},
        {K::SelectEndOfBlock, {}},
        {K::InsertLineSeparator, {}},
    };
    for (std::size_t index = 0; index < commandCount; ++index) {
        const C id = C(index);
        const QKeySequence sequence = CommandTable::shortcut(id);
        const std::string name = CommandTable::title(id).toStdString();
        // Comes before the skip below, so the binder's commands are held to this part too: their
        // keys may match a field's editing key but may never type a character.
        EXPECT_FALSE(CommandTable::couldTypeText(sequence)) << name;
        if (sequence.isEmpty() || CommandTable::actsOnBinder(id))
            continue;
        for (const auto &[key, sameCommand] : editing) {
            // A standard key can have several bindings on one platform, and a shortcut may clash
            // with any of them, not just the first.
            for (const QKeySequence &binding : QKeySequence::keyBindings(key)) {
                if (binding == sequence) {
                    // Both sides are optionals, so an editing key without a command never equals
                    // the command at hand and the check fails. On Ctrl+Z, a binding of Undo,
                    // C::Undo passes and any other command fails.
                    EXPECT_EQ(sameCommand, std::optional<C>(id)) << name << " uses a text field's own key "
                                                                 << sequence.toString().toStdString();
                }
            }
        }
    }
    // Shift alone does not turn a typing key into a command key, and keys such as Space, Backspace
    // and Tab count as typing although they are not letters.
    for (const char *typing : {"S", "Shift+S", "2", "Space", "Shift+Return", "Backspace", "Tab"})
        EXPECT_TRUE(CommandTable::couldTypeText(QKeySequence(QString::fromLatin1(typing)))) << typing;
    // Ctrl or Alt makes a letter a command key, even together with Shift, and a function key such
    // as F11 needs no modifier.
    for (const char *command : {"Alt+S", "Ctrl+B", "Alt+Shift+R", "F11", "Ctrl+Shift+Down"})
        EXPECT_FALSE(CommandTable::couldTypeText(QKeySequence(QString::fromLatin1(command)))) << command;
}

// Qt takes a single ampersand in a menu text as the mark of the access key and does not show it; a
// doubled one is shown as one character. Titles are kept with the single form, so they need
// menuText() on their way into a menu.
TEST(CommandRulesTest, AnAmpersandInATitleIsACharacterInTheMenu)
{
    EXPECT_EQ(CommandTable::menuText(QStringLiteral("Comments & Suggestions")), QStringLiteral("Comments && Suggestions"));
    EXPECT_EQ(CommandTable::menuText(QStringLiteral("Figures & Tables…")), QStringLiteral("Figures && Tables…"));
    EXPECT_EQ(CommandTable::menuText(QStringLiteral("Bold")), QStringLiteral("Bold"));
}

// The format bar's tooltips name the keys the menus use, written the way
// this desktop writes keys (Ctrl, Alt, Shift), never another system's
// glyphs.
TEST(CommandRulesTest, TheFormatBarNamesTheMenusKeys)
{
    testing::ensureGuiApplication();
    // Maps the bar's action names to commands. A control added to the bar needs a row here, or the
    // loop below stops at it.
    const std::map<QString, C> commands = {
        {"bold", C::Bold},           {"italic", C::Italic},           {"underline", C::Underline},
        {"strikethrough", C::Strikethrough}, {"highlight", C::Highlight}, {"subscript", C::Subscript},
        {"superscript", C::Superscript},     {"bullet", C::BulletedList}, {"numbered", C::NumberedList},
        {"task", C::TaskList},       {"blockquote", C::Blockquote},   {"link", C::AddLink},
        {"footnote", C::AddFootnote}, {"code", C::Code},
    };
    for (const FormatBar::Control &control : FormatBar::controls()) {
        // Asserted first because at() further down throws for an action that has no row.
        ASSERT_TRUE(commands.count(control.action)) << control.action.toStdString();
        // The key is expected in parentheses at the very end of the help text, and searching from
        // the end allows other parentheses before it. For a text "Bold (Ctrl+B)" the index is 5,
        // mid(6) gives "Ctrl+B)" and chopping one character leaves "Ctrl+B".
        const qsizetype open = control.help.lastIndexOf(QLatin1Char('('));
        // The index is -1 when there is no parenthesis and 0 when nothing stands before it; both
        // are refused, so the help must describe the control as well as name its key.
        ASSERT_GT(open, 0) << control.help.toStdString();
        const QString named = control.help.mid(open + 1).chopped(1);
        // Compared with the table's own shortcut rather than a written key, so a changed shortcut
        // fails here until the tooltip follows.
        EXPECT_EQ(named, CommandTable::shortcut(commands.at(control.action)).toString(QKeySequence::NativeText))
            << control.help.toStdString();
        for (const QChar glyph : QStringLiteral("⌘⌥⇧⌃⌫"))
            EXPECT_FALSE(control.help.contains(glyph)) << control.help.toStdString();
    }
    // The binder's placement message names the Indent Item key the same way.
    const QString placement = BinderPlacement::folderPlacementMessage();
    EXPECT_TRUE(placement.contains(CommandTable::shortcut(C::IndentItem).toString(QKeySequence::NativeText)))
        << placement.toStdString();
    for (const QChar glyph : QStringLiteral("⌘⌥⇧⌃→"))
        EXPECT_FALSE(placement.contains(glyph)) << placement.toStdString();
}

} // namespace
} // namespace velto
