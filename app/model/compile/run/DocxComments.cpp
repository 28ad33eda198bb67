#include "app/model/compile/run/DocxComments.h"

#include "app/references/zip/MiniZip.h"

namespace velto::DocxComments {

namespace {

const QString commentsPart = QStringLiteral("word/comments.xml");
const QString contentTypesPart = QStringLiteral("[Content_Types].xml");
const QString relationshipsPart = QStringLiteral("word/_rels/document.xml.rels");
const QByteArray commentsContentType =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.comments+xml";
const QByteArray commentsRelationshipType =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/comments";

QByteArray paragraphs(const QString &text)
{
    QByteArray xml;
    for (const QString &line : text.split(u'\n')) {
        xml += "<w:p><w:r><w:t xml:space=\"preserve\">" + WordMarkup::xmlEscaped(line).toUtf8() + "</w:t></w:r></w:p>";
    }
    return xml;
}

} // namespace

QByteArray commentsXml(const QList<WordMarkup::CommentEntry> &entries)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                     "<w:comments xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">";
    for (const WordMarkup::CommentEntry &entry : entries) {
        xml += "<w:comment w:id=\"" + QByteArray::number(entry.id) + "\" w:author=\""
            + WordMarkup::xmlEscaped(entry.author.isEmpty() ? QStringLiteral("Velto") : entry.author).toUtf8() + "\"";
        if (entry.date.isValid())
            xml += " w:date=\"" + entry.date.toUTC().toString(Qt::ISODate).toUtf8() + "\"";
        xml += ">" + paragraphs(entry.text) + "</w:comment>";
    }
    xml += "</w:comments>";
    return xml;
}

Status addComments(const QList<WordMarkup::CommentEntry> &entries, const QString &docxPath)
{
    if (entries.isEmpty())
        return Status::success();
    Result<QList<MiniZip::Entry>> read = MiniZip::readEntries(docxPath);
    if (!read)
        return read.failure();
    QList<MiniZip::Entry> members = read.value();
    bool hasComments = false;
    bool hasTypes = false;
    bool hasRelationships = false;
    for (MiniZip::Entry &member : members) {
        if (member.name == commentsPart) {
            member.data = commentsXml(entries);
            hasComments = true;
        } else if (member.name == contentTypesPart) {
            hasTypes = true;
            if (!member.data.contains("/word/comments.xml")) {
                const QByteArray override = "<Override PartName=\"/word/comments.xml\" ContentType=\""
                    + commentsContentType + "\"/>";
                const qsizetype end = member.data.lastIndexOf("</Types>");
                if (end < 0)
                    return Failure{QStringLiteral("The Word document's content types could not be read.")};
                member.data.insert(end, override);
            }
        } else if (member.name == relationshipsPart) {
            hasRelationships = true;
            if (!member.data.contains(commentsRelationshipType)) {
                const QByteArray relationship = "<Relationship Id=\"rIdVeltoComments\" Type=\""
                    + commentsRelationshipType + "\" Target=\"comments.xml\"/>";
                const qsizetype end = member.data.lastIndexOf("</Relationships>");
                if (end < 0)
                    return Failure{QStringLiteral("The Word document's relationships could not be read.")};
                member.data.insert(end, relationship);
            }
        }
    }
    if (!hasTypes || !hasRelationships)
        return Failure{QStringLiteral("The file is not a Word document (its package parts are missing).")};
    if (!hasComments)
        members.append({commentsPart, commentsXml(entries), false});
    return MiniZip::writeArchive(members, docxPath);
}

} // namespace velto::DocxComments
