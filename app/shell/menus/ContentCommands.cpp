/*
 * Binds menu commands to the view modes and editors of one project window. registerAll gives the
 * controller an action for each command and, for most of them, a test of whether it is available.
 * Both look up their editor anew on every call, so they follow the keyboard focus instead of
 * remembering an editor. Commands that change text go through focusedEditor, while the outline
 * toggle uses viewedEditor, which can fall back to the main pane. The callbacks hold the content
 * through a weak pointer, and related command groups are registered with the same controller along
 * the way.
 */
#include "app/shell/menus/ContentCommands.h"

#include "app/editor/MarkdownEditor.h"
#include "app/editor/assist/EditorAssist.h"
#include "app/editor/format/EditorCommands.h"
#include "app/editor/format/FormatOperations.h"
#include "app/editor/outline/OutlineMode.h"
#include "app/shell/menus/BinderCommands.h"
#include "app/shell/menus/AssistCommands.h"
#include "app/shell/menus/CommandController.h"
#include "app/shell/menus/CommandId.h"
#include "app/shell/menus/CorkboardCommands.h"
#include "app/shell/menus/WindowCommands.h"
#include "app/shell/menus/ReviewCommands.h"
#include "app/shell/menus/SpellingCommands.h"
#include "app/shell/menus/DisplayCommands.h"
#include "app/window/content/EditorPaneRow.h"
#include "app/window/FocusedEditor.h"
#include "app/window/content/ProjectContentView.h"
#include "app/window/quickref/QuickReferenceWindow.h"
#include "app/model/commands/DocumentCommands.h"

#include <QPointer>

namespace velto::ContentCommands {

namespace {

using C = CommandId;

} // namespace

// Callers pass a QPointer that reads as null once the content is destroyed, so null is an ordinary
// argument here.
MarkdownEditor *focusedEditor(const ProjectContentView *content)
{
    return FocusedEditor::in(content);
}

MarkdownEditor *viewedEditor(const ProjectContentView *content)
{
    // Must come before the focus walk, which dereferences content to reach its window.
    if (!content)
        return nullptr;
    if (MarkdownEditor *focused = focusedEditor(content))
        return focused;
    // Climbs from the focused widget towards the window. With the focus in a find bar inside an
    // editor, the bar itself is no editor, but one of its parents is.
    for (QWidget *widget = content->window()->focusWidget(); widget; widget = widget->parentWidget()) {
        // The nearest enclosing editor settles the answer. If it lies outside this content the
        // result is null, not the main pane, so a command never acts on a different editor from
        // the one around the focus.
        if (auto *editor = qobject_cast<MarkdownEditor *>(widget))
            return content->isAncestorOf(editor) ? editor : nullptr;
    }
    // Reached when the focus is in no editor at all, for example in the binder, or when the window
    // has no focus widget.
    return content->panes().editor();
}

void registerAll(CommandController &commands, ProjectContentView &content)
{
    // The callbacks copy this pointer and can outlive the content. Capturing the reference itself
    // would leave them dangling.
    QPointer<ProjectContentView> view(&content);
    BinderCommands::registerAll(commands, content);
    CorkboardCommands::registerAll(commands, content);

    // The selected document in a small window of its own.
    commands.registerHandler(C::OpenInQuickReference, [view] {
        if (!view)
            return;
        // The target is worked out when the command runs, not at registration, so it follows the
        // current selection. Without a target no window opens.
        if (const std::optional<BinderItem> target = DocumentCommands::commandTargetItem(view->model()))
            QuickReferenceWindow::open(view->model(), view->preferences(), target->id, view->window());
    });
    // Available for as long as the content exists; unlike the outline mode below, it does not ask
    // offersMode.
    commands.registerHandler(
        C::ViewEditor, [view] {
            if (view)
                view->switchViewMode(GroupViewMode::editor);
        },
        [view] { return !view.isNull(); });
    commands.registerHandler(
        C::ViewOutline, [view] {
            if (view)
                view->switchViewMode(GroupViewMode::outline);
        },
        [view] { return view && view->offersMode(GroupViewMode::outline); });
    commands.registerHandler(
        C::SplitEditor, [view] {
            if (view)
                view->toggleSplitEditor();
        },
        [view] { return view && view->canSplitEditor(); });

    // Outline mode folds the editor's document by its headings and lists.
    commands.registerToggle(
        C::OutlinerMode,
        [view](bool) {
            // The requested state is ignored and the mode is flipped from whatever it is now. The
            // check mark and the availability test below use viewedEditor too, so all three speak
            // of the same editor.
            if (MarkdownEditor *editor = viewedEditor(view); editor && editor->outlineMode())
                editor->outlineMode()->toggle();
        },
        [view] {
            MarkdownEditor *editor = viewedEditor(view);
            return editor && editor->outlineMode() && editor->outlineMode()->isOn();
        },
        [view] {
            MarkdownEditor *editor = viewedEditor(view);
            return editor && editor->outlineMode() && editor->outlineMode()->canToggle();
        });

    // Passes a lookup, not an editor, so the display commands find whichever editor has the focus
    // at the moment they run.
    DisplayCommands::registerAll(commands, [view] { return focusedEditor(view); });

    // Switching outline mode changes a check mark without any menu action, so the controller is
    // told to refresh. Only the editor the main pane has at registration is connected. With the
    // controller as receiver, Qt drops the connection when either side is destroyed.
    if (MarkdownEditor *editor = view->panes().editor(); editor && editor->outlineMode())
        QObject::connect(editor->outlineMode(), &OutlineMode::modeChanged, &commands,
                         &CommandController::scheduleRefresh);

    // Edits of the text: only while the editor shows a document it may change.
    const auto editing = [&commands, view](CommandId id, std::function<void(EditorCommands &)> run) {
        // The controller is captured by reference only for the helper, which is used during
        // registration. The stored callbacks copy just the weak view and the operation, so they
        // keep no reference to this function's locals.
        commands.registerHandler(
            id,
            [view, run] {
                // Looked up again although the availability test did the same: the focus may have
                // moved since that test ran, and then nothing happens.
                if (MarkdownEditor *editor = focusedEditor(view))
                    run(editor->commands());
            },
            [view] {
                MarkdownEditor *editor = focusedEditor(view);
                return editor && editor->commands().isEditable();
            });
    };
    editing(C::Bold, [](EditorCommands &c) { c.bold(); });
    editing(C::Italic, [](EditorCommands &c) { c.italic(); });
    editing(C::Strikethrough, [](EditorCommands &c) { c.strikethrough(); });
    editing(C::Highlight, [](EditorCommands &c) { c.highlight(); });
    editing(C::Code, [](EditorCommands &c) { c.inlineCode(); });
    editing(C::ClearStyles, [](EditorCommands &c) { c.clearInlineStyles(); });
    editing(C::AddLink, [](EditorCommands &c) { c.insertLink(); });
    editing(C::AddFootnote, [](EditorCommands &c) { c.insertFootnote(); });
    // Level 0 stands for plain body text, so the heading operation also removes a heading.
    editing(C::Body, [](EditorCommands &c) { c.setHeadingLevel(0); });
    // The order matters: level 1 takes index 0, Heading1, and level 6 takes index 5, Heading6. The
    // level is captured by value, so each command keeps its own.
    const CommandId headings[] = {C::Heading1, C::Heading2, C::Heading3, C::Heading4, C::Heading5, C::Heading6};
    for (int level = 1; level <= 6; ++level)
        editing(headings[level - 1], [level](EditorCommands &c) { c.setHeadingLevel(level); });
    editing(C::BulletedList, [](EditorCommands &c) { c.applyListStyle(FormatOperations::ListKind::bullet); });
    editing(C::NumberedList, [](EditorCommands &c) { c.applyListStyle(FormatOperations::ListKind::numbered); });
    editing(C::TaskList, [](EditorCommands &c) { c.applyListStyle(FormatOperations::ListKind::task); });
    editing(C::Blockquote, [](EditorCommands &c) { c.toggleBlockQuote(); });
    editing(C::CodeBlock, [](EditorCommands &c) { c.insertCodeBlock(); });
    editing(C::ToggleComment, [](EditorCommands &c) { c.toggleComment(); });
    editing(C::MoveLineUp, [](EditorCommands &c) { c.moveLinesUp(); });
    editing(C::MoveLineDown, [](EditorCommands &c) { c.moveLinesDown(); });
    editing(C::DuplicateLine, [](EditorCommands &c) { c.duplicateLines(); });
    editing(C::ToggleCheckbox, [](EditorCommands &c) { c.toggleCheckboxes(); });
    // Accepting or rejecting resolves a tracked change at the caret: a
    // document that holds none does not offer it.
    for (const bool accept : {true, false}) {
        // One body registers both commands. The flag is copied into the action, which therefore
        // still knows its direction after the loop has ended.
        commands.registerHandler(
            accept ? C::AcceptChange : C::RejectChange,
            [view, accept] {
                if (MarkdownEditor *editor = focusedEditor(view))
                    accept ? editor->commands().acceptChangeAtCaret() : editor->commands().rejectChangeAtCaret();
            },
            [view] {
                MarkdownEditor *editor = focusedEditor(view);
                // The null test comes first because the other two go through the editor. Of the
                // three conditions, hasChanges is the one the plain editing commands do not have.
                return editor && editor->commands().isEditable() && editor->commands().hasChanges();
            });
    }

    // Tables, comments and suggestions work through the editor's assistance.
    const auto assisting = [&commands, view](CommandId id, std::function<void(EditorAssist &)> run) {
        // Same pattern as the editing helper, with one more condition: an editor may have no
        // assistance object, and the operation takes a reference, so the pointer is tested before
        // it is dereferenced.
        commands.registerHandler(
            id,
            [view, run] {
                MarkdownEditor *editor = focusedEditor(view);
                if (editor && editor->assist())
                    run(*editor->assist());
            },
            [view] {
                MarkdownEditor *editor = focusedEditor(view);
                return editor && editor->assist() && editor->commands().isEditable();
            });
    };
    assisting(C::FormatTable, [](EditorAssist &a) { a.formatTableAtCaret(); });
    assisting(C::FormatAllTables, [](EditorAssist &a) { a.formatAllTables(); });
    assisting(C::PasteTable, [](EditorAssist &a) { a.pasteTable(); });
    assisting(C::AddComment, [](EditorAssist &a) { a.addComment(); });
    assisting(C::SuggestEdit, [](EditorAssist &a) { a.addSuggestion(); });
    assisting(C::CleanUpText, [](EditorAssist &a) { a.applyLintFixes(); });
    // Copying leaves the text as it is, so isEditable is not asked and the command stays available
    // in a document that cannot be changed.
    commands.registerHandler(
        C::CopyAsRichText, [view] {
            MarkdownEditor *editor = focusedEditor(view);
            if (editor && editor->assist())
                editor->assist()->copyRichText();
        },
        [view] { return focusedEditor(view) != nullptr; });

    WindowCommands::registerAll(commands, content);
    ReviewCommands::registerAll(commands, content);
    AssistCommands::registerAll(commands, content);
    SpellingCommands::registerAll(commands, content);
}

} // namespace velto::ContentCommands
