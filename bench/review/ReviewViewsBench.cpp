// The review sheets on large inputs: the version list of a history folder
// holding 500 copies, against `sha256sum` of the same files (both read
// every byte and hash it); and the snapshot comparison of two 20,000-line
// texts, whose line diff runs on a worker while the main thread only lays
// out the rows it shows.
#include "VeltoCore/history/VersionVault.h"
#include "app/review/DiffLineList.h"
#include "app/review/SnapshotComparison.h"
#include "app/review/VersionList.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimeZone>

#include <benchmark/benchmark.h>

using namespace velto;

namespace {

constexpr int copyCount = 500;
constexpr int lineCount = 20000;

struct Vault {
    QTemporaryDir temp;
    QStringList files;
};

// 500 distinct copies of a 40 KB chapter in the history folder.
Vault &vault()
{
    static Vault *v = [] {
        auto *made = new Vault;
        const QString folder = made->temp.filePath(QStringLiteral(".velto-history/chapter.md"));
        QDir().mkpath(folder);
        QRandomGenerator random(11);
        QByteArray base;
        while (base.size() < 40000)
            base += "The keeper climbed the stair and trimmed the wick before the light came. ";
        const QDateTime start(QDate(2024, 1, 1), QTime(8, 0), QTimeZone::utc());
        for (int i = 0; i < copyCount; ++i) {
            QByteArray bytes = base;
            bytes.replace(int(random.bounded(base.size() - 8)), 8, QByteArray::number(i).rightJustified(8, '0'));
            const QString name = VersionVault::versionFileName(start.addSecs(qint64(i) * 3600),
                                                               QString::number(i, 16), QStringLiteral("md"));
            QFile file(QDir(folder).filePath(name));
            file.open(QIODevice::WriteOnly);
            file.write(bytes);
            made->files.append(file.fileName());
        }
        return made;
    }();
    return *v;
}

QApplication &application()
{
    static int argc = 1;
    static char arg0[] = "ReviewViewsBench";
    static char *argv[] = {arg0, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication *app = new QApplication(argc, argv);
    return *app;
}

std::pair<QString, QString> longTexts()
{
    QStringList lines;
    for (int i = 0; i < lineCount; ++i)
        lines.append(QStringLiteral("Line %1 of the manuscript, with a few words to compare.").arg(i));
    const QString before = lines.join(u'\n');
    // Every hundredth line rewritten, a few inserted and removed.
    for (int i = 0; i < lineCount; i += 100)
        lines[i] = QStringLiteral("A rewritten line %1.").arg(i);
    lines.insert(5000, QStringLiteral("An inserted paragraph."));
    lines.removeAt(15000);
    return {before, lines.join(u'\n')};
}

void BM_VersionList500Copies(benchmark::State &state)
{
    Vault &v = vault();
    for (auto _ : state) {
        const QList<BrowserVersion> versions = VersionList::load(v.temp.path(), QStringLiteral("chapter.md"), {});
        if (versions.size() != copyCount)
            state.SkipWithError("not every copy was listed");
        benchmark::DoNotOptimize(versions);
    }
}
BENCHMARK(BM_VersionList500Copies)->Unit(benchmark::kMillisecond);

void BM_Sha256sum500Copies(benchmark::State &state)
{
    Vault &v = vault();
    const QString sha = QStandardPaths::findExecutable(QStringLiteral("sha256sum"));
    for (auto _ : state) {
        QProcess process;
        process.start(sha, v.files);
        process.waitForFinished(-1);
        benchmark::DoNotOptimize(process.readAllStandardOutput());
    }
}
BENCHMARK(BM_Sha256sum500Copies)->Unit(benchmark::kMillisecond);

// The worker's part: the line diff of the two texts.
void BM_SnapshotComparisonDiff20000Lines(benchmark::State &state)
{
    const auto [before, after] = longTexts();
    for (auto _ : state)
        benchmark::DoNotOptimize(SnapshotComparison(before, after));
}
BENCHMARK(BM_SnapshotComparisonDiff20000Lines)->Unit(benchmark::kMillisecond);

// The main thread's part: the rows made from the comparison, handed to the
// list, and the list laid out and drawn once.
void BM_SnapshotComparisonMainThread20000Lines(benchmark::State &state)
{
    application();
    const auto [before, after] = longTexts();
    const SnapshotComparison comparison(before, after);
    DiffLineList list{DiffLineList::Look{}};
    list.resize(700, 600);
    list.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        list.setRows(DiffLineList::unifiedRows(comparison, true, true), true);
        list.grab();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(timer.nsecsElapsed());
    }
    state.counters["rows"] = double(list.rows().size());
}
BENCHMARK(BM_SnapshotComparisonMainThread20000Lines)->Unit(benchmark::kMillisecond);

} // namespace
