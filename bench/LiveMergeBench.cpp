// A live chapter's two copies joined after both were typed into at once: a
// long text (about 200,000 UTF-16 units) holding many review remarks, each
// copy with keys typed at a few places and the other copy with a new
// remark. The writer's change moved past the room's (`LocalTextEdit::rebase`)
// and the keep-every-word review markup merge, beside the character merge
// alone that both start from (the reference: the diff work any join does).
#include "VeltoCore/history/CharacterMerge.h"
#include "VeltoCore/live/LiveDocSession.h"
#include "VeltoCore/text/review/MarkupMerge.h"

#include <QRandomGenerator>
#include <benchmark/benchmark.h>

using namespace velto;

namespace {

struct Copies {
    QString base, local, remote;
};

// About `remarks` remarks spread over paragraphs of plain words; the local copy
// has keys typed at three places, the remote one a new remark and keys at
// two other places.
Copies copies(int remarks)
{
    QRandomGenerator random(7);
    static const QStringList words{"the", "ferry", "left", "at", "dawn", "and", "nobody", "waved", "from", "pier"};
    QString base;
    int remarked = 0;
    while (base.size() < 200000) {
        for (int i = 0; i < 12; ++i) {
            base += words[int(random.bounded(qsizetype(words.size())))];
            base += u' ';
        }
        if (remarked < remarks && random.bounded(200000 / remarks / 70 + 1) == 0) {
            // Each remark its own, as a reader's are: a search for one
            // finds it only where it stands.
            base += QStringLiteral("{==cottage==}{>>Claude (2024-05-06 12:00): Why %1?<<} ").arg(remarked);
            ++remarked;
        }
        base += QStringLiteral(".\n\n");
    }
    Copies c{base, base, base};
    const qsizetype n = base.size();
    for (const qsizetype at : {n / 5, n / 2, 4 * n / 5})
        c.local.insert(c.local.indexOf(u' ', at), QStringLiteral(" typed here"));
    c.remote.insert(c.remote.indexOf(u' ', 2 * n / 3), QStringLiteral(" and there"));
    const qsizetype word = c.remote.indexOf(QStringLiteral("nobody"), n / 3);
    c.remote.replace(word, 6, QStringLiteral("{==nobody==}{>>@Claude: Who?<<}"));
    c.remote.insert(c.remote.indexOf(u' ', n / 10), QStringLiteral(" then"));
    return c;
}

void CharacterMergeAlone(benchmark::State &state)
{
    const Copies c = copies(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(CharacterMerge::merge(c.base, c.local, c.remote, {}, nullptr,
                                                       CharacterMerge::Overlaps::keepEveryWord));
}

void MarkupMergeKeepingEveryWord(benchmark::State &state)
{
    const Copies c = copies(int(state.range(0)));
    if (!MarkupMerge::merge(c.base, c.local, c.remote, CharacterMerge::Overlaps::keepEveryWord)) {
        state.SkipWithError("the merge gave no result");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(
            MarkupMerge::merge(c.base, c.local, c.remote, CharacterMerge::Overlaps::keepEveryWord));
}

void RebaseOfTheWritersChange(benchmark::State &state)
{
    const Copies c = copies(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(LocalTextEdit::rebase(c.base, c.local, c.remote));
}

} // namespace

// 50 and 1,000 remarks in the chapter.
BENCHMARK(CharacterMergeAlone)->Arg(50)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(MarkupMergeKeepingEveryWord)->Arg(50)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(RebaseOfTheWritersChange)->Arg(50)->Arg(1000)->Unit(benchmark::kMillisecond);
