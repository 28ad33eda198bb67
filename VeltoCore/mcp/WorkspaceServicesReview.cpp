// Review comments written inline ("{==passage==}{>>Author (date): body<<}"),
// from the shared comments module.
#include "VeltoCore/mcp/WorkspaceServices.h"

#include "VeltoCore/text/comments/InlineComments.h"

namespace velto::WorkspaceServices {

QList<Comment> comments(const QString &text)
{
    QList<Comment> result;
    for (const InlineComment &found : InlineComments::parse(text)) {
        Comment comment;
        // Kept apart from the quote text, so a comment attached to no passage is told by its
        // absent range, not by an empty string.
        comment.hasQuote = !found.quoteRange.isAbsent();
        comment.quote = found.quote();
        comment.author = found.author;
        comment.createdText = found.createdText;
        comment.resolved = found.resolved;
        comment.body = found.body;
        for (const InlineComment::Reply &reply : found.replies)
            comment.replies.append({reply.author, reply.createdText, reply.text});
        result.append(std::move(comment));
    }
    return result;
}

// addComment takes this path when plainCommentEdits returns nothing, that is when the marks must
// be threaded through tracked changes. An empty result means no text was built, and addComment
// turns it into its refusal.
std::optional<QString> insertComment(const QString &text, TextRange passage, const QString &author,
                                     const QDateTime &date, const QString &body)
{
    std::optional<std::pair<QString, qint64>> inserted = InlineComments::addToDocument(text, passage, author, date, body);
    if (!inserted)
        return std::nullopt;
    // Just the new text is passed on; the number paired with it is dropped.
    return std::move(inserted->first);
}

} // namespace velto::WorkspaceServices
