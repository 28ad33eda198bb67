/*
 * Turns messages into length-prefixed frames and back. encode has writeFields stream the fields
 * into a body and puts the length in front; decode cuts whole frames out of a growing buffer and
 * has readFields rebuild each message. Nothing in a body names its fields, so writeFields and
 * readFields must keep the same order and integer widths for each kind. Read errors gather in the
 * stream's status, which readFields checks before it hands out a message.
 */
#include "app/pdf/reader/PdfReaderProtocol.h"

#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

#include <cstring>

namespace velto::PdfReaderProtocol {

namespace {

// Narrowed to float, so a box that comes back may differ from the one sent in its last digits.
void writeRect(QDataStream &out, const QRectF &rect)
{
    out << float(rect.x()) << float(rect.y()) << float(rect.width()) << float(rect.height());
}

QRectF readRect(QDataStream &in)
{
    float x = 0, y = 0, w = 0, h = 0;
    in >> x >> y >> w >> h;
    return QRectF(x, y, w, h);
}

void writeHighlight(QDataStream &out, const PdfHighlight &h)
{
    out << qint64(h.id) << qint32(h.page);
    writeRect(out, h.bounds);
    out << h.contents << h.textUnder;
}

PdfHighlight readHighlight(QDataStream &in)
{
    PdfHighlight h;
    qint64 id = 0;
    qint32 page = 0;
    in >> id >> page;
    h.id = id;
    h.page = page;
    h.bounds = readRect(in);
    in >> h.contents >> h.textUnder;
    return h;
}

void writePicture(QDataStream &out, const QImage &picture)
{
    // Brings any picture to four bytes a pixel, which is what the row length below and readPicture
    // count on. A null picture stays null and is sent as 0 by 0.
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    out << qint32(image.width()) << qint32(image.height());
    for (int y = 0; y < image.height(); ++y)
        out.writeRawData(reinterpret_cast<const char *>(image.constScanLine(y)), image.width() * 4);
}

QImage readPicture(QDataStream &in)
{
    qint32 width = 0, height = 0;
    in >> width >> height;
    // Checked before memory is taken for the picture. The product is made in 64 bits: 65536 by
    // 65536 would wrap to 0 in 32 and pass.
    if (width <= 0 || height <= 0 || qint64(width) * height > maxPicturePixels) {
        // A size of 0 by 0 is a valid null picture. Other refused sizes mark the stream, since the
        // null image returned here would otherwise look the same to readFields.
        if (width != 0 || height != 0)
            in.setStatus(QDataStream::ReadCorruptData);
        return {};
    }
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        in.setStatus(QDataStream::ReadCorruptData);
        return {};
    }
    for (int y = 0; y < height; ++y) {
        if (in.readRawData(reinterpret_cast<char *>(image.scanLine(y)), width * 4) != width * 4) {
            in.setStatus(QDataStream::ReadPastEnd);
            return {};
        }
    }
    return image;
}

void writeFields(QDataStream &out, const Message &m)
{
    out << quint8(m.kind) << quint64(m.request);
    switch (m.kind) {
    case Kind::open:
        out << m.path;
        break;
    case Kind::pageText:
        out << qint32(m.page);
        break;
    case Kind::render:
        out << qint32(m.page) << m.scale;
        break;
    case Kind::search:
        out << m.text;
        break;
    case Kind::addHighlight:
        writeHighlight(out, m.highlight);
        out << m.colour << m.author;
        break;
    case Kind::removeHighlight:
        out << qint64(m.highlight.id);
        break;
    case Kind::save:
        break;
    case Kind::opened:
        out << qint32(m.pageSizes.size());
        for (const QSizeF &size : m.pageSizes)
            out << size.width() << size.height();
        out << qint32(m.highlights.size());
        for (const PdfHighlight &h : m.highlights)
            writeHighlight(out, h);
        break;
    case Kind::failed:
        out << m.text;
        break;
    case Kind::pageTextReply:
        out << qint32(m.page) << qint32(m.words.size());
        for (const PdfPageText::Word &word : m.words) {
            out << word.text << word.spaceAfter << qint32(word.characters.size());
            for (const QRectF &box : word.characters)
                writeRect(out, box);
        }
        break;
    case Kind::image:
        out << qint32(m.page) << m.scale;
        writePicture(out, m.picture);
        break;
    case Kind::searchHits:
        out << m.finished << qint32(m.hits.size());
        for (const Message::Hit &hit : m.hits)
            out << qint32(hit.page) << qint64(hit.index) << qint64(hit.length);
        break;
    case Kind::saved:
        out << m.finished << m.text;
        break;
    }
}

// Bounds a count by the bytes that remain, before a loop trusts it. With 200 bytes left and items
// of at least 16, a count of 12 needs 192 and passes, while 13 needs 208 and fails. Items may be
// longer than smallestItem, so the status still has to be checked after reading.
bool countFits(qint32 count, const QDataStream &in, qint64 smallestItem)
{
    return count >= 0 && qint64(count) * smallestItem <= in.device()->bytesAvailable();
}

std::optional<Message> readFields(QDataStream &in)
{
    Message m;
    quint8 kind = 0;
    quint64 request = 0;
    in >> kind >> request;
    // The byte may match no enumerator, 50 for instance; such a value falls to the default case
    // and is refused.
    m.kind = Kind(kind);
    m.request = request;
    qint32 page = 0, count = 0;
    switch (m.kind) {
    case Kind::open:
        in >> m.path;
        break;
    case Kind::pageText:
        in >> page;
        m.page = page;
        break;
    case Kind::render:
        in >> page >> m.scale;
        m.page = page;
        break;
    case Kind::search:
        in >> m.text;
        break;
    case Kind::addHighlight:
        m.highlight = readHighlight(in);
        in >> m.colour >> m.author;
        break;
    case Kind::removeHighlight: {
        qint64 id = 0;
        in >> id;
        m.highlight.id = id;
        break;
    }
    case Kind::save:
        break;
    case Kind::opened:
        in >> count;
        // Two doubles of 8 bytes each make 16.
        if (!countFits(count, in, 16))
            return std::nullopt;
        for (qint32 i = 0; i < count; ++i) {
            double w = 0, h = 0;
            in >> w >> h;
            m.pageSizes.append(QSizeF(w, h));
        }
        in >> count;
        if (!countFits(count, in, 28))
            return std::nullopt;
        for (qint32 i = 0; i < count; ++i)
            m.highlights.append(readHighlight(in));
        break;
    case Kind::failed:
        in >> m.text;
        break;
    case Kind::pageTextReply:
        in >> page >> count;
        m.page = page;
        // The shortest word is an empty text (its 4-byte length), one byte for the flag and a
        // 4-byte box count: 9 bytes.
        if (!countFits(count, in, 9))
            return std::nullopt;
        // Words vary in length, so the count may pass and the data still run out; the status ends
        // the loop at the first failed read.
        for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
            PdfPageText::Word word;
            qint32 boxes = 0;
            in >> word.text >> word.spaceAfter >> boxes;
            if (!countFits(boxes, in, 16))
                return std::nullopt;
            for (qint32 b = 0; b < boxes; ++b)
                word.characters.append(readRect(in));
            m.words.append(word);
        }
        break;
    case Kind::image:
        in >> page >> m.scale;
        m.page = page;
        m.picture = readPicture(in);
        break;
    case Kind::searchHits:
        in >> m.finished >> count;
        // A page of 4 bytes and two numbers of 8 make 20.
        if (!countFits(count, in, 20))
            return std::nullopt;
        for (qint32 i = 0; i < count; ++i) {
            qint32 hitPage = 0;
            qint64 index = 0, length = 0;
            in >> hitPage >> index >> length;
            m.hits.append({hitPage, index, length});
        }
        break;
    case Kind::saved:
        in >> m.finished >> m.text;
        break;
    default:
        return std::nullopt;
    }
    // A failed status stays until it is reset, so one check here covers each read above.
    if (in.status() != QDataStream::Ok)
        return std::nullopt;
    return m;
}

} // namespace

QByteArray encode(const Message &message)
{
    QByteArray body;
    {
        QDataStream out(&body, QIODevice::WriteOnly);
        // Both sides must set the same version, as it decides how Qt's own types are laid out in
        // the stream.
        out.setVersion(QDataStream::Qt_6_0);
        writeFields(out, message);
    }
    QByteArray frame(4, '\0');
    // A save message has a body of 1 + 8 = 9 bytes, so its frame is 00 00 00 09 and 13 bytes in
    // all.
    qToBigEndian(quint32(body.size()), frame.data());
    return frame + body;
}

QList<Message> decode(QByteArray &buffer, bool *broken)
{
    QList<Message> messages;
    *broken = false;
    qsizetype offset = 0;
    while (buffer.size() - offset >= 4) {
        const quint32 length = qFromBigEndian<quint32>(buffer.constData() + offset);
        // Checked before waiting for the rest, or a senseless length would have the caller gather
        // bytes without end.
        if (qint64(length) > maxFrameBytes) {
            *broken = true;
            break;
        }
        if (buffer.size() - offset - 4 < qsizetype(length))
            break;
        // Shares the buffer's memory instead of copying it, so the buffer must not change while
        // frames are read; that is why used bytes are removed once, after the loop.
        const QByteArray body = QByteArray::fromRawData(buffer.constData() + offset + 4, length);
        QDataStream in(body);
        in.setVersion(QDataStream::Qt_6_0);
        const std::optional<Message> message = readFields(in);
        // Moves by the stated length, whatever readFields consumed, which keeps the next frame's
        // start right.
        offset += 4 + qsizetype(length);
        if (!message) {
            *broken = true;
            break;
        }
        messages.append(*message);
    }
    // An unfinished frame stays at the front for the next call: of 20 bytes holding one frame of
    // 13, the last 7 are kept.
    buffer.remove(0, offset);
    return messages;
}

} // namespace velto::PdfReaderProtocol
