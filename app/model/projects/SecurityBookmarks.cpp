/*
 * Keeps a preference map from a path to the link-free path it led to when saved. Resolving tries
 * the path's own entry and then those of the folders above it, rebuilds the target from an entry
 * that still exists, and returns the first readable one. Saving and lookups trim trailing slashes
 * the same way, so both forms of a folder share a key.
 */
#include "app/model/projects/SecurityBookmarks.h"

#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectPaths.h"

#include <QFileInfo>
#include <QJsonObject>

#include <algorithm>

namespace velto::SecurityBookmarks {

namespace {

const QString bookmarksKey = QStringLiteral("securityBookmarks");

// The stored map when every value is a path; else an empty one.
QJsonObject bookmarkMap(const Preferences &preferences)
{
    const std::optional<QJsonObject> stored = preferences.object(bookmarksKey);
    if (!stored)
        return {};
    for (auto it = stored->constBegin(); it != stored->constEnd(); ++it) {
        if (!it.value().isString())
            return {};
    }
    return *stored;
}

bool isAncestorKey(const QString &key, const QString &path)
{
    // The closing slash keeps the match to whole folder names: "/a/b" covers "/a/b/c" but not
    // "/a/bc". The root already ends in one.
    const QString prefix = key.endsWith(u'/') ? key : key + u'/';
    return path.startsWith(prefix);
}

// The bookmarks that may stand for the path: its own, then the folders
// above it, nearest first.
QStringList candidateKeys(const QJsonObject &map, const QString &path)
{
    QStringList ancestors;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        if (it.key() != path && isAncestorKey(it.key(), path))
            ancestors.append(it.key());
    }
    // All these keys are prefixes of the same path, so the longer key is the nearer folder.
    std::stable_sort(ancestors.begin(), ancestors.end(),
                     [](const QString &a, const QString &b) { return a.size() > b.size(); });
    if (map.contains(path))
        ancestors.prepend(path);
    return ancestors;
}

QString pathKey(const QString &path)
{
    QString key = path;
    // The size test keeps the root "/" from becoming empty.
    while (key.size() > 1 && key.endsWith(u'/'))
        key.chop(1);
    return key;
}

} // namespace

void saveSecurityBookmark(Preferences &preferences, const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonical.isEmpty())
        return; // nothing there to remember
    QJsonObject map = bookmarkMap(preferences);
    map.insert(pathKey(path), canonical);
    preferences.setValue(bookmarksKey, map);
}

std::optional<QString> resolveBookmarkedURL(Preferences &preferences, const QString &path)
{
    const QString key = pathKey(path);
    const QJsonObject map = bookmarkMap(preferences);
    for (const QString &candidate : candidateKeys(map, key)) {
        const QString stored = map.value(candidate).toString();
        const QString resolved = QFileInfo(stored).canonicalFilePath();
        if (resolved.isEmpty())
            continue;
        // Links on the remembered path changed: remember where it leads now.
        if (resolved != stored)
            saveSecurityBookmark(preferences, resolved);
        // For "/a/b/c.txt" and the key "/a" stored as "/x", the rest is "b/c.txt" once its slash
        // is gone, and the target is "/x/b/c.txt".
        QString rest = key.mid(candidate.size());
        while (rest.startsWith(u'/'))
            rest.remove(0, 1);
        while (rest.endsWith(u'/'))
            rest.chop(1);
        const QString target = rest.isEmpty() ? resolved : ProjectPaths::standardized(resolved + u'/' + rest);
        // An unreadable target does not end the search; a folder further up may still lead to a
        // readable one.
        if (QFileInfo(target).isReadable())
            return target;
    }
    return std::nullopt;
}

bool hasSecurityBookmark(const Preferences &preferences, const QString &path)
{
    // This compares keys without looking at the disk, so true does not promise that resolving will
    // succeed.
    const QString key = pathKey(path);
    const QJsonObject map = bookmarkMap(preferences);
    if (map.contains(key))
        return true;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        if (isAncestorKey(it.key(), key))
            return true;
    }
    return false;
}

QStringList securityBookmarkPaths(const Preferences &preferences)
{
    QStringList paths = bookmarkMap(preferences).keys();
    std::sort(paths.begin(), paths.end());
    return paths;
}

} // namespace velto::SecurityBookmarks
