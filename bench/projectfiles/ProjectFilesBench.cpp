// Setting up watches on a large project and the time from a change to its
// handler, beside `inotifywait -r -m` on the same tree; the main thread's
// stall while a 100 MB Research file moves; 100 quick board edits, each
// written to the board file, beside 100 plain atomic writes of the same bytes.

#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/board/BoardEditing.h"
#include "app/model/board/ProjectBoards.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/rename/ManifestFileMoves.h"
#include "app/model/storage/StorageRuntime.h"
#include "app/model/watch/FolderWatcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace velto;

namespace {

// The benchmarks come mostly in pairs, one through the program's own classes and one for a
// reference that does comparable work. The watch benchmarks share one tree, built on first use,
// and the move benchmarks each build a fixture whose file is put back after every iteration.
// Handlers and completion callbacks set a local flag, and the benchmark pumps the event loop until
// it is set, which is why an application object must exist first. Setup and cleanup are kept
// outside the timing where they would blur the figure.
void ensureApp()
{
    static int argc = 1;
    static char arg0[] = "bench";
    static char *argv[] = {arg0, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

// 1,000 folders of 10 files each.
const QTemporaryDir &bigTree()
{
    // Static, so the tree is built once for the four watch benchmarks and removed when the process
    // ends.
    static QTemporaryDir dir;
    static bool made = false;
    if (!made) {
        for (int f = 0; f < 1000; ++f) {
            // Fifty folders share a parent: folder 350 lies at d7/s350, the path the latency
            // benchmarks touch. With 20 parents and the root, the tree has 1,021 directories.
            const QString folder = dir.filePath(QStringLiteral("d%1/s%2").arg(f / 50).arg(f));
            QDir().mkpath(folder);
            for (int i = 0; i < 10; ++i) {
                QFile file(folder + QStringLiteral("/f%1.md").arg(i));
                (void)file.open(QIODevice::WriteOnly);
            }
        }
        made = true;
    }
    return dir;
}

// Appending changes the content of an existing file, which is what raises a modify event. The file
// is closed on return, so the byte has been handed to the system by then.
void touch(const QString &path)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append))
        file.write("x");
}

void BM_WatchSetup_Velto(benchmark::State &state)
{
    ensureApp();
    const QString root = bigTree().path();
    for (auto _ : state) {
        // The watcher lives for one iteration, so the time covers taking the watches down as well
        // as setting them up.
        FolderWatcher watcher(root, 0, [](const QList<FolderEvent> &) {});
        benchmark::DoNotOptimize(watcher.watchCount());
        state.counters["watches"] = watcher.watchCount();
    }
}
BENCHMARK(BM_WatchSetup_Velto)->Unit(benchmark::kMillisecond)->Iterations(5);

// Starts inotifywait on the tree and returns once its watches are set up.
bool startInotifywait(QProcess &process, const QString &root)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("inotifywait"));
    if (tool.isEmpty())
        return false;
    process.start(tool, {QStringLiteral("-r"), QStringLiteral("-m"), root});
    QByteArray err;
    // Output is gathered across reads because the message may arrive in pieces.
    while (!err.contains("Watches established")) {
        // A quiet 30 seconds alone is no failure, as a large tree may take longer; the wait is
        // given up only when the process is no longer running.
        if (!process.waitForReadyRead(30000) && process.state() != QProcess::Running)
            return false;
        err += process.readAllStandardError();
    }
    return true;
}

void BM_WatchSetup_Inotifywait(benchmark::State &state)
{
    ensureApp();
    const QString root = bigTree().path();
    for (auto _ : state) {
        QProcess process;
        process.setReadChannel(QProcess::StandardError);
        if (!startInotifywait(process, root)) {
            state.SkipWithError("inotifywait is not installed");
            return;
        }
        // Ending the process isn't part of the setup, so it is left out of the time. It has to be
        // finished before the QProcess is destroyed at the end of the iteration.
        state.PauseTiming();
        process.kill();
        process.waitForFinished();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WatchSetup_Inotifywait)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_EventLatency_Velto(benchmark::State &state)
{
    ensureApp();
    const QString root = bigTree().path();
    bool seen = false;
    // Built ahead of the loop, so the iterations time only the way from a touch to the handler.
    FolderWatcher watcher(root, 0, [&seen](const QList<FolderEvent> &) { seen = true; });
    const QString target = root + QStringLiteral("/d7/s350/f3.md");
    for (auto _ : state) {
        seen = false;
        touch(target);
        while (!seen)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 1);
    }
}
BENCHMARK(BM_EventLatency_Velto)->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_EventLatency_Inotifywait(benchmark::State &state)
{
    ensureApp();
    const QString root = bigTree().path();
    QProcess process;
    process.setReadChannel(QProcess::StandardError);
    if (!startInotifywait(process, root)) {
        state.SkipWithError("inotifywait is not installed");
        return;
    }
    // Startup messages come on standard error and events on standard output, so the channel is
    // switched once the watches stand.
    process.setReadChannel(QProcess::StandardOutput);
    const QString target = root + QStringLiteral("/d7/s350/f3.md");
    for (auto _ : state) {
        touch(target);
        // One touch gives open, modify and close lines; read until modify.
        QByteArray out;
        // The buffer is new for each touch. A close line left over from the previous touch may
        // land in it, but doesn't contain the word and can't end the wait early.
        while (!out.contains("MODIFY")) {
            process.waitForReadyRead(5000);
            out += process.readAllStandardOutput();
        }
    }
    // With -m the tool runs on until it is killed.
    process.kill();
    process.waitForFinished();
}
BENCHMARK(BM_EventLatency_Inotifywait)->Unit(benchmark::kMicrosecond)->Iterations(200);

// A project whose manifest moved a 100 MB Research file.
struct MoveFixture {
    QTemporaryDir dir;
    Preferences prefs{QString()};
    ProjectModel model;
    BinderItem item;
    // Puts the file in Research/A while the adopted binder item names Research/B, the state in
    // which a recovery has a file to move.
    MoveFixture()
    {
        const QString project = dir.filePath(QStringLiteral("Book.velto"));
        QDir().mkpath(project + QStringLiteral("/Research/A"));
        QFile file(project + QStringLiteral("/Research/A/big.pdf"));
        (void)file.open(QIODevice::WriteOnly);
        // One MiB written 100 times gives 104,857,600 bytes without holding them all in memory.
        const QByteArray mb(1 << 20, 'x');
        for (int i = 0; i < 100; ++i)
            file.write(mb);
        file.close();
        model.setPreferences(&prefs);
        item.id = QUuid::createUuid();
        item.title = QStringLiteral("Big");
        item.fileName = QStringLiteral("Research/B/big.pdf");
        item.isResource = true;
        BinderItem research;
        research.id = QUuid::createUuid();
        research.title = QStringLiteral("Research");
        research.isFolder = true;
        // The list takes a copy, so the item must be complete by now. The member keeps the same
        // ID, which prior() relies on.
        research.children = {item};
        model.adoptProject(project, {research});
    }
    // Maps the item to the path its file had before the manifest changed, the old side of the
    // move.
    IdTable<QString> prior() const { return {{item.id, QStringLiteral("Research/A/big.pdf")}}; }
    // Undoes the move on disk alone; the model goes on naming Research/B. Without it the next
    // iteration would find the file already in its new place.
    void moveBack()
    {
        const QString project = model.projectURL();
        QFile::rename(project + QStringLiteral("/Research/B/big.pdf"), project + QStringLiteral("/Research/A/big.pdf"));
    }
};

void BM_ResearchMoveStall_OnMainThread(benchmark::State &state)
{
    ensureApp();
    MoveFixture fixture;
    for (auto _ : state) {
        // The move is finished when this returns, so the file can be put back at once.
        benchmark::DoNotOptimize(ManifestFileMoves::recoverMovedResearchResources(fixture.model, fixture.prior(), {}));
        state.PauseTiming();
        fixture.moveBack();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ResearchMoveStall_OnMainThread)->Unit(benchmark::kMillisecond)->Iterations(5);

// The time the main thread is held: the call returns before the copy runs.
void BM_ResearchMoveStall_Background(benchmark::State &state)
{
    ensureApp();
    MoveFixture fixture;
    for (auto _ : state) {
        bool done = false;
        ManifestFileMoves::recoverMovedResearchResourcesAsync(fixture.model, fixture.prior(), {},
                                                              StorageRuntime::system(), [&done](int) { done = true; });
        // The clock stops as soon as the call returns, so the copy that follows isn't counted.
        state.PauseTiming();
        // The file may be put back only after the callback has run. The callback also writes to a
        // local of this iteration, which must still exist then.
        while (!done)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        fixture.moveBack();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ResearchMoveStall_Background)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_BoardEdits_Velto(benchmark::State &state)
{
    ensureApp();
    QTemporaryDir dir;
    Preferences prefs{QString()};
    ProjectModel model;
    model.setPreferences(&prefs);
    model.adoptProject(dir.path(), {});
    ProjectBoards boards(model);
    BoardEditing editing(model, boards);
    const QUuid board = model.root().id;
    // The board holds 200 notes but only the first 100 are edited, one per call, so the board
    // written is larger than the set of notes touched.
    QList<BoardItem> items;
    for (int i = 0; i < 200; ++i)
        items.append(BoardItem(QUuid::createUuid(), BoardItem::Kind::Text, i, i, 120, 80, QStringLiteral("note %1").arg(i),
                               std::nullopt, std::nullopt, std::nullopt, std::nullopt));
    boards.setBoardList(board, items);
    // One iteration is 100 edits, so a single edit costs a hundredth of the reported time.
    for (auto _ : state)
        for (int i = 0; i < 100; ++i)
            editing.moveBoardItems({items[i].id}, board, 1, 1);
}
BENCHMARK(BM_BoardEdits_Velto)->Unit(benchmark::kMillisecond)->Iterations(10);

// The floor: the same bytes written atomically 100 times.
void BM_BoardEdits_PlainWrites(benchmark::State &state)
{
    QTemporaryDir dir;
    BoardSidecar::BoardMap map;
    QList<BoardItem> items;
    for (int i = 0; i < 200; ++i)
        items.append(BoardItem(QUuid::createUuid(), BoardItem::Kind::Text, i, i, 120, 80, QStringLiteral("note %1").arg(i),
                               std::nullopt, std::nullopt, std::nullopt, std::nullopt));
    map.insert(QUuid::createUuid(), items);
    // Encoded once before the loop, so the iterations pay for the writes alone and not for
    // building the JSON. The 200 notes have the same shape and text as those in the benchmark
    // above.
    const QByteArray bytes = BoardSidecar::encode(map).value();
    const QString path = dir.filePath(QStringLiteral(".velto-board.json"));
    // Also 100 per iteration, so the two reported times can be set side by side.
    for (auto _ : state)
        for (int i = 0; i < 100; ++i)
            (void)AtomicFile::write(path, bytes);
}
BENCHMARK(BM_BoardEdits_PlainWrites)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
