#pragma once

#include "VeltoCore/text/bibliography/BibEntry.h"

#include <QList>
#include <QSet>
#include <QString>
#include <optional>

namespace velto {

// Which bibliography entry a research file is: its title or its file name
// against the entries' titles, so quoting can cite it without asking.
namespace ReferenceMatch {

// Lower case, keeping letters, numbers and plain spaces only (a hyphen or
// a slash disappears without leaving a space: "Self-Report" gives
// "selfreport"). Characters are what a writer calls characters.
QString normalized(const QString &text);

// The normalised words longer than three characters, once each.
QSet<QString> significantWords(const QString &text);

// The key of the best-matching entry, or nothing: an entry whose title
// contains the candidate (or is contained by it) scores 1, otherwise the
// share of shared significant words over the smaller set, counted from
// 0.6. Candidates are the item's title, then its file name (project path
// without extension); either must be longer than seven characters, and so
// must an entry's title. The first entry to reach the best score wins.
std::optional<QString> matchCitationKey(const QString &itemTitle, const std::optional<QString> &fileName,
                                        const QList<BibEntry> &entries);

} // namespace ReferenceMatch
} // namespace velto
