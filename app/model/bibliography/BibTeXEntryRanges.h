#pragma once

#include "VeltoCore/foundation/TextRange.h"

#include <QList>
#include <QSet>
#include <QString>

// Where the entries of a BibTeX text stand, so that entries can be cut out of
// a writer's ".bib" file without touching anything else in it.
namespace velto::BibTeXEntryRanges {

// One entry: its citation key and the text it covers, from its "@" to its
// closing brace (or parenthesis, for "@type(key, …)") and the line feeds that
// follow it (UTF-16 code units).
struct EntryRange {
    QString key;
    TextRange range;
    // False when the entry's braces never close before the next entry: it
    // then ends before the next entry or the next line that begins with "@"
    // or "%", whichever comes first, so a damaged entry never takes a
    // comment, a commented-out entry or another entry with it.
    bool balanced = true;
    friend bool operator==(const EntryRange &, const EntryRange &) = default;
};

// The entries ("@type{key," and "@type(key," heads) in text order. A head commented out with
// "%" earlier on its line is no entry; neither is a head that stands inside
// the braces of an earlier entry (an "@" quoted in a field value).
QList<EntryRange> ranges(const QString &text);

// The text without the given ranges (which must not overlap).
QString removingRanges(const QString &text, QList<TextRange> ranges);

// The text without every entry whose key is in `keys`.
QString removingKeys(const QString &text, const QSet<QString> &keys);

// The text without every entry whose key is already in `seen` or occurred
// earlier in this text; the keys kept are added to `seen`.
QString removingRepeats(const QString &text, QSet<QString> &seen);

} // namespace velto::BibTeXEntryRanges
