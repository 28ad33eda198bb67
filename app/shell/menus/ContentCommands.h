#pragma once

namespace velto {

class CommandController;
class MarkdownEditor;
class ProjectContentView;

namespace ContentCommands {

// Hands the menu items whose work belongs to a project window's layout and
// its editor (view modes, the split editor, formatting, lines, tracked
// changes, tables) to that content. The handlers hold the content weakly:
// once it is gone their items turn off instead of acting on nothing.
void registerAll(CommandController &commands, ProjectContentView &content);

// The editor of the content's main pane, or none once the content is gone.
MarkdownEditor *editorOf(const ProjectContentView *content);

} // namespace ContentCommands

} // namespace velto
