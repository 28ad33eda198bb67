#pragma once

#include "VeltoCore/foundation/Result.h"

#include <QByteArray>
#include <QString>

// The content hashes by which the cloud client recognises a document text,
// a block of bytes or a file: lower-case hexadecimal SHA-256, 64 digits.
// The server's document hashes are the same digest of the stored text.
namespace velto::ServerHash {

QString hex(const QString &text); // of its UTF-8 bytes
QString hexData(const QByteArray &bytes);
// Read 4 MiB at a time, so a file of any size is hashed in bounded memory.
Result<QString> hexFile(const QString &path);

inline constexpr qint64 chunkBytes = 4 * 1024 * 1024;

} // namespace velto::ServerHash
