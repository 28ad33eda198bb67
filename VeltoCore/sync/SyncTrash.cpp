/*
 * Moves files into a project's trash folder, lists that folder, and searches a folder tree for its
 * largest files. Nothing is cached: each call reads the disk anew. A failed move comes back as a
 * Failure with a translated message, while the two listings leave out or zero what they cannot
 * read.
 */
#include "VeltoCore/sync/SyncTrash.h"

#include "VeltoCore/foundation/PrivateFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace velto::SyncTrash {

QString folder(const QString &root)
{
    return QDir(root).filePath(QStringLiteral("Trash"));
}

QString timestamp()
{
    // Qt's format letters do not follow the user's locale.
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HHmmss"));
}

Result<QString> moveToTrash(const QString &file, const QString &root)
{
    const QString trash = folder(root);
    if (!PrivateFolders::make(trash))
        return Failure{QCoreApplication::translate("SyncTrash", "The trash folder %1 could not be made.").arg(trash)};
    // Read once, so that all candidate names for this move carry the same time.
    const QString time = timestamp();
    const QString name = QFileInfo(file).fileName();
    QString candidate = QDir(trash).filePath(time + u' ' + name);
    // exists() follows links and is false for a dangling one, though the link still occupies the
    // name, hence the second test. If "<time> fig.pdf" is taken, "<time>-1 fig.pdf" is tried next.
    for (int counter = 1; QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink(); ++counter)
        candidate = QDir(trash).filePath(time + u'-' + QString::number(counter) + u' ' + name);
    // QFile::rename does not overwrite, so a file that appears under the candidate name after the
    // check makes the move fail instead of being lost.
    if (!QFile::rename(file, candidate))
        return Failure{QCoreApplication::translate("SyncTrash", "%1 could not be moved to the trash.").arg(name)};
    return candidate;
}

QList<Entry> items(const QString &root)
{
    QList<Entry> entries;
    const QDir trash(folder(root));
    // The System filter brings in dangling links too; they are listed with size 0 and no date.
    for (const QFileInfo &info : trash.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot,
                                                     QDir::Unsorted)) {
        if (info.fileName().startsWith(u'.'))
            continue;
        entries.append(Entry{info.absoluteFilePath(), info.exists() ? info.size() : 0,
                             info.exists() ? info.lastModified() : QDateTime()});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        // Entries without a valid date go last, and two such entries compare as equal, which keeps
        // the ordering consistent for the sort.
        if (a.modified.isValid() != b.modified.isValid())
            return a.modified.isValid();
        return a.modified > b.modified;
    });
    return entries;
}

namespace {

void walk(const QString &path, const QString &prefix, qint64 minimumBytes, QSet<QString> &visited,
          QList<BigFile> &found)
{
    // A link back into the walked tree would loop for ever: each folder is
    // entered once, by its resolved path.
    const QString resolved = QFileInfo(path).canonicalFilePath();
    // The resolved path is empty when the folder does not exist.
    if (resolved.isEmpty() || visited.contains(resolved))
        return;
    visited.insert(resolved);
    const QDir dir(path);
    for (const QFileInfo &info :
         dir.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted)) {
        const QString name = info.fileName();
        if (name.startsWith(u'.') || !info.exists())
            continue;
        // The path is built from the names walked through, not the resolved ones, so a file
        // reached through a link appears under the link's name.
        const QString relative = prefix.isEmpty() ? name : prefix + u'/' + name;
        if (info.isDir()) {
            walk(info.absoluteFilePath(), relative, minimumBytes, visited, found);
            continue;
        }
        const qint64 bytes = info.size();
        if (bytes < minimumBytes)
            continue;
        found.append(BigFile{relative, bytes});
    }
}

} // namespace

QList<BigFile> bigFiles(const QString &folder, int limit, qint64 minimumBytes)
{
    if (limit <= 0)
        return {};
    QList<BigFile> found;
    QSet<QString> visited;
    walk(folder, QString(), minimumBytes, visited, found);
    // Files of equal size stay in the order they were found, and the cut to `limit` comes only
    // after the sort.
    std::stable_sort(found.begin(), found.end(), [](const BigFile &a, const BigFile &b) { return a.bytes > b.bytes; });
    if (found.size() > limit)
        found.resize(limit);
    return found;
}

} // namespace velto::SyncTrash
