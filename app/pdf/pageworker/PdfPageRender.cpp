/*
 * Opens a PDF held in memory and draws one of its pages as an opaque picture on white, within a
 * limit on pixel memory. Each public function opens the document anew, so no state is kept between
 * calls. They all go through openFirstPageDocument, and the drawing ones end in
 * renderDocumentPage. Failure comes back as an empty size, a null image or 0.
 */
#include "PdfPageRender.h"

#include <QBuffer>
#include <QPdfDocument>

#include <cmath>
#include <memory>

namespace velto::PdfPageRender {

namespace {

// A document over `buffer`, or null when it holds no PDF with a first page
// of a usable size. The buffer must outlive the document.
std::unique_ptr<QPdfDocument> openFirstPageDocument(QBuffer &buffer)
{
    // The marker must stand at the very first byte; a PDF with anything before it is refused.
    if (buffer.data().isEmpty() || !buffer.data().startsWith("%PDF-"))
        return nullptr;
    if (!buffer.open(QIODevice::ReadOnly))
        return nullptr;
    auto document = std::make_unique<QPdfDocument>();
    document->load(&buffer);
    if (document->status() != QPdfDocument::Status::Ready || document->pageCount() < 1)
        return nullptr;
    const QSizeF points = document->pagePointSize(0);
    // Written as a negated comparison so that a NaN size, for which every comparison is false, is
    // refused too.
    if (!(points.width() > 1.0) || !(points.height() > 1.0) || !std::isfinite(points.width())
        || !std::isfinite(points.height()))
        return nullptr;
    return document;
}

bool usablePageSize(const QSizeF &points)
{
    return points.width() > 1.0 && points.height() > 1.0 && std::isfinite(points.width())
           && std::isfinite(points.height());
}

// The height follows from the page's proportions: a 595 by 842 page at width 1000 is 1415 high. At
// four bytes a pixel, 1 MB allows 262144 pixels, so that page shrinks by about 0.43 to 430 by 609.
// Both sides shrink by the square root of the excess, which keeps the proportions.
QImage renderDocumentPage(QPdfDocument &document, int width, int maxMegabytes, int index = 0)
{
    if (width < 1 || maxMegabytes < 1)
        return {};
    const QSizeF points = document.pagePointSize(index);
    if (!usablePageSize(points))
        return {};
    double w = width;
    double h = std::max(1.0, std::round(width * points.height() / points.width()));
    const double budget = double(maxMegabytes) * 1024.0 * 1024.0 / 4.0; // pixels
    if (w * h > budget) {
        const double shrink = std::sqrt(budget / (w * h));
        w = std::max(1.0, std::floor(w * shrink));
        h = std::max(1.0, std::floor(h * shrink));
    }
    const QSize size{int(w), int(h)};
    const QImage page = document.render(index, size);
    if (page.isNull())
        return {};
    // On white, so a page without a background does not show through.
    QImage onWhite = page.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (onWhite.isNull())
        return {};
    for (int y = 0; y < onWhite.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(onWhite.scanLine(y));
        for (int x = 0; x < onWhite.width(); ++x) {
            const QRgb pixel = line[x];
            // The pixels are premultiplied, so laying them on white only adds the part the alpha
            // leaves open: a red of 64 at alpha 128 becomes 64 + 127 = 191. A premultiplied colour
            // is at most its alpha, so the sum can't pass 255.
            const int white = 255 - qAlpha(pixel);
            line[x] = qRgb(qRed(pixel) + white, qGreen(pixel) + white, qBlue(pixel) + white);
        }
    }
    return onWhite.convertToFormat(QImage::Format_RGB32);
}

} // namespace

QSizeF pageSize(const QByteArray &bytes)
{
    // The order of these locals matters: they are destroyed in reverse, so the document goes
    // before the buffer it reads from, and the buffer before its bytes.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    const auto document = openFirstPageDocument(buffer);
    return document ? document->pagePointSize(0) : QSizeF();
}

QImage render(const QByteArray &bytes, int width, int maxMegabytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    const auto document = openFirstPageDocument(buffer);
    return document ? renderDocumentPage(*document, width, maxMegabytes) : QImage();
}

QImage renderFitting(const QByteArray &bytes, int longerSide)
{
    if (longerSide < 1)
        return {};
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    const auto document = openFirstPageDocument(buffer);
    if (!document)
        return {};
    const QSizeF points = document->pagePointSize(0);
    // The longer side is turned into a width, as the renderer takes only that. For 1000 on a 595
    // by 842 page the width is 707, from which the renderer gets back a height of 1000.
    const int width = points.width() >= points.height()
                          ? longerSide
                          : std::max(1, int(std::lround(longerSide * points.width() / points.height())));
    // A longer side of a few thousand pixels stays far below this bound; it
    // only stops a mistaken request from taking the machine's memory.
    return renderDocumentPage(*document, width, 256);
}

// A PDF whose first page has no usable size counts as 0 pages, whatever follows it.
int pageCount(const QByteArray &bytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    const auto document = openFirstPageDocument(buffer);
    return document ? document->pageCount() : 0;
}

QImage renderPage(const QByteArray &bytes, int index, int dotsPerInch, int maxMegabytes)
{
    if (index < 0 || dotsPerInch < 1 || dotsPerInch > 1200)
        return {};
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    const auto document = openFirstPageDocument(buffer);
    // The upper bound of the index is known only once the document is open.
    if (!document || index >= document->pageCount())
        return {};
    const QSizeF points = document->pagePointSize(index);
    if (!usablePageSize(points))
        return {};
    // A point is 1/72 inch, so a page 595 points wide at 150 dots per inch is 1240 pixels wide.
    // The cap keeps a huge page within the range of an int; the memory limit then shrinks it
    // further.
    const double width = std::min(points.width() * dotsPerInch / 72.0, 100000.0);
    return renderDocumentPage(*document, std::max(1, int(std::lround(width))), maxMegabytes, index);
}

} // namespace velto::PdfPageRender
