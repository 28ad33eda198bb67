#include "VeltoCore/text/comments/InlineComments.h"

#include "VeltoCore/foundation/Dates.h"
#include "VeltoCore/foundation/Regex.h"
#include "VeltoCore/foundation/ScanProbe.h"
#include "VeltoCore/foundation/Unicode.h"
#include "VeltoCore/text/review/TrackedText.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QTimeZone>
#include <QStack>

#include <algorithm>
#include <optional>

namespace velto {

using CriticMarkup::Kind;
using CriticMarkup::Span;

namespace {

const QString datePattern = QStringLiteral("yyyy-MM-dd HH:mm");

TextRange unionOf(TextRange a, TextRange b)
{
    if (a.isAbsent())
        return b;
    if (b.isAbsent())
        return a;
    return TextRange::fromBounds(std::min(a.location, b.location), std::max(a.end(), b.end()));
}

bool within(TextRange inner, TextRange outer)
{
    return !inner.isAbsent() && !outer.isAbsent() && inner.location >= outer.location && inner.end() <= outer.end();
}

bool isChange(const Span &span)
{
    return span.kind == Kind::addition || span.kind == Kind::deletion || span.kind == Kind::substitution;
}

bool isAuthorTag(const Span &span)
{
    return span.kind == Kind::comment && span.oldView().startsWith(u'@');
}

bool isPlainComment(const Span &span)
{
    return span.kind == Kind::comment && !isAuthorTag(span);
}

QList<Span> flatSpans(const QString &text)
{
    return CriticMarkup::hasMarkup(text) ? CriticMarkup::spans(text) : QList<Span>();
}

// `text` with each piece inserted at its offset (offsets ascending), built in
// one allocation: a large document is copied once.
QString spliced(const QString &text, std::initializer_list<std::pair<qint64, QString>> pieces)
{
    qsizetype size = text.size();
    for (const auto &piece : pieces)
        size += piece.second.size();
    QString result;
    result.reserve(size);
    qint64 cursor = 0;
    for (const auto &[at, piece] : pieces) {
        result.append(QStringView(text).sliced(cursor, at - cursor)).append(piece);
        cursor = at;
    }
    return result.append(QStringView(text).sliced(cursor));
}

// Lookups over a flattened span list. The list is sorted by location (every
// construct starts at its own "{", parents before children), and no two
// constructs end at the same position either, so "the span starting (or
// ending) here" is a search, not a scan. Chains of comments are followed once
// and remembered, so the units of a highlight with thousands of comments cost
// linear time in all.
class SpanIndex {
public:
    explicit SpanIndex(const QList<Span> &spans) : m_spans(spans)
    {
        m_byEnd.reserve(spans.size());
        for (qsizetype i = 0; i < spans.size(); ++i)
            m_byEnd.insert(spans.at(i).nsRange.end(), i);
    }

    const QList<Span> &spans() const { return m_spans; }

    const Span *startingAt(qint64 location) const
    {
        const auto it = std::lower_bound(m_spans.cbegin(), m_spans.cend(), location,
                                         [](const Span &s, qint64 at) { return s.nsRange.location < at; });
        return it != m_spans.cend() && it->nsRange.location == location ? &*it : nullptr;
    }

    const Span *endingAt(qint64 end) const
    {
        const auto it = m_byEnd.constFind(end);
        return it == m_byEnd.cend() ? nullptr : &m_spans.at(*it);
    }

    // The end of a span extended over the comments of its depth written
    // directly after it.
    qint64 chainEnd(const Span &first) const
    {
        QList<qint64> path;
        qint64 end = first.nsRange.end();
        while (true) {
            if (const auto known = m_chainEnds.constFind(end); known != m_chainEnds.cend()) {
                end = *known;
                break;
            }
            const Span *next = startingAt(end);
            if (!next || !isPlainComment(*next) || next->depth != first.depth)
                break;
            path.append(end);
            end = next->nsRange.end();
        }
        for (const qint64 at : std::as_const(path))
            m_chainEnds.insert(at, end);
        return end;
    }

    // The highlight a comment belongs to: the one before the chain of comments
    // that ends at the comment.
    const Span *highlightOf(const Span &comment) const
    {
        QList<qint64> path;
        qint64 p = comment.nsRange.location;
        const Span *found = nullptr;
        while (true) {
            if (const auto known = m_highlights.constFind(p); known != m_highlights.cend()) {
                found = *known;
                break;
            }
            const Span *before = endingAt(p);
            if (!before || before->depth != comment.depth)
                break;
            if (before->kind == Kind::highlight) {
                found = before;
                break;
            }
            if (!isPlainComment(*before) || before->nsRange.location >= p)
                break;
            path.append(p);
            p = before->nsRange.location;
        }
        for (const qint64 at : std::as_const(path))
            m_highlights.insert(at, found);
        return found;
    }

    TextRange unitRange(const Span &span) const
    {
        if (isChange(span)) {
            const Span *tag = startingAt(span.nsRange.end());
            return tag && isAuthorTag(*tag) ? unionOf(span.nsRange, tag->nsRange) : span.nsRange;
        }
        if (span.kind == Kind::highlight)
            return TextRange::fromBounds(span.nsRange.location, chainEnd(span));
        if (isAuthorTag(span)) {
            const Span *change = endingAt(span.nsRange.location);
            return change && isChange(*change) && change->depth == span.depth ? unionOf(change->nsRange, span.nsRange)
                                                                                : span.nsRange;
        }
        if (const Span *highlight = highlightOf(span))
            return unitRange(*highlight);
        return span.nsRange;
    }

private:
    const QList<Span> &m_spans;
    QHash<qint64, qsizetype> m_byEnd;
    mutable QHash<qint64, qint64> m_chainEnds;       // a span's end → where its chain of comments ends
    mutable QHash<qint64, const Span *> m_highlights; // a comment's location → its highlight
};

const QChar replyMark(0x21A9);
const QChar wordJoiner(0x2060);

// A reply separator followed by a space (or by the joiner itself, so that
// reading can undo the escape exactly) gets a word joiner after it: the text
// then holds no " ↩ " that could read as the head of a reply.
QString escapedReplyMarks(const QString &text)
{
    if (!text.contains(replyMark))
        return text;
    QString out;
    out.reserve(text.size() + 4);
    for (qsizetype i = 0; i < text.size(); ++i) {
        out += text.at(i);
        if (text.at(i) == replyMark && i + 1 < text.size() && (text.at(i + 1) == u' ' || text.at(i + 1) == wordJoiner))
            out += wordJoiner;
    }
    return out;
}

QString unescapedReplyMarks(QStringView text)
{
    if (!text.contains(replyMark))
        return text.toString();
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        out += text.at(i);
        if (text.at(i) == replyMark && i + 1 < text.size() && text.at(i + 1) == wordJoiner)
            ++i;
    }
    return out;
}

// " (yyyy-MM-dd HH:mm)" at p, where a head or reply author ends.
bool dateCloserAt(const QString &text, qsizetype p)
{
    static const char mask[] = " (dddd-dd-dd dd:dd)";
    if (p + 19 > text.size())
        return false;
    for (int k = 0; k < 19; ++k) {
        const QChar c = text.at(p + k);
        if (mask[k] == 'd' ? !c.isDigit() : c != QLatin1Char(mask[k]))
            return false;
    }
    return true;
}

// A name holding " (2024-01-01 10:00)" would end there when read back, and
// what follows would become the date and the text: a word joiner after the
// parenthesis keeps the name whole and looks the same.
QString withDatesBroken(const QString &name)
{
    if (!name.contains(QStringLiteral(" (")))
        return name;
    QString out;
    out.reserve(name.size() + 2);
    for (qsizetype i = 0; i < name.size(); ++i) {
        out += name.at(i);
        if (name.at(i) == u'(' && i > 0 && dateCloserAt(name, i - 1))
            out += wordJoiner;
    }
    return out;
}


// Undoes withDatesBroken().
QString withDatesRestored(const QString &text)
{
    if (!text.contains(wordJoiner))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == wordJoiner && i >= 2 && text.at(i - 1) == u'(') {
            QString probe = text.mid(i - 2, 21);
            probe.remove(2, 1);
            if (dateCloserAt(probe, 0))
                continue;
        }
        out += text.at(i);
    }
    return out;
}

// A body or reply text as it is written inside a comment span.
QString writtenText(const QString &text)
{
    return withDatesBroken(CriticMarkup::commentText(escapedReplyMarks(text)));
}

// Reads a body or reply text back as it was given.
QString readText(QStringView written)
{
    return withDatesRestored(unescapedReplyMarks(written));
}

// A head author as written: one read from a comment comes back unchanged.
QString writtenHeadAuthor(const QString &author)
{
    QString name = author;
    name.replace(u'\n', u' ');
    name.replace(replyMark, u' ');
    return CriticMarkup::commentText(name);
}

QString newCommentText(const QString &author, const QDateTime &date, const QString &body)
{
    return QStringLiteral("{>>") + InlineComments::cleanAuthor(author) + QStringLiteral(" (") + InlineComments::formatDate(date)
        + QStringLiteral("): ") + writtenText(body) + QStringLiteral("<<}");
}

const Regex &headPattern()
{
    static const Regex pattern(QStringLiteral(
        "^(?:([^\\n\u21A9]+?) \\((\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2})\\))?(\\s?\\[resolved\\])?:[ ]?"));
    return pattern;
}

bool isPatternSpace(QChar c)
{
    // ICU's "\s" is the White_Space property (vertical tab and U+0085 included).
    return Unicode::isWhiteSpace(c.unicode());
}

bool isDotExcluded(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x0A && u <= 0x0D) || u == 0x85 || u == 0x2028 || u == 0x2029;
}

// " (yyyy-MM-dd HH:mm):" at p, the end of a reply head.
bool replyCloserAt(const QString &text, qsizetype p)
{
    static const char mask[] = " (dddd-dd-dd dd:dd):";
    if (p + 20 > text.size())
        return false;
    for (int k = 0; k < 20; ++k) {
        const QChar c = text.at(p + k);
        if (mask[k] == 'd' ? !c.isDigit() : c != QLatin1Char(mask[k]))
            return false;
    }
    return true;
}

struct ReplyMatch {
    qsizetype start;
    qsizetype authorStart;
    qsizetype authorEnd;
    qsizetype end;
};

// Reply heads, as the pattern \s↩ (.+?) \((\d{4}-\d{2}-\d{2} \d{2}:\d{2})\):[ ]?
// finds them from `from` on (leftmost first, no overlap), in linear time: the
// author runs to the first date closer on the same line. A backtracking search
// would take quadratic time on a comment full of reply separators.
QList<ReplyMatch> replyMatches(const QString &text, qsizetype from)
{
    const qsizetype n = text.size();
    QList<qsizetype> nextCloser(n + 2, -1);
    QList<qsizetype> nextBreak(n + 2, n);
    for (qsizetype p = n - 1; p >= from; --p) {
        nextCloser[p] = replyCloserAt(text, p) ? p : nextCloser[p + 1];
        nextBreak[p] = isDotExcluded(text.at(p)) ? p : nextBreak[p + 1];
    }
    QList<ReplyMatch> matches;
    qsizetype s = from;
    while (s + 3 < n) {
        if (!isPatternSpace(text.at(s)) || text.at(s + 1) != QChar(0x21A9) || text.at(s + 2) != u' ') {
            ++s;
            continue;
        }
        const qsizetype q = nextCloser[s + 4];
        if (q < 0 || nextBreak[s + 3] < q) {
            ++s;
            continue;
        }
        qsizetype end = q + 20;
        if (end < n && text.at(end) == u' ')
            ++end;
        matches.append(ReplyMatch{s, s + 3, q, end});
        s = end;
    }
    return matches;
}

InlineComment commentFrom(const QString &text, const Span &span, const Span *anchor,
                          InlineComments::ContentMemo *contents)
{
    InlineComments::Content content;
    if (!contents) {
        content = InlineComments::parseContent(span.oldText());
    } else {
        const QString inside = span.oldText();
        auto known = contents->constFind(inside);
        if (known == contents->cend())
            known = contents->insert(inside, InlineComments::parseContent(inside));
        content = *known;
    }
    InlineComment comment;
    comment.commentRange = span.nsRange;
    if (anchor) {
        comment.quoteRange = anchor->nsRange;
        comment.passageRange = anchor->newRange;
        comment.source = text;
    }
    comment.author = content.author;
    comment.createdText = content.createdText;
    comment.resolved = content.resolved;
    comment.body = content.body;
    comment.replies = content.replies;
    comment.depth = span.depth;
    return comment;
}

} // namespace

// ---- InlineComment ------------------------------------------------------------

std::optional<QDateTime> InlineComment::Reply::createdDate() const
{
    return InlineComments::parseDate(createdText);
}

std::optional<QDateTime> InlineComment::createdDate() const
{
    return InlineComments::parseDate(createdText);
}

QStringView InlineComment::quoteView() const
{
    const TextRange r = passageRange;
    if (r.isAbsent() || r.location < 0 || r.length <= 0 || r.end() > source.size())
        return {};
    return QStringView(source).mid(r.location, r.length);
}

QString InlineComment::acceptedQuote() const
{
    const QString text = quote();
    if (!CriticMarkup::hasMarkup(text))
        return text;
    return CriticMarkup::accept(text);
}

TextRange InlineComment::unitRange() const
{
    return quoteRange.isAbsent() ? commentRange : unionOf(quoteRange, commentRange);
}

QString InlineComment::markup() const
{
    return QStringLiteral("{>>") + InlineComments::content(author, createdText, resolved, body, replies)
        + QStringLiteral("<<}");
}

namespace InlineComments {

// ---- Dates and names -----------------------------------------------------------

namespace {

// The system's time zone as this thread read it within the last second:
// asking for it reads the zone file's status each time, and a review import
// writes and reads tens of thousands of comment dates.
const QTimeZone &recentSystemZone()
{
    struct Recent {
        QTimeZone zone;
        QDeadlineTimer stale;
    };
    thread_local Recent recent{QTimeZone::systemTimeZone(), QDeadlineTimer(1000)};
    if (recent.stale.hasExpired())
        recent = {QTimeZone::systemTimeZone(), QDeadlineTimer(1000)};
    return recent.zone;
}

} // namespace

QString formatDate(const QDateTime &date)
{
    // The comments of one review often share their date: the last one
    // formatted on this thread is kept with its zone.
    struct Last {
        qint64 msecs = 0;
        QByteArray zone;
        QString text;
    };
    thread_local std::optional<Last> last;
    const QTimeZone &zone = recentSystemZone();
    const qint64 msecs = date.toMSecsSinceEpoch();
    if (date.isValid() && last && last->msecs == msecs && last->zone == zone.id())
        return last->text;
    QString text = Dates::formatFixed(date, datePattern, zone);
    if (date.isValid())
        last = Last{msecs, zone.id(), text};
    return text;
}

std::optional<QDateTime> parseDate(const QString &text)
{
    if (text.size() != 16)
        return std::nullopt;
    return Dates::parseFixed(text, datePattern, recentSystemZone());
}

QString cleanAuthor(const QString &name)
{
    // The reply separator would end a head author early and start a reply
    // inside a reply author: it is a separator here, like a line break.
    QString cleaned = CriticMarkup::cleanName(QString(name).replace(replyMark, u' '));
    qsizetype at = 0;
    while (at < cleaned.size() && cleaned.at(at) == u'@')
        ++at;
    cleaned.remove(0, at);
    cleaned = withDatesBroken(CriticMarkup::commentText(cleaned.trimmed()));
    return cleaned.isEmpty() ? QStringLiteral("Anonymous") : cleaned;
}

// ---- Content ---------------------------------------------------------------------

Content parseContent(const QString &text)
{
    Content content;
    qint64 bodyStart = 0;
    if (const auto head = headPattern().firstMatch(text); head && head->start() == 0) {
        if (head->hasGroup(1)) {
            content.author = head->captured(1);
            content.createdText = head->captured(2);
        }
        content.resolved = head->hasGroup(3);
        bodyStart = head->end();
    }
    const QList<ReplyMatch> replies = replyMatches(text, bodyStart);
    const qint64 bodyEnd = replies.isEmpty() ? text.size() : replies.first().start;
    content.body = readText(QStringView(text).mid(bodyStart, bodyEnd - bodyStart));
    for (qsizetype i = 0; i < replies.size(); ++i) {
        const ReplyMatch &match = replies.at(i);
        const qint64 end = i + 1 < replies.size() ? replies.at(i + 1).start : text.size();
        content.replies.append(InlineComment::Reply{text.mid(match.authorStart, match.authorEnd - match.authorStart),
                                                    text.mid(match.authorEnd + 2, 16),
                                                    readText(QStringView(text).mid(match.end, end - match.end))});
    }
    return content;
}

QString content(const QString &author, const QString &createdText, bool resolved, const QString &body,
                const QList<InlineComment::Reply> &replies)
{
    QString out;
    const QString writtenBody = writtenText(body);
    if (!author.isEmpty()) {
        out += writtenHeadAuthor(author) + QStringLiteral(" (") + createdText + u')';
        if (resolved)
            out += u' ' + resolvedMarker;
        out += QStringLiteral(": ");
    } else if (resolved) {
        out += resolvedMarker + QStringLiteral(": ");
    } else if (const auto head = headPattern().firstMatch(writtenBody); head && head->start() == 0) {
        // Without a head, a body starting with ":" or "[resolved]:" would
        // lose it to a head when read: an empty head keeps it. (A date in
        // parentheses, which could make "Bob (2024-01-01 10:00): yes" read
        // as Bob's, is broken in every written text.)
        out += QStringLiteral(": ");
    }
    out += writtenBody;
    for (const InlineComment::Reply &reply : replies) {
        out += u' ' + replySeparator + u' ' + cleanAuthor(reply.author) + QStringLiteral(" (") + reply.createdText
            + QStringLiteral("): ") + writtenText(reply.text);
    }
    return out;
}

QString commentMarkup(const QString &author, const QDateTime &date, const QString &body, bool resolved)
{
    return QStringLiteral("{>>") + content(cleanAuthor(author), formatDate(date), resolved, body, {})
        + QStringLiteral("<<}");
}

// ---- Listing -----------------------------------------------------------------------

QList<InlineComment> parse(const QString &text)
{
    return parse(text, nullptr);
}

QList<InlineComment> parse(const QString &text, ContentMemo *contents)
{
    ScanProbe::report("InlineComments::parse", text.size());
    QList<InlineComment> comments;
    if (!text.contains(QStringLiteral("{>>")))
        return comments;
    const QList<CriticMarkup::Node> tree = CriticMarkup::parseNodes(text, 0, text.size(), 0);

    // Walked with an explicit stack: highlights may nest arbitrarily deep.
    struct Frame {
        const QList<CriticMarkup::Node> *nodes;
        qsizetype index = 0;
        const Span *pending = nullptr;
        qint64 chainEnd = -1;
    };
    QStack<Frame> stack;
    stack.push(Frame{&tree});
    while (!stack.isEmpty()) {
        Frame &frame = stack.top();
        if (frame.index >= frame.nodes->size()) {
            stack.pop();
            if (!stack.isEmpty()) {
                // The children of the parent's current highlight are done.
                Frame &parent = stack.top();
                const Span &highlight = parent.nodes->at(parent.index).span;
                parent.pending = &highlight;
                parent.chainEnd = highlight.nsRange.end();
                ++parent.index;
            }
            continue;
        }
        const CriticMarkup::Node &node = frame.nodes->at(frame.index);
        const Span &span = node.span;
        if (span.kind == Kind::highlight) {
            if (!node.children.isEmpty()) {
                stack.push(Frame{&node.children});
                continue;
            }
            frame.pending = &span;
            frame.chainEnd = span.nsRange.end();
        } else if (isChange(span) || isAuthorTag(span)) {
            frame.pending = nullptr;
        } else {
            const bool anchored = frame.pending && frame.chainEnd == span.nsRange.location;
            comments.append(commentFrom(text, span, anchored ? frame.pending : nullptr, contents));
            if (anchored)
                frame.chainEnd = span.nsRange.end();
            else
                frame.pending = nullptr;
        }
        ++frame.index;
    }
    return comments;
}

// ---- Editing -----------------------------------------------------------------------

TextEdit setResolved(const InlineComment &comment, bool resolved)
{
    return TextEdit{comment.commentRange,
                    QStringLiteral("{>>") + content(comment.author, comment.createdText, resolved, comment.body,
                                                    comment.replies)
                        + QStringLiteral("<<}")};
}

TextEdit setBody(const InlineComment &comment, const QString &body)
{
    return TextEdit{comment.commentRange,
                    QStringLiteral("{>>") + content(comment.author, comment.createdText, comment.resolved, body,
                                                    comment.replies)
                        + QStringLiteral("<<}")};
}

TextEdit addReply(const InlineComment &comment, const QString &author, const QDateTime &date, const QString &text)
{
    QList<InlineComment::Reply> replies = comment.replies;
    replies.append(InlineComment::Reply{cleanAuthor(author), formatDate(date), text});
    return TextEdit{comment.commentRange,
                    QStringLiteral("{>>") + content(comment.author, comment.createdText, comment.resolved,
                                                    comment.body, replies)
                        + QStringLiteral("<<}")};
}

QList<TextEdit> insertion(TextRange range, const QString &author, const QDateTime &date, const QString &body)
{
    const QString comment = newCommentText(author, date, body);
    if (range.length == 0)
        return {TextEdit{TextRange(range.location, 0), comment}};
    return {TextEdit{TextRange(range.end(), 0), QStringLiteral("==}") + comment},
            TextEdit{TextRange(range.location, 0), QStringLiteral("{==")}};
}

QList<TextEdit> insertion(TextRange range, const QString &text, const QString &author, const QDateTime &date,
                          const QString &body)
{
    if (const auto offset = chainedCommentLocation(range, text))
        return {TextEdit{TextRange(*offset, 0), newCommentText(author, date, body)}};
    return insertion(range, author, date, body);
}

QList<TextEdit> removal(const InlineComment &comment, const QString &text)
{
    QList<TextEdit> edits{TextEdit{comment.commentRange, QString()}};
    if (comment.quoteRange.isAbsent())
        return edits;
    const QList<InlineComment> all = parse(text);
    const bool shared = std::any_of(all.cbegin(), all.cend(), [&](const InlineComment &other) {
        return other.quoteRange == comment.quoteRange && other.commentRange != comment.commentRange;
    });
    if (!shared) {
        edits.append(TextEdit{TextRange(comment.quoteRange.end() - 3, 3), QString()});
        edits.append(TextEdit{TextRange(comment.quoteRange.location, 3), QString()});
    }
    return edits;
}

QString apply(const QList<TextEdit> &edits, const QString &text)
{
    QString result = text;
    for (const TextEdit &edit : edits) {
        if (edit.range.isAbsent() || edit.range.location < 0 || edit.range.length < 0
            || edit.range.end() > result.size())
            continue; // an edit for another text; never write outside this one
        result.replace(edit.range.location, edit.range.length, edit.replacement);
    }
    return result;
}

// ---- Units and passages ----------------------------------------------------------

std::optional<Span> highlightOfComment(const Span &comment, const QList<Span> &spans)
{
    const Span *highlight = SpanIndex(spans).highlightOf(comment);
    return highlight ? std::optional<Span>(*highlight) : std::nullopt;
}

TextRange unitRange(const Span &span, const QList<Span> &spans)
{
    return SpanIndex(spans).unitRange(span);
}

bool isValidPassage(const QString &text)
{
    return CriticMarkup::orphanDelimiterRanges(text).isEmpty();
}

namespace {

std::optional<TextRange> widenedPassageRange(TextRange range, const QString &text, const QList<Span> &spans)
{
    if (range.isAbsent() || range.location < 0 || range.length < 0 || range.end() > text.size())
        return std::nullopt;
    const SpanIndex index(spans);
    TextRange current = range;
    bool changed = true;
    while (changed) {
        changed = false;
        for (const Span &span : spans) {
            if (!span.nsRange.intersects(current))
                continue;
            if (span.kind == Kind::highlight && within(current, span.newRange))
                continue;
            if (isChange(span) && (within(current, span.oldRange) || within(current, span.newRange)))
                continue;
            const TextRange unit = index.unitRange(span);
            if (!within(unit, current)) {
                current = unionOf(current, unit);
                changed = true;
            }
        }
    }
    if (!isValidPassage(text.mid(current.location, current.length)))
        return std::nullopt;
    return current;
}

std::optional<qint64> chainedCommentLocation(TextRange range, const QList<Span> &spans)
{
    if (range.length == 0 || range.isAbsent())
        return std::nullopt;
    const SpanIndex index(spans);
    for (const Span &h : spans) {
        // Only a highlight starting where the range starts can match, so the
        // chain is followed for those alone.
        if (h.kind != Kind::highlight || (range.location != h.nsRange.location && range != h.newRange))
            continue;
        const qint64 end = index.chainEnd(h);
        const bool matches = range == h.newRange
            || (range.location == h.nsRange.location
                && (range.length == end - h.nsRange.location || range.length == h.nsRange.length));
        if (matches)
            return end;
    }
    return std::nullopt;
}

} // namespace

std::optional<TextRange> widenedPassageRange(TextRange range, const QString &text)
{
    if (range.isAbsent() || range.location < 0 || range.length < 0 || range.end() > text.size())
        return std::nullopt;
    return widenedPassageRange(range, text, flatSpans(text));
}

bool isValidPassageRange(TextRange range, const QString &text)
{
    if (range.isAbsent() || range.location < 0 || range.length < 0 || range.end() > text.size())
        return false;
    if (!isValidPassage(text.mid(range.location, range.length)))
        return false;
    for (const TextRange &hidden : CriticMarkup::protectedRanges(text)) {
        if (hidden.intersects(range) && !within(hidden, range))
            return false;
    }
    return true;
}

std::optional<qint64> chainedCommentLocation(TextRange range, const QString &text)
{
    if (range.length == 0 || range.isAbsent())
        return std::nullopt;
    return chainedCommentLocation(range, flatSpans(text));
}

std::optional<std::pair<QString, qint64>> addToDocument(const QString &text, TextRange range, const QString &author,
                                                        const QDateTime &date, const QString &body)
{
    QList<Span> newSpans;
    return addToDocument(text, flatSpans(text), range, author, date, body, newSpans);
}

std::optional<std::pair<QString, qint64>> addToDocument(const QString &text, const QList<Span> &spans, TextRange range,
                                                        const QString &author, const QDateTime &date,
                                                        const QString &body, QList<Span> &newSpans)
{
    newSpans.clear();
    const auto widened = widenedPassageRange(range, text, spans);
    if (!widened)
        return std::nullopt;
    const QString comment = newCommentText(author, date, body);
    // The new text's markup is read once: for the check that its views are
    // the old ones, and for the caller.
    const auto keptViews = [&](const QString &result) {
        newSpans = flatSpans(result);
        return CriticMarkup::sameViews(result, newSpans, text, spans);
    };
    if (const auto offset = chainedCommentLocation(*widened, spans)) {
        QString result = spliced(text, {{*offset, comment}});
        if (!keptViews(result))
            return std::nullopt;
        return std::make_pair(std::move(result), *offset);
    }

    // The marks go straight into the text, which is copied once, where no
    // end of the passage falls inside a tracked change (as in a text without
    // any): display offsets and text offsets then agree around each end.
    // Every other change stays as its author wrote it.
    const SpanIndex index(spans);
    const auto changeHolding = [&](qint64 at) -> std::optional<TextRange> {
        for (const Span &span : spans) {
            if (!isChange(span))
                continue;
            const TextRange unit = index.unitRange(span);
            if (unit.location < at && at < unit.end())
                return unit;
        }
        return std::nullopt;
    };
    const std::optional<TextRange> first = changeHolding(widened->location);
    const std::optional<TextRange> last = changeHolding(widened->end());
    if (!first && !last) {
        const qint64 start = widened->location;
        const qint64 end = widened->end();
        QString result = widened->length > 0
            ? spliced(text, {{start, QStringLiteral("{==")}, {end, QStringLiteral("==}") + comment}})
            : spliced(text, {{start, comment}});
        if (!keptViews(result))
            return std::nullopt;
        return std::make_pair(std::move(result), widened->length > 0 ? end + 6 : start);
    }

    // An end inside a change: the stretch from the change the passage starts
    // in to the one it ends in is read as runs, the marks put in as plain
    // text there (a change cut by them is written as two), and only that
    // stretch is written again.
    const qint64 from = first ? first->location : widened->location;
    const qint64 to = last ? last->end() : widened->end();
    const QString stretch = text.mid(from, to - from);
    auto [runs, changes] = TrackedText::parseWithMap(stretch);
    const qsizetype start = TrackedText::bufferOffsetInContent(stretch, changes, widened->location - from);
    const qsizetype end = TrackedText::bufferOffsetInContent(stretch, changes, widened->end() - from);
    qsizetype displayLocation = start;
    if (widened->length > 0) {
        runs = TrackedText::insertText(runs, end, QStringLiteral("==}") + comment, QString(), false);
        runs = TrackedText::insertText(runs, start, QStringLiteral("{=="), QString(), false);
        displayLocation = end + 6;
    } else {
        runs = TrackedText::insertText(runs, start, comment, QString(), false);
    }
    const auto [written, map] = TrackedText::serializeWithMap(runs);
    QString result = text.left(from) + written + text.mid(to);
    // The new marks can meet an opener the text left unclosed (a lone "{>>"
    // before the passage takes the new comment's "<<}" as its end): a comment
    // that would change what the writer reads is not added.
    if (!keptViews(result))
        return std::nullopt;

    qint64 previousTextEnd = 0;
    qint64 previousDisplayEnd = 0;
    for (const TrackedText::SpanMap &entry : map) {
        if (displayLocation < entry.bStart)
            return std::make_pair(result, from + displayLocation - previousDisplayEnd + previousTextEnd);
        if (displayLocation < entry.bEnd)
            return std::make_pair(result, from + qint64(entry.sStart));
        previousTextEnd = entry.sEnd;
        previousDisplayEnd = entry.bEnd;
    }
    return std::make_pair(result, from + displayLocation - previousDisplayEnd + previousTextEnd);
}

} // namespace InlineComments

} // namespace velto
