#pragma once

namespace velto {

class CommandController;
class ProjectContentView;

namespace WindowCommands {

// The menu items the project window's layout serves itself: the third
// pane, the floating references, the project search field and the journal
// panel (off while the right column has no journal view). Held
// weakly, like the other content commands.
void registerAll(CommandController &commands, ProjectContentView &content);

} // namespace WindowCommands

} // namespace velto
