#pragma once

#include "VeltoCore/text/bibliography/BibEntry.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace velto {

// What a project's bibliography offers the views, derived from every entry
// loaded from every source, in source order: one entry per key (the first
// loaded wins), the keys that occur more than once, and the entries that
// look like one work filed under several keys.
struct BibliographyIndex {
    QList<BibEntry> entries;
    QStringList keys;
    // Key to the entry's one-line description, where that differs from the key.
    QHash<QString, QString> summaries;
    // Key to the author-year label a rendered citation shows.
    QHash<QString, QString> labels;
    // Keys loaded two or more times, with how often.
    QMap<QString, int> duplicateCounts;
    // Key to the other keys whose entries share its normalised title (of at
    // least 9 characters) and year.
    QMap<QString, QStringList> similarKeys;

    static BibliographyIndex build(const QList<BibEntry> &loaded);

    // Lowercased letters and digits of the title, "|" and the year; empty for
    // a title shorter than 9 characters or absent.
    static QString similaritySignature(const BibEntry &entry);

    friend bool operator==(const BibliographyIndex &, const BibliographyIndex &) = default;
};

} // namespace velto
