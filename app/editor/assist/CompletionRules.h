#pragma once

#include "VeltoCore/foundation/TextRange.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

// Completion of citation keys and cross-reference labels after "@", inline
// tags after "#" and binder titles inside "[[": which stretch of text is
// being completed, which entries are listed in which order, and what an
// entry inserts. Positions are UTF-16 code units of the editor's text.
namespace velto::CompletionRules {

struct Sources {
    QStringList citationKeys;
    QHash<QString, QString> bibSummaries;
    QStringList wikiTitles;
    QStringList crossrefKeys;
    QStringList tagNames;
    bool isTypstOrLua = false;
};

// The title being typed after "[[" (after the last "/" of a path), within
// 200 units before the caret and on the caret's line.
std::optional<TextRange> wikiLinkRange(const QString &text, qint64 caret);
// The stretch a chosen entry replaces: a wiki title, else "@key" or "#tag"
// ending at the caret; nothing when no completion applies.
std::optional<TextRange> completionRange(const QString &text, qint64 caret);

enum class Kind { wikiTitle, tag, citation };
struct Entries {
    Kind kind = Kind::citation;
    QStringList entries;
};
// The entries for a range, in the order listed; nothing when the range
// completes nothing.
std::optional<Entries> entries(const QString &text, TextRange range, const Sources &sources);

// What an entry inserts: "@key" without its summary.
QString insertedText(const QString &entry);
// A summary as listed: 72 characters or fewer whole, longer ones cut to 71
// characters and "…".
QString shownSummary(const QString &summary);

// Whether the caret ends a word that could open the list: a wiki title
// after "[[", or a word starting with "#" or "@". Needs no list: typing
// anything else gathers none.
bool mayComplete(const QString &text, qint64 caret);

// Whether typing just now should open the list by itself.
bool opensAutomatically(const QString &text, qint64 caret, const Sources &sources);
// Return after a partial "@key" that is the start of a key: the range and
// "@" + the first such key; nothing when the key is already spelled out.
std::optional<std::pair<TextRange, QString>> bestCitation(const QString &text, qint64 caret, const Sources &sources);

} // namespace velto::CompletionRules
