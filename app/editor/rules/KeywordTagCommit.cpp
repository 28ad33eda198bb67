/*
 * Finds the finished tag just before the typed character and returns the stretch to cut, leaving
 * the text itself to the caller.
 */
#include "app/editor/rules/KeywordTagCommit.h"

#include "VeltoCore/foundation/Regex.h"
#include "VeltoCore/foundation/Unicode.h"
#include "VeltoCore/text/editor/MarkupScanner.h"
#include "app/editor/rules/InlineTags.h"

namespace velto::KeywordTagCommit {

namespace {

bool continuesTagName(QStringView text, qsizetype at)
{
    const char32_t c = Unicode::codePointAt(text, at);
    return Unicode::isLetter(c) || Unicode::isMark(c) || Unicode::generalCategory(c).startsWith(u'N') || c == U'_'
        || c == U'-' || c == U'/';
}

} // namespace

std::optional<Cut> cutAfterTyping(const QString &text, qint64 caret, const QList<TextRange> &protectedRanges)
{
    static const Regex tag(InlineTags::tagPattern());
    // The shortest case is "#", one letter and the character that ends the tag.
    if (caret < 3 || caret > text.size())
        return std::nullopt;
    const qint64 typed = caret - 1;
    if (text.at(typed) == u'#' || continuesTagName(text, typed))
        return std::nullopt;
    const TextRange paragraph = MarkupScanner::editedParagraph(text, typed, 0);
    if (typed - paragraph.location < 2)
        return std::nullopt;
    std::optional<RegexMatch> found;
    // The search stops before the typed character, and only a match that reaches it counts, so a
    // tag earlier in the paragraph is left alone.
    for (const RegexMatch &match : tag.allMatches(text, TextRange::fromBounds(paragraph.location, typed))) {
        if (match.end() == typed)
            found = match;
    }
    if (!found || !found->hasGroup(1))
        return std::nullopt;
    const QString name = found->captured(1);
    if (InlineTags::isReserved(name))
        return std::nullopt;
    const TextRange tagRange = found->range();
    for (const TextRange &p : protectedRanges)
        if (p.intersects(tagRange))
            return std::nullopt;
    // In "see #abc " with the caret at 9, the cut is 4 to 9; had a full stop been typed, it would
    // be 4 to 8 and the stop would stay.
    const qint64 length = tagRange.length + (text.at(typed) == u' ' ? 1 : 0);
    return Cut{TextRange(tagRange.location, length), name};
}

} // namespace velto::KeywordTagCommit
