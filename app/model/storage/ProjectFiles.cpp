#include "app/model/storage/ProjectFiles.h"

#include "VeltoCore/foundation/PathGuard.h"

#include <QDir>
#include <QFileInfo>

namespace velto::ProjectFiles {

namespace {

const QStringList &layoutPrefixes()
{
    static const QStringList prefixes{"Draft/", "Content/", "Templates/", "Trash/", "Bibliography/", "Journal/",
                                      "Research/"};
    return prefixes;
}

} // namespace

bool hasLayoutPrefix(const QString &fileName)
{
    return std::any_of(layoutPrefixes().begin(), layoutPrefixes().end(),
                       [&](const QString &prefix) { return fileName.startsWith(prefix); });
}

bool entryExists(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

bool isSafeFileName(const QString &fileName)
{
    return PathGuard::isSafeRelativePath(fileName);
}

bool ConfinementCache::isInside(const QString &path)
{
    const QFileInfo info(path);
    ProjectFolderScan::Entry entry;
    const ProjectFolderScan::Seen seen = m_scan ? m_scan->lookPath(path, &entry) : ProjectFolderScan::Seen::Unknown;
    const bool link = seen == ProjectFolderScan::Seen::Unknown ? info.isSymLink()
                                                               : seen == ProjectFolderScan::Seen::Present
                                                                     && entry.kind == ProjectFolderScan::Kind::Link;
    if (link)
        return PathGuard::isInside(m_root, path);
    const QString folder = info.absolutePath();
    auto it = m_folders.constFind(folder);
    if (it == m_folders.cend())
        it = m_folders.insert(folder, PathGuard::isInside(m_root, folder));
    return it.value();
}

bool ConfinementCache::exists(const QString &path) const
{
    ProjectFolderScan::Entry entry;
    switch (m_scan ? m_scan->lookPath(path, &entry) : ProjectFolderScan::Seen::Unknown) {
    case ProjectFolderScan::Seen::Absent: return false;
    case ProjectFolderScan::Seen::Present:
        if (entry.kind != ProjectFolderScan::Kind::Link)
            return true;
        break; // where a link leads is the file system's to say
    case ProjectFolderScan::Seen::Unknown: break;
    }
    return QFileInfo::exists(path);
}

void ConfinementCache::forget(const QString &path)
{
    if (m_scan)
        m_scan->forgetPath(path);
}

std::optional<QString> fileURL(const BinderItem &item, const QString &projectFolder)
{
    return fileURL(item, projectFolder, nullptr);
}

std::optional<QString> fileURL(const BinderItem &item, const QString &projectFolder, ConfinementCache *cache)
{
    if (!item.fileName || item.fileName->isEmpty() || projectFolder.isEmpty())
        return std::nullopt;
    const QString &name = *item.fileName;
    if (!isSafeFileName(name))
        return std::nullopt;
    const QDir project(projectFolder);
    QString path;
    const bool prefixed = hasLayoutPrefix(name);
    if (!item.isResource && !prefixed) {
        const QString draft = project.filePath("Draft/" + name);
        const QString content = project.filePath("Content/" + name);
        auto exists = [cache](const QString &candidate) {
            return cache ? cache->exists(candidate) : QFileInfo::exists(candidate);
        };
        path = exists(draft) ? draft : exists(content) ? content : draft;
    } else {
        path = project.filePath(name);
    }
    // A link may point anywhere; only files that resolve inside are used.
    if (!(cache ? cache->isInside(path) : PathGuard::isInside(projectFolder, path)))
        return std::nullopt;
    return path;
}

} // namespace velto::ProjectFiles
