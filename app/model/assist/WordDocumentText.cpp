/*
 * Loads a package under a size limit, finds its main XML part by name and streams through that
 * part to collect the text. A failure in the file, the zip or the XML gives nullopt rather than
 * part of the text, while a valid part without text gives an empty string.
 */
#include "app/model/assist/WordDocumentText.h"

#include "VeltoCore/foundation/BoundedRead.h"
#include "app/archive/MiniZip.h"

#include <QXmlStreamReader>

namespace velto::WordDocumentText {

std::optional<QString> fromDocumentXml(const QByteArray &xml)
{
    QXmlStreamReader reader(xml);
    QString text;
    bool inText = false;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            const QStringView name = reader.name();
            // name() is the local name, so "w:t" arrives here as "t".
            if (name == u"t")
                inText = true;
            else if (name == u"tab")
                text += u'\t';
            else if (name == u"br" || name == u"cr")
                text += u'\n';
            break;
        }
        case QXmlStreamReader::EndElement: {
            const QStringView name = reader.name();
            if (name == u"t")
                inText = false;
            else if (name == u"p")
                text += u'\n';
            break;
        }
        case QXmlStreamReader::Characters:
            // Text outside a "t" element, such as indentation between tags or field codes, is left
            // out.
            if (inText)
                text += reader.text();
            break;
        default:
            break;
        }
    }
    // atEnd is also true after an error, so only this test tells broken XML from a finished read.
    if (reader.hasError())
        return std::nullopt;
    return text;
}

std::optional<QString> read(const QString &path)
{
    const std::optional<QByteArray> package = BoundedRead::bytes(path, packageLimit);
    if (!package)
        return std::nullopt;
    MiniZip::ReadLimits limits;
    limits.maximumEntries = 10000;
    limits.maximumTotalBytes = packageLimit;
    const Result<QList<MiniZip::Entry>> entries = MiniZip::readEntries(*package, limits);
    if (!entries)
        return std::nullopt;
    for (const MiniZip::Entry &entry : *entries) {
        if (entry.name == u"word/document.xml" && !entry.isSymbolicLink)
            return fromDocumentXml(entry.data);
    }
    return std::nullopt;
}

} // namespace velto::WordDocumentText
