#pragma once

#include "app/editor/keys/LineOperations.h"

#include <QString>
#include <optional>

// The format commands' text rewriting, as pure functions over the buffer
// text and the selection: headings, lists, block quotes, code blocks,
// comments, paired inline markers, links and clearing inline styles. Each
// answers one replacement and the selection after it.
namespace velto::FormatOperations {

using LineEdit = LineOperations::LineEdit;

enum class ListKind { bullet, numbered, task };

// Level 0 takes the heading away; any list, task or quote marker is replaced.
LineEdit setHeadingLevel(const QString &text, TextRange selection, int level, bool typst);
LineEdit applyListStyle(const QString &text, TextRange selection, ListKind kind, bool typst);
LineEdit toggleBlockQuote(const QString &text, TextRange selection, bool typst);
LineEdit insertCodeBlock(const QString &text, TextRange selection);
// Line comments with a prefix ("#", "//") for metadata and Typst documents.
LineEdit toggleLineComment(const QString &text, TextRange selection, const QString &prefix);
// An HTML comment around the selection, or around the caret's line.
std::optional<LineEdit> toggleHtmlComment(const QString &text, TextRange selection);
// Wraps the selection in the markers, or takes them away when they are
// already there (inside the selection or right around it).
LineEdit toggleInlineMarkers(const QString &text, TextRange selection, const QString &opening, const QString &closing);
std::optional<LineEdit> clearInlineStyles(const QString &text, TextRange selection);
LineEdit insertLink(const QString &text, TextRange selection, bool typst);
// The citation of keys separated by ";": "[@a; @b]", or "#cite(<a>) #cite(<b>)"
// in Typst; nothing without a key.
std::optional<QString> citationText(const QString &keys, bool typst);

} // namespace velto::FormatOperations
