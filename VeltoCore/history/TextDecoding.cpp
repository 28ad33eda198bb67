#include "VeltoCore/history/TextDecoding.h"

#include <QStringDecoder>

namespace velto::TextDecoding {

namespace {

std::optional<QString> strictUtf8(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return QString();
    // Keep a leading BOM as U+FEFF rather than silently dropping it, so the
    // text round-trips to the same bytes.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// Qt's UTF-16 decoder passes a lone surrogate through unflagged.
bool hasUnpairedSurrogate(const QString &text)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate()) {
            if (i + 1 >= n || !text.at(i + 1).isLowSurrogate())
                return true;
            ++i;
        } else if (c.isLowSurrogate()) {
            return true;
        }
    }
    return false;
}

std::optional<QString> utf16WithMark(const QByteArray &bytes, Encoding *encoding = nullptr)
{
    if (bytes.size() < 2)
        return std::nullopt;
    const auto first = static_cast<unsigned char>(bytes[0]);
    const auto second = static_cast<unsigned char>(bytes[1]);
    bool bigEndian = false;
    if (first == 0xFE && second == 0xFF)
        bigEndian = true;
    else if (first == 0xFF && second == 0xFE)
        bigEndian = false;
    else
        return std::nullopt;

    const QByteArray body = bytes.mid(2);
    // An odd byte count cannot be UTF-16: fall through to Latin-1.
    if (body.size() % 2 != 0)
        return std::nullopt;
    QStringDecoder decoder(bigEndian ? QStringDecoder::Utf16BE : QStringDecoder::Utf16LE,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(body);
    // Not UTF-16 after all (an unpaired surrogate is as malformed as a bad
    // UTF-8 sequence): fall through to Latin-1, which keeps every byte.
    if (decoder.hasError() || hasUnpairedSurrogate(text))
        return std::nullopt;
    if (encoding)
        *encoding = bigEndian ? Encoding::Utf16BE : Encoding::Utf16LE;
    return text;
}

} // namespace

std::optional<QString> decode(const QByteArray &bytes)
{
    if (auto text = strictUtf8(bytes))
        return text;
    if (auto text = utf16WithMark(bytes))
        return text;
    return QString::fromLatin1(bytes);
}

Decoded decodeDetectingEncoding(const QByteArray &bytes)
{
    if (auto text = strictUtf8(bytes))
        return {std::move(*text), Encoding::Utf8};
    Encoding utf16 = Encoding::Utf16LE;
    if (auto text = utf16WithMark(bytes, &utf16))
        return {std::move(*text), utf16};
    return {QString::fromLatin1(bytes), Encoding::Latin1};
}

std::optional<QByteArray> encode(const QString &text, Encoding encoding)
{
    switch (encoding) {
    case Encoding::Utf8:
        return text.toUtf8();
    case Encoding::Latin1:
        for (QChar c : text)
            if (c.unicode() > 0xFF)
                return std::nullopt;
        return text.toLatin1();
    case Encoding::Utf16LE:
    case Encoding::Utf16BE: {
        const bool big = encoding == Encoding::Utf16BE;
        QByteArray bytes;
        bytes.reserve(2 + text.size() * 2);
        bytes.append(big ? "\xFE\xFF" : "\xFF\xFE", 2);
        for (QChar c : text) {
            const char high = char(c.unicode() >> 8), low = char(c.unicode() & 0xFF);
            bytes.append(big ? high : low);
            bytes.append(big ? low : high);
        }
        return bytes;
    }
    }
    return std::nullopt;
}

} // namespace velto::TextDecoding
