/*
 * Pins the bytes of the wire format and the way bad input is reported. The first test drives the
 * Lib0 reader and writer directly; the others work on whole YWireMessage frames and on the
 * presence JSON and clocks that awareness messages carry. Expected bytes are written as hex, so a
 * change of layout shows up as a text difference, while the round trips at the end of the frame
 * test compare decoded messages as values.
 */
#include "VeltoCore/live/Lib0.h"
#include "VeltoCore/live/YWireMessage.h"

#include <gtest/gtest.h>

#include <limits>

using namespace velto;

namespace {

QByteArray varuint(std::uint64_t value)
{
    Lib0::Writer writer;
    writer.writeVarUint(value);
    return writer.take();
}

// Decodes a frame that must be refused and returns its error. EXPECT_TRUE records a failure
// without stopping the test, so the default value keeps std::get from throwing when the frame
// decodes after all.
YWireError errorOf(const QByteArray &frame)
{
    auto decoded = YWireMessage::decode(frame);
    EXPECT_TRUE(std::holds_alternative<YWireError>(decoded)) << frame.toHex().constData();
    return std::holds_alternative<YWireError>(decoded) ? std::get<YWireError>(decoded) : YWireError{};
}

YWireMessage messageOf(const QByteArray &frame)
{
    auto decoded = YWireMessage::decode(frame);
    EXPECT_TRUE(std::holds_alternative<YWireMessage>(decoded)) << frame.toHex().constData();
    return std::holds_alternative<YWireMessage>(decoded) ? std::get<YWireMessage>(decoded) : YWireMessage{};
}

} // namespace

TEST(Lib0, VarUintTable)
{
    // Seven bits go in each byte, lowest first, with the top bit set while more follow. 300 is 2 *
    // 128 + 44, so it gives 2c with the top bit, ac, and then 02. The largest value fills nine
    // bytes with 63 bits and leaves one bit for a tenth.
    const std::pair<std::uint64_t, QByteArray> table[] = {
        {0, "00"}, {127, "7f"}, {128, "8001"}, {300, "ac02"}, {16384, "808001"},
        {std::numeric_limits<std::uint64_t>::max(), "ffffffffffffffffff01"},
    };
    for (const auto &[value, hex] : table) {
        EXPECT_EQ(varuint(value).toHex(), hex);
        const QByteArray bytes = QByteArray::fromHex(hex);
        Lib0::Reader reader(bytes);
        EXPECT_EQ(reader.readVarUint(), value);
        EXPECT_TRUE(reader.isAtEnd() && !reader.failed());
    }
    // Only bit 0 of a tenth byte counts; a tenth byte that continues is malformed.
    const QByteArray highBytes = QByteArray::fromHex("ffffffffffffffffff7f");
    Lib0::Reader high(highBytes);
    EXPECT_EQ(high.readVarUint(), std::numeric_limits<std::uint64_t>::max());
    const QByteArray overlongBytes = QByteArray::fromHex("ffffffffffffffffff80");
    Lib0::Reader overlong(overlongBytes);
    overlong.readVarUint();
    EXPECT_EQ(overlong.error(), Lib0::Error::malformed);
    // Both bytes announce another one, so the input ends inside the number: this is truncated, not
    // malformed, and the reader is left at the end.
    const QByteArray shortReadBytes = QByteArray::fromHex("ff80");
    Lib0::Reader shortRead(shortReadBytes);
    shortRead.readVarUint();
    EXPECT_EQ(shortRead.error(), Lib0::Error::truncated);
    EXPECT_TRUE(shortRead.isAtEnd());
    // A zero padded to two bytes is accepted, though the writer gives the shorter 00.
    const QByteArray paddedBytes = QByteArray::fromHex("8000");
    Lib0::Reader padded(paddedBytes);
    EXPECT_EQ(padded.readVarUint(), 0u);

    // The length 2 is right, but c3 opens a two-byte UTF-8 sequence that 28 cannot continue.
    const QByteArray badTextBytes = QByteArray::fromHex("02c328");
    Lib0::Reader badText(badTextBytes);
    badText.readVarString();
    EXPECT_EQ(badText.error(), Lib0::Error::malformed);
    // The length promises five bytes and one follows.
    const QByteArray longArrayBytes = QByteArray::fromHex("0501");
    Lib0::Reader longArray(longArrayBytes);
    longArray.readVarUint8Array();
    EXPECT_EQ(longArray.error(), Lib0::Error::truncated);
}

TEST(YWireMessage, FrameLayouts)
{
    EXPECT_EQ(YWireMessage::syncStep1({}).encode().toHex(), "000000");
    EXPECT_EQ(YWireMessage::queryAwareness().encode().toHex(), "03");
    // After type 01 comes the payload length 08, then one entry: client 5, clock 1 and a text of
    // four bytes, "null".
    EXPECT_EQ(YWireMessage::awareness({{5, 1, u"null"_qs}}).encode().toHex(), "0108010501046e756c6c");
    EXPECT_EQ(YWireMessage::awareness({}).encode().toHex(), "010100");
    EXPECT_EQ(YWireMessage::update(QByteArray::fromHex("0000")).encode().toHex(), "0002020000");

    // Bytes after a complete message are ignored, and a type padded to two bytes (8000) still
    // reads as 0.
    EXPECT_EQ(messageOf(QByteArray::fromHex("030909")).kind, YWireMessage::Kind::queryAwareness);
    EXPECT_EQ(messageOf(QByteArray::fromHex("80000000")), YWireMessage::syncStep1({}));
    EXPECT_EQ(messageOf(QByteArray::fromHex("010100")), YWireMessage::awareness({}));

    using K = YWireError::Kind;
    // The payload is read before the sync step is judged: without its length, step 5 counts as
    // truncated, and with an empty payload it is unknown. The number in the error is the unknown
    // step or message type.
    EXPECT_EQ(errorOf(QByteArray::fromHex("0005")), (YWireError{K::truncated, 0}));
    EXPECT_EQ(errorOf(QByteArray::fromHex("000500")), (YWireError{K::unknownMessage, 5}));
    EXPECT_EQ(errorOf(QByteArray::fromHex("02")), (YWireError{K::unknownMessage, 2}));
    EXPECT_EQ(errorOf(QByteArray()), (YWireError{K::truncated, 0}));
    // A state that is not UTF-8 spoils the whole frame.
    EXPECT_EQ(errorOf(QByteArray::fromHex("0106010501" "02c328")), (YWireError{K::malformed, 0}));

    // The 300 bytes need a two-byte length, and the accented letter and emoji make the UTF-8
    // length differ from the QString length.
    const YWireMessage samples[] = {
        YWireMessage::syncStep1(QByteArray::fromHex("010203")),
        YWireMessage::syncStep2(QByteArray(300, 'x')),
        YWireMessage::update(QByteArray::fromHex("0000")),
        YWireMessage::awareness({{1, 2, u"{\"a\":1}"_qs}, {4294967294u, 99, QStringLiteral("{\"n\":\"é😀\"}")}}),
        YWireMessage::queryAwareness(),
    };
    for (const YWireMessage &message : samples)
        EXPECT_EQ(messageOf(message.encode()), message);
}

TEST(YWireMessage, PresenceStatesAndClocks)
{
    EXPECT_EQ(presenceState(u"Ann"_qs, u"#8D8D8D"_qs),
              u"{\"user\":{\"name\":\"Ann\",\"color\":\"#8D8D8D\",\"colorLight\":\"#8D8D8D55\"}}");
    EXPECT_EQ(presenceStateWithCursor(u"A/B \"q\""_qs, u"#112233"_qs, -1, 12),
              u"{\"user\":{\"name\":\"A\\/B \\\"q\\\"\",\"color\":\"#112233\",\"colorLight\":\"#11223355\"},"
              u"\"offsetCursor\":{\"anchor\":-1,\"head\":12}}");

    // The clock rises before each message, so a start of 0 sends 1 first, and the removal takes
    // the next number too.
    LocalAwareness local{7, 0};
    EXPECT_EQ(local.awarenessMessage(u"{}"_qs).entries.front().clock, 1u);
    EXPECT_EQ(local.awarenessMessage(u"{}"_qs).entries.front().clock, 2u);
    const YWireMessage leaving = local.removalMessage();
    EXPECT_TRUE(leaving.entries.front().isRemoval());
    EXPECT_EQ(leaving.entries.front().clock, 3u);
}
