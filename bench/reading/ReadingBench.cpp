// The reading pane's costs, measured through the client and worker process
// the pane uses (PdfReaderClient and velto-pdf-reader), beside outside tools
// where one does the same job:
//
// - find in a 500-page PDF: a new worker opening the file and searching every
//   page, and the same search again once the page texts are read, beside
//   `pdftotext file - | grep -c -i -F word`. The worker counts matches and
//   grep counts lines, so the fixture puts the word twice on one line of
//   every page: both counts are checked against what the fixture wrote (and
//   the matches against pdftotext's own text);
// - one page drawn for a display at device pixel ratio 2 (100% zoom: two
//   pixels per point), beside `pdftoppm -r 144` drawing the same page;
// - one highlight saved into a 50 MB PDF (written beside it, synced and
//   renamed over it by the worker).

#include "app/pdf/reader/PdfReaderClient.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

using namespace velto;

namespace {

void ensureReadingGuiApplication()
{
    static int argc = 1;
    static char arg0[] = "bench";
    static char *argv[] = {arg0, nullptr};
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv);
    }
}

bool waitForReading(const std::function<bool()> &done, int milliseconds = 120000)
{
    QDeadlineTimer deadline(milliseconds);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        QThread::usleep(100);
    }
    return true;
}

constexpr int searchPages = 500;
constexpr int linesPerPage = 40;
// Lines 0..9 of each page hold the word once, line 20 twice.
constexpr int wordLinesPerPage = 11;
constexpr int wordMatchesPerPage = 12;
const QString searchWord = QStringLiteral("lighthouse");

struct ReadingFixture {
    std::unique_ptr<QTemporaryDir> dir = std::make_unique<QTemporaryDir>();
    QString longPdf;
    QString largePdf;
    qint64 largeBytes = 0;
};

void writeLongPdf(const QString &path)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(72);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(11);
    painter.setFont(font);
    for (int page = 1; page <= searchPages; ++page) {
        if (page > 1)
            writer.newPage();
        painter.drawText(QPointF(50, 50), QStringLiteral("Chapter %1").arg(page));
        for (int line = 0; line < linesPerPage; ++line) {
            QString text;
            if (line < 10)
                text = QStringLiteral("Line %1 of page %2: the %3 keeper climbed the stairs at dusk.")
                           .arg(line + 1)
                           .arg(page)
                           .arg(line % 2 ? searchWord : QStringLiteral("Lighthouse"));
            else if (line == 20)
                text = QStringLiteral("Line %1 of page %2: from one %3 she could see the next %3.")
                           .arg(line + 1)
                           .arg(page)
                           .arg(searchWord);
            else
                text = QStringLiteral("Line %1 of page %2: the ferry left the quay with two suitcases.")
                           .arg(line + 1)
                           .arg(page);
            painter.drawText(QPointF(50, 75 + line * 18), text);
        }
    }
    painter.end();
}

// Pages of photographs: noise does not compress, so the file is as large as
// its pictures.
qint64 writeLargePdf(const QString &path)
{
    constexpr int pages = 25;
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(72);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(11);
    painter.setFont(font);
    QRandomGenerator random(57);
    for (int page = 1; page <= pages; ++page) {
        if (page > 1)
            writer.newPage();
        QImage picture(1400, 1400, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y) {
            auto *row = reinterpret_cast<quint32 *>(picture.scanLine(y));
            for (int x = 0; x < picture.width(); ++x)
                row[x] = 0xFF000000u | (random.generate() & 0x00FFFFFFu);
        }
        painter.drawText(QPointF(50, 50), QStringLiteral("Plate %1").arg(page));
        painter.drawImage(QRectF(50, 70, 495, 495), picture);
    }
    painter.end();
    return QFileInfo(path).size();
}

ReadingFixture &readingFixture()
{
    static std::unique_ptr<ReadingFixture> built = [] {
        ensureReadingGuiApplication();
        auto f = std::make_unique<ReadingFixture>();
        f->longPdf = f->dir->filePath(QStringLiteral("long.pdf"));
        f->largePdf = f->dir->filePath(QStringLiteral("large.pdf"));
        writeLongPdf(f->longPdf);
        f->largeBytes = writeLargePdf(f->largePdf);
        return f;
    }();
    return *built;
}

// Opens the file in a new worker and waits until it answers.
bool openInWorker(PdfReaderClient &client, const QString &path, QList<QSizeF> *sizes = nullptr)
{
    bool opened = false;
    bool failed = false;
    const auto ok = QObject::connect(&client, &PdfReaderClient::opened, &client,
                                     [&](const QList<QSizeF> &pageSizes, const QList<PdfHighlight> &) {
                                         if (sizes)
                                             *sizes = pageSizes;
                                         opened = true;
                                     });
    const auto bad =
        QObject::connect(&client, &PdfReaderClient::openFailed, &client, [&](const QString &) { failed = true; });
    client.open(path);
    waitForReading([&] { return opened || failed; });
    QObject::disconnect(ok);
    QObject::disconnect(bad);
    return opened;
}

// Searches and waits for the last batch; the number of matches, or -1.
qsizetype searchInWorker(PdfReaderClient &client, const QString &word)
{
    qsizetype matches = 0;
    bool finished = false;
    quint64 current = 0;
    const auto hits = QObject::connect(&client, &PdfReaderClient::searchHits, &client,
                                       [&](quint64 search, const QList<PdfReaderClient::Hit> &batch, bool done) {
                                           if (search != current)
                                               return;
                                           matches += batch.size();
                                           finished = finished || done;
                                       });
    current = client.search(word);
    const bool answered = waitForReading([&] { return finished; });
    QObject::disconnect(hits);
    return answered ? matches : -1;
}

// A new worker: opening the 500-page file and searching it from the first
// page to the last (every page's text read once).
void BM_ReaderSearch500PagesNewWorker(benchmark::State &state)
{
    ReadingFixture &f = readingFixture();
    qsizetype matches = 0;
    for (auto _ : state) {
        PdfReaderClient client;
        if (!openInWorker(client, f.longPdf)) {
            state.SkipWithError("the worker could not open the PDF");
            return;
        }
        matches = searchInWorker(client, searchWord);
    }
    state.counters["matches"] = double(matches);
    state.counters["expected_matches"] = searchPages * wordMatchesPerPage;
    if (matches != searchPages * wordMatchesPerPage)
        state.SkipWithError("the worker's match count differs from what the file holds");
}
BENCHMARK(BM_ReaderSearch500PagesNewWorker)->Unit(benchmark::kMillisecond)->Iterations(5);

// The writer's next search in the same file: the page texts are kept.
void BM_ReaderSearch500PagesAgain(benchmark::State &state)
{
    ReadingFixture &f = readingFixture();
    PdfReaderClient client;
    if (!openInWorker(client, f.longPdf) || searchInWorker(client, searchWord) < 0) {
        state.SkipWithError("the worker could not search the PDF");
        return;
    }
    qsizetype matches = 0;
    for (auto _ : state)
        matches = searchInWorker(client, searchWord);
    state.counters["matches"] = double(matches);
    if (matches != searchPages * wordMatchesPerPage)
        state.SkipWithError("the worker's match count differs from what the file holds");
}
BENCHMARK(BM_ReaderSearch500PagesAgain)->Unit(benchmark::kMillisecond)->Iterations(10);

// The outside reference: grep counts lines, not matches.
void BM_PdftotextGrepCountReference(benchmark::State &state)
{
    ReadingFixture &f = readingFixture();
    qint64 lines = -1;
    for (auto _ : state) {
        QProcess shell;
        shell.start(QStringLiteral("/bin/sh"),
                    {QStringLiteral("-c"), QStringLiteral("pdftotext \"$1\" - | grep -c -i -F \"$2\""),
                     QStringLiteral("sh"), f.longPdf, searchWord});
        if (!shell.waitForFinished(120000)) {
            state.SkipWithError("pdftotext | grep did not finish");
            return;
        }
        lines = shell.readAllStandardOutput().trimmed().toLongLong();
    }
    // Outside the timing: the matches in pdftotext's text, to set beside the
    // worker's count.
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {f.longPdf, QStringLiteral("-")});
    text.waitForFinished(120000);
    const QString all = QString::fromUtf8(text.readAllStandardOutput());
    state.counters["grep_lines"] = double(lines);
    state.counters["expected_lines"] = searchPages * wordLinesPerPage;
    state.counters["pdftotext_matches"] = double(all.count(searchWord, Qt::CaseInsensitive));
    if (lines != searchPages * wordLinesPerPage)
        state.SkipWithError("grep's line count differs from what the file holds");
}
BENCHMARK(BM_PdftotextGrepCountReference)->Unit(benchmark::kMillisecond)->Iterations(5);

// One page as the pane asks for it on a display at device pixel ratio 2:
// the layout's 100% scale times the ratio, in pixels per point.
void BM_ReaderRenderPageAtPixelRatio2(benchmark::State &state)
{
    ReadingFixture &f = readingFixture();
    PdfReaderClient client;
    if (!openInWorker(client, f.longPdf)) {
        state.SkipWithError("the worker could not open the PDF");
        return;
    }
    constexpr double pixelScale = 1.0 * 2.0;
    QSize pixels;
    for (auto _ : state) {
        bool done = false;
        const auto drawn = QObject::connect(&client, &PdfReaderClient::pageRendered, &client,
                                            [&](int, double, const QImage &picture) {
                                                pixels = picture.size();
                                                done = true;
                                            });
        const auto failed =
            QObject::connect(&client, &PdfReaderClient::pageFailed, &client, [&](int) { done = true; });
        client.requestRender(250, pixelScale);
        waitForReading([&] { return done; });
        QObject::disconnect(drawn);
        QObject::disconnect(failed);
        if (pixels.isEmpty()) {
            state.SkipWithError("the page was not drawn");
            return;
        }
    }
    state.counters["width_px"] = pixels.width();
    state.counters["height_px"] = pixels.height();
}
BENCHMARK(BM_ReaderRenderPageAtPixelRatio2)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_PdftoppmPageAt144DpiReference(benchmark::State &state)
{
    ReadingFixture &f = readingFixture();
    QTemporaryDir out;
    for (auto _ : state) {
        QProcess tool;
        tool.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-f"), QStringLiteral("251"), QStringLiteral("-l"), QStringLiteral("251"),
                    QStringLiteral("-r"), QStringLiteral("144"), QStringLiteral("-singlefile"), f.longPdf,
                    out.filePath(QStringLiteral("page"))});
        if (!tool.waitForFinished(60000) || tool.exitCode() != 0) {
            state.SkipWithError("pdftoppm failed");
            return;
        }
    }
}
BENCHMARK(BM_PdftoppmPageAt144DpiReference)->Unit(benchmark::kMillisecond)->Iterations(10);

// One yellow highlight saved into the 50 MB file: from the save request to
// the worker's answer (the whole file written beside it, synced, renamed).
void BM_ReaderSaveHighlightInto50MBPdf(benchmark::State &state)
{
    ReadingFixture &f = readingFixture();
    qint64 id = 1;
    for (auto _ : state) {
        state.PauseTiming();
        PdfReaderClient client;
        if (!openInWorker(client, f.largePdf)) {
            state.SkipWithError("the worker could not open the PDF");
            return;
        }
        PdfHighlight highlight;
        highlight.id = id++;
        highlight.page = 0;
        highlight.bounds = QRectF(50, 40, 200, 14);
        bool saved = false;
        bool answered = false;
        QString why;
        QObject::connect(&client, &PdfReaderClient::saved, &client, [&](bool ok, const QString &reason) {
            saved = ok;
            why = reason;
            answered = true;
        });
        client.addHighlight(highlight, QColor(255, 221, 0, 110), QString());
        state.ResumeTiming();
        client.save();
        waitForReading([&] { return answered; });
        if (!saved) {
            state.SkipWithError(("the highlight was not saved: " + why).toStdString().c_str());
            return;
        }
    }
    state.counters["file_MB"] = double(QFileInfo(f.largePdf).size()) / (1024.0 * 1024.0);
    state.counters["initial_MB"] = double(f.largeBytes) / (1024.0 * 1024.0);
}
BENCHMARK(BM_ReaderSaveHighlightInto50MBPdf)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
