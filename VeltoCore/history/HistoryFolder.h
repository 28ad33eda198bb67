#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

// Small file helpers shared by the version vault and the conflict-copy store.
namespace velto::HistoryFolder {

struct Child {
    QString path;
    QString name;
    std::optional<QDateTime> modified;
    qint64 byteCount = 0;
    bool isRegularFile = false; // a regular file, not a link, folder or device
};

// The folder's direct children in the order the directory read gives them,
// hidden names (starting with ".") skipped; nothing when the folder cannot
// be read.
std::optional<QList<Child>> children(const QString &folder);

// The earliest date the platform represents, for entries with no date at all.
QDateTime distantPast();

// The last "/"-separated piece of a name (the whole name when it has none).
QString lastPathComponent(const QString &name);

// A name usable as one folder or file name inside a store: not empty, not
// "." or "..", no "/" and no NUL.
bool isSafeComponent(const QString &name);

// The text after the last "." of a name (empty without one) and the text before it.
QString extension(const QString &name);
QString withoutExtension(const QString &name);

// Reads a whole regular file; nothing when it cannot be read.
std::optional<QByteArray> readFile(const QString &path);

} // namespace velto::HistoryFolder
