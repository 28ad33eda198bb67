#pragma once

#include <QString>
#include <QStringList>

// How the shell tells that two paths name the same folder or file: a window
// reached through a symbolic link, a ".." component or a trailing slash is
// the same window, and its remembered entries and saved frame share one key.
namespace velto::PathIdentity {

// The absolute path with "." and ".." components and a trailing slash
// removed; symbolic links are not resolved.
QString standardized(const QString &path);

// The standardized path with every symbolic link of its existing part
// resolved (a missing tail is kept as written). Two paths name the same
// folder or file when their canonical paths are equal.
QString canonical(const QString &path);

bool sameLocation(const QString &a, const QString &b);

// The distinct forms of a path: as given, standardized, and canonical, in
// that order, the first of equal strings kept. Frames saved under an older
// form of a path are found through them.
QStringList uniqueResolvedPaths(const QString &path);

} // namespace velto::PathIdentity
