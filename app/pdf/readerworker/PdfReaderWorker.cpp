// The program that reads one PDF for Velto Writer's reading pane. Requests
// arrive on standard input and answers leave on standard output, as framed
// messages (app/pdf/reader/PdfReaderProtocol.h). A PDF from outside may
// make the PDF library spin for ever: the program that asked ends this one
// when an answer takes too long, and when it quits.

#include "PdfReaderEngine.h"
#include "app/pdf/reader/PdfReaderProtocol.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>

namespace {

using velto::PdfReaderEngine;
namespace Protocol = velto::PdfReaderProtocol;
using Protocol::Kind;
using Protocol::Message;

// A pipe may take only part of what it is offered, so the loop goes on from the first byte not yet
// written. Of 100000 bytes, a first write of 65536 leaves 34464 for the next turn. False means the
// answer did not go out whole, which makes main give up.
bool writeAll(const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qint64 size = bytes.size();
    while (size > 0) {
        const ssize_t put = ::write(STDOUT_FILENO, data, size_t(size));
        // A signal came before any byte was taken, so the same write is simply tried again.
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        data += put;
        size -= put;
    }
    return true;
}

// Reads what is waiting on standard input into the buffer; with `wait`,
// blocks until something arrives. False once the other side has gone.
bool readInput(QByteArray &buffer, bool wait)
{
    // One call brings in at most this much. A longer request is gathered over several calls, with
    // main trying to decode after each.
    char chunk[65536];
    for (;;) {
        if (!wait) {
            // The timeout of 0 makes poll return at once. It also reports a closed pipe, so the
            // read below then finds the end of input instead of blocking.
            pollfd input{STDIN_FILENO, POLLIN, 0};
            if (::poll(&input, 1, 0) <= 0)
                return true;
        }
        const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        // Zero is the end of input and a negative count is an error; both count as the other side
        // being gone.
        if (got <= 0)
            return false;
        buffer.append(chunk, qsizetype(got));
        return true;
    }
}

// Every reply carries the number of the request it belongs to, so the asker can match the two.
Message answer(Kind kind, quint64 request)
{
    Message message;
    message.kind = kind;
    message.request = request;
    return message;
}

// The result tells whether the message was written, not whether something failed.
bool failed(quint64 request, const QString &why)
{
    Message message = answer(Kind::failed, request);
    message.text = why;
    return writeAll(Protocol::encode(message));
}

} // namespace

// The exit code is 0 when the input ends, 1 when an answer cannot be written and 2 when the input
// cannot be decoded.
int main()
{
    PdfReaderEngine engine;
    bool opened = false;
    QByteArray input;
    bool open = true;
    while (open) {
        bool broken = false;
        QList<Message> requests = Protocol::decode(input, &broken);
        if (broken)
            return 2;
        if (requests.isEmpty()) {
            // The blocking read happens only here, once no decoded request is left to answer.
            open = readInput(input, true);
            continue;
        }
        for (const Message &request : std::as_const(requests)) {
            bool written = true;
            // A failed open leaves `opened` false, so the asker may try again with another open
            // request in the same process.
            if (request.kind != Kind::open && !opened) {
                written = failed(request.request, QStringLiteral("No document is open."));
                if (!written)
                    return 1;
                continue;
            }
            switch (request.kind) {
            case Kind::open: {
                if (opened) {
                    written = failed(request.request, QStringLiteral("A document is already open."));
                    break;
                }
                // The engine returns a reason only on failure, so this branch is the failing one.
                if (const std::optional<QString> why = engine.open(request.path, Protocol::maxFileBytes)) {
                    written = failed(request.request, *why);
                    break;
                }
                opened = true;
                Message reply = answer(Kind::opened, request.request);
                reply.pageSizes = engine.pageSizes();
                reply.highlights = engine.highlights();
                written = writeAll(Protocol::encode(reply));
                break;
            }
            case Kind::pageText: {
                Message reply = answer(Kind::pageTextReply, request.request);
                reply.page = request.page;
                reply.words = engine.pageWords(request.page);
                written = writeAll(Protocol::encode(reply));
                break;
            }
            case Kind::render: {
                Message reply = answer(Kind::image, request.request);
                reply.page = request.page;
                reply.scale = request.scale;
                reply.picture = engine.render(request.page, request.scale, Protocol::maxPicturePixels);
                written = writeAll(Protocol::encode(reply));
                break;
            }
            case Kind::search: {
                // A search stops as soon as another request arrives: the
                // program asks again when the writer typed on.
                bool stopped = false;
                // The callback runs inside the engine's search and sends each batch as its own
                // reply under the same request number.
                engine.search(request.text, [&](const QList<PdfReaderEngine::Hit> &hits, bool finished) {
                    Message reply = answer(Kind::searchHits, request.request);
                    reply.finished = finished;
                    for (const PdfReaderEngine::Hit &hit : hits)
                        reply.hits.append({hit.page, hit.index, hit.length});
                    if (!writeAll(Protocol::encode(reply))) {
                        written = false;
                        return false;
                    }
                    if (!finished) {
                        // Only growth counts: with 12 bytes of an unfinished message already held,
                        // the search goes on until a 13th arrives. What arrives stays in `input`
                        // for the next decode.
                        const qsizetype before = input.size();
                        if (!readInput(input, false))
                            open = false;
                        if (input.size() > before || !open)
                            stopped = true;
                    }
                    return !stopped;
                });
                break;
            }
            case Kind::addHighlight:
                // Success sends no answer for adding or removing a highlight; only a failure is
                // reported.
                if (!engine.addHighlight(request.highlight, request.colour, request.author))
                    written = failed(request.request, QStringLiteral("The highlight could not be added."));
                break;
            case Kind::removeHighlight:
                if (!engine.removeHighlight(request.highlight.id))
                    written = failed(request.request, QStringLiteral("The highlight could not be removed."));
                break;
            case Kind::save: {
                Message reply = answer(Kind::saved, request.request);
                const std::optional<QString> why = engine.save();
                // A failed save is still answered as `saved`: `finished` tells success and `text`
                // holds the reason.
                reply.finished = !why;
                reply.text = why.value_or(QString());
                written = writeAll(Protocol::encode(reply));
                break;
            }
            default:
                written = failed(request.request, QStringLiteral("The request is not known."));
                break;
            }
            if (!written)
                return 1;
        }
    }
    return 0;
}
