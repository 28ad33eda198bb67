// Opening the model of a large project: 5,000 documents of 200 words each
// (1 million words), with a cold summary cache (every file read and
// counted) and a warm one (no document file read), and binder lookups
// after a tree change.
#include "app/model/core/Preferences.h"
#include "app/model/project/FileDocuments.h"
#include "app/model/project/ProjectModel.h"
#include "support/BenchApplication.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>

using namespace velto;

namespace {

// Times opening a generated project with an empty and with a filled summary cache, and finding
// items by id with and without dropping the tree index first. The project is written to a
// temporary folder once and shared by all the benchmarks, while each opening builds a new model.
// openAndWarm carries one opening through to the end of the word count and the cache writes, so an
// application object must exist before it runs.
constexpr int documentCount = 5000;
constexpr int wordsPerDocument = 200;

// Every call creates a new id. Folders pass no file name; scenes pass the bare name, without the
// Draft folder.
BinderItem makeItem(const QString &title, bool isFolder, std::optional<QString> fileName)
{
    return BinderItem(QUuid::createUuid(), title, isFolder, std::move(fileName), true, false, false, {}, {}, {}, {},
                      {}, false, 0, false, false, {}, {}, true, false, {});
}

struct GeneratedProject {
    QTemporaryDir temp;
    QString folder;
    QList<BinderItem> items;
    QList<QUuid> ids;

    GeneratedProject()
    {
        folder = temp.filePath(QStringLiteral("Big.velto"));
        QDir().mkpath(folder + QStringLiteral("/Draft"));
        QByteArray body = "# Scene\n\n";
        // The heading already holds two space-separated tokens, so 198 more make 200. A line ends
        // after every twelfth word.
        for (int w = 0; w < wordsPerDocument - 2; ++w)
            body += (w % 12 == 11) ? "word.\n" : "word ";
        // 50 chapters of 100 scenes.
        for (int c = 0; c < documentCount / 100; ++c) {
            BinderItem chapter = makeItem(QStringLiteral("Chapter %1").arg(c), true, std::nullopt);
            for (int s = 0; s < 100; ++s) {
                const QString name = QStringLiteral("c%1s%2.md").arg(c).arg(s);
                QFile file(folder + QStringLiteral("/Draft/") + name);
                file.open(QIODevice::WriteOnly);
                file.write(body);
                BinderItem scene = makeItem(QStringLiteral("Scene %1").arg(s), false, name);
                ids.append(scene.id);
                chapter.children.append(scene);
            }
            items.append(chapter);
        }
    }
};

GeneratedProject &project()
{
    // Built on the first call, so the benchmarks call project() before their loops to keep the
    // file writing out of the time.
    static GeneratedProject generated;
    return generated;
}

// Opens the project in a fresh model and waits until the warm pass is done.
void openAndWarm(const QString &caches, Preferences &prefs)
{
    ProjectModel model;
    model.setPreferences(&prefs);
    model.setCachesFolder(caches);
    model.adoptProject(project().folder, project().items);
    // The caches folder has to be set by now, as the summaries are loaded from it.
    model.loadDocumentSummaryCache();
    model.scheduleWordCountWarm({}, 0);
    // As the application's event loop would: sleep until work arrives.
    while (model.wordCountWarmScheduled())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // The next opening may read the same caches folder, so this one ends only when its writes
    // have.
    ProjectModel::waitForBackgroundWrites();
    // Chapters have no file and are not counted. Any other total stops the whole run, so that no
    // time is reported for a partial pass.
    if (model.wordCountCache().size() != documentCount)
        std::abort();
}

void BM_OpenCold(benchmark::State &state)
{
    bench::ensureApplication();
    project();
    Preferences prefs{QString()};
    for (auto _ : state) {
        state.PauseTiming();
        // A new, empty folder per pass keeps every opening cold; reusing one would turn the later
        // passes into warm ones.
        QTemporaryDir caches;
        state.ResumeTiming();
        openAndWarm(caches.path(), prefs);
    }
}
// Real time is used because the main thread sleeps while it waits for the count, and its CPU time
// would miss that.
BENCHMARK(BM_OpenCold)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_OpenWarm(benchmark::State &state)
{
    bench::ensureApplication();
    project();
    Preferences prefs{QString()};
    QTemporaryDir caches;
    openAndWarm(caches.path(), prefs); // fills the cache file
    for (auto _ : state)
        openAndWarm(caches.path(), prefs);
}
BENCHMARK(BM_OpenWarm)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_LookupsAfterTreeChange(benchmark::State &state)
{
    bench::ensureApplication();
    ProjectModel model;
    Preferences prefs{QString()};
    model.setPreferences(&prefs);
    model.adoptProject(project().folder, project().items);
    const QList<QUuid> &ids = project().ids;
    qsizetype i = 0;
    for (auto _ : state) {
        // Dropping the index in every pass makes the pass pay for getting it back, spread over 100
        // pairs of lookups.
        model.invalidateTreeIndex();
        for (int k = 0; k < 100; ++k) {
            benchmark::DoNotOptimize(model.itemWithID(ids.at(i)));
            benchmark::DoNotOptimize(model.locateItem(ids.at(i)));
            // 7919 is prime and shares no factor with 5,000, so every id is visited before one
            // repeats, in scattered order: 0, 2919, 838, 3757.
            i = (i + 7919) % ids.size();
        }
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_LookupsAfterTreeChange)->Unit(benchmark::kMillisecond);

void BM_LookupWithBuiltIndex(benchmark::State &state)
{
    bench::ensureApplication();
    ProjectModel model;
    Preferences prefs{QString()};
    model.setPreferences(&prefs);
    model.adoptProject(project().folder, project().items);
    const QList<QUuid> &ids = project().ids;
    qsizetype i = 0;
    // Nothing in this loop invalidates the index, unlike the benchmark above.
    for (auto _ : state) {
        benchmark::DoNotOptimize(model.itemWithID(ids.at(i)));
        i = (i + 7919) % ids.size();
    }
}
BENCHMARK(BM_LookupWithBuiltIndex);

} // namespace
