#pragma once

#include "app/model/pdfpages/PdfPages.h"
#include "app/reading/rules/HighlightRules.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QSizeF>
#include <QString>
#include <optional>

namespace velto {

// The messages between the program and its PDF reader worker
// (velto-pdf-reader), which opens one PDF with poppler and answers for
// it: page sizes, page pictures, page texts with where each character
// lies, searches, and highlight annotations added, removed and saved into
// the file. Each message is a frame: its length (4 bytes, big-endian),
// then its kind, the request it answers and its fields.
namespace PdfReaderProtocol {

enum class Kind : quint8 {
    // Requests.
    open = 1,
    pageText,
    render,
    search,
    addHighlight,
    removeHighlight,
    save,
    // Answers.
    opened = 100,
    failed,
    pageTextReply,
    image,
    searchHits,
    saved,
};

// The largest frame either side accepts.
inline constexpr qint64 maxFrameBytes = qint64(512) * 1024 * 1024;
// The largest page picture the worker draws, in pixels.
inline constexpr qint64 maxPicturePixels = qint64(64) * 1024 * 1024;
// The largest PDF file the worker opens, in bytes.
inline constexpr qint64 maxFileBytes = qint64(1024) * 1024 * 1024;

struct Message {
    Kind kind = Kind::failed;
    quint64 request = 0;
    // Requests.
    QString path;        // open
    int page = 0;        // pageText, render, addHighlight; pageTextReply, image
    double scale = 1;    // render: pixels per point; image
    QString text;        // search: what to find; failed, saved: why
    PdfHighlight highlight; // addHighlight (its id, page, bounds, contents); removeHighlight (its id)
    QColor colour;       // addHighlight
    QString author;      // addHighlight: empty leaves the annotation without one
    // Answers.
    QList<QSizeF> pageSizes;           // opened: in points
    QList<PdfHighlight> highlights;    // opened
    QList<PdfPageText::Word> words;    // pageTextReply
    QImage picture;                    // image
    struct Hit {
        int page = 0;
        qint64 index = 0; // in the page's text
        qint64 length = 0;
        friend bool operator==(const Hit &, const Hit &) = default;
    };
    QList<Hit> hits;     // searchHits: the new ones since the last answer
    bool finished = false; // searchHits: the search is done; saved: it worked
};

// The frame of a message, length first.
QByteArray encode(const Message &message);

// Takes every complete frame off the front of `buffer`. A frame that is too
// long or cannot be read sets `broken`; nothing after it is trusted.
QList<Message> decode(QByteArray &buffer, bool *broken);

} // namespace PdfReaderProtocol
} // namespace velto
