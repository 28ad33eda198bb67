// The inspector's history panes on long texts: the line diff of two
// 3,000-line versions of a chapter (lines rewritten, inserted, removed and a
// passage moved), beside `diff --minimal` of the same two files, whose
// counts of added and removed lines ours must match exactly (the program
// stops when they do not); and the snapshots pane comparing them, timed
// for the part that keeps the main thread and until the rows are shown.
#include "VeltoCore/foundation/Clock.h"
#include "VeltoCore/history/TextDiff.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/FileDocuments.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/snapshots/DocumentSnapshots.h"
#include "app/window/inspectors/InspectorDiffList.h"
#include "app/window/inspectors/SnapshotsInspectorPane.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <limits>

using namespace velto;

namespace {

constexpr int lineCount = 3000;

struct Texts {
    QString earlier;
    QString current;
    QTemporaryDir folder;
    QString earlierFile;
    QString currentFile;
};

QString sentence(QRandomGenerator &random, int index)
{
    static const QStringList words = {"harbour", "keeper", "light", "stair", "wick", "gull", "tide", "boat",
                                      "letter", "island", "stone", "rope", "lamp", "window", "storm", "quay"};
    QStringList line{QStringLiteral("%1.").arg(index)};
    const int length = 6 + int(random.bounded(10));
    for (int i = 0; i < length; ++i)
        line.append(words.at(int(random.bounded(qsizetype(words.size())))));
    return line.join(u' ');
}

Texts &texts()
{
    static Texts *made = [] {
        auto *t = new Texts;
        QRandomGenerator random(45);
        QStringList lines;
        for (int i = 0; i < lineCount; ++i)
            lines.append(sentence(random, i));
        t->earlier = lines.join(u'\n') + u'\n';
        // A revision: every 40th line rewritten, short runs inserted and
        // removed, and a passage of 60 lines moved further on.
        for (int i = 0; i < lines.size(); i += 40)
            lines[i] = QStringLiteral("Rewritten: ") + sentence(random, i);
        for (int at = 2900; at > 0; at -= 333)
            lines.insert(at, QStringLiteral("An inserted line at %1.").arg(at));
        for (int at = 2500; at > 100; at -= 487)
            lines.remove(at, 3);
        const QStringList passage = lines.mid(700, 60);
        lines.remove(700, 60);
        for (qsizetype i = 0; i < passage.size(); ++i)
            lines.insert(1800 + i, passage.at(i));
        t->current = lines.join(u'\n') + u'\n';
        t->earlierFile = t->folder.filePath(QStringLiteral("earlier.md"));
        t->currentFile = t->folder.filePath(QStringLiteral("current.md"));
        for (const auto &[path, text] : {std::pair{t->earlierFile, t->earlier}, std::pair{t->currentFile, t->current}}) {
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(text.toUtf8());
        }
        return t;
    }();
    return *made;
}

// (added, removed) as `diff --minimal` counts them: its ">" and "<" lines.
std::pair<int, int> diffMinimalCounts()
{
    QProcess diff;
    diff.start(QStandardPaths::findExecutable(QStringLiteral("diff")),
               {QStringLiteral("--minimal"), texts().earlierFile, texts().currentFile});
    diff.waitForFinished(-1);
    int added = 0;
    int removed = 0;
    for (const QByteArray &line : diff.readAllStandardOutput().split('\n')) {
        if (line.startsWith("> "))
            ++added;
        else if (line.startsWith("< "))
            ++removed;
    }
    return {added, removed};
}

void BM_InspectorLineDiff3000Lines(benchmark::State &state)
{
    const Texts &t = texts();
    for (auto _ : state) {
        const QList<DiffLine> lines = TextDiff::lines(t.earlier, t.current, std::numeric_limits<int>::max());
        benchmark::DoNotOptimize(InspectorDiffList::changesWithContext(lines));
    }
    const auto [added, removed] = TextDiff::summary(TextDiff::lines(t.earlier, t.current, std::numeric_limits<int>::max()));
    state.counters["added"] = added;
    state.counters["removed"] = removed;
}
BENCHMARK(BM_InspectorLineDiff3000Lines)->Unit(benchmark::kMillisecond);

void BM_DiffMinimal3000Lines(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(diffMinimalCounts());
    const auto [added, removed] = diffMinimalCounts();
    state.counters["added"] = added;
    state.counters["removed"] = removed;
}
BENCHMARK(BM_DiffMinimal3000Lines)->Unit(benchmark::kMillisecond);

// The pane made with Compare on over a project whose chapter holds the
// current text and whose snapshot holds the earlier one: the time the
// main thread is held, and the time until the changed lines are shown.
void BM_SnapshotsPaneCompares3000Lines(benchmark::State &state)
{
    QTemporaryDir temp;
    const QString project = temp.filePath(QStringLiteral("Bench.velto"));
    QDir().mkpath(project + QStringLiteral("/Draft"));
    QFile file(project + QStringLiteral("/Draft/chapter.md"));
    file.open(QIODevice::WriteOnly);
    file.write(texts().earlier.toUtf8());
    file.close();
    Preferences prefs{QString()};
    ManualClock clock;
    ProjectModel model;
    model.setPreferences(&prefs);
    model.setClock(&clock);
    model.setCachesFolder(temp.filePath(QStringLiteral("caches")));
    model.setDocuments(std::make_shared<FileDocuments>());
    BinderItem chapter(QUuid::createUuid(), QStringLiteral("Chapter"), false, QStringLiteral("chapter.md"), true, false,
                       false, {}, {}, {}, {}, {}, false, 0, false, false, {}, {}, true, false, {});
    model.adoptProject(project, {chapter});
    auto *snapshots = new DocumentSnapshots(model, &model);
    snapshots->takeSnapshot(chapter.id, QStringLiteral("Before the revision"));
    model.setDocumentText(texts().current, chapter.id);
    prefs.setBool(SnapshotsInspectorPane::compareKey, true);

    double held = 0;
    double shown = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        SnapshotsInspectorPane pane(model, chapter.id);
        held += double(timer.nsecsElapsed()) / 1e6;
        while (pane.isComparing()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QThread::usleep(200);
        }
        shown += double(timer.nsecsElapsed()) / 1e6;
        if (pane.diffList()->diff().isEmpty())
            state.SkipWithError("no changes shown");
    }
    state.counters["main_thread_ms"] = benchmark::Counter(held / double(state.iterations()));
    state.counters["shown_ms"] = benchmark::Counter(shown / double(state.iterations()));
    delete snapshots;
}
BENCHMARK(BM_SnapshotsPaneCompares3000Lines)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const auto [added, removed] = TextDiff::summary(
        TextDiff::lines(texts().earlier, texts().current, std::numeric_limits<int>::max()));
    const auto [diffAdded, diffRemoved] = diffMinimalCounts();
    std::printf("changed lines: ours +%d -%d, diff --minimal +%d -%d\n", added, removed, diffAdded, diffRemoved);
    if (added != diffAdded || removed != diffRemoved) {
        std::fprintf(stderr, "the counts differ from diff --minimal\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
