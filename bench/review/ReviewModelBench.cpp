// The review model on a project of 1,000 documents, side by side with the
// outside tool a writer would reach for: finding a reviewer's quoted
// passage (against `rg -F`), the tag index (against `rg -o` counting the
// same pattern) and the export badges' fingerprints (against `sha256sum`
// over the same files). The outside tools run as processes on the same
// files, so their figures include starting them.
#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/review/ExportBadges.h"
#include "app/model/review/PassageLocating.h"
#include "app/model/review/ProjectReview.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace velto;

namespace {

constexpr int documentCount = 1000;

const QStringList vocabulary{
    QStringLiteral("the"),    QStringLiteral("river"),  QStringLiteral("light"),  QStringLiteral("stone"),
    QStringLiteral("morning"), QStringLiteral("harbour"), QStringLiteral("letters"), QStringLiteral("quietly"),
    QStringLiteral("across"), QStringLiteral("window"), QStringLiteral("winter"), QStringLiteral("garden"),
    QStringLiteral("and"),    QStringLiteral("of"),     QStringLiteral("under"),  QStringLiteral("returned"),
};

struct Project {
    QTemporaryDir temp;
    QString folder;
    QStringList files;
    std::unique_ptr<Preferences> prefs;
    std::unique_ptr<ProjectModel> model;
    QString lastQuote;
};

// Documents of about 2,500 characters of words with a few inline tags and
// review marks; the quote searched for lies, split over a line break, in the
// last document only.
Project &project()
{
    static Project *p = [] {
        static int argc = 1;
        static char arg0[] = "ReviewBench";
        static char *argv[] = {arg0, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
        auto *made = new Project;
        made->folder = made->temp.filePath(QStringLiteral("Bench.velto"));
        QDir().mkpath(made->folder + QStringLiteral("/Draft"));
        QRandomGenerator random(7);
        QList<BinderItem> items;
        for (int d = 0; d < documentCount; ++d) {
            QString text;
            while (text.size() < 2500) {
                text += vocabulary[random.bounded(vocabulary.size())];
                const int roll = random.bounded(100);
                text += roll == 0 ? QStringLiteral(" #draft ") : roll == 1 ? QStringLiteral(" #idea/later ")
                      : roll == 2 ? QStringLiteral(" {++new words++}{>>@Ann<<} ")
                      : roll < 10 ? QStringLiteral("\n") : QStringLiteral(" ");
            }
            if (d == documentCount - 1)
                text += QStringLiteral("\nthe lighthouse keeper wrote\n   every evening by lamplight\n");
            const QString name = QStringLiteral("doc%1.md").arg(d);
            QFile file(made->folder + QStringLiteral("/Draft/") + name);
            file.open(QIODevice::WriteOnly);
            file.write(text.toUtf8());
            made->files << file.fileName();
            BinderItem item;
            item.id = QUuid::createUuid();
            item.title = QStringLiteral("Document %1").arg(d);
            item.fileName = name;
            items.append(item);
        }
        made->lastQuote = QStringLiteral("the lighthouse keeper wrote every evening by lamplight");
        made->prefs = std::make_unique<Preferences>(QString());
        made->model = std::make_unique<ProjectModel>();
        made->model->setPreferences(made->prefs.get());
        made->model->adoptProject(made->folder, items);
        return made;
    }();
    return *p;
}

qint64 runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.start();
    process.waitForFinished(-1);
    return process.readAllStandardOutput().size();
}

void BM_LocatePassage(benchmark::State &state)
{
    Project &p = project();
    for (auto _ : state) {
        const auto found = PassageLocating::locatePassage(*p.model, p.lastQuote, QString());
        benchmark::DoNotOptimize(found);
        if (!found)
            state.SkipWithError("the passage was not found");
    }
    state.counters["documents"] = documentCount;
}
BENCHMARK(BM_LocatePassage)->Unit(benchmark::kMillisecond);

// As an import run does for every annotation after the first: each
// document's searched forms are kept from one call to the next.
void BM_LocatePassageDuringAnImport(benchmark::State &state)
{
    Project &p = project();
    PassageLocating::ProjectionCache cache;
    PassageLocating::locatePassage(*p.model, p.lastQuote, QString(), &cache);
    for (auto _ : state) {
        const auto found = PassageLocating::locatePassage(*p.model, p.lastQuote, QString(), &cache);
        benchmark::DoNotOptimize(found);
        if (!found)
            state.SkipWithError("the passage was not found");
    }
}
BENCHMARK(BM_LocatePassageDuringAnImport)->Unit(benchmark::kMillisecond);

void BM_RipgrepFixedString(benchmark::State &state)
{
    Project &p = project();
    const QString rg = QStandardPaths::findExecutable(QStringLiteral("rg"));
    if (rg.isEmpty()) {
        state.SkipWithError("rg is not installed");
        return;
    }
    // rg -F matches line by line: its needle is the passage's first line.
    for (auto _ : state)
        benchmark::DoNotOptimize(runTool(rg, {QStringLiteral("-F"), QStringLiteral("-l"),
                                              QStringLiteral("the lighthouse keeper wrote"), p.folder}));
}
BENCHMARK(BM_RipgrepFixedString)->Unit(benchmark::kMillisecond);

void BM_TagIndex(benchmark::State &state)
{
    Project &p = project();
    QList<QUuid> ids;
    for (const auto &[item, depth] : p.model->root().flattened(0))
        ids.append(item.id);
    for (auto _ : state) {
        // A fresh index: every text scanned.
        for (const QUuid &id : ids)
            p.model->dropCachedDocumentValues(id);
        p.model->editTicker().bump();
        benchmark::DoNotOptimize(p.model->buildTagIndex());
    }
}
BENCHMARK(BM_TagIndex)->Unit(benchmark::kMillisecond);

void BM_TagIndexAfterOneEdit(benchmark::State &state)
{
    Project &p = project();
    p.model->buildTagIndex();
    for (auto _ : state) {
        p.model->editTicker().bump(); // a new tick, no text changed: nothing rescanned
        benchmark::DoNotOptimize(p.model->buildTagIndex());
    }
}
BENCHMARK(BM_TagIndexAfterOneEdit)->Unit(benchmark::kMillisecond);

void BM_RipgrepTagCounts(benchmark::State &state)
{
    Project &p = project();
    const QString rg = QStandardPaths::findExecutable(QStringLiteral("rg"));
    if (rg.isEmpty()) {
        state.SkipWithError("rg is not installed");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(runTool(rg, {QStringLiteral("-o"), QStringLiteral("-c"),
                                              QStringLiteral("(?:^|[^\\p{L}\\p{N}#])#\\p{L}[\\p{L}\\p{N}_/-]*"),
                                              p.folder}));
}
BENCHMARK(BM_RipgrepTagCounts)->Unit(benchmark::kMillisecond);

void BM_ExportBadgeFingerprints(benchmark::State &state)
{
    Project &p = project();
    ExportBadges &badges = ProjectReview::of(*p.model).exportBadges();
    for (auto _ : state)
        benchmark::DoNotOptimize(badges.documentContentHashes());
}
BENCHMARK(BM_ExportBadgeFingerprints)->Unit(benchmark::kMillisecond);

void BM_Sha256sum(benchmark::State &state)
{
    Project &p = project();
    const QString sha = QStandardPaths::findExecutable(QStringLiteral("sha256sum"));
    for (auto _ : state)
        benchmark::DoNotOptimize(runTool(sha, p.files));
}
BENCHMARK(BM_Sha256sum)->Unit(benchmark::kMillisecond);

} // namespace
