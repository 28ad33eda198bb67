#pragma once

#include "VeltoCore/text/bibliography/BibEntry.h"

#include <QList>
#include <QString>
#include <optional>

namespace velto {

// What the "Name by Citation Key" question shows and proposes: the project's
// references ranked against what is known of a Research file (its binder
// title and file name), the search over them, and the file name a chosen
// key gives. Plain functions; the rename itself is ItemFileRename's.
namespace CiteKeyNaming {

struct Match {
    BibEntry entry;
    double score = 0;
    // Strong enough to be marked, and to be chosen when it ranks first.
    bool isBestMatch() const { return score >= 0.6; }
};

// The text a file is recognised by: its title and its file name.
QString hint(const QString &title, const QString &currentFileName);
// What a PDF adds to that text: its title, author and subject and the first
// 4,000 characters of its first page, each after a space; empty for any
// other file or a PDF that does not open. Reads the file: call it off the
// main thread (a PDF someone sent may take long to read).
QString pdfHint(const QString &path);
// Every reference, the first of each citation key only, best first (ties in
// bibliography order).
QList<Match> rank(const QList<BibEntry> &entries, const QString &hint);
// The key chosen before the writer picks: the first match when it is a best
// match.
std::optional<QString> preselected(const QList<Match> &ranked);
// The ranked references whose key or description holds the search text
// (ignoring case and surrounding blanks); all of them for an empty search.
QList<Match> matches(const QList<Match> &ranked, const QString &query);
// The key made safe as a file name stem, with the current file's extension.
QString proposedName(const QString &key, const std::optional<QString> &fileName);

} // namespace CiteKeyNaming
} // namespace velto
