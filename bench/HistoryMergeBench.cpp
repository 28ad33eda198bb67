// Three-way merge of 50,000-line files with scattered edits at least one line
// apart. With VELTO_BENCH_DUMP set, the three inputs and the merged text are
// written there for bench/history/compare.py, which runs `git merge-file`.
#include "VeltoCore/history/ThreeWayMerge.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>

using namespace velto;

namespace {

struct Inputs {
    QString base, ours, theirs;
};

Inputs inputs(int editEvery)
{
    QRandomGenerator random(11);
    QStringList base, ours, theirs;
    for (int i = 0; i < 50000; ++i)
        base.append(QStringLiteral("%1: the quick brown fox %2").arg(i).arg(random.bounded(100000)));
    ours = base;
    theirs = base;
    // Our edits on lines 0, 2·step, 4·step…; theirs halfway between, so two
    // edits are never on neighbouring lines.
    for (int i = 0; i + editEvery < 50000; i += 2 * editEvery) {
        ours[i] = ours[i] + QStringLiteral(" (ours)");
        theirs[i + editEvery] = theirs[i + editEvery] + QStringLiteral(" (theirs)");
    }
    return {base.join('\n') + '\n', ours.join('\n') + '\n', theirs.join('\n') + '\n'};
}

void dumpIfAsked(const Inputs &in, const QString &merged)
{
    const QByteArray folder = qgetenv("VELTO_BENCH_DUMP");
    if (folder.isEmpty())
        return;
    const QDir dir(QString::fromLocal8Bit(folder));
    auto write = [&](const QString &name, const QString &text) {
        QFile f(dir.filePath(name));
        if (f.open(QIODevice::WriteOnly))
            f.write(text.toUtf8());
    };
    write("merge-base.txt", in.base);
    write("merge-ours.txt", in.ours);
    write("merge-theirs.txt", in.theirs);
    write("merge-result.txt", merged);
}

void MergeOf50000Lines(benchmark::State &state)
{
    const Inputs in = inputs(int(state.range(0)));
    const auto merged = ThreeWayMerge::merge(in.base, in.ours, in.theirs);
    if (!merged) {
        state.SkipWithError("the merge gave no result");
        return;
    }
    if (state.range(0) == 10)
        dumpIfAsked(in, *merged);
    for (auto _ : state)
        benchmark::DoNotOptimize(ThreeWayMerge::merge(in.base, in.ours, in.theirs));
}

} // namespace

// An edit every 10 lines (5,000 edits in all), and a denser one every 2 lines.
BENCHMARK(MergeOf50000Lines)->Arg(10)->Arg(2)->Unit(benchmark::kMillisecond);
