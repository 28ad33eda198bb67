/*
 * Keeps a list of project folders in one preference. Each change reads the stored list, rebuilds
 * it and writes it back, while the queries only read. Entries are matched by their resolved path,
 * so two spellings of one folder count as one project.
 */
#include "app/model/projects/RecentProjects.h"

#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace velto::RecentProjects {

namespace {

const QString recentKey = QStringLiteral("recentProjectPaths");

QStringList stored(const Preferences &preferences)
{
    return preferences.stringList(recentKey).value_or(QStringList{});
}

QStringList without(const QStringList &entries, const QString &canonical)
{
    QStringList kept;
    for (const QString &entry : entries) {
        if (ProjectPaths::resolved(entry) != canonical)
            kept.append(entry);
    }
    return kept;
}

} // namespace

void rememberRecentProject(Preferences &preferences, const QString &projectFolder)
{
    const QString canonical = ProjectPaths::resolved(projectFolder);
    // A path that resolves to nothing leaves the list untouched.
    if (canonical.isEmpty())
        return;
    // Removing before prepending moves a known project to the front: A, B, C becomes C, A, B when
    // C is remembered. A ninth entry falls off the end.
    QStringList entries = without(stored(preferences), canonical);
    entries.prepend(canonical);
    preferences.setStringList(recentKey, entries.mid(0, capacity));
}

void forgetRecentProject(Preferences &preferences, const QString &projectFolder)
{
    preferences.setStringList(recentKey, without(stored(preferences), ProjectPaths::resolved(projectFolder)));
}

QStringList recentProjectPaths(const Preferences &preferences)
{
    QStringList projects;
    QSet<QString> seen;
    for (const QString &entry : stored(preferences)) {
        const QString path = ProjectPaths::standardized(entry);
        const QString canonical = ProjectPaths::resolved(path);
        if (path.isEmpty() || seen.contains(canonical))
            continue;
        seen.insert(canonical);
        // A project without its manifest is only left out of the result, so it shows up again once
        // its folder is back.
        if (QFileInfo(QDir(path).filePath(QStringLiteral("velto.json"))).isFile())
            projects.append(path);
    }
    return projects;
}

std::optional<QString> lastRecentProjectURL(const Preferences &preferences)
{
    const QStringList entries = stored(preferences);
    if (entries.isEmpty())
        return std::nullopt;
    return ProjectPaths::standardized(entries.first());
}

} // namespace velto::RecentProjects
