// A keystroke to the updated page in a project with a 5,003-entry
// bibliography, as the window runs it: the project opened through its real
// storage (autosave, the folder watcher and its echo of the save), the pane
// on the real clock with its 600 ms pause, pandoc on a worker. Beside it,
// pandoc alone on the same input (the Markdown the preview renders, the
// whole bibliography, --citeproc). The goal: at most the pause plus 1.2
// times pandoc alone, with one render per pause.
//
//   build/bench/bench/preview/PreviewBibliographyBench

#include "app/model/compile/tools/ToolContext.h"
#include "app/model/compile/tools/ToolLocations.h"
#include "app/model/core/Preferences.h"
#include "app/model/preview/PreviewPaneModel.h"
#include "app/model/preview/PreviewRender.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/project/ProjectStorage.h"
#include "app/model/watch/ProjectWatchSession.h"

#include "VeltoCore/model/BinderItem.h"
#include "VeltoCore/model/ProjectManifest.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

using namespace velto;

namespace {

// The benchmark builds one project on first use and keeps it for the life of the process, then
// times edits to its single chapter. It runs pandoc alone first, to get the figure that the goal
// is derived from. Each iteration then notes the pane's counters, changes the chapter's text and
// pumps the event loop by hand until the count of published renders rises. After the clock is
// read, a quiet spell lets later work show itself as additional render starts.
constexpr int entries = 5003;

// QGuiApplication keeps a reference to argc and uses argv for as long as it lives, so both are
// static. The platform variable has to be set before the constructor, which picks the platform
// plugin.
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

// Returns true once the condition holds and false when time runs out. The condition is tested
// before the deadline, so one that already holds succeeds without pumping events. The short sleep
// keeps the loop from taking a whole core and can add about 0.2 ms to a measured time.
bool spinUntil(const std::function<bool()> &done, int milliseconds)
{
    QDeadlineTimer deadline(milliseconds);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::usleep(200);
    }
    return true;
}

// The condition never holds, so this runs for the full time while events are still delivered.
void spinFor(int milliseconds)
{
    spinUntil([] { return false; }, milliseconds);
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// Keys are unique while the other numbers repeat: entry 83 gets year 1950 + 13 = 1963, volume 3
// and pages 83--95.
QByteArray bibliography()
{
    QByteArray text;
    for (int n = 0; n < entries; ++n) {
        text += QStringLiteral("@article{key%1,\n  author = {Author%1, Ada and Other, Bo},\n  title = {On the "
                               "weather of coast %1},\n  journal = {Journal of Coasts},\n  year = {%2},\n  volume = "
                               "{%3},\n  pages = {%4--%5}\n}\n\n")
                    .arg(n)
                    .arg(1950 + n % 70)
                    .arg(n % 40)
                    .arg(n % 300)
                    .arg(n % 300 + 12)
                    .toUtf8();
    }
    return text;
}

// The step of 211 spreads the citations over the bibliography: paragraph 3 cites key633, p. 4, and
// the last one, 19, cites key4009. The remainder keeps keys within the entries if more paragraphs
// are added.
QString chapter()
{
    QString text;
    for (int paragraph = 0; paragraph < 20; ++paragraph) {
        text += QStringLiteral("The ferry left Orla on the quay with two suitcases and a box of seed packets she had "
                               "not meant to bring, and the island was smaller than the map had promised ");
        text += QStringLiteral("[@key%1, p. %2].\n\n").arg(paragraph * 211 % entries).arg(paragraph + 1);
    }
    return text;
}

BinderItem item(const QString &title, bool folder, const std::optional<QString> &file, QList<BinderItem> children = {},
                const std::optional<QUuid> &id = std::nullopt)
{
    return BinderItem(id.value_or(QUuid::createUuid()), title, folder, file, true, false, false, {}, {}, {}, {}, {},
                      false, 0, false, false, {}, {}, true, false, std::move(children));
}

// Members are destroyed in reverse order, so the pane and the storage would go before the model
// they are built on, and the model before its preferences. Keep that order when adding members.
struct Project {
    QTemporaryDir dir;
    QString folder;
    Preferences prefs{QString()};
    std::unique_ptr<ProjectModel> model;
    std::unique_ptr<ProjectStorage> storage;
    std::unique_ptr<PreviewPaneModel> pane;
    QUuid chapterID;
    // Numbers the typed text, so each edit differs from the one before it, also when the benchmark
    // function is entered again.
    int keys = 0;
};

// Files and manifest must be on disk before the project is opened. The static local runs the setup
// once, and later calls return the same project with its edits.
Project &project()
{
    static Project *built = [] {
        ensureGuiApplication();
        auto *p = new Project;
        p->folder = p->dir.filePath(QStringLiteral("Coasts.velto"));
        writeFile(p->folder + QStringLiteral("/Draft/chapter.md"), chapter().toUtf8());
        writeFile(p->folder + QStringLiteral("/Bibliography/refs.bib"), bibliography());
        const BinderItem text = item(QStringLiteral("Chapter"), false, QStringLiteral("Draft/chapter.md"));
        p->chapterID = text.id;
        ProjectManifest manifest;
        manifest.title = QStringLiteral("Coasts");
        manifest.items = {item(QStringLiteral("Draft"), true, std::nullopt, {text}),
                          item(QStringLiteral("Bibliography"), true, std::nullopt,
                               {item(QStringLiteral("refs"), false, QStringLiteral("Bibliography/refs.bib"))},
                               QUuid(QStringLiteral("5A7D3B90-0000-4000-8000-000000000002")))};
        writeFile(p->folder + QStringLiteral("/velto.json"), manifest.encode().value());
        p->model = std::make_unique<ProjectModel>();
        p->model->setPreferences(&p->prefs);
        p->model->setCachesFolder(p->dir.filePath(QStringLiteral("caches")));
        p->storage = std::make_unique<ProjectStorage>(*p->model);
        p->storage->openProject(p->folder);
        // The chapter's appearance in the model is the sign that opening has got far enough for
        // the pane to be given its ID.
        spinUntil([p] { return p->model->itemWithID(p->chapterID).has_value(); }, 20000);
        p->pane = std::make_unique<PreviewPaneModel>(*p->model, p->prefs);
        p->pane->setApplicationActive([] { return true; });
        p->pane->setTools(PreviewTools{true, false, false, {}});
        p->pane->setApprovedSettings(ApprovedToolSettings{});
        p->pane->setDocument(p->chapterID);
        // Waits out the first render, so that the first keystroke measured starts from a page
        // already shown.
        spinUntil([p] { return p->pane->publishedRenders() >= 1; }, 60000);
        return p;
    }();
    return *built;
}

// Sorts its own copy and needs at least one value. With an even count it takes the upper middle
// one: of 8 values, the fifth smallest.
double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// pandoc alone on the Markdown the preview renders, with the whole
// bibliography.
double pandocAloneMilliseconds(Project &p, int runs)
{
    // The plan is made once, ahead of the timer, so the runs measure only the process, from launch
    // to exit.
    PreviewSubject subject = p.pane->subject();
    const PreviewRender::Plan plan = PreviewRender::plan(*p.model, subject);
    const QString bib = p.folder + QStringLiteral("/Bibliography/refs.bib");
    QList<double> times;
    for (int n = 0; n < runs; ++n) {
        QProcess pandoc;
        QElapsedTimer timer;
        timer.start();
        pandoc.start(QStringLiteral("pandoc"), {u"-f"_qs, u"markdown"_qs, u"-t"_qs, u"html5"_qs, u"--mathjax"_qs,
                                                u"--citeproc"_qs, u"--bibliography"_qs, bib});
        pandoc.write(plan.markdown.toUtf8());
        // Pandoc reads standard input to its end, so without this it would go on waiting for more
        // text.
        pandoc.closeWriteChannel();
        pandoc.waitForFinished(120000);
        times.append(double(timer.nsecsElapsed()) / 1e6);
    }
    return median(times);
}

void BM_KeystrokeToUpdatedPage5003Entries(benchmark::State &state)
{
    // Checked before the project is built, because building it waits up to a minute for a first
    // render.
    if (!PandocService::pandocPath(ToolContext::current(ToolSettings()))) {
        state.SkipWithError("pandoc is not installed");
        return;
    }
    Project &p = project();
    const double pandoc = pandocAloneMilliseconds(p, 5);
    // Each edit is this text plus one short sentence, so the chapter doesn't grow from one
    // iteration to the next.
    const QString base = p.model->documentText(p.chapterID);
    QList<double> pages;
    quint64 extraRenders = 0;
    for (auto _ : state) {
        // Both counters run on across iterations, so they are read before the edit and only
        // compared with these values.
        const quint64 published = p.pane->publishedRenders();
        const quint64 started = p.pane->renderStarts();
        QElapsedTimer timer;
        timer.start();
        p.model->setDocumentText(base + QStringLiteral(" Typed %1.").arg(++p.keys), p.chapterID);
        if (!spinUntil([&] { return p.pane->publishedRenders() > published; }, 60000)) {
            state.SkipWithError("no page published");
            return;
        }
        const double page = double(timer.nsecsElapsed()) / 1e6;
        // The library expects seconds here, while the page time is in milliseconds.
        state.SetIterationTime(page / 1000);
        pages.append(page);
        // The autosave and its echo come after; nothing more may render.
        spinFor(3000);
        // One start belongs to the keystroke itself; with two starts, this adds 1.
        extraRenders += p.pane->renderStarts() - started - 1;
    }
    // With a pause of 600 ms and pandoc at 1,000 ms, the goal is 600 + 1,200 = 1,800 ms.
    const double goal = PreviewRenderSchedule::documentDelayMs + 1.2 * pandoc;
    state.counters["page_ms"] = median(pages);
    state.counters["pandoc_alone_ms"] = pandoc;
    state.counters["goal_ms"] = goal;
    state.counters["extra_renders"] = double(extraRenders);
    state.counters["within_goal"] = median(pages) <= goal ? 1 : 0;
}
// Manual time keeps the three quiet seconds out of the result. They still pass in real time, so
// the iteration count is fixed and low.
BENCHMARK(BM_KeystrokeToUpdatedPage5003Entries)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);

} // namespace
