#pragma once

#include <QString>
#include <QStringView>

// Character classes shared by the bibliography readers, by Unicode property.
namespace velto::BibText {

// General category Z, U+000A to U+000D and U+0085: what "trim white space and
// newlines" removes.
bool isWhiteSpaceOrNewline(char32_t c);
// Space separators (Zs) and TAB.
bool isSpace(char32_t c);
QString trimmedWhiteSpaceAndNewlines(QStringView text);
QString trimmedSpaces(QStringView text);
// Letters and marks (general categories L and M).
bool isLetterOrMark(char32_t c);

} // namespace velto::BibText
