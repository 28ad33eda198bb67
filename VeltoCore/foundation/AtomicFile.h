#pragma once

#include "VeltoCore/foundation/Result.h"

#include <QByteArray>
#include <QString>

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
};

Status write(const QString &path, const QByteArray &bytes, const Options &options);
Status write(const QString &path, const QByteArray &bytes);

} // namespace velto::AtomicFile
