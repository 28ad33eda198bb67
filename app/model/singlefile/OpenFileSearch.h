#pragma once

#include <QList>
#include <QString>
#include <QUuid>

namespace velto {

// The text search across the open single files: letter case is ignored;
// accents, width and everything else count; a precomposed letter matches
// its decomposed spelling, and a match never ends inside a letter with its
// marks ("e" does not find "é"). No pattern syntax. Offsets are UTF-16 code
// units of the file's own text; lines count line feeds (CR LF once, a lone
// CR not at all).
namespace OpenFileSearch {

inline constexpr qsizetype hitLimit = 250;

// One open file to search: its place in the caller's list, the document
// that holds it, its file name and its text.
struct File {
    int source = 0;
    QUuid documentID;
    QString documentName;
    QString text;
};

struct Hit {
    QString id; // the document's upper-case UUID, ":" and the offset
    int source = 0;
    QUuid documentID;
    QString documentName;
    qint64 offset = 0;
    qint64 line = 1;
    QString excerpt; // the line (or lines) of the match, trimmed
    friend bool operator==(const Hit &, const Hit &) = default;
};

// The query trimmed of white space and line breaks; search mode begins at
// two characters (grapheme clusters).
QString trimmedQuery(const QString &query);
bool isSearchMode(const QString &query);

// The hits in the files' order, within a file by offset, matches never
// overlapping; at most `limit` in all (none for a negative limit).
QList<Hit> search(const QString &query, const QList<File> &files, qsizetype limit = hitLimit);

// The match offsets alone in one text (the same rules), for callers that
// only count.
QList<qint64> matchOffsets(const QString &query, const QString &text, qsizetype limit = -1);

} // namespace OpenFileSearch

} // namespace velto
