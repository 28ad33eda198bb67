/*
 * Builds small Word packages in memory, or on disk, out of XML fragments that a test supplies. The
 * caller fills a WordParts, wordPackage wraps each fragment in its root element and pairs it with
 * its path in the package, and writeWordPackage hands that list to MiniZip. The fragments are
 * inserted as UTF-8 without escaping, so they must already be well-formed XML, with entities such
 * as &amp; written out. Nothing here checks them, which also lets a test build a damaged part on
 * purpose.
 */
#pragma once

// Small Word packages for the review tests, written as a word processor
// writes them: the document part around a body, and the comment parts given.

#include "app/archive/MiniZip.h"

#include <QList>
#include <QString>

namespace velto::testing {

struct WordParts {
    QString body;            // the paragraphs inside w:body
    QString comments;        // the w:comment elements, or "" for no comments part
    QString extended;        // the w15:commentEx elements, or ""
};

inline QList<MiniZip::Entry> wordPackage(const WordParts &parts)
{
    // Each part's root element declares the same three prefixes, so a fragment can use w:, w14:
    // and w15: names in the body or in the comments without declaring them itself.
    const QByteArray w = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
                         "xmlns:w14=\"http://schemas.microsoft.com/office/word/2010/wordml\" "
                         "xmlns:w15=\"http://schemas.microsoft.com/office/word/2012/wordml\"";
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>";
    // These four entries are in every package. The document's relationships come with rId9, an
    // external hyperlink, beside the link to the comments part.
    QList<MiniZip::Entry> entries{
        {QStringLiteral("[Content_Types].xml"),
         head + "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                "<Override PartName=\"/word/document.xml\" ContentType=\"application/"
                "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
                "<Override PartName=\"/word/comments.xml\" ContentType=\"application/"
                "vnd.openxmlformats-officedocument.wordprocessingml.comments+xml\"/></Types>"},
        {QStringLiteral("_rels/.rels"),
         head + "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
                "officeDocument\" Target=\"word/document.xml\"/></Relationships>"},
        {QStringLiteral("word/_rels/document.xml.rels"),
         head + "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
                "comments\" Target=\"comments.xml\"/><Relationship Id=\"rId9\" Type=\"http://schemas.openxmlformats.org/"
                "officeDocument/2006/relationships/hyperlink\" Target=\"https://example.org/\" "
                "TargetMode=\"External\"/></Relationships>"},
        {QStringLiteral("word/document.xml"),
         head + "<w:document " + w + "><w:body>" + parts.body.toUtf8() + "</w:body></w:document>"},
    };
    // Empty text leaves the part out altogether, rather than writing an empty w:comments element.
    if (!parts.comments.isEmpty())
        entries.append({QStringLiteral("word/comments.xml"),
                         head + "<w:comments " + w + ">" + parts.comments.toUtf8() + "</w:comments>"});
    if (!parts.extended.isEmpty())
        entries.append({QStringLiteral("word/commentsExtended.xml"),
                         head + "<w15:commentsEx " + w + ">" + parts.extended.toUtf8() + "</w15:commentsEx>"});
    return entries;
}

// Returns false when MiniZip reports a failed write, so a test can assert on the result before it
// reads the file at path.
inline bool writeWordPackage(const WordParts &parts, const QString &path)
{
    return MiniZip::writeArchive(wordPackage(parts), path).ok();
}

} // namespace velto::testing
