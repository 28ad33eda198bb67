#pragma once

#include "VeltoCore/foundation/TextRange.h"

#include <QList>
#include <QString>
#include <optional>

// The find bar's searching, without widgets: matches of a term in the text,
// the match to go to from the selection, and the replacements of Replace All.
namespace velto::FindMatches {

struct Options {
    bool ignoreCase = true;   // also ignores accents, as the desktop's find does
    bool wholeWords = false;
    bool regularExpression = false; // ICU syntax; "$1" in the replacement
    friend bool operator==(const Options &, const Options &) = default;
};

inline constexpr qsizetype matchLimit = 5000;

// Matches left to right, at most `limit`; empty for an empty term or an
// invalid expression (`error` then says why).
QList<TextRange> find(const QString &text, const QString &term, const Options &options, qsizetype limit = matchLimit,
                      QString *error = nullptr);

// The match to select next: the first starting at or after `from` (going
// forward) or the last ending at or before `from` (going back), wrapping
// around the text.
std::optional<qsizetype> nextIndex(const QList<TextRange> &matches, qint64 from, bool backwards);

// The text that replaces one match (templates expanded for expressions).
QString replacementFor(const QString &text, TextRange match, const QString &term, const QString &replacement,
                       const Options &options);

struct Replacement {
    TextRange range;
    QString text;
};
// Every replacement of Replace All, last first (so earlier ranges stay valid).
QList<Replacement> replaceAll(const QString &text, const QString &term, const QString &replacement,
                              const Options &options);

} // namespace velto::FindMatches
