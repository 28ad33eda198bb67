#pragma once

#include "app/model/navigation/PaletteRows.h"

namespace velto {

class CommandController;
class ProjectModel;

// The commands the palette offers in a window, in their fixed order: the
// window's everyday commands (each run through the window's own action, so
// a palette row does exactly what its menu item does, shown with the key
// the window binds to it and dimmed while it cannot act), the three markup
// modes, the eight settings panes, one row per document ("Open: …"), per
// template ("Insert Template: …") and per citation key ("Cite @…"), every
// other command of the menu bar under its place in the menus ("File ▸
// Import ▸ Word Review…"), and last the rows of the selected document. Built once each time the palette
// opens, from the state of that moment.
QList<PaletteCommand> paletteCommands(CommandController &commands, ProjectModel &model);

} // namespace velto
