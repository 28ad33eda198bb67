#include "app/model/bibliography/BibTeXEntryRanges.h"

#include "VeltoCore/foundation/Regex.h"

#include <algorithm>
#include <optional>

namespace velto::BibTeXEntryRanges {

namespace {

const Regex &headPattern()
{
    // "@type{key," or "@type(key,": BibTeX takes either delimiter.
    static const Regex pattern(QStringLiteral("@\\w+\\s*([{(])\\s*([^,\\s{}()]+)\\s*,"));
    return pattern;
}

// A "%" between the line's start and `position` comments the head out.
bool isCommentedOut(const QString &text, qsizetype position)
{
    for (qsizetype i = position - 1; i >= 0; --i) {
        const QChar c = text.at(i);
        if (c == u'\n')
            return false;
        if (c == u'%')
            return true;
    }
    return false;
}

qsizetype lineStart(const QString &text, qsizetype position)
{
    const qsizetype newline = position > 0 ? text.lastIndexOf(u'\n', position - 1) : -1;
    return newline + 1;
}

// The first line after the one holding `position` whose first character
// other than spaces and tabs is one of `marks`; the text's end when none.
qsizetype nextLineStartingWith(const QString &text, qsizetype position, QStringView marks)
{
    qsizetype newline = text.indexOf(u'\n', position);
    while (newline >= 0) {
        qsizetype i = newline + 1;
        while (i < text.size() && (text.at(i) == u' ' || text.at(i) == u'\t'))
            ++i;
        if (i < text.size() && marks.contains(text.at(i)))
            return newline + 1;
        newline = text.indexOf(u'\n', newline + 1);
    }
    return text.size();
}

// Just past the brace that closes the entry whose opening brace is at
// `open`; none when the count has not closed before `limit`.
std::optional<qsizetype> closingBraceEnd(const QString &text, qsizetype open, qsizetype limit)
{
    int depth = 0;
    for (qsizetype i = open; i < limit; ++i) {
        const QChar c = text.at(i);
        if (c == u'{') {
            ++depth;
        } else if (c == u'}') {
            if (--depth == 0)
                return i + 1;
        }
    }
    return std::nullopt;
}

// Just past the parenthesis that closes an entry opened with "(" at `open`:
// the first ")" outside braces and quoted values; none before `limit`.
std::optional<qsizetype> closingParenthesisEnd(const QString &text, qsizetype open, qsizetype limit)
{
    int braces = 0;
    bool quoted = false;
    for (qsizetype i = open + 1; i < limit; ++i) {
        const QChar c = text.at(i);
        if (c == u'{') {
            ++braces;
        } else if (c == u'}') {
            braces = std::max(0, braces - 1);
        } else if (braces == 0 && c == u'"') {
            quoted = !quoted;
        } else if (braces == 0 && !quoted && c == u')') {
            return i + 1;
        }
    }
    return std::nullopt;
}

std::optional<qsizetype> closingEnd(const QString &text, qsizetype open, qsizetype limit)
{
    if (open < 0 || open >= limit)
        return std::nullopt;
    return text.at(open) == u'(' ? closingParenthesisEnd(text, open, limit) : closingBraceEnd(text, open, limit);
}

bool isTrailingSpace(QChar c) { return c == u' ' || c == u'\t' || c == u'\n'; }

struct Head {
    qsizetype start;
    qsizetype open; // the entry's "{" or "("
    QString key;
};

QList<Head> heads(const QString &text)
{
    QList<Head> found;
    for (const RegexMatch &match : headPattern().allMatches(text)) {
        if (!isCommentedOut(text, match.start()))
            found.append({qsizetype(match.start()), qsizetype(match.start(1)), match.captured(2)});
    }
    return found;
}

} // namespace

QList<EntryRange> ranges(const QString &text)
{
    const QList<Head> found = heads(text);
    QList<EntryRange> result;
    qsizetype i = 0;
    while (i < found.size()) {
        const Head &head = found.at(i);
        // Counting stops at the next line that opens with "@": a missing
        // brace must not make the count run on through later entries.
        const qsizetype countLimit = nextLineStartingWith(text, head.start, u"@");
        const std::optional<qsizetype> closed = closingEnd(text, head.open, countLimit);

        // Heads inside the braces of this entry are field text, not entries.
        qsizetype next = i + 1;
        while (closed && next < found.size() && found.at(next).start < *closed)
            ++next;
        const qsizetype limit = next < found.size() ? found.at(next).start : text.size();

        EntryRange entry;
        entry.key = head.key;
        qsizetype end;
        if (closed && *closed <= limit) {
            end = *closed;
        } else {
            entry.balanced = false;
            const qsizetype boundary = nextLineStartingWith(text, lineStart(text, head.start), u"@%");
            end = std::min(limit, std::max(boundary, head.start));
            while (end > head.start && isTrailingSpace(text.at(end - 1)))
                --end;
        }
        while (end < limit && text.at(end) == u'\n')
            ++end;
        entry.range = TextRange::fromBounds(head.start, end);
        result.append(entry);
        i = next;
    }
    return result;
}

QString removingRanges(const QString &text, QList<TextRange> ranges)
{
    if (ranges.isEmpty())
        return text;
    std::sort(ranges.begin(), ranges.end(),
              [](const TextRange &a, const TextRange &b) { return a.location > b.location; });
    QString result = text;
    for (const TextRange &range : ranges)
        result.remove(range.location, range.length);
    return result;
}

QString removingKeys(const QString &text, const QSet<QString> &keys)
{
    QList<TextRange> cut;
    for (const EntryRange &entry : ranges(text)) {
        if (keys.contains(entry.key))
            cut.append(entry.range);
    }
    return removingRanges(text, cut);
}

QString removingRepeats(const QString &text, QSet<QString> &seen)
{
    QList<TextRange> cut;
    for (const EntryRange &entry : ranges(text)) {
        if (seen.contains(entry.key))
            cut.append(entry.range);
        else
            seen.insert(entry.key);
    }
    return removingRanges(text, cut);
}

} // namespace velto::BibTeXEntryRanges
