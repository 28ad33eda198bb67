#pragma once

#include "app/model/navigation/PaletteRows.h"

namespace velto {

class CommandController;
class ProjectModel;

// The commands the palette offers in a window: every command of the menu
// bar that the window shows, in menu order, with its present title, key and
// state (run through the window's actions, so a palette row does exactly
// what the menu item does), then one row per document ("Open: …"), per
// template ("Insert Template: …") and per citation key ("Cite @…").
QList<PaletteCommand> paletteCommands(CommandController &commands, ProjectModel &model);

} // namespace velto
