// The comment listing tool: open review comments (with their replies) and
// suggested changes as they sit in the documents' text.
#include "VeltoCore/mcp/VeltoMCPWorkspace.h"

#include "VeltoCore/foundation/Uuid.h"
#include "VeltoCore/mcp/WorkspaceServices.h"
#include "VeltoCore/mcp/WorkspaceText.h"

namespace velto {

namespace S = WorkspaceServices;

namespace {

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
        const QString passage = holdsMarkup(comment.quote) ? S::acceptedText(comment.quote) : comment.quote;
        line += QStringLiteral(" on \u201C") + WorkspaceText::leftCharacters(passage, 160) + QStringLiteral("\u201D");
    }
    line += QStringLiteral(": ") + comment.body;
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
    default:
        return QString();
    }
}

} // namespace

QString VeltoMCPWorkspace::listComments(const QJsonObject &arguments) const
{
    const Project project = resolveProject(argument(QStringLiteral("project"), arguments));
    const ProjectManifest manifest = readManifest(project);
    const bool includeResolved = booleanArgument(QStringLiteral("include_resolved"), arguments).value_or(false);
    const std::optional<QString> document = argument(QStringLiteral("document"), arguments);

    QList<Entry> chosen;
    if (document && !document->isEmpty()) {
        chosen.append(resolveDocument(document, manifest));
    } else {
        for (Entry &entry : binderEntries(S::manifestItems(manifest))) {
            const BinderItem &item = entry.item;
            if (entry.inTrash || S::itemIsFolder(item) || S::itemIsResource(item))
                continue;
            if (!isReviewableExtension(S::itemFileName(item)))
                continue;
            chosen.append(std::move(entry));
        }
    }

    QStringList blocks;
    for (const Entry &entry : chosen) {
        const BinderItem &item = entry.item;
        if (!isTextDocument(item))
            continue;
        const std::optional<QString> text = documentText(item, project, !S::itemIsResource(item));
        if (!text)
            continue;
        QStringList lines;
        for (const S::Comment &comment : S::comments(*text)) {
            if (comment.resolved && !includeResolved)
                continue;
            lines.append(commentLine(comment));
        }
        for (const S::MarkupSpan &span : S::spans(*text)) {
            if (span.kind == S::SpanKind::addition || span.kind == S::SpanKind::deletion ||
                span.kind == S::SpanKind::substitution)
                lines.append(changeLine(span));
        }
        if (lines.isEmpty())
            continue;
        blocks.append(QStringLiteral("## ") + entry.path + QStringLiteral(" (id ") +
                      UuidText::format(S::itemID(item)).left(8).toLower() + QStringLiteral(")\n") +
                      lines.join(QLatin1Char('\n')));
    }
    if (blocks.isEmpty())
        return QStringLiteral("No open comments or suggested changes.");
    return blocks.join(QStringLiteral("\n\n"));
}

} // namespace velto
