#pragma once

#include <QFileInfo>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>

namespace velto {
class Clock;
}

// The zip archive of one project folder. Files are read, checksummed and
// deflated on several threads while one writer appends them in the walk's
// order, so the archive is the same whatever the number of threads. Files
// that are compressed already (images, PDFs, archives, media, by their type
// or by how random their first bytes look) are stored as they are: deflate
// would spend its time there for nothing.
namespace velto::BackupArchive {

struct Entry {
    QString relative;
    QFileInfo info;
};

// Every entry below the project folder, a folder before its contents and
// siblings by name, without following links.
QList<Entry> walk(const QString &projectFolder);

// True when deflate is not worth trying on the file: by its extension, or
// when its first bytes (`head`) are as random as compressed data.
bool isAlreadyCompressed(const QString &fileName, QByteArrayView head);

// Writes the archive of the project folder at `partial`, leaving out
// `leftOut` (paths relative to the folder), with the notes (file name,
// text) at its top level. False when the archive could not be completed.
bool write(const QString &projectFolder, const QString &partial, const QSet<QString> &leftOut,
           const QList<QPair<QString, QString>> &notes, const Clock &clock);

} // namespace velto::BackupArchive
