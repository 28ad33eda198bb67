// How long the editor's markup scan and the preview page take on long
// documents: the scan runs on every editor update, the preview on demand.

#include "VeltoCore/text/editor/MarkupScanner.h"
#include "VeltoCore/text/html/MarkdownHTML.h"

#include <benchmark/benchmark.h>

using namespace velto;

namespace {

// A manuscript-like text of about `size` UTF-16 units: headings, emphasis,
// code, math, citations, review markup, lists and a table.
QString manuscript(qsizetype size)
{
    // One chunk mixes the constructs so that each scan meets its own markup among all the others.
    // Doubled backslashes are C++ escapes: the text itself holds \$5, and a single backslash
    // before the line break.
    const QString chunk = QStringLiteral(
        "## Section heading\n\n"
        "The **results** show that *careful* reading of `code` and ~~old~~ text matters [@alpha2020; @beta2021, "
        "p. 4], as @gamma2019 argued. Inline math $x^2 + y$ and an escaped \\$5 price.\n"
        "A second line with a {++tracked insertion++}{>>@Ann<<} and {==a highlight==}{>>Bob (2024-05-01 10:30): "
        "check this<<} here.\\\n"
        "Third line with [small caps]{.smallcaps} and ==marked== words, snake_case_names and 2*3*4.\n\n"
        "- first item with _emphasis_\n- [x] done task\n1. ordered\n\n"
        "| a | b |\n|---|---|\n| 1 | 2 |\n\n"
        "```python\nprint('**not bold**')\n```\n\n"
        "> A quotation with **strong** words.\n\n"
        "$$\\int_0^1 f(x)\\,dx$$\n\n");
    // Front matter is valid only at the very start, so it stands outside the repeated chunk.
    QString text = QStringLiteral("---\ntitle: A long manuscript\nauthor:\n  - name: Ann\n    affiliation: Lab\n---\n\n");
    // Adds whole chunks until the size is reached, so no construct is cut in half and the text
    // runs over by less than one chunk.
    while (text.size() < size)
        text += chunk;
    return text;
}

void scanDelimiters(benchmark::State &state)
{
    // The argument counts thousands of UTF-16 units: 200 asks for 200,000 and 1000 for a million.
    // The text is built before the loop and is not timed.
    const QString text = manuscript(state.range(0) * 1000);
    for (auto _ : state)
        benchmark::DoNotOptimize(MarkupScanner::delimiters(text, text.size() / 2, 0, MarkupScanner::Reveal::paragraph));
    // Two bytes per UTF-16 unit.
    state.SetBytesProcessed(int64_t(state.iterations()) * text.size() * 2);
}
BENCHMARK(scanDelimiters)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

void scanCitations(benchmark::State &state)
{
    const QString text = manuscript(state.range(0) * 1000);
    // Covers the three keys that the prose cites, so each of those citations has a label to find.
    // The @Ann inside a review comment has none.
    const Citations::LabelMap labels{{QStringLiteral("alpha2020"), QStringLiteral("Alpha 2020")},
                                     {QStringLiteral("beta2021"), QStringLiteral("Beta 2021")},
                                     {QStringLiteral("gamma2019"), QStringLiteral("Gamma 2019")}};
    for (auto _ : state)
        benchmark::DoNotOptimize(
            MarkupScanner::citations(text, text.size() / 2, 0, labels, MarkupScanner::Reveal::paragraph));
}
BENCHMARK(scanCitations)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

void scanCodeAndHeadings(benchmark::State &state)
{
    const QString text = manuscript(state.range(0) * 1000);
    // Needs neither a position nor a reveal mode, unlike the two scans above, so the text is its
    // only input.
    for (auto _ : state)
        benchmark::DoNotOptimize(MarkupScanner::headingMarkers(text));
}
BENCHMARK(scanCodeAndHeadings)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

void renderPreview(benchmark::State &state)
{
    const QString text = manuscript(state.range(0) * 1000);
    // Holds alpha2020 and beta2021 but not gamma2019, so the page is rendered with both known and
    // unknown citations.
    const QList<BibEntry> bibliography{
        {QStringLiteral("alpha2020"), QStringLiteral("article"), QStringLiteral("Alpha"), QStringLiteral("Alpha, A."),
         QStringLiteral("2020")},
        {QStringLiteral("beta2021"), QStringLiteral("book"), QStringLiteral("Beta"), QStringLiteral("Beta, B."),
         QStringLiteral("2021")}};
    for (auto _ : state)
        benchmark::DoNotOptimize(MarkdownHTML::render(text, true, bibliography, MarkdownPreviewStyle::github));
}
BENCHMARK(renderPreview)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
