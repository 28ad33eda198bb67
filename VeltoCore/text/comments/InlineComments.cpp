#include "VeltoCore/text/comments/InlineComments.h"

#include "VeltoCore/foundation/Dates.h"
#include "VeltoCore/foundation/Regex.h"
#include "VeltoCore/foundation/Unicode.h"
#include "VeltoCore/history/TrackedText.h"

#include <QStack>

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
    return span.kind == Kind::comment && span.oldText.startsWith(u'@');
}

bool isPlainComment(const Span &span)
{
    return span.kind == Kind::comment && !isAuthorTag(span);
}

QList<Span> flatSpans(const QString &text)
{
    return CriticMarkup::hasMarkup(text) ? CriticMarkup::spans(text) : QList<Span>();
}

// The end of a highlight extended over the comments written directly after it.
qint64 chainEnd(const Span &highlight, const QList<Span> &spans)
{
    qint64 end = highlight.nsRange.end();
    while (true) {
        const auto next = std::find_if(spans.cbegin(), spans.cend(), [&](const Span &s) {
            return isPlainComment(s) && s.depth == highlight.depth && s.nsRange.location == end;
        });
        if (next == spans.cend())
            return end;
        end = next->nsRange.end();
    }
}

QString neutralizedBody(const QString &body)
{
    return QString(body).replace(QStringLiteral("<<}"), QStringLiteral("<< }"));
}

QString newCommentText(const QString &author, const QDateTime &date, const QString &body)
{
    return QStringLiteral("{>>") + InlineComments::cleanAuthor(author) + QStringLiteral(" (") + InlineComments::formatDate(date)
        + QStringLiteral("): ") + neutralizedBody(body) + QStringLiteral("<<}");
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

InlineComment commentFrom(const QString &text, const Span &span, const Span *anchor)
{
    const InlineComments::Content content = InlineComments::parseContent(span.oldText);
    InlineComment comment;
    comment.commentRange = span.nsRange;
    if (anchor) {
        comment.quoteRange = anchor->nsRange;
        comment.passageRange = anchor->newRange;
        comment.quote = anchor->newRange.isAbsent() ? QString()
                                                     : text.mid(anchor->newRange.location, anchor->newRange.length);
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

QString InlineComment::acceptedQuote() const
{
    if (!CriticMarkup::hasMarkup(quote))
        return quote;
    return CriticMarkup::renderAccepted(quote, CriticMarkup::tree(quote), TextRange(0, quote.size()));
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

QString formatDate(const QDateTime &date)
{
    return Dates::formatFixed(date, datePattern);
}

std::optional<QDateTime> parseDate(const QString &text)
{
    if (text.size() != 16)
        return std::nullopt;
    return Dates::parseFixed(text, datePattern);
}

QString cleanAuthor(const QString &name)
{
    QString cleaned = name.trimmed();
    cleaned.replace(u'\n', u' ');
    qsizetype at = 0;
    while (at < cleaned.size() && cleaned.at(at) == u'@')
        ++at;
    cleaned.remove(0, at);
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
    content.body = text.mid(bodyStart, bodyEnd - bodyStart);
    for (qsizetype i = 0; i < replies.size(); ++i) {
        const ReplyMatch &match = replies.at(i);
        const qint64 end = i + 1 < replies.size() ? replies.at(i + 1).start : text.size();
        content.replies.append(InlineComment::Reply{text.mid(match.authorStart, match.authorEnd - match.authorStart),
                                                    text.mid(match.authorEnd + 2, 16),
                                                    text.mid(match.end, end - match.end)});
    }
    return content;
}

QString content(const QString &author, const QString &createdText, bool resolved, const QString &body,
                const QList<InlineComment::Reply> &replies)
{
    QString out;
    if (!author.isEmpty()) {
        out += author + QStringLiteral(" (") + createdText + u')';
        if (resolved)
            out += u' ' + resolvedMarker;
        out += QStringLiteral(": ");
    } else if (resolved) {
        out += resolvedMarker + QStringLiteral(": ");
    }
    out += neutralizedBody(body);
    for (const InlineComment::Reply &reply : replies) {
        out += u' ' + replySeparator + u' ' + cleanAuthor(reply.author) + QStringLiteral(" (") + reply.createdText
            + QStringLiteral("): ") + neutralizedBody(reply.text);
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
            comments.append(commentFrom(text, span, anchored ? frame.pending : nullptr));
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
    qint64 p = comment.nsRange.location;
    while (true) {
        const auto before = std::find_if(spans.cbegin(), spans.cend(), [&](const Span &s) {
            return s.depth == comment.depth && s.nsRange.end() == p;
        });
        if (before == spans.cend())
            return std::nullopt;
        if (before->kind == Kind::highlight)
            return *before;
        if (!isPlainComment(*before) || before->nsRange.location >= p)
            return std::nullopt;
        p = before->nsRange.location;
    }
}

TextRange unitRange(const Span &span, const QList<Span> &spans)
{
    if (isChange(span)) {
        const auto tag = std::find_if(spans.cbegin(), spans.cend(), [&](const Span &s) {
            return isAuthorTag(s) && s.nsRange.location == span.nsRange.end();
        });
        return tag == spans.cend() ? span.nsRange : unionOf(span.nsRange, tag->nsRange);
    }
    if (span.kind == Kind::highlight)
        return TextRange::fromBounds(span.nsRange.location, chainEnd(span, spans));
    if (isAuthorTag(span)) {
        const auto change = std::find_if(spans.cbegin(), spans.cend(), [&](const Span &s) {
            return isChange(s) && s.depth == span.depth && s.nsRange.end() == span.nsRange.location;
        });
        return change == spans.cend() ? span.nsRange : unionOf(change->nsRange, span.nsRange);
    }
    if (const auto highlight = highlightOfComment(span, spans))
        return unitRange(*highlight, spans);
    return span.nsRange;
}

bool isValidPassage(const QString &text)
{
    return CriticMarkup::orphanDelimiterRanges(text).isEmpty();
}

std::optional<TextRange> widenedPassageRange(TextRange range, const QString &text)
{
    if (range.isAbsent() || range.location < 0 || range.length < 0 || range.end() > text.size())
        return std::nullopt;
    const QList<Span> spans = flatSpans(text);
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
            const TextRange unit = unitRange(span, spans);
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
    const QList<Span> spans = flatSpans(text);
    for (const Span &h : spans) {
        // Only a highlight starting where the range starts can match, so the
        // chain is followed for those alone.
        if (h.kind != Kind::highlight || (range.location != h.nsRange.location && range != h.newRange))
            continue;
        const qint64 end = chainEnd(h, spans);
        const bool matches = range == h.newRange
            || (range.location == h.nsRange.location
                && (range.length == end - h.nsRange.location || range.length == h.nsRange.length));
        if (matches)
            return end;
    }
    return std::nullopt;
}

std::optional<std::pair<QString, qint64>> addToDocument(const QString &text, TextRange range, const QString &author,
                                                        const QDateTime &date, const QString &body)
{
    const auto widened = widenedPassageRange(range, text);
    if (!widened)
        return std::nullopt;
    const QString comment = newCommentText(author, date, body);
    if (const auto offset = chainedCommentLocation(*widened, text)) {
        QString result = text;
        result.insert(*offset, comment);
        return std::make_pair(result, *offset);
    }

    QList<TrackedText::Run> runs = TrackedText::parse(text);
    const qsizetype start = TrackedText::bufferOffsetInContent(runs, widened->location);
    const qsizetype end = TrackedText::bufferOffsetInContent(runs, widened->end());
    qsizetype displayLocation = start;
    if (widened->length > 0) {
        runs = TrackedText::insertText(runs, end, QStringLiteral("==}") + comment, QString(), false);
        runs = TrackedText::insertText(runs, start, QStringLiteral("{=="), QString(), false);
        displayLocation = end + 6;
    } else {
        runs = TrackedText::insertText(runs, start, comment, QString(), false);
    }
    const auto [newText, map] = TrackedText::serializeWithMap(runs);

    qint64 previousTextEnd = 0;
    qint64 previousDisplayEnd = 0;
    for (const TrackedText::SpanMap &entry : map) {
        if (displayLocation < entry.bStart)
            return std::make_pair(newText, displayLocation - previousDisplayEnd + previousTextEnd);
        if (displayLocation < entry.bEnd)
            return std::make_pair(newText, qint64(entry.sStart));
        previousTextEnd = entry.sEnd;
        previousDisplayEnd = entry.bEnd;
    }
    return std::make_pair(newText, displayLocation - previousDisplayEnd + previousTextEnd);
}

} // namespace InlineComments

} // namespace velto
