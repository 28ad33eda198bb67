/*
 * Writes review comments into exported text, as Word range marks, LaTeX commands or Markdown
 * spans, and also builds the Word comment list and a Markdown appendix. Comments come from two
 * sources: those written inline in the text, which render replaces where they stand, and stored
 * ones, which are placed by searching for their quoted passage. Resolved comments get no note,
 * mark or entry. For Word, wordCommentEntries hands out the numbers that the range marks use, so
 * it has to run before the text is exported.
 */
#include "app/model/review/CommentExport.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/text/review/CriticMarkup.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/review/ProjectComments.h"
#include "app/model/review/ProjectReview.h"
#include "app/model/review/ReviewDocuments.h"
#include "app/model/review/WordTrackedChanges.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>

namespace velto::CommentExport {

namespace {

using CriticMarkup::Kind;
using CriticMarkup::Node;

const QString replyArrow = QStringLiteral(" \u21A9 ");

// What render needs unchanged at each level. The text and tables are held by reference, so a Walk
// must not outlive them.
struct Walk {
    const QString &text;
    const QHash<qint64, DocComment> &index;
    const IdTable<int> &numbers;
    bool forWord;
    bool latex;
};

// True for a comment the index knows by its start offset. Attribution spans are refused, so render
// copies them as they stand.
bool isIndexedComment(const Walk &walk, const CriticMarkup::Span &span)
{
    return span.kind == Kind::comment && !CriticMarkup::isAttribution(span)
        && walk.index.contains(span.nsRange.location);
}

// Copies the text between `from` and `to`, replacing open comments on the way. Offsets count from
// the start of the whole text, in nested nodes too, so the recursion shifts nothing. `cursor`
// marks how far the source has been dealt with; the nodes must therefore come in text order and
// not overlap.
QString render(const Walk &walk, const QList<Node> &nodes, qint64 from, qint64 to)
{
    QString out;
    qint64 cursor = from;
    for (qsizetype i = 0; i < nodes.size(); ++i) {
        const CriticMarkup::Span &span = nodes[i].span;
        out += walk.text.mid(cursor, span.nsRange.location - cursor);
        cursor = span.nsRange.end();
        if (span.kind == Kind::highlight) {
            // Without an inner range of its own, the span loses three characters at each end,
            // "{==" and "==}": "{==fast==}" at 0 to 10 gives 3 to 7.
            const TextRange inner = span.oldRange.isAbsent()
                ? TextRange::fromBounds(span.nsRange.location + 3, span.nsRange.end() - 3)
                : span.oldRange;
            const QString rendered = render(walk, nodes[i].children, inner.location, inner.end());
            QList<DocComment> open;
            qint64 end = span.nsRange.end();
            qsizetype next = i + 1;
            // A comment belongs to the highlight only if it starts exactly where the span before
            // it ended; even a space ends the run. Resolved comments are not collected but still
            // move `end`, so they do not break the run for those behind them.
            while (next < nodes.size() && nodes[next].span.nsRange.location == end
                   && isIndexedComment(walk, nodes[next].span)) {
                const DocComment &comment = walk.index[nodes[next].span.nsRange.location];
                if (!comment.resolved)
                    open.append(comment);
                end = nodes[next].span.nsRange.end();
                ++next;
            }
            // Each numbered comment gets its own pair of marks around the same passage, and the
            // highlight's markers are dropped.
            if (!open.isEmpty() && walk.forWord) {
                QString starts;
                QString ends;
                for (const DocComment &comment : std::as_const(open)) {
                    if (const auto n = walk.numbers.constFind(comment.id); n != walk.numbers.constEnd()) {
                        starts += WordMarkup::commentRangeStart(*n);
                        ends += WordMarkup::commentRangeEnd(*n);
                    }
                }
                out += starts + rendered + ends;
            } else if (!open.isEmpty()) {
                QStringList notes;
                for (const DocComment &comment : std::as_const(open))
                    notes.append(renderExportComment(comment, walk.latex, false));
                out += rendered + (walk.latex ? QString() : QStringLiteral(" ")) + notes.join(u' ');
            } else {
                // With nothing open, the highlight markers go back on and any resolved comments
                // behind it are copied as written. Without comments `end` is still the end of the
                // span, so that copy is empty.
                out += QStringLiteral("{==") + rendered + QStringLiteral("==}")
                    + walk.text.mid(span.nsRange.end(), end - span.nsRange.end());
            }
            cursor = end;
            // The loop's own increment then lands on the first node after the run.
            i = next - 1;
            continue;
        }
        if (isIndexedComment(walk, span) && !walk.index[span.nsRange.location].resolved) {
            const DocComment &comment = walk.index[span.nsRange.location];
            const auto n = walk.numbers.constFind(comment.id);
            // A standalone comment covers no text, so its Word range starts and ends at one point.
            // Without a number it becomes a note in the text.
            if (walk.forWord && n != walk.numbers.constEnd())
                out += WordMarkup::commentRangeStart(*n) + WordMarkup::commentRangeEnd(*n);
            else
                out += renderExportComment(comment, walk.latex, false);
            continue;
        }
        out += walk.text.mid(span.nsRange.location, span.nsRange.length);
    }
    out += walk.text.mid(cursor, to - cursor);
    return out;
}

// Joins inline and stored comments into one sorted list without the resolved ones. Both the Word
// entries and the appendix take their order from here.
QList<DocComment> openComments(const QString &text, const QUuid &documentID, const QList<DocComment> &stored)
{
    QList<DocComment> all = DocComments::inlineComments(text, documentID);
    all.append(stored);
    all.removeIf([](const DocComment &c) { return c.resolved; });
    DocComments::sort(all);
    return all;
}

QList<DocComment> openCommentsOf(ProjectModel &model, const QUuid &documentID)
{
    ProjectComments &comments = ProjectReview::of(model).comments();
    return openComments(model.documentText(documentID), documentID, comments.documentComments(documentID));
}

} // namespace

QList<CommentRendering> allRenderings()
{
    return {CommentRendering::none, CommentRendering::inDocument, CommentRendering::reviewDocument,
            CommentRendering::both};
}

QString label(CommentRendering rendering)
{
    switch (rendering) {
    case CommentRendering::none:
        return QCoreApplication::translate("CommentExport", "Leave out");
    case CommentRendering::inDocument:
        return QCoreApplication::translate("CommentExport", "In the document");
    case CommentRendering::reviewDocument:
        return QCoreApplication::translate("CommentExport", "Separate review file");
    case CommentRendering::both:
        break;
    }
    // Reached for `both`, and for a value outside the enumeration.
    return QCoreApplication::translate("CommentExport", "Both");
}

bool includesReviewFile(CommentRendering r) { return r == CommentRendering::reviewDocument || r == CommentRendering::both; }

QList<TrackedChangeOutput> allTrackedChangeOutputs()
{
    return {TrackedChangeOutput::accept, TrackedChangeOutput::show, TrackedChangeOutput::reject};
}

QString label(TrackedChangeOutput output)
{
    switch (output) {
    case TrackedChangeOutput::accept:
        return QCoreApplication::translate("CommentExport", "Remove (accept all)");
    case TrackedChangeOutput::show:
        return QCoreApplication::translate("CommentExport", "Show as tracked changes");
    case TrackedChangeOutput::reject:
        break;
    }
    return QCoreApplication::translate("CommentExport", "Original (reject all)");
}

QString latexEscape(const QString &text)
{
    QString out = text;
    // The order matters. The backslash goes first, or it would escape the backslashes the other
    // replacements add; the braces go before ^ and ~, whose replacements contain braces. So "a_b^"
    // becomes "a\_b\^{}".
    out.replace(u'\\', QStringLiteral("\\textbackslash "));
    const std::pair<QChar, const char *> replacements[] = {
        {u'{', "\\{"}, {u'}', "\\}"}, {u'#', "\\#"}, {u'$', "\\$"},      {u'%', "\\%"},
        {u'&', "\\&"}, {u'_', "\\_"}, {u'^', "\\^{}"}, {u'~', "\\~{}"},
    };
    for (const auto &[from, to] : replacements)
        out.replace(from, QLatin1StringView(to));
    return out;
}

QString markdownEscape(const QString &text)
{
    static const QString special = QStringLiteral("\\`*_{}[]()<>#+-!|~^$&");
    QString out;
    out.reserve(text.size() + 8);
    // One pass over the source, so an added backslash is never escaped again: "a*b" becomes
    // "a\*b".
    for (const QChar c : text) {
        if (special.contains(c))
            out += u'\\';
        out += c;
    }
    return out;
}

QString renderExportComment(const DocComment &comment, bool latex, bool onRemovedText)
{
    QString name = comment.author.isEmpty() ? QCoreApplication::translate("CommentExport", "Comment") : comment.author;
    QString text = comment.body;
    for (const DocComment::Reply &reply : comment.replies)
        text += replyArrow + reply.author + QStringLiteral(": ") + reply.text;
    // The note is inline markup, and a blank line inside it would split the paragraph, so line
    // breaks become spaces, in the author's name as well. Trimming comes afterwards and also
    // removes spaces made from breaks at the ends.
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    name.replace(u'\r', u' ');
    name.replace(u'\n', u' ');
    text = ReviewDocuments::trimmedSpacesAndTabs(text);
    if (onRemovedText)
        name = QCoreApplication::translate("CommentExport", "%1 (on removed text)").arg(name);
    if (latex) {
        // Backticks delimit raw inline code in Pandoc Markdown, so they become apostrophes before
        // the LaTeX command is wrapped.
        text.replace(u'`', u'\'');
        name.replace(u'`', u'\'');
        return CriticMarkup::rawInline(QStringLiteral("\\veltocomment{") + latexEscape(name) + QStringLiteral("}{")
                                           + latexEscape(text) + u'}',
                                       QStringLiteral("latex"));
    }
    return QStringLiteral("[**") + markdownEscape(name) + QStringLiteral(":** ") + markdownEscape(text)
        + QStringLiteral("]{.velto-comment}");
}

QString exportTextWithComments(const QString &text, const QUuid &documentID,
                               const QList<DocComment> &sidecarComments, const IdTable<int> &wordNumbers,
                               bool forWord, bool latex)
{
    QString result = text;
    // Text without a comment opening skips the parser and stays as it is, highlights included.
    if (text.contains(QLatin1StringView("{>>"))) {
        QHash<qint64, DocComment> index;
        for (const DocComment &comment : DocComments::inlineComments(text, documentID))
            index.insert(comment.commentLocation, comment);
        const Walk walk{text, index, wordNumbers, forWord, latex};
        result = render(walk, CriticMarkup::parse(text), 0, text.size());
    }
    QList<DocComment> open = sidecarComments;
    open.removeIf([](const DocComment &c) { return c.resolved; });
    if (open.isEmpty())
        return result;
    std::stable_sort(open.begin(), open.end(),
                     [](const DocComment &a, const DocComment &b) { return a.location > b.location; });
    QStringList setAside;
    for (const DocComment &comment : std::as_const(open)) {
        // Rendering may have shifted the offsets, so the passage is searched by its words in the
        // rendered text; `location` only sets the order of work. A comment without a quote, or
        // whose quote is no longer found, is set aside.
        const qsizetype at = comment.quote.isEmpty() ? -1 : result.indexOf(comment.quote);
        if (at < 0) {
            setAside.append(renderExportComment(comment, latex, true));
            continue;
        }
        const qsizetype end = at + comment.quote.size();
        const auto n = wordNumbers.constFind(comment.id);
        if (forWord && n != wordNumbers.constEnd()) {
            // The end mark goes in first: inserting at `at` would move `end`. For "fast" at 4, the
            // marks go in at 8, then at 4.
            result.insert(end, WordMarkup::commentRangeEnd(*n));
            result.insert(at, WordMarkup::commentRangeStart(*n));
        } else {
            result.insert(end, (latex ? QString() : QStringLiteral(" ")) + renderExportComment(comment, latex, false));
        }
    }
    // Each comment set aside becomes a paragraph of its own after the text, labelled as being on
    // removed text.
    if (!setAside.isEmpty())
        result += QStringLiteral("\n\n") + setAside.join(QStringLiteral("\n\n"));
    return result;
}

QList<WordMarkup::CommentEntry> wordCommentEntries(ProjectModel &model, IdTable<int> &numbers)
{
    QList<QUuid> documents;
    IdTable<QList<DocComment>> stored;
    ProjectComments &comments = ProjectReview::of(model).comments();
    for (const BinderItem &item : ReviewDocuments::documents(model)) {
        documents.append(item.id);
        stored.insert(item.id, comments.documentComments(item.id));
    }
    return wordCommentEntries(
        documents, [&model](const QUuid &id) { return model.documentText(id); }, stored, numbers,
        ReviewDocuments::senderName(model.preferences(), model.authors()));
}

QList<WordMarkup::CommentEntry> wordCommentEntries(const QList<QUuid> &documents,
                                                   const std::function<QString(const QUuid &)> &textOf,
                                                   const IdTable<QList<DocComment>> &storedComments,
                                                   IdTable<int> &numbers, const QString &sender)
{
    // Numbers start again at 1 on each call and run on across the documents, so entries from an
    // earlier export cannot linger in the table.
    numbers.clear();
    QList<WordMarkup::CommentEntry> entries;
    int next = 1;
    for (const QUuid &id : documents) {
        for (const DocComment &comment : openComments(textOf(id), id, storedComments.value(id))) {
            // A stored comment without a quote has no passage to mark, so it gets neither entry
            // nor number. With such a comment second of three, the others are numbered 1 and 2.
            if (!comment.isInline() && comment.quote.isEmpty())
                continue;
            numbers.insert(comment.id, next);
            QString text = comment.body;
            for (const DocComment::Reply &reply : comment.replies) {
                text += QStringLiteral("\n\n\u2014 ") + reply.author;
                if (!reply.createdText.isEmpty())
                    text += QStringLiteral(" (") + reply.createdText + u')';
                text += QStringLiteral(": ") + reply.text;
            }
            // Stored comments keep their date; an inline one is dated only when `createdText` is
            // filled, and otherwise its entry carries a null QDateTime.
            const bool dated = !comment.isInline() || !comment.createdText.isEmpty();
            entries.append({next, comment.author.isEmpty() ? sender : comment.author,
                            dated ? comment.created : QDateTime(), text});
            ++next;
        }
    }
    return entries;
}

QString exportTextWithComments(ProjectModel &model, const QString &text, const QUuid &documentID, bool forWord,
                               bool latex)
{
    // The Word numbers are read from `compileCommentIDs`, which must already hold those of the
    // current export.
    ProjectComments &comments = ProjectReview::of(model).comments();
    return exportTextWithComments(text, documentID, comments.documentComments(documentID), comments.compileCommentIDs,
                                  forWord, latex);
}

ReviewExportHooks exportHooks(ProjectModel &model)
{
    // The hooks may be kept longer than the model. QPointer turns null when the model is
    // destroyed, and the hooks then hand the text back unchanged.
    QPointer<ProjectModel> guarded(&model);
    ReviewExportHooks hooks;
    hooks.exportTextWithComments = [guarded](const QString &text, const BinderItem &item, bool wordComments,
                                             ReviewMarkupTarget target) {
        if (!guarded)
            return text;
        return exportTextWithComments(*guarded, text, item.id, wordComments, target == ReviewMarkupTarget::latex);
    };
    hooks.exportTextWithSuggestions = [guarded](const QString &text, const BinderItem &item) {
        if (!guarded)
            return text;
        return WordTrackedChanges::exportTextWithSuggestions(
            text, item.id, ReviewDocuments::collaboratorName(guarded->preferences()), guarded->now());
    };
    return hooks;
}

QString commentsAppendix(ProjectModel &model, const QString &today, const QList<QUuid> &documents)
{
    // `documents` only selects; the sections follow the order of ReviewDocuments::documents.
    const IdSet wanted = idSetOf(documents);
    QString title = ReviewDocuments::trimmedSpacesAndTabs(model.manuscriptTitle());
    if (title.isEmpty())
        title = model.projectName();
    QStringList lines{QStringLiteral("# Comments"), QString(),
                      u'*' + markdownEscape(title) + QStringLiteral(" \u2014 ") + today + u'*', QString()};
    bool any = false;
    for (const BinderItem &item : ReviewDocuments::documents(model)) {
        if (!wanted.contains(item.id))
            continue;
        const QList<DocComment> open = openCommentsOf(model, item.id);
        if (open.isEmpty())
            continue;
        any = true;
        lines << QStringLiteral("## ") + markdownEscape(item.title) << QString();
        for (const DocComment &comment : open) {
            if (!comment.quote.isEmpty()) {
                QString quote = comment.quote;
                // A line break would leave the rest of the quote without its "> " prefix.
                quote.replace(u'\n', u' ');
                lines << QStringLiteral("> ") + markdownEscape(quote) << QString();
            }
            const QString name = comment.author.isEmpty() ? QStringLiteral("Comment") : comment.author;
            lines << QStringLiteral("**") + markdownEscape(name) + QStringLiteral("** \u2014 ")
                    + markdownEscape(comment.body);
            // The empty line before each reply sets it off as a block quote of its own, apart from
            // the comment and the other replies.
            for (const DocComment::Reply &reply : comment.replies)
                lines << QString()
                      << QStringLiteral("> **") + markdownEscape(reply.author) + QStringLiteral("** \u2014 ")
                            + markdownEscape(reply.text);
            lines << QString();
        }
    }
    if (!any)
        lines << u'*' + QCoreApplication::translate("CommentExport", "No open comments.") + u'*';
    return lines.join(u'\n');
}

} // namespace velto::CommentExport
