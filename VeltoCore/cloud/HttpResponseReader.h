#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QPair>

// Reads an HTTP/1.1 response from the bytes of a connection as they arrive,
// without a socket: the status line, the header lines and the body, framed
// by its length, by chunks or by the end of the connection. Everything it
// keeps is bounded: the status line and header lines together (a server
// that sends header lines for ever is stopped at the bound, not read on),
// their number, a chunk's size line and the body, which it hands out as it
// arrives so the reader of the connection decides how much to keep.
namespace velto {

// What one response may hold.
struct HttpResponseLimits {
    qsizetype maxHeaderBytes = 64 * 1024; // status line and header lines, line ends included
    qsizetype maxHeaderLines = 256;
    qint64 maxBodyBytes = 16 * 1024 * 1024;
};

class HttpResponseReader {
public:
    using Limits = HttpResponseLimits;

    enum class State {
        readingHead, // the status line and the header lines
        readingBody,
        done,        // the whole response arrived
        failed,      // see failure()
    };
    enum class Failure { none, headersTooLarge, bodyTooLarge, malformed };

    explicit HttpResponseReader(Limits limits = {}) : m_limits(limits) {}

    // A response to a HEAD request, or one known to carry no body.
    void expectNoBody() { m_noBody = true; }

    // Takes the next bytes of the connection; the body bytes among them are
    // appended to `body`. Returns the state after them. Bytes past the end
    // of the response are left in `rest` (a server may not send any).
    State take(QByteArrayView bytes, QByteArray &body);
    // The connection ended: a body framed by the end of the connection is
    // done, any other response cut short has failed.
    State end();

    State state() const { return m_state; }
    Failure failure() const { return m_failure; }
    // Known once the head was read.
    int status() const { return m_status; }
    const QList<QPair<QByteArray, QByteArray>> &headers() const { return m_headers; }
    // Every value of one header, names compared without letter case.
    QList<QByteArray> headerValues(QByteArrayView name) const;
    // The length the head announced, or -1 (chunks, or up to the end).
    qint64 announcedLength() const { return m_length; }
    qint64 bodyBytes() const { return m_bodyBytes; }
    // The connection may carry another request after this response.
    bool keepsConnection() const { return m_keepAlive && m_state == State::done; }
    // What came after the end of the response.
    const QByteArray &rest() const { return m_rest; }

private:
    enum class Framing { none, length, chunked, untilClose };
    enum class ChunkStep { size, data, dataEnd, trailer };

    State fail(Failure failure);
    bool parseHead();
    State takeBody(QByteArrayView bytes, QByteArray &body);

    Limits m_limits;
    State m_state = State::readingHead;
    Failure m_failure = Failure::none;
    bool m_noBody = false;
    QByteArray m_head;
    int m_status = 0;
    bool m_http10 = false;
    QList<QPair<QByteArray, QByteArray>> m_headers;
    Framing m_framing = Framing::none;
    qint64 m_length = -1;
    qint64 m_remaining = 0; // of the body, or of the current chunk
    qint64 m_bodyBytes = 0;
    ChunkStep m_chunkStep = ChunkStep::size;
    QByteArray m_line; // a chunk size or trailer line being read
    qsizetype m_trailerBytes = 0;
    bool m_keepAlive = false;
    QByteArray m_rest;
};

} // namespace velto
