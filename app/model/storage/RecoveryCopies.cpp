/*
 * Writes text to a fallback place and answers a phrase for the writer that names it. Two chains of
 * attempts end here: one tries the project's conflict store and then the data folder, the other
 * the data folder and then a folder in memory. An empty answer from one step is the cue to try the
 * next. Both folder targets share one routine that builds the file name and avoids clashes; no
 * state is kept between calls.
 */
#include "app/model/storage/RecoveryCopies.h"

#include "app/model/core/MenuPaths.h"
#include "VeltoCore/foundation/Unicode.h"

#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/foundation/Dates.h"
#include "VeltoCore/history/HistoryFolder.h"
#include "VeltoCore/history/ConflictStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace velto::RecoveryCopies {

namespace {

std::optional<QString> keepInProject(const QByteArray &bytes, const QString &fileName, const QString &projectFolder)
{
    // Only a project that is still there: a vanished folder is not made again.
    if (projectFolder.isEmpty() || !QFileInfo(QDir(projectFolder).filePath(QStringLiteral("velto.json"))).isFile())
        return std::nullopt;
    // Beside the conflict copies: nothing replaces or prunes them there,
    // unlike the version history, which folds saves of ten minutes into one.
    const ConflictStore store(projectFolder);
    if (!store.preserve(bytes, fileName, store.directory()))
        return std::nullopt;
    return QCoreApplication::translate("RecoveryCopies", "the project's kept versions (%1)")
        .arg(MenuPaths::path({"Project", "File History", "Recover Synced Edits…"}));
}

// Declared ahead because keepInDataFolder calls it before its definition.
std::optional<QString> keepInFolder(const QString &base, const QByteArray &bytes, const QString &fileName,
                                    const QString &projectFolder, const QDateTime &now);

std::optional<QString> keepInDataFolder(const QByteArray &bytes, const QString &fileName, const QString &projectFolder,
                                        const QDateTime &now)
{
    return keepInFolder(recoveredFolder(), bytes, fileName, projectFolder, now);
}

std::optional<QString> keepInFolder(const QString &base, const QByteArray &bytes, const QString &fileName,
                                    const QString &projectFolder, const QDateTime &now)
{
    // The project folder serves only as text here and its disk is not touched, so this works while
    // that disk hangs. cleanPath drops a trailing slash, which would otherwise leave an empty
    // name: "/books/Novel/" gives "Novel".
    const QString project = projectFolder.isEmpty() ? QStringLiteral("Single Files")
                                                    : QFileInfo(QDir::cleanPath(projectFolder)).completeBaseName();
    const QString component = HistoryFolder::lastPathComponent(fileName);
    const QString safeName = HistoryFolder::isSafeComponent(component) ? component : QStringLiteral("Untitled.md");
    QString extension = HistoryFolder::extension(safeName);
    if (extension.isEmpty())
        extension = QStringLiteral("md");
    // The bracket stays open so that a counter fits inside it: "Notes.md" kept at 14:07:09 ends in
    // "140709).md", and a second copy in that second in "140709 2).md".
    const QString stem = HistoryFolder::withoutExtension(safeName) + QStringLiteral(" (unsaved ")
                         + Dates::formatFixed(now, QStringLiteral("yyyy-MM-dd HHmmss"));
    // The name is empty for the root folder, or for one such as ".novel", whose only dot comes
    // first.
    const QDir folder(QDir(base).filePath(project.isEmpty() ? QStringLiteral("Untitled") : project));
    AtomicFile::Options options;
    options.createFolders = true;
    // Another process may take the name between the check in the loop and the write; the write
    // then fails instead of replacing that file, and the loop tries the next number.
    options.refuseExisting = true;
    options.newFileMode = 0600; // the writer's text, private to the writer
    for (int counter = 1; counter <= 100; ++counter) {
        const QString suffix = counter == 1 ? QString() : QStringLiteral(" %1").arg(counter);
        const QString path = folder.filePath(stem + suffix + QStringLiteral(").") + extension);
        if (QFileInfo::exists(path))
            continue;
        if (AtomicFile::write(path, bytes, options))
            return Unicode::quotedName(QDir::toNativeSeparators(path));
        if (!QFileInfo::exists(path))
            return std::nullopt; // not a name clash: the folder cannot take it
    }
    return std::nullopt;
}

} // namespace

QString recoveredFolder()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(data).filePath(QStringLiteral("Velto/Recovered"));
}

QString inMemoryFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // A relative path or a folder that is gone does not count; the user id in the other path keeps
    // users of one machine apart.
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && QFileInfo(runtime).isDir())
        return QDir(runtime).filePath(QStringLiteral("Velto/Unsaved"));
    return QStringLiteral("/dev/shm/velto-%1/Unsaved").arg(::getuid());
}

std::optional<QString> keepInMemory(const QByteArray &bytes, const QString &fileName, const QString &projectFolder,
                                    const QDateTime &now)
{
    const QString folder = inMemoryFolder();
    // Private to the writer from its top: /dev/shm is shared by everyone.
    const QString top = folder.startsWith(QStringLiteral("/dev/shm/")) ? QFileInfo(folder).absolutePath() : folder;
    // mkpath also succeeds on a folder that exists already, so the permissions are set each time
    // and before any text is written. Where they cannot be set, as in a folder of another user,
    // nothing is kept.
    if (!QDir().mkpath(top) || !QFile::setPermissions(top, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        return std::nullopt;
    const std::optional<QString> kept = keepInFolder(folder, bytes, fileName, projectFolder, now);
    if (!kept)
        return std::nullopt;
    return QCoreApplication::translate("RecoveryCopies", "memory until you log out, in %1").arg(*kept);
}

std::optional<QString> keepWhereItCan(const QByteArray &bytes, const QString &fileName, const QString &projectFolder,
                                      const QDateTime &now)
{
    if (const std::optional<QString> kept = keepInDataFolder(bytes, fileName, projectFolder, now))
        return kept;
    return keepInMemory(bytes, fileName, projectFolder, now);
}

QStringList keptInMemory()
{
    // These are plain paths, not phrases; a missing folder gives an empty list.
    QStringList kept;
    QDirIterator files(inMemoryFolder(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        kept << files.next();
    return kept;
}

std::optional<QString> keep(const QByteArray &bytes, const QString &fileName, const QString &projectFolder,
                            const QDateTime &now)
{
    // Memory is not tried here: when the data folder fails too, the caller gets nothing and must
    // still hold the text.
    if (const std::optional<QString> kept = keepInProject(bytes, fileName, projectFolder))
        return kept;
    return keepInDataFolder(bytes, fileName, projectFolder, now);
}

} // namespace velto::RecoveryCopies
