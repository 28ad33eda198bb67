#pragma once

#include "app/editor/keys/LineOperations.h"

#include <QString>
#include <optional>

// What Return and Tab do to Markdown line structure, as pure functions over
// the buffer text (lines joined by "\n") and the selection: list, task and
// quote lines continue on Return (or end when empty), footnotes indent
// their continuation, other lines keep their leading blanks; Tab indents
// list and quote lines (or a selection) by two spaces, Shift-Tab outdents.
namespace velto::ReturnAndTab {

using LineEdit = LineOperations::LineEdit;

struct ReturnEdit {
    LineEdit edit;
    // An ordered item was continued: renumber its list afterwards.
    bool ordered = false;
    // Return only ended a list or quote (no line break was typed).
    bool endedBlock = false;
};

ReturnEdit onReturn(const QString &text, TextRange selection);
// Numbers the block of ordered items around the caret from 1 at each
// indentation; nothing when the numbers are right already.
std::optional<LineEdit> renumberedList(const QString &text, qint64 caret);
// Tab (indent) and Shift-Tab (outdent).
LineEdit onTab(const QString &text, TextRange selection, bool indent);
// Shifts every line the selection touches by two spaces in or up to two out.
LineEdit shiftedLines(const QString &text, TextRange selection, bool indent);

} // namespace velto::ReturnAndTab
