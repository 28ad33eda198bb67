/*
 * Times bibliography parsing and citation scanning over generated text, on ordinary input and on
 * shapes chosen to be costly. The two large texts are function-local statics built on first use
 * and fetched before the timed loops, so building them stays out of the figures. The citation
 * benchmark also parses the bibliography into a label map up front, and the keys its prose cites
 * all come from that same set.
 */
#include "VeltoCore/text/bibliography/BibTeXParser.h"
#include "VeltoCore/text/bibliography/Citations.h"

#include <benchmark/benchmark.h>

using namespace velto;

namespace {

const QString &bibliography()
{
    static const QString text = [] {
        QString t;
        for (int i = 0; i < 10000; ++i) {
            // One arg call fills every %1, the next fills %2. Entry 125 gets key125, Family125 and
            // the year 1900 + 5 = 1905.
            t += QString("@article{key%1,\n"
                         "  author = {Family%1, Given and Other, Person},\n"
                         "  title = {A {Study} of Things, Part %1},\n"
                         "  journal = {Journal of Examples},\n"
                         "  year = {%2},\n"
                         "  note = \"Some \\& note\"\n"
                         "}\n\n")
                     .arg(i)
                     .arg(1900 + i % 120);
        }
        return t;
    }();
    return text;
}

void BM_BibTeXParse10kEntries(benchmark::State &state)
{
    const QString &text = bibliography();
    for (auto _ : state)
        benchmark::DoNotOptimize(BibTeXParser::parse(text));
    // QString stores UTF-16, so each unit counts as two bytes.
    state.SetBytesProcessed(state.iterations() * text.size() * 2);
}
BENCHMARK(BM_BibTeXParse10kEntries)->Unit(benchmark::kMillisecond);

// About 1 MB of prose with clusters, bare citations, code and math.
const QString &citedText()
{
    static const QString text = [] {
        QString t;
        // The loop stops at the first line that passes 1,000,000 units, so the text stays within
        // this reserve.
        t.reserve(1100000);
        t += "---\ntitle: Bench @key1\n---\n";
        int i = 0;
        while (t.size() < 1000000) {
            // The keys wrap at 10,000 to stay inside the bibliography: at i = 9999 the line cites
            // key9999, key0 and key1. The page number is not wrapped.
            t += QString("Prose that cites [see @key%1, p. %2; -@key%3] and @key%4 [ch. 2] in passing, "
                         "with `code @key1` and $x @y$ and mail a@b.org.\n")
                     .arg(i % 10000)
                     .arg(i)
                     .arg((i + 1) % 10000)
                     .arg((i + 2) % 10000);
            ++i;
        }
        return t;
    }();
    return text;
}

void BM_CitationScanOf1MB(benchmark::State &state)
{
    const Citations::LabelMap labels = Citations::map(BibTeXParser::parse(bibliography()));
    const QString &text = citedText();
    for (auto _ : state)
        benchmark::DoNotOptimize(Citations::spans(text, labels));
    state.SetBytesProcessed(state.iterations() * text.size() * 2);
}
BENCHMARK(BM_CitationScanOf1MB)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// Long lines that a backtracking cluster or fence pattern would rescan.
void BM_CitationScanPathologicalLines(benchmark::State &state)
{
    const Citations::LabelMap labels{{"a", "A 2000"}};
    QString text;
    // DenseRange(0, 4) includes both ends, so 4 is the value that reaches the default case.
    switch (state.range(0)) {
    case 0: text = "[" + QString("@a ").repeated(30000); break;            // one opener, no "]"
    case 1: text = QString("[@a ").repeated(30000); break;                  // many openers, no "]"
    case 2: text = QString("```x\n@a\n").repeated(5000); break;             // fences that never close
    case 3: text = QString("$$ @a ").repeated(1) + QString("x ").repeated(50000); break;
    default: text = QString("`@a ").repeated(30000); break;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(Citations::spans(text, labels));
}
BENCHMARK(BM_CitationScanPathologicalLines)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// An entry whose body is mostly blank lines: each line start of a field
// lookup may run over the blank lines after it.
void BM_BibTeXParseBlankBody(benchmark::State &state)
{
    // The two sizes differ tenfold: linear parsing takes about ten times as long on the larger,
    // quadratic about a hundred.
    const QString text = "@misc{k,\n" + QString("\n").repeated(state.range(0)) + "title = {T}\n}";
    for (auto _ : state)
        benchmark::DoNotOptimize(BibTeXParser::parse(text));
}
BENCHMARK(BM_BibTeXParseBlankBody)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
