#pragma once

#include <QString>

// The keyboard shortcuts of the menus as a section of the help (Markdown
// of the help's own small form): every command with a key, menu by menu,
// then the keys the desktops keep and what to use instead. Read from the
// menu table, so it lists what the menus offer.
namespace velto::ShortcutList {

QString markdown();

} // namespace velto::ShortcutList
