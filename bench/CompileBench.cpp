// The compile model's costs, each beside a yardstick:
// - assembling a manuscript of 500 documents and 200,000 words against only
//   reading and joining the same texts, and against pandoc reading the
//   assembled manuscript (the step that follows it in every compile);
// - running pandoc through the tool runner against starting the same
//   pandoc directly, in pairs (A B A B …), so the ratio holds while the
//   machine's speed drifts;
// - a tool writing 100 MB on each output stream through the runner against
//   the same tool writing both streams to /dev/null, and against QProcess
//   reading both streams.
// bench/compile/compare.sh prints each figure beside its yardstick.

#include "app/model/compile/assembly/ManuscriptAssembly.h"
#include "app/model/compile/tools/ToolLocations.h"
#include "app/model/compile/tools/ToolRunner.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/FileDocuments.h"
#include "app/model/project/ProjectModel.h"

#include "support/BenchApplication.h"
#include "support/BenchRandom.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

using namespace velto;
using velto::bench::ensureApplication;
using velto::bench::nextRandom;

namespace {

// 500 documents of 400 words each in 25 chapter folders, with the things
// the assembly works on: a repeated title heading, highlights, wiki links,
// review markup, thematic breaks and a fenced block now and then.
struct Manuscript {
    QTemporaryDir dir;
    Preferences prefs{QString()};
    std::unique_ptr<ProjectModel> model;
    QList<QUuid> ids;
};

Manuscript &manuscript()
{
    static Manuscript *built = [] {
        ensureApplication();
        auto *m = new Manuscript;
        const QString folder = m->dir.filePath(QStringLiteral("Book.velto"));
        QDir().mkpath(folder + QStringLiteral("/Draft"));
        static const char *const words[] = {"harbour", "light", "keeper", "storm", "letter", "tide", "island",
                                            "ferry", "stone", "lamp", "log", "ship", "night", "road", "seed"};
        quint32 random = 2463534242u;
        QList<BinderItem> chapters;
        int number = 0;
        for (int c = 0; c < 25; ++c) {
            BinderItem chapter;
            chapter.id = QUuid::createUuid();
            chapter.title = QStringLiteral("Chapter %1").arg(c + 1);
            chapter.isFolder = true;
            for (int d = 0; d < 20; ++d, ++number) {
                BinderItem item;
                item.id = QUuid::createUuid();
                item.title = QStringLiteral("Scene %1").arg(number + 1);
                item.fileName = QStringLiteral("Draft/%1.md").arg(number);
                QString text = QStringLiteral("# ") + item.title + QStringLiteral("\n\n");
                for (int w = 0; w < 400; ++w) {
                    text += QLatin1String(words[nextRandom(random) % 15]);
                    const quint32 roll = nextRandom(random) % 100;
                    text += roll == 0 ? QStringLiteral(" ==marked== ") : roll == 1 ? QStringLiteral(" [[Scene 1]] ")
                        : roll < 12 ? QStringLiteral(".\n\n") : QStringLiteral(" ");
                }
                if (number % 10 == 0)
                    text += QStringLiteral("\n\n---\n\nA {++new++} line and {--old--} text.{>>check<<}\n\n```\ncode\n```\n");
                QFile file(folder + u'/' + *item.fileName);
                if (file.open(QIODevice::WriteOnly))
                    file.write(text.toUtf8());
                m->ids.append(item.id);
                chapter.children.append(item);
            }
            chapters.append(chapter);
        }
        BinderItem draft;
        draft.id = QUuid::createUuid();
        draft.title = QStringLiteral("Draft");
        draft.isFolder = true;
        draft.children = chapters;
        m->model = std::make_unique<ProjectModel>();
        m->model->setPreferences(&m->prefs);
        m->model->setCachesFolder(m->dir.filePath(QStringLiteral("caches")));
        m->model->setDocuments(std::make_shared<FileDocuments>());
        m->model->adoptProject(folder, {draft});
        return m;
    }();
    return *built;
}

void BM_AssembleManuscript(benchmark::State &state)
{
    Manuscript &m = manuscript();
    CompileOptions options;
    options.dropRepeatedTitleHeading = true;
    qint64 words = 0;
    for (auto _ : state) {
        const QString text = ManuscriptAssembly::compileMarkdown(*m.model, options);
        words = text.count(u' ') + text.count(u'\n');
        benchmark::DoNotOptimize(text);
    }
    state.counters["documents"] = double(m.ids.size());
    state.counters["approx_words"] = double(words);
}

// The yardstick: the same 500 texts taken from the document store and joined.
void BM_JoinDocumentTexts(benchmark::State &state)
{
    Manuscript &m = manuscript();
    for (auto _ : state) {
        QStringList texts;
        texts.reserve(m.ids.size());
        for (const QUuid &id : std::as_const(m.ids))
            texts.append(m.model->documentText(id).trimmed());
        const QString text = texts.join(QStringLiteral("\n\n"));
        benchmark::DoNotOptimize(text);
    }
}

std::optional<QString> installedPandoc()
{
    ensureApplication();
    ToolContext context = ToolContext::current(ToolSettings());
    return PandocService::pandocPath(context);
}

// The outside yardstick of assembly: pandoc reading the assembled
// manuscript into its document tree (-t native), started directly.
void BM_PandocReadsTheManuscript(benchmark::State &state)
{
    const auto pandoc = installedPandoc();
    if (!pandoc) {
        state.SkipWithError("pandoc is not installed");
        return;
    }
    Manuscript &m = manuscript();
    CompileOptions options;
    options.dropRepeatedTitleHeading = true;
    const QByteArray text = ManuscriptAssembly::compileMarkdown(*m.model, options).toUtf8();
    for (auto _ : state) {
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(*pandoc, {QStringLiteral("-f"), QStringLiteral("markdown"), QStringLiteral("-t"),
                                QStringLiteral("native")});
        process.write(text);
        process.closeWriteChannel();
        process.waitForFinished(-1);
        if (process.exitCode() != 0) {
            state.SkipWithError("pandoc failed");
            return;
        }
    }
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

ToolContext benchContext()
{
    ensureApplication();
    ToolContext context = ToolContext::current(ToolSettings());
    context.limits.timeLimitSeconds = 600;
    return context;
}

// pandoc converting a short text, through the runner and started directly,
// in alternating pairs.
void BM_RunnerAgainstDirectPandoc(benchmark::State &state)
{
    const ToolContext context = benchContext();
    const auto pandoc = PandocService::pandocPath(context);
    if (!pandoc) {
        state.SkipWithError("pandoc is not installed");
        return;
    }
    const QStringList arguments = {QStringLiteral("-f"), QStringLiteral("markdown"), QStringLiteral("-t"),
                                   QStringLiteral("html5")};
    const QString input = QStringLiteral("# Title\n\nSome *text* with a [link](https://example.org).\n");
    std::vector<double> runner;
    std::vector<double> direct;
    std::vector<double> ratios;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const ToolOutcome outcome = PandocService::runTool({*pandoc, arguments, input, QString(), {}}, context);
        const double a = double(timer.nsecsElapsed()) / 1e6;
        if (!outcome.isFinished() || outcome.result.exitCode != 0) {
            state.SkipWithError("pandoc failed");
            return;
        }
        timer.restart();
        QProcess process;
        process.start(*pandoc, arguments);
        process.write(input.toUtf8());
        process.closeWriteChannel();
        process.waitForFinished(-1);
        benchmark::DoNotOptimize(process.readAllStandardOutput());
        const double b = double(timer.nsecsElapsed()) / 1e6;
        runner.push_back(a);
        direct.push_back(b);
        ratios.push_back(a / b);
    }
    state.counters["runner_ms_median"] = median(runner);
    state.counters["direct_ms_median"] = median(direct);
    state.counters["ratio_median"] = median(ratios);
}

// The outside reference for the pipes: QProcess reading both streams and
// keeping them, as the runner does (what it used before it drained the
// pipes itself). The bytes of each stream.
std::pair<qint64, qint64> drainWithQProcess(const QString &tool)
{
    QProcess process;
    QByteArray out;
    QByteArray err;
    const auto take = [&] {
        process.setReadChannel(QProcess::StandardOutput);
        out += process.readAll();
        process.setReadChannel(QProcess::StandardError);
        err += process.readAll();
    };
    process.start(tool, {});
    process.closeWriteChannel();
    while (process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(100);
        take();
    }
    take();
    return {out.size(), err.size()};
}

// 100 MB on each stream at once, read by the runner, against the same
// tool writing both streams to /dev/null and against QProcess reading
// both, in rounds of three.
void BM_PipeThroughput(benchmark::State &state)
{
    ToolContext context = benchContext();
    QTemporaryDir dir;
    const QString tool = dir.filePath(QStringLiteral("both-streams"));
    {
        QFile file(tool);
        file.open(QIODevice::WriteOnly);
        file.write("#!/bin/sh\nhead -c 104857600 /dev/zero >&2 &\nhead -c 104857600 /dev/zero\nwait\n");
    }
    QFile::setPermissions(tool, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    std::vector<double> runner;
    std::vector<double> discarded;
    std::vector<double> qprocess;
    std::vector<double> ratios;
    std::vector<double> qprocessRatios;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const ToolOutcome outcome = PandocService::runTool({tool, {}, std::nullopt, QString(), {}}, context);
        const double a = double(timer.nsecsElapsed()) / 1e6;
        if (!outcome.isFinished() || outcome.result.standardOutput.size() != 104857600) {
            state.SkipWithError("the tool's output did not arrive in full");
            return;
        }
        timer.restart();
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        process.start(tool, {});
        process.waitForFinished(-1);
        const double b = double(timer.nsecsElapsed()) / 1e6;
        timer.restart();
        const auto [out, err] = drainWithQProcess(tool);
        const double c = double(timer.nsecsElapsed()) / 1e6;
        if (out != 104857600 || err != 104857600) {
            state.SkipWithError("QProcess did not read the tool's output in full");
            return;
        }
        runner.push_back(a);
        discarded.push_back(b);
        qprocess.push_back(c);
        ratios.push_back(a / b);
        qprocessRatios.push_back(c / a);
    }
    state.counters["runner_ms_median"] = median(runner);
    state.counters["devnull_ms_median"] = median(discarded);
    state.counters["qprocess_ms_median"] = median(qprocess);
    state.counters["ratio_median"] = median(ratios);
    state.counters["qprocess_ratio_median"] = median(qprocessRatios);
    state.counters["runner_MB_per_s"] = 200.0 / (median(runner) / 1000.0);
    state.counters["qprocess_MB_per_s"] = 200.0 / (median(qprocess) / 1000.0);
}

} // namespace

BENCHMARK(BM_AssembleManuscript)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_JoinDocumentTexts)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_PandocReadsTheManuscript)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RunnerAgainstDirectPandoc)->Iterations(40)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PipeThroughput)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
