#include "VeltoCore/text/bibliography/CitationScan.h"

#include "VeltoCore/foundation/Unicode.h"

#include <algorithm>
#include <vector>

namespace velto::CitationScan {

namespace {

// ICU's \w: Alphabetic, marks, decimal digits, connector punctuation, ZWNJ, ZWJ.
bool isWordCharacter(char32_t c)
{
    if (c < 0x80)
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_';
    return Unicode::isAlphabetic(c) || Unicode::isMark(c) || Unicode::numericType(c) == Unicode::NumericType::Decimal ||
           Unicode::generalCategory(c) == QLatin1StringView("Pc") || c == 0x200C || c == 0x200D;
}

// The code point that ends just before `pos`.
char32_t codePointBefore(const QString &text, qsizetype pos)
{
    if (pos >= 2 && text[pos - 1].isLowSurrogate() && text[pos - 2].isHighSurrogate())
        return Unicode::codePointAt(text, pos - 2);
    return text[pos - 1].unicode();
}

// Line terminators for "^" and "$" when anchors match lines.
bool isLineTerminator(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x0A && u <= 0x0D) || u == 0x85 || u == 0x2028 || u == 0x2029;
}

} // namespace

QList<ClusterMatch> clusters(const QString &text)
{
    QList<ClusterMatch> result;
    const qsizetype n = text.size();
    qsizetype s = text.indexOf(u'[');
    while (s >= 0 && s < n) {
        // The content cannot hold "[", "]" or a line feed, so the only match
        // from this "[" ends at the first of them, if that is a "]".
        qsizetype j = s + 1;
        bool hasAt = false;
        while (j < n) {
            const QChar c = text[j];
            if (c == u'[' || c == u']' || c == u'\n')
                break;
            hasAt = hasAt || c == u'@';
            ++j;
        }
        bool matched = false;
        if (j < n && text[j] == u']' && hasAt) {
            bool before = true;
            if (s > 0) {
                const char32_t p = codePointBefore(text, s);
                before = !(p == u'!' || p == u']' || isWordCharacter(p));
            }
            bool after = true;
            if (j + 1 < n) {
                const QChar a = text[j + 1];
                after = !(a == u'(' || a == u'[' || a == u'{' || a == u':');
            }
            matched = before && after;
        }
        if (matched) {
            result.append({TextRange::fromBounds(s, j + 1), TextRange::fromBounds(s + 1, j)});
            s = text.indexOf(u'[', j + 1);
        } else if (j < n && text[j] == u'[') {
            s = j;
        } else {
            s = text.indexOf(u'[', j < n ? j + 1 : n);
        }
    }
    return result;
}

QList<TextRange> fencedCodeBlocks(const QString &text)
{
    const qsizetype n = text.size();
    // Line starts as "^" sees them: 0 and after each terminator, CR LF counting once.
    std::vector<qsizetype> lineStarts;
    lineStarts.push_back(0);
    for (qsizetype i = 0; i < n; ++i) {
        if (!isLineTerminator(text[i]))
            continue;
        if (text[i] == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            continue; // the line starts after the LF
        if (i + 1 < n)
            lineStarts.push_back(i + 1);
    }
    auto fenceAt = [&](qsizetype pos) -> QChar {
        if (pos + 3 > n)
            return QChar();
        const QChar c = text[pos];
        if ((c == u'`' || c == u'~') && text[pos + 1] == c && text[pos + 2] == c)
            return c;
        return QChar();
    };
    // The end of a closing line (fence, spaces or tabs, then end of line), or -1.
    auto closingLineEnd = [&](qsizetype pos) -> qsizetype {
        qsizetype k = pos + 3;
        while (k < n && (text[k] == u' ' || text[k] == u'\t'))
            ++k;
        return (k == n || isLineTerminator(text[k])) ? k : -1;
    };
    std::vector<qsizetype> closers[2]; // line starts of closing lines for ``` and ~~~
    for (const qsizetype start : lineStarts) {
        const QChar f = fenceAt(start);
        if (!f.isNull() && closingLineEnd(start) >= 0)
            closers[f == u'`' ? 0 : 1].push_back(start);
    }

    QList<TextRange> result;
    qsizetype from = 0;
    for (const qsizetype start : lineStarts) {
        if (start < from)
            continue;
        const QChar f = fenceAt(start);
        if (f.isNull())
            continue;
        const qsizetype lf = text.indexOf(u'\n', start + 3);
        if (lf < 0)
            continue;
        const std::vector<qsizetype> &list = closers[f == u'`' ? 0 : 1];
        const auto it = std::lower_bound(list.begin(), list.end(), lf + 1);
        if (it == list.end())
            continue;
        const qsizetype end = closingLineEnd(*it);
        result.append(TextRange::fromBounds(start, end));
        from = end;
    }
    return result;
}

} // namespace velto::CitationScan
