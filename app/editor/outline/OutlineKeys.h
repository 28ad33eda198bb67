#pragma once

#include "app/editor/view/EditorKeyHandler.h"

#include <Qt>

namespace velto {

class OutlineMode;

// What a key does to outline items while outline mode is on.
enum class OutlineKey {
    none,
    moveUp,       // Shift-Alt-Up: the caret's item and its subtree swap with the sibling above
    moveDown,     // Shift-Alt-Down
    fold,         // Ctrl-Up: folds the caret's item
    unfold,       // Ctrl-Down: unfolds it, or else everything below it
    toggleTask,   // Ctrl-Return: cycles the item's task marker
    indent,       // Tab
    outdent,      // Shift-Tab
    joinPrevious, // Backspace at an item's start
    joinNext,     // Delete at an item's end
};

// The outline action of a key; Control stands where the original
// keyboard has Command, Alt where it has Option. Keypad and similar
// modifier flags are ignored.
OutlineKey outlineKeyFor(int key, Qt::KeyboardModifiers modifiers);

// Hands the outline keys to outline mode before the editor's own keys and
// Return, Tab and typed-pair behaviours; every other key passes.
class OutlineKeys final : public EditorKeyHandler {
public:
    explicit OutlineKeys(OutlineMode &mode) : m_mode(mode) {}
    int priority() const override { return 50; } // below the completion list only
    bool handleKeyPress(CitationTextView &view, QKeyEvent *event) override;
    // While outline mode is on its keys (moving items with Shift-Alt-Up and
    // Down, folding) are the editor's, not the menus'.
    bool claimsKey(const CitationTextView &view, const QKeyEvent &event) const override;

private:
    OutlineMode &m_mode;
};

} // namespace velto
