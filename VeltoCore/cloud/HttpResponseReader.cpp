/*
 * Reads one HTTP/1.x answer piece by piece, however the network splits it, and keeps each part
 * within its limit. take() gathers the head, parseHead() checks it and picks how the body is
 * framed, and takeBody() decodes that framing into the caller's buffer. The state moves from head
 * to body to done, or to failed from either, and bytes past the answer are set aside in m_rest.
 * The caller must call end() when the connection closes, since some bodies end only there.
 */
#include "VeltoCore/cloud/HttpResponseReader.h"

namespace velto {

namespace {

// Bounds a chunk's size line, extensions included, so a line that never ends cannot fill memory.
constexpr qsizetype maxChunkLineBytes = 4096;

bool isTokenCharacter(char c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    return QByteArrayView("!#$%&'*+-.^_`|~").contains(c);
}

// Where the head ends (just past its blank line) in `head`, looking from
// `from` on; -1 while it has not ended. Line ends are CR LF or a lone LF.
qsizetype headEnd(const QByteArray &head, qsizetype from)
{
    // Starts at 1 because each newline is judged by what stands before it. "HTTP/1.1 200
    // OK\r\n\r\n" has its last newline at index 18, so 19 is returned, the head's full length.
    for (qsizetype i = std::max<qsizetype>(from, 1); i < head.size(); ++i) {
        if (head[i] != '\n')
            continue;
        if (head[i - 1] == '\n')
            return i + 1;
        if (head[i - 1] == '\r' && i >= 2 && head[i - 2] == '\n')
            return i + 1;
    }
    return -1;
}

QByteArray withoutLineEnd(QByteArray line)
{
    if (line.endsWith('\r'))
        line.chop(1);
    return line;
}

} // namespace

QList<QByteArray> HttpResponseReader::headerValues(QByteArrayView name) const
{
    QList<QByteArray> values;
    for (const auto &[key, value] : m_headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            values.append(value);
    }
    return values;
}

// The returned state lets callers report and leave in one step. A failed reader never offers its
// connection for reuse.
HttpResponseReader::State HttpResponseReader::fail(Failure failure)
{
    m_state = State::failed;
    m_failure = failure;
    m_keepAlive = false;
    return m_state;
}

HttpResponseReader::State HttpResponseReader::take(QByteArrayView bytes, QByteArray &body)
{
    QByteArray owned; // what is left to read after an interim answer
    while (!bytes.isEmpty() && m_state == State::readingHead) {
        // A blank line may be split between two calls, such as "\r\n\r" and then "\n". Looking
        // back three bytes finds it without scanning the whole head again.
        const qsizetype searchFrom = std::max<qsizetype>(0, m_head.size() - 3);
        // Never more than the bound in memory, whatever arrives at once.
        const qsizetype room = std::max<qsizetype>(0, m_limits.maxHeaderBytes - m_head.size());
        // One byte more than fits is taken, to tell a head that just fills the bound from one that
        // passes it. With a bound of 100 and 100 bytes held, room is 0 and the next byte makes
        // 101, which fails below.
        const QByteArrayView taken = bytes.first(std::min(bytes.size(), room + 1));
        m_head.append(taken);
        bytes = bytes.sliced(taken.size());
        const qsizetype end = headEnd(m_head, searchFrom);
        if (end < 0) {
            if (m_head.size() > m_limits.maxHeaderBytes)
                return fail(Failure::headersTooLarge);
            continue;
        }
        if (end > m_limits.maxHeaderBytes)
            return fail(Failure::headersTooLarge);
        // What followed the head goes back in front of the rest.
        const QByteArray after = m_head.mid(end);
        m_head.truncate(end);
        if (!parseHead())
            return m_state;
        // A copy of its own, since `bytes` may point into `owned`, which is replaced below.
        QByteArray pending = after + bytes.toByteArray();
        if (m_state == State::readingHead) {
            // An interim answer (100 Continue): its head counts towards the
            // bound too, so endless interim answers are stopped as well.
            m_limits.maxHeaderBytes -= m_head.size();
            m_head.clear();
            owned = std::move(pending);
            bytes = owned;
            continue;
        }
        if (m_state == State::done) {
            m_rest = pending;
            return m_state;
        }
        // `pending` may be empty when the head ended exactly with the data; the state then simply
        // stays readingBody.
        return takeBody(pending, body);
    }
    if (m_state == State::readingBody)
        return takeBody(bytes, body);
    if (m_state == State::done && !bytes.isEmpty())
        m_rest.append(bytes);
    return m_state;
}

// Returns false only after fail(). On true, m_state tells take() what comes next: readingHead
// after an interim answer, done without a body, or readingBody.
bool HttpResponseReader::parseHead()
{
    QList<QByteArray> lines = m_head.split('\n');
    // The split leaves empty pieces from the closing blank line. A head of nothing but blank lines
    // ends up empty and is refused.
    while (!lines.isEmpty() && withoutLineEnd(lines.last()).isEmpty())
        lines.removeLast();
    if (lines.isEmpty()) {
        fail(Failure::malformed);
        return false;
    }
    const QByteArray statusLine = withoutLineEnd(lines.takeFirst());
    const bool http11 = statusLine.startsWith("HTTP/1.1 ");
    m_http10 = statusLine.startsWith("HTTP/1.0 ");
    // Twelve characters is the shortest line accepted, "HTTP/1.1 200": nine up to the code and
    // three digits. The reason text may be missing, but "HTTP/1.1 2000" is refused below.
    if ((!http11 && !m_http10) || statusLine.size() < 12) {
        fail(Failure::malformed);
        return false;
    }
    const QByteArray code = statusLine.mid(9, 3);
    bool isNumber = code.size() == 3 && std::all_of(code.cbegin(), code.cend(), [](char c) { return c >= '0' && c <= '9'; });
    if (!isNumber || (statusLine.size() > 12 && statusLine[12] != ' ')) {
        fail(Failure::malformed);
        return false;
    }
    m_status = code.toInt();
    if (lines.size() > m_limits.maxHeaderLines) {
        fail(Failure::headersTooLarge);
        return false;
    }
    m_headers.clear();
    for (const QByteArray &raw : std::as_const(lines)) {
        const QByteArray line = withoutLineEnd(raw);
        const qsizetype colon = line.indexOf(':');
        // A folded line (it starts with a blank) is refused, as a name
        // with anything but token characters is.
        if (colon <= 0 || !std::all_of(line.cbegin(), line.cbegin() + colon, isTokenCharacter)) {
            fail(Failure::malformed);
            return false;
        }
        m_headers.append({line.left(colon), line.mid(colon + 1).trimmed()});
    }
    // 101 is left out because it is final: no further HTTP head follows it, and what comes after
    // goes to m_rest.
    if (m_status >= 100 && m_status < 200 && m_status != 101) {
        m_headers.clear();
        m_status = 0;
        return true; // an interim answer: the real one follows
    }

    bool close = m_http10;
    for (const QByteArray &value : headerValues("connection")) {
        for (const QByteArray &option : value.split(',')) {
            const QByteArray word = option.trimmed().toLower();
            if (word == "close")
                close = true;
            else if (word == "keep-alive" && m_http10)
                close = true; // an HTTP/1.0 connection is not kept either way
        }
    }
    m_keepAlive = !close;

    // Must come before the length headers are looked at. The answer to a HEAD may say
    // "Content-Length: 500", and waiting for those bytes would end in a timeout.
    if (m_noBody || m_status == 204 || m_status == 304 || m_status == 101) {
        m_framing = Framing::none;
        m_state = State::done;
        return true;
    }
    const QList<QByteArray> codings = headerValues("transfer-encoding");
    const QList<QByteArray> lengths = headerValues("content-length");
    if (!codings.isEmpty()) {
        // Only the last coding decides where the body ends: "gzip, chunked" is read as chunks,
        // anything not ending in chunked runs until the connection closes.
        const QByteArray last = codings.last().split(',').last().trimmed().toLower();
        // A length beside chunks is a confused (or smuggling) server:
        // the chunks are read and the connection is not kept.
        if (!lengths.isEmpty())
            m_keepAlive = false;
        if (last == "chunked") {
            m_framing = Framing::chunked;
            m_chunkStep = ChunkStep::size;
        } else {
            m_framing = Framing::untilClose;
            m_keepAlive = false;
        }
    } else if (!lengths.isEmpty()) {
        qint64 length = -1;
        for (const QByteArray &value : lengths) {
            for (const QByteArray &piece : value.split(',')) {
                const QByteArray digits = piece.trimmed();
                // toLongLong() would also take a sign, so the digits are checked first; a number
                // too large for it clears `ok`. Repeats must agree: "5, 5" is 5, "5, 6" is
                // malformed.
                bool ok = !digits.isEmpty() && std::all_of(digits.cbegin(), digits.cend(), [](char c) { return c >= '0' && c <= '9'; });
                const qint64 parsed = ok ? digits.toLongLong(&ok) : -1;
                if (!ok || (length >= 0 && parsed != length)) {
                    fail(Failure::malformed);
                    return false;
                }
                length = parsed;
            }
        }
        // Refused before any of the body is read. The status and headers are set by now, so the
        // transfer can still report them.
        if (length > m_limits.maxBodyBytes) {
            fail(Failure::bodyTooLarge);
            return false;
        }
        m_length = length;
        m_remaining = length;
        m_framing = Framing::length;
        // No body byte will come to end an empty body, so it is done here.
        if (length == 0) {
            m_state = State::done;
            return true;
        }
    } else {
        m_framing = Framing::untilClose;
        m_keepAlive = false;
    }
    m_state = State::readingBody;
    return true;
}

HttpResponseReader::State HttpResponseReader::takeBody(QByteArrayView bytes, QByteArray &body)
{
    // A piece that would pass the bound is refused whole, so `body` never exceeds it: with a bound
    // of 10 and 8 bytes held, a piece of 5 is not added.
    const auto append = [&](QByteArrayView piece) {
        m_bodyBytes += piece.size();
        if (m_bodyBytes > m_limits.maxBodyBytes)
            return false;
        body.append(piece);
        return true;
    };
    switch (m_framing) {
    case Framing::none: break;
    case Framing::untilClose:
        if (!append(bytes))
            return fail(Failure::bodyTooLarge);
        return m_state;
    case Framing::length: {
        const qsizetype taken = qsizetype(std::min<qint64>(m_remaining, bytes.size()));
        if (!append(bytes.first(taken)))
            return fail(Failure::bodyTooLarge);
        m_remaining -= taken;
        if (m_remaining == 0) {
            m_state = State::done;
            m_rest.append(bytes.sliced(taken));
        }
        return m_state;
    }
    case Framing::chunked:
        // "5\r\nhello\r\n0\r\n\r\n" goes from size to data with 5 remaining, through dataEnd back
        // to size, then on 0 to trailer, where the empty line ends the answer.
        while (!bytes.isEmpty() && m_state == State::readingBody) {
            if (m_chunkStep == ChunkStep::data) {
                const qsizetype taken = qsizetype(std::min<qint64>(m_remaining, bytes.size()));
                if (!append(bytes.first(taken)))
                    return fail(Failure::bodyTooLarge);
                m_remaining -= taken;
                bytes = bytes.sliced(taken);
                if (m_remaining == 0)
                    m_chunkStep = ChunkStep::dataEnd;
                continue;
            }
            // A line: the chunk's size, the end of its data, or a trailer.
            const qsizetype newline = bytes.indexOf('\n');
            const QByteArrayView piece = newline < 0 ? bytes : bytes.first(newline + 1);
            // A line may arrive over several calls; m_line keeps its beginning until the newline
            // comes.
            m_line.append(piece);
            bytes = bytes.sliced(piece.size());
            if (m_chunkStep == ChunkStep::trailer) {
                // Trailer lines are dropped, but their bytes are added up over all of them, so
                // endless short trailers are stopped too.
                m_trailerBytes += piece.size();
                if (m_trailerBytes > m_limits.maxHeaderBytes)
                    return fail(Failure::headersTooLarge);
            } else if (m_line.size() > maxChunkLineBytes) {
                return fail(Failure::malformed);
            }
            if (newline < 0)
                break;
            const QByteArray line = withoutLineEnd(m_line.chopped(1));
            m_line.clear();
            switch (m_chunkStep) {
            case ChunkStep::dataEnd:
                // Exactly a line end must follow the data; anything else means the chunk's size
                // did not match it.
                if (!line.isEmpty())
                    return fail(Failure::malformed);
                m_chunkStep = ChunkStep::size;
                break;
            case ChunkStep::size: {
                // Extensions after a semicolon are ignored: "1a;name=x" is a chunk of 26 bytes.
                const QByteArray hex = line.split(';').first().trimmed();
                // Fifteen hex digits make at most 60 bits, which fits qint64 and leaves room for
                // the sum below.
                bool ok = !hex.isEmpty() && hex.size() <= 15;
                const qint64 size = ok ? hex.toLongLong(&ok, 16) : -1;
                if (!ok || size < 0)
                    return fail(Failure::malformed);
                // Judged by the announced size, before any data of the chunk is taken.
                if (m_bodyBytes + size > m_limits.maxBodyBytes)
                    return fail(Failure::bodyTooLarge);
                if (size == 0) {
                    m_chunkStep = ChunkStep::trailer;
                } else {
                    m_remaining = size;
                    m_chunkStep = ChunkStep::data;
                }
                break;
            }
            case ChunkStep::trailer:
                if (line.isEmpty()) {
                    m_state = State::done;
                    m_rest.append(bytes);
                }
                break;
            case ChunkStep::data: break;
            }
        }
        return m_state;
    }
    return m_state;
}

// Closing completes only a body framed by the close itself. A head or a counted body cut short is
// malformed, and an answer already done stays done but gives up its connection.
HttpResponseReader::State HttpResponseReader::end()
{
    if (m_state == State::readingBody && m_framing == Framing::untilClose) {
        m_state = State::done;
        return m_state;
    }
    if (m_state == State::readingHead || m_state == State::readingBody)
        return fail(Failure::malformed);
    m_keepAlive = false;
    return m_state;
}

} // namespace velto
