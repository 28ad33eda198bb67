// Line diff of two 3,000-line texts. With VELTO_BENCH_DUMP set to a folder,
// the texts and the result's counts are written there for
// bench/history/compare.py, which runs `diff --minimal` on the same files.
#include "VeltoCore/history/TextDiff.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>

using namespace velto;

namespace {

std::pair<QString, QString> texts()
{
    QRandomGenerator random(7);
    QStringList oldLines, newLines;
    for (int i = 0; i < 3000; ++i) {
        const QString line = QStringLiteral("Line %1 of the chapter, with words %2.").arg(i).arg(random.bounded(1000));
        oldLines.append(line);
        const quint32 roll = random.bounded(100);
        if (roll < 5)
            newLines.append(line + QStringLiteral(" (edited)"));
        else if (roll < 9)
            continue; // removed
        else
            newLines.append(line);
        if (roll >= 97)
            newLines.append(QStringLiteral("A new line after %1.").arg(i));
    }
    // No final line feed: both texts stay within the 3,000-line limit.
    return {oldLines.join('\n'), newLines.join('\n')};
}

void dumpIfAsked(const QString &oldText, const QString &newText)
{
    const QByteArray folder = qgetenv("VELTO_BENCH_DUMP");
    if (folder.isEmpty())
        return;
    const QDir dir(QString::fromLocal8Bit(folder));
    auto write = [&](const QString &name, const QByteArray &bytes) {
        QFile f(dir.filePath(name));
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
    };
    write("diff-old.txt", oldText.toUtf8());
    write("diff-new.txt", newText.toUtf8());
    const auto [added, removed] = TextDiff::summary(TextDiff::lines(oldText, newText, 3000));
    write("diff-counts.txt", QByteArray::number(added) + ' ' + QByteArray::number(removed) + '\n');
}

void TextDiffOf3000Lines(benchmark::State &state)
{
    const auto [oldText, newText] = texts();
    dumpIfAsked(oldText, newText);
    for (auto _ : state)
        benchmark::DoNotOptimize(TextDiff::lines(oldText, newText, 3000));
}

} // namespace

BENCHMARK(TextDiffOf3000Lines)->Unit(benchmark::kMillisecond);
