#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

// Safe, readable and unique names for what enters a project: research files,
// pasted images, captures and figures.
namespace velto::ResearchNaming {

QString safeStem(const QString &title);
QString safeExtension(const QString &text);
QString fileName(const QString &stem, const QString &extension);
// A free name: the plain one when free, else stem + "_V<n>" counting on from
// a "_V<n>" the stem already ends with.
QString versioned(const QString &stem, const QString &extension, const std::function<bool(const QString &)> &isTaken);
std::optional<QString> version(const QString &fileName);
QString generatedStem(const QString &title, const QDateTime &date, const QTimeZone &zone);
// True for names among the given ones, ignoring case and Unicode normalisation.
std::function<bool(const QString &)> caseInsensitive(const QStringList &names);
// The form in which caseInsensitive compares names: composed and lower-cased.
QString nameKey(const QString &name);

// The fields of a bibliography entry that ranking reads.
struct CitationFields {
    std::optional<QString> title;
    std::optional<QString> author;
    std::optional<QString> year;
};

// (input index, score from 0 to 1), best first; ties keep the input order.
QList<std::pair<qsizetype, double>> rankCitationFields(const QList<CitationFields> &entries, const QString &query);

namespace detail {
inline std::optional<QString> optionalText(const std::optional<QString> &value) { return value; }
inline std::optional<QString> optionalText(const QString &value)
{
    return value.isNull() ? std::nullopt : std::optional<QString>(value);
}
} // namespace detail

// Ranks bibliography entries (any record with `title`, `author` and `year`,
// plain or optional texts) against a text describing a research item.
template <typename Entry>
QList<std::pair<Entry, double>> rankCitations(const QList<Entry> &entries, const QString &query)
{
    QList<CitationFields> fields;
    fields.reserve(entries.size());
    for (const Entry &entry : entries)
        fields.append(CitationFields{detail::optionalText(entry.title), detail::optionalText(entry.author),
                                     detail::optionalText(entry.year)});
    QList<std::pair<Entry, double>> ranked;
    for (const auto &[index, score] : rankCitationFields(fields, query))
        ranked.append({entries[index], score});
    return ranked;
}

} // namespace velto::ResearchNaming

// The junk files that operating systems and office programs leave in folders.
namespace velto::ScratchFiles {

bool isScratch(const QString &fileName);

} // namespace velto::ScratchFiles
