#pragma once

#include <QKeyCombination>

#include <functional>

class QKeyEvent;
class QObject;

namespace velto {

// Whose a key is where the writer types. Qt's text fields bring bindings of
// their own, and on X11 some of them are keys the menus give commands:
// Ctrl+K deletes to the end of the line, Ctrl+U the whole line, Ctrl+D the
// next character. A key the menus give a command is the command's in every
// text field of every window: the field never acts on it, so the window's
// command takes it, or where none may run, nothing does. A field keeps the
// keys no command has, and two kinds of command keys whose meaning in a
// text is the text's own: the Edit menu's editing keys (undo, the
// clipboard, select all), whose commands act on the field anyway, and the
// keys of the commands on the binder's items, which belong to the binder
// (in a text, Ctrl+Backspace deletes the previous word and Ctrl+Shift+Left
// selects it). The application installs its command table once; the rule
// then holds for every field, including those of sheets and windows that
// have no menus. Main thread.
namespace CommandKeys {

enum class Owner {
    none,    // no command has the key
    command, // a command's: no text field acts on it
    text,    // a command's elsewhere, the text's own in a text field
};

// The application's table of keys (later calls replace it).
void install(std::function<Owner(QKeyCombination)> table);
// Whose the key is, by the table; none while no table is installed.
Owner ownerOf(QKeyCombination key);
Owner ownerOf(const QKeyEvent &event);
// Whether the object is a field the writer types into: a line edit, a
// text edit (the editor's included), a spin box or an editable combo box.
bool isTextField(const QObject *object);
// From now on no text field of the application claims or acts on a
// command's key (once; later calls do nothing).
void guardTextFields();

} // namespace CommandKeys

} // namespace velto
