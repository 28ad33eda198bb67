#pragma once

#include "VeltoCore/foundation/Result.h"

#include <QByteArray>
#include <QString>
#include <optional>

// Reading and replacing the review side files of a project folder
// (".velto-comments.json", ".velto-suggestions.json", ".velto-revisions.json").
// A side file is read through the guarded reader (a regular file inside the
// project, of sensible size: a FIFO, a device or a link leading out is never
// read) and written only where it stays inside the project. One whose bytes
// could not be decoded is moved aside before anything is written in its
// place, so a file made by a newer version or damaged by a sync tool is never
// lost.
namespace velto::SideFileBackup {

inline constexpr qint64 largestSideFile = 32 * 1024 * 1024;

struct Content {
    bool present = false;  // something is there under that name
    std::optional<QByteArray> bytes; // read whole; absent when unreadable or too large
};

// What is at `name` in the project folder `root`.
Content read(const QString &root, const QString &name);
// Moves the file aside to "<name>.unreadable" (or "<name>.unreadable-2", …);
// true when it was kept or is not there any more.
bool keepUnreadable(const QString &root, const QString &name);
// Writes the bytes atomically, never through a link or out of the project.
Status write(const QString &root, const QString &name, const QByteArray &bytes);
// Deletes the file (never through a link); a missing file is fine.
void remove(const QString &root, const QString &name);

} // namespace velto::SideFileBackup
