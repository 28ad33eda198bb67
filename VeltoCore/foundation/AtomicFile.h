#pragma once

#include "VeltoCore/foundation/Result.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

// Writes a whole file at once: the bytes go to a temporary file in the same
// folder, are flushed to disk and renamed over the old file, so a reader
// sees either the old or the new content. The old file's permissions are
// kept. A path that is a symbolic link is refused: a write never goes
// through a link.
namespace velto::AtomicFile {

struct Options {
    // Permissions of a new file; -1 means 0666 less the process umask.
    int newFileMode = -1;
    // Create missing parent folders.
    bool createFolders = false;
    // Refuse to replace an existing file.
    bool refuseExisting = false;
    // Flush the file and its folder to the disk before answering. Without
    // it the replacement is still atomic for every reader and survives the
    // program's crash, but not necessarily a power cut: for bookkeeping that
    // is rebuilt when lost, written far more often than a writer saves.
    bool durable = true;
};

Status write(const QString &path, const QByteArray &bytes, const Options &options);
Status write(const QString &path, const QByteArray &bytes);
// The text as UTF-8 (the bytes of toUtf8()), encoded a piece at a time as
// it is written rather than as one more copy of a large document.
Status writeText(const QString &path, QStringView text, const Options &options = {});

} // namespace velto::AtomicFile
