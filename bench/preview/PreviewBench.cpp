// The preview's costs, each beside an outside reference doing the same job:
//
// - a keystroke in a 10,000-word document: the main thread's share (the
//   render key: length, hash, edit tick) and the time from the end of the
//   600 ms wait to the published HTML (plan on the main thread, pandoc on a
//   worker, publish), beside `pandoc -f markdown -t html5` run alone on the
//   same text;
// - a 300-page PDF: rendered through the preview's PDF route (pandoc and
//   xelatex) once; opened with its first screen drawn, beside pdftoppm
//   drawing the first page; its page texts read for forward sync; and one
//   caret move's search (a passage on the last page), beside
//   `pdftotext file - | grep -n` finding which page holds it.

#include "app/model/compile/tools/ToolContext.h"
#include "app/model/compile/tools/ToolLocations.h"
#include "app/model/compile/tools/ToolRunner.h"
#include "app/model/core/Preferences.h"
#include "app/model/preview/PreviewPaneModel.h"
#include "app/model/preview/PreviewPdf.h"
#include "app/model/project/FileDocuments.h"
#include "app/model/project/ProjectModel.h"
#include "app/pdf/views/PdfText.h"

#include "VeltoCore/foundation/Clock.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <memory>

using namespace velto;

namespace {

void ensureGuiApplication()
{
    static int argc = 1;
    static char arg0[] = "bench";
    static char *argv[] = {arg0, nullptr};
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv);
    }
}

bool waitFor(const std::function<bool()> &done, int milliseconds = 120000)
{
    QDeadlineTimer deadline(milliseconds);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        QThread::usleep(200);
    }
    return true;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// 10,000 words in 100 paragraphs, with emphasis and a heading every ten.
QString longDocument()
{
    static const QStringList words = QStringLiteral(
        "the ferry left Orla on quay with two suitcases and box of seed packets she had not meant to bring island")
                                         .split(u' ');
    QString text;
    int count = 0;
    for (int paragraph = 0; paragraph < 100; ++paragraph) {
        if (paragraph % 10 == 0)
            text += QStringLiteral("## Part %1\n\n").arg(paragraph / 10 + 1);
        for (int w = 0; w < 100; ++w, ++count)
            text += (w == 50 ? u"*"_qs + words.at(count % words.size()) + u'*' : words.at(count % words.size())) + u' ';
        text += QStringLiteral("\n\n");
    }
    return text;
}

struct KeystrokeProject {
    QTemporaryDir dir;
    QString folder;
    Preferences prefs{QString()};
    ManualClock clock;
    std::unique_ptr<ProjectModel> model;
    std::unique_ptr<PreviewPaneModel> pane;
    BinderItem item;
    int keys = 0;
};

KeystrokeProject &keystrokeProject()
{
    static KeystrokeProject *built = [] {
        ensureGuiApplication();
        auto *p = new KeystrokeProject;
        p->folder = p->dir.filePath(QStringLiteral("Book.velto"));
        writeFile(p->folder + QStringLiteral("/Draft/long.md"), longDocument().toUtf8());
        p->model = std::make_unique<ProjectModel>();
        p->model->setPreferences(&p->prefs);
        p->model->setClock(&p->clock);
        p->model->setDocuments(std::make_shared<FileDocuments>());
        p->item = BinderItem(QUuid::createUuid(), QStringLiteral("Long"), false, QStringLiteral("Draft/long.md"), true,
                             false, false, {}, {}, {}, {}, {}, false, 0, false, false, {}, {}, true, false, {});
        BinderItem draft(QUuid::createUuid(), QStringLiteral("Draft"), true, std::nullopt, true, false, false, {}, {},
                         {}, {}, {}, false, 0, false, false, {}, {}, true, false, {p->item});
        p->model->adoptProject(p->folder, {draft});
        p->pane = std::make_unique<PreviewPaneModel>(*p->model, p->prefs);
        p->pane->setClock(&p->clock);
        p->pane->setApplicationActive([] { return true; });
        p->pane->setTools(PreviewTools{true, false, false, {}});
        p->pane->setApprovedSettings(ApprovedToolSettings{});
        p->pane->setDocument(p->item.id);
        p->clock.advance(250);
        p->pane->checkSchedule();
        waitFor([p] { return p->pane->publishedRenders() == 1; });
        return p;
    }();
    return *built;
}

// The main thread's share of a keystroke: the text is read and the render
// key computed (no render starts while the writer types).
void BM_KeystrokeMainThread(benchmark::State &state)
{
    KeystrokeProject &p = keystrokeProject();
    const QString base = p.model->documentText(p.item.id);
    for (auto _ : state) {
        p.model->setDocumentText(base + QString::number(++p.keys), p.item.id);
        QElapsedTimer timer;
        timer.start();
        const QString key = p.pane->renderKey();
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        benchmark::DoNotOptimize(key);
    }
}
BENCHMARK(BM_KeystrokeMainThread)->UseManualTime()->Unit(benchmark::kMicrosecond);

// From the end of the 600 ms wait to the published HTML.
void BM_KeystrokeToPublishedHTML(benchmark::State &state)
{
    KeystrokeProject &p = keystrokeProject();
    const QString base = p.model->documentText(p.item.id);
    for (auto _ : state) {
        const quint64 before = p.pane->publishedRenders();
        p.model->setDocumentText(base + QStringLiteral(" Typed %1.").arg(++p.keys), p.item.id);
        // The pane takes the keystroke in (its update comes through the
        // model's queued and timed notices), untimed.
        QDeadlineTimer settle(200);
        while (!settle.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        p.clock.advance(PreviewRenderSchedule::documentDelayMs);
        QElapsedTimer timer;
        timer.start();
        p.pane->checkSchedule();
        if (!waitFor([&] { return p.pane->publishedRenders() > before; })) {
            state.SkipWithError("no render published");
            return;
        }
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
    state.counters["words"] = 10000;
}
BENCHMARK(BM_KeystrokeToPublishedHTML)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

// The reference: pandoc alone, started as a process on the same text.
void BM_PandocAloneReference(benchmark::State &state)
{
    KeystrokeProject &p = keystrokeProject();
    const QByteArray input = p.model->documentText(p.item.id).toUtf8();
    for (auto _ : state) {
        QProcess pandoc;
        QElapsedTimer timer;
        timer.start();
        pandoc.start(QStringLiteral("pandoc"), {u"-f"_qs, u"markdown"_qs, u"-t"_qs, u"html5"_qs});
        pandoc.write(input);
        pandoc.closeWriteChannel();
        pandoc.waitForFinished(60000);
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        if (pandoc.exitCode() != 0)
            state.SkipWithError("pandoc failed");
    }
}
BENCHMARK(BM_PandocAloneReference)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

// ---- A 300-page PDF -----------------------------------------------------------------

constexpr int pdfPages = 300;

struct PdfFixture {
    QTemporaryDir dir;
    QString pdf;
    QString lastPassage;
};

PdfFixture &pdfFixture()
{
    static PdfFixture *built = [] {
        ensureGuiApplication();
        auto *f = new PdfFixture;
        f->pdf = f->dir.filePath(QStringLiteral("long.pdf"));
        QPdfWriter writer(f->pdf);
        writer.setPageSize(QPageSize(QPageSize::A5));
        writer.setResolution(72);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        QFont font(QStringLiteral("DejaVu Serif"));
        font.setPixelSize(10);
        painter.setFont(font);
        for (int page = 1; page <= pdfPages; ++page) {
            if (page > 1)
                writer.newPage();
            painter.drawText(QPointF(36, 50), QStringLiteral("Chapter %1").arg(page));
            for (int line = 0; line < 40; ++line) {
                painter.drawText(QPointF(36, 70 + line * 12),
                                 QStringLiteral("Line %1 of page %2: the ferry left the quay with two suitcases.")
                                     .arg(line + 1)
                                     .arg(page));
            }
        }
        painter.end();
        f->lastPassage = QStringLiteral("Line 37 of page %1: the ferry").arg(pdfPages);
        return f;
    }();
    return *built;
}

// The preview's PDF route on a 300-page manuscript (pandoc and xelatex).
void BM_PdfRouteRender300Pages(benchmark::State &state)
{
    ensureGuiApplication();
    QString body;
    for (int page = 0; page < pdfPages; ++page) {
        body += QStringLiteral("# Chapter %1\n\n").arg(page + 1);
        body += QString(longDocument().left(1900)) + QStringLiteral("\n\n\\newpage\n\n");
    }
    PreviewPdf::Plan plan;
    plan.markdown = body;
    plan.engine = QStringLiteral("xelatex");
    const ToolContext tools = ToolContext::current(ToolSettings());
    if (!PandocService::pandocPath(tools) || PandocService::availablePDFEngines(tools).isEmpty()) {
        state.SkipWithError("pandoc or xelatex missing");
        return;
    }
    for (auto _ : state) {
        PandocService::LocalToolRun run;
        QElapsedTimer timer;
        timer.start();
        const PreviewPdf::Result result = PreviewPdf::execute(plan, tools, run);
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        if (!result.outcome.ok()) {
            state.SkipWithError(result.outcome.error.left(200).toStdString().c_str());
            return;
        }
        QPdfDocument document;
        document.load(result.outcome.value);
        state.counters["pages"] = document.pageCount();
        QFile::remove(result.outcome.value);
    }
}
BENCHMARK(BM_PdfRouteRender300Pages)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// Opening the PDF and drawing its first screen (two pages at 700 px).
void BM_PdfOpenFirstScreen(benchmark::State &state)
{
    PdfFixture &f = pdfFixture();
    for (auto _ : state) {
        QPdfDocument document;
        document.load(f.pdf);
        for (int page = 0; page < 2; ++page) {
            const QSizeF points = document.pagePointSize(page);
            benchmark::DoNotOptimize(
                document.render(page, QSize(700, int(700 * points.height() / points.width()))));
        }
    }
    state.counters["pages"] = pdfPages;
}
BENCHMARK(BM_PdfOpenFirstScreen)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_PdftoppmFirstPageReference(benchmark::State &state)
{
    PdfFixture &f = pdfFixture();
    QTemporaryDir out;
    for (auto _ : state) {
        QProcess tool;
        tool.start(QStringLiteral("pdftoppm"), {u"-f"_qs, u"1"_qs, u"-l"_qs, u"2"_qs, u"-scale-to-x"_qs, u"700"_qs,
                                                u"-scale-to-y"_qs, u"-1"_qs, u"-png"_qs, f.pdf,
                                                out.filePath(u"page"_qs)});
        tool.waitForFinished(60000);
    }
}
BENCHMARK(BM_PdftoppmFirstPageReference)->Unit(benchmark::kMillisecond)->Iterations(10);

// Reading every page's text, once per new PDF, on a worker thread.
void BM_PdfIndexBuild(benchmark::State &state)
{
    PdfFixture &f = pdfFixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(PdfText::Index(PdfText::pageTexts(f.pdf)));
}
BENCHMARK(BM_PdfIndexBuild)->Unit(benchmark::kMillisecond)->Iterations(5);

// One caret move: the passage found (on the last page) and its outline.
void BM_ForwardSyncSearchPerCaretMove(benchmark::State &state)
{
    PdfFixture &f = pdfFixture();
    const PdfText::Index index(PdfText::pageTexts(f.pdf));
    QPdfDocument document;
    document.load(f.pdf);
    int page = -1;
    for (auto _ : state) {
        const std::optional<PdfText::Index::Match> match = index.find(f.lastPassage);
        if (!match) {
            state.SkipWithError("not found");
            return;
        }
        benchmark::DoNotOptimize(PdfText::matchBounds(document, *match));
        page = match->page + 1;
    }
    state.counters["page"] = page;
}
BENCHMARK(BM_ForwardSyncSearchPerCaretMove)->Unit(benchmark::kMicrosecond);

void BM_PdftotextGrepReference(benchmark::State &state)
{
    PdfFixture &f = pdfFixture();
    QByteArray found;
    for (auto _ : state) {
        QProcess shell;
        shell.start(QStringLiteral("/bin/sh"),
                    {u"-c"_qs, u"pdftotext \"$1\" - | grep -m1 -n -F \"$2\""_qs, u"sh"_qs, f.pdf, f.lastPassage});
        shell.waitForFinished(60000);
        found = shell.readAllStandardOutput();
    }
    // The line grep found lies on the page after as many form feeds.
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {f.pdf, u"-"_qs});
    text.waitForFinished(60000);
    const QByteArray all = text.readAllStandardOutput();
    const qsizetype at = all.indexOf(f.lastPassage.toUtf8());
    state.counters["page"] = at < 0 ? -1 : double(all.left(at).count('\f') + 1);
    benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_PdftotextGrepReference)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
