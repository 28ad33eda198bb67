/*
 * Holds the application's menus as one flat, ordered list and answers questions about the commands
 * in it. Lookups by command id go through a pointer index filled from the list on first use, and
 * the title and shortcut lookups build on that. Text stays an untranslated literal until a caller
 * asks for it. Further functions sort commands by what they touch, and the key-owner lookup
 * combines two of those answers with the shortcuts to decide who gets a key press in a text field.
 * The list must be constructed before the first lookup, because both caches are filled once and
 * then kept.
 */
#include "app/shell/menus/CommandTable.h"

#include "app/shell/menus/DesktopKeys.h"

#include <QCoreApplication>
#include <QHash>

#include <array>

namespace velto::CommandTable {
namespace {

using enum EntryKind;
using C = CommandId;

// Opens a top-level menu; the rows that follow belong to it until its matching end(). The title
// has to be a string literal or something equally long-lived, since it is kept for later
// translation, and it must be wrapped in QT_TRANSLATE_NOOP at the call so that the translation
// tools can find it.
constexpr MenuEntry menu(const char *title) { return {Menu, noCommand, title, ""}; }
// Closes the innermost menu or submenu still open. The same row serves both kinds, so two in a row
// close a submenu and then the menu around it, as after Reset Text Size at the bottom of View.
constexpr MenuEntry end() { return {End, noCommand, "", ""}; }
// Like end(), this carries noCommand and empty strings instead of null pointers: title() reads the
// first character of the string without a null check.
constexpr MenuEntry separator() { return {Separator, noCommand, "", ""}; }

// Row order is menu order, and nesting comes from position alone, so each Menu or Submenu row
// needs its own end(): Open Recent, for example, is a Submenu row, one item and an end. A missing
// or extra end() would shift the rows after it into another menu. Submenus have ids of their own,
// and Go To Document and AI Provider hold no rows here. QT_TRANSLATE_NOOP just marks a string for
// extraction and yields the plain literal. Shortcuts use Qt's portable spelling, one key press
// each, and may repeat: Ctrl+Alt+P stands on two preview rows.
const std::vector<MenuEntry> table = {
    menu(QT_TRANSLATE_NOOP("CommandTable", "File")),
    {Item, C::NewProject, QT_TRANSLATE_NOOP("CommandTable", "New Project…"), "Ctrl+Shift+N"},
    separator(),
    {Item, C::NewDocument, QT_TRANSLATE_NOOP("CommandTable", "New Document"), "Ctrl+N"},
    {Item, C::NewTypstDocument, QT_TRANSLATE_NOOP("CommandTable", "New Typst Document"), ""},
    {Item, C::NewLuaFilter, QT_TRANSLATE_NOOP("CommandTable", "New Lua Filter…"), ""},
    {Item, C::NewFolder, QT_TRANSLATE_NOOP("CommandTable", "New Folder"), "Ctrl+Alt+N"},
    separator(),
    {Item, C::NewFile, QT_TRANSLATE_NOOP("CommandTable", "New File…"), "Ctrl+Alt+Shift+N"},
    {Item, C::OpenProject, QT_TRANSLATE_NOOP("CommandTable", "Open Project…"), "Ctrl+O"},
    {Item, C::OpenFile, QT_TRANSLATE_NOOP("CommandTable", "Open File…"), "Ctrl+Shift+O"},
    {Item, C::OpenSharedProject, QT_TRANSLATE_NOOP("CommandTable", "Open Shared Project…"), ""},
    {Submenu, C::OpenRecentMenu, QT_TRANSLATE_NOOP("CommandTable", "Open Recent"), ""},
    {Item, C::ClearRecentProjects, QT_TRANSLATE_NOOP("CommandTable", "Clear Menu"), ""},
    end(),
    separator(),
    {Item, C::NewWindow, QT_TRANSLATE_NOOP("CommandTable", "New Window"), "Alt+N"},
    {Item, C::WelcomeWindow, QT_TRANSLATE_NOOP("CommandTable", "Welcome Window"), ""},
    separator(),
    {Submenu, C::ImportMenu, QT_TRANSLATE_NOOP("CommandTable", "Import"), ""},
    {Item, C::ImportResearchFiles, QT_TRANSLATE_NOOP("CommandTable", "Research Files…"), ""},
    {Item, C::ImportWordDocument, QT_TRANSLATE_NOOP("CommandTable", "Word Document…"), ""},
    {Item, C::ImportReviewFromWord, QT_TRANSLATE_NOOP("CommandTable", "Word Review…"), "",
     QT_TRANSLATE_NOOP("CommandTable", "Bring a reviewed copy back: its comments, replies and tracked changes land in the documents they "
     "belong to.")},
    {Item, C::ImportMarkdownFile, QT_TRANSLATE_NOOP("CommandTable", "Markdown File…"), ""},
    {Item, C::ImportScrivenerProject, QT_TRANSLATE_NOOP("CommandTable", "Scrivener Project…"), ""},
    {Item, C::ImportScript, QT_TRANSLATE_NOOP("CommandTable", "Script (Python / R)…"), ""},
    {Item, C::ImportWebPage, QT_TRANSLATE_NOOP("CommandTable", "Web Page…"), ""},
    end(),
    {Item, C::ExportProjectAsTemplate, QT_TRANSLATE_NOOP("CommandTable", "Export Project as Template…"), ""},
    separator(),
    {Item, C::CloseWindow, QT_TRANSLATE_NOOP("CommandTable", "Close Window"), "Ctrl+W"},
    {Item, C::Save, QT_TRANSLATE_NOOP("CommandTable", "Save"), "Ctrl+S"},
    {Item, C::SaveAs, QT_TRANSLATE_NOOP("CommandTable", "Save As…"), "Ctrl+Shift+S"},
    {Item, C::SaveACopy, QT_TRANSLATE_NOOP("CommandTable", "Save a Copy…"), "Ctrl+Alt+Shift+S"},
    separator(),
    {Item, C::Print, QT_TRANSLATE_NOOP("CommandTable", "Print…"), "Ctrl+P"},
    {Item, C::PrintEditorText, QT_TRANSLATE_NOOP("CommandTable", "Print Editor Text…"), "Alt+Shift+P"},
    separator(),
    {Item, C::Quit, QT_TRANSLATE_NOOP("CommandTable", "Quit"), "Ctrl+Q"},
    end(),

    menu(QT_TRANSLATE_NOOP("CommandTable", "Edit")),
    {Item, C::Undo, QT_TRANSLATE_NOOP("CommandTable", "Undo"), "Ctrl+Z"},
    {Item, C::Redo, QT_TRANSLATE_NOOP("CommandTable", "Redo"), "Ctrl+Shift+Z"},
    separator(),
    {Item, C::Cut, QT_TRANSLATE_NOOP("CommandTable", "Cut"), "Ctrl+X"},
    {Item, C::Copy, QT_TRANSLATE_NOOP("CommandTable", "Copy"), "Ctrl+C"},
    {Item, C::Paste, QT_TRANSLATE_NOOP("CommandTable", "Paste"), "Ctrl+V"},
    {Item, C::SelectAll, QT_TRANSLATE_NOOP("CommandTable", "Select All"), "Ctrl+A"},
    {Item, C::CopyAsRichText, QT_TRANSLATE_NOOP("CommandTable", "Copy as Rich Text"), "Ctrl+Alt+Shift+C"},
    separator(),
    {Submenu, C::FindMenu, QT_TRANSLATE_NOOP("CommandTable", "Find"), ""},
    {Item, C::Find, QT_TRANSLATE_NOOP("CommandTable", "Find…"), "Ctrl+F"},
    {Item, C::FindNext, QT_TRANSLATE_NOOP("CommandTable", "Find Next"), "Ctrl+G"},
    {Item, C::FindPrevious, QT_TRANSLATE_NOOP("CommandTable", "Find Previous"), "Ctrl+Shift+G"},
    {Item, C::UseSelectionForFind, QT_TRANSLATE_NOOP("CommandTable", "Use Selection for Find"), "Ctrl+E"},
    end(),
    separator(),
    {Submenu, C::SpellingMenu, QT_TRANSLATE_NOOP("CommandTable", "Spelling and Grammar"), ""},
    {Item, C::ShowSpellingAndGrammar, QT_TRANSLATE_NOOP("CommandTable", "Show Spelling and Grammar"), "Ctrl+:"},
    {Item, C::CheckDocumentNow, QT_TRANSLATE_NOOP("CommandTable", "Check Document Now"), "Ctrl+;"},
    separator(),
    {Item, C::CheckSpellingWhileTyping, QT_TRANSLATE_NOOP("CommandTable", "Check Spelling While Typing"), ""},
    {Item, C::CheckGrammarWithSpelling, QT_TRANSLATE_NOOP("CommandTable", "Check Grammar With Spelling"), ""},
    {Item, C::CorrectSpellingAutomatically, QT_TRANSLATE_NOOP("CommandTable", "Correct Spelling Automatically"), ""},
    end(),
    separator(),
    {Item, C::FindInProject, QT_TRANSLATE_NOOP("CommandTable", "Find in Project…"), "Ctrl+Shift+F"},
    {Item, C::ReplaceInProject, QT_TRANSLATE_NOOP("CommandTable", "Replace in Project…"), "Ctrl+Shift+H"},
    {Submenu, C::CollectionsMenu, QT_TRANSLATE_NOOP("CommandTable", "Collections"), ""},
    {Item, C::SaveCurrentSearch, QT_TRANSLATE_NOOP("CommandTable", "Save Current Search"), ""},
    end(),
    separator(),
    {Item, C::Duplicate, QT_TRANSLATE_NOOP("CommandTable", "Duplicate"), "Ctrl+D"},
    {Item, C::Rename, QT_TRANSLATE_NOOP("CommandTable", "Rename"), "Ctrl+R"},
    {Item, C::MoveToTrash, QT_TRANSLATE_NOOP("CommandTable", "Move to Trash"), "Ctrl+Backspace"},
    separator(),
    {Submenu, C::MoveItemMenu, QT_TRANSLATE_NOOP("CommandTable", "Move Item"), ""},
    {Item, C::MoveItemUp, QT_TRANSLATE_NOOP("CommandTable", "Move Item Up"), "Ctrl+Shift+Up"},
    {Item, C::MoveItemDown, QT_TRANSLATE_NOOP("CommandTable", "Move Item Down"), "Ctrl+Shift+Down"},
    {Item, C::IndentItem, QT_TRANSLATE_NOOP("CommandTable", "Indent Item"), "Ctrl+Shift+Right"},
    {Item, C::OutdentItem, QT_TRANSLATE_NOOP("CommandTable", "Outdent Item"), "Ctrl+Shift+Left"},
    end(),
    separator(),
    {Item, C::Preferences, QT_TRANSLATE_NOOP("CommandTable", "Preferences…"), "Ctrl+,"},
    end(),

    menu(QT_TRANSLATE_NOOP("CommandTable", "View")),
    {Item, C::ViewEditor, QT_TRANSLATE_NOOP("CommandTable", "Editor"), "Ctrl+1"},
    {Item, C::ViewCorkboard, QT_TRANSLATE_NOOP("CommandTable", "Corkboard"), "Ctrl+2"},
    {Item, C::ViewCorkboardEditor, QT_TRANSLATE_NOOP("CommandTable", "Corkboard + Editor"), "Ctrl+7"},
    {Item, C::ViewOutline, QT_TRANSLATE_NOOP("CommandTable", "Outline"), "Ctrl+3"},
    {Item, C::ViewCanvas, QT_TRANSLATE_NOOP("CommandTable", "Canvas"), "Ctrl+4"},
    {Item, C::ArrangeByLabel, QT_TRANSLATE_NOOP("CommandTable", "Arrange by Label"), "Ctrl+5"},
    {Item, C::ArrangeByStatus, QT_TRANSLATE_NOOP("CommandTable", "Arrange by Status"), "Ctrl+6"},
    {Check, C::OutlinerMode, QT_TRANSLATE_NOOP("CommandTable", "Outliner Mode"), "Ctrl+8"},
    separator(),
    {Item, C::CommandPalette, QT_TRANSLATE_NOOP("CommandTable", "Command Palette…"), "Ctrl+Shift+P"},
    {Item, C::SplitEditor, QT_TRANSLATE_NOOP("CommandTable", "Split Editor"), "Ctrl+Alt+\\"},
    {Item, C::ThirdPane, QT_TRANSLATE_NOOP("CommandTable", "Third Pane"), "Ctrl+Alt+Shift+\\"},
    separator(),
    {Submenu, C::BinderMenu, QT_TRANSLATE_NOOP("CommandTable", "Binder"), ""},
    {Check, C::ShowBinder, QT_TRANSLATE_NOOP("CommandTable", "Show Binder"), "Ctrl+Shift+B"},
    {Item, C::ExpandAll, QT_TRANSLATE_NOOP("CommandTable", "Expand All"), "Alt+Right"},
    {Item, C::CollapseAll, QT_TRANSLATE_NOOP("CommandTable", "Collapse All"), "Alt+Left"},
    end(),
    {Check, C::ShowFormatBar, QT_TRANSLATE_NOOP("CommandTable", "Show Format Bar"), ""},
    {Submenu, C::OpenItemMenu, QT_TRANSLATE_NOOP("CommandTable", "Open Selected Item"), ""},
    {Item, C::OpenInEditor, QT_TRANSLATE_NOOP("CommandTable", "Open in Editor"), "Ctrl+Alt+E"},
    {Item, C::OpenInQuickReference, QT_TRANSLATE_NOOP("CommandTable", "Open in Quick Reference Window"), "Ctrl+Alt+O"},
    {Item, C::OpenInDefaultApp, QT_TRANSLATE_NOOP("CommandTable", "Open in Default App"), "Ctrl+Alt+Shift+O"},
    end(),
    separator(),
    {Item, C::ShowPreviewWindow, QT_TRANSLATE_NOOP("CommandTable", "Show Preview Window"), "Ctrl+Alt+P"},
    {Check, C::ShowPreview, QT_TRANSLATE_NOOP("CommandTable", "Show Preview"), "Ctrl+Alt+P"},
    {Item, C::ShowReferences, QT_TRANSLATE_NOOP("CommandTable", "Show References"), "Ctrl+Alt+R"},
    {Check, C::ShowInspector, QT_TRANSLATE_NOOP("CommandTable", "Show Inspector"), "Ctrl+Alt+I"},
    {Item, C::CommentsAndSuggestions, QT_TRANSLATE_NOOP("CommandTable", "Comments & Suggestions"), ""},
    {Check, C::ShowAuthorship, QT_TRANSLATE_NOOP("CommandTable", "Show Authorship Colours"), "",
     QT_TRANSLATE_NOOP("CommandTable", "Tint each passage of the live document in the colour of the co-author who wrote it.")},
    {Item, C::ToggleBinderAndInspector, QT_TRANSLATE_NOOP("CommandTable", "Hide Binder & Inspector"), "Ctrl+Shift+\\"},
    separator(),
    {Submenu, C::ZoomMenu, QT_TRANSLATE_NOOP("CommandTable", "Zoom"), ""},
    {Item, C::ZoomIn, QT_TRANSLATE_NOOP("CommandTable", "Zoom In"), "Ctrl+="},
    {Item, C::ZoomOut, QT_TRANSLATE_NOOP("CommandTable", "Zoom Out"), "Ctrl+-"},
    {Item, C::ActualSize, QT_TRANSLATE_NOOP("CommandTable", "Actual Size"), "Ctrl+0"},
    end(),
    {Submenu, C::TextSizeMenu, QT_TRANSLATE_NOOP("CommandTable", "Text Size"), ""},
    {Item, C::IncreaseTextSize, QT_TRANSLATE_NOOP("CommandTable", "Increase Text Size"), "Ctrl+Alt+="},
    {Item, C::DecreaseTextSize, QT_TRANSLATE_NOOP("CommandTable", "Decrease Text Size"), "Ctrl+Alt+-"},
    {Item, C::ResetTextSize, QT_TRANSLATE_NOOP("CommandTable", "Reset Text Size"), "Ctrl+Alt+0"},
    end(),
    end(),

    menu(QT_TRANSLATE_NOOP("CommandTable", "Format")),
    {Submenu, C::HeadingsMenu, QT_TRANSLATE_NOOP("CommandTable", "Headings"), ""},
    {Item, C::Heading1, QT_TRANSLATE_NOOP("CommandTable", "Heading 1"), "Alt+1"},
    {Item, C::Heading2, QT_TRANSLATE_NOOP("CommandTable", "Heading 2"), "Alt+2"},
    {Item, C::Heading3, QT_TRANSLATE_NOOP("CommandTable", "Heading 3"), "Alt+3"},
    {Item, C::Heading4, QT_TRANSLATE_NOOP("CommandTable", "Heading 4"), "Alt+4"},
    {Item, C::Heading5, QT_TRANSLATE_NOOP("CommandTable", "Heading 5"), "Alt+5"},
    {Item, C::Heading6, QT_TRANSLATE_NOOP("CommandTable", "Heading 6"), "Alt+6"},
    end(),
    {Submenu, C::ListsMenu, QT_TRANSLATE_NOOP("CommandTable", "Lists"), ""},
    {Item, C::BulletedList, QT_TRANSLATE_NOOP("CommandTable", "Bulleted List"), "Ctrl+Shift+7"},
    {Item, C::NumberedList, QT_TRANSLATE_NOOP("CommandTable", "Numbered List"), "Ctrl+Shift+9"},
    {Item, C::TaskList, QT_TRANSLATE_NOOP("CommandTable", "Task List"), "Ctrl+Shift+8"},
    end(),
    {Submenu, C::LinesMenu, QT_TRANSLATE_NOOP("CommandTable", "Lines"), ""},
    {Item, C::ToggleCheckbox, QT_TRANSLATE_NOOP("CommandTable", "Toggle Checkbox"), "Ctrl+Shift+X"},
    {Item, C::MoveLineUp, QT_TRANSLATE_NOOP("CommandTable", "Move Line Up"), "Alt+Up"},
    {Item, C::MoveLineDown, QT_TRANSLATE_NOOP("CommandTable", "Move Line Down"), "Alt+Down"},
    {Item, C::DuplicateLine, QT_TRANSLATE_NOOP("CommandTable", "Duplicate Line"), ""},
    end(),
    {Item, C::Blockquote, QT_TRANSLATE_NOOP("CommandTable", "Blockquote"), "Ctrl+Shift+."},
    {Item, C::Body, QT_TRANSLATE_NOOP("CommandTable", "Body"), "Alt+0"},
    separator(),
    {Submenu, C::TextStyleMenu, QT_TRANSLATE_NOOP("CommandTable", "Text Style"), ""},
    {Item, C::Bold, QT_TRANSLATE_NOOP("CommandTable", "Bold"), "Ctrl+B"},
    {Item, C::Italic, QT_TRANSLATE_NOOP("CommandTable", "Italic"), "Ctrl+I"},
    {Item, C::Underline, QT_TRANSLATE_NOOP("CommandTable", "Underline"), "Ctrl+U"},
    {Item, C::Strikethrough, QT_TRANSLATE_NOOP("CommandTable", "Strikethrough"), "Ctrl+Alt+U"},
    {Item, C::Highlight, QT_TRANSLATE_NOOP("CommandTable", "Highlight"), "Alt+Shift+U"},
    {Item, C::Subscript, QT_TRANSLATE_NOOP("CommandTable", "Subscript"), "Alt+-"},
    {Item, C::Superscript, QT_TRANSLATE_NOOP("CommandTable", "Superscript"), "Alt+="},
    end(),
    separator(),
    {Item, C::Code, QT_TRANSLATE_NOOP("CommandTable", "Code"), "Ctrl+J"},
    {Item, C::CodeBlock, QT_TRANSLATE_NOOP("CommandTable", "Code Block"), "Ctrl+Shift+J"},
    {Item, C::ToggleComment, QT_TRANSLATE_NOOP("CommandTable", "Toggle Comment"), "Ctrl+/"},
    separator(),
    {Item, C::AddLink, QT_TRANSLATE_NOOP("CommandTable", "Add Link"), "Ctrl+K"},
    {Item, C::AddWikilink, QT_TRANSLATE_NOOP("CommandTable", "Add Wikilink"), "Ctrl+Shift+K"},
    {Item, C::AddFootnote, QT_TRANSLATE_NOOP("CommandTable", "Add Footnote"), "Alt+Shift+K"},
    {Item, C::AddContentBlock, QT_TRANSLATE_NOOP("CommandTable", "Add Content Block"), ""},
    separator(),
    {Item, C::SplitAtSelection, QT_TRANSLATE_NOOP("CommandTable", "Split at Selection"), "Alt+K"},
    {Item, C::SplitWithSelectionAsTitle, QT_TRANSLATE_NOOP("CommandTable", "Split with Selection as Title"), "Ctrl+Alt+Shift+K"},
    separator(),
    {Item, C::AddDate, QT_TRANSLATE_NOOP("CommandTable", "Add Date"), ""},
    {Submenu, C::TableMenu, QT_TRANSLATE_NOOP("CommandTable", "Table"), ""},
    {Item, C::AddTable, QT_TRANSLATE_NOOP("CommandTable", "Add Table"), ""},
    {Item, C::PasteTable, QT_TRANSLATE_NOOP("CommandTable", "Paste CSV/TSV as Table"), ""},
    {Item, C::FormatTable, QT_TRANSLATE_NOOP("CommandTable", "Format Table"), "Ctrl+Shift+T"},
    {Item, C::FormatAllTables, QT_TRANSLATE_NOOP("CommandTable", "Format All Tables"), "Ctrl+Alt+Shift+T"},
    {Item, C::EditTable, QT_TRANSLATE_NOOP("CommandTable", "Edit Table…"), ""},
    end(),
    {Item, C::EditEquation, QT_TRANSLATE_NOOP("CommandTable", "Edit Equation…"), "Ctrl+Shift+M"},
    {Submenu, C::InsertMenu, QT_TRANSLATE_NOOP("CommandTable", "Insert"), ""},
    {Item, C::AddHorizontalRule, QT_TRANSLATE_NOOP("CommandTable", "Add Horizontal Rule"), ""},
    {Item, C::AddPageBreak, QT_TRANSLATE_NOOP("CommandTable", "Add Page Break"), ""},
    {Item, C::RestartSectionNumbering, QT_TRANSLATE_NOOP("CommandTable", "Restart Section Numbering"), ""},
    end(),
    separator(),
    {Item, C::CleanUpText, QT_TRANSLATE_NOOP("CommandTable", "Clean Up Text"), "Alt+Shift+L"},
    separator(),
    {Item, C::ClearStyles, QT_TRANSLATE_NOOP("CommandTable", "Clear Styles"), "Ctrl+Shift+Backspace"},
    end(),

    menu(QT_TRANSLATE_NOOP("CommandTable", "Project")),
    {Item, C::QuickOpen, QT_TRANSLATE_NOOP("CommandTable", "Quick Open Document…"), "Ctrl+Shift+L"},
    {Item, C::GoToNavigator, QT_TRANSLATE_NOOP("CommandTable", "Go To…"), "Ctrl+L"},
    {Submenu, C::GoToMenu, QT_TRANSLATE_NOOP("CommandTable", "Go To Document"), ""},
    end(),
    separator(),
    {Item, C::NavigateBack, QT_TRANSLATE_NOOP("CommandTable", "Back"), "Ctrl+["},
    {Item, C::NavigateForward, QT_TRANSLATE_NOOP("CommandTable", "Forward"), "Ctrl+]"},
    {Item, C::PreviousDocument, QT_TRANSLATE_NOOP("CommandTable", "Previous Document"), "Ctrl+PgUp"},
    {Item, C::NextDocument, QT_TRANSLATE_NOOP("CommandTable", "Next Document"), "Ctrl+PgDown"},
    separator(),
    {Item, C::Bookmarks, QT_TRANSLATE_NOOP("CommandTable", "Bookmarks…"), "Ctrl+Alt+B"},
    {Item, C::BookmarkThisDocument, QT_TRANSLATE_NOOP("CommandTable", "Bookmark This Document"), "Ctrl+Alt+Shift+B"},
    {Item, C::GraphView, QT_TRANSLATE_NOOP("CommandTable", "Graph View…"), ""},
    {Item, C::TodaysJournalEntry, QT_TRANSLATE_NOOP("CommandTable", "Today's Journal Entry"), "Ctrl+Alt+J"},
    {Item, C::JournalPanel, QT_TRANSLATE_NOOP("CommandTable", "Journal Panel"), "Ctrl+Alt+Shift+J"},
    separator(),
    {Item, C::MoveToCloud, QT_TRANSLATE_NOOP("CommandTable", "Move to Velto Cloud…"), ""},
    {Item, C::SyncNow, QT_TRANSLATE_NOOP("CommandTable", "Sync Now"), "Ctrl+Alt+Y"},
    {Item, C::RescanResources, QT_TRANSLATE_NOOP("CommandTable", "Re-scan Resources for Sync"), ""},
    {Item, C::FilesDeletedOnCloud, QT_TRANSLATE_NOOP("CommandTable", "Files Deleted on Velto Cloud…"), ""},
    separator(),
    {Submenu, C::SnapshotsMenu, QT_TRANSLATE_NOOP("CommandTable", "Snapshots"), ""},
    {Item, C::TakeSnapshot, QT_TRANSLATE_NOOP("CommandTable", "Take Snapshot"), "Alt+S"},
    {Item, C::TakeSnapshotWithName, QT_TRANSLATE_NOOP("CommandTable", "Take Snapshot with Name…"), "Alt+Shift+S"},
    {Item, C::BrowseSnapshots, QT_TRANSLATE_NOOP("CommandTable", "Browse Snapshots…"), "Ctrl+Alt+S"},
    end(),
    {Submenu, C::FileHistoryMenu, QT_TRANSLATE_NOOP("CommandTable", "File History"), ""},
    {Item, C::RevertToSaved, QT_TRANSLATE_NOOP("CommandTable", "Revert to Saved"), ""},
    {Item, C::BrowseAllVersions, QT_TRANSLATE_NOOP("CommandTable", "Browse All Versions…"), "Ctrl+Alt+V"},
    separator(),
    {Item, C::RecoverSyncedEdits, QT_TRANSLATE_NOOP("CommandTable", "Recover Synced Edits…"), ""},
    end(),
    separator(),
    {Item, C::ProjectSettings, QT_TRANSLATE_NOOP("CommandTable", "Project Settings…"), "Ctrl+Alt+,"},
    {Item, C::RenameProject, QT_TRANSLATE_NOOP("CommandTable", "Rename Project…"), ""},
    {Item, C::ShowInFileManager, QT_TRANSLATE_NOOP("CommandTable", "Show in File Manager"), ""},
    {Item, C::ShowResearchFolder, QT_TRANSLATE_NOOP("CommandTable", "Show Research Folder in File Manager"), "Ctrl+Alt+Shift+F"},
    {Item, C::CleanUpUnusedFiles, QT_TRANSLATE_NOOP("CommandTable", "Clean Up Unused Files…"), ""},
    end(),

    menu(QT_TRANSLATE_NOOP("CommandTable", "Write")),
    {Item, C::RunResearchScript, QT_TRANSLATE_NOOP("CommandTable", "Run Research Script"), "F5"},
    {Item, C::RunStaleScripts, QT_TRANSLATE_NOOP("CommandTable", "Run Stale Scripts"), ""},
    separator(),
    {Item, C::CompositionMode, QT_TRANSLATE_NOOP("CommandTable", "Composition Mode"), "F11"},
    {Check, C::TypewriterScrolling, QT_TRANSLATE_NOOP("CommandTable", "Typewriter Scrolling"), "Alt+T"},
    {Submenu, C::FocusMenu, QT_TRANSLATE_NOOP("CommandTable", "Focus"), ""},
    {Check, C::FocusOff, QT_TRANSLATE_NOOP("CommandTable", "Off"), ""},
    {Check, C::FocusParagraph, QT_TRANSLATE_NOOP("CommandTable", "Paragraph"), ""},
    {Check, C::FocusSentence, QT_TRANSLATE_NOOP("CommandTable", "Sentence"), ""},
    end(),
    {Check, C::FocusedWriting, QT_TRANSLATE_NOOP("CommandTable", "Focused Writing"), "Alt+Shift+T"},
    separator(),
    {Submenu, C::InsertTemplateMenu, QT_TRANSLATE_NOOP("CommandTable", "Insert Template"), ""},
    {Item, C::AuthorEntry, QT_TRANSLATE_NOOP("CommandTable", "Author Entry (YAML)"), ""},
    separator(),
    {Item, C::AddStarterSnippets, QT_TRANSLATE_NOOP("CommandTable", "Add Starter Snippets to Templates…"), ""},
    end(),
    separator(),
    {Item, C::FiguresAndTables, QT_TRANSLATE_NOOP("CommandTable", "Figures & Tables…"), ""},
    {Item, C::NameIndex, QT_TRANSLATE_NOOP("CommandTable", "Name Index…"), ""},
    {Item, C::TagIndex, QT_TRANSLATE_NOOP("CommandTable", "Tag Index…"), ""},
    {Submenu, C::SprintMenu, QT_TRANSLATE_NOOP("CommandTable", "Sprint"), ""},
    {Item, C::Sprint15, QT_TRANSLATE_NOOP("CommandTable", "15 Minutes"), ""},
    {Item, C::Sprint25, QT_TRANSLATE_NOOP("CommandTable", "25 Minutes"), ""},
    {Item, C::Sprint45, QT_TRANSLATE_NOOP("CommandTable", "45 Minutes"), ""},
    separator(),
    {Item, C::EndSprint, QT_TRANSLATE_NOOP("CommandTable", "End Sprint"), ""},
    end(),
    separator(),
    {Submenu, C::SyntaxHighlightMenu, QT_TRANSLATE_NOOP("CommandTable", "Syntax Highlight"), ""},
    {Check, C::EnableSyntaxHighlight, QT_TRANSLATE_NOOP("CommandTable", "Enable Syntax Highlight"), "Ctrl+Shift+D"},
    separator(),
    {Check, C::HighlightNouns, QT_TRANSLATE_NOOP("CommandTable", "Nouns"), ""},
    {Check, C::HighlightVerbs, QT_TRANSLATE_NOOP("CommandTable", "Verbs"), ""},
    {Check, C::HighlightAdjectives, QT_TRANSLATE_NOOP("CommandTable", "Adjectives"), ""},
    {Check, C::HighlightAdverbs, QT_TRANSLATE_NOOP("CommandTable", "Adverbs"), ""},
    {Check, C::HighlightConjunctions, QT_TRANSLATE_NOOP("CommandTable", "Conjunctions"), ""},
    end(),
    {Submenu, C::StyleCheckMenu, QT_TRANSLATE_NOOP("CommandTable", "Style Check"), ""},
    {Check, C::EnableStyleCheck, QT_TRANSLATE_NOOP("CommandTable", "Enable Style Check"), "Ctrl+Alt+Shift+D"},
    {Note, C::StyleCheckPaused, QT_TRANSLATE_NOOP("CommandTable", "Paused while a revision pass is on"), ""},
    separator(),
    {Check, C::StyleFillers, QT_TRANSLATE_NOOP("CommandTable", "Fillers"), ""},
    {Check, C::StyleCliches, QT_TRANSLATE_NOOP("CommandTable", "Clichés"), ""},
    {Check, C::StyleRedundancies, QT_TRANSLATE_NOOP("CommandTable", "Redundancies"), ""},
    {Check, C::StyleEchoes, QT_TRANSLATE_NOOP("CommandTable", "Echoes"), ""},
    {Check, C::StyleCustom, QT_TRANSLATE_NOOP("CommandTable", "Custom"), ""},
    separator(),
    {Note, C::StyleCustomHint, QT_TRANSLATE_NOOP("CommandTable", "Edit the Custom word list in %1."), ""},
    end(),
    separator(),
    {Item, C::ReferenceFromDOI, QT_TRANSLATE_NOOP("CommandTable", "Reference from DOI…"), "Alt+D"},
    {Item, C::ReferenceFromZotero, QT_TRANSLATE_NOOP("CommandTable", "Reference from Zotero…"), "Alt+Z"},
    end(),

    menu(QT_TRANSLATE_NOOP("CommandTable", "Review")),
    {Item, C::Suggesting, QT_TRANSLATE_NOOP("CommandTable", "Suggesting"), "",
     QT_TRANSLATE_NOOP("CommandTable", "Suggesting mode (Editing when off): snapshot the document, edit freely, then choose Show My Edits to "
     "mark everything you changed as reviewable suggestions.")},
    {Item, C::ShowMyEdits, QT_TRANSLATE_NOOP("CommandTable", "Show My Edits as Suggestions"), "Ctrl+Alt+Shift+M",
     QT_TRANSLATE_NOOP("CommandTable", "Compare the document with the snapshot taken when Suggesting was turned on, and mark the difference as "
     "suggestions to review.")},
    {Submenu, C::MarkupMenu, QT_TRANSLATE_NOOP("CommandTable", "Markup"), ""},
    {Check, C::MarkupFull, QT_TRANSLATE_NOOP("CommandTable", "Full Markup"), ""},
    {Check, C::MarkupSimple, QT_TRANSLATE_NOOP("CommandTable", "Simple Markup"), ""},
    {Check, C::MarkupNone, QT_TRANSLATE_NOOP("CommandTable", "No Markup"), ""},
    end(),
    {Item, C::CleanUpTrackedChanges, QT_TRANSLATE_NOOP("CommandTable", "Clean Up Tracked-Change Markup"), "",
     QT_TRANSLATE_NOOP("CommandTable", "Accept every suggestion and strip any leftover markup — repairs a document whose CriticMarkup got "
     "corrupted.")},
    {Submenu, C::RevisionModeMenu, QT_TRANSLATE_NOOP("CommandTable", "Revision Mode"), ""},
    {Item, C::RevisionPassOff, QT_TRANSLATE_NOOP("CommandTable", "Off"), ""},
    separator(),
    {Item, C::RevisionPass1, QT_TRANSLATE_NOOP("CommandTable", "Pass 1 — Red"), ""},
    {Item, C::RevisionPass2, QT_TRANSLATE_NOOP("CommandTable", "Pass 2 — Blue"), ""},
    {Item, C::RevisionPass3, QT_TRANSLATE_NOOP("CommandTable", "Pass 3 — Green"), ""},
    {Item, C::RevisionPass4, QT_TRANSLATE_NOOP("CommandTable", "Pass 4 — Orange"), ""},
    {Item, C::RevisionPass5, QT_TRANSLATE_NOOP("CommandTable", "Pass 5 — Purple"), ""},
    separator(),
    {Item, C::RemoveMarksFromDocument, QT_TRANSLATE_NOOP("CommandTable", "Remove Marks from This Document"), ""},
    {Item, C::RemoveAllRevisionMarks, QT_TRANSLATE_NOOP("CommandTable", "Remove All Revision Marks"), ""},
    end(),
    separator(),
    {Submenu, C::ReadAloudMenu, QT_TRANSLATE_NOOP("CommandTable", "Read Aloud"), ""},
    {Item, C::ReadAloud, QT_TRANSLATE_NOOP("CommandTable", "Read Aloud"), "Ctrl+Shift+R"},
    {Item, C::PauseReading, QT_TRANSLATE_NOOP("CommandTable", "Pause Reading"), ""},
    separator(),
    {Check, C::ReadingSlow, QT_TRANSLATE_NOOP("CommandTable", "Slow"), ""},
    {Check, C::ReadingNormal, QT_TRANSLATE_NOOP("CommandTable", "Normal"), ""},
    {Check, C::ReadingFast, QT_TRANSLATE_NOOP("CommandTable", "Fast"), ""},
    end(),
    separator(),
    {Check, C::ReviewChangesBar, QT_TRANSLATE_NOOP("CommandTable", "Review Changes Bar"), ""},
    {Item, C::NextChange, QT_TRANSLATE_NOOP("CommandTable", "Next Change"), "Alt+PgDown"},
    {Item, C::PreviousChange, QT_TRANSLATE_NOOP("CommandTable", "Previous Change"), "Alt+PgUp"},
    {Item, C::AcceptChange, QT_TRANSLATE_NOOP("CommandTable", "Accept Change"), "Ctrl+Alt+Return"},
    {Item, C::RejectChange, QT_TRANSLATE_NOOP("CommandTable", "Reject Change"), "Alt+Shift+Del"},
    {Item, C::MarkAsReviewed, QT_TRANSLATE_NOOP("CommandTable", "Mark as Reviewed"), ""},
    separator(),
    {Item, C::AddComment, QT_TRANSLATE_NOOP("CommandTable", "Add Comment…"), "Alt+M"},
    {Item, C::SuggestEdit, QT_TRANSLATE_NOOP("CommandTable", "Suggest Edit…"), "Alt+Shift+M"},
    separator(),
    {Item, C::ImportReviewFromPDF, QT_TRANSLATE_NOOP("CommandTable", "Import Review from PDF…"), ""},
    {Item, C::BuildResponseToReviewers, QT_TRANSLATE_NOOP("CommandTable", "Build Response to Reviewers"), ""},
    separator(),
    {Item, C::RewriteSelection, QT_TRANSLATE_NOOP("CommandTable", "Rewrite Selection…"), "Alt+Shift+R"},
    {Item, C::AskSummarizeReview, QT_TRANSLATE_NOOP("CommandTable", "Ask, Summarize, Review…"), "Alt+Shift+A"},
    {Item, C::ChatWithAI, QT_TRANSLATE_NOOP("CommandTable", "Chat with AI…"), "Ctrl+Shift+I"},
    {Submenu, C::AIProviderMenu, QT_TRANSLATE_NOOP("CommandTable", "AI Provider"), ""},
    end(),
    end(),

    menu(QT_TRANSLATE_NOOP("CommandTable", "Compile")),
    {Item, C::CheckManuscript, QT_TRANSLATE_NOOP("CommandTable", "Check Manuscript…"), "Ctrl+Alt+K"},
    {Item, C::CheckBibliographyHealth, QT_TRANSLATE_NOOP("CommandTable", "Check Bibliography Health"), ""},
    separator(),
    {Item, C::ProjectHealth, QT_TRANSLATE_NOOP("CommandTable", "Project Health…"), "Ctrl+Alt+H"},
    {Item, C::CompareManuscript, QT_TRANSLATE_NOOP("CommandTable", "Compare Manuscript…"), ""},
    separator(),
    {Item, C::CompileProject, QT_TRANSLATE_NOOP("CommandTable", "Compile Project…"), "Ctrl+Shift+E"},
    {Item, C::ExportSelectedDocument, QT_TRANSLATE_NOOP("CommandTable", "Export Selected Document…"), "Ctrl+Alt+Shift+E"},
    {Item, C::ExportAgain, QT_TRANSLATE_NOOP("CommandTable", "Export Again"), "Alt+Shift+E"},
    {Item, C::CompileOnCloud, QT_TRANSLATE_NOOP("CommandTable", "Compile on Velto Cloud…"), ""},
    separator(),
    {Item, C::CompilePDFPandoc, QT_TRANSLATE_NOOP("CommandTable", "PDF (pandoc)"), "Ctrl+Alt+1"},
    {Item, C::CompilePDFQuarto, QT_TRANSLATE_NOOP("CommandTable", "PDF (Quarto)"), "Ctrl+Alt+2"},
    {Item, C::CompilePDFTypst, QT_TRANSLATE_NOOP("CommandTable", "PDF (Typst)"), "Ctrl+Alt+3"},
    separator(),
    {Item, C::CompileWord, QT_TRANSLATE_NOOP("CommandTable", "Word (.docx)"), "Ctrl+Alt+4"},
    {Item, C::CompileLaTeX, QT_TRANSLATE_NOOP("CommandTable", "LaTeX (.tex)"), "Ctrl+Alt+5"},
    {Item, C::CompileTypstSource, QT_TRANSLATE_NOOP("CommandTable", "Typst Source (.typ)"), "Ctrl+Alt+6"},
    {Item, C::CompileEPUB, QT_TRANSLATE_NOOP("CommandTable", "EPUB (.epub)"), "Ctrl+Alt+7"},
    {Item, C::CompileMarkdown, QT_TRANSLATE_NOOP("CommandTable", "Markdown (.md)"), "Ctrl+Alt+9"},
    separator(),
    {Item, C::SetUpExternalTools, QT_TRANSLATE_NOOP("CommandTable", "Set Up External Tools…"), ""},
    {Item, C::CompileLog, QT_TRANSLATE_NOOP("CommandTable", "Compile & Preview Log…"), "",
     QT_TRANSLATE_NOOP("CommandTable", "Every pandoc run (preview and compile) with its command line and output — for diagnosing tool issues.")},
    end(),

    menu(QT_TRANSLATE_NOOP("CommandTable", "Help")),
    {Item, C::Help, QT_TRANSLATE_NOOP("CommandTable", "Velto Writer Help"), "F1"},
    {Item, C::Tutorial, QT_TRANSLATE_NOOP("CommandTable", "Tutorial: Your First Manuscript"), ""},
    {Item, C::ExploreExampleProject, QT_TRANSLATE_NOOP("CommandTable", "Explore the Example Project"), ""},
    separator(),
    {Item, C::Website, QT_TRANSLATE_NOOP("CommandTable", "Velto Writer Website"), ""},
    {Item, C::Support, QT_TRANSLATE_NOOP("CommandTable", "Velto Writer Support"), ""},
    separator(),
    {Item, C::ReleaseNotes, QT_TRANSLATE_NOOP("CommandTable", "Release Notes"), ""},
    {Item, C::CompileToolsAndLicenses, QT_TRANSLATE_NOOP("CommandTable", "Compile Tools & Licenses…"), ""},
    separator(),
    {Item, C::CheckForUpdates, QT_TRANSLATE_NOOP("CommandTable", "Check for Updates…"), ""},
    {Item, C::About, QT_TRANSLATE_NOOP("CommandTable", "About Velto Writer"), ""},
    end(),
};

// Maps a command's number straight to its row, so a lookup costs one array access instead of a
// walk through the table. The pointers lead into the table's own storage, which holds because the
// vector is const and is not resized after construction. A command without a row has a null slot,
// so callers have to check.
const std::array<const MenuEntry *, commandCount> &index()
{
    // Filled on the first call and kept for the rest of the run; the language makes this
    // initialisation thread-safe. The table is itself built at program start, so code that runs
    // during another file's static initialisation must not get here first: it would index an empty
    // table and keep that result.
    static const std::array<const MenuEntry *, commandCount> byID = [] {
        // The empty braces set the slots to null, which is how a command that has no row is told
        // apart later.
        std::array<const MenuEntry *, commandCount> list{};
        // The loop variable has to be a reference. With a copy, the address stored below would
        // point at a temporary that is gone after the step.
        for (const MenuEntry &entry : table) {
            // Menu titles, separators and ends share noCommand and are reached by walking the
            // table, not by id. Without this test they would all write to whatever slot that value
            // converts to. Real ids are expected once each: if two rows carried the same id, the
            // later one would replace the earlier in the index, while a walk would still show
            // both.
            if (entry.id != noCommand)
                list[std::size_t(entry.id)] = &entry;
        }
        return list;
    }();
    return byID;
}

} // namespace

// Hands out the table itself, not a copy, so pointers from find() and references from here name
// the same rows. Whoever builds menus from it has to follow the opening and closing rows in order.
const std::vector<MenuEntry> &entries() { return table; }

// The row stays owned by the table and is valid for as long as the table exists, so callers may
// keep the pointer but must not delete it. Null means that the id has no row, which includes
// noCommand: the index skips it if it falls in range, and the bounds test rejects it if it does
// not.
const MenuEntry *find(CommandId id)
{
    // The cast to an unsigned type lets one comparison cover both ends: a negative id turns into a
    // huge number and fails the upper bound just as an id past the last command does.
    const auto position = std::size_t(id);
    // The bound is tested before index() is touched, since std::array does no checking of its own
    // in operator[].
    return position < commandCount ? index()[position] : nullptr;
}

// Translated title by id, for callers that hold no row. An unknown id and a row with an empty
// title both give an empty string, so a caller that must tell them apart should use find().
QString title(CommandId id)
{
    const MenuEntry *entry = find(id);
    // Picks the overload that takes a row, so the translation happens in one place.
    return entry ? title(*entry) : QString();
}

// The translation is looked up again on each call, so the result follows the translators installed
// at that moment; text a caller has stored does not change by itself. Placeholders come back as
// they stand: the Custom word list note still contains its %1, which the caller has to fill in.
QString title(const MenuEntry &entry)
{
    // The first character decides whether there is text, so separators and ends give an empty
    // string without asking the translators. The context passed here has to match the one the
    // table's strings are marked with, because Qt looks up a string by context and source text
    // together and falls back to the source text when it finds no match.
    return *entry.title ? QCoreApplication::translate(translationContext, entry.title) : QString();
}

// Works as title() does, under the same translation context. Few rows have a tooltip; for the
// others the result is empty, and a caller can take that as "none". The pointer is read unchecked,
// so a row that leaves the field out depends on its default being an empty string, not null.
QString toolTip(const MenuEntry &entry)
{
    return *entry.toolTip ? QCoreApplication::translate(translationContext, entry.toolTip) : QString();
}

// Gives the table's built-in key for a command as a Qt sequence. An unknown id and a command
// without a key both give an empty sequence, so check isEmpty() before reading its first key.
QKeySequence shortcut(CommandId id)
{
    const MenuEntry *entry = find(id);
    // PortableText makes Qt read names such as Ctrl, PgUp and Return the same way in any language
    // and on any platform, which is what the table's spelling relies on; the native format would
    // depend on the translation in use. Latin-1 is enough because the shortcut strings are plain
    // ASCII, unlike the titles, which contain characters such as the ellipsis.
    return entry ? QKeySequence(QString::fromLatin1(entry->shortcut), QKeySequence::PortableText) : QKeySequence();
}

// Passes the question on to DesktopKeys, so callers of the command table need no dependency on it.
// It takes a sequence and not an id, so a key that is not in the table can be tested too.
bool isReservedByDesktop(const QKeySequence &sequence)
{
    return DesktopKeys::isReserved(sequence);
}

// Names the commands that work on the selected binder item and whose keys mean something else
// while text is being edited: Ctrl+Backspace usually deletes a word there, and Ctrl+Shift+Left
// extends the selection by one. ownerInTextField() uses this to leave such keys to the text. A
// command added here therefore also loses its key to text fields, unless another command outside
// these groups shares that key.
bool actsOnBinder(CommandId id)
{
    switch (id) {
    case CommandId::MoveToTrash:
    case CommandId::MoveItemUp:
    case CommandId::MoveItemDown:
    case CommandId::IndentItem:
    case CommandId::OutdentItem:
        return true;
    // Other commands that concern the binder, such as Rename or Duplicate, answer false, so their
    // keys still reach the command while a text field has the focus.
    default:
        return false;
    }
}

// Tells whether a command counts as altering the project. It looks at the id alone, so the answer
// is the same whatever is open or selected. The Format commands are covered by a range and the
// rest by a list, and a command in neither counts as not changing anything; a new command that
// writes to the project has to be added by hand. Undo, Cut and Paste answer false here, and
// editsTheFocusedField() is what picks them out.
bool changesProject(CommandId id)
{
    using C = CommandId;
    // Everything of the Format menu writes into the focused editor's text.
    if (int(id) >= int(C::HeadingsMenu) && int(id) <= int(C::ClearStyles))
        return true;
    // The range test above depends on the order of the CommandId enumerators, not on the table.
    // The enumerators from HeadingsMenu to ClearStyles have to stay together: a Format command
    // declared outside them would need a case here, and an unrelated one declared between them
    // would be taken for a change. Both ends are included, so the Headings submenu itself and
    // Clear Styles answer true.
    switch (id) {
    case C::NewDocument:
    case C::NewTypstDocument:
    case C::NewLuaFilter:
    case C::NewFolder:
    // A submenu's own id is listed where the submenu as a whole counts as a change. The answer is
    // not passed down to its rows, so the import commands are listed one by one as well.
    case C::ImportMenu:
    case C::ImportResearchFiles:
    case C::ImportWordDocument:
    case C::ImportMarkdownFile:
    case C::ImportScrivenerProject:
    case C::ImportScript:
    case C::ImportWebPage:
    case C::ReplaceInProject:
    case C::SaveCurrentSearch:
    case C::Duplicate:
    case C::Rename:
    case C::MoveToTrash:
    case C::MoveItemMenu:
    case C::MoveItemUp:
    case C::MoveItemDown:
    case C::IndentItem:
    case C::OutdentItem:
    case C::BookmarkThisDocument:
    case C::TodaysJournalEntry:
    case C::JournalPanel:
    case C::FilesDeletedOnCloud:
    // Shows that a submenu and its rows are judged separately: the Snapshots submenu and the two
    // commands that take a snapshot answer true, while BrowseSnapshots is not listed and answers
    // false.
    case C::SnapshotsMenu:
    case C::TakeSnapshot:
    case C::TakeSnapshotWithName:
    case C::RevertToSaved:
    case C::RecoverSyncedEdits:
    case C::ProjectSettings:
    case C::RenameProject:
    case C::CleanUpUnusedFiles:
    case C::RunResearchScript:
    case C::RunStaleScripts:
    case C::InsertTemplateMenu:
    case C::AddStarterSnippets:
    case C::ReferenceFromDOI:
    case C::ReferenceFromZotero:
    case C::Suggesting:
    case C::CleanUpTrackedChanges:
    case C::RevisionModeMenu:
    case C::RevisionPassOff:
    case C::RevisionPass1:
    case C::RevisionPass2:
    case C::RevisionPass3:
    case C::RevisionPass4:
    case C::RevisionPass5:
    case C::RemoveMarksFromDocument:
    case C::RemoveAllRevisionMarks:
    case C::AcceptChange:
    case C::RejectChange:
    case C::MarkAsReviewed:
    case C::AddComment:
    case C::SuggestEdit:
    case C::ImportReviewFromWord:
    case C::ImportReviewFromPDF:
    case C::BuildResponseToReviewers:
    case C::RewriteSelection:
    case C::CheckBibliographyHealth:
        return true;
    // Opening, viewing, searching, saving and compiling commands end here, as do ids that have no
    // row in the table.
    default:
        return false;
    }
}

// These are the standard editing commands that act on whichever field has the focus. Copy and
// Select All belong here although they alter no text, because the question is who handles the
// command, not whether something changes. Copy as Rich Text is not among them, so its key stays
// with the command in ownerInTextField().
bool editsTheFocusedField(CommandId id)
{
    switch (id) {
    case CommandId::Undo:
    case CommandId::Redo:
    case CommandId::Cut:
    case CommandId::Copy:
    case CommandId::Paste:
    case CommandId::SelectAll:
        return true;
    default:
        return false;
    }
}

// Says who should get a key press while a text field has the focus: the field, a menu command, or
// neither. The match is exact, modifiers included: Ctrl+A belongs to the text through Select All,
// Ctrl+D to the command Duplicate, and Ctrl+Alt+A is no shortcut in the table and gives none. It
// knows the table's built-in keys, so a shortcut assigned elsewhere does not show up here.
CommandKeys::Owner ownerInTextField(QKeyCombination key)
{
    using Owner = CommandKeys::Owner;
    // Built on the first call and then reused, since this may be asked for each key press and
    // parsing the shortcut strings every time would be wasteful. As with index(), the table has to
    // exist by then, and later changes to shortcuts are not picked up.
    static const QHash<QKeyCombination, Owner> owners = [] {
        QHash<QKeyCombination, Owner> byKey;
        for (const MenuEntry &entry : table) {
            // Rows without an id cannot be classified, and rows without a key have nothing to
            // file. Testing the raw string first also avoids parsing a sequence for the many
            // commands that have none.
            if (entry.id == noCommand || !*entry.shortcut)
                continue;
            const QKeySequence sequence = shortcut(entry.id);
            // Guards the read of sequence[0] below: an empty sequence has no first key under which
            // the command could be filed.
            if (sequence.isEmpty())
                continue;
            // The two groups yield to the text for different reasons: the editing commands are the
            // field's own, and the binder commands have keys that text editing uses in another
            // way. Anything else with a key keeps it even inside a text field, so Ctrl+B still
            // reaches Bold.
            const Owner owner = editsTheFocusedField(entry.id) || actsOnBinder(entry.id) ? Owner::text : Owner::command;
            // A key two commands share is a command's if either is.
            Owner &known = byKey[sequence[0]];
            // Makes the result independent of row order: a command entry overwrites a text entry,
            // and once the key is a command's it stays so. For Ctrl+Alt+P the first preview row
            // stores command and the second leaves it alone. A key seen for the first time starts
            // as a value-initialised Owner, so the enumerator with value zero must not be command,
            // or no key could ever be recorded as text. The hash is keyed by the first key press
            // alone, which is enough while the shortcuts are single presses.
            if (known != Owner::command)
                known = owner;
        }
        return byKey;
    }();
    // value() returns the fallback for a key that is not found and, unlike operator[], adds no
    // entry, so the shared hash stays as it was built.
    return owners.value(key, Owner::none);
}

// Tells whether a sequence, if used as a shortcut, would take away a key that writes or edits
// text. Just the first key press is looked at, because that is the one a text field would miss.
// Plain A, Shift+A and Return give true; Ctrl+Shift+E, Alt+N and F5 give false.
bool couldTypeText(const QKeySequence &sequence)
{
    // No key at all takes nothing away from typing, and the code below needs a first key to read.
    if (sequence.isEmpty())
        return false;
    const QKeyCombination combination = sequence[0];
    const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers() & ~Qt::KeypadModifier;
    // Shift is left out of this test on purpose of the result: Shift with a letter still types, so
    // it must go on to the key check, while Ctrl, Alt or Meta settles the answer at once. A keypad
    // digit without these modifiers is treated like the same digit on the main row.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (combination.key()) {
    // Qt numbers these keys above Key_Escape, so the comparison in the default branch would let
    // them through as typing nothing. In a text field they insert a tab or a line break, move the
    // focus or delete, so they are named one by one.
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Backspace:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Delete:
        return true;
    default:
        // Function keys, arrows and the like (Escape and above) type nothing.
        return combination.key() < Qt::Key_Escape;
    }
}

// Prepares a title for a Qt menu, where a single ampersand marks the next character as the access
// key and is not shown. Doubling it makes Qt draw one: "Comments & Suggestions" becomes "Comments
// && Suggestions". Apply it once, as the last step after translation and filling in placeholders;
// a second pass would double the signs again and show two. Text for places that do not treat the
// ampersand specially should come from title() directly.
QString menuText(const QString &title)
{
    // replace() changes the string it is called on, so it works on a copy and the caller's title
    // stays as it was.
    QString text = title;
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace velto::CommandTable
