#pragma once

#include "app/editor/keys/CommandKeys.h"
#include "app/shell/menus/CommandId.h"

#include <QKeySequence>
#include <QString>
#include <vector>

namespace velto {

// One line of the menu bar's layout.
enum class EntryKind {
    Menu,      // a top-level menu begins (title only)
    Submenu,   // a submenu begins; its command carries the submenu's rule
    End,       // the current menu or submenu ends
    Separator,
    Item,      // a command
    Check,     // a command with a check mark
    Note,      // a line of text that cannot be chosen
};

inline constexpr CommandId noCommand = CommandId(-1);

struct MenuEntry {
    EntryKind kind;
    CommandId id;
    const char *title;        // UTF-8 English (CommandTable::title translates); the title when no rule changes it
    const char *shortcut;     // portable text of the key sequence, or empty
    const char *toolTip = ""; // UTF-8, or empty
};

// The menu bar of a document window: every command's place, title and
// keyboard shortcut. Shortcuts follow the desktop's habits: Ctrl stands for
// the primary modifier, Alt for the secondary one; nothing uses Meta or a
// combination desktops keep for themselves.
namespace CommandTable {

const std::vector<MenuEntry> &entries();
// The translation context of every menu text: the table's titles and tool
// tips, and the titles the menus' rules give in some states.
inline constexpr auto translationContext = "CommandTable";
// The entry of a command (menus and submenus included); null for none.
const MenuEntry *find(CommandId id);
// Titles and tool tips in the interface language (the table holds English).
QString title(CommandId id);
QString title(const MenuEntry &entry);
QString toolTip(const MenuEntry &entry);
QKeySequence shortcut(CommandId id);
// Key sequences no window may bind: the desktop takes them first.
bool isReservedByDesktop(const QKeySequence &sequence);
// Commands on the binder's items (trashing and moving them): their keys act
// only while the binder's list has the keyboard, so the same keys keep their
// meaning in a text (Ctrl+Backspace deletes the previous word, Ctrl+Shift+Left
// selects it). Duplicate is no such command: Ctrl+D, a text field's "delete
// the next character" on X11, duplicates the document from the editor too.
bool actsOnBinder(CommandId id);
// Commands that change the project: its binder, its documents' text or its
// files (a new item, a rename, an import, a snapshot, a review mark). A
// window opened with a View link offers none of them.
bool changesProject(CommandId id);
// The Edit menu's editing commands (undo, the clipboard, select all): in a
// text field they are the field's own editing, so it keeps their keys.
bool editsTheFocusedField(CommandId id);
// Whose a key is in a text field: a command's (the field never acts on it),
// the field's own (no command has it, or one whose meaning there is the
// field's: editsTheFocusedField and actsOnBinder), or nobody's.
CommandKeys::Owner ownerInTextField(QKeyCombination key);
// Whether a key sequence, pressed where text is typed, could put text in or
// take it out: a character, Return, Tab, Backspace or Delete without Ctrl
// or Alt (Shift allowed). No command may use one.
bool couldTypeText(const QKeySequence &sequence);
// The title as a menu shows it: an "&" is a character, never a mnemonic.
QString menuText(const QString &title);

} // namespace CommandTable

} // namespace velto
