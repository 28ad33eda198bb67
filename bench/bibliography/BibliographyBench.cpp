// A project's bibliography of 20,000 BibTeX entries: read and indexed as a
// reload does (file read, parse, keys, summaries, duplicates and similar
// titles), beside `pandoc -f bibtex -t csljson` reading the same file into
// the same number of references; and the merged bibliography a compile asks
// for, written the first time and asked for again without a change.

#include "app/model/bibliography/BibliographyIndex.h"
#include "app/model/bibliography/BibliographySources.h"
#include "app/model/bibliography/ConverterInputs.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/FileDocuments.h"
#include "app/model/project/ProjectModel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sys/stat.h>

using namespace velto;

namespace {

// Sizes the generated library and is also the count that the reload and pandoc runs are checked
// against, so the two can't drift apart.
constexpr int entryCount = 20000;

// QCoreApplication keeps references to argc and argv for its whole life, hence the statics. The
// application is never deleted, and one that already exists is used as it is.
void ensureApplication()
{
    static int argc = 1;
    static char arg0[] = "bench";
    static char *argv[] = {arg0, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

QByteArray libraryText()
{
    QString text;
    // Room for 330 characters an entry. The longest entries, those with a five-digit number, take
    // 290, so the text is built without growing its buffer.
    text.reserve(entryCount * 330);
    for (int i = 0; i < entryCount; ++i) {
        // Entry 125 becomes family125_1905 with volume 35, pages 125--137 and year 1905. Years
        // repeat after 120 entries and volumes after 90, but the number itself is part of the key,
        // title and DOI, so no two entries share a key.
        text += QStringLiteral("@article{family%1_%2,\n"
                               "  author = {Family%1, Given and Other, Person and Third, A. B.},\n"
                               "  title = {A {Study} of Things in the {North} Atlantic, Part %1},\n"
                               "  journal = {Journal of Examples},\n"
                               "  volume = {%3},\n"
                               "  pages = {%4--%5},\n"
                               "  year = {%2},\n"
                               "  doi = {10.1000/example.%1}\n"
                               "}\n\n")
                    .arg(i)
                    .arg(1900 + i % 120)
                    .arg(i % 90)
                    .arg(i % 500)
                    .arg(i % 500 + 12);
    }
    return text.toUtf8();
}

// A project folder whose Bibliography folder holds one large ".bib" document.
struct LargeBibliography {
    QTemporaryDir folder;
    QString project;
    QString library;
    Preferences preferences{QString()};
    std::unique_ptr<ProjectModel> model;

    LargeBibliography()
    {
        ensureApplication();
        project = folder.filePath(QStringLiteral("Book.velto"));
        library = project + QStringLiteral("/Bibliography/Library.bib");
        // Opening a file for writing doesn't create its folders, so they have to be there first.
        QDir().mkpath(QFileInfo(library).absolutePath());
        QFile file(library);
        file.open(QIODevice::WriteOnly);
        file.write(libraryText());
        // Flushes the text to disk: pandoc, a separate process, reads the library by its path.
        file.close();
        model = std::make_unique<ProjectModel>();
        model->setPreferences(&preferences);
        model->setDocuments(std::make_shared<FileDocuments>());
        BinderItem bibliography;
        bibliography.id = QUuid::createUuid();
        bibliography.title = QStringLiteral("Bibliography");
        bibliography.isFolder = true;
        BinderItem document;
        document.id = QUuid::createUuid();
        document.title = QStringLiteral("Library");
        // Relative to the project folder, and must name the same file as the library path above.
        document.fileName = QStringLiteral("Bibliography/Library.bib");
        bibliography.children.append(document);
        model->adoptProject(project, {bibliography});
    }

    // The model is left to the end of the process: it must not outlive the
    // program's timers and thread pool in the order statics go.
    ~LargeBibliography() { (void)model.release(); }
};

// Built on the first call and shared by the benchmarks after that. Each one calls it ahead of its
// timing loop, so generating and writing the library is never part of a measurement.
LargeBibliography &fixture()
{
    static LargeBibliography large;
    return large;
}

void BM_ReloadOf20kEntries(benchmark::State &state)
{
    LargeBibliography &large = fixture();
    // Lives outside the loop because the index is gone at the end of each iteration; the check
    // below sees the count of the last one.
    qsizetype keys = 0;
    for (auto _ : state) {
        const BibliographyIndex index =
            BibliographyIndex::build(BibliographySources::read(BibliographySources::plan(*large.model)));
        keys = index.keys.size();
        benchmark::DoNotOptimize(index);
    }
    if (keys != entryCount)
        state.SkipWithError("the reload did not find every key");
    state.counters["keys"] = double(keys);
}
// Wall time decides how many iterations are run and is what gets reported, as it is for the other
// benchmarks here.
BENCHMARK(BM_ReloadOf20kEntries)->Unit(benchmark::kMillisecond)->UseRealTime();

// A new process is started in each iteration, so pandoc's own startup counts. Wall time is
// essential here: the work happens in a child process, which this process's CPU time would leave
// out.
void BM_PandocBibTeXToCSLJSON(benchmark::State &state)
{
    LargeBibliography &large = fixture();
    qsizetype references = 0;
    for (auto _ : state) {
        QProcess pandoc;
        pandoc.start(QStringLiteral("pandoc"),
                     {QStringLiteral("-f"), QStringLiteral("bibtex"), QStringLiteral("-t"), QStringLiteral("csljson"),
                      large.library});
        // A missing pandoc fails at the start; one that runs gets ten minutes. The error has to be
        // followed by leaving the loop.
        if (!pandoc.waitForStarted() || !pandoc.waitForFinished(600000)) {
            state.SkipWithError("pandoc did not run");
            return;
        }
        const QByteArray output = pandoc.readAllStandardOutput();
        // Decoding the JSON only serves the check, so it is kept off the clock. Output that isn't
        // a JSON array counts as 0 references and ends in the error below.
        state.PauseTiming();
        references = QJsonDocument::fromJson(output).array().size();
        state.ResumeTiming();
    }
    if (references != entryCount)
        state.SkipWithError("pandoc did not read every reference");
    state.counters["keys"] = double(references);
}
// Fixed at three runs, instead of letting the library repeat a slow command until its minimum time
// is reached.
BENCHMARK(BM_PandocBibTeXToCSLJSON)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_MergedFileFirstWrite(benchmark::State &state)
{
    LargeBibliography &large = fixture();
    QTemporaryDir work;
    const QString merged = work.filePath(ConverterInputs::mergedFileName);
    for (auto _ : state) {
        // Without the removal, only the first iteration would write the file and the rest would
        // measure the unchanged case. The removal itself isn't timed.
        state.PauseTiming();
        QFile::remove(merged); // gone: the next compile writes it again
        state.ResumeTiming();
        benchmark::DoNotOptimize(ConverterInputs::mergedBibliographyFile(*large.model, work.path()));
    }
    state.counters["bytes"] = double(QFileInfo(merged).size());
}
BENCHMARK(BM_MergedFileFirstWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MergedFileUnchanged(benchmark::State &state)
{
    LargeBibliography &large = fixture();
    QTemporaryDir work;
    // This untimed call writes the file, so that the calls in the loop find it already there.
    const std::optional<QString> merged = ConverterInputs::mergedBibliographyFile(*large.model, work.path());
    // The inode number gives away a new file put in place under the same name; the modification
    // time gives away a rewrite of the same file.
    struct stat before {};
    ::stat(QFile::encodeName(*merged).constData(), &before);
    for (auto _ : state)
        benchmark::DoNotOptimize(ConverterInputs::mergedBibliographyFile(*large.model, work.path()));
    struct stat after {};
    ::stat(QFile::encodeName(*merged).constData(), &after);
    // Nothing was written: the same file, untouched since the first write.
    if (after.st_ino != before.st_ino || after.st_mtim.tv_nsec != before.st_mtim.tv_nsec)
        state.SkipWithError("the unchanged merged file was written again");
}
BENCHMARK(BM_MergedFileUnchanged)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
