#include "app/model/imports/ImportFiles.h"

#include "VeltoCore/foundation/AtomicFile.h"
#include "app/model/core/FileManagerOrder.h"

#include <QDir>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace velto::ImportFiles {

namespace {

// The sentence the importer shows, around the writer's own reason.
Status importFailure(const QString &destination, const Status &status, bool creating)
{
    QString reason = status.error();
    // The writer's sentence names the file already: keep what comes after it.
    if (const qsizetype colon = reason.indexOf(QStringLiteral(": ")); colon >= 0)
        reason = reason.mid(colon + 2);
    if (reason.endsWith(u'.'))
        reason.chop(1);
    const QString sentence = creating ? QCoreApplication::translate("ImportFiles", "“%1” could not be created: %2.")
                                      : QCoreApplication::translate("ImportFiles", "“%1” could not be written: %2.");
    return Failure{sentence.arg(QFileInfo(destination).fileName(), reason)};
}

} // namespace

Status copyNew(const QString &source, const QString &destination, const std::function<bool()> &cancelled)
{
    if (!QFileInfo(source).isFile())
        return Failure{QCoreApplication::translate("ImportFiles", "“%1” could not be read.").arg(QFileInfo(source).fileName())};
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
        return Failure{QCoreApplication::translate("ImportFiles", "“%1” could not be written: the import was cancelled.")
                           .arg(QFileInfo(destination).fileName())};
    return importFailure(destination, copied, false);
}

Status writeNew(const QString &destination, const QByteArray &bytes)
{
    AtomicFile::Options options;
    options.refuseExisting = true;
    const Status written = AtomicFile::write(destination, bytes, options);
    return written ? written : importFailure(destination, written, true);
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
