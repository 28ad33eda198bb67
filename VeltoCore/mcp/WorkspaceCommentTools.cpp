// The comment listing tool: open review comments (with their replies) and
// suggested changes as they sit in the documents' text.
#include "VeltoCore/mcp/VeltoMCPWorkspace.h"

#include "VeltoCore/foundation/Uuid.h"
#include "VeltoCore/mcp/DocumentReader.h"
#include "VeltoCore/mcp/WorkspaceServices.h"
#include "VeltoCore/mcp/WorkspaceText.h"

namespace velto {

namespace S = WorkspaceServices;

namespace {

// Looks at the last path component only: "notes/Ch.1.MD" gives "md" and passes, while "README" and
// ".md" fail because they have no dot after a first character.
bool isReviewableExtension(const std::optional<QString> &fileName)
{
    if (!fileName)
        return false;
    const QString last = fileName->section(QLatin1Char('/'), -1);
    const qsizetype dot = last.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0)
        return false;
    static const QStringList reviewable{QStringLiteral("md"), QStringLiteral("markdown"), QStringLiteral("txt"),
                                        QStringLiteral("qmd")};
    return reviewable.contains(last.mid(dot + 1).toLower());
}

// Looks only for an opener, so an unclosed mark counts too; that costs no more than a needless
// call of acceptedText().
bool holdsMarkup(const QString &text)
{
    for (const char *mark : {"{++", "{--", "{~~", "{==", "{>>"}) {
        if (text.contains(QLatin1StringView(mark)))
            return true;
    }
    return false;
}

QString commentLine(const S::Comment &comment)
{
    QString line = QStringLiteral("- Comment by ") +
                   (comment.author.isEmpty() ? QStringLiteral("unknown") : comment.author);
    if (!comment.createdText.isEmpty())
        line += QStringLiteral(", ") + comment.createdText;
    if (comment.resolved)
        line += QStringLiteral(" [resolved]");
    if (comment.hasQuote) {
        // A quote may itself hold suggested changes, so it is shown with them accepted and cut to
        // 160 characters. The body and the replies are not cut.
        const QString passage = holdsMarkup(comment.quote) ? S::acceptedText(comment.quote) : comment.quote;
        line += QStringLiteral(" on \u201C") + WorkspaceText::leftCharacters(passage, 160) + QStringLiteral("\u201D");
    }
    line += QStringLiteral(": ") + comment.body;
    // Replies go on indented lines of their own but belong to the same string, so a comment with
    // its replies is one entry in the budget.
    for (const S::CommentReply &reply : comment.replies)
        line += QStringLiteral("\n    \u21A9 ") + reply.author + QStringLiteral(" (") + reply.createdText +
                QStringLiteral("): ") + reply.text;
    return line;
}

QString changeLine(const S::MarkupSpan &span)
{
    const QString by = span.author ? QStringLiteral(" by ") + *span.author : QString();
    auto cut = [](const QString &text) { return WorkspaceText::leftCharacters(text, 200); };
    switch (span.kind) {
    case S::SpanKind::addition:
        return QStringLiteral("- Suggested insertion") + by + QStringLiteral(": \u201C") + cut(span.newText) +
               QStringLiteral("\u201D");
    case S::SpanKind::deletion:
        return QStringLiteral("- Suggested deletion") + by + QStringLiteral(": \u201C") + cut(span.oldText) +
               QStringLiteral("\u201D");
    case S::SpanKind::substitution:
        return QStringLiteral("- Suggested change") + by + QStringLiteral(": \u201C") + cut(span.oldText) +
               QStringLiteral("\u201D \u2192 \u201C") + cut(span.newText) + QStringLiteral("\u201D");
    // Other kinds give an empty string; listComments() filters them out before the call, so no
    // blank entry is spent.
    default:
        return QString();
    }
}

// What one reply may hold: the listing stays readable for an assistant and
// bounded in size, and what does not fit is counted instead.
class ReplyBudget {
public:
    static constexpr qsizetype maxEntries = 1000;
    static constexpr qsizetype maxCharacters = 400000;

    // True when one more entry fits; counts it as left out otherwise.
    bool admit()
    {
        // The test doesn't know the coming line's length, so the last entry may pass the limit: at
        // 399990 characters a line of 500 is still admitted and brings the total to 400490. Call
        // this once per entry, as each refusal is counted.
        if (m_entries < maxEntries && m_characters < maxCharacters)
            return true;
        ++m_leftOut;
        return false;
    }
    // Call after admit() has returned true. It returns its argument so that charging and appending
    // fit in one expression; the reference lasts only as long as the line passed in.
    const QString &spend(const QString &line)
    {
        ++m_entries;
        m_characters += line.size();
        return line;
    }
    qsizetype leftOut() const { return m_leftOut; }

private:
    qsizetype m_entries = 0;
    qsizetype m_characters = 0;
    qsizetype m_leftOut = 0;
};

} // namespace

// Lists each document's comments first and its suggested changes after them, all charged to one
// budget for the whole reply. The loop goes on once the budget is full, so that the number left
// out covers the remaining documents too.
QString VeltoMCPWorkspace::listComments(const QJsonObject &arguments) const
{
    const Project project = resolveProject(argument(QStringLiteral("project"), arguments));
    const ProjectManifest manifest = readManifest(project);
    const bool includeResolved = booleanArgument(QStringLiteral("include_resolved"), arguments).value_or(false);
    const std::optional<QString> document = argument(QStringLiteral("document"), arguments);

    QList<Entry> chosen;
    // A document named by the caller skips the Trash, folder, resource and extension filters
    // below; only isTextDocument() still applies. An empty name counts as none.
    if (document && !document->isEmpty()) {
        chosen.append(resolveDocument(document, manifest));
    } else {
        for (Entry &entry : binderEntries(S::manifestItems(manifest))) {
            const BinderItem &item = entry.item;
            if (entry.inTrash || S::itemIsFolder(item) || S::itemIsResource(item))
                continue;
            if (!isReviewableExtension(S::itemFileName(item)))
                continue;
            // `item` refers into `entry`, so it must not be used after this move.
            chosen.append(std::move(entry));
        }
    }

    const DocumentReader reader(project);
    ReplyBudget budget;
    QStringList blocks;
    QList<SkippedDocument> skipped;
    for (const Entry &entry : chosen) {
        const BinderItem &item = entry.item;
        if (!isTextDocument(item))
            continue;
        // Live text is not asked for when the item is a resource, which only a document named by
        // the caller can be here.
        const DocumentReader::Text read = reader.text(item, !S::itemIsResource(item));
        // The bracket stays open here; the block's heading closes it.
        const QString head = entry.path + QStringLiteral(" (id ") + UuidText::format(S::itemID(item)).left(8).toLower();
        if (read.isTooLarge())
            skipped.append({head, read.tooLargeBytes});
        if (!read.text)
            continue;
        QStringList lines;
        for (const S::Comment &comment : S::comments(*read.text)) {
            // Skipped before admit(), so hidden resolved comments don't count as left out.
            if (comment.resolved && !includeResolved)
                continue;
            if (budget.admit())
                lines.append(budget.spend(commentLine(comment)));
        }
        for (const S::MarkupSpan &span : S::spans(*read.text)) {
            if (span.kind == S::SpanKind::addition || span.kind == S::SpanKind::deletion ||
                span.kind == S::SpanKind::substitution) {
                if (budget.admit())
                    lines.append(budget.spend(changeLine(span)));
            }
        }
        // A document gets no heading when nothing of it is listed, whether it held nothing or the
        // budget was spent.
        if (lines.isEmpty())
            continue;
        blocks.append(QStringLiteral("## ") + head + QStringLiteral(")\n") + lines.join(QLatin1Char('\n')));
    }
    const QString note = skippedNote(QStringLiteral("Not examined"), skipped, reader.maxBytes());
    // The note is added here too, so an empty listing still tells which documents were not
    // examined.
    if (blocks.isEmpty() && budget.leftOut() == 0)
        return QStringLiteral("No open comments or suggested changes.") + note;
    QString result = blocks.join(QStringLiteral("\n\n"));
    if (budget.leftOut() > 0)
        result += QStringLiteral("\n\n[") + QString::number(budget.leftOut()) +
                  QStringLiteral(" more comments and suggested changes are not listed: one reply holds at most ") +
                  QString::number(ReplyBudget::maxEntries) + QStringLiteral(" entries or ") +
                  QString::number(ReplyBudget::maxCharacters) +
                  QStringLiteral(" characters. Pass `document` to list one document at a time.]");
    return result + note;
}

} // namespace velto
