#pragma once

#include "VeltoCore/foundation/Result.h"

#include <QByteArray>
#include <QFileInfoList>
#include <QString>
#include <functional>

// File work the imports share: copies and writes that never replace what
// is already there and leave nothing half-written behind, and the order a
// file manager lists a folder in. Any thread.
namespace velto::ImportFiles {

// Copies a regular file to a new file at `destination` (which must not
// exist, not even as a link), in chunks, checking `cancelled` between them;
// a failed or cancelled copy removes what it wrote. The error is a sentence.
Status copyNew(const QString &source, const QString &destination, const std::function<bool()> &cancelled = {});
// Writes bytes to a new file at `destination`, the same way.
Status writeNew(const QString &destination, const QByteArray &bytes);

// The folder's visible entries (no hidden ones, no "." or ".."), sorted as
// a file manager does: numbers by value, letters without regard to case.
// An unreadable folder gives none.
QFileInfoList visibleEntries(const QString &folder);
// Sorts names the same way.
void sortLikeFileManager(QStringList &names);

} // namespace velto::ImportFiles
