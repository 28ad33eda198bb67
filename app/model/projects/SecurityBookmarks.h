#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace velto {

class Preferences;

// Remembered access to files and folders the writer chose (in an open or
// save panel, or by dropping them). Linux grants access by permissions
// alone, so a "bookmark" is the canonical path the chosen location had when
// it was remembered, kept in the preference "securityBookmarks" (path →
// canonical path). Resolving follows the bookmark of the location itself or
// of the nearest remembered folder above it to a path that is readable now.
namespace SecurityBookmarks {

void saveSecurityBookmark(Preferences &preferences, const QString &path);
// The readable location the path stands for now, or nothing.
std::optional<QString> resolveBookmarkedURL(Preferences &preferences, const QString &path);
// A bookmark covers the path: its own or a folder's above it.
bool hasSecurityBookmark(const Preferences &preferences, const QString &path);
// The remembered paths, sorted.
QStringList securityBookmarkPaths(const Preferences &preferences);

} // namespace SecurityBookmarks
} // namespace velto
