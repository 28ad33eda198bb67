// Project search results on a generated project of 1,000 documents (5 MB of
// text) beside ripgrep ("rg -i -F -l"), which lists the same files.
//
// In-process (Google Benchmark): the time from asking for the hits to their
// arrival on the main thread, with every file read (cold), with the texts
// kept from an earlier search (warm: the next query typed), and after an
// edit tick; and rg's whole run for the same query. "same_files" is 1 when
// the hits are exactly the files rg lists.
//
// Whole processes, for farm-bench's paired runs:
//   PanelSearchBench --make DIR             writes the project into DIR
//   PanelSearchBench --search DIR QUERY     opens it, searches once, prints the hit count
//   farm-bench --vs 'rg -i -F -l QUERY DIR/Draft' -- PanelSearchBench --search DIR QUERY
#include "app/model/core/Preferences.h"
#include "app/model/project/FileDocuments.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/search/ProjectSearchResults.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstdio>

using namespace velto;

namespace {

constexpr int documentCount = 1000;
constexpr qsizetype documentBytes = 5 * 1024;
const char *const rareWord = "harbour";

QCoreApplication &application()
{
    static int argc = 1;
    static char arg0[] = "PanelSearchBench";
    static char *argv[] = {arg0, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
    return *QCoreApplication::instance();
}

quint32 nextRandom(quint32 &state)
{
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

// Documents of pseudo-words; about one in thirty holds the rare word, in
// some letter case, somewhere in its text.
void makeProject(const QString &folder)
{
    QDir().mkpath(folder + QStringLiteral("/Draft"));
    static const char *words[] = {"the", "river", "night", "and", "she", "walked", "under", "lamp", "of", "quiet",
                                  "boats", "letters", "remembered", "storm", "a", "window", "tide", "gulls"};
    static const char *rare[] = {"harbour", "Harbour", "HARBOUR", "harbours"};
    quint32 state = 2463534242u;
    for (int d = 0; d < documentCount; ++d) {
        QByteArray text;
        text.reserve(documentBytes + 64);
        const bool holdsRare = nextRandom(state) % 30 == 0;
        const qsizetype rareAt = holdsRare ? qsizetype(nextRandom(state) % documentBytes) : -1;
        while (text.size() < documentBytes) {
            if (rareAt >= 0 && text.size() >= rareAt && !text.contains("arbour") && !text.contains("ARBOUR"))
                text += rare[nextRandom(state) % 4];
            else
                text += words[nextRandom(state) % 18];
            text += (nextRandom(state) % 14 == 0) ? ".\n" : " ";
        }
        QFile file(folder + QStringLiteral("/Draft/scene-%1.md").arg(d, 4, 10, QLatin1Char('0')));
        file.open(QIODevice::WriteOnly);
        file.write(text);
    }
}

BinderItem makeItem(const QString &title, bool isFolder, std::optional<QString> fileName)
{
    return BinderItem(QUuid::createUuid(), title, isFolder, std::move(fileName), true, false, false, {}, {}, {}, {},
                      {}, false, 0, false, false, {}, {}, true, false, {});
}

// A model over the project: the Draft folder's files as scenes of 20 chapters.
struct OpenProject {
    Preferences preferences{QString()};
    std::unique_ptr<ProjectModel> model;

    explicit OpenProject(const QString &folder)
    {
        application();
        model = std::make_unique<ProjectModel>();
        model->setPreferences(&preferences);
        model->setDocuments(std::make_shared<FileDocuments>());
        QStringList files = QDir(folder + QStringLiteral("/Draft")).entryList({QStringLiteral("*.md")}, QDir::Files);
        files.sort();
        BinderItem draft = makeItem(QStringLiteral("Draft"), true, std::nullopt);
        for (qsizetype c = 0; c < 20; ++c) {
            BinderItem chapter = makeItem(QStringLiteral("Chapter %1").arg(c + 1), true, std::nullopt);
            for (qsizetype i = c; i < files.size(); i += 20)
                chapter.children.append(makeItem(QStringLiteral("Scene %1").arg(i), false, files[i]));
            draft.children.append(chapter);
        }
        model->adoptProject(folder, {draft});
    }
};

// Asks for the hits now and waits on the event loop until the search has
// ended (an unchanged result publishes no change, so that is not waited for).
qsizetype searchAndWait(ProjectSearchResults &results)
{
    results.refreshNow();
    while (results.isPending())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return results.hits().size();
}

struct Fixture {
    QTemporaryDir temp;
    QString folder;
    std::unique_ptr<OpenProject> project;

    Fixture()
    {
        folder = temp.filePath(QStringLiteral("Search.velto"));
        makeProject(folder);
        project = std::make_unique<OpenProject>(folder);
    }
};

Fixture &fixture()
{
    static Fixture made;
    return made;
}

QStringList ripgrep(const QString &query, const QString &folder)
{
    QProcess rg;
    rg.start(QStringLiteral("rg"), {QStringLiteral("-i"), QStringLiteral("-F"), QStringLiteral("-l"), query, folder});
    rg.waitForFinished(-1);
    return QString::fromUtf8(rg.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

bool sameFilesAsRipgrep(ProjectSearchResults &results, const QString &folder)
{
    QSet<QString> ours;
    for (const SearchHit &hit : results.hits())
        ours.insert(fixture().project->model->fileURL(*fixture().project->model->itemWithID(hit.id)));
    QSet<QString> theirs;
    for (const QString &path : ripgrep(QString::fromLatin1(rareWord), folder + QStringLiteral("/Draft")))
        theirs.insert(QDir::cleanPath(path));
    QSet<QString> cleaned;
    for (const QString &path : ours)
        cleaned.insert(QDir::cleanPath(path));
    return !cleaned.isEmpty() && cleaned == theirs;
}

void BM_SearchResultsCold(benchmark::State &state)
{
    ProjectModel &model = *fixture().project->model;
    model.setSearchQuery(QString::fromLatin1(rareWord));
    qsizetype hits = 0;
    for (auto _ : state) {
        ProjectSearchResults results(model); // nothing read yet
        hits = searchAndWait(results);
    }
    state.counters["hits"] = double(hits);
}

void BM_SearchResultsWarm(benchmark::State &state)
{
    ProjectModel &model = *fixture().project->model;
    ProjectSearchResults results(model);
    model.setSearchQuery(QStringLiteral("gulls"));
    searchAndWait(results);
    bool flip = false;
    for (auto _ : state) {
        // The next query typed: the texts are kept, the search runs again.
        model.setSearchQuery(flip ? QStringLiteral("gulls") : QString::fromLatin1(rareWord));
        flip = !flip;
        searchAndWait(results);
    }
    model.setSearchQuery(QString::fromLatin1(rareWord));
    searchAndWait(results);
    state.counters["same_files"] = sameFilesAsRipgrep(results, fixture().folder) ? 1 : 0;
}

void BM_SearchResultsAfterEdit(benchmark::State &state)
{
    ProjectModel &model = *fixture().project->model;
    ProjectSearchResults results(model);
    model.setSearchQuery(QString::fromLatin1(rareWord));
    searchAndWait(results);
    for (auto _ : state) {
        model.editTicker().bump();
        searchAndWait(results);
    }
}

void BM_SearchResultsUnchanged(benchmark::State &state)
{
    ProjectModel &model = *fixture().project->model;
    ProjectSearchResults results(model);
    model.setSearchQuery(QString::fromLatin1(rareWord));
    searchAndWait(results);
    const int before = results.searchCount();
    for (auto _ : state)
        searchAndWait(results); // same query, same tick: kept
    state.counters["searches"] = results.searchCount() - before;
}

void BM_RipgrepReference(benchmark::State &state)
{
    const QString folder = fixture().folder + QStringLiteral("/Draft");
    qsizetype files = 0;
    for (auto _ : state)
        files = ripgrep(QString::fromLatin1(rareWord), folder).size();
    state.counters["hits"] = double(files);
}

BENCHMARK(BM_SearchResultsCold)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(BM_RipgrepReference)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(BM_SearchResultsWarm)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(BM_SearchResultsAfterEdit)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(BM_SearchResultsUnchanged)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && QByteArray(argv[1]) == "--make") {
        makeProject(QString::fromLocal8Bit(argv[2]));
        return 0;
    }
    if (argc == 4 && QByteArray(argv[1]) == "--search") {
        OpenProject project(QString::fromLocal8Bit(argv[2]));
        project.model->setSearchQuery(QString::fromLocal8Bit(argv[3]));
        ProjectSearchResults results(*project.model);
        std::printf("%lld\n", static_cast<long long>(searchAndWait(results)));
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
