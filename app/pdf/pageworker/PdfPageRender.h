#pragma once

#include <QByteArray>
#include <QImage>
#include <QSizeF>

// The pages of a PDF drawn with QtPdf, in the process that does nothing
// else: a PDF someone sent may make the PDF library loop for ever, so the
// program never runs this code in its own process (see PdfFirstPage).
namespace velto::PdfPageRender {

// The first page's size in points, or an empty size when the bytes hold no
// PDF with a first page of a usable size.
QSizeF pageSize(const QByteArray &bytes);

// The first page `width` pixels wide (drawn smaller when the picture would
// take more than `maxMegabytes`), on white; null when it cannot be drawn.
QImage render(const QByteArray &bytes, int width, int maxMegabytes);

// The first page with its longer side `longerSide` pixels.
QImage renderFitting(const QByteArray &bytes, int longerSide);

// The number of pages, or 0 when the bytes hold no readable PDF.
int pageCount(const QByteArray &bytes);

// Page `index` (from 0) at `dotsPerInch`, drawn at a lower resolution when
// the picture would take more than `maxMegabytes`; null when it cannot be
// drawn.
QImage renderPage(const QByteArray &bytes, int index, int dotsPerInch, int maxMegabytes);

} // namespace velto::PdfPageRender
