/*
 * Completes a Word package already on disk: the archive is read whole into a list of members,
 * edited in memory and written back in one call. finishWordFile carries the work in two passes
 * over that list, first the revisions in the body, then the comments part with its two
 * registrations. addComments takes the same path once it knows there are entries. A failed read
 * returns before anything is written.
 */
#include "app/model/compile/run/DocxComments.h"

#include "app/model/compile/run/DocxRevisions.h"
#include "app/model/review/ReviewDocuments.h"
#include "app/archive/MiniZip.h"

#include <QTextBoundaryFinder>

namespace velto::DocxComments {

namespace {

const QString commentsPart = QStringLiteral("word/comments.xml");
const QString documentPart = QStringLiteral("word/document.xml");
const QString contentTypesPart = QStringLiteral("[Content_Types].xml");
const QString relationshipsPart = QStringLiteral("word/_rels/document.xml.rels");
const QByteArray commentsContentType =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.comments+xml";
const QByteArray commentsRelationshipType =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/comments";

// Splitting an empty text still gives one piece, so a comment without words gets one empty
// paragraph. "a\nb" gives two.
QByteArray paragraphs(const QString &text)
{
    QByteArray xml;
    for (const QString &line : text.split(u'\n')) {
        const QString piece = ReviewDocuments::trimmedSpacesAndTabs(line);
        xml += "<w:p><w:r><w:t xml:space=\"preserve\">" + WordMarkup::xmlEscaped(piece).toUtf8() + "</w:t></w:r></w:p>";
    }
    return xml;
}

// Cuts at a grapheme boundary, so a letter with a combining accent or a character outside the
// basic plane stays whole, where left(1) could split it. Without a next boundary the finder
// answers -1 and the word is taken as it is.
QString firstCharacter(const QString &word)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, word);
    const qsizetype end = finder.toNextBoundary();
    return word.left(end < 0 ? word.size() : end);
}

} // namespace

QString initials(const QString &author)
{
    // Empty parts are skipped so that doubled spaces don't use up one of the two places: "First
    // Second Third" gives "FS".
    const QStringList words = author.split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty())
        return QStringLiteral("?");
    QString result;
    for (qsizetype i = 0; i < std::min<qsizetype>(2, words.size()); ++i)
        result += firstCharacter(words.at(i));
    return result;
}

QByteArray commentsXml(const QList<WordMarkup::CommentEntry> &entries)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                     "<w:comments xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">";
    for (const WordMarkup::CommentEntry &entry : entries) {
        xml += "<w:comment w:id=\"" + QByteArray::number(entry.id) + "\" w:author=\""
            + WordMarkup::xmlEscaped(entry.author).toUtf8() + "\" w:initials=\""
            + WordMarkup::xmlEscaped(initials(entry.author)).toUtf8() + "\"";
        // The date attribute is optional in the format, so an entry without a valid date simply
        // goes without it.
        if (entry.date.isValid())
            xml += " w:date=\"" + WordMarkup::wordDate(entry.date).toUtf8() + "\"";
        xml += ">" + paragraphs(entry.text) + "</w:comment>";
    }
    xml += "</w:comments>";
    return xml;
}

Status addComments(const QList<WordMarkup::CommentEntry> &entries, const QString &docxPath)
{
    // Stopping here also leaves the body's revisions as they are, whereas finishWordFile still
    // works on them when the list is empty.
    if (entries.isEmpty())
        return Status::success();
    return finishWordFile(entries, docxPath);
}

Status finishWordFile(const QList<WordMarkup::CommentEntry> &entries, const QString &docxPath)
{
    Result<QList<MiniZip::Entry>> read = MiniZip::readEntries(docxPath);
    if (!read)
        return read.failure();
    QList<MiniZip::Entry> members = read.value();
    bool revised = false;
    for (MiniZip::Entry &member : members) {
        if (member.name != documentPart)
            continue;
        const QString xml = QString::fromUtf8(member.data);
        const QString finished = DocxRevisions::finishedDocument(xml);
        // Comparing the texts, not just calling the function, is what later decides whether a file
        // without comments has to be written at all.
        if (finished != xml) {
            member.data = finished.toUtf8();
            revised = true;
        }
        break;
    }
    if (entries.isEmpty())
        return revised ? MiniZip::writeArchive(members, docxPath) : Status::success();
    bool hasComments = false;
    // With these flags only the first member of each name is edited; a second one of the same name
    // passes through unchanged.
    bool typesDone = false;
    bool relationshipsDone = false;
    for (MiniZip::Entry &member : members) {
        if (member.name == commentsPart && !hasComments) {
            // An existing comments part is replaced whole; nothing from it is merged with the
            // entries.
            member.data = commentsXml(entries);
            hasComments = true;
        } else if (member.name == contentTypesPart && !typesDone) {
            typesDone = true;
            // The check keeps a part that is already registered from being declared twice. The new
            // element goes in just before the closing tag.
            if (!member.data.contains("/word/comments.xml"))
                member.data.replace("</Types>", "<Override PartName=\"/word/comments.xml\" ContentType=\""
                                                    + commentsContentType + "\"/></Types>");
        } else if (member.name == relationshipsPart && !relationshipsDone) {
            relationshipsDone = true;
            // The target is relative to the folder of the document part, hence no "word/" in it,
            // unlike the absolute part name in the content types.
            if (!member.data.contains("relationships/comments"))
                member.data.replace("</Relationships>", "<Relationship Id=\"rIdVeltoComments\" Type=\""
                                                            + commentsRelationshipType
                                                            + "\" Target=\"comments.xml\"/></Relationships>");
        }
    }
    if (!hasComments)
        members.append({commentsPart, commentsXml(entries), false});
    return MiniZip::writeArchive(members, docxPath);
}

} // namespace velto::DocxComments
