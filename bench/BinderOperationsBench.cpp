// Renaming a document of a 2,000-document project (most documents closed)
// until the model answers again: the new title, the wiki links rewritten in
// every document (one in ten links to the renamed one) and the manifest
// write with its folder-layout pass. And the project-wide search over 5 MB
// of documents, in memory, and as a whole process over a corpus on disk for
// a side-by-side run with `rg -F -i --count-matches`:
//   VELTO_REPLACE_CORPUS=/some/new/folder BinderOperationsBench --benchmark_filter=CorpusCount
// writes the corpus there on the first run and prints the match count.
#include "VeltoCore/model/ProjectManifest.h"
#include "app/model/binder/BinderOperations.h"
#include "app/model/core/Preferences.h"
#include "app/model/links/LinkRewriting.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/project/ProjectStorage.h"
#include "app/model/replace/ProjectReplace.h"
#include "support/BenchApplication.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace velto;

namespace {

constexpr int chapters = 20;
constexpr int scenesPerChapter = 100;
constexpr int wordsPerScene = 300;
constexpr qsizetype corpusBytes = 5 * 1024 * 1024;
constexpr qsizetype corpusFileBytes = 10 * 1024;

BinderItem makeItem(const QString &title, bool isFolder, std::optional<QString> fileName)
{
    return BinderItem(QUuid::createUuid(), title, isFolder, std::move(fileName), true, false, false, {}, {}, {}, {},
                      {}, false, 0, false, false, {}, {}, false, false, {});
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
}

const char *const vocabulary[] = {"lorem", "ipsum", "dolor", "sit", "amet", "Consectetur", "adipiscing", "elit",
                                  "sed", "do", "eiusmod", "Tempor", "incididunt", "ut", "labore", "et", "dolore",
                                  "magna", "aliqua", "Catalogue", "cat", "concatenate", "CAT", "scatter"};

QByteArray prose(int words, QRandomGenerator &random)
{
    QByteArray text;
    for (int w = 0; w < words; ++w) {
        text += vocabulary[random.bounded(int(std::size(vocabulary)))];
        text += (w % 14 == 13) ? ".\n" : " ";
    }
    return text;
}

// Scenes of 300 words in 20 chapter folders; every tenth links to the target.
struct LinkedProject {
    QTemporaryDir temp;
    QString folder;
    QUuid target;

    LinkedProject()
    {
        folder = temp.filePath(QStringLiteral("Big.velto"));
        QRandomGenerator random(7);
        ProjectManifest manifest;
        for (int c = 0; c < chapters; ++c) {
            BinderItem chapter = makeItem(QStringLiteral("Chapter %1").arg(c), true, std::nullopt);
            for (int s = 0; s < scenesPerChapter; ++s) {
                const bool isTarget = c == 0 && s == 0;
                const QString title = isTarget ? QStringLiteral("Scene Target") : QStringLiteral("Scene %1-%2").arg(c).arg(s);
                const QString name = QStringLiteral("Draft/Chapter %1/%2.md").arg(c).arg(title);
                QByteArray text = "# " + title.toUtf8() + "\n\n" + prose(wordsPerScene, random);
                if ((c * scenesPerChapter + s) % 10 == 5)
                    text += "\nSee [[Scene Target]] and [[Chapter 0/Scene Target]].\n";
                writeFile(folder + u'/' + name, text);
                BinderItem scene = makeItem(title, false, name);
                if (isTarget)
                    target = scene.id;
                chapter.children.append(scene);
            }
            manifest.items.append(chapter);
        }
        manifest.items.append(makeItem(QStringLiteral("Research"), true, std::nullopt));
        manifest.items.append(makeItem(QStringLiteral("Bibliography"), true, std::nullopt));
        manifest.items.append(makeItem(QStringLiteral("Templates"), true, std::nullopt));
        writeFile(folder + QStringLiteral("/velto.json"), manifest.encode().value());
    }
};

void BM_RenameIn2000DocumentProject(benchmark::State &state)
{
    // 0: until renameItem returns (the model answers again); 1: until the
    // closed files' links are rewritten too; 2: the manifest write alone.
    const int part = int(state.range(0));
    bench::ensureApplication();
    LinkedProject project;
    QTemporaryDir caches;
    Preferences prefs{QString()};
    ProjectModel model;
    model.setPreferences(&prefs);
    model.setCachesFolder(caches.path());
    ProjectStorage storage(model);
    storage.openProject(project.folder);
    QElapsedTimer waited;
    waited.start();
    while (model.projectURL().isEmpty() && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    model.saveAll(); // the first write's one-time clean-up is not part of a rename
    BinderOperations operations(model, nullptr, nullptr);
    const auto write = model.services().writeManifest;

    bool flip = false;
    for (auto _ : state) {
        const QString title = flip ? QStringLiteral("Scene Target") : QStringLiteral("Scene Renamed");
        flip = !flip;
        QElapsedTimer timer;
        timer.start();
        if (part == 2) {
            model.mutateItem(project.target, [&](BinderItem &i) { i.title = title; });
            write();
        } else {
            operations.renameItem(project.target, title);
            if (part == 1) {
                LinkRewriting::waitForBackgroundRewrites();
                while (LinkRewriting::pendingRewrites() > 0)
                    QCoreApplication::processEvents();
            }
        }
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        // The next rename starts from a quiet project: links rewritten, and
        // the check of the written manifest that the file watcher starts has
        // come back, as it does at once in a window's running event loop.
        LinkRewriting::waitForBackgroundRewrites();
        while (LinkRewriting::pendingRewrites() > 0)
            QCoreApplication::processEvents();
        QElapsedTimer quiet;
        quiet.start();
        while (quiet.elapsed() < 300)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (model.isErrorPresented()) {
            state.SkipWithError(qPrintable(model.errorMessage()));
            break;
        }
    }
    state.counters["documents"] = chapters * scenesPerChapter;
}
BENCHMARK(BM_RenameIn2000DocumentProject)->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

QList<ProjectReplace::Source> memoryCorpus()
{
    QRandomGenerator random(11);
    QList<ProjectReplace::Source> sources;
    for (qsizetype total = 0; total < corpusBytes; total += corpusFileBytes) {
        QByteArray text;
        while (text.size() < corpusFileBytes)
            text += prose(50, random);
        sources.append({QUuid::createUuid(), QStringLiteral("Doc"), QString::fromLatin1(text)});
    }
    return sources;
}

void BM_FindMatches5MB(benchmark::State &state)
{
    static const QList<ProjectReplace::Source> sources = memoryCorpus();
    qsizetype count = 0;
    for (auto _ : state)
        count = ProjectReplace::findMatches(QStringLiteral("cat"), sources, false, state.range(0) != 0).size();
    state.counters["matches"] = double(count);
}
BENCHMARK(BM_FindMatches5MB)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The whole-process form: read every file of the corpus, search, print.
void BM_CorpusCount(benchmark::State &state)
{
    const QString folder = qEnvironmentVariable("VELTO_REPLACE_CORPUS");
    if (folder.isEmpty()) {
        state.SkipWithError("VELTO_REPLACE_CORPUS is not set");
        return;
    }
    if (!QFileInfo::exists(folder)) {
        qsizetype index = 0;
        for (const ProjectReplace::Source &source : memoryCorpus())
            writeFile(QStringLiteral("%1/doc%2.md").arg(folder).arg(index++), source.text.toLatin1());
    }
    qsizetype count = 0;
    for (auto _ : state) {
        QList<ProjectReplace::Source> sources;
        QDirIterator it(folder, {QStringLiteral("*.md")}, QDir::Files);
        while (it.hasNext()) {
            QFile file(it.next());
            if (file.open(QIODevice::ReadOnly))
                sources.append({QUuid(), QString(), QString::fromUtf8(file.readAll())});
        }
        count = ProjectReplace::findMatches(QStringLiteral("cat"), sources, false, false).size();
    }
    std::printf("matches %lld\n", static_cast<long long>(count));
}
BENCHMARK(BM_CorpusCount)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
