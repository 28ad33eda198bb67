#pragma once

#include <QString>
#include <optional>

// A file the program cannot read (damaged, cut short, written by a newer
// version) is never written over: it is first moved aside, beside itself,
// as "<name>.unreadable" (or "<name>.unreadable-2", …), where the writer or
// a later version can still get it back.
namespace velto::UnreadableCopy {

// The first name beside `name` in `folder` that nothing (not even a
// dangling link) occupies: "<name>.unreadable", then "<name>.unreadable-2", ….
QString freeName(const QString &folder, const QString &name);

// Moves the entry at `path` (a link as the link itself) to the free name
// beside it. The new path; nothing when it could not be moved.
std::optional<QString> keepAside(const QString &path);

} // namespace velto::UnreadableCopy
