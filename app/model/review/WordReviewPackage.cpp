/*
 * Turns the unpacked members of a Word file into comment threads and, where the main document part
 * needs it, a second archive for the converter. The path overload unpacks under the caps and hands
 * the members to the list overload, which does the rest in memory. There, two tasks share the
 * decoded parts read-only and fill different fields of one package. The document's rewriting steps
 * build on each other, so their order matters, and the new archive is packed only after both tasks
 * end.
 */
#include "app/model/review/WordReviewPackage.h"

#include "app/model/review/WordChangeEdges.h"
#include "app/model/review/WordFormattingChanges.h"
#include "app/model/review/WordReviewComments.h"

#include "VeltoCore/foundation/ParallelFor.h"

#include <QCoreApplication>
#include <QStringDecoder>

namespace velto::WordReviewPackage {

namespace {

const QString documentPart = QStringLiteral("word/document.xml");

} // namespace

MiniZip::ReadLimits limits()
{
    MiniZip::ReadLimits caps;
    caps.maximumEntries = maximumEntries;
    caps.maximumTotalBytes = maximumBytes;
    caps.safeNamesOnly = true;
    return caps;
}

QString notWordText() { return QCoreApplication::translate("WordReviewPackage", "It isn't a Word document: it holds no word/document.xml."); }

std::optional<QString> part(const QList<MiniZip::Entry> &entries, const QString &name)
{
    for (const MiniZip::Entry &entry : entries) {
        if (entry.name != name)
            continue;
        // Stateless decoding makes a UTF-8 sequence cut off at the end of the data count as an
        // error instead of being held back for a next call.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = decoder.decode(entry.data);
        if (decoder.hasError())
            return std::nullopt;
        return text;
    }
    return std::nullopt;
}

Result<Package> readPackage(const QList<MiniZip::Entry> &entries)
{
    const std::optional<QString> document = part(entries, documentPart);
    // Looked up by name apart from the decoding: a missing part is a failure, while one that is
    // there but isn't UTF-8 still yields a package with its threads.
    const bool hasDocument = std::any_of(entries.cbegin(), entries.cend(),
                                         [](const MiniZip::Entry &entry) { return entry.name == documentPart; });
    if (!hasDocument)
        return Failure{notWordText()};
    Package package;
    const std::optional<QString> comments = part(entries, QStringLiteral("word/comments.xml"));
    std::optional<QString> rewritten;
    std::optional<WordReview::CommentMarks> marks;
    // The threads and the document's rewriting read the same parts and
    // write apart: on a long review each takes a good share of a second,
    // so they run side by side.
    ParallelFor::forEachIndex(2, 2, [&](qsizetype task) {
        if (task == 1) {
            package.threads = WordReview::readComments(
                comments, part(entries, QStringLiteral("word/commentsExtended.xml")),
                part(entries, QStringLiteral("word/commentsIds.xml")),
                part(entries, QStringLiteral("word/commentsExtensible.xml")),
                document ? std::optional<QSet<QString>>(WordReview::anchoredComments(*document)) : std::nullopt);
            return;
        }
        if (!document)
            return;
        rewritten = WordReview::scanDocument(*document);
        // Both rewritings below read the part's changes: found once, and
        // again only when the first one moved them.
        QList<WordReview::ElementAt> changes = WordReview::changeElements(rewritten.value_or(*document));
        // Works on the scanned text if the scan changed anything, else on the part as read. When
        // it returns a new text, the positions in the old list no longer fit, so the changes are
        // found again before the edges are marked.
        if (std::optional<QString> marksOut = WordReview::commentMarksOutOfChanges(rewritten.value_or(*document), changes)) {
            rewritten = std::move(marksOut);
            changes = WordReview::changeElements(*rewritten);
        }
        if (rewritten) {
            // A copy of the part already: marked where it stands.
            if (const std::optional<QChar> mark = WordReview::markChangeEdges(*rewritten, changes))
                package.blankMark = *mark;
        } else if (std::optional<WordReview::ProtectedEdges> edges = WordReview::protectChangeEdges(*document, changes)) {
            rewritten = std::move(edges->document);
            package.blankMark = edges->mark;
        }
        // Runs last, over the text with the earlier rewritings in it, so its document replaces
        // that text below and loses none of them.
        marks = WordReview::markPiledComments(rewritten.value_or(*document), comments);
    });
    if (!document)
        return package;
    // With nothing rewritten the archive isn't packed again, and `rewritten` stays empty.
    if (!rewritten && !marks)
        return package;
    QList<MiniZip::Entry> copy = entries;
    for (MiniZip::Entry &entry : copy)
        if (entry.name == documentPart) {
            entry.data = (marks ? marks->document : *rewritten).toUtf8();
            // Only the first member of that name is replaced, the same one `part` read.
            break;
        }
    if (marks)
        package.markedComments = std::move(marks->comments);
    Result<QByteArray> bytes = MiniZip::archiveBytes(copy);
    if (!bytes)
        return bytes.failure();
    package.rewritten = std::move(bytes.value());
    return package;
}

Result<Package> readPackage(const QString &path)
{
    Result<QList<MiniZip::Entry>> entries = MiniZip::readEntries(path, limits());
    if (!entries)
        return entries.failure();
    return readPackage(entries.value());
}

} // namespace velto::WordReviewPackage
