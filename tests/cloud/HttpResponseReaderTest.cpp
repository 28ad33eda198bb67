/*
 * Feeds hand-written HTTP answers to HttpResponseReader and checks how it finds the end of a body,
 * what it refuses and why, where its bounds lie and which header values it keeps. The reader
 * appends body bytes to a buffer its caller owns and shows its progress through its state, which
 * the feeding loops watch to know when to stop. The helper feed takes a fresh reader through one
 * answer, cut into pieces of a chosen size, and returns the outcome as a Read, so that the same
 * bytes can be compared across cuts.
 */
#include "VeltoCore/cloud/HttpResponseReader.h"

#include <gtest/gtest.h>

using namespace velto;

namespace {

// The fields are filled by position in feed's return, so their order has to match it.
struct Read {
    HttpResponseReader::State state;
    HttpResponseReader::Failure failure;
    int status = 0;
    QByteArray body;
    bool keeps = false;
};

// The bytes fed in pieces of `piece` bytes (0: all at once), then the end
// of the connection when `closes`.
Read feed(const QByteArray &bytes, qsizetype piece = 0, bool closes = false, HttpResponseReader::Limits limits = {})
{
    HttpResponseReader reader(limits);
    QByteArray body;
    // With `piece` 0 the step is the whole length, and at least 1 so that it cannot be zero for
    // empty input.
    const qsizetype step = piece > 0 ? piece : std::max<qsizetype>(1, bytes.size());
    // Stops at a failure but not at done, so any bytes left after a finished answer are still
    // handed over. The last piece is cut to what remains: 12 bytes in pieces of 7 go in as 7 and
    // 5.
    for (qsizetype at = 0; at < bytes.size() && reader.state() != HttpResponseReader::State::failed; at += step)
        reader.take(QByteArrayView(bytes).sliced(at, std::min(step, bytes.size() - at)), body);
    // A body without a length or chunks is complete only here, while one that still lacks bytes of
    // its stated length becomes malformed here.
    if (closes)
        reader.end();
    return {reader.state(), reader.failure(), reader.status(), body, reader.keepsConnection()};
}

using ReadState = HttpResponseReader::State;
using ReadFailure = HttpResponseReader::Failure;

} // namespace

// Each framing and each refusal, read whole and in every piece size a
// server may send (one byte at a time included): the same outcome.
TEST(HttpResponseReader, FramesAndRefusalsReadTheSameInAnyPieces)
{
    // The chunked row reads five bytes, passes over the extension, adds one byte and reads the
    // trailer after the zero chunk, giving hello! as the body. Where an interim 100 comes first,
    // the status expected is that of the 201 after it.
    const struct {
        const char *what;
        QByteArray bytes;
        bool closes;
        ReadState state;
        ReadFailure failure;
        int status;
        QByteArray body;
        // True where the answer marks its own end, speaks HTTP/1.1 and does not ask to close;
        // otherwise the connection cannot carry another answer.
        bool keeps;
    } cases[] = {
        {"a length", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello", false, ReadState::done, ReadFailure::none, 200, "hello", true},
        {"no body", "HTTP/1.1 204 No Content\r\nX: y\r\n\r\n", false, ReadState::done, ReadFailure::none, 204, "", true},
        {"lone line feeds", "HTTP/1.1 200 OK\nContent-Length: 2\n\nok", false, ReadState::done, ReadFailure::none, 200, "ok", true},
        {"chunks with extensions and a trailer",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5;x=1\r\nhello\r\n1\r\n!\r\n0\r\nT: 1\r\n\r\n", false,
         ReadState::done, ReadFailure::none, 200, "hello!", true},
        {"up to the end of the connection", "HTTP/1.1 200 OK\r\n\r\nall of it", true, ReadState::done, ReadFailure::none, 200,
         "all of it", false},
        {"asked to close", "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 1\r\n\r\nx", false, ReadState::done,
         ReadFailure::none, 200, "x", false},
        {"an interim answer first", "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 201 Created\r\nContent-Length: 0\r\n\r\n",
         false, ReadState::done, ReadFailure::none, 201, "", true},
        {"HTTP/1.0", "HTTP/1.0 200 OK\r\nContent-Length: 1\r\n\r\nx", false, ReadState::done, ReadFailure::none, 200, "x", false},
        {"cut short", "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhalf", true, ReadState::failed, ReadFailure::malformed, 200, "half",
         false},
        {"not HTTP", "SSH-2.0-OpenSSH\r\n\r\n", false, ReadState::failed, ReadFailure::malformed, 0, "", false},
        {"a folded header line", "HTTP/1.1 200 OK\r\nA: b\r\n c\r\n\r\n", false, ReadState::failed, ReadFailure::malformed, 0, "", false},
        {"two lengths that differ", "HTTP/1.1 200 OK\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nxx", false,
         ReadState::failed, ReadFailure::malformed, 0, "", false},
        {"a signed length", "HTTP/1.1 200 OK\r\nContent-Length: +5\r\n\r\nhello", false, ReadState::failed, ReadFailure::malformed, 0,
         "", false},
        {"a length past the body's bound", "HTTP/1.1 200 OK\r\nContent-Length: 17\r\n\r\n", false, ReadState::failed,
         ReadFailure::bodyTooLarge, 0, "", false},
        {"chunks past the body's bound", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n11\r\n", false,
         ReadState::failed, ReadFailure::bodyTooLarge, 200, "", false},
        {"a bad chunk size", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", false, ReadState::failed,
         ReadFailure::malformed, 200, "", false},
    };
    HttpResponseReader::Limits limits;
    // The refused rows are one past this bound: a length of 17, and a chunk size of 11, which is
    // hexadecimal for 17. Neither row holds any body bytes, so the refusal must come from the
    // announced size alone.
    limits.maxBodyBytes = 16;
    for (const auto &c : cases) {
        // Pieces of one byte split every line ending and every number, while 0 gives the whole
        // answer in one call.
        for (const qsizetype piece : {qsizetype(0), qsizetype(1), qsizetype(2), qsizetype(7)}) {
            const Read read = feed(c.bytes, piece, c.closes, limits);
            EXPECT_EQ(read.state, c.state) << c.what << " in pieces of " << piece;
            EXPECT_EQ(read.failure, c.failure) << c.what << " in pieces of " << piece;
            // Status, body and reuse are compared only for answers read to their end; for a
            // refusal, the state and the failure are what count.
            if (c.state == ReadState::done) {
                EXPECT_EQ(read.status, c.status) << c.what;
                EXPECT_EQ(read.body, c.body) << c.what;
                EXPECT_EQ(read.keeps, c.keeps) << c.what;
            }
        }
    }
}

// Header lines for ever: refused at the bound, however they come, holding
// no more than the bound; and so are interim answers for ever, and more
// lines than allowed.
TEST(HttpResponseReader, EndlessHeaderLinesStopAtTheirBound)
{
    HttpResponseReader::Limits limits;
    limits.maxHeaderBytes = 4096;
    limits.maxHeaderLines = 20;
    // Each line is 112 bytes, so twenty of them make 2,240 and the bound on lines is met well
    // before the 4,096 bytes.
    const QByteArray line = "X-Filler: " + QByteArray(100, 'a') + "\r\n";
    for (const qsizetype piece : {qsizetype(1), qsizetype(100), qsizetype(65536)}) {
        HttpResponseReader reader(limits);
        QByteArray body;
        reader.take("HTTP/1.1 200 OK\r\n", body);
        qsizetype fed = 0;
        // 78,400 bytes, more than the largest piece, so that size is cut too, into 65,536 and
        // 12,864.
        const QByteArray block = line.repeated(700);
        // The limit of 100 MiB ends the loop for a reader that never refuses, so the test fails
        // instead of hanging.
        while (reader.state() == ReadState::readingHead && fed < 100 * 1024 * 1024) {
            for (qsizetype at = 0; at < block.size() && reader.state() == ReadState::readingHead; at += piece)
                reader.take(QByteArrayView(block).sliced(at, std::min(piece, block.size() - at)), body);
            fed += block.size();
        }
        EXPECT_EQ(reader.state(), ReadState::failed) << piece;
        EXPECT_EQ(reader.failure(), ReadFailure::headersTooLarge) << piece;
        // `fed` grows by a whole block even when the reader stopped inside it, hence a bound
        // counted in blocks.
        EXPECT_LE(fed, 2 * block.size()) << piece;
        EXPECT_TRUE(body.isEmpty());
    }
    // Each interim answer is a complete head of 25 bytes, far below the bounds, so these have to
    // add up across heads instead of starting again at each.
    EXPECT_EQ(feed(QByteArray("HTTP/1.1 100 Continue\r\n\r\n").repeated(1000), 0, false, limits).failure,
              ReadFailure::headersTooLarge);
    EXPECT_EQ(feed("HTTP/1.1 200 OK\r\n" + QByteArray("A: b\r\n").repeated(21) + "\r\n", 0, false, limits).failure,
              ReadFailure::headersTooLarge);
    // Exactly twenty lines are still allowed. With no length and no end of the connection, the
    // reader then goes on waiting for body bytes.
    EXPECT_EQ(feed("HTTP/1.1 200 OK\r\n" + QByteArray("A: b\r\n").repeated(20) + "\r\n", 0, false, limits).state,
              ReadState::readingBody);
}

TEST(HttpResponseReader, HeadersAreKeptEachAsReceived)
{
    HttpResponseReader reader;
    QByteArray body;
    // The two names differ in case and are looked up in a third spelling, yet both values come
    // back, in order. Joined with a comma, as other repeated headers may be, they could not be
    // told apart, since the Expires date holds a comma itself.
    reader.take("HTTP/1.1 200 OK\r\nSet-Cookie: a=1; Expires=Wed, 21 Oct 2037 07:28:00 GMT\r\n"
                "set-cookie: velto_session=xyz\r\nContent-Length: 0\r\n\r\n",
                body);
    ASSERT_EQ(reader.state(), ReadState::done);
    EXPECT_EQ(reader.headerValues("SET-COOKIE"),
              (QList<QByteArray>{"a=1; Expires=Wed, 21 Oct 2037 07:28:00 GMT", "velto_session=xyz"}));
}
