// One piece of core work on files, timed from outside as a whole process by
// bench/history/compare.py beside the tool a writer would compare it with:
//
//   CoreSpeedTool diff OLD NEW             prints "added removed"
//   CoreSpeedTool merge BASE OURS THEIRS   prints the merged text (exit 1: conflict)
//   CoreSpeedTool manifest IN OUT          decodes a manifest and writes it again
//   CoreSpeedTool open PROJECT CACHES      opens the project's binder and runs
//                                          the summary pass (warm when CACHES
//                                          holds the cache file already)
//   CoreSpeedTool backup PROJECT BACKUPS   makes one backup archive
#include "VeltoCore/history/TextDiff.h"
#include "VeltoCore/history/ThreeWayMerge.h"
#include "VeltoCore/model/ProjectManifest.h"
#include "app/model/backup/ProjectBackup.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <limits>

using namespace velto;

namespace {

// The text of a UTF-8 file, decoded straight from its mapped pages.
QString readText(const char *path)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", path);
        std::exit(2);
    }
    if (file.size() == 0)
        return QString();
    const uchar *bytes = file.map(0, file.size());
    if (!bytes)
        return QString::fromUtf8(file.readAll());
    return QString::fromUtf8(reinterpret_cast<const char *>(bytes), file.size());
}

int diff(char **paths)
{
    const QString oldText = readText(paths[0]);
    const QString newText = readText(paths[1]);
    const auto [added, removed] =
        TextDiff::summary(TextDiff::lines(oldText, newText, std::numeric_limits<int>::max()));
    std::printf("%d %d\n", added, removed);
    return 0;
}

int merge(char **paths)
{
    const auto merged = ThreeWayMerge::merge(readText(paths[0]), readText(paths[1]), readText(paths[2]));
    if (!merged)
        return 1;
    const QByteArray bytes = merged->toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    return 0;
}

int manifest(char **paths)
{
    QFile in(QString::fromLocal8Bit(paths[0]));
    if (!in.open(QIODevice::ReadOnly))
        return 2;
    const auto decoded = ProjectManifest::decode(in.readAll());
    if (!decoded)
        return 1;
    const auto bytes = decoded->encode();
    QFile out(QString::fromLocal8Bit(paths[1]));
    if (!bytes || !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    out.write(*bytes);
    return 0;
}

int open(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    QFile in(QDir(folder).filePath(QStringLiteral("velto.json")));
    if (!in.open(QIODevice::ReadOnly))
        return 2;
    const auto decoded = ProjectManifest::decode(in.readAll());
    if (!decoded)
        return 1;
    Preferences preferences{QString()};
    ProjectModel model;
    model.setPreferences(&preferences);
    model.setCachesFolder(QString::fromLocal8Bit(argv[3]));
    model.adoptProject(folder, decoded->items);
    model.loadDocumentSummaryCache();
    model.scheduleWordCountWarm({}, 0);
    while (model.wordCountWarmScheduled())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    ProjectModel::waitForBackgroundWrites();
    std::printf("%lld\n", static_cast<long long>(model.wordCountCache().size()));
    return 0;
}

int backup(char **paths)
{
    ProjectBackup::Environment environment;
    environment.backupsFolder = QString::fromLocal8Bit(paths[1]);
    environment.keep = 1000;
    const auto archive = ProjectBackup::performBackup(QString::fromLocal8Bit(paths[0]), 0, environment);
    if (!archive)
        return 1;
    std::printf("%s\n", qPrintable(*archive));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const QByteArray command = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (command == "manifest" && argc == 4)
        return manifest(argv + 2);
    if (command == "open" && argc == 4)
        return open(argc, argv);
    if (command == "backup" && argc == 4)
        return backup(argv + 2);
    if (command == "diff" && argc == 4)
        return diff(argv + 2);
    if (command == "merge" && argc == 5)
        return merge(argv + 2);
    std::fprintf(stderr, "usage: CoreSpeedTool diff OLD NEW | merge BASE OURS THEIRS | manifest IN OUT"
                         " | open PROJECT CACHES | backup PROJECT BACKUPS\n");
    return 2;
}
