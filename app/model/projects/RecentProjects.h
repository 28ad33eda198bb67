#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace velto {

class Preferences;

// The recently opened projects, most recent first, at most 8, in the
// preference "recentProjectPaths". Entries are told apart by canonical path
// (links resolved, "." and ".." removed); letter case counts, as it does on
// Linux file systems.
namespace RecentProjects {

constexpr qsizetype capacity = 8;

void rememberRecentProject(Preferences &preferences, const QString &projectFolder);
void forgetRecentProject(Preferences &preferences, const QString &projectFolder);
// The remembered projects that still hold "velto.json", each once; the
// stored list is left as it is.
QStringList recentProjectPaths(const Preferences &preferences);
// The most recent entry, whether or not it still exists.
std::optional<QString> lastRecentProjectURL(const Preferences &preferences);

} // namespace RecentProjects
} // namespace velto
