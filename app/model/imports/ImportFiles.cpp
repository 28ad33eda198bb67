#include "app/model/imports/ImportFiles.h"

#include "VeltoCore/foundation/AtomicFile.h"
#include "app/model/core/FileManagerOrder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace velto::ImportFiles {

namespace {

// The sentence the importer shows, around the writer's own reason.
Status importFailure(const QString &destination, const Status &status, const QString &verb)
{
    QString reason = status.error();
    // The writer's sentence names the file already: keep what comes after it.
    if (const qsizetype colon = reason.indexOf(QStringLiteral(": ")); colon >= 0)
        reason = reason.mid(colon + 2);
    if (reason.endsWith(u'.'))
        reason.chop(1);
    return Failure{QStringLiteral("“%1” could not be %2: %3.").arg(QFileInfo(destination).fileName(), verb, reason)};
}

} // namespace

Status copyNew(const QString &source, const QString &destination, const std::function<bool()> &cancelled)
{
    if (!QFileInfo(source).isFile())
        return Failure{QStringLiteral("“%1” could not be read.").arg(QFileInfo(source).fileName())};
    // Made whole or not at all, and never over a file or a link planted at
    // the name.
    AtomicFile::Options options;
    options.refuseExisting = true;
    // A document of the project, whatever the permissions of the file it came from.
    options.newFileMode = AtomicFile::defaultFileMode();
    const Status copied = AtomicFile::copyFile(source, destination, options, cancelled);
    if (copied)
        return copied;
    if (cancelled && cancelled())
        return Failure{QStringLiteral("“%1” could not be written: the import was cancelled.")
                           .arg(QFileInfo(destination).fileName())};
    return importFailure(destination, copied, QStringLiteral("written"));
}

Status writeNew(const QString &destination, const QByteArray &bytes)
{
    AtomicFile::Options options;
    options.refuseExisting = true;
    const Status written = AtomicFile::write(destination, bytes, options);
    return written ? written : importFailure(destination, written, QStringLiteral("created"));
}

QFileInfoList visibleEntries(const QString &folder)
{
    QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::NoSort);
    const QCollator collator = fileManagerCollator();
    std::stable_sort(entries.begin(), entries.end(), [&collator](const QFileInfo &a, const QFileInfo &b) {
        return collator.compare(a.fileName(), b.fileName()) < 0;
    });
    return entries;
}

void sortLikeFileManager(QStringList &names)
{
    const QCollator collator = fileManagerCollator();
    std::stable_sort(names.begin(), names.end(),
                     [&collator](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
}

} // namespace velto::ImportFiles
