#include "app/model/board/BoardAssets.h"

#include "VeltoCore/foundation/PathGuard.h"
#include "app/model/rename/FileMoves.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace velto::BoardAssets {

namespace {
const QString oldAssetsFolder = QStringLiteral("Board Assets");
const QString researchFolder = QStringLiteral("Research");
} // namespace

std::optional<BinderItem> binderItemForFile(const BinderItem &root, const BoardItem &object, bool resourcesOnly)
{
    if (!object.fileName || !object.fileName->contains(u'/'))
        return std::nullopt;
    for (const auto &[item, depth] : root.flattened(0)) {
        Q_UNUSED(depth);
        if (item.fileName == object.fileName && (item.isResource || !resourcesOnly))
            return item;
    }
    return std::nullopt;
}

QString projectRelativePath(const QString &fileName)
{
    return fileName.contains(u'/') ? fileName : oldAssetsFolder + u'/' + fileName;
}

QSet<QString> assetPaths(const BoardSidecar::BoardMap &boards)
{
    QSet<QString> paths;
    for (const QList<BoardItem> &list : boards)
        for (const BoardItem &item : list)
            if (item.fileName)
                paths.insert(projectRelativePath(*item.fileName));
    return paths;
}

bool isSafePath(const QString &relativePath)
{
    return PathGuard::isSafeRelativePath(relativePath) && !relativePath.contains(u'\\');
}

QString freeName(const QString &folder, const QString &name)
{
    const QDir dir(folder);
    if (!QFileInfo::exists(dir.filePath(name)))
        return name;
    const QFileInfo info(name);
    const QString stem = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    for (int n = 2;; ++n) {
        const QString candidate = stem + u'-' + QString::number(n) + suffix;
        if (!QFileInfo::exists(dir.filePath(candidate)))
            return candidate;
    }
}

bool migrate(const QString &projectFolder, BoardSidecar::BoardMap &boards)
{
    if (projectFolder.isEmpty())
        return false;
    const QDir project(projectFolder);
    const QString oldFolder = project.filePath(oldAssetsFolder);
    if (!QFileInfo(oldFolder).isDir())
        return false;
    const QString research = project.filePath(researchFolder);
    (void)QDir().mkpath(research);

    QHash<QString, QString> moved; // bare name → project-relative path
    bool changed = false;
    for (QList<BoardItem> &list : boards) {
        for (BoardItem &item : list) {
            if (!item.fileName || item.fileName->contains(u'/'))
                continue;
            const QString name = *item.fileName;
            if (const auto known = moved.constFind(name); known != moved.cend()) {
                item.fileName = *known;
                changed = true;
                continue;
            }
            // A bare name is a file name: anything that would leave the
            // folder is not touched.
            if (!isSafePath(name))
                continue;
            const QString source = QDir(oldFolder).filePath(name);
            if (!QFileInfo(source).isFile())
                continue;
            const QString target = freeName(research, name);
            if (!FileMoves::moveNoReplace(source, QDir(research).filePath(target)))
                continue;
            const QString path = researchFolder + u'/' + target;
            moved.insert(name, path);
            item.fileName = path;
            changed = true;
        }
    }
    const QDir old(oldFolder);
    const QStringList entries = old.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    const bool onlyHidden = std::all_of(entries.cbegin(), entries.cend(),
                                        [](const QString &entry) { return entry.startsWith(u'.'); });
    if (onlyHidden)
        (void)QDir(oldFolder).removeRecursively();
    return changed;
}

} // namespace velto::BoardAssets
