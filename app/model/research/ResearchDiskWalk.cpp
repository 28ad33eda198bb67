/*
 * Lists the files below a project folder with a work list instead of recursion, building each path
 * relative to the starting folder as it goes down.
 */
#include "app/model/research/ResearchDiskWalk.h"

#include "VeltoCore/foundation/PathGuard.h"
#include "VeltoCore/history/ResearchNaming.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace velto::ResearchDiskWalk {

QStringList walk(const QString &project, const QString &relativeFolder)
{
    QStringList files;
    const QString top = QDir(project).filePath(relativeFolder);
    const QFileInfo topInfo(top);
    if (!topInfo.isDir() || topInfo.isSymLink() || !PathGuard::isInside(project, top))
        return files;
    // The empty string stands for the starting folder itself, so its entries get no leading slash.
    QStringList pending{QString()};
    while (!pending.isEmpty()) {
        const QString relative = pending.takeLast();
        const QDir dir(relative.isEmpty() ? top : QDir(top).filePath(relative));
        // Without QDir::Hidden, hidden entries stay out; QDir::System lets in special files, which
        // fail both tests below.
        const QFileInfoList entries = dir.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        for (const QFileInfo &entry : entries) {
            if (entry.isSymLink() || ScratchFiles::isScratch(entry.fileName()))
                continue;
            const QString path = relative.isEmpty() ? entry.fileName() : relative + u'/' + entry.fileName();
            if (entry.isDir())
                pending.append(path);
            else if (entry.isFile())
                files.append(path);
        }
    }
    // Folders are taken from the end of the list, so files are not yet in path order.
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace velto::ResearchDiskWalk
