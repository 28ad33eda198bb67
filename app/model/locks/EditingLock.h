#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

namespace velto {

// An advisory presence record: `author`, working on the computer `device`,
// has the document open; refreshed at `updated`, last edited there at
// `lastEditedAt` when known. Stored in the project's ".velto-locks.json".
struct EditingLock {
    QUuid documentID;
    QString author;
    QString device;
    QDateTime updated;
    std::optional<QDateTime> lastEditedAt;

    friend bool operator==(const EditingLock &, const EditingLock &) = default;
};

namespace EditingLockFile {

inline constexpr char16_t fileName[] = u".velto-locks.json";
// A lock counts while its refresh is at most this old (clock differences
// put some in the future; they count too).
constexpr double freshnessSeconds = 240;
// Locks files are tiny; anything bigger is not read at all.
constexpr qint64 maximumFileSize = 1024 * 1024;

// The whole file as a list; anything malformed anywhere gives an empty list.
QList<EditingLock> decode(const QByteArray &bytes);
// Compact JSON, keys sorted, dates as ISO 8601 in UTC with whole seconds.
QByteArray encode(const QList<EditingLock> &locks);

// Reads and decodes the file (a missing, oversized or unreadable file is an
// empty list).
QList<EditingLock> read(const QString &path);
// Writes the list atomically, or deletes the file when the list is empty.
// Errors are ignored.
void write(const QString &path, const QList<EditingLock> &locks);

bool isFresh(const EditingLock &lock, const QDateTime &now);

// The name as shown in a notice: control characters, line separators and
// bidirectional overrides removed, so a crafted name cannot reshape the text.
QString displayName(const QString &name);

} // namespace EditingLockFile

} // namespace velto
