#pragma once

#include "VeltoCore/model/BinderItem.h"
#include "app/model/storage/ProjectFolderScan.h"

#include <QHash>
#include <QString>
#include <optional>
#include <utility>

// Where the files of binder items live in a project folder.
namespace velto::ProjectFiles {

// The file of a binder item, as an absolute path inside the project folder.
// A bare name from an older project lies in "Draft/" (or in "Content/" when
// only that file exists). Nothing without a file name or project folder,
// and nothing for a name that is absolute, has a "." or ".." component, or
// resolves through a link outside the project: such a file is never read,
// written or moved.
std::optional<QString> fileURL(const BinderItem &item, const QString &projectFolder);

// Remembers which folders resolve inside the project during one pass over
// many files, so each file costs one look at itself rather than a walk
// through every folder above it.
//
// With a scan of the project's folders, what the scan saw answers whether a
// path is a link or is there at all, and a plain name in a folder it walked
// (never through a link) is inside; anything it cannot tell is asked of the
// file system as without one.
class ConfinementCache {
public:
    explicit ConfinementCache(QString projectFolder, ProjectFolderScan *scan = nullptr)
        : m_root(std::move(projectFolder)), m_scan(scan)
    {
    }
    bool isInside(const QString &path);
    // Whether something is at the path, links followed (QFileInfo::exists).
    bool exists(const QString &path) const;
    // Whether anything is at the path, a dangling link too (entryExists).
    bool entryExists(const QString &path) const;
    // The pass moved or wrote the file at the path: ask the file system about it from now on.
    void forget(const QString &path);
    // The pass renamed the entry at `from` to `to` itself.
    void moved(const QString &from, const QString &to);

private:
    ProjectFolderScan::Seen look(const QString &path, ProjectFolderScan::Entry &entry) const;
    bool folderIsInside(const QString &folder);

    struct LastLook {
        QString path;
        ProjectFolderScan::Seen seen;
        ProjectFolderScan::Entry entry;
    };
    QString m_root;
    ProjectFolderScan *m_scan = nullptr;
    QHash<QString, bool> m_folders;
    std::optional<std::pair<QString, bool>> m_lastFolder;
    mutable std::optional<LastLook> m_lastLook;
};

std::optional<QString> fileURL(const BinderItem &item, const QString &projectFolder, ConfinementCache *cache);

// The relative form of a file name as the layout keeps it ("Draft/x.md" for
// a bare legacy name), or nothing for an unsafe name.
bool isSafeFileName(const QString &fileName);

// True when the name begins with one of the project's layout folders
// ("Draft/", "Content/", "Templates/", "Trash/", "Bibliography/",
// "Journal/", "Research/").
bool hasLayoutPrefix(const QString &fileName);

// True when a file, folder or link (even a dangling one) is at the path.
bool entryExists(const QString &path);

// `folder` + "/" + `name`, as QDir(folder).filePath(name) gives it for a
// relative name, without making a QDir for each of a binder's files.
QString joinedPath(const QString &folder, const QString &name);

} // namespace velto::ProjectFiles
