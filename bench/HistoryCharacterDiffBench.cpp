// The hunks of a 200,000-unit chapter another hand changed, as the plain
// diff finds them and as an editor reads them keeping the writer's caret
// (slid along repeats, a moved copy's lines held): one of two identical
// paragraphs taken out, a copy moved past another paragraph, 500 small
// edits scattered through the chapter, a blank line taken out of long
// runs of them, a row moved among a table of identical rows with the
// caret in a row it passed. Each changes the first paragraph too, so the chapter is
// compared line by line first.
#include "VeltoCore/history/CharacterDiff.h"
#include "VeltoCore/history/CharacterDiffKept.h"

#include <QRandomGenerator>
#include <benchmark/benchmark.h>

using namespace velto;

namespace {

constexpr qsizetype chapterUnits = 200'000;

QString paragraphs(qsizetype units, const QString &separator = QStringLiteral("\n\n"))
{
    QString text;
    for (int i = 0; text.size() < units; ++i)
        text += QStringLiteral("Paragraph %1: the harbour woke that morning, and the boats went out one by one.")
                    .arg(i)
                + separator;
    return text;
}

struct Change {
    QString from, to;
    qsizetype caret = 0;
};

QString editedHead(QString text)
{
    return text.replace(0, 9, QStringLiteral("Opening"));
}

Change oneCopyTakenOut()
{
    const QString half = paragraphs(chapterUnits / 2);
    const QString copy = QStringLiteral("Rain fell on the quay, and the lamps came on one by one.\n\n");
    // The caret in the copy the plain diff reads as taken out.
    return {half + copy + copy + half, editedHead(half) + copy + half, half.size() + 5};
}

Change copyMoved()
{
    const QString half = paragraphs(chapterUnits / 2);
    const QString copy = QStringLiteral("Rain fell on the quay, and the lamps came on one by one.\n\n");
    const QString other = QStringLiteral("Gulls rose over the masts, loud in the grey light of the morning.\n\n");
    return {half + copy + other + copy + half, editedHead(half) + other + copy + copy + half, half.size() + 5};
}

Change scatteredEdits()
{
    const QString from = paragraphs(chapterUnits);
    QString to = editedHead(from);
    QRandomGenerator random(5);
    for (int i = 0; i < 500; ++i) {
        const qsizetype at = 20 + random.bounded(int(to.size() - 40));
        if (random.bounded(2))
            to.insert(at, QStringLiteral("the "));
        else
            to.remove(at, 3);
    }
    return {from, to, from.size() / 2};
}

Change blankLineTakenOut()
{
    const QString from = paragraphs(chapterUnits, QStringLiteral("\n\n\n\n\n\n\n\n"));
    QString to = editedHead(from);
    const qsizetype middle = to.indexOf(QStringLiteral("\n\n\n\n"), to.size() / 2);
    to.remove(middle, 1);
    return {from, to, middle + 2};
}

Change rowMovedAmongCopies()
{
    QString rows;
    while (rows.size() < chapterUnits / 2)
        rows += QStringLiteral("| 1 | 2 |\n");
    const QString other = QStringLiteral("| x | y |\n");
    const QString passed = QStringLiteral("| 1 | 2 |\n").repeated(50);
    return {QStringLiteral("Table one.\n") + rows + other + passed + rows,
            QStringLiteral("Table 1.\n") + rows + passed + other + rows,
            QStringLiteral("Table one.\n").size() + rows.size() + other.size() + 20 * 10 + 2};
}

void plain(benchmark::State &state, Change (*make)())
{
    const Change change = make();
    for (auto _ : state)
        benchmark::DoNotOptimize(CharacterDiff::hunks(change.from, change.to));
}

void keeping(benchmark::State &state, Change (*make)())
{
    const Change change = make();
    const QList<TextRange> kept{TextRange(change.caret, 0)};
    for (auto _ : state)
        benchmark::DoNotOptimize(CharacterDiff::hunksKeeping(change.from, change.to, kept));
}

} // namespace

BENCHMARK_CAPTURE(plain, OneCopyTakenOut, oneCopyTakenOut)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(keeping, OneCopyTakenOut, oneCopyTakenOut)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(plain, CopyMoved, copyMoved)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(keeping, CopyMoved, copyMoved)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(plain, ScatteredEdits, scatteredEdits)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(keeping, ScatteredEdits, scatteredEdits)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(plain, BlankLineTakenOut, blankLineTakenOut)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(keeping, BlankLineTakenOut, blankLineTakenOut)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(plain, RowMovedAmongCopies, rowMovedAmongCopies)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(keeping, RowMovedAmongCopies, rowMovedAmongCopies)->Unit(benchmark::kMillisecond);
