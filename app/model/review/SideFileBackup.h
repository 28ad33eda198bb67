#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Reading and replacing the review side files of a project folder: a side
// file is read only when it is a regular file of sensible size (never
// through a link), and one whose bytes could not be decoded is kept beside
// itself before anything is written over it, so a file made by a newer
// version or damaged by a sync tool is never lost.
namespace velto::SideFileBackup {

inline constexpr qint64 largestSideFile = 32 * 1024 * 1024;

std::optional<QByteArray> read(const QString &path);
// Copies the file to "<name>.unreadable" (or "<name>.unreadable-2", …);
// true when it was kept or is not there any more.
bool keepUnreadable(const QString &path);
// Deletes the file (never a link); a missing file is fine.
void remove(const QString &path);

} // namespace velto::SideFileBackup
