// How the review-markup entry points grow on hostile input, from 10,000 to
// 100,000 repetitions: unclosed highlight openers, nested highlights (with and
// without a comment on every level) and a highlight with a long chain of
// comments. Each benchmark reports a fitted complexity; the reference is a
// plain linear pass over the same text (QString::count of a mark), so the
// ratio to it shows a constant cost per unit when growth is linear.
#include "VeltoCore/text/comments/InlineComments.h"
#include "VeltoCore/text/review/CriticMarkup.h"
#include "VeltoCore/text/review/TrackedText.h"

#include <QTimeZone>

#include <benchmark/benchmark.h>

using namespace velto;

namespace {

enum Shape { unclosedOpeners, nestedHighlights, nestedWithComments, commentChain };

QString hostile(Shape shape, int n)
{
    switch (shape) {
    case unclosedOpeners:
        return QStringLiteral("{==").repeated(n) + QStringLiteral(" end");
    case nestedHighlights:
        return QStringLiteral("{==").repeated(n) + QStringLiteral("x") + QStringLiteral("==}").repeated(n);
    case nestedWithComments:
        return QStringLiteral("{==").repeated(n) + QStringLiteral("x") + QStringLiteral("==}{>>c<<}").repeated(n);
    case commentChain:
        return QStringLiteral("{==x==}") + QStringLiteral("{>>c<<}").repeated(n);
    }
    return QString();
}

template <typename Op>
void run(benchmark::State &state, Op op)
{
    const QString text = hostile(Shape(state.range(0)), int(state.range(1)));
    for (auto _ : state)
        benchmark::DoNotOptimize(op(text));
    state.SetComplexityN(state.range(1));
}

void sizes(benchmark::internal::Benchmark *b)
{
    for (int shape : {unclosedOpeners, nestedHighlights, nestedWithComments, commentChain}) {
        for (int n : {10000, 20000, 50000, 100000})
            b->Args({shape, n});
    }
    b->Unit(benchmark::kMillisecond)->ArgNames({"shape", "n"});
}

void BM_Reference_CountMarks(benchmark::State &state)
{
    run(state, [](const QString &t) { return t.count(QStringLiteral("==}")) + t.count(QStringLiteral("{==")); });
}
BENCHMARK(BM_Reference_CountMarks)->Apply(sizes);

void BM_Spans(benchmark::State &state)
{
    run(state, [](const QString &t) { return CriticMarkup::spans(t).size(); });
}
BENCHMARK(BM_Spans)->Apply(sizes);

void BM_AcceptedProjection(benchmark::State &state)
{
    run(state, [](const QString &t) { return CriticMarkup::projection(t, true).offsets.size(); });
}
BENCHMARK(BM_AcceptedProjection)->Apply(sizes);

void BM_ResolveAll(benchmark::State &state)
{
    run(state, [](const QString &t) { return CriticMarkup::resolve(t, std::nullopt, true).size(); });
}
BENCHMARK(BM_ResolveAll)->Apply(sizes);

void BM_TrackedTextRoundTrip(benchmark::State &state)
{
    run(state, [](const QString &t) { return TrackedText::serialize(TrackedText::parse(t)).size(); });
}
BENCHMARK(BM_TrackedTextRoundTrip)->Apply(sizes);

void BM_ListComments(benchmark::State &state)
{
    run(state, [](const QString &t) { return InlineComments::parse(t).size(); });
}
BENCHMARK(BM_ListComments)->Apply(sizes);

void BM_AddComment(benchmark::State &state)
{
    const QDateTime date(QDate(2024, 5, 1), QTime(9, 30), QTimeZone::systemTimeZone());
    run(state, [&](const QString &t) {
        return InlineComments::addToDocument(t, TextRange(t.size() - 1, 1), QStringLiteral("Eve"), date,
                                             QStringLiteral("note"))
            .has_value();
    });
}
BENCHMARK(BM_AddComment)->Apply(sizes);

void BM_KeepOnDeletingEverything(benchmark::State &state)
{
    run(state, [](const QString &t) { return InlineComments::protectedRangesToKeep(TextRange(0, t.size()), t).size(); });
}
BENCHMARK(BM_KeepOnDeletingEverything)->Apply(sizes);

} // namespace
