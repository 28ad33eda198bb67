#include "app/shell/menus/CommandTable.h"

#include "app/shell/menus/DesktopKeys.h"

#include <array>

namespace velto::CommandTable {
namespace {

using enum EntryKind;
using C = CommandId;

constexpr MenuEntry menu(const char *title) { return {Menu, noCommand, title, ""}; }
constexpr MenuEntry end() { return {End, noCommand, "", ""}; }
constexpr MenuEntry separator() { return {Separator, noCommand, "", ""}; }

const std::vector<MenuEntry> table = {
    menu("File"),
    {Item, C::NewProject, "New Project…", "Ctrl+Shift+N"},
    separator(),
    {Item, C::NewDocument, "New Document", "Ctrl+N"},
    {Item, C::NewTypstDocument, "New Typst Document", ""},
    {Item, C::NewLuaFilter, "New Lua Filter…", ""},
    {Item, C::NewFolder, "New Folder", "Ctrl+Alt+N"},
    separator(),
    {Item, C::NewFile, "New File…", "Ctrl+Alt+Shift+N"},
    {Item, C::OpenProject, "Open Project…", "Ctrl+O"},
    {Item, C::OpenFile, "Open File…", "Ctrl+Shift+O"},
    {Item, C::OpenSharedProject, "Open Shared Project…", ""},
    {Submenu, C::OpenRecentMenu, "Open Recent", ""},
    {Item, C::ClearRecentProjects, "Clear Menu", ""},
    end(),
    separator(),
    {Item, C::NewWindow, "New Window", "Alt+N"},
    {Item, C::WelcomeWindow, "Welcome Window", ""},
    separator(),
    {Submenu, C::ImportMenu, "Import", ""},
    {Item, C::ImportResearchFiles, "Research Files…", ""},
    {Item, C::ImportWordDocument, "Word Document…", ""},
    {Item, C::ImportReviewFromWord, "Word Review…", "",
     "Bring a reviewed copy back: its comments, replies and tracked changes land in the documents they "
     "belong to."},
    {Item, C::ImportMarkdownFile, "Markdown File…", ""},
    {Item, C::ImportScrivenerProject, "Scrivener Project…", ""},
    {Item, C::ImportScript, "Script (Python / R)…", ""},
    {Item, C::ImportWebPage, "Web Page…", ""},
    end(),
    {Item, C::ExportProjectAsTemplate, "Export Project as Template…", ""},
    separator(),
    {Item, C::CloseWindow, "Close Window", "Ctrl+W"},
    {Item, C::Save, "Save", "Ctrl+S"},
    {Item, C::SaveAs, "Save As…", "Ctrl+Shift+S"},
    {Item, C::SaveACopy, "Save a Copy…", "Ctrl+Alt+Shift+S"},
    separator(),
    {Item, C::Print, "Print…", "Ctrl+P"},
    {Item, C::PrintEditorText, "Print Editor Text…", "Alt+Shift+P"},
    separator(),
    {Item, C::Quit, "Quit", "Ctrl+Q"},
    end(),

    menu("Edit"),
    {Item, C::Undo, "Undo", "Ctrl+Z"},
    {Item, C::Redo, "Redo", "Ctrl+Shift+Z"},
    separator(),
    {Item, C::Cut, "Cut", "Ctrl+X"},
    {Item, C::Copy, "Copy", "Ctrl+C"},
    {Item, C::Paste, "Paste", "Ctrl+V"},
    {Item, C::SelectAll, "Select All", "Ctrl+A"},
    {Item, C::CopyAsRichText, "Copy as Rich Text", "Ctrl+Alt+Shift+C"},
    separator(),
    {Submenu, C::FindMenu, "Find", ""},
    {Item, C::Find, "Find…", "Ctrl+F"},
    {Item, C::FindNext, "Find Next", "Ctrl+G"},
    {Item, C::FindPrevious, "Find Previous", "Ctrl+Shift+G"},
    {Item, C::UseSelectionForFind, "Use Selection for Find", "Ctrl+E"},
    end(),
    separator(),
    {Submenu, C::SpellingMenu, "Spelling and Grammar", ""},
    {Item, C::ShowSpellingAndGrammar, "Show Spelling and Grammar", "Ctrl+:"},
    {Item, C::CheckDocumentNow, "Check Document Now", "Ctrl+;"},
    separator(),
    {Item, C::CheckSpellingWhileTyping, "Check Spelling While Typing", ""},
    {Item, C::CheckGrammarWithSpelling, "Check Grammar With Spelling", ""},
    {Item, C::CorrectSpellingAutomatically, "Correct Spelling Automatically", ""},
    end(),
    separator(),
    {Item, C::FindInProject, "Find in Project…", "Ctrl+Shift+F"},
    {Item, C::ReplaceInProject, "Replace in Project…", "Ctrl+Shift+H"},
    {Submenu, C::CollectionsMenu, "Collections", ""},
    {Item, C::SaveCurrentSearch, "Save Current Search", ""},
    end(),
    separator(),
    {Item, C::Duplicate, "Duplicate", "Ctrl+D"},
    {Item, C::Rename, "Rename", "Ctrl+R"},
    {Item, C::MoveToTrash, "Move to Trash", "Ctrl+Backspace"},
    separator(),
    {Submenu, C::MoveItemMenu, "Move Item", ""},
    {Item, C::MoveItemUp, "Move Item Up", "Ctrl+Shift+Up"},
    {Item, C::MoveItemDown, "Move Item Down", "Ctrl+Shift+Down"},
    {Item, C::IndentItem, "Indent Item", "Ctrl+Shift+Right"},
    {Item, C::OutdentItem, "Outdent Item", "Ctrl+Shift+Left"},
    end(),
    separator(),
    {Item, C::Preferences, "Preferences…", "Ctrl+,"},
    end(),

    menu("View"),
    {Item, C::ViewEditor, "Editor", "Ctrl+1"},
    {Item, C::ViewCorkboard, "Corkboard", "Ctrl+2"},
    {Item, C::ViewCorkboardEditor, "Corkboard + Editor", "Ctrl+7"},
    {Item, C::ViewOutline, "Outline", "Ctrl+3"},
    {Item, C::ViewCanvas, "Canvas", "Ctrl+4"},
    {Item, C::ArrangeByLabel, "Arrange by Label", "Ctrl+5"},
    {Item, C::ArrangeByStatus, "Arrange by Status", "Ctrl+6"},
    {Check, C::OutlinerMode, "Outliner Mode", "Ctrl+8"},
    separator(),
    {Item, C::CommandPalette, "Command Palette…", "Ctrl+Shift+P"},
    {Item, C::SplitEditor, "Split Editor", "Ctrl+Alt+\\"},
    {Item, C::ThirdPane, "Third Pane", "Ctrl+Alt+Shift+\\"},
    separator(),
    {Submenu, C::BinderMenu, "Binder", ""},
    {Check, C::ShowBinder, "Show Binder", "Ctrl+Shift+B"},
    {Item, C::ExpandAll, "Expand All", "Alt+Right"},
    {Item, C::CollapseAll, "Collapse All", "Alt+Left"},
    end(),
    {Check, C::ShowFormatBar, "Show Format Bar", ""},
    {Submenu, C::OpenItemMenu, "Open Selected Item", ""},
    {Item, C::OpenInEditor, "Open in Editor", "Ctrl+Alt+E"},
    {Item, C::OpenInQuickReference, "Open in Quick Reference Window", "Ctrl+Alt+O"},
    {Item, C::OpenInDefaultApp, "Open in Default App", "Ctrl+Alt+Shift+O"},
    end(),
    separator(),
    {Item, C::ShowPreviewWindow, "Show Preview Window", "Ctrl+Alt+P"},
    {Check, C::ShowPreview, "Show Preview", "Ctrl+Alt+P"},
    {Item, C::ShowReferences, "Show References", "Ctrl+Alt+R"},
    {Check, C::ShowInspector, "Show Inspector", "Ctrl+Alt+I"},
    {Item, C::CommentsAndSuggestions, "Comments & Suggestions", ""},
    {Check, C::ShowAuthorship, "Show Authorship Colours", "",
     "Tint each passage of the live document in the colour of the co-author who wrote it."},
    {Item, C::ToggleBinderAndInspector, "Hide Binder & Inspector", "Ctrl+Shift+\\"},
    separator(),
    {Submenu, C::ZoomMenu, "Zoom", ""},
    {Item, C::ZoomIn, "Zoom In", "Ctrl+="},
    {Item, C::ZoomOut, "Zoom Out", "Ctrl+-"},
    {Item, C::ActualSize, "Actual Size", "Ctrl+0"},
    end(),
    {Submenu, C::TextSizeMenu, "Text Size", ""},
    {Item, C::IncreaseTextSize, "Increase Text Size", "Ctrl+Alt+="},
    {Item, C::DecreaseTextSize, "Decrease Text Size", "Ctrl+Alt+-"},
    {Item, C::ResetTextSize, "Reset Text Size", "Ctrl+Alt+0"},
    end(),
    end(),

    menu("Format"),
    {Submenu, C::HeadingsMenu, "Headings", ""},
    {Item, C::Heading1, "Heading 1", "Alt+1"},
    {Item, C::Heading2, "Heading 2", "Alt+2"},
    {Item, C::Heading3, "Heading 3", "Alt+3"},
    {Item, C::Heading4, "Heading 4", "Alt+4"},
    {Item, C::Heading5, "Heading 5", "Alt+5"},
    {Item, C::Heading6, "Heading 6", "Alt+6"},
    end(),
    {Submenu, C::ListsMenu, "Lists", ""},
    {Item, C::BulletedList, "Bulleted List", "Ctrl+Shift+7"},
    {Item, C::NumberedList, "Numbered List", "Ctrl+Shift+9"},
    {Item, C::TaskList, "Task List", "Ctrl+Shift+8"},
    end(),
    {Submenu, C::LinesMenu, "Lines", ""},
    {Item, C::ToggleCheckbox, "Toggle Checkbox", "Ctrl+Shift+X"},
    {Item, C::MoveLineUp, "Move Line Up", "Alt+Up"},
    {Item, C::MoveLineDown, "Move Line Down", "Alt+Down"},
    {Item, C::DuplicateLine, "Duplicate Line", ""},
    end(),
    {Item, C::Blockquote, "Blockquote", "Ctrl+Shift+."},
    {Item, C::Body, "Body", "Alt+0"},
    separator(),
    {Submenu, C::TextStyleMenu, "Text Style", ""},
    {Item, C::Bold, "Bold", "Ctrl+B"},
    {Item, C::Italic, "Italic", "Ctrl+I"},
    {Item, C::Underline, "Underline", "Ctrl+U"},
    {Item, C::Strikethrough, "Strikethrough", "Ctrl+Alt+U"},
    {Item, C::Highlight, "Highlight", "Alt+Shift+U"},
    {Item, C::Subscript, "Subscript", "Alt+-"},
    {Item, C::Superscript, "Superscript", "Alt+="},
    end(),
    separator(),
    {Item, C::Code, "Code", "Ctrl+J"},
    {Item, C::CodeBlock, "Code Block", "Ctrl+Shift+J"},
    {Item, C::ToggleComment, "Toggle Comment", "Ctrl+/"},
    separator(),
    {Item, C::AddLink, "Add Link", "Ctrl+K"},
    {Item, C::AddWikilink, "Add Wikilink", "Ctrl+Shift+K"},
    {Item, C::AddFootnote, "Add Footnote", "Alt+Shift+K"},
    {Item, C::AddContentBlock, "Add Content Block", ""},
    separator(),
    {Item, C::SplitAtSelection, "Split at Selection", "Alt+K"},
    {Item, C::SplitWithSelectionAsTitle, "Split with Selection as Title", "Ctrl+Alt+Shift+K"},
    separator(),
    {Item, C::AddDate, "Add Date", ""},
    {Submenu, C::TableMenu, "Table", ""},
    {Item, C::AddTable, "Add Table", ""},
    {Item, C::PasteTable, "Paste CSV/TSV as Table", ""},
    {Item, C::FormatTable, "Format Table", "Ctrl+Shift+T"},
    {Item, C::FormatAllTables, "Format All Tables", "Ctrl+Alt+Shift+T"},
    {Item, C::EditTable, "Edit Table…", ""},
    end(),
    {Item, C::EditEquation, "Edit Equation…", "Ctrl+Shift+M"},
    {Submenu, C::InsertMenu, "Insert", ""},
    {Item, C::AddHorizontalRule, "Add Horizontal Rule", ""},
    {Item, C::AddPageBreak, "Add Page Break", ""},
    {Item, C::RestartSectionNumbering, "Restart Section Numbering", ""},
    end(),
    separator(),
    {Item, C::CleanUpText, "Clean Up Text", "Alt+Shift+L"},
    separator(),
    {Item, C::ClearStyles, "Clear Styles", "Ctrl+Shift+Backspace"},
    end(),

    menu("Project"),
    {Item, C::QuickOpen, "Quick Open Document…", "Ctrl+Shift+L"},
    {Item, C::GoToNavigator, "Go To…", "Ctrl+L"},
    {Submenu, C::GoToMenu, "Go To", ""},
    end(),
    separator(),
    {Item, C::NavigateBack, "Back", "Ctrl+["},
    {Item, C::NavigateForward, "Forward", "Ctrl+]"},
    {Item, C::PreviousDocument, "Previous Document", "Ctrl+PgUp"},
    {Item, C::NextDocument, "Next Document", "Ctrl+PgDown"},
    separator(),
    {Item, C::Bookmarks, "Bookmarks…", "Ctrl+Alt+B"},
    {Item, C::BookmarkThisDocument, "Bookmark This Document", "Ctrl+Alt+Shift+B"},
    {Item, C::GraphView, "Graph View…", ""},
    {Item, C::TodaysJournalEntry, "Today's Journal Entry", "Ctrl+Alt+J"},
    {Item, C::JournalPanel, "Journal Panel", "Ctrl+Alt+Shift+J"},
    separator(),
    {Item, C::MoveToCloud, "Move to Velto Cloud…", ""},
    {Item, C::SyncNow, "Sync Now", "Ctrl+Alt+Y"},
    {Item, C::RescanResources, "Re-scan Resources for Sync", ""},
    {Item, C::FilesDeletedOnCloud, "Files Deleted on Velto Cloud…", ""},
    separator(),
    {Submenu, C::SnapshotsMenu, "Snapshots", ""},
    {Item, C::TakeSnapshot, "Take Snapshot", "Alt+S"},
    {Item, C::TakeSnapshotWithName, "Take Snapshot with Name…", "Alt+Shift+S"},
    {Item, C::BrowseSnapshots, "Browse Snapshots…", "Ctrl+Alt+S"},
    end(),
    {Submenu, C::FileHistoryMenu, "File History", ""},
    {Item, C::RevertToSaved, "Revert to Saved", ""},
    {Item, C::BrowseAllVersions, "Browse All Versions…", "Ctrl+Alt+V"},
    separator(),
    {Item, C::RecoverSyncedEdits, "Recover Synced Edits…", ""},
    end(),
    separator(),
    {Item, C::ProjectSettings, "Project Settings…", "Ctrl+Alt+,"},
    {Item, C::RenameProject, "Rename Project…", ""},
    {Item, C::ShowInFileManager, "Show in File Manager", ""},
    {Item, C::ShowResearchFolder, "Show Research Folder in File Manager", "Ctrl+Alt+Shift+F"},
    {Item, C::CleanUpUnusedFiles, "Clean Up Unused Files…", ""},
    end(),

    menu("Write"),
    {Item, C::RunResearchScript, "Run Research Script", "F5"},
    {Item, C::RunStaleScripts, "Run Stale Scripts", ""},
    separator(),
    {Item, C::CompositionMode, "Composition Mode", "F11"},
    {Check, C::TypewriterScrolling, "Typewriter Scrolling", "Alt+T"},
    {Submenu, C::FocusMenu, "Focus", ""},
    {Check, C::FocusOff, "Off", ""},
    {Check, C::FocusParagraph, "Paragraph", ""},
    {Check, C::FocusSentence, "Sentence", ""},
    end(),
    {Check, C::FocusedWriting, "Focused Writing", "Alt+Shift+T"},
    separator(),
    {Submenu, C::InsertTemplateMenu, "Insert Template", ""},
    {Item, C::AuthorEntry, "Author Entry (YAML)", ""},
    separator(),
    {Item, C::AddStarterSnippets, "Add Starter Snippets to Templates…", ""},
    end(),
    separator(),
    {Item, C::FiguresAndTables, "Figures & Tables…", ""},
    {Item, C::NameIndex, "Name Index…", ""},
    {Item, C::TagIndex, "Tag Index…", ""},
    {Submenu, C::SprintMenu, "Sprint", ""},
    {Item, C::Sprint15, "15 Minutes", ""},
    {Item, C::Sprint25, "25 Minutes", ""},
    {Item, C::Sprint45, "45 Minutes", ""},
    separator(),
    {Item, C::EndSprint, "End Sprint", ""},
    end(),
    separator(),
    {Submenu, C::SyntaxHighlightMenu, "Syntax Highlight", ""},
    {Check, C::EnableSyntaxHighlight, "Enable Syntax Highlight", "Ctrl+Shift+D"},
    separator(),
    {Check, C::HighlightNouns, "Nouns", ""},
    {Check, C::HighlightVerbs, "Verbs", ""},
    {Check, C::HighlightAdjectives, "Adjectives", ""},
    {Check, C::HighlightAdverbs, "Adverbs", ""},
    {Check, C::HighlightConjunctions, "Conjunctions", ""},
    end(),
    {Submenu, C::StyleCheckMenu, "Style Check", ""},
    {Check, C::EnableStyleCheck, "Enable Style Check", "Ctrl+Alt+Shift+D"},
    {Note, C::StyleCheckPaused, "Paused while a revision pass is on", ""},
    separator(),
    {Check, C::StyleFillers, "Fillers", ""},
    {Check, C::StyleCliches, "Clichés", ""},
    {Check, C::StyleRedundancies, "Redundancies", ""},
    {Check, C::StyleEchoes, "Echoes", ""},
    {Check, C::StyleCustom, "Custom", ""},
    separator(),
    {Note, C::StyleCustomHint, "Edit the Custom word list in Preferences ▸ Editor.", ""},
    end(),
    separator(),
    {Item, C::ReferenceFromDOI, "Reference from DOI…", "Alt+D"},
    {Item, C::ReferenceFromZotero, "Reference from Zotero…", "Alt+Z"},
    end(),

    menu("Review"),
    {Item, C::Suggesting, "Suggesting", "",
     "Suggesting mode (Editing when off): snapshot the document, edit freely, then choose Show My Edits to "
     "mark everything you changed as reviewable suggestions."},
    {Item, C::ShowMyEdits, "Show My Edits as Suggestions", "Ctrl+Alt+Shift+M",
     "Compare the document with the snapshot taken when Suggesting was turned on, and mark the difference as "
     "suggestions to review."},
    {Submenu, C::MarkupMenu, "Markup", ""},
    {Check, C::MarkupFull, "Full Markup", ""},
    {Check, C::MarkupSimple, "Simple Markup", ""},
    {Check, C::MarkupNone, "No Markup", ""},
    end(),
    {Item, C::CleanUpTrackedChanges, "Clean Up Tracked-Change Markup", "",
     "Accept every suggestion and strip any leftover markup — repairs a document whose CriticMarkup got "
     "corrupted."},
    {Submenu, C::RevisionModeMenu, "Revision Mode", ""},
    {Item, C::RevisionPassOff, "Off", ""},
    separator(),
    {Item, C::RevisionPass1, "Pass 1 — Red", ""},
    {Item, C::RevisionPass2, "Pass 2 — Blue", ""},
    {Item, C::RevisionPass3, "Pass 3 — Green", ""},
    {Item, C::RevisionPass4, "Pass 4 — Orange", ""},
    {Item, C::RevisionPass5, "Pass 5 — Purple", ""},
    separator(),
    {Item, C::RemoveMarksFromDocument, "Remove Marks from This Document", ""},
    {Item, C::RemoveAllRevisionMarks, "Remove All Revision Marks", ""},
    end(),
    separator(),
    {Submenu, C::ReadAloudMenu, "Read Aloud", ""},
    {Item, C::ReadAloud, "Read Aloud", "Ctrl+Shift+R"},
    {Item, C::PauseReading, "Pause Reading", ""},
    separator(),
    {Check, C::ReadingSlow, "Slow", ""},
    {Check, C::ReadingNormal, "Normal", ""},
    {Check, C::ReadingFast, "Fast", ""},
    end(),
    separator(),
    {Check, C::ReviewChangesBar, "Review Changes Bar", ""},
    {Item, C::NextChange, "Next Change", "Alt+PgDown"},
    {Item, C::PreviousChange, "Previous Change", "Alt+PgUp"},
    {Item, C::AcceptChange, "Accept Change", "Ctrl+Alt+Return"},
    {Item, C::RejectChange, "Reject Change", "Alt+Shift+Del"},
    {Item, C::MarkAsReviewed, "Mark as Reviewed", ""},
    separator(),
    {Item, C::AddComment, "Add Comment…", "Alt+M"},
    {Item, C::SuggestEdit, "Suggest Edit…", "Alt+Shift+M"},
    separator(),
    {Item, C::ImportReviewFromPDF, "Import Review from PDF…", ""},
    {Item, C::BuildResponseToReviewers, "Build Response to Reviewers", ""},
    separator(),
    {Item, C::RewriteSelection, "Rewrite Selection…", "Alt+Shift+R"},
    {Item, C::AskSummarizeReview, "Ask, Summarize, Review…", "Alt+Shift+A"},
    {Item, C::ChatWithAI, "Chat with AI…", "Ctrl+Shift+I"},
    {Submenu, C::AIProviderMenu, "AI Provider", ""},
    end(),
    end(),

    menu("Compile"),
    {Item, C::CheckManuscript, "Check Manuscript…", "Ctrl+Alt+K"},
    {Item, C::CheckBibliographyHealth, "Check Bibliography Health", ""},
    separator(),
    {Item, C::ProjectHealth, "Project Health…", "Ctrl+Alt+H"},
    {Item, C::CompareManuscript, "Compare Manuscript…", ""},
    separator(),
    {Item, C::CompileProject, "Compile Project…", "Ctrl+Shift+E"},
    {Item, C::ExportSelectedDocument, "Export Selected Document…", "Ctrl+Alt+Shift+E"},
    {Item, C::ExportAgain, "Export Again", "Alt+Shift+E"},
    {Item, C::CompileOnCloud, "Compile on Velto Cloud…", ""},
    separator(),
    {Item, C::CompilePDFPandoc, "PDF (pandoc)", "Ctrl+Alt+1"},
    {Item, C::CompilePDFQuarto, "PDF (Quarto)", "Ctrl+Alt+2"},
    {Item, C::CompilePDFTypst, "PDF (Typst)", "Ctrl+Alt+3"},
    separator(),
    {Item, C::CompileWord, "Word (.docx)", "Ctrl+Alt+4"},
    {Item, C::CompileLaTeX, "LaTeX (.tex)", "Ctrl+Alt+5"},
    {Item, C::CompileTypstSource, "Typst Source (.typ)", "Ctrl+Alt+6"},
    {Item, C::CompileEPUB, "EPUB (.epub)", "Ctrl+Alt+7"},
    {Item, C::CompileMarkdown, "Markdown (.md)", "Ctrl+Alt+9"},
    separator(),
    {Item, C::SetUpExternalTools, "Set Up External Tools…", ""},
    {Item, C::CompileLog, "Compile & Preview Log…", "",
     "Every pandoc run (preview and compile) with its command line and output — for diagnosing tool issues."},
    end(),

    menu("Help"),
    {Item, C::Help, "Velto Writer Help", "F1"},
    {Item, C::Tutorial, "Tutorial: Your First Manuscript", ""},
    {Item, C::ExploreExampleProject, "Explore the Example Project", ""},
    separator(),
    {Item, C::Website, "Velto Writer Website", ""},
    {Item, C::Support, "Velto Writer Support", ""},
    separator(),
    {Item, C::ReleaseNotes, "Release Notes", ""},
    {Item, C::CompileToolsAndLicenses, "Compile Tools & Licenses…", ""},
    separator(),
    {Item, C::CheckForUpdates, "Check for Updates…", ""},
    {Item, C::About, "About Velto Writer", ""},
    end(),
};

const std::array<const MenuEntry *, commandCount> &index()
{
    static const std::array<const MenuEntry *, commandCount> byID = [] {
        std::array<const MenuEntry *, commandCount> list{};
        for (const MenuEntry &entry : table) {
            if (entry.id != noCommand)
                list[std::size_t(entry.id)] = &entry;
        }
        return list;
    }();
    return byID;
}

} // namespace

const std::vector<MenuEntry> &entries() { return table; }

const MenuEntry *find(CommandId id)
{
    const auto position = std::size_t(id);
    return position < commandCount ? index()[position] : nullptr;
}

QString title(CommandId id)
{
    const MenuEntry *entry = find(id);
    return entry ? QString::fromUtf8(entry->title) : QString();
}

QKeySequence shortcut(CommandId id)
{
    const MenuEntry *entry = find(id);
    return entry ? QKeySequence(QString::fromLatin1(entry->shortcut), QKeySequence::PortableText) : QKeySequence();
}

bool isReservedByDesktop(const QKeySequence &sequence)
{
    return DesktopKeys::isReserved(sequence);
}

bool actsOnBinder(CommandId id)
{
    switch (id) {
    case CommandId::Duplicate:
    case CommandId::MoveToTrash:
    case CommandId::MoveItemUp:
    case CommandId::MoveItemDown:
    case CommandId::IndentItem:
    case CommandId::OutdentItem:
        return true;
    default:
        return false;
    }
}

bool couldTypeText(const QKeySequence &sequence)
{
    if (sequence.isEmpty())
        return false;
    const QKeyCombination combination = sequence[0];
    const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers() & ~Qt::KeypadModifier;
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (combination.key()) {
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

QString menuText(const QString &title)
{
    QString text = title;
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace velto::CommandTable
