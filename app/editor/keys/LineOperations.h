#pragma once

#include "VeltoCore/foundation/TextRange.h"

#include <QString>
#include <optional>

// Whole-line operations of the editor as pure functions over the buffer
// text: moving the selected lines up or down, duplicating them and toggling
// task checkboxes on them. Each answers the one replacement to make and the
// selection afterwards, or nothing when it does not apply.
namespace velto::LineOperations {

struct LineEdit {
    TextRange range;
    QString replacement;
    TextRange selection;
    friend bool operator==(const LineEdit &, const LineEdit &) = default;
};

// Every line a selection touches, line breaks included; an empty selection
// gives the caret's line.
TextRange lineBlock(const QString &text, TextRange selection);

std::optional<LineEdit> moveLines(const QString &text, TextRange selection, bool up);
std::optional<LineEdit> duplicateLines(const QString &text, TextRange selection);
std::optional<LineEdit> toggleCheckboxes(const QString &text, TextRange selection);
// One line (without its break) with its task marker toggled: "- [ ] " to
// "- [x] " and back, a "- " item or plain text to an open task.
QString toggledCheckboxLine(const QString &line);

bool isLineBreak(QChar c);
// A line without the spaces and tabs at its ends, and its leading run of them.
QString trimmedBlanks(const QString &s);
QString leadingBlanks(const QString &s);

} // namespace velto::LineOperations
