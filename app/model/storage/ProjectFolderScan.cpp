#include "app/model/storage/ProjectFolderScan.h"

#include <QDir>
#include <QFile>

#include <linux/openat2.h>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <vector>

namespace velto {

namespace {

// A relative path with no empty, "." or ".." component: the only spelling
// the walk's own paths have.
bool isPlainRelative(QStringView path)
{
    if (path.isEmpty() || path.startsWith(u'/') || path.endsWith(u'/'))
        return false;
    qsizetype start = 0;
    while (start <= path.size()) {
        qsizetype end = path.indexOf(u'/', start);
        if (end < 0)
            end = path.size();
        const QStringView part = path.mid(start, end - start);
        if (part.isEmpty() || part == u"." || part == u"..")
            return false;
        start = end + 1;
    }
    return true;
}

bool isAscii(const char *name)
{
    for (; *name; ++name)
        if (static_cast<unsigned char>(*name) >= 0x80)
            return false;
    return true;
}

ProjectFolderScan::Kind kindOfType(unsigned char type)
{
    switch (type) {
    case DT_REG: return ProjectFolderScan::Kind::File;
    case DT_DIR: return ProjectFolderScan::Kind::Folder;
    case DT_LNK: return ProjectFolderScan::Kind::Link;
    default: return ProjectFolderScan::Kind::Other;
    }
}

ProjectFolderScan::Kind kindOf(mode_t mode)
{
    if (S_ISREG(mode))
        return ProjectFolderScan::Kind::File;
    if (S_ISDIR(mode))
        return ProjectFolderScan::Kind::Folder;
    if (S_ISLNK(mode))
        return ProjectFolderScan::Kind::Link;
    return ProjectFolderScan::Kind::Other;
}

// A folder below the project folder, opened for reading its entries with
// no link anywhere on the way: a folder swapped for a link while the walk
// runs is not entered.
int openFolderBeneath(int rootFd, const QString &root, const QString &relative)
{
    const QByteArray name = QFile::encodeName(relative);
    open_how how{};
    how.flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
    const long fd = ::syscall(SYS_openat2, rootFd, name.constData(), &how, sizeof how);
    if (fd >= 0 || errno != ENOSYS)
        return int(fd);
    // A kernel without openat2: the last component at least is no link.
    return ::open(QFile::encodeName(root + u'/' + relative).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

} // namespace

ProjectFolderScan::ProjectFolderScan(const QString &projectFolder, const QStringList &folders)
    : m_root(QDir::cleanPath(projectFolder)), m_rootPrefix(m_root + u'/')
{
    if (projectFolder.isEmpty())
        return;
    const int rootFd = ::open(QFile::encodeName(m_root).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (rootFd < 0)
        return;
    for (const QString &folder : folders) {
        if (!isPlainRelative(folder) || m_walkedRoots.contains(folder))
            continue;
        struct stat info {};
        const int looked = ::fstatat(rootFd, QFile::encodeName(folder).constData(), &info, AT_SYMLINK_NOFOLLOW);
        if (looked != 0 || !S_ISDIR(info.st_mode)) {
            // Nothing lies below a folder that is not there (a working copy
            // downloaded without its documents has no "Draft"), nor below a
            // plain file; below a link the file system must be asked.
            if ((looked != 0 && errno == ENOENT) || (looked == 0 && S_ISREG(info.st_mode)))
                m_absentRoots.insert(folder);
            continue;
        }
        m_rootEntries.insert(folder, Entry{Kind::Folder});
        // Depth first with a list of its own: folders may nest deeper than
        // a call stack (or the open-file limit) would allow.
        std::vector<QString> pending{folder};
        while (!pending.empty()) {
            const QString relative = std::move(pending.back());
            pending.pop_back();
            const int fd = openFolderBeneath(rootFd, m_root, relative);
            if (fd < 0)
                continue; // unreadable: nothing below it is known
            DIR *dir = ::fdopendir(fd);
            if (!dir) {
                ::close(fd);
                continue;
            }
            QHash<QString, Entry> &entries = m_folders[relative];
            while (const dirent *found = ::readdir(dir)) {
                const char *raw = found->d_name;
                if (raw[0] == '.' && (raw[1] == 0 || (raw[1] == '.' && raw[2] == 0)))
                    continue;
                const QString name = QFile::decodeName(raw);
                // A name that is not valid text cannot be spelled by any
                // binder item, nor reached again through its decoded form
                // (plain ASCII always comes back as it was).
                if (!isAscii(raw) && QFile::encodeName(name) != QByteArrayView(raw))
                    continue;
                // The entry's own kind (a link is a link) comes with it; only
                // a file system that does not give it is asked per entry.
                Kind kind = kindOfType(found->d_type);
                if (found->d_type == DT_UNKNOWN) {
                    struct stat entry {};
                    if (::fstatat(::dirfd(dir), raw, &entry, AT_SYMLINK_NOFOLLOW) != 0) {
                        // Gone or changing while the walk looked: ask again.
                        m_forgotten.insert(relative + u'/' + name);
                        continue;
                    }
                    kind = kindOf(entry.st_mode);
                }
                Entry seen{kind};
                if (kind == Kind::File)
                    seen.file = m_files.size();
                entries.insert(name, seen);
                if (kind == Kind::Folder)
                    pending.push_back(relative + u'/' + name);
                else if (kind == Kind::File)
                    m_files.append(relative + u'/' + name);
            }
            ::closedir(dir);
        }
        m_walkedRoots.insert(folder);
    }
    ::close(rootFd);
}

ProjectFolderScan::Seen ProjectFolderScan::look(const QString &relative, Entry *entry) const
{
    return lookAt(relative, entry);
}

ProjectFolderScan::Seen ProjectFolderScan::lookAt(QStringView relative, Entry *entry) const
{
    if (!m_forgotten.isEmpty() && m_forgotten.contains(relative.toString()))
        return Seen::Unknown;
    const qsizetype slash = relative.lastIndexOf(u'/');
    if (slash < 0) {
        const auto root = m_rootEntries.constFind(relative.toString());
        if (root == m_rootEntries.cend())
            return Seen::Unknown;
        if (entry)
            *entry = root.value();
        return Seen::Present;
    }
    // A binder's files come folder by folder: the folder looked at last is
    // found again without a search.
    const QStringView folder = relative.left(slash);
    if (!m_lastFolder || m_lastFolderName != folder) {
        const auto walkedFolder = m_folders.constFind(folder.toString());
        if (walkedFolder == m_folders.cend())
            return missingFolder(folder) ? Seen::Absent : Seen::Unknown; // not walked, or not a plain path
        m_lastFolder = &walkedFolder.value();
        m_lastFolderName = walkedFolder.key();
    }
    const auto found = m_lastFolder->constFind(relative.mid(slash + 1).toString());
    if (found != m_lastFolder->cend()) {
        if (entry)
            *entry = found.value();
        return Seen::Present;
    }
    return isPlainRelative(relative) ? Seen::Absent : Seen::Unknown;
}

bool ProjectFolderScan::missingFolder(QStringView folder) const
{
    // A binder sent without its files names the same missing folder for
    // each of its documents.
    if (!m_lastMissingFolder.isEmpty() && m_lastMissingFolder == folder)
        return true;
    if (!isPlainRelative(folder))
        return false;
    // The nearest walked folder above it must hold no such folder (or a
    // plain file in its place), and nothing on the way may have been
    // changed by a pass since: a folder a pass made or moved is forgotten.
    QStringView below = folder;
    for (;;) {
        if (m_forgotten.contains(below.toString()))
            return false;
        const qsizetype slash = below.lastIndexOf(u'/');
        if (slash < 0) {
            // No walked folder above it: known missing only below a given
            // folder that is not there.
            if (!m_absentRoots.contains(below.toString()))
                return false;
            m_lastMissingFolder = folder.toString();
            return true;
        }
        const auto parent = m_folders.constFind(below.left(slash).toString());
        if (parent == m_folders.cend()) {
            below = below.left(slash);
            continue;
        }
        const auto entry = parent->constFind(below.mid(slash + 1).toString());
        if (entry != parent->cend() && entry->kind != Kind::File)
            return false; // a link, or something the walk could not enter
        m_lastMissingFolder = folder.toString();
        return true;
    }
}

ProjectFolderScan::Seen ProjectFolderScan::lookPath(const QString &path, Entry *entry) const
{
    if (!path.startsWith(m_rootPrefix))
        return Seen::Unknown;
    return lookAt(QStringView(path).mid(m_rootPrefix.size()), entry);
}

QHash<QString, ProjectFolderScan::Entry> *ProjectFolderScan::folderEntries(const QString &relative)
{
    const auto found = m_folders.find(relative);
    return found == m_folders.end() ? nullptr : &found.value();
}

void ProjectFolderScan::movedPath(const QString &from, const QString &to)
{
    const QString fromClean = from.startsWith(m_rootPrefix) ? from : QDir::cleanPath(from);
    const QString toClean = to.startsWith(m_rootPrefix) ? to : QDir::cleanPath(to);
    if (!fromClean.startsWith(m_rootPrefix) || !toClean.startsWith(m_rootPrefix)) {
        forgetPath(from);
        forgetPath(to);
        return;
    }
    const QString source = fromClean.mid(m_rootPrefix.size());
    const QString target = toClean.mid(m_rootPrefix.size());
    const qsizetype sourceSlash = source.lastIndexOf(u'/');
    const qsizetype targetSlash = target.lastIndexOf(u'/');
    Entry entry;
    // Only a plain file or link is carried over (a folder has entries of
    // its own below it), between folders the walk read whole.
    QHash<QString, Entry> *sourceFolder = sourceSlash > 0 ? folderEntries(source.left(sourceSlash)) : nullptr;
    QHash<QString, Entry> *targetFolder =
        targetSlash > 0 && isPlainRelative(target) ? folderEntries(target.left(targetSlash)) : nullptr;
    if (!sourceFolder || !targetFolder || m_forgotten.contains(target)
        || lookAt(source, &entry) != Seen::Present || entry.kind == Kind::Folder) {
        forget(source);
        forget(target);
        return;
    }
    sourceFolder->remove(source.mid(sourceSlash + 1));
    m_lastMissingFolder.clear();
    entry.file = -1;
    if (entry.kind == Kind::File) {
        entry.file = m_files.size();
        m_files.append(target);
    }
    targetFolder->insert(target.mid(targetSlash + 1), entry);
}

void ProjectFolderScan::forget(const QString &relative)
{
    m_lastMissingFolder.clear();
    m_forgotten.insert(relative);
}

void ProjectFolderScan::forgetPath(const QString &path)
{
    const QString clean = path.startsWith(m_rootPrefix) ? path : QDir::cleanPath(path);
    if (clean.startsWith(m_rootPrefix))
        forget(clean.mid(m_rootPrefix.size()));
}

} // namespace velto
