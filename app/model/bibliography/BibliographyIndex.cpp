/*
 * Builds the lookup tables in two stages. Repeated keys are counted over the full list first, then
 * one entry per key is kept, and labels, summaries and similar titles are worked out from that
 * shorter list. A key loaded twice is therefore reported as a duplicate and not as similar to
 * itself. Similar works are found by exact equality of a signature, without any fuzzy comparison.
 */
#include "app/model/bibliography/BibliographyIndex.h"

#include "VeltoCore/foundation/Unicode.h"
#include "VeltoCore/text/bibliography/Citations.h"

#include <QSet>

namespace velto {

namespace {

constexpr qsizetype minimumSimilarTitle = 9;

bool isLetterOrNumber(char32_t c)
{
    // ASCII is settled by ranges, without a Unicode table lookup.
    if (c < 0x80)
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
    // Number categories start with N (Nd, Nl, No), so superscripts and Roman numeral signs count
    // too.
    return Unicode::isLetter(c) || Unicode::generalCategory(c).startsWith(u'N');
}

} // namespace

QString BibliographyIndex::similaritySignature(const BibEntry &entry)
{
    // The length is taken from the raw title in graphemes: spaces and punctuation count, and a
    // letter with a combining accent counts once.
    if (!entry.title || Unicode::graphemeCount(*entry.title) < minimumSimilarTitle)
        return QString();
    const QString lower = entry.title->toLower();
    QString signature;
    signature.reserve(lower.size() + 6);
    for (qsizetype i = 0; i < lower.size();) {
        const char32_t c = Unicode::codePointAt(lower, i);
        // Characters above U+FFFF take two QChars; stepping by one would split the surrogate pair.
        const qsizetype width = c > 0xFFFF ? 2 : 1;
        if (isLetterOrNumber(c))
            signature.append(QStringView(lower).mid(i, width));
        i += width;
    }
    // "Deep Learning!" of 2015 gives "deeplearning|2015". Without a year it ends at the bar, so
    // undated entries match only one another.
    signature.append(u'|');
    signature.append(entry.year.value_or(QString()));
    return signature;
}

BibliographyIndex BibliographyIndex::build(const QList<BibEntry> &loaded)
{
    BibliographyIndex index;
    QHash<QString, int> counts;
    for (const BibEntry &entry : loaded)
        ++counts[entry.key];
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        if (it.value() >= 2)
            index.duplicateCounts.insert(it.key(), it.value());
    }

    QSet<QString> seen;
    for (const BibEntry &entry : loaded) {
        if (seen.contains(entry.key))
            continue;
        seen.insert(entry.key);
        index.entries.append(entry);
        index.keys.append(entry.key);
        const QString line = entry.displayLine();
        if (line != entry.key)
            index.summaries.insert(entry.key, line);
    }
    index.labels = Citations::map(index.entries);

    QHash<QString, QStringList> groups;
    QStringList order;
    for (const BibEntry &entry : std::as_const(index.entries)) {
        const QString signature = similaritySignature(entry);
        if (signature.isEmpty())
            continue;
        auto it = groups.find(signature);
        if (it == groups.end()) {
            order.append(signature);
            it = groups.insert(signature, {});
        }
        it->append(entry.key);
    }
    for (const QString &signature : std::as_const(order)) {
        const QStringList &group = groups.value(signature);
        if (group.size() < 2)
            continue;
        // A group a, b, c stores a with [b, c], b with [a, c] and c with [a, b].
        for (const QString &key : group) {
            QStringList others = group;
            others.removeAll(key);
            index.similarKeys.insert(key, others);
        }
    }
    return index;
}

} // namespace velto
