#pragma once

namespace velto {

class CommandController;
class ProjectContentView;

namespace BinderCommands {

// Hands the menu items that the binder sidebar carries out to the sidebar
// of the window's content: Rename opens the first selected item's title in
// place in the binder. The handlers find the sidebar each time, so items
// turn off while the window has none. The keys of the commands on the
// binder's selection act only while the sidebar has the keyboard.
void registerAll(CommandController &commands, ProjectContentView &content);

} // namespace BinderCommands

} // namespace velto
