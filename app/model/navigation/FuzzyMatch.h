#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <algorithm>
#include <optional>
#include <utility>

namespace velto {

// The one matcher of the quick-access lists (quick open, the command
// palette, the navigator): how well a short typed query matches a title.
//
// Characters are user-perceived characters (grapheme clusters), compared
// after canonical composition, so "é" typed matches "e" + U+0301 written.
// Case never matters (default lowercase mapping, no locale); accents do.
namespace FuzzyMatch {

inline constexpr int prefixScore = 1000;
inline constexpr int wordStartScore = 800;
inline constexpr int substringScore = 600;

// No value: no match. Otherwise the score, higher is better:
// 1000 when the candidate begins with the query; 800 when the query occurs
// at the candidate's start or just after a space; 600 when it occurs
// elsewhere; else, when the query's characters (its spaces skipped) occur
// in order, 1 for each plus 7 more for each that directly follows the one
// before. A query of nothing but spaces and tabs scores 0 on anything.
std::optional<int> score(QStringView query, QStringView candidate);

// A query folded once, for scoring a whole list against it: what a list
// does on every keystroke.
class Query {
public:
    explicit Query(QStringView text);
    std::optional<int> score(QStringView candidate) const;

private:
    QString m_text;   // trimmed, as typed
    QString m_folded; // lowercased (and composed), when every unit is one character
    bool m_simple = false;
};

// The ranges of `title` (UTF-16 offset, length) that earned its place: the
// first occurrence of the query, else each character of the ordered walk
// (spaces of the query skipped) up to the first one not found.
QList<std::pair<qsizetype, qsizetype>> marks(QStringView query, QStringView title);

// The indexes of the elements that match, ordered by descending score;
// equal scores keep their order.
template <typename T, typename TextOf>
QList<qsizetype> rankedIndexes(const QList<T> &elements, QStringView query, TextOf textOf)
{
    const Query folded(query);
    QList<std::pair<int, qsizetype>> scored;
    scored.reserve(elements.size());
    for (qsizetype index = 0; index < elements.size(); ++index) {
        if (const std::optional<int> value = folded.score(textOf(elements.at(index))))
            scored.append({*value, index});
    }
    std::stable_sort(scored.begin(), scored.end(),
                     [](const auto &a, const auto &b) { return a.first > b.first; });
    QList<qsizetype> result;
    result.reserve(scored.size());
    for (const auto &[value, index] : scored)
        result.append(index);
    return result;
}

// Keeps the elements that match and orders them by descending score;
// equal scores keep their order.
template <typename T, typename TextOf>
QList<T> ranked(const QList<T> &elements, QStringView query, TextOf textOf)
{
    QList<T> result;
    const QList<qsizetype> indexes = rankedIndexes(elements, query, textOf);
    result.reserve(indexes.size());
    for (const qsizetype index : indexes)
        result.append(elements.at(index));
    return result;
}

// Trims tabs and Unicode space separators at both ends (line breaks stay).
QStringView trimmedOfSpaces(QStringView text);

} // namespace FuzzyMatch
} // namespace velto
