// Opening and closing projects whose binders someone built to be slow: a
// binder 2,000 levels deep, and one of 100,000 documents. Each iteration
// opens the project folder into a fresh window model (manifest read and
// repaired, folder layout, orphan pass, first manifest write) and closes it
// again (documents, manifest and caches written). The reference beside them
// is the plain cost of the same manifest: reading and decoding it with the
// core and writing it back, which any opening must pay at least once.

#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/model/ProjectManifest.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/project/ProjectStorage.h"
#include "app/model/storage/StorageRuntime.h"
#include "support/BenchApplication.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

using namespace velto;

namespace {

constexpr int deepLevels = 2000;
constexpr int wideDocuments = 100'000;

BinderItem makeDocument(const QString &title, const QString &fileName)
{
    BinderItem item;
    item.id = QUuid::createUuid();
    item.title = title;
    item.fileName = fileName;
    return item;
}

BinderItem makeFolder(const QString &title)
{
    BinderItem item;
    item.id = QUuid::createUuid();
    item.title = title;
    item.isFolder = true;
    return item;
}

struct HostileProject {
    QTemporaryDir temp;
    QString folder;
    QByteArray manifestBytes;

    explicit HostileProject(const ProjectManifest &manifest, const QStringList &files)
    {
        folder = temp.filePath(QStringLiteral("Hostile.velto"));
        QDir().mkpath(folder + QStringLiteral("/Draft"));
        for (const QString &file : files) {
            const QString path = folder + u'/' + file;
            QDir().mkpath(QFileInfo(path).path());
            QFile out(path);
            if (!out.open(QIODevice::WriteOnly))
                std::abort();
            out.write("Text.\n");
        }
        const Result<QByteArray> bytes = manifest.encode();
        if (!bytes)
            std::abort();
        manifestBytes = bytes.value();
        restore();
        settle();
    }

    // Opened and closed once, as a project that was written by the program
    // is: its files carry the names the layout gives them, so the timed
    // openings measure opening, not a first rename of every file.
    void settle()
    {
        bench::ensureApplication();
        Preferences prefs{QString()};
        QTemporaryDir caches;
        ManualStorageRuntime runtime;
        ProjectModel model;
        model.setPreferences(&prefs);
        model.setClock(&runtime.manualClock());
        model.setCachesFolder(caches.path());
        {
            ProjectStorage storage(model, &runtime);
            storage.openProject(folder);
            runtime.runDue();
            storage.closeWindow();
        }
        ProjectModel::waitForBackgroundWrites();
        QFile settled(folder + QStringLiteral("/velto.json"));
        if (!settled.open(QIODevice::ReadOnly))
            std::abort();
        manifestBytes = settled.readAll();
        std::fprintf(stderr, "%s: velto.json of %.1f MB\n", qPrintable(QFileInfo(folder).fileName()),
                     double(manifestBytes.size()) / (1024.0 * 1024.0));
    }

    // Every iteration opens the project as it was sent.
    void restore() const
    {
        if (!AtomicFile::write(folder + QStringLiteral("/velto.json"), manifestBytes))
            std::abort();
        QDir(folder + QStringLiteral("/.velto-history")).removeRecursively();
    }
};

// A chain of documents, each the only child of the one before, every one
// with its file in Draft (the layout pass names them after their titles).
HostileProject &deepProject()
{
    static HostileProject *project = [] {
        ProjectManifest manifest;
        QStringList files;
        BinderItem draft = makeFolder(QStringLiteral("Draft"));
        std::vector<BinderItem> chain;
        chain.reserve(deepLevels);
        for (int level = 0; level < deepLevels; ++level) {
            const QString name = QStringLiteral("Draft/Level %1.md").arg(level);
            chain.push_back(makeDocument(QStringLiteral("Level %1").arg(level), name));
            files.append(name);
        }
        for (int level = deepLevels - 1; level > 0; --level)
            chain[size_t(level - 1)].children.append(chain[size_t(level)]);
        draft.children.append(chain.front());
        manifest.items.append(draft);
        return new HostileProject(manifest, files);
    }();
    return *project;
}

// 100,000 documents in 100 folders of 1,000, every one with its file.
HostileProject &wideProject()
{
    static HostileProject *project = [] {
        ProjectManifest manifest;
        QStringList files;
        BinderItem draft = makeFolder(QStringLiteral("Draft"));
        for (int chapter = 0; chapter < wideDocuments / 1000; ++chapter) {
            BinderItem folder = makeFolder(QStringLiteral("Chapter %1").arg(chapter));
            for (int scene = 0; scene < 1000; ++scene) {
                const QString name = QStringLiteral("Draft/Chapter %1/Scene %2.md").arg(chapter).arg(scene);
                folder.children.append(makeDocument(QStringLiteral("Scene %1").arg(scene), name));
                files.append(name);
            }
            draft.children.append(folder);
        }
        manifest.items.append(draft);
        return new HostileProject(manifest, files);
    }();
    return *project;
}

// Opening and closing are timed apart: `timeOpen` picks which of the two
// the iteration counts, the other runs untimed.
void openAndClose(benchmark::State &state, HostileProject &project, bool timeOpen)
{
    bench::ensureApplication();
    Preferences prefs{QString()};
    for (auto _ : state) {
        state.PauseTiming();
        project.restore();
        QTemporaryDir caches;
        ManualStorageRuntime runtime;
        ProjectModel model;
        model.setPreferences(&prefs);
        model.setClock(&runtime.manualClock());
        model.setCachesFolder(caches.path());
        auto storage = std::make_unique<ProjectStorage>(model, &runtime);
        if (timeOpen)
            state.ResumeTiming();

        storage->openProject(project.folder);
        runtime.runDue();
        if (model.projectURL().isEmpty())
            std::abort();

        if (timeOpen)
            state.PauseTiming();
        else
            state.ResumeTiming();
        storage->closeWindow();
        storage.reset();
        if (!timeOpen)
            state.PauseTiming();

        ProjectModel::waitForBackgroundWrites();
        state.ResumeTiming();
    }
}

void BM_DeepBinderOpen(benchmark::State &state)
{
    openAndClose(state, deepProject(), true);
}
BENCHMARK(BM_DeepBinderOpen)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_DeepBinderClose(benchmark::State &state)
{
    openAndClose(state, deepProject(), false);
}
BENCHMARK(BM_DeepBinderClose)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_WideBinderOpen(benchmark::State &state)
{
    openAndClose(state, wideProject(), true);
}
BENCHMARK(BM_WideBinderOpen)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_WideBinderClose(benchmark::State &state)
{
    openAndClose(state, wideProject(), false);
}
BENCHMARK(BM_WideBinderClose)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The reference: the manifest decoded and encoded once, and written.
void manifestRoundTrip(benchmark::State &state, HostileProject &project)
{
    for (auto _ : state) {
        const Result<ProjectManifest> decoded = ProjectManifest::decode(project.manifestBytes);
        if (!decoded)
            std::abort();
        const Result<QByteArray> encoded = decoded.value().encode();
        if (!encoded || !AtomicFile::write(project.folder + QStringLiteral("/velto-copy.json"), encoded.value()))
            std::abort();
    }
}

void BM_DeepBinderManifestRoundTrip(benchmark::State &state)
{
    manifestRoundTrip(state, deepProject());
}
BENCHMARK(BM_DeepBinderManifestRoundTrip)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_WideBinderManifestRoundTrip(benchmark::State &state)
{
    manifestRoundTrip(state, wideProject());
}
BENCHMARK(BM_WideBinderManifestRoundTrip)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace
