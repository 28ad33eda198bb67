#pragma once

#include "VeltoCore/foundation/BoundedRead.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

// Small file reads shared by document storage.
namespace velto::StorageFiles {

// The most a document may weigh to be read; a larger one is never read
// (velto-mcp keeps the same limit).
inline constexpr qint64 maxFileBytes = BoundedRead::projectFileLimit;
// The most "velto.json" may weigh to be read: room for a binder of some
// hundred thousand items (each item takes about a kilobyte written out),
// and a bound on what a manifest someone sent can make the program hold.
inline constexpr qint64 maxManifestBytes = qint64(256) << 20;

// What reading a document or manifest file gave (links followed): its bytes,
// or why it was not read (missing, not permitted, not a regular file, over
// maxFileBytes).
BoundedRead::FileContent read(const QString &path);

// The bytes of a regular file (links followed); nothing for a folder, a
// FIFO, a device, a missing or unreadable file, or one over maxFileBytes.
std::optional<QByteArray> readRegularFile(const QString &path);

// The same for "velto.json", up to maxManifestBytes.
BoundedRead::FileContent readManifest(const QString &path);
std::optional<QByteArray> readManifestBytes(const QString &path);

// The sentence that tells the writer why a file could not be read, or
// nothing when it was read or is simply not there.
std::optional<QString> unreadableReason(const BoundedRead::FileContent &content, const QString &fileName);

// The content modification date of a file, when it can be read.
std::optional<QDateTime> modificationDate(const QString &path);

} // namespace velto::StorageFiles
