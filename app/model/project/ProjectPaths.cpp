#include "app/model/project/ProjectPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <linux/openat2.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace velto::ProjectPaths {

QString standardized(const QString &path)
{
    if (path.isEmpty())
        return path;
    return QDir::cleanPath(path);
}

QString resolved(const QString &path)
{
    const QString clean = standardized(path);
    const QString canonical = QFileInfo(clean).canonicalFilePath();
    return canonical.isEmpty() ? clean : standardized(canonical);
}

QStringList uniqueResolvedPaths(const QString &path)
{
    QStringList forms;
    for (const QString &form : {path, standardized(path), resolved(path)}) {
        if (!forms.contains(form))
            forms.append(form);
    }
    return forms;
}

} // namespace velto::ProjectPaths

namespace velto::ProjectPaths {

namespace {

enum class Beneath { Inside, Absent, Undecided };

// Asks the kernel to walk `relative` from the root without ever leaving it
// (no "..", no absolute or escaping link): two path walks in the kernel
// instead of resolving every component of two paths by hand. A link the
// kernel will not follow beneath the root (an absolute one may still lead
// back inside) is left to the resolved-path judgement.
Beneath openBeneath(const QString &root, const QString &relative)
{
    const int rootFd = ::open(QFile::encodeName(root).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (rootFd < 0)
        return Beneath::Undecided;
    open_how how{};
    how.flags = O_PATH | O_CLOEXEC;
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
    const QByteArray name = QFile::encodeName(relative);
    const long fd = ::syscall(SYS_openat2, rootFd, name.constData(), &how, sizeof how);
    const int error = errno;
    ::close(rootFd);
    if (fd >= 0) {
        ::close(int(fd));
        return Beneath::Inside;
    }
    return error == ENOENT ? Beneath::Absent : Beneath::Undecided;
}

} // namespace

QString confinedFile(const QString &projectFolder, const QString &fileName)
{
    if (projectFolder.isEmpty() || fileName.isEmpty())
        return QString();
    const QString root = standardized(projectFolder);
    QString candidate;
    if (fileName.startsWith(u'/')) {
        candidate = standardized(fileName);
    } else {
        for (const QString &part : fileName.split(u'/')) {
            if (part == QLatin1String(".."))
                return QString();
        }
        candidate = standardized(root + u'/' + fileName);
    }
    if (!candidate.startsWith(root + u'/'))
        return QString();
    if (openBeneath(root, candidate.mid(root.size() + 1)) == Beneath::Inside)
        return candidate;
    // A link on the way may point anywhere: judge where it really leads.
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    QString existing = candidate;
    while (!existing.isEmpty() && !QFileInfo::exists(existing) && existing != root)
        existing = QFileInfo(existing).path();
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    if (!canonicalRoot.isEmpty() && !canonical.isEmpty() && canonical != canonicalRoot
        && !canonical.startsWith(canonicalRoot + u'/'))
        return QString();
    return candidate;
}

} // namespace velto::ProjectPaths
