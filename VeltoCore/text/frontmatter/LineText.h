#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// Line and white-space rules shared by the front matter, preview and editor
// code. "White space" is the tab and the Unicode space separators (Zs), never
// a line break; "newline" is any of U+000A to U+000D, U+0085, U+2028, U+2029.
namespace velto::LineText {

bool isNewline(QChar c);
bool isWhiteSpace(QChar c);

// Splits at every newline character, each one separately: "a\r\nb" gives
// "a", "" and "b". An empty text gives one empty line.
QStringList splitAtNewlines(const QString &text);
// Splits at line feeds only.
QStringList splitAtLineFeeds(const QString &text);

QString trimmed(QStringView text);                    // white space at both ends
QString trimmedNewlines(QStringView text);            // newline characters at both ends
QString trimmedWhiteSpaceAndNewlines(QStringView text);
bool isBlank(QStringView text);                       // empty after trimming white space

// Trims only spaces and tabs at both ends.
QString trimmedSpacesAndTabs(QStringView text);

// Number of leading spaces or tabs, each counting one.
qsizetype leadingWhitespaceCount(QStringView text);

} // namespace velto::LineText
