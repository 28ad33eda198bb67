// Work on a whole project model, timed from outside as a whole process by
// bench/history/compare.py beside the tool a writer would compare it with:
//
//   CoreSpeedProjectTool open PROJECT CACHES      opens the project's binder and
//                                                 runs the summary pass (warm when
//                                                 CACHES holds the cache file already)
//   CoreSpeedProjectTool backup PROJECT BACKUPS   makes one backup archive
#include "VeltoCore/model/ProjectManifest.h"
#include "app/model/backup/ProjectBackup.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

using namespace velto;

namespace {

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
    if (command == "open" && argc == 4)
        return open(argc, argv);
    if (command == "backup" && argc == 4)
        return backup(argv + 2);
    std::fprintf(stderr, "usage: CoreSpeedProjectTool open PROJECT CACHES | backup PROJECT BACKUPS\n");
    return 2;
}
