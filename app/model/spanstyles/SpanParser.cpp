/*
 * Finds bracketed spans with selectors in Markdown text by a single scan for "[". For each
 * candidate `parseSpans` looks up the matching "]", wants a "{" directly after it, finds the
 * closing "}" and reads the selectors between. It then calls itself on the content, passing the
 * whole string and an offset, so that nested ranges need no shifting. A candidate that fails any
 * step is passed over and the scan goes on one unit later.
 */
#include "app/model/spanstyles/SpanParser.h"

#include "app/model/spanstyles/SpanStyle.h"

namespace velto::SpanStyles {

namespace {

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r';
}

// Whether the unit at `at` follows an odd run of backslashes.
bool isEscaped(const QString &text, qint64 at)
{
    qint64 slashes = 0;
    for (qint64 j = at - 1; j >= 0 && text.at(j) == u'\\'; --j)
        ++slashes;
    return slashes % 2 == 1;
}

// Splits at white space outside quotes and keeps the quotes in the token: `.a key="x y"` gives
// `.a` and `key="x y"`. A quote left open runs to the end of the group.
QStringList selectorTokens(QStringView group)
{
    QStringList tokens;
    QString token;
    // The quote that is open now; a null character means none. Only the same kind closes it, so an
    // apostrophe inside double quotes is plain text.
    QChar quote;
    for (const QChar c : group) {
        if (!quote.isNull()) {
            token.append(c);
            if (c == quote)
                quote = QChar();
        } else if (c.isSpace()) {
            if (!token.isEmpty())
                tokens.append(std::exchange(token, QString()));
        } else {
            token.append(c);
            if (c == u'"' || c == u'\'')
                quote = c;
        }
    }
    if (!token.isEmpty())
        tokens.append(token);
    return tokens;
}

} // namespace

// Counts nested brackets, starting after `open`. In "[a [b] c]" the depth rises to 2 at index 3,
// falls back at 5, and the "]" at 8 is returned.
std::optional<qint64> matchingBracket(const QString &text, qint64 open, qint64 end)
{
    int depth = 1;
    for (qint64 j = open + 1; j < end; ++j) {
        const QChar c = text.at(j);
        if (isLineBreak(c))
            return std::nullopt;
        if ((c != u'[' && c != u']') || isEscaped(text, j))
            continue;
        if (c == u'[')
            ++depth;
        else if (depth == 1)
            return j;
        else
            --depth;
    }
    return std::nullopt;
}

std::optional<qint64> matchingBrace(const QString &text, qint64 open, qint64 end)
{
    for (qint64 j = open + 1; j < end; ++j) {
        const QChar c = text.at(j);
        if (isLineBreak(c))
            return std::nullopt;
        if (c == u'}')
            return j;
    }
    return std::nullopt;
}

QSet<QString> parseSelectors(QStringView group)
{
    QSet<QString> selectors;
    for (const QString &token : selectorTokens(group)) {
        // A bare word, or a lone "." or "#", is no selector: `.a b k=v` gives ".a" and "k=v".
        const bool marked = (token.startsWith(u'.') || token.startsWith(u'#')) && token.size() > 1;
        // The whole token is one selector: a key keeps no "." of its own.
        if (marked || token.contains(u'='))
            selectors.insert(normalizedSelector(token));
    }
    return selectors;
}

QList<SpanNode> parseSpans(const QString &text, qint64 location, qint64 length)
{
    QList<SpanNode> nodes;
    const qint64 size = text.size();
    const qint64 end = std::min(location + length, size);
    qint64 i = std::max<qint64>(location, 0);
    while (i < end) {
        const qint64 at = i++;
        if (text.at(at) != u'[')
            continue;
        // Looks at the unit before "[" even when it lies ahead of `location`, so a parse of part
        // of the text still sees a backslash or the "!" of an image.
        if (at > 0 && (isEscaped(text, at) || text.at(at - 1) == u'!'))
            continue;
        if (at + 1 >= size || text.at(at + 1) == u'^' || text.at(at + 1) == u'@')
            continue;
        const std::optional<qint64> close = matchingBracket(text, at, end);
        if (!close || *close + 1 >= size || text.at(*close + 1) != u'{')
            continue;
        const std::optional<qint64> brace = matchingBrace(text, *close + 1, end);
        if (!brace)
            continue;
        // For "[hi]{.b}" the bracket closes at 3 and the brace at 7, so the slice starts at 5 and
        // is 2 long: ".b".
        QSet<QString> selectors = parseSelectors(QStringView(text).sliced(*close + 2, *brace - *close - 2));
        if (selectors.isEmpty())
            continue;
        SpanNode node;
        node.wholeRange = TextRange::fromBounds(at, *brace + 1);
        node.contentRange = TextRange::fromBounds(at + 1, *close);
        node.openingRange = {at, 1};
        node.closingRange = {*close, 1};
        node.selectors = std::move(selectors);
        // The nested parse ends at the "]", so a child has to lie in the content with its brace
        // group.
        node.children = parseSpans(text, at + 1, *close - at - 1);
        nodes.append(std::move(node));
        // Continues after the whole span. Without this jump the nested spans would be found again
        // as top-level ones.
        i = *brace + 1;
    }
    return nodes;
}

} // namespace velto::SpanStyles
