/*
 * Turns archive bytes into a project folder in stages, and the first failure ends the work: read
 * the ZIP within limits, check the entry names, unpack into a temporary folder, find the project
 * there and move it to the destination. The move tries a single rename first and falls back to a
 * copy beside the destination followed by a rename. The working folders are QTemporaryDir objects,
 * so what is left in them is removed on return, after a failure too.
 */
#include "app/shell/templates/TemplateArchive.h"

#include "VeltoCore/foundation/Unicode.h"

#include "app/archive/MiniZip.h"

#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/foundation/PathGuard.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>

namespace velto::TemplateArchive {

namespace {

// The entry's path components, or none when the name is not a plain
// relative path.
std::optional<QStringList> safeComponents(const QString &name)
{
    // A backslash is an ordinary character in Linux file names but a separator elsewhere, so a
    // name with one is refused rather than interpreted.
    if (name.isEmpty() || name.startsWith(u'/') || name.contains(u'\\'))
        return std::nullopt;
    for (QChar c : name) {
        if (c.category() == QChar::Other_Control)
            return std::nullopt;
    }
    // Empty parts are dropped, so a doubled or final slash does no harm: "My.velto//text/" gives
    // "My.velto" and "text".
    const QStringList components = name.split(u'/', Qt::SkipEmptyParts);
    if (components.isEmpty())
        return std::nullopt;
    for (const QString &component : components) {
        // Whole components are compared, so "a..b" is an ordinary name while "a/../b" is refused.
        if (component == QStringLiteral(".") || component == QStringLiteral(".."))
            return std::nullopt;
    }
    return components;
}

Failure failure(const QString &text) { return Failure{text}; }

Status renameWithoutReplacing(const QString &source, const QString &destination)
{
    const QByteArray from = QFile::encodeName(source);
    const QByteArray to = QFile::encodeName(destination);
    // The kernel tests and renames in one step, so a destination that appears at the last moment
    // is reported as EEXIST instead of being overwritten.
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return Status::success();
    // Saved at once, because later calls may change errno and the message below needs the first
    // error.
    const int error = errno;
    // A file system without the no-replace flag: check, then move.
    if (error == EINVAL && !QFileInfo::exists(destination) && ::rename(from.constData(), to.constData()) == 0)
        return Status::success();
    if (error == EEXIST)
        return failure(QCoreApplication::translate("TemplateArchive", "A project already exists at that location. Choose a different name or location."));
    return failure(QCoreApplication::translate("TemplateArchive", "The project couldn’t be moved into place: %1")
                       .arg(QString::fromLocal8Bit(std::strerror(error))));
}

// The first failure ends the copy and leaves a partial target behind, so the target should be a
// place that is thrown away, as the staging folder of moveWithoutReplacing is.
Status copyTree(const QString &source, const QString &target)
{
    if (!QDir().mkpath(target))
        return failure(QCoreApplication::translate("TemplateArchive", "The folder %1 couldn’t be created.").arg(Unicode::quotedName(target)));
    // Hidden and system entries are named because Qt leaves them out otherwise, and the copy would
    // lack them without any error.
    QDirIterator it(source, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir base(source);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        // The path below the source is carried over to the target: source/text/a.md becomes
        // target/text/a.md.
        const QString copy = QDir(target).filePath(base.relativeFilePath(info.filePath()));
        if (info.isSymLink())
            continue; // never written by the unpacking; nothing to follow
        if (info.isDir()) {
            if (!QDir().mkpath(copy))
                return failure(QCoreApplication::translate("TemplateArchive", "The folder %1 couldn’t be created.").arg(Unicode::quotedName(copy)));
        } else if (!AtomicFile::copyNew(info.filePath(), copy)) {
            return failure(QCoreApplication::translate("TemplateArchive", "The file %1 couldn’t be copied.").arg(Unicode::quotedName(info.fileName())));
        }
    }
    return Status::success();
}

} // namespace

QString invalidArchiveMessage()
{
    return QCoreApplication::translate("TemplateArchive", "The downloaded file isn’t a valid Velto project template.");
}

Status moveWithoutReplacing(const QString &source, const QString &destination)
{
    // exists() follows links and reports a dangling one as absent, so the link itself is tested as
    // well.
    if (QFileInfo::exists(destination) || QFileInfo(destination).isSymLink())
        return failure(QCoreApplication::translate("TemplateArchive", "A project already exists at that location. Choose a different name or location."));
    const QByteArray from = QFile::encodeName(source);
    const QByteArray to = QFile::encodeName(destination);
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return Status::success();
    // EXDEV means that the two paths lie on different file systems, where a rename can't work. Any
    // other error goes to renameWithoutReplacing, which tries again and either uses its fallback
    // or puts the error into words.
    if (errno != EXDEV)
        return renameWithoutReplacing(source, destination);
    // Another file system: copy beside the destination, then move the
    // complete copy into place.
    QTemporaryDir staging(QFileInfo(destination).absolutePath() + QStringLiteral("/.velto-template-XXXXXX"));
    if (!staging.isValid())
        return failure(QCoreApplication::translate("TemplateArchive", "The project couldn’t be copied into place: %1").arg(staging.errorString()));
    // The staging folder lies in the destination's own parent folder, so the final rename stays on
    // one file system.
    const QString copy = staging.filePath(QFileInfo(destination).fileName());
    if (Status copied = copyTree(source, copy); !copied)
        return copied;
    return renameWithoutReplacing(copy, destination);
}

Status createProject(const QByteArray &archive, const QString &destination)
{
    // The reader is given the limits up front: 10000 entries and 512 MiB, which is 536870912
    // bytes, for all the contents together.
    MiniZip::ReadLimits limits;
    limits.maximumEntries = maximumEntries;
    limits.maximumTotalBytes = maximumUnpackedBytes;
    const Result<QList<MiniZip::Entry>> entries = MiniZip::readEntries(archive, limits);
    if (!entries)
        return failure(entries.error());

    // Every name is checked before the first file is written.
    QList<QStringList> paths;
    for (const MiniZip::Entry &entry : *entries) {
        const std::optional<QStringList> components = safeComponents(entry.name);
        if (!components || entry.isSymbolicLink)
            return failure(invalidArchiveMessage());
        // This list runs parallel to the entries: paths[i] belongs to entries->at(i) below.
        // Skipping an entry in this loop instead of returning would shift the names onto the wrong
        // contents.
        paths << *components;
    }

    QTemporaryDir temporary;
    if (!temporary.isValid())
        return failure(QCoreApplication::translate("TemplateArchive", "A temporary folder couldn’t be created: %1").arg(temporary.errorString()));
    const QString root = temporary.path();
    for (qsizetype i = 0; i < entries->size(); ++i) {
        const MiniZip::Entry &entry = entries->at(i);
        const QString relative = paths[i].join(u'/');
        // A final slash marks a folder in a ZIP. The original name is asked, since the joined
        // components have lost that slash.
        if (entry.name.endsWith(u'/')) {
            if (!QDir(root).mkpath(relative))
                return failure(QCoreApplication::translate("TemplateArchive", "The folder %1 couldn’t be created.").arg(Unicode::quotedName(relative)));
            continue;
        }
        const QString parent = QFileInfo(QDir(root).filePath(relative)).absolutePath();
        // An archive may list a file before its folder, or not list the folder at all, so the
        // parent is created for each file.
        if (!QDir().mkpath(parent))
            return failure(QCoreApplication::translate("TemplateArchive", "The folder %1 couldn’t be created.").arg(Unicode::quotedName(parent)));
        // The write uses the path that PathGuard returns, not one joined by hand; a refusal here
        // makes the archive invalid just as a bad name does.
        const Result<QString> target = PathGuard::confine(root, relative, PathGuard::Access::WriteFile);
        if (!target)
            return failure(invalidArchiveMessage());
        if (Status written = AtomicFile::write(*target, entry.data); !written)
            return written;
    }

    // Sorting by name settles the choice if there are several project folders: of a.velto and
    // b.velto the first is taken. Whatever else lies at the top level is ignored and goes with the
    // temporary folder.
    const QFileInfoList top =
        QDir(root).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    const auto project = std::find_if(top.begin(), top.end(), [](const QFileInfo &info) {
        return info.isDir() && info.suffix().toLower() == QStringLiteral("velto");
    });
    // The end test must come first, since there is no entry to look into when nothing was found.
    if (project == top.end() || !QFileInfo(QDir(project->filePath()).filePath(QStringLiteral("velto.json"))).isFile())
        return failure(invalidArchiveMessage());
    // The temporary folder is often on another file system than the writer's documents, which is
    // when the copying branch of the move is needed.
    return moveWithoutReplacing(project->filePath(), destination);
}

} // namespace velto::TemplateArchive
