#pragma once

#include "VeltoCore/foundation/TextRange.h"

#include <QString>
#include <optional>

class QTextEdit;

// Finding a passage given as a word and the text around it (a passage
// clicked in the preview, a search result), and keeping the caret's line in
// the middle of the view while typing (typewriter scrolling).
namespace velto::PassageReveal {

// Curly quotes as straight ones, one unit for one, so positions carry over.
QString straightQuotes(QString text);
// The range to reveal: the word inside the first occurrence of the context
// (at least 3 characters), else the context, else the word's first
// occurrence (at least 3 characters); case-insensitive.
std::optional<TextRange> target(const QString &text, const QString &word, const QString &context);
// Scrolls so that the caret's line sits at the vertical middle of the view.
void centerCaretLine(QTextEdit &view);

} // namespace velto::PassageReveal
