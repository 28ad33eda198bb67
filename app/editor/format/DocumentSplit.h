#pragma once

#include "VeltoCore/foundation/TextRange.h"

#include <QString>
#include <optional>

// Splitting a document in two at the caret: the editor keeps the head, the
// tail becomes a new document after it, optionally titled by the selection
// or by the caret's line.
namespace velto::DocumentSplit {

struct Cut {
    QString head;  // what the document keeps of its text, trailing blanks removed
    QString tail;  // the new document's text, leading line breaks removed
    QString title; // empty for a split without a title
    // A highlight the cut goes through is closed at the end of the head
    // and opened again before the tail, so both read whole.
    QString headClosing;
    QString tailOpening;
    friend bool operator==(const Cut &, const Cut &) = default;
};

// Without a title the cut is at the selection's start. With a title, a
// selection leaves the document as the title; an empty selection takes
// the caret's line as the title (a heading's "#" markers dropped). Nothing
// when there is nothing to split off. Review constructs left as markup in
// the text (highlights, comments) are never cut through: a cut inside a
// comment, or a mark, moves past it, and one inside a highlight's passage
// closes and reopens the highlight (or, where one side would keep none of
// the passage, moves out of it).
std::optional<Cut> cut(const QString &text, TextRange selection, bool withTitle);

// An editor text (paragraphs joined by "\n") with the document's own line
// ending between its paragraphs, for a text that leaves the editor.
QString withLineEnding(const QString &editorText, const QString &terminator);

// A selection as a document title: line breaks become spaces and the ends
// are trimmed; empty when nothing is left.
QString titleFromSelection(const QString &selected);

} // namespace velto::DocumentSplit
