#pragma once

#include "VeltoCore/foundation/TextRange.h"

#include <QList>
#include <Qt>
#include <optional>

namespace velto {

// A selection of whole outline items: the line indices (of
// OutlineText::outline) of the item where it began (`anchor`) and of the
// item where it ends now (`head`). The text selected is every line from the
// lower to the higher with all their subtrees. Plain rules; OutlineMode keeps
// one and carries out what they answer.
struct OutlineBlockSelection {
    qsizetype anchor = 0;
    qsizetype head = 0;

    qsizetype low() const { return std::min(anchor, head); }
    qsizetype high() const { return std::max(anchor, head); }
    friend bool operator==(const OutlineBlockSelection &, const OutlineBlockSelection &) = default;

    // What a key does while items are block-selected. Control stands where
    // the original keyboard has Command, Alt where it has Option.
    enum class Action {
        previous,    // Up: the item above becomes the block
        next,        // Down
        extendUp,    // Shift-Up: the head moves to the item above
        extendDown,  // Shift-Down
        copy,        // Ctrl-C
        cut,         // Ctrl-X
        remove,      // Delete or Backspace
        indent,      // Tab
        outdent,     // Shift-Tab
        moveUp,      // Shift-Alt-Up (one item only)
        moveDown,    // Shift-Alt-Down
        finish,      // Return or Enter: the caret goes to the end of the head item's text
        selectAll,   // Ctrl-A: the select-all progression goes on
        keep,        // Escape, Home, End, Page Up/Down: the key's ordinary course, the block stays
        release,     // Left, Right, or any Control key not above: the block ends, the key goes on
        swallow,     // typing: nothing replaces a block
    };
    static Action actionFor(int key, Qt::KeyboardModifiers modifiers);

    // The block after an arrow key, given the visible item lines in text
    // order; nothing at the first or last item (a beep).
    std::optional<OutlineBlockSelection> moved(Action action, const QList<qsizetype> &visibleItems) const;
};

} // namespace velto
