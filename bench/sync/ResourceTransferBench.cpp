// One resource from one writer to another through the cloud test server
// (kept in a state folder, as a real server keeps its state), beside curl
// sending and fetching the same bytes to the same server in the same run:
// the time from the writer queueing the file to the other writer holding
// every byte, and the downloads of it that the server saw (the writer who
// sent it fetches none, the other one).
//
//   ResourceTransferBench [--mebibytes N] [--runs N]
#include "HeadlessHost.h"
#include "ServerProjectFixture.h"
#include "CloudTestServer.h"

#include "VeltoCore/sync/ServerSyncCoordinator.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QUrlQuery>

#include <algorithm>
#include <cstdio>

using namespace velto;

namespace {

// The argument after the first `name`, or the fallback when the name is absent or stands last.
// toInt() gives 0 for text that is not a number, so `--runs x` means 0 runs, not 3.
int option(const QStringList &arguments, const QString &name, int fallback)
{
    const qsizetype at = arguments.indexOf(name);
    return at >= 0 && at + 1 < arguments.size() ? arguments[at + 1].toInt() : fallback;
}

// Sorts its own copy, so the caller's list keeps its order. With an even count it takes the upper
// of the middle two: four values give index 2. An empty list gives 0.
double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

// Both tests are needed: the phase has to be `synced`, and nothing may be left waiting in the
// outbox.
bool synced(const ServerSyncCoordinator &coordinator)
{
    return coordinator.phase().kind == ServerSyncPhase::Kind::synced && !coordinator.pendingOutbox();
}

// Runs curl with the project's key; its wall time in seconds, or -1.
double curl(const QStringList &arguments)
{
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(QStringLiteral("curl"), arguments);
    // A curl that cannot start, runs past ten minutes or exits with an error gives -1 instead of a
    // time.
    if (!process.waitForFinished(600000) || process.exitCode() != 0)
        return -1;
    return timer.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    // Set before the application object exists, so that the paths Qt derives from these variables,
    // and the child processes that inherit them, point into the temporary folder and not at the
    // user's own settings.
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    // Widened before the multiplication: 2048 MiB is 2147483648 bytes, one more than an int can
    // hold.
    const qint64 bytes = qint64(option(arguments, "--mebibytes", 40)) * 1024 * 1024;
    const int runs = option(arguments, "--runs", 3);

    QTemporaryDir scratch;
    cloudtest::CloudTestServer::Options options;
    options.stateDir = QDir(scratch.path()).filePath(QStringLiteral("server-state"));
    QDir().mkpath(options.stateDir);
    cloudtest::CloudTestServer server(options);
    if (!server.running()) {
        std::fprintf(stderr, "the cloud test server did not start: %s\n", qPrintable(server.startError()));
        return 1;
    }
    const cloudtest::TestProject project = cloudtest::seedProject(server, "p1");
    const ServerProjectLink link = cloudtest::ownerLink(server, project);

    // Each writer has a folder of its own, and the two share just the project link, so the
    // receiver's copy has to come by way of the server.
    synctest::HeadlessHost sender(QDir(scratch.path()).filePath(QStringLiteral("sender")));
    synctest::HeadlessHost receiver(QDir(scratch.path()).filePath(QStringLiteral("receiver")));
    std::shared_ptr<ServerSyncCoordinator> sending =
        ServerSyncCoordinator::create(link, std::nullopt, sender.syncFolder(), sender, QStringLiteral("sender"), "#3B82F6");
    std::shared_ptr<ServerSyncCoordinator> receiving = ServerSyncCoordinator::create(
        link, std::nullopt, receiver.syncFolder(), receiver, QStringLiteral("receiver"), "#10B981");
    sender.attach(sending);
    receiver.attach(receiving);
    sending->start();
    receiving->start();
    // Both writers finish their initial sync here, which keeps that work out of the first timed
    // run.
    if (!cloudtest::waitUntil([&] { return synced(*sending) && synced(*receiving); }, 60000)) {
        std::fprintf(stderr, "the two writers did not sync\n");
        return 1;
    }

    // The fixed seed gives the same payload on each run.
    QRandomGenerator random(86);
    QByteArray payload(bytes, Qt::Uninitialized);
    // Whole mebibytes divide by four, so the loop leaves no uninitialized byte: 40 MiB is 41943040
    // bytes, or 10485760 words.
    for (qint64 i = 0; i + 4 <= bytes; i += 4) {
        const quint32 word = random.generate();
        std::memcpy(payload.data() + i, &word, 4);
    }
    const QString payloadFile = QDir(scratch.path()).filePath(QStringLiteral("payload.bin"));
    {
        // The block closes the file, so every byte has left its buffer before curl reads it.
        QFile file(payloadFile);
        file.open(QIODevice::WriteOnly);
        file.write(payload);
    }

    QList<double> writerToWriter;
    QList<double> curlPut;
    QList<double> curlGet;
    QList<int> downloads;
    const QString resourceRoute = QStringLiteral("/api/p/%1/resource").arg(project.id);
    for (int run = 0; run < runs; ++run) {
        // A new name for each run. With a repeated one, the wait below would be met at once by the
        // file that the run before delivered.
        const QString path = QStringLiteral("Research/film-%1.bin").arg(run);
        server.clearLog();
        // Written before the timer starts, so putting the file into the sender's folder is not
        // part of the measured time.
        sender.writeResource(path, payload);
        QElapsedTimer timer;
        timer.start();
        sending->queueResourceFile(QDir(sender.workingCopy()).filePath(path), path);
        // Compares the whole content, so a file that is there but incomplete does not end the
        // wait.
        if (!cloudtest::waitUntil([&] { return receiver.fileBytes(path) == payload; }, 600000)) {
            std::fprintf(stderr, "the file did not arrive\n");
            return 1;
        }
        writerToWriter.append(timer.nsecsElapsed() / 1e9);
        // Both writers' notices and a sweep of each go by before counting.
        cloudtest::waitUntil([] { return false; }, 4000);
        int fetched = 0;
        // The query is fully decoded so that `Research%2Ffilm-0.bin` matches
        // `Research/film-0.bin`; each match adds 1. The log was cleared when the run began, and
        // curl's GET comes after the count.
        for (const QJsonValue &entry : cloudtest::requests(server, QStringLiteral("GET"), resourceRoute))
            fetched += QUrlQuery(entry.toObject().value("rawQuery").toString()).queryItemValue(QStringLiteral("path"),
                                                                                             QUrl::FullyDecoded)
                       == path;
        downloads.append(fetched);

        // curl: the same bytes up and down again, on the same server.
        const QString url = server.baseURL().toString() + resourceRoute + QStringLiteral("?path=Research%2Fcurl-")
                            + QString::number(run) + QStringLiteral(".bin");
        const QString key = QStringLiteral("x-velto-key: ") + link.key;
        // `-f` turns an HTTP error status into a failing exit code, which curl() reports as -1;
        // `--data-binary` with `@` sends the file's bytes unchanged.
        curlPut.append(curl({QStringLiteral("-sf"), QStringLiteral("-X"), QStringLiteral("PUT"), QStringLiteral("-H"), key,
                             QStringLiteral("--data-binary"), u'@' + payloadFile, QStringLiteral("-o"),
                             QStringLiteral("/dev/null"), url}));
        // Fetches what the PUT just stored under the same URL, so the order of the two calls
        // matters.
        curlGet.append(curl({QStringLiteral("-sf"), QStringLiteral("-H"), key, QStringLiteral("-o"),
                             QDir(scratch.path()).filePath(QStringLiteral("fetched.bin")), url}));
    }

    std::printf("resource of %lld MiB, %d runs, test server keeping its state in a folder\n",
                static_cast<long long>(bytes >> 20), runs);
    std::printf("writer to writer (queued to every byte there): median %.2f s\n", median(writerToWriter));
    // The last figure is the sum of the two medians, not the median of each run's sum.
    std::printf("curl PUT: median %.2f s; curl GET: median %.2f s; together %.2f s\n", median(curlPut), median(curlGet),
                median(curlPut) + median(curlGet));
    QStringList counts;
    for (const int count : downloads)
        counts << QString::number(count);
    std::printf("downloads of each file the server saw: %s (the other writer's, once)\n", qPrintable(counts.join(u' ')));
    // Both are stopped while the hosts and the server they work with still exist; those are
    // destroyed when main returns.
    sending->stop();
    receiving->stop();
    return 0;
}
