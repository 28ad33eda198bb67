// The compile run's costs, each beside what the outside tools alone take:
// - a 200,000-word manuscript compiled to HTML and to PDF through the whole
//   run (assembly, pandoc, placement, export log) against running the
//   card's shown command in a shell on the same assembled text;
// - the media fix-up of a LaTeX export that names 500 figures against
//   plainly copying the same 500 files;
// - a split export of 100 sections (Markdown, and LaTeX through pandoc)
//   against writing the same section texts directly and against 100 pandoc
//   runs started directly;
// - what the writer sees of a compile of 2,000 documents to HTML: how long
//   Compile holds the window when it starts, the longest the window then
//   waits on one turn of its event loop until the run ends, and the whole
//   run, beside pandoc alone on the same text (the shown command) and
//   beside the window's share the run had when it assembled and
//   fingerprinted the documents on the main thread.
// bench/compile/run-compare.sh prints each figure beside its yardstick.

#include "app/model/compile/run/CardCommandText.h"
#include "app/model/compile/assembly/CrossReferences.h"
#include "app/model/compile/run/CompileHost.h"
#include "app/model/compile/run/CompileInput.h"
#include "app/model/compile/run/CompileSetup.h"
#include "app/model/compile/run/CompileTask.h"
#include "app/model/compile/run/ExportMedia.h"
#include "app/model/compile/run/PandocCompileArguments.h"
#include "app/model/compile/run/SplitExport.h"
#include "app/model/compile/tools/ToolLocations.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/FileDocuments.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/review/ExportBadges.h"
#include "app/model/review/ProjectReview.h"

#include "support/BenchApplication.h"
#include "support/BenchRandom.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

using namespace velto;
using velto::bench::ensureApplication;
using velto::bench::nextRandom;

namespace {

// Answers the run's questions with preset paths, so a compile goes through without a dialog. A
// benchmark sets the path its export will ask for before the run starts; a path left unset is
// still returned as an engaged optional holding a null string, not as nullopt.
class FixedHost final : public CompileHost {
public:
    QString file;
    QString folder;
    std::optional<QString> chooseSaveFile(const QString &, const std::optional<QString> &) override { return file; }
    std::optional<QString> chooseFolder(const QString &, const QString &, const std::optional<QString> &) override
    {
        return folder;
    }
    // Does nothing, so no file window opens during a measurement.
    void reveal(const QStringList &) override {}
};

// A project of `chapters` folders with `scenes` documents of `words` words.
struct Book {
    // Members are destroyed in reverse order: the model goes before the preferences it was given a
    // pointer to, and both go before the temporary folder is deleted from disk.
    QTemporaryDir dir;
    Preferences prefs{QString()};
    std::unique_ptr<ProjectModel> model;
    QString folder;
};

// Writes the documents to disk first and then has a model adopt them. The first `figures`
// documents each get one image file and a reference to it, so a book needs at least that many
// documents: makeBook(5, 100, 20, 500) has 500 documents and a figure in every one.
std::unique_ptr<Book> makeBook(int chapters, int scenes, int words, int figures = 0)
{
    ensureApplication();
    auto book = std::make_unique<Book>();
    book->folder = book->dir.filePath(QStringLiteral("Book.velto"));
    QDir().mkpath(book->folder + QStringLiteral("/Draft"));
    QDir().mkpath(book->folder + QStringLiteral("/figures"));
    static const char *const vocabulary[] = {"harbour", "light", "keeper", "storm", "letter", "tide", "island",
                                             "ferry",   "stone", "lamp",   "log",   "ship",   "night", "road"};
    // The fixed seed gives the same words for the same arguments in each run; the item ids are
    // still random.
    quint32 random = 2463534242u;
    QList<BinderItem> folders;
    int number = 0;
    for (int c = 0; c < chapters; ++c) {
        BinderItem chapter;
        chapter.id = QUuid::createUuid();
        chapter.title = QStringLiteral("Chapter %1").arg(c + 1);
        chapter.isFolder = true;
        // The number runs on across chapters, which keeps file names and titles unique: with 20
        // scenes a chapter, the second chapter starts at Draft/20.md, titled "Scene 21".
        for (int s = 0; s < scenes; ++s, ++number) {
            BinderItem item;
            item.id = QUuid::createUuid();
            item.title = QStringLiteral("Scene %1").arg(number + 1);
            item.fileName = QStringLiteral("Draft/%1.md").arg(number);
            QString text;
            for (int w = 0; w < words; ++w) {
                // The modulus must not exceed the length of the vocabulary, which is 14. A second
                // draw picks the separator, ending a paragraph after about one word in twelve.
                text += QLatin1String(vocabulary[nextRandom(random) % 14]);
                text += nextRandom(random) % 12 == 0 ? QStringLiteral(".\n\n") : QStringLiteral(" ");
            }
            if (number < figures) {
                // The name contains a space and is relative to the project folder.
                // BM_MediaFixUp500Figures spells the same names in its LaTeX text, so the two must
                // change together.
                const QString figure = QStringLiteral("figures/figure %1.png").arg(number);
                QFile image(book->folder + u'/' + figure);
                // Filler of 20,000 bytes rather than a real picture; 500 figures come to 10 MB.
                // The byte value changes from one figure to the next and repeats after 251.
                if (image.open(QIODevice::WriteOnly))
                    image.write(QByteArray(20000, char(number % 251)));
                text += QStringLiteral("\n\n![Figure %1](%2)\n").arg(number).arg(figure);
            }
            QFile file(book->folder + u'/' + *item.fileName);
            if (file.open(QIODevice::WriteOnly))
                file.write(text.toUtf8());
            chapter.children.append(item);
        }
        // The list stores a copy, so a chapter is appended only once its children are complete.
        folders.append(chapter);
    }
    BinderItem draft;
    draft.id = QUuid::createUuid();
    draft.title = QStringLiteral("Draft");
    draft.isFolder = true;
    draft.children = folders;
    book->model = std::make_unique<ProjectModel>();
    book->model->setPreferences(&book->prefs);
    // The caches lie beside the project folder but inside the temporary one, so they are deleted
    // along with the book.
    book->model->setCachesFolder(book->dir.filePath(QStringLiteral("caches")));
    book->model->setDocuments(std::make_shared<FileDocuments>());
    book->model->adoptProject(book->folder, {draft});
    return book;
}

// Starts from the book's preferences and overrides what the benchmark fixes: the format, and no
// check ahead of the compile, which would add its own time to the run.
CompileRequest requestFor(const Book &book, CompileFormat format)
{
    CompileRequest request = CompileRequest::fromSettings(book.prefs);
    request.format = format;
    request.checkBeforeCompiling = false;
    return request;
}

ToolContext benchTools()
{
    ToolContext tools = ToolContext::current(ToolSettings());
    // An hour, so that a long PDF run is not cut short by the tool time limit.
    tools.limits.timeLimitSeconds = 3600;
    return tools;
}

// Milliseconds of one whole compile.
double timedCompile(Book &book, const CompileRequest &request, FixedHost &host, bool &ok)
{
    // The task and its tool context are set up before the clock starts, so looking up the tools is
    // not counted.
    CompileTask task(*book.model, request, host);
    task.setToolContext(benchTools());
    QElapsedTimer timer;
    timer.start();
    task.start(false);
    // The run advances while this thread handles events, so the loop must keep turning until the
    // outcome changes. processEvents returns early when nothing is pending; the 5 ms is an upper
    // bound, not a wait.
    while (task.outcome() == CompileTask::Outcome::running)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    ok = task.outcome() == CompileTask::Outcome::succeeded;
    return double(timer.nsecsElapsed()) / 1e6;
}

// Milliseconds of the shown command run by bash on the assembled text.
double timedShownCommand(Book &book, const CompileRequest &request, const QString &scratch, bool &ok)
{
    // Assembling the text and writing it out happen before the timer starts, so the figure covers
    // bash and the tools it runs, without the assembly that timedCompile includes.
    CompileSetup setup;
    setup.model = book.model.get();
    setup.request = request;
    setup.tools = benchTools();
    const QString input = scratch + QStringLiteral("/input.md");
    QFile file(input);
    if (file.open(QIODevice::WriteOnly))
        file.write(CompileInput::assemble(setup).text.toUtf8());
    // Closing flushes the text to disk. Left to the destructor, that would happen only after the
    // shell had already read the file.
    file.close();
    QString command = CardCommandText::cardCommandText(setup);
    // The placeholder is replaced together with its quotes, because shellQuoted supplies its own
    // quoting. It has to match the command text character for character: replace changes nothing
    // when it finds no match.
    command.replace(QStringLiteral("\"<assembled manuscript>.md\""), CardCommandText::shellQuoted(input));
    QProcess shell;
    shell.setWorkingDirectory(scratch);
    QElapsedTimer timer;
    timer.start();
    shell.start(QStringLiteral("/bin/bash"), {QStringLiteral("-c"), command});
    // -1 waits without a timeout; the default would give up after 30 seconds.
    shell.waitForFinished(-1);
    ok = shell.exitCode() == 0;
    return double(timer.nsecsElapsed()) / 1e6;
}

// Runs the compile and the shown command in turn in each iteration and reports their means as
// counters. The benchmark's own time column covers both together, plus the untimed setup, so the
// counters are the figures to compare.
void compileAgainstShownCommand(benchmark::State &state, CompileFormat format)
{
    if (!PandocService::pandocPath(benchTools())) {
        state.SkipWithError("pandoc is not installed");
        return;
    }
    // Built on the first call that gets past the pandoc check, then shared by the HTML and PDF
    // benchmarks, since both come through this function. 25 × 20 × 400 makes 200,000 words.
    static std::unique_ptr<Book> book = makeBook(25, 20, 400);
    FixedHost host;
    QTemporaryDir out;
    host.file = out.filePath(QStringLiteral("Book.") + CompileFormats::fileExtension(format));
    const CompileRequest request = requestFor(*book, format);
    double run = 0;
    double shown = 0;
    for (auto _ : state) {
        bool ok = true;
        run += timedCompile(*book, request, host, ok);
        bool shownOk = true;
        shown += timedShownCommand(*book, request, out.path(), shownOk);
        if (!ok || !shownOk) {
            state.SkipWithError("the compile failed");
            return;
        }
    }
    // The sums are divided by the iteration count: runs of 900, 1000 and 1100 ms report 1000.
    state.counters["run_ms"] = run / double(state.iterations());
    state.counters["shown_ms"] = shown / double(state.iterations());
    state.counters["words"] = 25 * 20 * 400;
}

void BM_CompileHTMLAgainstShownCommand(benchmark::State &state)
{
    compileAgainstShownCommand(state, CompileFormat::html);
}
BENCHMARK(BM_CompileHTMLAgainstShownCommand)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_CompilePDFAgainstShownCommand(benchmark::State &state)
{
    // Checks for the engine here; the helper then checks for pandoc itself.
    if (!PandocService::availablePDFEngines(benchTools()).contains(QStringLiteral("xelatex"))) {
        state.SkipWithError("xelatex is not installed");
        return;
    }
    compileAgainstShownCommand(state, CompileFormat::pdf);
}
// A single iteration, so each counter is one measurement and not a mean.
BENCHMARK(BM_CompilePDFAgainstShownCommand)->Iterations(1)->Unit(benchmark::kMillisecond);

// The window's side of one compile: the start's hold of the main thread,
// then the longest turn of its event loop until the run ends.
struct WindowSide {
    double startMs = 0;
    double longestTurnMs = 0;
    double runMs = 0;
    bool ok = false;
};

// Does what timedCompile does, but times the start and each event loop turn separately. The run's
// clock starts before the start call, so runMs includes startMs, while longestTurnMs leaves the
// start out.
WindowSide watchedCompile(Book &book, const CompileRequest &request, FixedHost &host)
{
    WindowSide side;
    CompileTask task(*book.model, request, host);
    task.setToolContext(benchTools());
    QElapsedTimer run;
    run.start();
    task.start(false);
    side.startMs = double(run.nsecsElapsed()) / 1e6;
    while (task.outcome() == CompileTask::Outcome::running) {
        QElapsedTimer turn;
        turn.start();
        // Without a time limit the call goes on until no events are pending, so its duration is
        // how long the window would be held in that turn.
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        side.longestTurnMs = std::max(side.longestTurnMs, double(turn.nsecsElapsed()) / 1e6);
        // The pause keeps the loop from spinning. It lies outside the turn's timer but counts
        // towards runMs, and it is skipped once the run has ended.
        if (task.outcome() == CompileTask::Outcome::running)
            QThread::msleep(1);
    }
    side.runMs = double(run.nsecsElapsed()) / 1e6;
    side.ok = task.outcome() == CompileTask::Outcome::succeeded;
    return side;
}

void BM_CompileStartOf2000Documents(benchmark::State &state)
{
    if (!PandocService::pandocPath(benchTools())) {
        state.SkipWithError("pandoc is not installed");
        return;
    }
    // 100 × 20 documents of 100 words: as many words as the 500-document book, spread over four
    // times the documents.
    static std::unique_ptr<Book> book = makeBook(100, 20, 100);
    FixedHost host;
    QTemporaryDir out;
    host.file = out.filePath(QStringLiteral("Book.html"));
    const CompileRequest request = requestFor(*book, CompileFormat::html);
    WindowSide total;
    double shown = 0;
    double formerShare = 0;
    for (auto _ : state) {
        const WindowSide side = watchedCompile(*book, request, host);
        bool shownOk = true;
        shown += timedShownCommand(*book, request, out.path(), shownOk);
        if (!side.ok || !shownOk) {
            state.SkipWithError("the compile failed");
            return;
        }
        total.startMs += side.startMs;
        // The worst turn over all iterations is kept, not a sum: turns of 12, 30 and 18 ms report
        // 30. That is why this counter is not divided by n below.
        total.longestTurnMs = std::max(total.longestTurnMs, side.longestTurnMs);
        total.runMs += side.runMs;
        // What the window did itself before: the assembly with its
        // cross-references at the start, two passes of fingerprints at the end.
        CompileSetup setup;
        // The setup is filled in before the timer starts, so finding the tools does not count
        // towards the former share.
        setup.model = book->model.get();
        setup.request = request;
        setup.tools = benchTools();
        QElapsedTimer timer;
        timer.start();
        benchmark::DoNotOptimize(
            CrossReferences::convertCrossReferenceIDs(CompileInput::assemble(setup).text, false).size());
        for (int pass = 0; pass < 2; ++pass)
            benchmark::DoNotOptimize(ProjectReview::of(*book->model).exportBadges().documentContentHashes().size());
        formerShare += double(timer.nsecsElapsed()) / 1e6;
    }
    const double n = double(state.iterations());
    state.counters["start_ms"] = total.startMs / n;
    state.counters["longest_turn_ms"] = total.longestTurnMs;
    state.counters["run_ms"] = total.runMs / n;
    state.counters["pandoc_ms"] = shown / n;
    state.counters["former_main_thread_ms"] = formerShare / n;
    state.counters["documents"] = 2000;
}
BENCHMARK(BM_CompileStartOf2000Documents)->Iterations(3)->Unit(benchmark::kMillisecond);

// A LaTeX export naming 500 figures of the project: copied and rewritten,
// against copying the same files by hand.
void BM_MediaFixUp500Figures(benchmark::State &state)
{
    // 5 × 100 short documents with a figure each; the text is kept to 20 words because the files
    // are what matters here.
    static std::unique_ptr<Book> book = makeBook(5, 100, 20, 500);
    QTemporaryDir out;
    QString latex;
    for (int n = 0; n < 500; ++n)
        latex += QStringLiteral("\\includegraphics{figures/figure %1.png}\n").arg(n);
    double fixUp = 0;
    double copy = 0;
    for (auto _ : state) {
        const QString output = out.filePath(QStringLiteral("Book.tex"));
        // Written afresh in each iteration, because the fix-up changes this file and the next
        // round needs the original paths back.
        QFile file(output);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(latex.toUtf8());
        file.close();
        // Clears the copies of the previous round, so each fix-up starts without a media folder.
        QDir(out.filePath(QStringLiteral("Book-media"))).removeRecursively();
        QElapsedTimer timer;
        timer.start();
        // Planning and carrying out the fix-up are timed together.
        const auto plan = ExportMedia::prepare(*book->model, output, QString());
        ExportMedia::fixUp(*plan);
        fixUp += double(timer.nsecsElapsed()) / 1e6;

        const QString plain = out.filePath(QStringLiteral("plain"));
        // QFile::copy refuses to overwrite, so with the old folder in place every copy after the
        // first round would fail and cost almost nothing.
        QDir(plain).removeRecursively();
        QDir().mkpath(plain);
        timer.restart();
        for (int n = 0; n < 500; ++n)
            QFile::copy(book->folder + QStringLiteral("/figures/figure %1.png").arg(n),
                        plain + QStringLiteral("/figure-%1.png").arg(n));
        copy += double(timer.nsecsElapsed()) / 1e6;
    }
    state.counters["fixup_ms"] = fixUp / double(state.iterations());
    state.counters["copy_ms"] = copy / double(state.iterations());
}
BENCHMARK(BM_MediaFixUp500Figures)->Iterations(5)->Unit(benchmark::kMillisecond);

// 100 sections split into files with a master, through the run.
void splitExport(benchmark::State &state, CompileFormat format)
{
    // One book for both formats, built on the first call: 100 chapters of 3 scenes and 300 words,
    // 90,000 words in all. The chapters make the 100 sections.
    static std::unique_ptr<Book> book = makeBook(100, 3, 300);
    QTemporaryDir out;
    FixedHost host;
    // A split export writes several files, so the host's folder answer is set here instead of its
    // file answer.
    host.folder = out.path();
    CompileRequest request = requestFor(*book, format);
    request.splitFiles = true;
    double run = 0;
    double yardstick = 0;
    // Looked up once, outside the timed part. When it is empty, the yardstick below falls back to
    // copying for LaTeX too.
    const auto pandoc = PandocService::pandocPath(benchTools());
    for (auto _ : state) {
        bool ok = true;
        run += timedCompile(*book, request, host, ok);
        if (!ok) {
            state.SkipWithError("the split export failed");
            return;
        }
        // The yardstick: the same section files written without the run
        // (LaTeX: each converted by a pandoc started directly).
        const QString plain = out.filePath(QStringLiteral("plain"));
        QDir().mkpath(plain);
        QElapsedTimer timer;
        timer.start();
        // The yardstick takes its list of files from what the run has just written, so the run has
        // to come first.
        const QString sections = out.filePath(SplitExport::sectionFolder(format));
        for (const QString &name : QDir(sections).entryList(QDir::Files)) {
            if (format == CompileFormat::latex && pandoc) {
                QProcess process;
                process.setStandardInputFile(sections + u'/' + name);
                process.start(*pandoc, {QStringLiteral("-f"), QStringLiteral("markdown"), QStringLiteral("-t"),
                                        QStringLiteral("latex"), QStringLiteral("-o"), plain + u'/' + name});
                // Waiting inside the loop runs the conversions one after another, so the yardstick
                // is the sum of the separate pandoc runs.
                process.waitForFinished(-1);
            } else {
                QFile::copy(sections + u'/' + name, plain + u'/' + name);
            }
        }
        yardstick += double(timer.nsecsElapsed()) / 1e6;
        // Removed after the time is taken, so the deletion is not counted and the next round's
        // copies find no existing targets.
        QDir(plain).removeRecursively();
    }
    state.counters["run_ms"] = run / double(state.iterations());
    state.counters["yardstick_ms"] = yardstick / double(state.iterations());
}

void BM_SplitExport100SectionsMarkdown(benchmark::State &state) { splitExport(state, CompileFormat::markdown); }
BENCHMARK(BM_SplitExport100SectionsMarkdown)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_SplitExport100SectionsLaTeX(benchmark::State &state)
{
    // Without this check splitExport would still go on, and its yardstick would be plain copying
    // in place of pandoc runs. The Markdown benchmark needs no such check.
    if (!PandocService::pandocPath(benchTools())) {
        state.SkipWithError("pandoc is not installed");
        return;
    }
    splitExport(state, CompileFormat::latex);
}
BENCHMARK(BM_SplitExport100SectionsLaTeX)->Iterations(2)->Unit(benchmark::kMillisecond);

} // namespace
