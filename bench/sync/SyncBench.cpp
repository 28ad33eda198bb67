// The sync engine on a large project against the cloud test server, beside
// rsync of the same folder from an rsync daemon over loopback:
//   1. the first sync of a project of many documents into an empty working
//      copy (every document pulled, every base recorded), beside a first
//      rsync into an empty folder;
//   2. a steady state of one edit a second: the time from the edit to the
//      server's acknowledgement, the requests and the CPU it costs, beside
//      an rsync of the folder after each edit;
//   3. a sweep of the unchanged project, which must cost one request;
//   4. the cost of recording one base in a sync state of that size;
//   5. the cost of noting one push (flushed to the disk before it is sent)
//      when every document already has its full list of noted pushes.
//
//   SyncBench [--documents N] [--edits N] [--first-sync-only]
//
// "--first-sync-only" ends after the first sync, for a profiler's record of
// that part alone.
#include "HeadlessHost.h"
#include "ServerProjectFixture.h"
#include "CloudTestServer.h"

#include "VeltoCore/cloud/ServerHash.h"
#include "VeltoCore/sync/ServerSyncCoordinator.h"
#include "VeltoCore/sync/SyncTask.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QUuid>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <optional>

using namespace velto;

namespace {

// Finds the value that follows `name`. A name given last has no value and yields the fallback,
// while a value that is not a number yields 0.
int option(const QStringList &arguments, const QString &name, int fallback)
{
    const qsizetype at = arguments.indexOf(name);
    return at >= 0 && at + 1 < arguments.size() ? arguments[at + 1].toInt() : fallback;
}

// Ends a paragraph after each 17th word: 600 words make 35 paragraphs and a rest of five words.
// The generator is passed by reference and moves on, so successive documents differ although the
// seed is fixed.
QString prose(QRandomGenerator &random, int words)
{
    static const QStringList vocabulary{"the", "lighthouse", "keeper", "wrote", "that", "night", "sea", "was",
                                        "quiet", "and", "Orla", "walked", "along", "harbour", "letters", "light"};
    QString text;
    for (int i = 0; i < words; ++i) {
        text += vocabulary[random.bounded(vocabulary.size())];
        text += (i % 17 == 16) ? QStringLiteral(".\n\n") : QStringLiteral(" ");
    }
    return text;
}

// Pads the number to at least four digits: 7 gives `Draft/chapter-0007.md`, and 12345 keeps all
// five. The server, the rsync source and the checks all take their paths from here, so they agree
// on the names.
QString chapterPath(int i)
{
    return QStringLiteral("Draft/chapter-%1.md").arg(i, 4, 10, QChar(u'0'));
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

// The index is the count times the share, rounded down: 30 values at 0.95 give 28.5, so index 28,
// the second largest. The minimum keeps a share of 1 inside the list.
double percentile(QList<double> values, double share)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[std::min<qsizetype>(values.size() - 1, qsizetype(values.size() * share))];
}

// CPU seconds (user + system) of this process, of the children it reaped, or
// (RUSAGE_THREAD) of the calling thread, the one the sync engine runs on.
double cpuSeconds(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Runs the event loop as the program does (no sleeps between events, which
// would add to every request), looking at the condition every millisecond.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    // Tested before any event runs, so a condition that already holds returns at once without
    // entering the loop.
    if (condition())
        return true;
    QEventLoop loop;
    QTimer poll;
    const QDeadlineTimer deadline(timeoutMs);
    // The references captured here stay valid because exec() returns before the locals go away.
    // The condition is called again and again, so it should do no more than look.
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (condition() || deadline.hasExpired())
            loop.quit();
    });
    poll.start(1);
    loop.exec();
    // Asks once more rather than reporting why the loop ended, so a condition met just at the
    // deadline still counts as success. With the one-millisecond poll, a measured time can be
    // about a millisecond above the real one.
    return condition();
}

// Stricter than the phase alone: the outbox must be empty and the push worker at rest. The steady
// state takes this as the moment an edit has been acknowledged.
bool synced(const ServerSyncCoordinator &c)
{
    return !c.pendingOutbox() && !c.pushWorkerRunning() && c.phase().kind == ServerSyncPhase::Kind::synced;
}

// An rsync daemon serving one folder read-only on 127.0.0.1, on a free port.
class RsyncDaemon {
public:
    RsyncDaemon(const QString &folder, const QString &scratch)
    {
        // Port 0 makes the system choose a free port. The probe is closed before rsync starts,
        // because the daemon has to bind that port itself.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        m_port = probe.serverPort();
        probe.close();
        const QString config = QDir(scratch).filePath("rsyncd.conf");
        QFile file(config);
        file.open(QIODevice::WriteOnly);
        // Without chroot the daemon needs no root rights. The two-argument arg() fills both places
        // in one pass, so a percent sign in the first path is not taken for a placeholder.
        file.write(QStringLiteral("use chroot = no\nreverse lookup = no\npid file = %1/rsyncd.pid\n"
                                  "[project]\npath = %2\nread only = yes\n")
                       .arg(scratch, folder)
                       .toUtf8());
        // Closed, and so flushed, before the daemon reads its configuration.
        file.close();
        // `--no-detach` keeps the daemon as this object's direct child; otherwise the kill in the
        // destructor would not reach it.
        m_process.start("rsync", {"--daemon", "--no-detach", "--address=127.0.0.1",
                                  QStringLiteral("--port=%1").arg(m_port), "--config=" + config});
        m_process.waitForStarted(5000);
        // A started process may not be listening yet, so connections are tried until one succeeds
        // or five seconds have passed.
        m_ready = waitUntil(
            [this] {
                QTcpSocket socket;
                socket.connectToHost(QHostAddress::LocalHost, m_port);
                return socket.waitForConnected(100);
            },
            5000);
    }
    ~RsyncDaemon()
    {
        // Waits after the kill so that the child is gone before the QProcess is destroyed.
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    bool ready() const { return m_ready; }
    // One copy of the folder into `target`; its wall milliseconds. With
    // `durable`, rsync flushes every file it writes, as the engine and the
    // working copy do.
    double copyInto(const QString &target, bool durable = false) const
    {
        QStringList arguments{"-a"};
        if (durable)
            arguments.append("--fsync");
        // The slash after the module name copies the folder's content into the target.
        arguments << QStringLiteral("rsync://127.0.0.1:%1/project/").arg(m_port) << target + "/";
        QElapsedTimer timer;
        timer.start();
        // Blocks until rsync exits, so the time covers starting the process, comparing the files
        // and transferring them.
        QProcess::execute("rsync", arguments);
        return timer.nsecsElapsed() / 1e6;
    }

private:
    QProcess m_process;
    int m_port = 0;
    bool m_ready = false;
};

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    // These have to be in place before QCoreApplication is made, so that settings and data paths
    // lead into the temporary folder.
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const int documents = option(arguments, "--documents", 2000);
    const int edits = option(arguments, "--edits", 30);
    const bool firstSyncOnly = arguments.contains("--first-sync-only");

    cloudtest::CloudTestServer server;
    if (!server.running()) {
        std::fprintf(stderr, "the cloud test server did not start: %s\n", qPrintable(server.startError()));
        return 1;
    }
    QTemporaryDir scratch;
    const QString source = QDir(scratch.path()).filePath("source");
    // QFile creates no folders, so `Draft` must exist before the chapters are written.
    QDir().mkpath(source + "/Draft");

    // The project, on the server and as a folder for rsync.
    const cloudtest::TestProject project = cloudtest::seedProject(server, "p1");
    const ServerProjectLink link = cloudtest::ownerLink(server, project);
    // One seeded generator serves the texts, then the choice of documents for the engine's edits,
    // then the choice for rsync's. An extra draw anywhere changes everything drawn after it.
    QRandomGenerator random(76);
    QJsonArray items;
    qint64 bytes = 0;
    // The same text goes to the server and into the source folder. That makes rsync's work
    // comparable, and it gives the check after the first sync something to compare with.
    for (int i = 0; i < documents; ++i) {
        const QString text = prose(random, 600);
        const QByteArray utf8 = text.toUtf8();
        bytes += utf8.size();
        cloudtest::putDocument(server, project.id, chapterPath(i), text);
        QFile file(QDir(source).filePath(chapterPath(i)));
        file.open(QIODevice::WriteOnly);
        file.write(utf8);
        // The ids are new on every run, unlike the texts, so the manifest's bytes differ from run
        // to run.
        items.append(QJsonObject{{"id", QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()},
                                 {"title", QStringLiteral("Chapter %1").arg(i)}, {"fileName", chapterPath(i)}});
    }
    // Also written to the source folder below, so rsync copies it too; `bytes` counts the chapters
    // alone.
    const QByteArray manifest = QJsonDocument(QJsonObject{{"title", "Benchmark"}, {"items", items}}).toJson();
    cloudtest::putManifest(server, project.id, manifest);
    {
        QFile file(QDir(source).filePath("velto.json"));
        file.open(QIODevice::WriteOnly);
        file.write(manifest);
    }

    // 0. One request on its own, for scale: the server's document reads.
    QList<double> roundTrips;
    {
        ServerAPI api(link, std::nullopt, "bench-probe");
        for (int i = 0; i < 50; ++i) {
            // A fresh optional for each request: the reply fills it from the event loop, and the
            // wait ends when it has a value, whether the outcome is a success or a failure.
            std::optional<ServerOutcome<ServerDocument>> read;
            QElapsedTimer one;
            one.start();
            // Wraps round when there are fewer than 50 documents: with 20, request 20 reads
            // chapter 0 again.
            api.document(chapterPath(i % documents)).then(&app, [&read](ServerOutcome<ServerDocument> outcome) {
                read.emplace(std::move(outcome));
            });
            waitUntil([&read] { return read.has_value(); }, 10000);
            roundTrips.append(one.nsecsElapsed() / 1e6);
        }
    }

    // 1. The first sync.
    synctest::HeadlessHost host(QDir(scratch.path()).filePath("client"));
    std::shared_ptr<ServerSyncCoordinator> coordinator =
        ServerSyncCoordinator::create(link, std::nullopt, host.syncFolder(), host, "bench", "#3B82F6");
    host.attach(coordinator);
    server.clearLog();
    // Two readings, because the process total includes every thread while the second counts just
    // this one. Their difference is the work done on other threads.
    const double cpuBefore = cpuSeconds(RUSAGE_SELF);
    const double threadCpuBefore = cpuSeconds(RUSAGE_THREAD);
    if (firstSyncOnly) {
        std::fprintf(stderr, "the first sync begins\n");
        std::fflush(stderr);
    }
    QElapsedTimer timer;
    timer.start();
    coordinator->start();
    if (!waitUntil([&] { return synced(*coordinator); }, 900000)) {
        std::fprintf(stderr, "the first sync did not finish\n");
        return 1;
    }
    const double firstSyncMs = timer.nsecsElapsed() / 1e6;
    const double firstSyncCpu = cpuSeconds(RUSAGE_SELF) - cpuBefore;
    const double firstSyncThreadCpu = cpuSeconds(RUSAGE_THREAD) - threadCpuBefore;
    // Read before anything else can talk to the server, so the count belongs to the first sync.
    const qsizetype firstRequests = server.log().size();
    // Compares the bytes of each chapter with the source folder. The exit status depends on this
    // count, so a fast sync that lost or changed a document still fails.
    int identical = 0;
    for (int i = 0; i < documents; ++i) {
        QFile a(QDir(source).filePath(chapterPath(i)));
        a.open(QIODevice::ReadOnly);
        if (host.fileBytes(chapterPath(i)) == a.readAll())
            ++identical;
    }
    // A lambda because the result is printed either at once, with `--first-sync-only`, or with the
    // other figures at the end.
    const auto printFirstSync = [&] {
        std::printf("first sync: %.0f ms wall, %.2f s CPU (%.2f s on the sync thread), %lld requests, "
                    "%d of %d documents identical\n",
                    firstSyncMs, firstSyncCpu, firstSyncThreadCpu, qlonglong(firstRequests), identical, documents);
    };
    if (firstSyncOnly) {
        printFirstSync();
        return identical == documents ? 0 : 1;
    }

    RsyncDaemon daemon(source, scratch.path());
    if (!daemon.ready()) {
        std::fprintf(stderr, "the rsync daemon did not start\n");
        return 1;
    }
    QList<double> rsyncFirst, rsyncFirstDurable;
    // Every run copies into two new empty folders, one per mode, so each is a full first copy.
    // `rsync-0` is used again in the steady state.
    for (int run = 0; run < 3; ++run) {
        const QString target = QDir(scratch.path()).filePath(QStringLiteral("rsync-%1").arg(run));
        QDir().mkpath(target);
        rsyncFirst.append(daemon.copyInto(target));
        const QString durable = QDir(scratch.path()).filePath(QStringLiteral("rsync-fsync-%1").arg(run));
        QDir().mkpath(durable);
        rsyncFirstDurable.append(daemon.copyInto(durable, true));
    }

    // 2. One edit a second.
    waitUntil([] { return false; }, 1000);
    server.clearLog();
    QList<double> latencies;
    const double steadyCpuBefore = cpuSeconds(RUSAGE_SELF);
    QElapsedTimer steady;
    steady.start();
    for (int edit = 0; edit < edits; ++edit) {
        const QString path = chapterPath(int(random.bounded(documents)));
        // Relies on the first sync having brought the document here. The edit's number makes the
        // text new even when the same chapter is drawn twice.
        const QString text = *host.localText(path) + QStringLiteral("An edit, number %1.\n").arg(edit);
        QElapsedTimer one;
        one.start();
        host.editDocument(path, text);
        // The condition is tested before any event runs, so the latency means something only as
        // long as editDocument() leaves the coordinator unsynced when it returns.
        if (!waitUntil([&] { return synced(*coordinator); }, 30000)) {
            std::fprintf(stderr, "edit %d was not sent\n", edit);
            return 1;
        }
        latencies.append(one.nsecsElapsed() / 1e6);
        // Counted from the start of the steady state, not from the last edit, so delays do not add
        // up: an edit acknowledged after 300 ms waits another 700. One that takes longer than its
        // second is followed by the next at once.
        const qint64 next = qint64(edit + 1) * 1000;
        waitUntil([&] { return steady.elapsed() >= next; }, 2000);
    }
    const double steadySeconds = steady.nsecsElapsed() / 1e9;
    const double steadyCpu = cpuSeconds(RUSAGE_SELF) - steadyCpuBefore;
    const qsizetype steadyRequests = server.log().size();

    QList<double> rsyncSteady;
    // Already a full copy of the source, so each rsync below has a single changed file to send.
    const QString target = QDir(scratch.path()).filePath("rsync-0");
    // Children count once they have been waited for. Each rsync client has been by the time
    // copyInto() returns, but the daemon is still running, so the difference holds the clients'
    // CPU alone.
    const double rsyncCpuBefore = cpuSeconds(RUSAGE_CHILDREN);
    for (int edit = 0; edit < edits; ++edit) {
        QFile file(QDir(source).filePath(chapterPath(int(random.bounded(documents)))));
        // Appending changes the file's size, so rsync notices the edit even when the modification
        // time falls in the same second. The file is closed before the copy so that the daemon
        // sees the new text.
        file.open(QIODevice::Append);
        file.write(QStringLiteral("An edit, number %1.\n").arg(edit).toUtf8());
        file.close();
        rsyncSteady.append(daemon.copyInto(target));
    }
    const double rsyncSteadyCpu = cpuSeconds(RUSAGE_CHILDREN) - rsyncCpuBefore;

    // 3. A sweep of the unchanged project.
    waitUntil([] { return false; }, 500);
    server.clearLog();
    timer.restart();
    // Stays empty if the sweep does not end within its 30 seconds, which is why the report tests
    // it before reading it.
    std::optional<ServerOutcome<bool>> swept;
    // A static function keeps its arguments in the coroutine's frame. The captures of a lambda
    // would live in the lambda object, which may be gone when the coroutine resumes. `out` and the
    // monitor must outlive the sweep.
    struct Sweep {
        static Task<void> run(ServerSyncMonitor &monitor, std::optional<ServerOutcome<bool>> *out)
        {
            out->emplace(co_await monitor.sweep());
        }
    };
    Sweep::run(coordinator->monitor(), &swept).start();
    waitUntil([&] { return swept.has_value(); }, 30000);
    const double sweepMs = timer.nsecsElapsed() / 1e6;
    const qsizetype sweepRequests = server.log().size();

    // The order matters: stop, let the running tasks finish, then drop the reference, so that no
    // task resumes on a coordinator that is gone. The sync state in its folder is opened directly
    // just after this.
    coordinator->stop();
    waitUntil([] { return SyncTasks::running() == 0; }, 30000);
    coordinator.reset();

    // 4. Recording a base among this many documents.
    ServerSyncState state(host.syncFolder());
    QList<double> records;
    for (int i = 0; i < 50; ++i) {
        const QString text = QStringLiteral("A base, number %1.\n").arg(i);
        QElapsedTimer one;
        one.start();
        // The hash is computed inside the timed call, so its cost is part of the figure; the same
        // holds for the pushes below.
        state.recordBase(text, ServerHash::hex(text), chapterPath(i % documents));
        records.append(one.nsecsElapsed() / 1e6);
    }

    // 5. Noting a push among this many documents' notes.
    QList<double> notes;
    double notesCpu = 0;
    {
        // A folder of its own, so the prepared notes stay apart from the client's real sync state.
        const QString folder = QDir(scratch.path()).filePath("pushes");
        QDir().mkpath(folder);
        QJsonObject pushes;
        for (int i = 0; i < documents; ++i) {
            QJsonArray hashes;
            // Fills each list to its limit, so that every push noted below meets a full one. The
            // hashed texts differ for each pair: document 3, hash 5 gives `3 5`.
            for (int h = 0; h < ServerSyncState::maxPushedHashes; ++h)
                hashes.append(ServerHash::hex(QStringLiteral("%1 %2").arg(i).arg(h)));
            pushes.insert(chapterPath(i), hashes);
        }
        QFile file(QDir(folder).filePath(ServerSyncState::pushesFileName));
        file.open(QIODevice::WriteOnly);
        file.write(QJsonDocument(pushes).toJson());
        // The file must be complete before a ServerSyncState is made on this folder.
        file.close();
        ServerSyncState noted(folder);
        // Thread CPU leaves out the time spent waiting for the disk, which the wall times do
        // include; a large gap between the two is the flush.
        const double before = cpuSeconds(RUSAGE_THREAD);
        for (int i = 0; i < 100; ++i) {
            const QString text = QStringLiteral("A push, number %1.\n").arg(i);
            QElapsedTimer one;
            one.start();
            noted.notePush(text, ServerHash::hex(text), chapterPath(i % documents));
            notes.append(one.nsecsElapsed() / 1e6);
        }
        // Seconds to milliseconds, then shared among the 100 notes: 0.05 s in all is 0.5 ms each.
        // The divisor has to follow the loop's count.
        notesCpu = (cpuSeconds(RUSAGE_THREAD) - before) * 1000 / 100;
    }

    std::printf("project: %d documents, %.1f MB\n", documents, bytes / 1e6);
    std::printf("one document read on its own: median %.2f ms\n", median(roundTrips));
    printFirstSync();
    std::printf("rsync first copy over loopback: %.0f ms (median of 3)\n", median(rsyncFirst));
    std::printf("rsync --fsync first copy over loopback: %.0f ms (median of 3)\n", median(rsyncFirstDurable));
    // Above 1 the engine is slower: 3000 ms against 600 ms prints 5.0.
    std::printf("ratio first sync / rsync: %.1f, / rsync --fsync: %.1f\n", firstSyncMs / median(rsyncFirst),
                firstSyncMs / median(rsyncFirstDurable));
    // The CPU is that of the whole process over the whole period, including the polling between
    // edits, so the figure for one edit is an upper bound on its own cost.
    std::printf("steady state, one edit a second for %d edits (%.1f s): edit to acknowledgement median %.1f ms, "
                "95th percentile %.1f ms; %lld requests (%.1f an edit); CPU %.3f s (%.1f ms an edit)\n",
                edits, steadySeconds, median(latencies), percentile(latencies, 0.95), qlonglong(steadyRequests),
                double(steadyRequests) / edits, steadyCpu, steadyCpu * 1000 / edits);
    std::printf("rsync after each edit: median %.1f ms, 95th percentile %.1f ms; client CPU %.1f ms an edit\n",
                median(rsyncSteady), percentile(rsyncSteady, 0.95), rsyncSteadyCpu * 1000 / edits);
    std::printf("ratio edit to acknowledgement / rsync after an edit: %.2f\n", median(latencies) / median(rsyncSteady));
    // Three things must hold for "nothing to do": the sweep ended, it succeeded, and its value is
    // false.
    std::printf("sweep of the unchanged project: %lld request(s), %.1f ms, %s\n", qlonglong(sweepRequests), sweepMs,
                swept && swept->ok() && !swept->value() ? "nothing to do" : "FOUND WORK OR FAILED");
    std::printf("recording one base among %d documents: median %.2f ms\n", documents, median(records));
    std::printf("noting one push among %d documents' notes: median %.2f ms, %.2f ms CPU\n", documents, median(notes),
                notesCpu);
    // The status rests on correctness, not on speed: every chapter identical after the first sync,
    // and exactly one request for the sweep. No timing can make the run fail here.
    return identical == documents && sweepRequests == 1 ? 0 : 1;
}
