#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace velto {

// The "Document Binder" of a single-file window: every open single file,
// in the order the writer chose, with what tells them apart.
namespace OpenFileList {

enum class Sort { modified, name };
QString sortTitle(Sort sort); // "Date Modified", "Name"

// What the list needs of one open file.
struct Entry {
    QString path; // empty when the window has no file
    std::optional<QDateTime> modified;
};

// Newest first (a missing date counts as the oldest) while sorting by
// date, then by file name as the file manager orders them (letter case
// ignored, digits by value), then by path.
bool isOrderedBefore(const Entry &a, const Entry &b, Sort sort);
// The entries' indexes in display order.
QList<int> sortedOrder(const QList<Entry> &entries, Sort sort);

// The folder that tells apart open files of the same name (letter case
// ignored): the folder's name, or its path with the home folder as "~"
// when two such folders share a name; none for a name no other open file
// has.
std::optional<QString> folderHint(const QString &path, const QStringList &openPaths, const QString &homePath);

// The symbol of a file by its extension.
QString symbolName(const QString &path);

// The side panels' text size: "small" 12, "large" 15, "xlarge" 17, else 13.
int panelFontSize(const QString &panelTextSize);
// Derived sizes: previews and placeholders, headers and dates.
int previewFontSize(int base);
int secondaryFontSize(int base);

} // namespace OpenFileList

} // namespace velto
