#pragma once

#include "VeltoCore/foundation/Result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

// A minimal ZIP reader and writer for whole archives held in memory: one
// disk, no ZIP64, members stored or compressed with DEFLATE. Word packages
// and template archives are small enough to be read and written at once.
namespace velto::MiniZip {

struct Entry {
    QString name;    // the member's path inside the archive, exactly as stored
    QByteArray data; // the uncompressed content
    // The member was stored as a symbolic link (by a Unix archiver); its
    // data is the link's target.
    bool isSymbolicLink = false;
};

// Caps for archives from outside, checked on the sizes the archive declares
// before anything is inflated, and again on what inflating gives.
struct ReadLimits {
    qsizetype maximumEntries = 0;     // 0: no cap
    qint64 maximumTotalBytes = 0;     // 0: no cap
    // Refuses a name that could leave a folder it is unpacked into (see
    // isSafeEntryName).
    bool safeNamesOnly = false;
};

// The sentences reading fails with.
QString unsupportedCompressionText(quint16 method);
QString notAnArchiveText();
QString truncatedText();
QString damagedText(const QString &name);

// Reads the archive at `path` and returns its members in central-directory
// order. A file that cannot be read fails with the file error; a member whose
// size or CRC-32 differs from its record fails with damagedText().
Result<QList<Entry>> readEntries(const QString &path);
// The same on bytes already in memory.
Result<QList<Entry>> readEntries(const QByteArray &archive);
// The same, refusing an archive beyond the limits.
Result<QList<Entry>> readEntries(const QByteArray &archive, const ReadLimits &limits);
QString tooManyEntriesText(qsizetype maximum);
QString tooLargeText(qint64 maximumBytes);
// The same on a file, which is refused unread when it is larger than the
// limits' total.
Result<QList<Entry>> readEntries(const QString &path, const ReadLimits &limits);

// A member name that stays inside any folder it is unpacked into: not
// empty, relative, no "." or ".." component, no backslash, no drive prefix
// ("C:"), no control character. A folder's trailing "/" is allowed.
bool isSafeEntryName(const QString &name);
QString unsafeNameText(const QString &name);

// Writes the members, in order and stored (never compressed), as a new
// archive replacing any file at `path`, in one atomic write. The records
// are the backup writer's (ZipRecords): made on Unix, the UTF-8 flag on
// every name that is not plain ASCII, files 0644, folders (names ending in
// "/") 0755 and symbolic links as links. Refuses before
// writing anything when the format's 16- or 32-bit fields cannot hold the
// entries.
Status writeArchive(const QList<Entry> &entries, const QString &path);
// The archive's bytes, or a failure when the format cannot hold the entries.
Result<QByteArray> archiveBytes(const QList<Entry> &entries);

// Raw DEFLATE decoding of one member. The output buffer is sized once from
// max(8 × input, uncompressedSize, 65536) and capped at `maximumOutput`;
// output beyond it is cut, and a stream that cannot be decoded gives empty
// data.
QByteArray inflate(QByteArrayView compressed, quint32 uncompressedSize);

// The largest buffer one member may inflate into (a "zip bomb" guard).
constexpr qint64 maximumInflatedSize = qint64(1) << 30;

// The CRC-32 of ZIP (reflected, polynomial 0xEDB88320); continue a running
// value by passing it back as `previous`.
quint32 crc32(QByteArrayView bytes, quint32 previous = 0);

} // namespace velto::MiniZip
