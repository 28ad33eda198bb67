// Publishes a generated project of many documents to the cloud test server
// and imports it again on a second "computer", counting the requests of
// each (publishing: 1 creation + 1 state + 1 manifest + one per document and
// resource + 1 removal of the template's document), checking that every
// byte came back, and times tar packing and unpacking the same folder as
// the yardstick.
//
//   CloudTransferBench [--documents N] [--resources N] [--runs N]
#include "VeltoCore/cloud/SecretStore.h"
#include "VeltoCore/cloud/ServerProjectImporter.h"
#include "VeltoCore/cloud/ServerProjectPublisher.h"

#include "support/CloudTestServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QUuid>

#include <algorithm>
#include <cstdio>

using namespace velto;

namespace {

// A name given without a value falls back as if it were absent, while a value that is not a number
// turns into 0.
int option(const QStringList &arguments, const QString &name, int fallback)
{
    const qsizetype at = arguments.indexOf(name);
    return at >= 0 && at + 1 < arguments.size() ? arguments[at + 1].toInt() : fallback;
}

// Every 17th word closes a sentence and a paragraph, the others are followed by a space: 600 words
// make 35 full paragraphs and 5 words left over. The generator comes in by reference, so each call
// carries on its sequence and the chapters differ.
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

// A project of `documents` chapters (about 600 words each) and `resources`
// pictures of 100 kB.
void makeProject(const QString &package, int documents, int resources)
{
    // The fixed seed gives the same prose and picture bytes at every launch. The item ids are not
    // drawn from it, so they and the manifest's bytes do change.
    QRandomGenerator random(75);
    QJsonArray items;
    // `QFile::open` creates a file but not its folder, so both folders have to exist before the
    // loops.
    QDir().mkpath(package + "/Draft");
    QDir().mkpath(package + "/Research");
    for (int i = 0; i < documents; ++i) {
        // The name is relative to the package, and the manifest lists it in the same form. Padding
        // to four digits turns 7 into `chapter-0007.md`.
        const QString name = QStringLiteral("Draft/chapter-%1.md").arg(i, 4, 10, QChar(u'0'));
        QFile file(QDir(package).filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(prose(random, 600).toUtf8());
        items.append(QJsonObject{{"id", QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()},
                                 {"title", QStringLiteral("Chapter %1").arg(i)}, {"fileName", name},
                                 {"isFolder", false}, {"isResource", false}});
    }
    for (int i = 0; i < resources; ++i) {
        const QString name = QStringLiteral("Research/picture-%1.png").arg(i);
        // The array starts uninitialized because the loop below sets every byte of it. Random
        // bytes hardly compress, so each picture keeps its 100 kB however it is packed. Only the
        // name makes it a PNG.
        QByteArray bytes(100'000, Qt::Uninitialized);
        for (char &b : bytes)
            b = char(random.bounded(256));
        QFile file(QDir(package).filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        items.append(QJsonObject{{"id", QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()},
                                 {"title", name}, {"fileName", name}, {"isFolder", false}, {"isResource", true}});
    }
    // Written last because it needs the items of both loops. The file is flushed and closed when
    // the function returns, before the caller reads the package back.
    QFile manifest(QDir(package).filePath("velto.json"));
    manifest.open(QIODevice::WriteOnly);
    manifest.write(QJsonDocument(QJsonObject{{"title", "Benchmark"}, {"items", items}}).toJson());
}

// Maps each path relative to `root` to the file's whole contents, so two trees in different places
// compare equal when their files do. Hidden files count, empty folders leave no entry, and the
// order in which the disk lists files does not matter. Everything is held in memory at once.
QMap<QString, QByteArray> filesUnder(const QString &root)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        // `next()` moves the iterator on, and `filePath()` below then still names this same file.
        QFile file(it.next());
        file.open(QIODevice::ReadOnly);
        files.insert(QDir(root).relativeFilePath(it.filePath()), file.readAll());
    }
    return files;
}

// With the default three runs this is the middle one, so a single slow run does not shift the
// figure.
double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

// tar of the folder into an archive, then out of it into an empty folder.
std::pair<double, double> timeTar(const QString &folder, const QString &scratch)
{
    const QString archive = QDir(scratch).filePath("project.tar");
    QElapsedTimer timer;
    timer.start();
    // Waits until tar has ended. `-C folder .` stores paths relative to the folder, so unpacking
    // puts the files straight into the target.
    QProcess::execute("tar", {"-cf", archive, "-C", folder, "."});
    const double pack = timer.nsecsElapsed() / 1e6;
    const QString target = QDir(scratch).filePath("untarred");
    // The target is emptied and made anew before the timer restarts, which keeps the clearing of
    // the previous round's files out of the unpacking time.
    QDir(target).removeRecursively();
    QDir().mkpath(target);
    timer.restart();
    QProcess::execute("tar", {"-xf", archive, "-C", target});
    const double unpack = timer.nsecsElapsed() / 1e6;
    QFile::remove(archive);
    return {pack, unpack};
}

} // namespace

int main(int argc, char **argv)
{
    // The environment is changed before the application object is made, so paths derived from the
    // home folder lead into the temporary one from the start, for child processes too. `home` is
    // declared first and is thus removed last.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const int documents = option(arguments, "--documents", 500);
    const int resources = option(arguments, "--resources", 20);
    const int runs = option(arguments, "--runs", 3);

    cloudtest::CloudTestServer server(cloudtest::CloudTestServer::Options::ofEdition("community"));
    if (!server.running()) {
        std::fprintf(stderr, "the cloud test server did not start: %s\n", qPrintable(server.startError()));
        return 1;
    }
    QTemporaryDir scratch;
    const QString package = QDir(scratch.path()).filePath("Benchmark.velto");
    makeProject(package, documents, resources);
    // Read before the first publishing, so the comparison is with the project as it was generated.
    const QMap<QString, QByteArray> original = filesUnder(package);
    qint64 bytes = 0;
    for (const QByteArray &b : original)
        bytes += b.size();

    QList<double> publishMs, importMs, tarPackMs, tarUnpackMs;
    qsizetype publishRequests = 0, importRequests = 0;
    bool identical = true;
    for (int run = 0; run < runs; ++run) {
        // Each round has a new secret store and folders of its own, such as `one-0` and `two-0`,
        // so no round meets what an earlier one left. The two computers of a round share the
        // secrets and differ by their folder.
        MemorySecretStore secrets;
        ServerProjectImporter::Environment first{&secrets, QDir(scratch.path()).filePath(QString("one-%1").arg(run)),
                                                 nullptr, nullptr, {}};
        // Emptied right before the step, so the log's size afterwards is the number of requests of
        // that step alone.
        server.clearLog();
        QElapsedTimer timer;
        timer.start();
        const auto published =
            ServerProjectPublisher::publish(package, std::nullopt, server.baseURL(), false, false, {}, first);
        publishMs.append(timer.nsecsElapsed() / 1e6);
        if (!published) {
            std::fprintf(stderr, "publishing failed: %s\n", qPrintable(published.failure().description()));
            return 1;
        }
        // Has to be read before the log is cleared for the import. The value of the last round is
        // the one printed.
        publishRequests = server.log().size();

        server.clearLog();
        ServerProjectImporter::Environment second{&secrets, QDir(scratch.path()).filePath(QString("two-%1").arg(run)),
                                                  nullptr, nullptr, {}};
        timer.restart();
        // The link comes from the publishing just done, so the import depends on its success,
        // checked above.
        const auto imported = ServerProjectImporter::importProject(published->link, std::nullopt, second);
        importMs.append(timer.nsecsElapsed() / 1e6);
        if (!imported) {
            std::fprintf(stderr, "importing failed: %s\n", qPrintable(imported.failure().description()));
            return 1;
        }
        importRequests = server.log().size();
        // One mismatch keeps this false for the rest of the rounds, and the files of later rounds
        // are then not read back at all.
        identical = identical && filesUnder(imported->workingCopy) == original;
        // Both copies go once they have been compared, so the scratch folder does not grow with
        // the number of rounds.
        QDir(first.root).removeRecursively();
        QDir(second.root).removeRecursively();

        const auto [pack, unpack] = timeTar(package, scratch.path());
        tarPackMs.append(pack);
        tarUnpackMs.append(unpack);
    }

    std::printf("project: %d documents, %d resources, %.1f MB\n", documents, resources, bytes / 1e6);
    // With the defaults the expected number is 4 + 500 + 20 = 524. It is printed beside the count
    // for the reader to compare and does not affect the exit code.
    std::printf("publish: %.0f ms (median of %d), %lld requests (expected 1+1+1+%d+%d+1 = %d)\n", median(publishMs), runs,
                qlonglong(publishRequests), documents, resources, 4 + documents + resources);
    std::printf("import:  %.0f ms (median of %d), %lld requests (1 manifest + 1 state + %d documents + %d resources + 1 board)\n",
                median(importMs), runs, qlonglong(importRequests), documents, resources);
    std::printf("tar -cf: %.0f ms, tar -xf: %.0f ms (medians)\n", median(tarPackMs), median(tarUnpackMs));
    // A ratio of 2.0 means that the cloud step took twice as long as tar did on the same files.
    std::printf("ratios: publish / tar -cf %.1f, import / tar -xf %.1f\n", median(publishMs) / median(tarPackMs),
                median(importMs) / median(tarUnpackMs));
    std::printf("round trip byte for byte: %s\n", identical ? "yes" : "NO");
    // A difference in the files also shows in the exit code, so a script can notice it without
    // reading the output.
    return identical ? 0 : 1;
}
