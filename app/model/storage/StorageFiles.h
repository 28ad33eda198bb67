#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

// Small file reads shared by document storage.
namespace velto::StorageFiles {

// The bytes of a regular file (links followed); nothing for a folder, a
// FIFO, a device, a missing or unreadable file.
std::optional<QByteArray> readRegularFile(const QString &path);

// The content modification date of a file, when it can be read.
std::optional<QDateTime> modificationDate(const QString &path);

} // namespace velto::StorageFiles
