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

QString joinedPath(const QString &folder, const QString &name)
{
    if (folder.endsWith(u'/'))
        return folder + name;
    return folder + u'/' + name;
}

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

ProjectFolderScan::Seen ConfinementCache::look(const QString &path, ProjectFolderScan::Entry &entry) const
{
    if (!m_scan)
        return ProjectFolderScan::Seen::Unknown;
    // The layout asks whether a file is inside, then whether it is there:
    // one look answers both.
    if (m_lastLook && m_lastLook->path == path) {
        entry = m_lastLook->entry;
        return m_lastLook->seen;
    }
    const ProjectFolderScan::Seen seen = m_scan->lookPath(path, &entry);
    m_lastLook = LastLook{path, seen, entry};
    return seen;
}

bool ConfinementCache::isInside(const QString &path)
{
    ProjectFolderScan::Entry entry;
    const ProjectFolderScan::Seen seen = look(path, entry);
    if (seen == ProjectFolderScan::Seen::Unknown) {
        const QFileInfo info(path);
        if (info.isSymLink())
            return PathGuard::isInside(m_root, path);
        return folderIsInside(info.absolutePath());
    }
    if (seen == ProjectFolderScan::Seen::Present && entry.kind == ProjectFolderScan::Kind::Link)
        return PathGuard::isInside(m_root, path);
    // The walk saw the entry, or saw its folder without it: the path is a
    // plain name in a folder the walk reached from the project folder with
    // no link on the way, so inside it without resolving the path again.
    return true;
}

bool ConfinementCache::folderIsInside(const QString &folder)
{
    // A binder's documents come folder by folder.
    if (m_lastFolder && m_lastFolder->first == folder)
        return m_lastFolder->second;
    auto it = m_folders.constFind(folder);
    if (it == m_folders.cend())
        it = m_folders.insert(folder, PathGuard::isInside(m_root, folder));
    m_lastFolder = std::pair(folder, it.value());
    return it.value();
}

bool ConfinementCache::exists(const QString &path) const
{
    ProjectFolderScan::Entry entry;
    switch (look(path, entry)) {
    case ProjectFolderScan::Seen::Absent: return false;
    case ProjectFolderScan::Seen::Present:
        if (entry.kind != ProjectFolderScan::Kind::Link)
            return true;
        break; // where a link leads is the file system's to say
    case ProjectFolderScan::Seen::Unknown: break;
    }
    return QFileInfo::exists(path);
}

bool ConfinementCache::entryExists(const QString &path) const
{
    ProjectFolderScan::Entry entry;
    switch (look(path, entry)) {
    case ProjectFolderScan::Seen::Absent: return false;
    case ProjectFolderScan::Seen::Present: return true;
    case ProjectFolderScan::Seen::Unknown: break;
    }
    return ProjectFiles::entryExists(path);
}

void ConfinementCache::moved(const QString &from, const QString &to)
{
    m_lastLook.reset();
    if (m_scan)
        m_scan->movedPath(from, to);
}

void ConfinementCache::forget(const QString &path)
{
    m_lastLook.reset();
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
    QString path;
    const bool prefixed = hasLayoutPrefix(name);
    if (!item.isResource && !prefixed) {
        const QString draft = joinedPath(projectFolder, "Draft/" + name);
        const QString content = joinedPath(projectFolder, "Content/" + name);
        auto exists = [cache](const QString &candidate) {
            return cache ? cache->exists(candidate) : QFileInfo::exists(candidate);
        };
        path = exists(draft) ? draft : exists(content) ? content : draft;
    } else {
        path = joinedPath(projectFolder, name);
    }
    // A link may point anywhere; only files that resolve inside are used.
    if (!(cache ? cache->isInside(path) : PathGuard::isInside(projectFolder, path)))
        return std::nullopt;
    return path;
}

} // namespace velto::ProjectFiles
