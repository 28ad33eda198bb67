// A backup of a generated project (500 MB by default; VELTO_BACKUP_BENCH_MB
// changes it) against "zip -r -q -y" of the same folder. Both archives are
// checked with "unzip -t". bench/backup/compare_with_zip.sh prints the ratio.

#include "app/model/backup/ProjectBackup.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace velto;

namespace {

// The generated project. `dir` removes the whole tree when it is destroyed, so `folder` is usable
// only while this object lives. `bytes` counts texts and media, not the small manifest.
struct Project {
    QTemporaryDir dir;
    QString folder;
    qint64 bytes = 0;
};

// One xorshift step on 32 bits: the same start gives the same sequence in each run. A state of
// zero would stay zero, so the seed must be something else.
quint32 nextRandom(quint32 &state)
{
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

// Text documents (about 60 %) of pseudo-words, and incompressible media
// files below the large-file limit (about 40 %).
Project &project()
{
    // Built on the first call and kept until the process ends, so both benchmarks pack the same
    // files. Each calls this before its loop, which keeps the generation out of the measured time.
    static std::unique_ptr<Project> made = [] {
        auto p = std::make_unique<Project>();
        // A variable that is set but is not a number reads as 0, and then only the manifest is
        // written.
        const qint64 megabytes = qEnvironmentVariableIsSet("VELTO_BACKUP_BENCH_MB")
                                     ? qEnvironmentVariableIntValue("VELTO_BACKUP_BENCH_MB")
                                     : 500;
        const qint64 total = megabytes * 1024 * 1024;
        p->folder = p->dir.filePath(QStringLiteral("Novel.velto"));
        QDir().mkpath(p->folder + QStringLiteral("/Draft"));
        QDir().mkpath(p->folder + QStringLiteral("/Research"));
        static const char *words[] = {"the", "river", "night", "and", "she", "walked", "under", "lamp", "of",
                                      "quiet", "harbour", "letters", "remembered", "storm", "a", "window"};
        quint32 state = 2463534242u;
        // Files are written whole, so the sum may pass the mark: a total of 1 MB gives three texts
        // and one 4 MB media file, about 4.75 MB.
        const qint64 textBytes = total * 6 / 10;
        int index = 0;
        while (p->bytes < textBytes) {
            QByteArray text;
            text.reserve(256 * 1024);
            while (text.size() < 256 * 1024) {
                // The 16 must match the number of words in the table, or the index runs past its
                // end or misses words.
                text += words[nextRandom(state) % 16];
                text += (nextRandom(state) % 12 == 0) ? ".\n" : " ";
            }
            QFile file(p->folder + QStringLiteral("/Draft/Chapter %1.md").arg(index++));
            file.open(QIODevice::WriteOnly);
            file.write(text);
            p->bytes += text.size();
        }
        index = 0;
        while (p->bytes < total) {
            QByteArray media(4 * 1024 * 1024, Qt::Uninitialized);
            // The size divides evenly by four, so no byte of the uninitialized buffer is left
            // unset.
            for (qsizetype i = 0; i + 4 <= media.size(); i += 4) {
                const quint32 r = nextRandom(state);
                memcpy(media.data() + i, &r, 4);
            }
            QFile file(p->folder + QStringLiteral("/Research/scan %1.jpg").arg(index++));
            file.open(QIODevice::WriteOnly);
            file.write(media);
            p->bytes += media.size();
        }
        QFile manifest(p->folder + QStringLiteral("/velto.json"));
        manifest.open(QIODevice::WriteOnly);
        manifest.write("{\"items\":[]}");
        return p;
    }();
    return *made;
}

// A missing `unzip` counts as a failed check, so a counter of 0 does not by itself mean a bad
// archive.
bool unzipTest(const QString &archive)
{
    const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
    if (unzip.isEmpty())
        return false;
    QProcess process;
    process.start(unzip, {QStringLiteral("-tqq"), archive});
    // Waits without a limit, since the default of 30 seconds could cut off the test of a large
    // archive.
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

void BM_ProjectBackup(benchmark::State &state)
{
    Project &p = project();
    qint64 size = 0;
    bool tested = false;
    for (auto _ : state) {
        // Making the folder and checking the archive stay out of the measured time. A new folder
        // in each round means no earlier archive lies beside the new one.
        state.PauseTiming();
        QTemporaryDir backups;
        ProjectBackup::Environment environment;
        environment.backupsFolder = backups.path();
        state.ResumeTiming();
        const std::optional<QString> archive = ProjectBackup::performBackup(p.folder, 0, environment);
        state.PauseTiming();
        if (!archive) {
            state.SkipWithError("no archive was made");
            break;
        }
        // Both values are overwritten in each round, so the counters after the loop describe the
        // last archive.
        size = QFileInfo(*archive).size();
        tested = unzipTest(*archive);
        state.ResumeTiming();
    }
    state.counters["project_MB"] = double(p.bytes) / (1024.0 * 1024.0);
    state.counters["archive_MB"] = double(size) / (1024.0 * 1024.0);
    state.counters["unzip_t_ok"] = tested ? 1 : 0;
    // Throughput is counted on the project's size, not the archive's, so the two benchmarks
    // compare even if they compress differently.
    state.SetBytesProcessed(state.iterations() * p.bytes);
}

// Packs the same folder with the external `zip`; starting that process is part of the measured
// time.
void BM_ZipReference(benchmark::State &state)
{
    Project &p = project();
    const QString zip = QStandardPaths::findExecutable(QStringLiteral("zip"));
    if (zip.isEmpty()) {
        state.SkipWithError("zip is not installed");
        return;
    }
    qint64 size = 0;
    bool tested = false;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir out;
        const QString archive = out.filePath(QStringLiteral("reference.zip"));
        state.ResumeTiming();
        QProcess process;
        // Running from the parent folder with a relative name makes the archive's entries start at
        // `Novel.velto`.
        process.setWorkingDirectory(p.dir.path());
        process.start(zip, {QStringLiteral("-r"), QStringLiteral("-q"), QStringLiteral("-y"), archive,
                            QStringLiteral("Novel.velto")});
        process.waitForFinished(-1);
        state.PauseTiming();
        size = QFileInfo(archive).size();
        tested = unzipTest(archive);
        state.ResumeTiming();
    }
    state.counters["project_MB"] = double(p.bytes) / (1024.0 * 1024.0);
    state.counters["archive_MB"] = double(size) / (1024.0 * 1024.0);
    state.counters["unzip_t_ok"] = tested ? 1 : 0;
    state.SetBytesProcessed(state.iterations() * p.bytes);
}

} // namespace

// Wall-clock time is needed for the comparison: `zip` works in a child process, whose processor
// time would not show up in the benchmark's own.
BENCHMARK(BM_ProjectBackup)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ZipReference)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
