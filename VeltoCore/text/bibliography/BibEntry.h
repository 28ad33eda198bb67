#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace velto {

// One bibliography reference as the whole system holds it. Identified by
// `key`: lists that key rows by id treat two entries with one key as one.
struct BibEntry {
    QString key;                 // the citation key, as written
    QString entryType;           // lowercased for BibTeX; as given (or "misc") for CSL JSON
    std::optional<QString> title;
    std::optional<QString> author; // names joined by " and "
    std::optional<QString> year;

    BibEntry() = default;
    BibEntry(const QString &key, const QString &entryType, const std::optional<QString> &title = {},
             const std::optional<QString> &author = {}, const std::optional<QString> &year = {})
        : key(key), entryType(entryType), title(title), author(author), year(year)
    {
    }

    const QString &id() const { return key; }
    // "Family (year) Title", or the key when none of the three is known.
    QString summary() const;
    // The first author's family name folded for sorting; entries without an
    // author sort after all others, by key.
    QString authorSortKey() const;
    // The same two texts under the names the reference views use.
    QString displayLine() const { return summary(); }
    QString sortKey() const { return authorSortKey(); }

    friend bool operator==(const BibEntry &, const BibEntry &) = default;
};

size_t qHash(const BibEntry &entry, size_t seed = 0);

namespace BibNames {
// The first author's family name: before the first comma, else the last
// space-separated word.
QString firstFamilyName(const QString &author);
} // namespace BibNames

} // namespace velto
