#include "app/model/storage/StorageFiles.h"

#include <QFile>
#include <QFileInfo>

namespace velto::StorageFiles {

std::optional<QByteArray> readRegularFile(const QString &path)
{
    if (path.isEmpty())
        return std::nullopt;
    const QFileInfo info(path);
    // isFile() is false for FIFOs and devices, which would block a reader.
    if (!info.isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

std::optional<QDateTime> modificationDate(const QString &path)
{
    if (path.isEmpty())
        return std::nullopt;
    const QFileInfo info(path);
    if (!info.exists())
        return std::nullopt;
    const QDateTime date = info.fileTime(QFileDevice::FileModificationTime);
    if (!date.isValid())
        return std::nullopt;
    return date.toUTC();
}

} // namespace velto::StorageFiles
