// The compile window's card preview gathers its facts each time it is drawn:
// the eligible documents' headings and review markup, and the figures of
// the Research folder. On a project with 2,000 Research files and a
// 100-document manuscript it is timed against its floor, listing the same
// folder with sizes (QDir), and against `find -printf` doing that listing as
// an outside program. The window gathers off the main thread; this figure
// says whether it would have to.

#include "app/model/compile/cards/ExportCardPreview.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/FileDocuments.h"
#include "app/model/project/ProjectModel.h"

#include "support/BenchApplication.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace velto;
using velto::bench::ensureApplication;

namespace {

constexpr int researchFiles = 2000;
constexpr int documents = 100;

struct PreviewProject {
    QTemporaryDir dir;
    QString folder;
    Preferences prefs{QString()};
    std::unique_ptr<ProjectModel> model;
};

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

PreviewProject &project()
{
    static PreviewProject *built = [] {
        ensureApplication();
        auto *p = new PreviewProject;
        p->folder = p->dir.filePath(QStringLiteral("Book.velto"));
        QDir().mkpath(p->folder + QStringLiteral("/Draft"));
        QDir().mkpath(p->folder + QStringLiteral("/Research"));
        const char *extensions[] = {"png", "jpg", "pdf", "svg", "md", "txt", "tiff", "eps"};
        for (int i = 0; i < researchFiles; ++i) {
            writeFile(p->folder + QStringLiteral("/Research/item-%1.%2").arg(i, 4, 10, QLatin1Char('0'))
                                      .arg(QLatin1String(extensions[i % 8])),
                      QByteArray(64 + i % 500, 'x'));
        }
        QList<BinderItem> children;
        for (int i = 0; i < documents; ++i) {
            const QString name = QStringLiteral("Draft/%1.md").arg(i);
            QByteArray text = "## Section " + QByteArray::number(i) + " {#sec:" + QByteArray::number(i) + "}\n\n";
            for (int line = 0; line < 40; ++line)
                text += "Words of the manuscript that go on for a while, {++added++} and {>>a note<<} here.\n";
            writeFile(p->folder + u'/' + name, text);
            children.append(BinderItem(QUuid::createUuid(), QStringLiteral("Chapter %1").arg(i), false, name, true,
                                       false, false, {}, {}, {}, {}, {}, false, 0, false, false, {}, {}, true, false,
                                       {}));
        }
        BinderItem draft(QUuid::createUuid(), QStringLiteral("Draft"), true, std::nullopt, true, false, false, {}, {},
                         {}, {}, {}, false, 0, false, false, {}, {}, true, false, children);
        p->model = std::make_unique<ProjectModel>();
        p->model->setPreferences(&p->prefs);
        p->model->setCachesFolder(p->dir.filePath(QStringLiteral("caches")));
        p->model->setDocuments(std::make_shared<FileDocuments>());
        p->model->adoptProject(p->folder, {draft});
        return p;
    }();
    return *built;
}

void BM_GatherPreviewFacts(benchmark::State &state)
{
    PreviewProject &p = project();
    for (auto _ : state) {
        const ExportCardPreview::Sources sources = ExportCardPreview::collect(*p.model, std::nullopt, {});
        const ExportCardPreview::Facts facts = ExportCardPreview::gather(sources, QString());
        benchmark::DoNotOptimize(facts.figures.size());
        if (facts.figures.size() != researchFiles * 6 / 8 || facts.changes != documents * 40)
            state.SkipWithError("unexpected facts");
    }
    state.counters["research_files"] = researchFiles;
    state.counters["documents"] = documents;
}
BENCHMARK(BM_GatherPreviewFacts)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Only the figures part of the facts: the manuscript left empty.
void BM_GatherResearchFiguresOnly(benchmark::State &state)
{
    PreviewProject &p = project();
    ExportCardPreview::Sources sources;
    sources.projectFolder = p.folder;
    for (auto _ : state)
        benchmark::DoNotOptimize(ExportCardPreview::gather(sources, QString()).figures.size());
}
BENCHMARK(BM_GatherResearchFiguresOnly)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ListResearchWithSizes(benchmark::State &state)
{
    PreviewProject &p = project();
    for (auto _ : state) {
        qint64 total = 0;
        for (const QFileInfo &entry : QDir(p.folder + QStringLiteral("/Research")).entryInfoList(QDir::Files))
            total += entry.size();
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_ListResearchWithSizes)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The outside yardstick: find listing the folder with sizes, as a process.
void BM_FindListsResearch(benchmark::State &state)
{
    PreviewProject &p = project();
    for (auto _ : state) {
        QProcess find;
        find.start(QStringLiteral("find"), {p.folder + QStringLiteral("/Research"), QStringLiteral("-maxdepth"),
                                            QStringLiteral("1"), QStringLiteral("-type"), QStringLiteral("f"),
                                            QStringLiteral("-printf"), QStringLiteral("%s %f\\n")});
        find.waitForFinished(60000);
        benchmark::DoNotOptimize(find.readAllStandardOutput().size());
    }
}
BENCHMARK(BM_FindListsResearch)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
