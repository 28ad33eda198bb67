#pragma once

#include "VeltoCore/foundation/TextRange.h"

#include <QString>
#include <optional>

// Where the blocks of a previewed document came from. Before the render,
// each block of the document's text that can carry one gets a mark naming
// its first line; after it, the mark becomes a "data-velto-line" attribute
// of the block's element. A double-click in the page then names the block
// and which occurrence of the word inside it was clicked, and that place is
// found in the text, so a word that appears twice is not taken for its
// first appearance.
namespace velto::PreviewSourceMarks {

// The text with "<div data-velto-line=\"N\"></div>" on a line of its own
// before each block that starts at column 0 after a blank line (paragraphs,
// headings, quotes, tables, code and formula blocks), N its line from 0. No mark
// goes inside fenced code, display math, front matter, an HTML comment or a
// review-markup span, nor before a list item or a line that continues a
// definition; `skipLeadingHeading` leaves out the first block when it is a
// heading (the preview may drop it as the title repeated).
//
// The mark is an empty division, or the same division as a raw HTML block
// (a "```{=html}" fence), which pandoc's own Markdown reader takes without
// parsing it as HTML: the page is the same and a long chapter's render
// about 7 % shorter. The division is for a render whose defaults file may
// choose another reader or whose filters may look for it.
enum class MarkForm { division, rawBlock };
QString marked(const QString &text, bool skipLeadingHeading, MarkForm form = MarkForm::division);

// pandoc's HTML with each mark moved into the element after it.
QString attached(const QString &html);

// The `occurrence`-th (from 0) appearance of `word`, ignoring case, from
// the start of line `line` of `text`; none when there is no such one.
std::optional<TextRange> place(const QString &text, int line, int occurrence, const QString &word);

// A passage of `text` that begins at `range` and occurs nowhere else in it
// (ignoring case), the word and what follows it up to 200 characters; the
// word and 40 characters when none is unique.
QString uniquePassage(const QString &text, const TextRange &range);

} // namespace velto::PreviewSourceMarks
