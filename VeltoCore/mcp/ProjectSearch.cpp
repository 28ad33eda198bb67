/*
 * Searches one document for a query and returns a numbered snippet for the first match on each
 * matching line. The constructor folds a plain ASCII query and builds its shift table, which the
 * searches afterwards only read. inDocument() sends live text and decoded files to inText(), while
 * a plain ASCII file goes as bytes to inPlainAscii() if the query is plain ASCII too. The two
 * routes must agree, so a change to line splitting or matching in one needs the same change in the
 * other.
 */
#include "VeltoCore/mcp/ProjectSearch.h"

#include "VeltoCore/foundation/TextRange.h"
#include "VeltoCore/foundation/Unicode.h"
#include "VeltoCore/mcp/DocumentReader.h"
#include "VeltoCore/mcp/WorkspaceServices.h"
#include "VeltoCore/mcp/WorkspaceText.h"

#include <cstring>

namespace velto {

namespace S = WorkspaceServices;

namespace {

// The line's snippet around the match [start, end): 80 characters either side
// within the line, with "…" where the line goes on.
QString snippet(QStringView line, qsizetype start, qsizetype end)
{
    // In an ASCII line of 300 characters with a match at [100, 105), `from` is 20 and `tail` is
    // 80, which keeps [20, 185) with an ellipsis at both ends.
    const QStringView before = line.left(start);
    const QStringView after = line.mid(end);
    const qsizetype beforeCount = WorkspaceText::characterCount(before);
    const qsizetype from = beforeCount > 80 ? WorkspaceText::offsetOfCharacter(before, beforeCount - 80) : 0;
    const qsizetype tail = WorkspaceText::offsetOfCharacter(after, 80);
    QString text;
    if (from > 0)
        text += QChar(0x2026);
    text += line.mid(from, end + tail - from);
    if (end + tail < line.size())
        text += QChar(0x2026);
    return text;
}

// Printable ASCII, plus tab and line breaks in a document: text whose
// case- and accent-insensitive comparison is plain ASCII case folding (no
// accents, and none of the control characters collation ignores).
bool isPlainAscii(QStringView text, bool allowLineBreaks)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x20 && u < 0x7F)
            continue;
        if (u == u'\t' || (allowLineBreaks && (u == u'\n' || u == u'\r')))
            continue;
        return false;
    }
    return true;
}

// Offsets into the whole text, `match` included, so a caller subtracts lineStart to get a position
// within the line.
struct LineMatch {
    qsizetype lineStart = 0;
    qsizetype lineEnd = 0; // before the "\n"
    int lineNumber = 0;
    TextRange match;
};

// The first match of the query in each line of the text, in line order. A
// query without line breaks can't span lines, so the whole text is searched
// at once; otherwise each line is searched on its own.
QList<LineMatch> lineMatches(const QString &text, const QString &query, qsizetype limit)
{
    QList<LineMatch> matches;
    // Holds at least one entry, so empty text still has one line. For "a\nbc" the starts are 0 and
    // 2, and lineEnd() gives 1 and 4.
    QList<qsizetype> lineStarts{0};
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\n'))
            lineStarts.append(i + 1);
    }
    auto lineEnd = [&](int index) {
        return index + 1 < lineStarts.size() ? lineStarts[index + 1] - 1 : text.size();
    };

    const bool spansLines = query.contains(QLatin1Char('\n')) || query.contains(QLatin1Char('\r'));
    if (!spansLines && isPlainAscii(query, false) && isPlainAscii(text, true)) {
        // Plain ASCII on both sides: ignoring case and accents is ASCII case
        // folding, and only the first match of each line is wanted.
        int line = 0;
        qsizetype from = 0;
        while (matches.size() < limit) {
            const qsizetype at = text.indexOf(query, from, Qt::CaseInsensitive);
            if (at < 0)
                break;
            while (line + 1 < lineStarts.size() && lineStarts[line + 1] <= at)
                ++line;
            matches.append({lineStarts[line], lineEnd(line), line + 1, TextRange(at, query.size())});
            if (line + 1 >= lineStarts.size())
                break;
            // Going on from the next line's start skips further matches on this one.
            from = lineStarts[line + 1];
        }
        return matches;
    }
    if (!spansLines) {
        int line = 0;
        int lastLine = -1;
        for (const TextRange &found : Unicode::findAllInsensitive(text, query)) {
            while (line + 1 < lineStarts.size() && lineStarts[line + 1] <= found.location)
                ++line;
            // A match that runs past the line's end is dropped without marking the line as done,
            // so a later match on the same line can still count.
            if (line == lastLine || found.end() > lineEnd(line))
                continue;
            lastLine = line;
            matches.append({lineStarts[line], lineEnd(line), line + 1, found});
            if (matches.size() >= limit)
                break;
        }
        return matches;
    }
    if (query.contains(QLatin1Char('\n')))
        return matches; // lines never hold a line feed
    // A query that gets here holds a carriage return but no line feed. Lines are split at line
    // feeds only, so a carriage return is ordinary text within a line.
    for (int line = 0; line < lineStarts.size(); ++line) {
        const QStringView lineText = QStringView(text).mid(lineStarts[line], lineEnd(line) - lineStarts[line]);
        const std::optional<TextRange> found = Unicode::findFirstInsensitive(lineText, query);
        if (!found)
            continue;
        matches.append({lineStarts[line], lineEnd(line), line + 1,
                        TextRange(lineStarts[line] + found->location, found->length)});
        if (matches.size() >= limit)
            break;
    }
    return matches;
}

constexpr unsigned char asciiLower(unsigned char c)
{
    return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
}

// Byte classes for the plain-ASCII test: 0 plain, 1 not plain, 2 "{".
constexpr std::array<unsigned char, 256> byteClasses()
{
    std::array<unsigned char, 256> classes{};
    for (int c = 0; c < 256; ++c) {
        const bool plain = (c >= 0x20 && c < 0x7F) || c == '\t' || c == '\n' || c == '\r';
        // A brace is printable too, but it has its own class because the two bytes after it decide
        // whether it is plain.
        classes[size_t(c)] = c == '{' ? 2 : plain ? 0 : 1;
    }
    return classes;
}

bool opensMarkup(QByteArrayView bytes, qsizetype brace)
{
    // An opener takes three bytes, so a brace among the last two can't start one, and nothing past
    // the end is read.
    return brace + 2 < bytes.size() && S::opensReviewMarkup(char16_t(bytes[brace + 1]), char16_t(bytes[brace + 2]));
}

} // namespace

ProjectSearch::ProjectSearch(const QString &query, qsizetype limit) : m_query(query), m_limit(limit)
{
    // Line breaks make a query count as not plain, so a match of findFolded() stays within one
    // line. For a query that isn't plain, m_folded stays empty and m_skip zero, and findFolded()
    // must not be called.
    m_asciiQuery = !query.isEmpty() && isPlainAscii(query, false);
    if (!m_asciiQuery)
        return;
    m_folded = query.toLatin1();
    for (char &c : m_folded)
        c = char(asciiLower(static_cast<unsigned char>(c)));
    // Horspool's shifts over folded bytes: both cases of a letter shift alike.
    const qsizetype n = m_folded.size();
    m_skip.fill(n);
    // The last byte is left out so that no shift is ever 0. For "note", n shifts by 3, o by 2, t
    // by 1 and any other byte by 4; a repeated byte keeps the smaller shift of its later place.
    for (qsizetype i = 0; i + 1 < n; ++i) {
        const unsigned char c = static_cast<unsigned char>(m_folded[i]);
        m_skip[c] = n - 1 - i;
        if (c >= 'a' && c <= 'z')
            m_skip[c - ('a' - 'A')] = n - 1 - i;
    }
}

bool ProjectSearch::isPlainAsciiWithoutMarkup(QByteArrayView bytes)
{
    static constexpr std::array<unsigned char, 256> classes = byteClasses();
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned char kind = classes[data[i]];
        if (kind == 0)
            continue;
        if (kind == 1 || opensMarkup(bytes, i))
            return false;
    }
    return true;
}

// Needs a non-empty m_folded. The window's last byte is compared first, and it alone sets the
// shift after a mismatch. Searching "a Note" for "note" from 0, the window ends on "o" and moves
// by 2, then ends on "e", the rest matches and 2 is returned.
qsizetype ProjectSearch::findFolded(QByteArrayView bytes, qsizetype from) const
{
    const qsizetype m = m_folded.size();
    const auto *hay = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *needle = reinterpret_cast<const unsigned char *>(m_folded.constData());
    const unsigned char last = needle[m - 1];
    for (qsizetype at = from; at + m <= bytes.size();) {
        const unsigned char tail = hay[at + m - 1];
        if (asciiLower(tail) == last) {
            qsizetype k = 0;
            while (k < m - 1 && asciiLower(hay[at + k]) == needle[k])
                ++k;
            if (k == m - 1)
                return at;
        }
        at += m_skip[tail];
    }
    return -1;
}

QList<ProjectSearch::Hit> ProjectSearch::inPlainAscii(QByteArrayView bytes) const
{
    // A query with accents may still match plain letters, so it needs the text comparison; Latin-1
    // decoding leaves ASCII bytes unchanged.
    if (!m_asciiQuery)
        return inText(QString::fromLatin1(bytes));
    QList<Hit> hits;
    const char *data = bytes.data();
    const qsizetype n = bytes.size();
    int line = 1;
    qsizetype counted = 0; // line numbers are counted up to here
    qsizetype from = 0;
    while (hits.size() < m_limit) {
        const qsizetype at = findFolded(bytes, from);
        if (at < 0)
            break;
        // Counts the line feeds in [counted, at) only, so none is counted twice. The byte at `at`
        // is never a line feed, since the query holds none.
        for (const char *p = data + counted; (p = static_cast<const char *>(std::memchr(p, '\n', size_t(data + at - p))));
             ++p)
            ++line;
        counted = at;
        const char *lineStart = static_cast<const char *>(::memrchr(data, '\n', size_t(at)));
        const qsizetype start = lineStart ? lineStart - data + 1 : 0;
        const char *lineEnd = static_cast<const char *>(std::memchr(data + at, '\n', size_t(n - at)));
        const qsizetype end = lineEnd ? lineEnd - data : n;
        const QString text = QString::fromLatin1(data + start, end - start);
        hits.append({line, snippet(text, at - start, at - start + m_folded.size())});
        if (!lineEnd)
            break;
        from = end + 1;
    }
    return hits;
}

QList<ProjectSearch::Hit> ProjectSearch::inText(const QString &text) const
{
    // Everything below works on the accepted view, so line numbers and offsets refer to it and not
    // to the stored text.
    const QString accepted = S::acceptedText(text);
    QList<Hit> hits;
    for (const LineMatch &match : lineMatches(accepted, m_query, m_limit)) {
        const QStringView line = QStringView(accepted).mid(match.lineStart, match.lineEnd - match.lineStart);
        hits.append({match.lineNumber,
                     snippet(line, match.match.location - match.lineStart, match.match.end() - match.lineStart)});
    }
    return hits;
}

ProjectSearch::Found ProjectSearch::inDocument(const DocumentReader &reader, const BinderItem &item,
                                               bool useLive) const
{
    Found found;
    if (reader.readsLive(useLive)) {
        if (const std::optional<QString> text = reader.text(item, useLive).text)
            found.hits = inText(*text);
        return found;
    }
    const WorkspaceFiles::FileContent file = reader.readFile(item);
    if (file.status == WorkspaceFiles::FileContent::Status::tooLarge)
        found.tooLargeBytes = file.size;
    if (!file.ok())
        return found;
    // The byte search needs both the query and the file to be plain. Bytes that can't be decoded
    // leave the hits empty and tooLargeBytes at -1, as a document without a match does.
    if (m_asciiQuery && isPlainAsciiWithoutMarkup(file.bytes)) {
        found.hits = inPlainAscii(file.bytes);
    } else if (const std::optional<QString> text = S::decodeText(file.bytes)) {
        found.hits = inText(*text);
    }
    return found;
}

} // namespace velto
