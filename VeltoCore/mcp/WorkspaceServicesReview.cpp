// Review comments written inline ("{==passage==}{>>Author (date): body<<}"),
// listed and added on top of the review markup parser.
//
// Interim: the shared InlineComments module of the text library takes this
// over when it lands (parse, and addToDocument for insertion); only the two
// functions below change then.
#include "VeltoCore/mcp/WorkspaceServices.h"

#include "VeltoCore/foundation/Dates.h"
#include "VeltoCore/foundation/Regex.h"
#include "VeltoCore/text/review/CriticMarkup.h"

#include <QHash>

namespace velto::WorkspaceServices {

namespace {

bool isAuthorTag(const CriticMarkup::Span &span)
{
    return span.kind == CriticMarkup::Kind::comment && span.oldText.startsWith(QLatin1Char('@'));
}

// The inside of a comment: an optional head, the body, then the replies.
void parseContent(const QString &content, Comment &comment)
{
    static const Regex head(QStringLiteral("^(?:([^\\n\u21A9]+?) \\((\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2})\\))?"
                                           "(\\s?\\[resolved\\])?:[ ]?"));
    static const Regex reply(QStringLiteral("\\s\u21A9 (.+?) \\((\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2})\\):[ ]?"));
    qint64 bodyStart = 0;
    if (const std::optional<RegexMatch> match = head.firstMatch(content); match && match->start() == 0) {
        comment.author = match->captured(1);
        comment.createdText = match->captured(2);
        comment.resolved = match->hasGroup(3);
        bodyStart = match->end();
    }
    const QList<RegexMatch> replies = reply.allMatches(content, TextRange(bodyStart, content.size() - bodyStart));
    const qint64 bodyEnd = replies.isEmpty() ? content.size() : replies.first().start();
    comment.body = content.mid(bodyStart, bodyEnd - bodyStart);
    for (qsizetype i = 0; i < replies.size(); ++i) {
        const qint64 textEnd = i + 1 < replies.size() ? replies[i + 1].start() : content.size();
        comment.replies.append({replies[i].captured(1), replies[i].captured(2),
                                content.mid(replies[i].end(), textEnd - replies[i].end())});
    }
}

QString cleanAuthor(const QString &author)
{
    QString name = author.trimmed();
    name.replace(QLatin1Char('\n'), QLatin1Char(' '));
    while (name.startsWith(QLatin1Char('@')))
        name.remove(0, 1);
    return name.isEmpty() ? QStringLiteral("Anonymous") : name;
}

} // namespace

QList<Comment> comments(const QString &text)
{
    if (!text.contains(QLatin1String("{>>")))
        return {};
    const QList<CriticMarkup::Span> all = CriticMarkup::spans(text);
    // The end of a highlight, or of a comment chained to it, gives the
    // highlight that a comment starting there belongs to.
    QHash<qint64, const CriticMarkup::Span *> anchors;
    QList<Comment> result;
    for (const CriticMarkup::Span &span : all) {
        if (span.kind == CriticMarkup::Kind::highlight) {
            anchors.insert(span.nsRange.end(), &span);
            continue;
        }
        if (span.kind != CriticMarkup::Kind::comment || isAuthorTag(span))
            continue;
        Comment comment;
        if (const CriticMarkup::Span *highlight = anchors.value(span.nsRange.location, nullptr);
            highlight && highlight->depth == span.depth) {
            comment.hasQuote = true;
            comment.quote = text.mid(highlight->nsRange.location + 3, highlight->nsRange.length - 6);
            anchors.insert(span.nsRange.end(), highlight);
        }
        parseContent(text.mid(span.nsRange.location + 3, span.nsRange.length - 6), comment);
        result.append(std::move(comment));
    }
    return result;
}

std::optional<QString> insertComment(const QString &text, TextRange passage, const QString &author,
                                     const QDateTime &date, const QString &body)
{
    if (passage.isAbsent() || passage.length <= 0 || passage.location < 0 || passage.end() > text.size())
        return std::nullopt;
    QString safeBody = body;
    safeBody.replace(QLatin1String("<<}"), QLatin1String("<< }"));
    const QString comment = QStringLiteral("{>>") + cleanAuthor(author) + QStringLiteral(" (") +
                            Dates::formatFixed(date, QStringLiteral("yyyy-MM-dd HH:mm")) + QStringLiteral("): ") +
                            safeBody + QStringLiteral("<<}");
    const QList<CriticMarkup::Span> all = CriticMarkup::spans(text);

    // A passage that is an existing highlight takes the comment after the
    // comments already attached to it.
    for (const CriticMarkup::Span &highlight : all) {
        if (highlight.kind != CriticMarkup::Kind::highlight)
            continue;
        qint64 end = highlight.nsRange.end();
        for (bool extended = true; extended;) {
            extended = false;
            for (const CriticMarkup::Span &next : all) {
                if (next.kind == CriticMarkup::Kind::comment && !isAuthorTag(next) && next.depth == highlight.depth &&
                    next.nsRange.location == end) {
                    end = next.nsRange.end();
                    extended = true;
                    break;
                }
            }
        }
        const TextRange inner(highlight.nsRange.location + 3, highlight.nsRange.length - 6);
        if (passage == inner || (passage.location == highlight.nsRange.location &&
                                 (passage.length == end - highlight.nsRange.location ||
                                  passage.length == highlight.nsRange.length))) {
            QString result = text;
            result.insert(end, comment);
            return result;
        }
    }
    // Otherwise the passage must not cut through any construct.
    for (const CriticMarkup::Span &span : all) {
        const bool inside = span.nsRange.location >= passage.location && span.nsRange.end() <= passage.end();
        const bool around = span.nsRange.location <= passage.location && span.nsRange.end() >= passage.end();
        if (span.nsRange.intersects(passage) && !inside && !around)
            return std::nullopt;
        if (around && span.kind != CriticMarkup::Kind::highlight)
            return std::nullopt;
    }
    QString result = text;
    result.insert(passage.end(), QStringLiteral("==}") + comment);
    result.insert(passage.location, QStringLiteral("{=="));
    return result;
}

} // namespace velto::WorkspaceServices
