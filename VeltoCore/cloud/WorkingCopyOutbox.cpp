/*
 * Judges by the files' presence alone: a record counts whatever it contains, a staging folder only
 * when a file, hidden or not, lies directly in it.
 */
#include "VeltoCore/cloud/WorkingCopyOutbox.h"

#include <QDir>
#include <QFileInfo>

namespace velto::WorkingCopyOutbox {

bool holdsUnsentEdits(const QString &syncFolder)
{
    const QDir folder(syncFolder);
    if (QFileInfo(folder.filePath(QLatin1StringView(recordFileName))).isFile())
        return true;
    const QDir staging(folder.filePath(QLatin1StringView(stagingFolderName)));
    return staging.exists() && !staging.entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty();
}

} // namespace velto::WorkingCopyOutbox
