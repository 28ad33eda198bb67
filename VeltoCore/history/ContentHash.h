#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

// SHA-256 digests of file contents and texts.
namespace velto::ContentHash {

// The 32-byte digest of the bytes.
QByteArray sha256(const QByteArray &bytes);
// The digest of the text's UTF-8 bytes (no mark, no normalisation).
QByteArray sha256(const QString &text);
// The digest of what `device` gives from where it stands, read `chunk`
// bytes at a time so a large file is never held whole; a read that fails
// ends the input there.
QByteArray sha256(QIODevice &device, qint64 chunk = 1 << 20);
// Six lower-case hexadecimal digits: the first three bytes of the digest.
QString shortHex(const QByteArray &bytes);
// Lower-case hexadecimal, two digits per byte.
QString hex(const QByteArray &digest);

} // namespace velto::ContentHash
