#pragma once

#include <QList>
#include <QString>
#include <QUuid>
#include <atomic>

namespace velto {

class SearchCorpus;

// One binder item that matches the project search, with an excerpt around
// the first match in its text (empty when the text did not match).
struct SearchHit {
    QUuid id;
    QString title;
    QString snippet;
    friend bool operator==(const SearchHit &, const SearchHit &) = default;
};

namespace SearchHits {

// The query as the search reads it: trimmed of spaces and tabs (line breaks
// stay). Queries of fewer than two characters find nothing.
QString trimmedQuery(const QString &query);
bool isSearchable(const QString &query);

// Every hit in binder order, without a limit:
// - with conditions (tag:, #, label:, status:, type:) the items that pass
//   them all, without snippets (folders only when there is no free text);
// - a lone "tag:name" or "#name" lists the documents carrying the tag;
// - otherwise the documents whose text holds the query, ignoring case, with
//   an excerpt, and those whose title holds it.
// `cancelled`, when given, is polled between items; a cancelled search
// returns what it found so far.
QList<SearchHit> compute(const QString &query, const SearchCorpus &corpus,
                         const std::atomic_bool *cancelled = nullptr);

// The excerpt around a match: 40 characters before it to 60 after it,
// clamped to the text, line breaks made spaces, framed by "…".
QString snippet(const QString &text, qsizetype matchStart, qsizetype matchEnd);
// The same excerpt as the writer reads the text: review markup (marks,
// comments, deleted text) left out, every change accepted. Positions are
// those of the raw text.
QString readingSnippet(const QString &text, qsizetype matchStart, qsizetype matchEnd);

} // namespace SearchHits
} // namespace velto
