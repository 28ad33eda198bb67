#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Small text helpers of the MCP workspace: trimming by the character classes
// the tools name, and counting user-perceived characters (extended grapheme
// clusters) without building a list of every cluster.
namespace velto::WorkspaceText {

// Tab and the space separators (general category Zs) at both ends.
QString trimSpaces(QStringView text);
// White space and line breaks at both ends (category Z, U+0009 to U+000D, U+0085).
QString trimWhitespaceAndNewlines(QStringView text);
// True for tab and the space separators.
bool isSpace(char32_t codePoint);

// The number of extended grapheme clusters.
qsizetype characterCount(QStringView text);
// The UTF-16 offset where character number `character` starts (the text's
// length when it is at or past the end).
qsizetype offsetOfCharacter(QStringView text, qsizetype character);
// The first `count` characters of the text.
QString leftCharacters(QStringView text, qsizetype count);

// Lower case without locale rules.
QString lowered(QStringView text);

// The first control character a document may not take (C0 controls other
// than tab and line feed, DEL and C1 controls), or none.
std::optional<char32_t> forbiddenControl(QStringView text);
// True when the text holds a paragraph break: a line feed, blanks at most,
// and another line feed.
bool spansParagraphBreak(QStringView text);
// True when the stretch of `text` runs from a heading's line into another
// line, or from a line into a heading (an ATX heading "# …", or the text
// line of a setext heading with its "===" or "---" underline).
bool crossesHeadingEnd(QStringView text, qsizetype from, qsizetype to);

} // namespace velto::WorkspaceText
