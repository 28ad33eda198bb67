#include "app/model/review/ImportSummary.h"

#include "VeltoCore/foundation/Dates.h"
#include "app/model/review/CommentExport.h"
#include "app/model/review/ReviewDocuments.h"

#include <QRegularExpression>
#include <QStringList>

namespace velto::ImportSummary {

namespace {

QString titleSuffix(const std::optional<QString> &title)
{
    return title ? QStringLiteral(" \u2014 in \u201C") + CommentExport::markdownEscape(*title) + QStringLiteral("\u201D")
                 : QString();
}

QString anchorExcerpt(const QString &anchor) { return quote(QStringLiteral("\u2026") + anchor.right(80)); }

} // namespace

QString dateSuffix(const std::optional<QDateTime> &date)
{
    if (!date)
        return QString();
    return QStringLiteral(" (") + Dates::formatStyled(*date, Dates::Style::Medium, Dates::Style::Short)
        + QStringLiteral(")");
}

QString quote(const QString &text)
{
    QStringList pieces;
    for (const QString &piece : text.split(QRegularExpression(QStringLiteral("[\\n\\r\\x{2028}\\x{2029}]")),
                                           Qt::SkipEmptyParts))
        pieces.append(piece);
    const QString joined = ReviewDocuments::trimmedSpacesAndTabs(pieces.join(u' '));
    if (joined.isEmpty())
        return QStringLiteral("*(nothing)*");
    return QStringLiteral("\u201C") + CommentExport::markdownEscape(joined) + QStringLiteral("\u201D");
}

QString commentEntry(const WordReview::Comment &comment, const std::optional<QString> &documentTitle,
                     const QString &reason)
{
    QStringList lines;
    lines << QStringLiteral("**Comment** by ") + CommentExport::markdownEscape(comment.author)
            + dateSuffix(comment.date) + titleSuffix(documentTitle);
    if (!comment.quote.isEmpty())
        lines << QStringLiteral("    - **On:** ") + quote(comment.quote);
    else if (!comment.anchor.isEmpty())
        lines << QStringLiteral("    - **Placed after:** ") + anchorExcerpt(comment.anchor);
    lines << QStringLiteral("    - **Comment:** ") + quote(comment.body);
    for (const WordReview::Reply &reply : comment.replies)
        lines << QStringLiteral("    - **Reply** by ") + CommentExport::markdownEscape(reply.author)
                + dateSuffix(reply.date) + QStringLiteral(": ") + quote(reply.text);
    lines << QStringLiteral("    - **Why:** ") + reason;
    return lines.join(u'\n');
}

QString changeEntry(const WordReview::Change &change, const std::optional<QString> &documentTitle,
                    const QString &reason)
{
    const QString kind = change.quote.isEmpty()         ? QStringLiteral("Insertion")
                         : change.replacement.isEmpty() ? QStringLiteral("Deletion")
                                                        : QStringLiteral("Replacement");
    QStringList lines;
    lines << QStringLiteral("**") + kind + QStringLiteral("** by ") + CommentExport::markdownEscape(change.author)
            + dateSuffix(change.date) + titleSuffix(documentTitle);
    lines << QStringLiteral("    - **After:** ") + anchorExcerpt(change.anchor);
    if (!change.quote.isEmpty())
        lines << QStringLiteral("    - **Was:** ") + quote(change.quote);
    if (!change.replacement.isEmpty())
        lines << QStringLiteral("    - **Proposed:** ") + quote(change.replacement);
    lines << QStringLiteral("    - **Why:** ") + reason;
    return lines.join(u'\n');
}

} // namespace velto::ImportSummary
