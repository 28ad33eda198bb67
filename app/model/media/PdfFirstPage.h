#pragma once

#include <QByteArray>
#include <QImage>
#include <QSizeF>
#include <QString>

namespace velto {

// The program's one renderer of PDF pages: the first page wherever a PDF is
// shown as a picture (images in the text, pictures on boards), every page
// where a scanned PDF's text is read. A PDF from a
// project someone sent may make the PDF library spin for ever, so the page
// is drawn by a worker process (velto-pdf-page) under a limit on its
// processor time and a memory limit; a worker that runs out of time is
// killed and the picture is missing, and quitting ends every worker at
// once. Every call is safe on a worker thread; a file that is missing, not a regular file, too large or
// not a readable PDF gives a null image or an empty size, never a crash or
// a hang. Pictures are drawn on white so a page without a background does
// not show through to whatever is behind it.
namespace PdfFirstPage {

// The largest PDF file read from disk, in bytes.
inline constexpr qint64 maxFileBytes = 256LL * 1024 * 1024;
// How long one page may take to draw on the processor, by default.
inline constexpr int defaultTimeLimitMs = 15'000;

// True when the path names a PDF by its extension (any letter case).
bool isPdf(const QString &path);

// The first page's size in points (1/72 inch), or an empty size when the
// file cannot be read as a PDF with at least one page.
QSizeF pageSize(const QString &file);

// The first page of the PDF held in `bytes`, `width` pixels wide and as high
// as the page's proportions give. When that picture would take more than
// `maxMegabytes` of memory it is drawn smaller, keeping the proportions.
QImage render(const QByteArray &bytes, int width, int maxMegabytes);

// The first page of the PDF file scaled so its longer side is `longerSide`
// pixels.
QImage renderFitting(const QString &file, int longerSide);

// The number of pages of the PDF held in `bytes`, or 0 when it is no
// readable PDF.
int pageCount(const QByteArray &bytes);

// Page `index` (from 0) of the PDF held in `bytes` at `dotsPerInch`, drawn
// at a lower resolution when the picture would take more than
// `maxMegabytes`; the picture carries the resolution it was drawn at.
QImage renderPage(const QByteArray &bytes, int index, int dotsPerInch, int maxMegabytes);

// The processor time one drawing may take from now on, in whole seconds
// rounded up (tests shorten it).
void setTimeLimit(int milliseconds);
// Ends every running worker and refuses new drawings: the program quits.
// Done by itself when the application is about to quit.
void stopAll();
// Allows drawings again after stopAll, for a program that goes on after its
// event loop quit (a test does).
void resume();
// How many workers are drawing now (tests).
int runningWorkers();

} // namespace PdfFirstPage
} // namespace velto
