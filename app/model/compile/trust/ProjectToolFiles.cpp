/*
 * Computes one digest over the tool settings and the contents of the files they name, so that a
 * change in either shows as a different value. Each entry is resolved to a path first and then
 * adds a line to the covered text, even when it can't be used. Defaults files are also parsed,
 * because the files they name are covered too.
 */
#include "app/model/compile/trust/ProjectToolFiles.h"

#include "app/model/compile/trust/ProjectToolSettings.h"

#include "VeltoCore/foundation/BoundedRead.h"
#include "VeltoCore/foundation/PathGuard.h"
#include "VeltoCore/history/ContentHash.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

namespace velto::ProjectToolFiles {

namespace {

// One line of the digest: the name and the digest of its bytes, or why
// there are none.
QByteArray fileLine(const QString &name, const std::optional<QString> &path)
{
    // The zero byte ends the name, so a name can't run into the text that follows it. A missing
    // file still gets its line, and the digest changes once the file appears.
    QByteArray line = name.toUtf8() + '\0';
    if (!path) {
        line += "unusable";
    } else {
        const BoundedRead::FileContent content = BoundedRead::read(*path, BoundedRead::projectFileLimit);
        line += content.ok() ? ContentHash::hex(ContentHash::sha256(content.bytes)).toLatin1()
                             : QByteArray("unreadable ") + QByteArray::number(content.size);
    }
    return line + '\n';
}

QByteArray dataFolderLines(const QString &folder)
{
    QStringList files;
    QDirIterator walk(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (walk.hasNext() && files.size() <= maxDataFolderFiles)
        files.append(QDir(folder).relativeFilePath(walk.next()));
    // QDirIterator promises no order; without sorting, the same folder could give different
    // digests.
    std::sort(files.begin(), files.end());
    QByteArray lines = "data folder " + QByteArray::number(files.size()) + '\n';
    for (const QString &file : std::as_const(files)) {
        const QString path = QDir(folder).filePath(file);
        const QFileInfo info(path);
        lines += fileLine(file, info.isFile() ? std::optional<QString>(path) : std::nullopt);
    }
    return lines;
}

} // namespace

// An absolute entry is returned as it is, without a test that it exists. A relative one needs a
// project folder and must pass the confinement check, as a folder or a readable file depending on
// the flag.
std::optional<QString> resolve(const QString &entry, const QString &projectFolder, bool folder)
{
    if (entry.isEmpty())
        return std::nullopt;
    if (QDir::isAbsolutePath(entry))
        return entry;
    if (projectFolder.isEmpty())
        return std::nullopt;
    const Result<QString> inside =
        PathGuard::confine(projectFolder, entry, folder ? PathGuard::Access::Folder : PathGuard::Access::ReadFile);
    if (!inside)
        return std::nullopt;
    return *inside;
}

QString contentDigest(const ProjectToolSettings &settings, const QString &projectFolder)
{
    // The settings' own digest comes first, which also covers values that name no file.
    QByteArray covered = settings.digest().toLatin1() + '\n';
    for (const QString &filter : settings.luaFilters)
        covered += fileLine(filter, resolve(filter, projectFolder));
    for (const QString &defaults : {settings.compileDefaults, settings.previewDefaults}) {
        if (defaults.isEmpty())
            continue;
        covered += fileLine(defaults, resolve(defaults, projectFolder));
        // Named files are covered even if other entries of the same defaults file were refused.
        for (const QString &named : checkDefaults(defaults, projectFolder).namedFiles)
            covered += fileLine(named, resolve(named, projectFolder));
    }
    if (!settings.pandocDataDir.isEmpty()) {
        const std::optional<QString> folder = resolve(settings.pandocDataDir, projectFolder, true);
        covered += folder ? dataFolderLines(*folder) : QByteArray("data folder unusable\n");
    }
    return ContentHash::hex(ContentHash::sha256(covered));
}

PandocDefaultsCheck::Outcome checkDefaults(const QString &entry, const QString &projectFolder)
{
    const std::optional<QString> path = resolve(entry, projectFolder);
    const std::optional<QByteArray> bytes = path ? BoundedRead::bytes(*path) : std::nullopt;
    // A file that can't be resolved or read yields a refusal, so usable() is false for it.
    if (!bytes) {
        PandocDefaultsCheck::Outcome unreadable;
        unreadable.refused.append(QCoreApplication::translate("ProjectToolFiles", "The defaults file “%1” could not be read.").arg(entry));
        return unreadable;
    }
    // The relative path tells the check where "${.}" points: for "pandoc/book.yaml", "${.}/a.lua"
    // means "pandoc/a.lua".
    const QString relative = QDir::isAbsolutePath(entry) ? QString() : entry;
    return PandocDefaultsCheck::check(QString::fromUtf8(*bytes), projectFolder, relative);
}

} // namespace velto::ProjectToolFiles
