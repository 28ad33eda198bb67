/*
 * Searches by one of two routes: a plain term that ignores case goes to the Unicode search, and
 * everything else, including a case-sensitive plain term, is compiled to a regular expression.
 * find returns ranges without capture groups, so replacementFor matches again to fill in a
 * template, and replaceAll chains the two. Replacing therefore needs the same term and options as
 * the search that gave the range.
 */
#include "app/editor/rules/FindMatches.h"

#include "VeltoCore/foundation/Regex.h"
#include "VeltoCore/foundation/Unicode.h"

namespace velto::FindMatches {

namespace {

bool isWordCharacter(const QString &text, qint64 at)
{
    // Positions outside the text count as non-word, so a match at the very start or end can still
    // be a whole word.
    if (at < 0 || at >= text.size())
        return false;
    const char32_t c = Unicode::codePointAt(text, at);
    return Unicode::isAlphanumeric(c) || Unicode::isMark(c) || c == U'_';
}

bool isWholeWord(const QString &text, TextRange match)
{
    return !isWordCharacter(text, match.location - 1) && !isWordCharacter(text, match.end());
}

Regex expression(const QString &term, const Options &options)
{
    int flags = Regex::AnchorsMatchLines;
    if (options.ignoreCase)
        flags |= Regex::CaseInsensitive;
    const QString pattern = options.regularExpression ? term : Regex::escapedPattern(term);
    // The group keeps alternatives inside both boundaries: without it, cat|dog would be bounded
    // only before cat and after dog.
    return Regex(options.wholeWords ? QStringLiteral("\\b(?:") + pattern + QStringLiteral(")\\b") : pattern, flags);
}

} // namespace

QList<TextRange> find(const QString &text, const QString &term, const Options &options, qsizetype limit, QString *error)
{
    if (term.isEmpty() || text.isEmpty())
        return {};
    if (options.ignoreCase && !options.regularExpression) {
        QList<TextRange> matches;
        // For whole words the limit is lifted here and applied in the loop, because matches
        // discarded by the filter would otherwise use it up.
        for (const TextRange &m : Unicode::findAllInsensitive(text, term, options.wholeWords ? -1 : limit)) {
            if (options.wholeWords && !isWholeWord(text, m))
                continue;
            matches.append(m);
            if (matches.size() >= limit)
                break;
        }
        return matches;
    }
    const Regex regex = expression(term, options);
    if (!regex.isValid()) {
        if (error)
            *error = regex.errorString();
        return {};
    }
    QList<TextRange> matches;
    qint64 from = 0;
    while (from <= text.size() && matches.size() < limit) {
        const auto match = regex.firstMatch(text, from);
        if (!match)
            break;
        const TextRange r = match->range();
        if (r.length > 0)
            matches.append(r);
        // An empty match is not reported, but the search must step past it or it would never end:
        // x* on "ab" tries 0, 1 and 2, then stops at 3.
        from = r.length > 0 ? r.end() : r.end() + 1;
    }
    return matches;
}

std::optional<qsizetype> nextIndex(const QList<TextRange> &matches, qint64 from, bool backwards)
{
    if (matches.isEmpty())
        return std::nullopt;
    if (!backwards) {
        for (qsizetype i = 0; i < matches.size(); ++i)
            if (matches.at(i).location >= from)
                return i;
        return 0;
    }
    // With matches at 3-6 and 10-13, going back from 10 gives the first; going back from 2 finds
    // none and wraps to the last.
    for (qsizetype i = matches.size() - 1; i >= 0; --i)
        if (matches.at(i).end() <= from)
            return i;
    return matches.size() - 1;
}

QString replacementFor(const QString &text, TextRange match, const QString &term, const QString &replacement,
                       const Options &options)
{
    if (!options.regularExpression)
        return replacement;
    const Regex regex = expression(term, options);
    // Captures come from the text as it was before any replacement.
    const auto found = regex.firstMatch(text, match.location, match);
    if (!found)
        return replacement;
    return regex.expandTemplate(*found, replacement);
}

QList<Replacement> replaceAll(const QString &text, const QString &term, const QString &replacement, const Options &options)
{
    QList<Replacement> result;
    // Replacing lifts the limit of 5000 that find has by default.
    const QList<TextRange> matches = find(text, term, options, std::numeric_limits<qsizetype>::max());
    for (qsizetype i = matches.size() - 1; i >= 0; --i)
        result.append({matches.at(i), replacementFor(text, matches.at(i), term, replacement, options)});
    return result;
}

} // namespace velto::FindMatches
