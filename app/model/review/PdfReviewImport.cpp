/*
 * Brings the annotations of a PDF into the project's documents as inline comments, suggested
 * deletions and additions, or notes at the end of a document. importPDFReview reads the pages,
 * importPages hands each annotation in page order to one Run, and the Run looks for the marked
 * passage through PassageLocating. A passage that can't be found, or can't be marked where it
 * stands, falls back to addUnanchoredNote, so what the reviewer wrote is kept. Edits go into the
 * model at once, so later annotations search the already changed text and each edit reads the
 * document's text afresh. The tallies kept along the way decide the closing message.
 */
#include "app/model/review/PdfReviewImport.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/text/comments/InlineComments.h"
#include "VeltoCore/text/review/CriticMarkup.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/review/PassageLocating.h"
#include "app/model/review/ProjectComments.h"
#include "app/model/review/ProjectReview.h"
#include "app/model/review/ReviewDocuments.h"
#include "app/model/review/ReviewImportChecks.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <limits>

namespace velto {

namespace PdfReviewImport {

namespace {

using PassageLocating::Located;

// Trims first and measures afterwards, so white space at the ends doesn't count towards the limit.
// A text cut here ends in an ellipsis and is one unit longer than longestNote.
QString capped(const QString &text)
{
    const QString trimmed = text.trimmed();
    return trimmed.size() > longestNote ? trimmed.left(longestNote) + QStringLiteral("\u2026") : trimmed;
}

// One annotation can raise two tallies: a strike-out with a remark that is marked in place counts
// as a deletion and, for the remark, as an unanchored note.
struct Counts {
    int deletions = 0;
    int additions = 0;
    int comments = 0;
    int unanchored = 0;
    int skipped = 0;
};

// Skipped annotations don't count: a second import of the same PDF that meets only duplicates has
// imported nothing.
bool importedAnything(const Counts &c) { return c.comments > 0 || c.deletions > 0 || c.additions > 0 || c.unanchored > 0; }

// Three outcomes: something came in (skipped ones are listed last), only duplicates were met, or
// nothing usable was found.
QString report(const Counts &c, const QString &fileName)
{
    if (importedAnything(c)) {
        QStringList parts;
        if (c.deletions > 0)
            parts << QCoreApplication::translate("PdfReviewImport", "%n deletion suggestion(s)", nullptr, c.deletions);
        if (c.additions > 0)
            parts << QCoreApplication::translate("PdfReviewImport", "%n addition suggestion(s)", nullptr, c.additions);
        if (c.comments > 0)
            parts << QCoreApplication::translate("PdfReviewImport", "%n comment(s)", nullptr, c.comments);
        if (c.unanchored > 0)
            parts << QCoreApplication::translate("PdfReviewImport", "%n unanchored note(s) preserved", nullptr,
                                                 c.unanchored);
        if (c.skipped > 0)
            parts << QCoreApplication::translate("PdfReviewImport", "%n already imported annotation(s) skipped",
                                                 nullptr, c.skipped);
        // Both values are filled in by one arg() call, so a file name that itself holds "%2" is
        // left as it is.
        return QCoreApplication::translate("PdfReviewImport", "Imported from \u201C%1\u201D: %2.").arg(fileName, parts.join(QStringLiteral(", ")));
    }
    if (c.skipped > 0)
        return QCoreApplication::translate("PdfReviewImport",
                                           "No new annotations imported from \u201C%1\u201D; %n existing "
                                           "annotation(s) were skipped.",
                                           nullptr, c.skipped)
            .arg(fileName);
    return QCoreApplication::translate("PdfReviewImport", "No review annotations found in \u201C%1\u201D. Comments, strike-outs, and inserted text are imported; "
             "links and form fields aren't.")
        .arg(fileName);
}

bool isWordCharacter(QChar c) { return c.isLetterOrNumber(); }

class Run {
public:
    Run(ProjectModel &model, QString fileName) : m_model(model), m_fileName(std::move(fileName)) {}

    // Sorts one annotation by type. Strike-outs and carets go to their own methods; the rest
    // become comments on the quoted passage, or notes when there is no passage to quote.
    void annotation(const PdfPage &page, int pageNumber, const PdfAnnotation &a)
    {
        static const QStringList handled{QStringLiteral("Highlight"), QStringLiteral("Underline"),
                                         QStringLiteral("Squiggly"),  QStringLiteral("StrikeOut"),
                                         QStringLiteral("Caret"),     QStringLiteral("Text"),
                                         QStringLiteral("FreeText")};
        // Other types, such as links, are dropped without being counted as skipped.
        if (!handled.contains(a.type))
            return;
        const QString contents = capped(a.contents);
        QString author = a.userName.trimmed();
        // An annotation without a user name is credited to the file: "draft.v2.pdf" gives
        // "draft.v2", as completeBaseName cuts only the last suffix.
        if (author.isEmpty())
            author = QFileInfo(m_fileName).completeBaseName();
        author = InlineComments::cleanAuthor(author);
        const QDateTime date = a.modified.value_or(m_model.now());
        const bool marksText = a.type == u"Highlight" || a.type == u"Underline" || a.type == u"Squiggly"
            || a.type == u"StrikeOut";
        std::optional<std::pair<qint64, qint64>> selected;
        QString quote;
        if (marksText) {
            // The areas follow the marked lines; the bounding rectangle stands in only when there
            // are none. The quote stays empty if nothing is selected or the selection is all white
            // space.
            selected = page.text.selection(a.areas.isEmpty() ? QList<QRectF>{a.bounds} : a.areas);
            if (selected)
                quote = capped(page.text.text().mid(selected->first, selected->second - selected->first));
        }
        const QString pageText = QString::number(pageNumber);
        if (a.type == u"StrikeOut") {
            // With no text under the strike there is nothing to delete, so only the reviewer's
            // remark is worth keeping.
            if (quote.isEmpty()) {
                if (!contents.isEmpty())
                    note(QCoreApplication::translate("PdfReviewImport", "(strike-out on p. %1) %2").arg(pageText, contents),
                         author, date);
                return;
            }
            strikeOut(page, *selected, quote, contents, author, date, pageText);
            return;
        }
        if (a.type == u"Caret") {
            if (!contents.isEmpty())
                caret(page, a, contents, author, date, pageText);
            return;
        }
        // Neither a remark nor a passage: nothing to record.
        if (contents.isEmpty() && quote.isEmpty())
            return;
        const QString label = a.type == u"Highlight" ? QStringLiteral("highlighted") : a.type.toLower();
        // A mark without a remark still needs a body, so it says what it was: an underline on page
        // 3 gives "(underline, p.3)".
        const QString body = contents.isEmpty()
            ? QStringLiteral("(") + label + QStringLiteral(", p.") + pageText + QStringLiteral(")")
            : contents;
        // Text and FreeText annotations end here, since a quote is read only for the marking
        // types. The check above ensures that contents isn't empty at this point.
        if (quote.isEmpty()) {
            note(QStringLiteral("(on p.") + pageText + QStringLiteral(" of ") + m_fileName + QStringLiteral(") ")
                     + contents,
                 author, date);
            return;
        }
        const std::optional<Located> found = PassageLocating::locatePassage(m_model, quote, QString(), &m_views);
        // The quote is kept inside the note, so that the passage can be looked up by hand. A bare
        // mark whose passage isn't found leaves no trace and no tally.
        if (!found) {
            if (!contents.isEmpty())
                note(QStringLiteral("(on \u201C") + quote + QStringLiteral("\u201D) ") + contents, author, date);
            return;
        }
        const WordReview::Comment comment{author, date, quote, body, {}, QString()};
        if (ReviewImportChecks::existingImportedComment(comment, found->range.location,
                                                        m_model.documentText(found->documentID))) {
            ++m_counts.skipped;
            return;
        }
        // Counted only when the comment was really added, so the report doesn't promise more than
        // the document holds.
        if (ProjectReview::of(m_model).comments().addInlineComment(found->documentID, found->range.location,
                                                                   found->range.length, body, author, date))
            ++m_counts.comments;
    }

    const Counts &counts() const { return m_counts; }

private:
    // Files the text as an unanchored note and tallies the outcome. With no document to hold it,
    // no tally changes.
    void note(const QString &text, const QString &author, const QDateTime &date)
    {
        switch (addUnanchoredNote(m_model, text, author, date)) {
        case NoteOutcome::added:
            ++m_counts.unanchored;
            break;
        case NoteOutcome::duplicate:
            ++m_counts.skipped;
            break;
        case NoteOutcome::noTarget:
            break;
        }
    }

    // Marks the struck passage as a suggested deletion in the manuscript, or leaves a note that
    // names page and quote when that can't be done.
    void strikeOut(const PdfPage &page, std::pair<qint64, qint64> selected, const QString &quote,
                   const QString &contents, const QString &author, const QDateTime &date, const QString &pageText)
    {
        // The line of page text before the struck passage.
        QString context;
        const QString &text = page.text.text();
        qint64 start = selected.first;
        // The quote was trimmed by capped(), so the context must run up to its first visible
        // character, past any white space the selection began with.
        while (start < selected.second && text.at(start).isSpace())
            ++start;
        if (start <= text.size()) {
            // Takes the last line that isn't empty: for "One.\nTwo three" with "three" struck,
            // start is 9 and the context is "Two ". A strike at the start of a line gets the line
            // before it.
            const QStringList pieces =
                text.left(start).split(QRegularExpression(QStringLiteral("[\\n\\r\\x{2028}\\x{2029}]")),
                                       Qt::SkipEmptyParts);
            context = pieces.isEmpty() ? text.left(start) : pieces.last();
        }
        const QString where =
            QCoreApplication::translate("PdfReviewImport", "(suggested deletion on p. %1, \u201C%2\u201D)").arg(pageText, quote)
            + u' ';
        const std::optional<Located> found = PassageLocating::locatePassage(m_model, quote, context, &m_views);
        if (!found) {
            note(where + (contents.isEmpty() ? QCoreApplication::translate("PdfReviewImport", "The passage was not found in the manuscript.") : contents),
                 author, date);
            return;
        }
        const QString current = m_model.documentText(found->documentID);
        const WordReview::Change change{author, date, quote, QString(), context, QString()};
        // Checked before the plain test, so a deletion already marked by an earlier import is
        // skipped and not turned into a note.
        if (ReviewImportChecks::isChangeAlreadyPresent(change, found->range, current)) {
            ++m_counts.skipped;
            return;
        }
        // A range with review markup inside or across it is left alone, because wrapping it again
        // would nest or break that markup; it becomes a note below.
        if (found->plain && found->range.length > 0 && found->range.end() <= current.size()) {
            // Wraps the manuscript's own characters, not the PDF's quote: the two may differ in
            // line breaks and spaces, and the quote may have been shortened.
            const QString marked = CriticMarkup::attributeChanges(
                CriticMarkup::suggestion(current.mid(found->range.location, found->range.length), QString()), author);
            QString updated = current;
            updated.replace(found->range.location, found->range.length, marked);
            m_model.setDocumentText(updated, found->documentID);
            ++m_counts.deletions;
            // The remark is filed after the marked text is stored. The note may go into the same
            // document, and storing `updated` later would overwrite it.
            if (!contents.isEmpty())
                note(QCoreApplication::translate("PdfReviewImport", "(note on suggested deletion \u201C%1\u201D) %2")
                         .arg(quote, contents),
                     author, date);
            return;
        }
        note(where + (contents.isEmpty() ? QCoreApplication::translate("PdfReviewImport", "The passage could not safely be marked in place.") : contents),
             author, date);
    }

    // Places inserted text by the words around the caret: first by the page text before it, then
    // by the text after it. The caller ensures that contents isn't empty.
    void caret(const PdfPage &page, const PdfAnnotation &a, const QString &contents, const QString &author,
               const QDateTime &date, const QString &pageText)
    {
        const QString &text = page.text.text();
        const QPointF centre = a.bounds.center();
        qint64 index = page.text.characterIndexAt(centre);
        std::optional<Located> found;
        std::optional<qint64> offset;
        if (index >= 0 && index <= text.size()) {
            if (index < text.size()) {
                const std::optional<QRectF> bounds = page.text.characterBounds(index);
                // A caret right of the character's centre belongs after that character: with a
                // centre at x 100 and the caret at 103, the index moves on by one.
                if (bounds && bounds->center().x() < centre.x())
                    ++index;
            }
            // An empty quote asks for the point right after the context, so the location found is
            // the insertion point itself.
            found = PassageLocating::locatePassage(m_model, QString(), text.left(index), &m_views);
            if (found) {
                offset = found->range.location;
            } else {
                const QString rest = text.mid(index);
                // Longest piece first, since a short one is likelier to match the wrong place.
                // Pieces with fewer than 8 characters besides white space are passed over as too
                // common. The start of the match is the insertion point.
                for (const qsizetype length : {120, 80, 60, 40, 30, 20, 15}) {
                    const QString piece = rest.left(length);
                    if (ReviewDocuments::withoutWhitespace(piece).size() < 8)
                        continue;
                    found = PassageLocating::locatePassage(m_model, piece, QString(), &m_views);
                    if (found) {
                        offset = found->range.location;
                        break;
                    }
                }
            }
        }
        const QString current = found ? m_model.documentText(found->documentID) : QString();
        // Also reached when no character lies near the caret, as nothing was searched for then.
        if (!found || !offset || *offset < 0 || *offset > current.size()) {
            note(QCoreApplication::translate("PdfReviewImport", "(inserted text on p. %1) %2").arg(pageText, contents),
                 author, date);
            return;
        }
        // The adjusted index serves both the duplicate check and the insertion, so an earlier
        // import of the same caret is looked for where it would have been put.
        const qint64 at = ReviewImportChecks::safeInsertionIndex(*offset, current);
        const WordReview::Change change{author, date, QString(), contents, text.left(std::max<qint64>(index, 0)),
                                        QString()};
        if (ReviewImportChecks::isChangeAlreadyPresent(change, TextRange(at, 0), current)) {
            ++m_counts.skipped;
            return;
        }
        QString inserted = contents;
        // Keeps words from running together: "old" put right after "red" in "red car" becomes "
        // old", and put right before "car" becomes "old ". Punctuation such as a comma gets no
        // space before it.
        if (isWordCharacter(inserted.front()) && at > 0 && isWordCharacter(current.at(at - 1)))
            inserted.prepend(u' ');
        if (!inserted.back().isSpace() && at < current.size() && isWordCharacter(current.at(at)))
            inserted.append(u' ');
        QString updated = current;
        updated.insert(at, CriticMarkup::attributeChanges(CriticMarkup::suggestion(QString(), inserted), author));
        m_model.setDocumentText(updated, found->documentID);
        ++m_counts.additions;
    }

    ProjectModel &m_model;
    QString m_fileName;
    Counts m_counts;
    // One set of each document's searched forms for the whole run; an entry
    // is made again when the import itself changed that document.
    PassageLocating::ProjectionCache m_views;
};

} // namespace

// Picks the document that takes unanchored notes: the first selected item in binder order if it is
// a text document, otherwise the first review document, or none when there are no documents.
std::optional<QUuid> unanchoredNoteTarget(ProjectModel &model)
{
    const QList<BinderItem> documents = ReviewDocuments::documents(model);
    const IdSet &selection = model.editorSelection();
    for (const auto &[item, depth] : model.root().flattened(0)) {
        Q_UNUSED(depth);
        if (!selection.contains(item.id))
            continue;
        if (!item.isFolder && !item.isResource)
            return item.id;
        // Only the first selected item counts; if it is a folder or resource, later selected ones
        // aren't tried.
        break;
    }
    if (documents.isEmpty())
        return std::nullopt;
    return documents.first().id;
}

// Appends the note to the target document unless some review document already holds it. Author and
// body decide, white space aside; the date isn't compared, so annotations without a date, stamped
// anew on each import, are still recognised.
NoteOutcome addUnanchoredNote(ProjectModel &model, const QString &note, const QString &author, const QDateTime &date)
{
    const QString bare = ReviewDocuments::withoutWhitespace(note);
    const QString name = InlineComments::cleanAuthor(author);
    for (const BinderItem &item : ReviewDocuments::documents(model)) {
        const QString text = model.documentText(item.id);
        // Parsing is spared for texts that hold no comment opener at all.
        if (!text.contains(QLatin1StringView("{>>")))
            continue;
        for (const InlineComment &comment : InlineComments::parse(text))
            if (comment.hasNoQuote() && comment.author == name
                && ReviewDocuments::withoutWhitespace(comment.body) == bare)
                return NoteOutcome::duplicate;
    }
    const std::optional<QUuid> target = unanchoredNoteTarget(model);
    if (!target)
        return NoteOutcome::noTarget;
    const QString text = model.documentText(*target);
    // Sets the note off by one blank line: "End." gets two line breaks, "End.\n" gets one, and an
    // empty text or one already ending in a blank line gets none.
    QString separator = QStringLiteral("\n\n");
    if (text.isEmpty() || text.endsWith(QLatin1StringView("\n\n")))
        separator.clear();
    else if (text.endsWith(u'\n'))
        separator = QStringLiteral("\n");
    model.setDocumentText(text + separator + InlineComments::commentMarkup(name, date, note, false), *target);
    return NoteOutcome::added;
}

// Uses one Run for all pages, so tallies and cached views span the whole import. `imported` may be
// null; page numbers shown to the user start at 1.
QString importPages(ProjectModel &model, const QList<PdfPage> &pages, const QString &fileName, bool *imported)
{
    Run run(model, fileName);
    for (qsizetype p = 0; p < pages.size(); ++p)
        for (const PdfAnnotation &annotation : pages[p].annotations)
            run.annotation(pages[p], int(p + 1), annotation);
    if (imported)
        *imported = importedAnything(run.counts());
    return report(run.counts(), fileName);
}

void importPDFReview(ProjectModel &model, const QString &path)
{
    const QString fileName = QFileInfo(path).fileName();
    const std::optional<QList<PdfPage>> pages = readPdfPages(path, longestNote + 1);
    // No value means the file couldn't be read; a readable PDF without annotations goes on and
    // gets its message from report().
    if (!pages) {
        model.presentError(QCoreApplication::translate("PdfReviewImport", "Could not open \u201C%1\u201D as a PDF.").arg(fileName));
        return;
    }
    // What came in is told as information; a PDF that brought nothing is
    // told as a warning.
    bool imported = false;
    const QString message = importPages(model, *pages, fileName, &imported);
    if (imported)
        model.presentInformation(QCoreApplication::translate("PdfReviewImport", "PDF Review Imported"), message);
    else
        model.presentError(message);
}

} // namespace PdfReviewImport
} // namespace velto
