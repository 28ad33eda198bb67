/*
 * Turns a project's comments and suggestions into a Markdown letter kept as a document in the
 * binder. build drives the work: gatherReviewerPoints collects Point values from the documents
 * outside the Trash, markdown renders them grouped by author, and build then either replaces the
 * text of an existing letter or creates a file and a binder item. markdown takes no model, so its
 * result depends only on the points and the current translations.
 */
#include "app/model/review/ResponseToReviewers.h"

#include "VeltoCore/text/review/CriticMarkup.h"
#include "app/model/commands/NewDocumentFiles.h"
#include "app/model/core/MenuPaths.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/review/CommentExport.h"
#include "app/model/review/ProjectComments.h"
#include "app/model/review/ProjectReview.h"
#include "app/model/review/ReviewDocuments.h"
#include "app/model/review/Suggestions.h"

#include <QCoreApplication>
#include <QDir>

namespace velto::ResponseToReviewers {

namespace {

using CriticMarkup::Kind;

// The letter's title, as the program first wrote it (the letter is found
// again by it) and in the writer's language.
const QString storedLetterTitle = QStringLiteral("Response to Reviewers");
// A function rather than a constant, because a constant would be filled before main runs, when no
// translator is installed yet.
QString letterTitle() { return QCoreApplication::translate("ResponseToReviewers", "Response to Reviewers"); }
const QString quoteOpen = QStringLiteral("\u201C");
const QString quoteClose = QStringLiteral("\u201D");

// Describes the tracked changes that belong to a quoted passage, in document order. Matching goes
// by text, not by position: a change counts when its old or new text occurs in the quote. Other
// kinds of span are skipped.
QStringList changesInside(const QList<CriticMarkup::Span> &spans, const QString &quote)
{
    QStringList result;
    for (const CriticMarkup::Span &span : spans) {
        if (span.kind != Kind::addition && span.kind != Kind::deletion && span.kind != Kind::substitution)
            continue;
        const QString oldText = span.oldText();
        const QString newText = span.newText();
        // The isEmpty tests matter because contains() is true for an empty string, so a change
        // with one empty side would match every quote. For the quote "the quick fox", a
        // substitution of "slow" by "quick" matches through its new text and is listed as “slow” →
        // “quick”.
        if (!((!oldText.isEmpty() && quote.contains(oldText)) || (!newText.isEmpty() && quote.contains(newText))))
            continue;
        // Escaped only after the match: the quote is raw text, and an escaped change containing
        // Markdown characters would not be found in it.
        const QString o = CommentExport::markdownEscape(oldText);
        const QString n = CommentExport::markdownEscape(newText);
        if (span.kind == Kind::addition)
            result.append(QCoreApplication::translate("ResponseToReviewers", "inserted %1").arg(quoteOpen + n + quoteClose));
        else if (span.kind == Kind::deletion)
            result.append(QCoreApplication::translate("ResponseToReviewers", "deleted %1").arg(quoteOpen + o + quoteClose));
        else
            result.append(quoteOpen + o + quoteClose + QStringLiteral(" \u2192 ") + quoteOpen + n + quoteClose);
    }
    return result;
}

// False for an empty text as well as for one made only of white space.
bool hasVisibleText(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return !c.isSpace(); });
}

// A reviewer's text written as Markdown that reads literally, its line
// breaks kept.
QString literal(const QString &text) { return CommentExport::markdownEscape(text); }

} // namespace

// The order of the result decides the numbering in the letter: documents in binder order, and
// within each document its comments before its suggestions.
QList<Point> gatherReviewerPoints(ProjectModel &model, bool includeResolved)
{
    ProjectReview &review = ProjectReview::of(model);
    QList<Point> points;
    for (const BinderItem &item : ReviewDocuments::documents(model)) {
        // Parsed once per document and shared by its comments. Points made from suggestions leave
        // changes empty.
        const QList<CriticMarkup::Span> spans = CriticMarkup::spans(model.documentText(item.id));
        for (const DocComment &comment : review.comments().commentList(item.id, includeResolved)) {
            Point point;
            point.author = comment.author;
            point.document = item.title;
            point.documentID = item.id;
            point.quote = comment.quote;
            point.body = comment.body;
            point.resolved = comment.resolved;
            // A negative location means the passage has no place in the text, which makes the
            // letter add a note below the quote.
            point.orphaned = comment.location < 0;
            point.changes = changesInside(spans, comment.quote);
            points.append(point);
        }
        for (const Suggestion &suggestion : review.suggestions().suggestionsForDocument(item.id, includeResolved)) {
            Point point;
            point.author = suggestion.author;
            point.document = item.title;
            point.documentID = item.id;
            point.quote = suggestion.quote;
            point.body = suggestion.rationale;
            // The optional has three meanings: unset for a comment, which proposes nothing; empty
            // for a deletion; otherwise the new text. A replacement of two spaces has no visible
            // text, so it is stored as empty and the letter says "delete the passage."
            point.proposed = hasVisibleText(suggestion.replacement) ? suggestion.replacement : QString();
            // Any state other than open counts as resolved, whatever the outcome was.
            point.resolved = suggestion.state != Suggestion::State::open;
            point.orphaned = suggestion.location < 0;
            points.append(point);
        }
    }
    return points;
}

QString markdown(const QList<Point> &points)
{
    // An empty list still gives a complete document, a heading and a hint in italics, so build can
    // write it like any other letter.
    if (points.isEmpty())
        return u"# "_qs + letterTitle() + u"\n\n*"_qs
            + QCoreApplication::translate("ResponseToReviewers", "No comments or suggestions in this project yet. Add them as you read the reviews \u2014 "
                                          "select the passage and choose %1 \u2014 or import a reviewed Word document, "
                                          "then build this letter again.")
                  .arg(MenuPaths::path({"Review", "Add Comment\u2026"}))
            + u'*';
    QString letter = u"# "_qs + letterTitle() + u"\n\n"_qs
        + QCoreApplication::translate("ResponseToReviewers", "We thank the reviewers for their careful reading of the manuscript. We have addressed each "
                                      "point below; reviewer comments are quoted in full, our responses follow, and the "
                                      "corresponding changes to the manuscript are indicated.")
        + u'\n';
    // Reviewers keep the order in which they first appear. Names are compared exactly, so "Ann"
    // and "ann" get separate sections; points without an author share one headed "Reviewer".
    QStringList reviewers;
    for (const Point &point : points)
        if (!reviewers.contains(point.author))
            reviewers.append(point.author);
    for (const QString &reviewer : std::as_const(reviewers)) {
        letter += QStringLiteral("\n## ")
            + (reviewer.isEmpty() ? QCoreApplication::translate("ResponseToReviewers", "Reviewer") : literal(reviewer))
            + u'\n';
        // Numbering restarts for each reviewer. With authors A, B, A, the section for A holds
        // points 1 and 2 and the section for B holds point 1.
        int k = 0;
        for (const Point &point : points) {
            if (point.author != reviewer)
                continue;
            // arg() runs before the title is appended, so a title that contains "%1" is left as it
            // is.
            letter += QStringLiteral("\n### %1. ").arg(++k) + literal(point.document);
            if (point.resolved)
                letter += u" *("_qs + QCoreApplication::translate("ResponseToReviewers", "resolved") + u")*"_qs;
            letter += QStringLiteral("\n\n");
            if (!point.quote.isEmpty()) {
                QStringList lines;
                // Each line needs its own marker. For a quote "a\n\nb" the lines become "> a", ">
                // " and "> b"; an unmarked blank line would split the block quote in two.
                for (const QString &line : point.quote.split(u'\n'))
                    lines.append(QStringLiteral("> ") + literal(line));
                letter += lines.join(u'\n') + QStringLiteral("\n\n");
            }
            if (point.orphaned)
                letter += u"*("_qs
                    + QCoreApplication::translate("ResponseToReviewers", "The quoted passage is no longer in the manuscript \u2014 it has been "
                                                  "rewritten or removed since this point was made.")
                    + u")*\n\n"_qs;
            if (!point.body.isEmpty())
                letter += literal(point.body) + QStringLiteral("\n\n");
            // Tests whether a proposal is set, not whether it has text, since an empty one stands
            // for a deletion.
            if (point.proposed) {
                const QString proposal = point.proposed->isEmpty()
                    ? QCoreApplication::translate("ResponseToReviewers", "delete the passage.")
                    : literal(*point.proposed);
                letter += u"**"_qs + QCoreApplication::translate("ResponseToReviewers", "Proposed:") + u"** "_qs + proposal
                    + u"\n\n"_qs;
            }
            // The response is left blank for the writer. The changes line follows for every point,
            // with nothing after its label when the list is empty.
            letter += u"**"_qs + QCoreApplication::translate("ResponseToReviewers", "Response.") + u"** \n\n"_qs;
            letter += u"**"_qs + QCoreApplication::translate("ResponseToReviewers", "Changes.") + u"** "_qs
                + point.changes.join(QStringLiteral("; ")) + u'\n';
        }
    }
    return letter;
}

std::optional<QUuid> build(ProjectModel &model, bool includeResolved)
{
    // Composed before anything is written, so the points come from the project as it was before
    // this call.
    const QString letter = markdown(gatherReviewerPoints(model, includeResolved));
    const std::optional<BinderItem> trash = model.trashFolder();
    for (const auto &[item, depth] : model.root().flattened(0)) {
        Q_UNUSED(depth);
        // Either title matches, so a letter with the English title is still found when the program
        // runs in another language; a renamed one is not, and a new letter is made. Letters in the
        // Trash are passed over, so a deleted one is not rewritten. The first match in the walk is
        // used and ends the function.
        if (item.isFolder || (item.title != storedLetterTitle && item.title != letterTitle())
            || (trash && trash->find(item.id)))
            continue;
        // The responses typed into the previous letter survive in a snapshot.
        ReviewDocuments::snapshotDocuments(model, {item.id}, QStringLiteral("Before rebuilding the response"));
        model.setDocumentText(letter, item.id);
        model.setEditorSelection({item.id});
        model.showNotice(QCoreApplication::translate("ResponseToReviewers", "Response rebuilt"), QStringLiteral("arrow.clockwise"));
        return item.id;
    }
    // Only a new letter needs the project folder, to hold its file; without one the function ends
    // with no message.
    if (model.projectURL().isEmpty())
        return std::nullopt;
    // Made up front because the file name lookup takes the id, and the binder item must then carry
    // the same one.
    const QUuid id = QUuid::createUuid();
    const QString name = NewDocumentFiles::uniqueFileName(model, letterTitle(), id, QStringLiteral("md"), false);
    const QString path = QDir(QDir(model.projectURL()).filePath(model.draftFolderName())).filePath(name);
    // The file is written before the binder changes, so a failed write leaves no item that points
    // at a missing file.
    if (!NewDocumentFiles::writeNewText(letter, path)) {
        model.presentError(QCoreApplication::translate("ResponseToReviewers", "The response letter could not be written to \u201C%1\u201D.").arg(path));
        return std::nullopt;
    }
    BinderItem item;
    item.id = id;
    item.title = letterTitle();
    // Only the bare name is stored, although the file was written inside the draft folder.
    item.fileName = name;
    // Keeps the letter out of the compiled manuscript.
    item.includeInCompile = false;
    item.synopsis = QCoreApplication::translate("ResponseToReviewers", "Reviewer points, gathered from the project's comments and suggestions.");
    NewDocumentFiles::appendInto(model, std::nullopt, item);
    NewDocumentFiles::finishNewItem(model, id);
    model.showNotice(QCoreApplication::translate("ResponseToReviewers", "Response drafted"), QStringLiteral("text.badge.checkmark"));
    return id;
}

} // namespace velto::ResponseToReviewers
