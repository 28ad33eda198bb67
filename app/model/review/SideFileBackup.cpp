/*
 * Reads, sets aside, replaces and deletes one named file in a project folder, taking paths through
 * BoundedRead or PathGuard first. A caller that found bytes it could not decode must call
 * keepUnreadable and see true before it calls write, since write puts new content under the same
 * name.
 */
#include "app/model/review/SideFileBackup.h"

#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/foundation/BoundedRead.h"
#include "VeltoCore/foundation/PathGuard.h"
#include "VeltoCore/foundation/UnreadableCopy.h"

#include <QFile>
#include <QFileInfo>

namespace velto::SideFileBackup {

Content read(const QString &root, const QString &name)
{
    Content content;
    if (root.isEmpty())
        return content;
    const BoundedRead::FileContent file = BoundedRead::readInside(root, name, largestSideFile);
    // Presence is kept apart from bytes, so a file over the size limit reads as present without
    // content, not as absent.
    content.present = !file.missing();
    if (file.ok())
        content.bytes = file.bytes;
    return content;
}

bool keepUnreadable(const QString &root, const QString &name)
{
    const QString path = root + u'/' + name;
    const QFileInfo info(path);
    // exists() follows links and is false for a dangling one, so the link itself is tested too.
    if (!info.exists() && !info.isSymLink())
        return true;
    const Result<QString> target = PathGuard::prepareWrite(root, UnreadableCopy::freeName(root, name));
    // A rename moves the entry itself (a link stays a link), so nothing is
    // copied from outside the project and a huge file costs nothing.
    return target && QFile::rename(path, *target);
}

Status write(const QString &root, const QString &name, const QByteArray &bytes)
{
    const Result<QString> target = PathGuard::prepareWrite(root, name);
    if (!target)
        return Failure{target.error()};
    return AtomicFile::write(*target, bytes);
}

void remove(const QString &root, const QString &name)
{
    const Result<QString> target = PathGuard::confine(root, name, PathGuard::Access::WriteFile);
    if (target && !QFileInfo(*target).isSymLink())
        QFile::remove(*target);
}

} // namespace velto::SideFileBackup
