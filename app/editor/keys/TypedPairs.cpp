/*
 * Decides what one typed character does at a selection or caret and returns it as an edit,
 * changing nothing itself. onTyped tries wrapping, stepping over and pairing in that order, and an
 * empty result leaves the character to plain insertion. The helpers judge the characters beside
 * the caret, and no state is kept between calls.
 */
#include "app/editor/keys/TypedPairs.h"

namespace velto::TypedPairs {

std::optional<QChar> closerOf(QChar opening)
{
    switch (opening.unicode()) {
    case u'(':
        return QChar(u')');
    case u'[':
        return QChar(u']');
    case u'{':
        return QChar(u'}');
    case u'"':
    case u'`':
    case u'$':
        return opening;
    default:
        return std::nullopt;
    }
}

bool isCloser(QChar c)
{
    return c == u')' || c == u']' || c == u'}' || c == u'"' || c == u'`' || c == u'$';
}

bool isEscapedAt(qint64 location, const QString &text)
{
    if (location <= 0 || location > text.size())
        return false;
    qint64 backslashes = 0;
    for (qint64 i = location - 1; i >= 0 && text.at(i) == u'\\'; --i)
        ++backslashes;
    return backslashes % 2 == 1;
}

namespace {

bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c.isMark();
}

bool pairingAllowed(const QString &text, qint64 at, QChar c)
{
    if (at < text.size() && isWordCharacter(text.at(at)))
        return false;
    const bool symmetric = c == u'"' || c == u'`' || c == u'$';
    return !(symmetric && at > 0 && isWordCharacter(text.at(at - 1)));
}

} // namespace

std::optional<Outcome> onTyped(const QString &text, TextRange selection, QChar typed)
{
    // After one backslash a dollar is literal and is inserted plainly; after two, the backslashes
    // escape each other and the dollar pairs as usual.
    const bool escaped = typed == u'$' && isEscapedAt(selection.location, text);
    const auto closer = closerOf(typed);
    if (selection.length > 0) {
        if (!closer || escaped)
            return std::nullopt;
        // With abc selected at 2, typing ( gives (abc) and selects abc again at 3, so a second
        // opener can wrap the same words.
        return Outcome{selection, typed + text.mid(selection.location, selection.length) + *closer,
                       TextRange(selection.location + 1, selection.length)};
    }
    const qint64 at = selection.location;
    // Comes before pairing because a quote is its own closer: between two quotes, a typed quote
    // moves the caret on instead of inserting two more.
    if (isCloser(typed) && !escaped && at < text.size() && text.at(at) == typed)
        return Outcome{TextRange(at, 0), QString(), TextRange(at + 1, 0)};
    if (closer && !escaped && pairingAllowed(text, at, typed))
        return Outcome{TextRange(at, 0), QString(typed) + *closer, TextRange(at + 1, 0)};
    return std::nullopt;
}

} // namespace velto::TypedPairs
