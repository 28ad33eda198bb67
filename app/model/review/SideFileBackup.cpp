#include "app/model/review/SideFileBackup.h"

#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/foundation/BoundedRead.h"
#include "VeltoCore/foundation/PathGuard.h"

#include <QFile>
#include <QFileInfo>

namespace velto::SideFileBackup {

Content read(const QString &root, const QString &name)
{
    Content content;
    if (root.isEmpty())
        return content;
    const BoundedRead::FileContent file = BoundedRead::readInside(root, name, largestSideFile);
    content.present = !file.missing();
    if (file.ok())
        content.bytes = file.bytes;
    return content;
}

bool keepUnreadable(const QString &root, const QString &name)
{
    const QString path = root + u'/' + name;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return true;
    QString kept = name + QStringLiteral(".unreadable");
    for (int n = 2; QFileInfo::exists(root + u'/' + kept) || QFileInfo(root + u'/' + kept).isSymLink(); ++n)
        kept = name + QStringLiteral(".unreadable-%1").arg(n);
    const Result<QString> target = PathGuard::prepareWrite(root, kept);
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
