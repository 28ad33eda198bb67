#include "app/model/review/SideFileBackup.h"

#include <QFile>
#include <QFileInfo>

namespace velto::SideFileBackup {

std::optional<QByteArray> read(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isFile() || info.size() > largestSideFile)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

bool keepUnreadable(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return true;
    if (info.isSymLink() || !info.isFile())
        return false;
    QString target = path + QStringLiteral(".unreadable");
    for (int n = 2; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++n)
        target = path + QStringLiteral(".unreadable-%1").arg(n);
    return QFile::copy(path, target);
}

void remove(const QString &path)
{
    if (!QFileInfo(path).isSymLink())
        QFile::remove(path);
}

} // namespace velto::SideFileBackup
