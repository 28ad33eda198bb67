#include "VeltoCore/history/TextDecoding.h"

#include "VeltoCore/foundation/ProcessMemory.h"

#include <QStringDecoder>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace velto::TextDecoding {

namespace {

// At most the code units that well-formed UTF-8 `bytes` decode to: one for
// every byte that starts a character (a character beyond U+FFFF takes two,
// counted as one). Told before decoding so that only memory the text will
// fill is given in advance; sixty-four bytes are counted at a time where
// SSE2 is there (every x86-64), or the count would cost more than the
// decoding.
qsizetype leastUtf16Units(const QByteArray &bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype size = bytes.size();
    qsizetype units = size;
    qsizetype i = 0;
#if defined(__SSE2__)
    // As signed bytes, a continuation byte (0x80…0xBF) is below -64: each
    // match is a byte of 0xFF (minus one), and the sums of the counts'
    // bytes tell how many there were.
    const __m128i continuation = _mm_set1_epi8(-64);
    const __m128i zero = _mm_setzero_si128();
    const auto matches = [&](qsizetype at) {
        return _mm_cmplt_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p + at)), continuation);
    };
    while (i + 64 <= size) {
        // A round adds at most 4 to a byte of the counts: at most 63 rounds
        // between two sums, so none wraps.
        __m128i counts = zero;
        for (int round = 0; round < 63 && i + 64 <= size; ++round, i += 64) {
            counts = _mm_sub_epi8(counts, _mm_add_epi8(_mm_add_epi8(matches(i), matches(i + 16)),
                                                       _mm_add_epi8(matches(i + 32), matches(i + 48))));
        }
        const __m128i sums = _mm_sad_epu8(counts, zero);
        units -= qsizetype(_mm_cvtsi128_si64(sums)) + qsizetype(_mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums)));
    }
#endif
    for (; i < size; ++i)
        units -= qsizetype((p[i] & 0xC0) == 0x80);
    return units;
}

std::optional<QString> strictUtf8(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return QString();
    // Keep a leading BOM as U+FEFF rather than silently dropping it, so the
    // text round-trips to the same bytes.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    // The text is decoded into memory given in one call: a long file's text
    // (two bytes a character) is fresh memory, and page by page its faults
    // cost ten times the decoding itself.
    QString text(decoder.requiredSpace(bytes.size()), Qt::Uninitialized);
    if (size_t(bytes.size()) * sizeof(QChar) >= ProcessMemory::populatedBlocksFrom)
        ProcessMemory::populateForWriting(text.data(), size_t(leastUtf16Units(bytes)) * sizeof(QChar));
    const QChar *end = decoder.appendToBuffer(text.data(), bytes);
    if (decoder.hasError())
        return std::nullopt;
    text.truncate(end - text.constData());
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
