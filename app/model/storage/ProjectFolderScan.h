#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace velto {

// One walk of some folders of a project ("Draft", "Content"), reading each
// folder's entries and their kinds (no look at each file), shared by the passes that would otherwise ask the file system
// about every binder item again and again: the folder layout asks whether
// each item's file is there and whether it is a link, the orphan pass which
// file each item names and which files nobody names. A binder of 100,000
// documents made that a dozen system calls per document.
//
// Links are never followed: a folder that is a link is not walked, and a
// path that runs through one is unknown here, so its caller still asks the
// file system (and its confinement checks) as before. A pass that changes a
// path forgets it, and the path is unknown from then on; a pass that renamed
// an entry the walk knew says so, and the entry is known at its new place.
class ProjectFolderScan {
public:
    enum class Kind { File, Folder, Link, Other };
    struct Entry {
        Kind kind = Kind::Other;
        // A regular file's place in files().
        qsizetype file = -1;
    };
    enum class Seen { Unknown, Absent, Present };

    // Walks each of `folders` (names relative to the project folder) that
    // is a real folder, not a link.
    ProjectFolderScan(const QString &projectFolder, const QStringList &folders);
    // Its looks remember the folder they found last.
    ProjectFolderScan(const ProjectFolderScan &) = delete;
    ProjectFolderScan &operator=(const ProjectFolderScan &) = delete;

    const QString &projectFolder() const { return m_root; }
    // True when `folder` (relative) was walked whole.
    bool walked(const QString &folder) const { return m_walkedRoots.contains(folder); }

    // What the walk saw at a path relative to the project folder: Present
    // with its entry, Absent when the path's folder was walked and holds no
    // such name (or a walked folder above it holds no folder on its way),
    // Unknown for anything else (outside the walked folders,
    // through a link, not a plain relative path, or forgotten).
    Seen look(const QString &relative, Entry *entry = nullptr) const;
    // The same for an absolute path below the project folder.
    Seen lookPath(const QString &path, Entry *entry = nullptr) const;

    // Every regular file the walk met, relative to the project folder, in
    // the order it met them (forgotten ones included: look again).
    const QStringList &files() const { return m_files; }

    // A pass moved, wrote or removed the file at this relative path.
    void forget(const QString &relative);
    void forgetPath(const QString &path);
    // A pass renamed the entry at `from` to `to` (absolute paths): the
    // entry is known at its new place when the walk knew it and both
    // folders, and forgotten at both otherwise.
    void movedPath(const QString &from, const QString &to);

private:
    Seen lookAt(QStringView relative, Entry *entry) const;
    // Whether a folder the walk did not read is known not to exist: a
    // folder it read holds no such entry on the way to it.
    bool missingFolder(QStringView folder) const;
    // The entries of a walked folder, or null.
    QHash<QString, Entry> *folderEntries(const QString &relative);

    QString m_root;
    QString m_rootPrefix; // the project folder with a trailing "/"
    QSet<QString> m_walkedRoots;
    // The folders given that are not there (or are plain files).
    QSet<QString> m_absentRoots;
    // The folders given, and each walked folder's entries by name: a
    // folder's table is small enough to stay at hand while a pass goes
    // through that folder's files.
    QHash<QString, Entry> m_rootEntries;
    QHash<QString, QHash<QString, Entry>> m_folders;
    mutable const QHash<QString, Entry> *m_lastFolder = nullptr;
    mutable QString m_lastFolderName;
    mutable QString m_lastMissingFolder;
    QStringList m_files;
    QSet<QString> m_forgotten;
};

} // namespace velto
