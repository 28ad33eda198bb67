/*
 * Sorts a path into one kind of Target through a chain of checks in which the first match decides.
 * classify standardizes the path, then asks whether it exists, is a template package, a folder, or
 * a project's “velto.json”. What is left has to pass the file type, permission and content checks
 * before enclosingProject decides between a document of a project and a file on its own. A refusal
 * comes back as a translated sentence.
 */
#include "app/shell/OpenTarget.h"

#include "VeltoCore/foundation/Unicode.h"

#include "app/model/project/ProjectModel.h"
#include "app/shell/PathIdentity.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace velto::OpenTarget {

namespace {

constexpr qint64 sniffedBytes = 64 * 1024;

Target refused(const QString &path, const QString &sentence)
{
    return {Target::Kind::Refused, path, sentence, {}};
}

QString quoted(const QString &path) { return Unicode::quotedName(QFileInfo(path).fileName()); }

// Text never holds NUL; a file with one in its first bytes is binary.
bool looksBinary(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(sniffedBytes);
    // UTF-16 text has NULs; it begins with a byte-order mark.
    if (head.startsWith("\xFF\xFE") || head.startsWith("\xFE\xFF"))
        return false;
    return head.contains('\0');
}

} // namespace

bool hasSingleFileExtension(const QString &path)
{
    return singleFileExtensions.contains(QFileInfo(path).suffix().toLower());
}

bool isTemplatePackage(const QString &path)
{
    return QFileInfo(path).suffix().toLower() == QString::fromUtf16(templatePackageExtension);
}

QString enclosingProject(const QString &file)
{
    // Level 0 is the file's own folder, so at most twelve folders are looked at, that one
    // included. For “/a/p/ch/x.md” they are “/a/p/ch”, “/a/p”, “/a” and “/”, where cdUp fails and
    // ends the loop. The nearest project wins when projects are nested.
    QDir folder = QFileInfo(file).absoluteDir();
    for (int level = 0; level < 12; ++level) {
        if (ProjectModel::isProjectFolder(folder.path()))
            return folder.path();
        if (!folder.cdUp())
            break;
    }
    return {};
}

Target classify(const QString &given)
{
    const QString path = PathIdentity::standardized(given);
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return refused(path, QCoreApplication::translate("OpenTarget", "%1 couldn’t be opened because it doesn’t exist.").arg(quoted(path)));
    // Asked before isDir, so that a package that is a folder is not judged as a project folder.
    if (isTemplatePackage(path))
        return {Target::Kind::TemplatePackage, path, {}, {}};
    if (info.isDir()) {
        if (ProjectModel::isProjectFolder(path))
            return {Target::Kind::Project, path, {}, {}};
        return refused(path, QCoreApplication::translate("OpenTarget", "%1 isn’t a Velto Writer project: the folder holds no “velto.json”.")
                                 .arg(quoted(path)));
    }
    // Has to precede the extension check, which would refuse “json”.
    if (info.fileName() == QStringLiteral("velto.json"))
        return {Target::Kind::Project, info.absolutePath(), {}, {}};
    const QString cannotOpen =
        QCoreApplication::translate("OpenTarget", "Velto Writer can’t open %1. It opens project folders and Markdown, text and Typst files.")
            .arg(quoted(path));
    if (!info.isFile() || !hasSingleFileExtension(path))
        return refused(path, cannotOpen);
    // looksBinary answers false for a file it cannot open, so an unreadable file has to be stopped
    // before it.
    if (!info.isReadable())
        return refused(path, QCoreApplication::translate("OpenTarget", "%1 couldn’t be opened because you don’t have permission to read it.")
                                 .arg(quoted(path)));
    if (looksBinary(path))
        return refused(path, QCoreApplication::translate("OpenTarget", "%1 isn’t a text file, so Velto Writer won’t open it as one.")
                                 .arg(quoted(path)));
    // Comes after the refusals: a PDF inside a project is refused, not selected in it.
    if (const QString project = enclosingProject(path); !project.isEmpty())
        return {Target::Kind::ProjectDocument, project, {}, path};
    return {Target::Kind::SingleFile, path, {}, {}};
}

} // namespace velto::OpenTarget
