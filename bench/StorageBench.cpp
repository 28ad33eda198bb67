// Manifest writes of large binders, with and without renamed documents, and
// the time from an outside write of a large document to its adopted text.

#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/model/ProjectManifest.h"
#include "app/model/storage/DocumentStore.h"
#include "app/model/storage/ManifestHost.h"
#include "app/model/storage/ManifestPersistence.h"
#include "app/model/storage/StorageRuntime.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace velto;

namespace {

// QCoreApplication keeps a reference to argc and uses argv for its whole life, so both are static
// here. The first benchmark to call this creates the application and later ones find it through
// instance(); it is not deleted, so it lasts until the process ends.
void ensureApp()
{
    static int argc = 1;
    static char arg0[] = "bench";
    static char *argv[] = {arg0, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

// Keeps the whole project in plain fields, so a benchmark can edit the binder or the settings
// directly and the next writeManifest() sees the change through manifestFromModel().
class BenchHost final : public ManifestHost {
public:
    QString folder;
    BinderItem binder;
    ProjectManifest settings;
    QMap<QString, QDateTime> deleted;
    QString error;

    QString projectFolder() const override { return folder; }
    ProjectManifest manifestFromModel() const override
    {
        // The fields set below override whatever settings holds for them, so binder and deleted
        // remain the source for the tree and the deletions.
        ProjectManifest m = settings;
        m.items = binder.children;
        m.boardRootID = binder.id;
        m.deletedIDs = deleted;
        return m;
    }
    // Replaces the settings only. The tree and the deleted IDs change through their own setters.
    void applyManifestToModel(const ProjectManifest &m) override { settings = m; }
    BinderItem root() const override { return binder; }
    void setRoot(const BinderItem &root) override { binder = root; }
    QMap<QString, QDateTime> deletedIDs() const override { return deleted; }
    void setDeletedIDs(const QMap<QString, QDateTime> &ids) override { deleted = ids; }
    void ensureStandardFolders() override {}
    QString errorMessage() const override { return error; }
    void presentError(const QString &message) override { error = message; }
    void dismissError() override { error.clear(); }
};

DocumentHooks quietHooks()
{
    DocumentHooks hooks = DocumentHooks::standard();
    // An empty recordVersion keeps the recording of versions out of the measured times; the other
    // hooks stay standard.
    hooks.recordVersion = [](const QByteArray &, const QString &, const QString &) {};
    return hooks;
}

// A project of `count` documents in ten chapters, laid out once.
void makeProject(BenchHost &host, const QString &folder, int count)
{
    host.folder = folder;
    host.binder.id = QUuid::createUuid();
    host.binder.isFolder = true;
    host.binder.title = "ROOT";
    BinderItem manuscript;
    manuscript.id = QUuid::createUuid();
    manuscript.title = "Manuscript";
    manuscript.isFolder = true;
    for (int c = 0; c < 10; ++c) {
        BinderItem chapter;
        chapter.id = QUuid::createUuid();
        chapter.title = QString("Chapter %1").arg(c);
        chapter.isFolder = true;
        // Deals documents out in steps of ten: chapter 3 gets 3, 13, 23 and so on. A count of
        // 1,000 gives 100 documents per chapter, and 5,000 gives 500.
        for (int i = c; i < count; i += 10) {
            BinderItem doc;
            doc.id = QUuid::createUuid();
            doc.title = QString("Scene %1").arg(i);
            // The stored name is relative to the project folder, which is put in front only to
            // create the file.
            doc.fileName = QString("Draft/scene-%1.md").arg(i);
            QDir().mkpath(folder + "/Draft");
            QFile file(folder + "/" + *doc.fileName);
            file.open(QIODevice::WriteOnly);
            file.write("Some text of a scene.\n");
            chapter.children.append(doc);
        }
        manuscript.children.append(chapter);
    }
    // The chapters therefore sit at binder.children[0].children[0] to [9], a path the rename
    // benchmark depends on.
    host.binder.children = {manuscript};
}

void BM_ManifestWriteNoMoves(benchmark::State &state)
{
    ensureApp();
    QTemporaryDir dir;
    BenchHost host;
    makeProject(host, dir.path(), int(state.range(0)));
    ManualStorageRuntime runtime;
    const DocumentHooks hooks = quietHooks();
    // The runtime and the hooks are passed as pointers, so they are declared before the
    // persistence and destroyed after it.
    ManifestPersistence persistence(host, &runtime, nullptr, &hooks);
    persistence.writeManifest(); // lays the files out once
    int n = 0;
    for (auto _ : state) {
        // A new title each round makes every manifest differ from the one before, so no round
        // writes unchanged content.
        host.settings.title = QString("Title %1").arg(++n);
        persistence.writeManifest();
    }
    state.counters["documents"] = double(state.range(0));
}
BENCHMARK(BM_ManifestWriteNoMoves)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// The parts of one write, to see where its time goes.
void BM_ManifestWriteParts(benchmark::State &state)
{
    ensureApp();
    QTemporaryDir dir;
    BenchHost host;
    makeProject(host, dir.path(), 1000);
    ManualStorageRuntime runtime;
    const DocumentHooks hooks = quietHooks();
    ManifestPersistence persistence(host, &runtime, nullptr, &hooks);
    persistence.writeManifest();
    // Encoded once before the loop, so that case 3 times the file write without the encoding.
    const QByteArray bytes = host.manifestFromModel().encode().value();
    for (auto _ : state) {
        // The argument picks one part per run: 0 builds and encodes the manifest, 1 normalizes the
        // folder layout, 2 records the merge base, 3 writes the bytes.
        switch (state.range(0)) {
        case 0:
            benchmark::DoNotOptimize(host.manifestFromModel().encode());
            break;
        case 1: {
            // Normalizing gets a pointer to the root, so it works on a fresh copy and each pass
            // starts from the same tree. Making the copy counts towards the time.
            BinderItem root = host.binder;
            QStringList filters;
            LayoutContext context;
            context.projectFolder = host.folder;
            context.root = &root;
            context.luaFilterPaths = &filters;
            benchmark::DoNotOptimize(FolderLayout::normalizeFolderLayout(context));
            break;
        }
        case 2:
            persistence.recordManifestMergeBase();
            break;
        case 3:
            benchmark::DoNotOptimize(AtomicFile::write(dir.filePath("velto.json"), bytes));
            break;
        }
    }
}
BENCHMARK(BM_ManifestWriteParts)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_ManifestWriteWithRenames(benchmark::State &state)
{
    ensureApp();
    QTemporaryDir dir;
    BenchHost host;
    makeProject(host, dir.path(), int(state.range(0)));
    ManualStorageRuntime runtime;
    const DocumentHooks hooks = quietHooks();
    ManifestPersistence persistence(host, &runtime, nullptr, &hooks);
    persistence.writeManifest();
    int round = 0;
    for (auto _ : state) {
        // Choosing and setting the new titles is preparation; only writeManifest() runs on the
        // clock.
        state.PauseTiming();
        ++round;
        BinderItem &chapter = host.binder.children[0].children[0];
        BinderItem &chapter2 = host.binder.children[0].children[1];
        int renamed = 0;
        // Five chapters are enough for 500 renames at either size. With 1,000 documents each gives
        // 100; with 5,000 the first chapter gives all 500 and the other four stop at their first
        // document.
        for (BinderItem *c : {&chapter, &chapter2, &host.binder.children[0].children[2],
                              &host.binder.children[0].children[3], &host.binder.children[0].children[4]}) {
            for (BinderItem &doc : c->children) {
                if (renamed == 500)
                    break;
                // The round number makes the title new each time, so the same 500 documents change
                // again in every round. Only the title is set here; fileName is left for the write
                // to deal with.
                doc.title = QString("Renamed %1 %2").arg(round).arg(renamed++);
            }
        }
        state.ResumeTiming();
        persistence.writeManifest();
    }
    state.counters["renames"] = 500;
}
BENCHMARK(BM_ManifestWriteWithRenames)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_OutsideWriteToAdoptedText(benchmark::State &state)
{
    ensureApp();
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("Draft"));
    // A minimal manifest is on disk before the store is pointed at the folder.
    QFile seed(dir.filePath("velto.json"));
    seed.open(QIODevice::WriteOnly);
    seed.write("{}");
    seed.close();
    const QString path = dir.filePath("Draft/big.md");
    QFile initial(path);
    initial.open(QIODevice::WriteOnly);
    initial.write(QByteArray(1 << 20, 'a'));
    initial.close();

    DocumentStore store;
    store.setProjectFolder(dir.path());
    store.setWatchingEnabled(true);
    BinderTextDocument *doc = store.openDocument(QUuid::createUuid(), path);
    int round = 0;
    for (auto _ : state) {
        // One megabyte of text, different each round, replaced atomically.
        QByteArray bytes(1 << 20, 'a' + char(++round % 20));
        // The letter repeats every 20 rounds, and round 20 is back at the 'a' of the initial file.
        // The appended round number keeps the contents distinct even then.
        bytes.append(QByteArray::number(round));
        const QString expected = QString::fromLatin1(bytes);
        // The temporary file lies in the same folder as its target, so the rename stays within one
        // file system and replaces the document in one step.
        QFile temp(dir.filePath("Draft/.big.tmp"));
        temp.open(QIODevice::WriteOnly);
        temp.write(bytes);
        temp.close();
        // Started after the new bytes are written and closed, so the time covers the rename, its
        // detection and the adoption of the text.
        QElapsedTimer timer;
        timer.start();
        std::rename(qPrintable(dir.filePath("Draft/.big.tmp")), qPrintable(path));
        // Events must be processed here, because the store learns of the change through the event
        // loop of this same thread. The wait is over when the whole text matches, or after five
        // seconds, and in that case the elapsed time is still what gets recorded.
        while (doc->text() != expected && timer.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        // SetIterationTime takes seconds, and UseManualTime() below makes it the reported time,
        // which leaves out the preparation of each round.
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(BM_OutsideWriteToAdoptedText)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace
