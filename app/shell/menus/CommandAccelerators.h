#pragma once

#include "app/shell/menus/CommandId.h"

#include <QChar>
#include <QSet>
#include <QString>

// The accelerator letters the menu bar gives by name: the menus' own and
// those of the conventional items (New, Open, Save, Quit, Undo, Cut,
// Copy, Paste, Find, Preferences…). Every other item gets a free letter of
// its title when its menu opens (MenuKeyboard).
namespace velto::CommandAccelerators {

// The letter of a menu of the menu bar ("File" gives 'F'); null for a menu
// without one of its own.
QChar forMenu(const QString &title);
// The letter a command's item prefers; null for none.
QChar forCommand(CommandId id);
// The letters of the commands whose shortcut is Alt with a letter: no menu
// of the menu bar may open with one of them.
QSet<QChar> altShortcutLetters();

} // namespace velto::CommandAccelerators
