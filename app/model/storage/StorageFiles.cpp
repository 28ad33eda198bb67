/*
 * Binds the bounded file reader to two size limits, one for documents and one for the manifest,
 * and explains its failures. Both limits come in two forms: a FileContent that keeps the reason
 * for a failure, or just the optional bytes. A FileContent can then be passed to unreadableReason,
 * which turns its status, regular-file flag and open error into a translated sentence.
 */
#include "app/model/storage/StorageFiles.h"

#include "VeltoCore/foundation/Unicode.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstring>

namespace velto::StorageFiles {

BoundedRead::FileContent read(const QString &path)
{
    return BoundedRead::read(path, maxFileBytes);
}

std::optional<QByteArray> readRegularFile(const QString &path)
{
    return BoundedRead::bytes(path, maxFileBytes);
}

BoundedRead::FileContent readManifest(const QString &path)
{
    return BoundedRead::read(path, maxManifestBytes);
}

std::optional<QByteArray> readManifestBytes(const QString &path)
{
    return BoundedRead::bytes(path, maxManifestBytes);
}

std::optional<QString> unreadableReason(const BoundedRead::FileContent &content, const QString &fileName)
{
    using Status = BoundedRead::FileContent::Status;
    const QString name = Unicode::quotedName(fileName);
    // A missing file gives no sentence, so a caller that must tell it from a successful read has
    // to ask the content itself.
    if (content.ok() || content.missing())
        return std::nullopt;
    // Both figures count 1,048,576 bytes as one MB: a size of 1,572,864 bytes prints as 1.5, while
    // the shifted limit is a whole number.
    if (content.status == Status::tooLarge)
        return QCoreApplication::translate("StorageFiles", "The file %1 is too large to open here (%2 MB; at most %3 MB).")
            .arg(name)
            .arg(QString::number(double(content.size) / (1024.0 * 1024.0), 'f', 1))
            .arg(maxFileBytes >> 20);
    if (content.notRegular)
        return QCoreApplication::translate("StorageFiles", "%1 is not a regular file.").arg(name);
    if (content.openError == EACCES || content.openError == EPERM)
        return QCoreApplication::translate("StorageFiles", "The file %1 may not be read: its permissions do not allow it.").arg(name);
    return QCoreApplication::translate("StorageFiles", "The file %1 could not be read (%2).").arg(name, QString::fromLocal8Bit(strerror(content.openError)));
}

std::optional<QDateTime> modificationDate(const QString &path)
{
    if (path.isEmpty())
        return std::nullopt;
    const QFileInfo info(path);
    // The check follows links, so a link whose target is gone gives no date.
    if (!info.exists())
        return std::nullopt;
    const QDateTime date = info.fileTime(QFileDevice::FileModificationTime);
    if (!date.isValid())
        return std::nullopt;
    return date.toUTC();
}

} // namespace velto::StorageFiles
