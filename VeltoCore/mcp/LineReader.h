#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <functional>

namespace velto {

// Splits a byte stream into lines as it arrives, in time linear in its
// length: each byte is looked at once, however long a line grows, and the
// bytes are read straight into the buffer that holds the line. A line longer
// than the cap is not kept: its bytes are dropped as they come, the sink
// hears of it once, and reading picks up again after its newline.
class LineReader {
public:
    // 64 MiB: far beyond any request an assistant sends, and a bound on what
    // one line may cost in memory.
    static constexpr qsizetype defaultMaxLineBytes = qsizetype(64) << 20;

    struct Sink {
        // A complete line, its "\n" or "\r\n" removed.
        std::function<void(QByteArrayView line)> line;
        // A line went over the cap; called once, as soon as it is known.
        std::function<void()> tooLong;
    };

    explicit LineReader(qsizetype maxLineBytes = defaultMaxLineBytes) : m_max(maxLineBytes) {}

    // Room for at least `bytes` more bytes of input at the end of the buffer:
    // read into it, then commit() what was read.
    char *space(qsizetype bytes);
    // Takes the `bytes` just written into space(): hands over the lines they end.
    void commit(qsizetype bytes, const Sink &sink);
    // The same for bytes from elsewhere.
    void feed(QByteArrayView bytes, const Sink &sink);
    // The end of the stream: a last line without a newline is still a line.
    void finish(const Sink &sink);

private:
    qsizetype m_max;
    QByteArray m_buffer;      // the start of a line whose newline has not come yet, then new input
    qsizetype m_used = 0;     // bytes of m_buffer that hold input
    bool m_dropping = false;  // inside a line that went over the cap
};

} // namespace velto
