#pragma once

#include <QString>

namespace velto {

// Writes `text` as UTF-8 to `path` atomically, creating the folders that
// hold it; `written` becomes true only when the file was written. Errors
// are not passed on.
void writeTextCreatingFolder(const QString &text, const QString &path, bool &written);

// The same write, answering whether it happened. A path that is a symbolic
// link is never written through.
bool coordinatedWriteText(const QString &text, const QString &path);

} // namespace velto
