#pragma once

namespace velto {

class CommandController;
class ProjectContentView;

namespace WindowCommands {

// The menu items the project window's layout serves itself: the third
// pane, the floating references, and the project search field. Held
// weakly, like the other content commands.
void registerAll(CommandController &commands, ProjectContentView &content);

} // namespace WindowCommands

} // namespace velto
