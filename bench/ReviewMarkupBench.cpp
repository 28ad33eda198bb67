/*
 * Times span search, accepted projection, HTML rendering and attribution over one shared megabyte
 * of marked-up prose, then span search alone over openers that never close. The shared text is
 * built on first use, and each benchmark fetches it before its loop, so building it is not timed.
 * The unclosed inputs are made per run from the benchmark's argument, which sets how many openers
 * they hold.
 */
#include "VeltoCore/text/review/CriticMarkup.h"

#include <benchmark/benchmark.h>

using namespace velto;

namespace {

// About 1 MB of prose with 10,000 constructs of every kind, some nested.
const QString &documentWithMarkup()
{
    static const QString text = [] {
        const QStringList constructs = {"{++added words++}", "{--removed words--}", "{~~old~>new~~}",
                                        "{==marked {++inside++} passage==}", "{>>a remark<<}"};
        const QString prose = QString("Plain prose of a manuscript, line after line. ").repeated(2);
        QString t;
        t.reserve(1100000);
        for (int i = 0; i < 10000; ++i) {
            t += prose;
            // The five constructs take turns, so each appears 2,000 times.
            t += constructs[i % constructs.size()];
            if (i % 7 == 0)
                t += "\n";
        }
        return t;
    }();
    return text;
}

void BM_SpansOf1MBWith10kConstructs(benchmark::State &state)
{
    const QString &text = documentWithMarkup();
    for (auto _ : state)
        benchmark::DoNotOptimize(CriticMarkup::spans(text));
    // QString holds UTF-16, so the byte count is two per unit.
    state.SetBytesProcessed(state.iterations() * text.size() * 2);
}
BENCHMARK(BM_SpansOf1MBWith10kConstructs)->Unit(benchmark::kMillisecond);

void BM_AcceptedProjectionOf1MB(benchmark::State &state)
{
    const QString &text = documentWithMarkup();
    for (auto _ : state)
        benchmark::DoNotOptimize(CriticMarkup::projection(text, true));
}
BENCHMARK(BM_AcceptedProjectionOf1MB)->Unit(benchmark::kMillisecond);

void BM_RenderHtmlOf1MB(benchmark::State &state)
{
    const QString &text = documentWithMarkup();
    for (auto _ : state)
        benchmark::DoNotOptimize(CriticMarkup::renderInline(text, CriticMarkup::InlineRenderTarget::html, false, true));
}
BENCHMARK(BM_RenderHtmlOf1MB)->Unit(benchmark::kMillisecond);

void BM_AttributeAllChangesOf1MB(benchmark::State &state)
{
    const QString &text = documentWithMarkup();
    for (auto _ : state)
        benchmark::DoNotOptimize(CriticMarkup::attribute(text, "reviewer"));
}
BENCHMARK(BM_AttributeAllChangesOf1MB)->Unit(benchmark::kMillisecond);

void BM_UnclosedHighlightOpeners(benchmark::State &state)
{
    const QString text = QString("{==").repeated(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(CriticMarkup::spans(text));
    state.SetComplexityN(state.range(0));
}
// Runs 1,000, 10,000 and 100,000 openers and fits a growth curve to the three times.
BENCHMARK(BM_UnclosedHighlightOpeners)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_UnclosedMixedOpeners(benchmark::State &state)
{
    // Each repeat holds five openers, hence the division: 100,000 openers come from 20,000
    // repeats.
    const QString text = QString("{=={++{~~a~>{>>{--").repeated(state.range(0) / 5);
    for (auto _ : state)
        benchmark::DoNotOptimize(CriticMarkup::spans(text));
}
BENCHMARK(BM_UnclosedMixedOpeners)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
