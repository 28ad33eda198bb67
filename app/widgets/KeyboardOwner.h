#pragma once

class QWidget;

namespace velto {

// Which widget of a window the writer's keys belong to. While the menu bar
// holds the keyboard (opened with Alt and a letter, or F10) or one of its
// menus is open, the window's focus widget is the bar itself, yet the
// commands the writer picks there are meant for the widget that had the
// keyboard just before: that one is the owner. Main thread.
namespace KeyboardOwner {

// Whether `widget` is the menu bar or a menu, which take the keyboard only
// while the writer picks a command.
bool isMenuChrome(const QWidget *widget);

// The owner of `window`'s keyboard: its focus widget, or while a menu holds
// it the widget of that window that had the keyboard before (none when it
// is gone or there was none).
QWidget *of(const QWidget *window);

// Starts following the focus of every window (once; later calls do nothing).
void follow();

} // namespace KeyboardOwner

} // namespace velto
