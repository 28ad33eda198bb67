/*
 * Moves an item into a trash folder in two steps: it writes a record under a free name, then
 * renames the item to that same name. The record and the item must share the name, since that is
 * what ties them together. If the rename fails the record is taken back.
 */
#include "app/model/projectcopy/DesktopTrash.h"

#include "VeltoCore/foundation/Unicode.h"

#include "VeltoCore/foundation/AtomicFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace velto::DesktopTrash {

QString homeTrashFolder()
{
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored like an unset one, so the trash never depends on the
    // working directory.
    if (dataHome.isEmpty() || !QDir::isAbsolutePath(dataHome))
        dataHome = QDir::homePath() + QStringLiteral("/.local/share");
    return dataHome + QStringLiteral("/Trash");
}

Result<QString> moveToTrash(const QString &path, const QString &trashFolder, const QDateTime &now)
{
    const QFileInfo item(path);
    // exists() follows links, so the second test lets a link whose target is gone be moved too.
    if (!item.exists() && !item.isSymLink())
        return Failure{QCoreApplication::translate("DesktopTrash", "%1 does not exist.").arg(Unicode::quotedName(item.fileName()))};
    const QString files = trashFolder + QStringLiteral("/files");
    const QString info = trashFolder + QStringLiteral("/info");
    if (!QDir().mkpath(files) || !QDir().mkpath(info))
        return Failure{QCoreApplication::translate("DesktopTrash", "The trash folder could not be created.")};

    const QString absolute = item.absoluteFilePath();
    // Percent-encoding keeps a line break or other special character in the path from breaking the
    // record's lines; slashes stay readable.
    const QByteArray record = "[Trash Info]\nPath=" + QUrl::toPercentEncoding(absolute, "/") +
                              "\nDeletionDate=" + now.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toUtf8() + "\n";
    const QString baseName = item.fileName();
    AtomicFile::Options exclusive;
    exclusive.refuseExisting = true;
    // An item "Notes" tries "Notes", then "Notes 2", "Notes 3" and so on up to 9999. A name counts
    // as taken when either its record or its item is there.
    for (int n = 1; n < 10000; ++n) {
        const QString name = n == 1 ? baseName : QStringLiteral("%1 %2").arg(baseName).arg(n);
        const QString infoPath = info + u'/' + name + QStringLiteral(".trashinfo");
        const QString target = files + u'/' + name;
        const QFileInfo targetInfo(target);
        if (QFileInfo::exists(infoPath) || targetInfo.exists() || targetInfo.isSymLink())
            continue;
        // The record claims the name first, as the trash's readers expect.
        if (!AtomicFile::write(infoPath, record, exclusive).ok())
            continue;
        if (QDir().rename(absolute, target))
            return target;
        // Without this, the trash would list an item that never arrived.
        QFile::remove(infoPath);
        return Failure{QCoreApplication::translate("DesktopTrash", "%1 could not be moved to the trash.").arg(Unicode::quotedName(baseName))};
    }
    return Failure{QCoreApplication::translate("DesktopTrash", "The trash has no free name for %1.").arg(Unicode::quotedName(baseName))};
}

} // namespace velto::DesktopTrash
