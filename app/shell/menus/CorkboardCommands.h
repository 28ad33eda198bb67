#pragma once

namespace velto {

class CommandController;
class ProjectContentView;

namespace CorkboardCommands {

// The View menu's corkboard items: "Corkboard" (the grid), "Corkboard +
// Editor", and the tracks by label or by status. Off in windows without a
// project; held weakly like the other content commands.
void registerAll(CommandController &commands, ProjectContentView &content);

} // namespace CorkboardCommands

} // namespace velto
