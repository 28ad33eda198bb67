#pragma once

#include <QKeySequence>
#include <vector>

// The keys and clicks Linux desktops keep for themselves: GNOME, KDE
// Plasma and Xfce by default, and the window managers that share their
// habits (Openbox, Fluxbox). A program never sees them, so none of its
// defaults may use one.
namespace velto::DesktopKeys {

// Whether a desktop binds the key sequence by default (switching windows
// and workspaces, moving windows, the run dialog, locking, the terminal,
// the file manager, screenshots and screen recording, virtual terminals),
// or it uses the Meta (Super) key, which belongs to the desktop.
bool isReserved(const QKeySequence &sequence);

// A key or click the desktops keep that the writer might try, and what this
// program offers instead (texts of the shortcut list in the help).
struct Instead {
    const char *desktopKey; // "Alt+Shift+Up, Alt+Shift+Down"
    const char *takenBy;    // what the desktop does with it
    const char *useInstead; // what to press here
};
const std::vector<Instead> &instead();

} // namespace velto::DesktopKeys
