#pragma once

namespace velto {

class CommandController;
class MarkdownEditor;
class ProjectContentView;

namespace ContentCommands {

// Hands the menu items whose work belongs to a project window's layout and
// its editors (view modes, the split editor, formatting, lines, tracked
// changes, tables) to that content. The handlers hold the content weakly:
// once it is gone their items turn off instead of acting on nothing.
//
// Every item that changes text goes to the editor the writer types in (the
// main pane, the split or third pane, a section of a stacked folder) and
// is off while no editor has the keyboard.
void registerAll(CommandController &commands, ProjectContentView &content);

// The editor of the content that holds the window's keyboard focus, or
// none (the binder, a panel or nothing has it, or the content is gone).
MarkdownEditor *focusedEditor(const ProjectContentView *content);
// The editor a view item reads or searches: the focused one, else the one
// around the focus (its find bar), else the main pane's.
MarkdownEditor *viewedEditor(const ProjectContentView *content);

} // namespace ContentCommands

} // namespace velto
