#include "app/model/search/ContextExcerpt.h"

#include <QTextBoundaryFinder>

namespace velto::ContextExcerpt {

namespace {
// How far back to look for the space before a word.
constexpr int longestWord = 24;
} // namespace

Excerpt around(const QString &text, TextRange place, int before)
{
    if (place.isAbsent() || place.location <= 0 || place.location > text.size())
        return {text, place};
    // `before` characters back from the place, counted in grapheme clusters.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    characters.setPosition(int(place.location));
    qsizetype start = place.location;
    for (int steps = 0; steps < before && start > 0; ++steps)
        start = characters.toPreviousBoundary();
    // Back to the start of that word, so no word shows cut (scripts
    // without spaces start where the count ended).
    qsizetype wordStart = start;
    while (wordStart > 0 && start - wordStart < longestWord && !text.at(wordStart - 1).isSpace())
        --wordStart;
    if (wordStart == 0 || text.at(wordStart - 1).isSpace())
        start = wordStart;
    if (start <= 0)
        return {text, place};
    while (start < place.location && text.at(start).isSpace())
        ++start;
    const QString ellipsis = QStringLiteral("\u2026");
    return {ellipsis + text.mid(start), TextRange(place.location - start + ellipsis.size(), place.length)};
}

} // namespace velto::ContextExcerpt
