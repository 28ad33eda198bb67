/*
 * Finds the bibliography entry whose title best fits a research item's title or file name. Both
 * sides go through normalized() first; score() then looks for one text inside the other, or else
 * for shared longer words. matchCitationKey() compares each candidate with each usable entry title
 * and keeps the best score, or returns nothing when no pair is close enough.
 */
#include "app/reading/rules/ReferenceMatch.h"

#include "VeltoCore/foundation/Unicode.h"


namespace velto::ReferenceMatch {

namespace {

constexpr qsizetype shortestCandidate = 8; // more than seven characters
constexpr double weakestScore = 0.6;

qsizetype characters(const QString &text)
{
    return Unicode::graphemeCount(text);
}

// The first code point decides for the whole cluster, so combining marks stay with their letter.
// Of the white space only the plain space is kept, as significantWords() splits on it.
bool keepsCluster(QStringView cluster)
{
    if (cluster == u" ")
        return true;
    const char32_t first = Unicode::codePointAt(cluster, 0);
    return Unicode::isLetter(first) || Unicode::numericType(first) != Unicode::NumericType::None;
}

// "notes.v2.pdf" becomes "notes.v2"; ".notes" stays whole, because its dot begins the name.
QString withoutExtension(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    const qsizetype dot = path.lastIndexOf(u'.');
    return dot > slash + 1 ? path.left(dot) : path;
}

std::optional<double> score(const QString &candidate, const QString &title)
{
    // Any text contains the empty string, which would score 1.0 here; the length checks in
    // matchCitationKey() keep empty texts out.
    if (candidate.contains(title) || title.contains(candidate))
        return 1.0;
    const QSet<QString> a = significantWords(candidate);
    const QSet<QString> b = significantWords(title);
    if (a.isEmpty() || b.isEmpty())
        return std::nullopt;
    const double shared = double(QSet<QString>(a).intersect(b).size());
    // The share is taken of the smaller set, so a long file name does not weaken a short title.
    // Two shared words between sets of 3 and 5 give 0.67 and pass; one shared word between sets of
    // 2 gives 0.5 and is dropped. The check for empty sets keeps the divisor above zero.
    const double value = shared / double(std::min(a.size(), b.size()));
    return value < weakestScore ? std::nullopt : std::optional(value);
}

} // namespace

QString normalized(const QString &text)
{
    // Clusters are looked up in the lower-cased copy, since lower-casing can change the length and
    // shift positions. Punctuation is dropped without a space in its place: "Deep-Learning"
    // becomes "deeplearning".
    const QString lower = text.toLower();
    QString kept;
    kept.reserve(lower.size());
    for (const TextRange &cluster : Unicode::graphemeClusters(lower)) {
        const QStringView piece = QStringView(lower).mid(cluster.location, cluster.length);
        if (keepsCluster(piece))
            kept += piece;
    }
    return kept;
}

QSet<QString> significantWords(const QString &text)
{
    QSet<QString> words;
    for (const QString &word : normalized(text).split(u' ', Qt::SkipEmptyParts)) {
        // Leaves out words of up to three characters, such as "the" and "for", which would make
        // unrelated titles look alike.
        if (characters(word) > 3)
            words.insert(word);
    }
    return words;
}

std::optional<QString> matchCitationKey(const QString &itemTitle, const std::optional<QString> &fileName,
                                        const QList<BibEntry> &entries)
{
    QStringList candidates;
    // Without a file name the second candidate is empty and falls to the length check.
    for (const QString &candidate : {normalized(itemTitle), normalized(withoutExtension(fileName.value_or(QString())))}) {
        if (characters(candidate) >= shortestCandidate)
            candidates.append(candidate);
    }
    if (candidates.isEmpty() || entries.isEmpty())
        return std::nullopt;
    std::optional<QString> bestKey;
    double bestScore = 0;
    for (const BibEntry &entry : entries) {
        if (!entry.title)
            continue;
        const QString title = normalized(*entry.title);
        if (characters(title) < shortestCandidate)
            continue;
        for (const QString &candidate : std::as_const(candidates)) {
            const std::optional<double> value = score(candidate, title);
            // Strictly greater, so on equal scores the earlier entry in the list is kept.
            if (value && (!bestKey || *value > bestScore)) {
                bestKey = entry.key;
                bestScore = *value;
            }
        }
    }
    return bestKey;
}

} // namespace velto::ReferenceMatch
