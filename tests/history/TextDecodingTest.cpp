#include "VeltoCore/history/TextDecoding.h"

#include <QStringDecoder>
#include <gtest/gtest.h>

#include <optional>

using velto::TextDecoding::decode;

namespace {

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

QString latin1(std::initializer_list<int> values)
{
    return QString::fromLatin1(bytes(values));
}

} // namespace

TEST(TextDecoding, EmptyBufferIsEmptyText)
{
    const auto text = decode(QByteArray());
    ASSERT_TRUE(text.has_value());
    EXPECT_TRUE(text->isEmpty());
}

TEST(TextDecoding, DecisionOrder)
{
    struct Case {
        QByteArray input;
        QString expected;
    };
    const Case cases[] = {
        {bytes({0xFF, 0xFE, 0x41, 0x00}), QStringLiteral("A")},
        {bytes({0xFE, 0xFF, 0x00, 0x41}), QStringLiteral("A")},
        {bytes({0xFF}), QString(QChar(0xFF))},
        {bytes({0x63, 0x61, 0x66, 0xE9}), QStringLiteral("caf") + QChar(0xE9)},
        {bytes({0x63, 0x61, 0x66, 0xC3, 0xA9}), QStringLiteral("caf") + QChar(0xE9)},
        {bytes({0x41, 0x00, 0x42, 0x00}), QStringView(u"A\0B\0", 4).toString()},
        // An odd byte count after the mark is not UTF-16: Latin-1.
        {bytes({0xFF, 0xFE, 0x41}), QString(QChar(0xFF)) + QChar(0xFE) + QChar(0x41)},
        // A truncated UTF-8 sequence falls back to Latin-1.
        {bytes({0x61, 0xE2, 0x82}), QStringLiteral("a") + QChar(0xE2) + QChar(0x82)},
        // Astral characters in UTF-16 with a mark.
        {bytes({0xFF, 0xFE, 0x3D, 0xD8, 0x00, 0xDE}), QString::fromUtf8("\xF0\x9F\x98\x80")},
        {bytes({0xFE, 0xFF, 0xD8, 0x3D, 0xDE, 0x00}), QString::fromUtf8("\xF0\x9F\x98\x80")},
        // An unpaired surrogate is malformed UTF-16, like a bad UTF-8 sequence:
        // the bytes fall through to Latin-1 (lone high, lone low, high at the
        // end, low before high), little- and big-endian alike.
        {bytes({0xFF, 0xFE, 0x00, 0xD8}), latin1({0xFF, 0xFE, 0x00, 0xD8})},
        {bytes({0xFE, 0xFF, 0xD8, 0x00}), latin1({0xFE, 0xFF, 0xD8, 0x00})},
        {bytes({0xFF, 0xFE, 0x00, 0xDC, 0x41, 0x00}), latin1({0xFF, 0xFE, 0x00, 0xDC, 0x41, 0x00})},
        {bytes({0xFE, 0xFF, 0xDC, 0x00, 0x00, 0x41}), latin1({0xFE, 0xFF, 0xDC, 0x00, 0x00, 0x41})},
        {bytes({0xFF, 0xFE, 0x41, 0x00, 0x3D, 0xD8}), latin1({0xFF, 0xFE, 0x41, 0x00, 0x3D, 0xD8})},
        {bytes({0xFE, 0xFF, 0xDE, 0x00, 0xD8, 0x3D}), latin1({0xFE, 0xFF, 0xDE, 0x00, 0xD8, 0x3D})},
    };
    for (const Case &c : cases) {
        const auto text = decode(c.input);
        ASSERT_TRUE(text.has_value()) << c.input.toHex().constData();
        EXPECT_EQ(*text, c.expected) << c.input.toHex().constData();
    }
}

TEST(TextDecoding, Utf8ByteOrderMarkIsKept)
{
    const auto text = decode(bytes({0xEF, 0xBB, 0xBF, 0x68, 0x69}));
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, QString(QChar(0xFEFF)) + QStringLiteral("hi"));
}

TEST(TextDecoding, MalformedUtf8FallsBackToLatin1)
{
    // Overlong form, encoded surrogate and a scalar past U+10FFFF are not UTF-8.
    const QByteArray malformed[] = {bytes({0xC0, 0x80}), bytes({0xED, 0xA0, 0x80}), bytes({0xF4, 0x90, 0x80, 0x80})};
    for (const QByteArray &input : malformed) {
        const auto text = decode(input);
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(text->size(), input.size()) << input.toHex().constData();
        EXPECT_EQ(text->at(0).unicode(), static_cast<unsigned char>(input[0]));
    }
}

TEST(TextDecoding, EachEncodingGivesBackTheBytesItWasReadFrom)
{
    using velto::TextDecoding::Encoding;
    const struct {
        QByteArray input;
        Encoding encoding;
    } cases[] = {
        {QByteArray("caf\xC3\xA9\r\n"), Encoding::Utf8},
        {bytes({0xEF, 0xBB, 0xBF, 0x68, 0x69}), Encoding::Utf8},
        {QByteArray("caf\xE9"), Encoding::Latin1},
        {bytes({0xFF, 0xFE, 0x3D, 0xD8, 0x00, 0xDE, 0x61, 0x00}), Encoding::Utf16LE},
        {bytes({0xFE, 0xFF, 0x00, 0x61, 0x00, 0xE9}), Encoding::Utf16BE},
    };
    for (const auto &c : cases) {
        const auto decoded = velto::TextDecoding::decodeDetectingEncoding(c.input);
        EXPECT_EQ(decoded.encoding, c.encoding) << c.input.toHex().constData();
        EXPECT_EQ(velto::TextDecoding::encode(decoded.text, decoded.encoding), c.input) << c.input.toHex().constData();
    }
    // Latin-1 cannot hold what it never had.
    EXPECT_FALSE(velto::TextDecoding::encode(QStringLiteral("\u2014"), Encoding::Latin1).has_value());
}

namespace {

// What one call of Qt's strict decoder makes of the bytes, or nothing where
// they are not UTF-8: the text a long file must decode to as a short one does.
std::optional<QString> decodedAtOnce(const QByteArray &input)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(input);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// `piece` repeated until the bytes reach `size`, cut there (a cut can split
// a character) or, with `whole`, at the last whole piece before it.
QByteArray repeated(const QByteArray &piece, qsizetype size, bool whole)
{
    QByteArray out;
    while (out.size() + piece.size() <= size)
        out += piece;
    if (!whole)
        out += piece.left(size - out.size());
    return out;
}

} // namespace

// Long files are decoded into memory made ready before the decoding, sized
// by a count of their bytes: every kind of character, at sizes on both sides
// of where that starts and across the count's sixty-four-byte steps, decodes
// exactly as a short file does, and bytes that are not UTF-8 still fall back
// to Latin-1 wherever they are.
TEST(TextDecoding, LongFilesDecodeAsShortOnes)
{
    const QByteArray pieces[] = {
        QByteArray("Line of plain words\n"),
        QByteArray("Line ending in CR LF\r\n"),
        QByteArray("caf\xC3\xA9 composed, cafe\xCC\x81 decomposed\n"),
        QByteArray("\xE2\x80\x94 dash \xE2\x82\xAC euro \xE4\xB8\xAD\n"),
        QByteArray("astral \xF0\x9F\x98\x80\xF0\x9F\x93\x96 pair\xE2\x80\xA8"),
        QByteArray("\xC2\x85\xE2\x80\xA9\x0B\x0C\r"),
    };
    const qsizetype sizes[] = {0, 63, 64, 4031, 4032, 4033, 16383, 16384, 16385, 40000, 262147};
    for (const QByteArray &piece : pieces) {
        for (const qsizetype size : sizes) {
            for (const bool whole : {true, false}) {
                const QByteArray input = repeated(piece, size, whole);
                const std::optional<QString> expected = decodedAtOnce(input);
                const auto text = decode(input);
                ASSERT_TRUE(text.has_value());
                const QString where = QStringLiteral("%1 bytes of %2").arg(input.size()).arg(QString::fromLatin1(piece.toHex()));
                if (expected)
                    EXPECT_EQ(*text, *expected) << qPrintable(where);
                else // a cut character: the bytes are not UTF-8
                    EXPECT_EQ(*text, QString::fromLatin1(input)) << qPrintable(where);
            }
        }
    }
    // A long text with a byte-order mark keeps it; one byte that is not
    // UTF-8 at its start, middle or end turns the whole file to Latin-1.
    const QByteArray text = repeated(pieces[2], 100000, true);
    const auto marked = decode(bytes({0xEF, 0xBB, 0xBF}) + text);
    ASSERT_TRUE(marked.has_value());
    EXPECT_EQ(*marked, QChar(0xFEFF) + *decodedAtOnce(text));
    for (const qsizetype at : {qsizetype(0), text.size() / 2, text.size()}) {
        QByteArray broken = text;
        broken.insert(at, char(0xFF));
        EXPECT_EQ(decode(broken), QString::fromLatin1(broken)) << at;
    }
}
