/*
 * Builds the Markdown block for one reviewer comment or tracked change: a headline with kind,
 * author, date and document title, then indented list lines that end with the reason. Both entry
 * functions pass the reviewer's words through quote or markdownEscape before adding markup, while
 * the reason is inserted as given. A missing date or title simply drops out of the headline. The
 * blocks end without a newline, which leaves numbering and spacing to whoever joins them.
 */
#include "app/model/review/ImportSummary.h"

#include "VeltoCore/foundation/Dates.h"
#include "app/model/review/CommentExport.h"
#include "app/model/review/ReviewDocuments.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

namespace velto::ImportSummary {

namespace {

// Brings its own leading space, so callers can append it without checking whether there is a
// title.
QString titleSuffix(const std::optional<QString> &title)
{
    return title ? u' ' + QCoreApplication::translate("ImportSummary", "\u2014 in \u201C%1\u201D").arg(CommentExport::markdownEscape(*title))
                 : QString();
}

// One indented line of an entry: its label and what follows it.
QString entryLine(const QString &labelled, const QString &value) { return QStringLiteral("    - ") + labelled.arg(value); }

// The end of the anchor is kept because that is the part next to the place meant. The ellipsis is
// added even to a short anchor, so quote gets no empty text from here.
QString anchorExcerpt(const QString &anchor) { return quote(QStringLiteral("\u2026") + anchor.right(80)); }

} // namespace

QString dateSuffix(const std::optional<QDateTime> &date)
{
    if (!date)
        return QString();
    return QStringLiteral(" (") + Dates::formatStyled(*date, Dates::Style::Medium, Dates::Style::Short)
        + QStringLiteral(")");
}

// A line break inside the text would break the list line it stands in, so the pieces are joined
// with spaces: "one", CR, LF, LF, "two" becomes “one two”, the empty pieces being dropped. Text
// made of breaks, spaces and tabs alone counts as nothing. Escaping comes last, so the marks added
// around it stay as they are.
QString quote(const QString &text)
{
    QStringList pieces;
    for (const QString &piece : text.split(QRegularExpression(QStringLiteral("[\\n\\r\\x{2028}\\x{2029}]")),
                                           Qt::SkipEmptyParts))
        pieces.append(piece);
    const QString joined = ReviewDocuments::trimmedSpacesAndTabs(pieces.join(u' '));
    if (joined.isEmpty())
        return QStringLiteral("*(") + QCoreApplication::translate("ImportSummary", "nothing") + QStringLiteral(")*");
    return QStringLiteral("\u201C") + CommentExport::markdownEscape(joined) + QStringLiteral("\u201D");
}

QString commentEntry(const WordReview::Comment &comment, const std::optional<QString> &documentTitle,
                     const QString &reason)
{
    QStringList lines;
    lines << QCoreApplication::translate("ImportSummary", "**Comment** by %1").arg(CommentExport::markdownEscape(comment.author))
            + dateSuffix(comment.date) + titleSuffix(documentTitle);
    // The quoted passage is the better locator, so the anchor is used only when there is none;
    // with neither, the entry has no line for the place.
    if (!comment.quote.isEmpty())
        lines << entryLine(QCoreApplication::translate("ImportSummary", "**On:** %1"), quote(comment.quote));
    else if (!comment.anchor.isEmpty())
        lines << entryLine(QCoreApplication::translate("ImportSummary", "**Placed after:** %1"), anchorExcerpt(comment.anchor));
    lines << entryLine(QCoreApplication::translate("ImportSummary", "**Comment:** %1"), quote(comment.body));
    // The label takes the reply's author; date and text are appended behind it, all on one line.
    for (const WordReview::Reply &reply : comment.replies)
        lines << entryLine(QCoreApplication::translate("ImportSummary", "**Reply** by %1"),
                           CommentExport::markdownEscape(reply.author))
                + dateSuffix(reply.date) + QStringLiteral(": ") + quote(reply.text);
    lines << entryLine(QCoreApplication::translate("ImportSummary", "**Why:** %1"), reason);
    return lines.join(u'\n');
}

QString changeEntry(const WordReview::Change &change, const std::optional<QString> &documentTitle,
                    const QString &reason)
{
    // An empty quote is tested first, so a change with neither text reads as an insertion.
    // "colour" with the replacement "color" is a replacement and gets both the "Was" and the
    // "Proposed" line; a deletion gets just the first of them.
    const QString kind = change.quote.isEmpty()         ? QCoreApplication::translate("ImportSummary", "**Insertion** by %1")
                         : change.replacement.isEmpty() ? QCoreApplication::translate("ImportSummary", "**Deletion** by %1")
                                                        : QCoreApplication::translate("ImportSummary", "**Replacement** by %1");
    QStringList lines;
    lines << kind.arg(CommentExport::markdownEscape(change.author)) + dateSuffix(change.date) + titleSuffix(documentTitle);
    lines << entryLine(QCoreApplication::translate("ImportSummary", "**After:** %1"), anchorExcerpt(change.anchor));
    if (!change.quote.isEmpty())
        lines << entryLine(QCoreApplication::translate("ImportSummary", "**Was:** %1"), quote(change.quote));
    if (!change.replacement.isEmpty())
        lines << entryLine(QCoreApplication::translate("ImportSummary", "**Proposed:** %1"), quote(change.replacement));
    lines << entryLine(QCoreApplication::translate("ImportSummary", "**Why:** %1"), reason);
    return lines.join(u'\n');
}

} // namespace velto::ImportSummary
