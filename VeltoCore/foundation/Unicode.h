#pragma once

#include "VeltoCore/foundation/TextRange.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <optional>

// Unicode facts from ICU, which follows a newer Unicode than QChar.
namespace velto::Unicode {

bool isWhiteSpace(char32_t codePoint);  // the White_Space property
bool isAlphabetic(char32_t codePoint);  // the Alphabetic property
bool isAlphanumeric(char32_t codePoint); // Alphabetic or general category Nd

enum class NumericType { None, Decimal, Digit, Numeric };
NumericType numericType(char32_t codePoint);

// The two-letter general category ("Lu", "Mn", "Nd", "Zs", "Cc", …).
QString generalCategory(char32_t codePoint);
bool isLetter(char32_t codePoint);      // L*
bool isMark(char32_t codePoint);        // M*
bool isPunctuation(char32_t codePoint); // P*
bool isSymbol(char32_t codePoint);      // S*

// The code point at a UTF-16 position (a lone surrogate is returned as is).
char32_t codePointAt(QStringView text, qsizetype position);

// Extended grapheme clusters: what a writer calls characters.
QList<TextRange> graphemeClusters(QStringView text);
qsizetype graphemeCount(QStringView text);
// Unicode scalar values (code points).
qsizetype scalarCount(QStringView text);

// Canonical equivalence: precomposed "é" equals "e" + U+0301.
QString nfc(QStringView text);
QString nfd(QStringView text);
bool canonicallyEqual(QStringView a, QStringView b);
size_t canonicalHash(QStringView text);

// Case- and diacritic-insensitive search without locale rules (ICU's root
// collation at primary strength), returning ranges in the original text.
// At most `limit` matches when it is not negative.
QList<TextRange> findAllInsensitive(QStringView text, QStringView needle, qsizetype limit = -1);
std::optional<TextRange> findFirstInsensitive(QStringView text, QStringView needle, qsizetype from = 0);
bool containsInsensitive(QStringView text, QStringView needle);
// Simple folding for keys and comparisons: NFD, marks removed, case folded.
QString foldCaseAndDiacritics(QStringView text);

// The text without the characters that show nothing yet change how the
// rest reads: direction controls (U+202E and the others), other invisible
// format characters (soft hyphen, zero width space, word joiner, byte order
// mark, tags), control characters and a lone surrogate. Line and paragraph breaks and tabs
// become spaces. The joiners U+200C and U+200D stay: words of several
// scripts and emoji sequences are spelled with them. For names on disk.
QString withoutInvisibleControls(QStringView text);

// A name (a title, a file or project name) as alerts and messages quote it:
// in curly quotes, isolated from the sentence around it (U+2068 FIRST STRONG
// ISOLATE … U+2069 POP DIRECTIONAL ISOLATE), so a right-to-left name reads
// in its own direction and a direction control inside it (U+202E) cannot
// reverse the rest of the sentence.
QString quotedName(QStringView name);

} // namespace velto::Unicode
