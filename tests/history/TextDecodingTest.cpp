#include "VeltoCore/history/TextDecoding.h"

#include <gtest/gtest.h>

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
