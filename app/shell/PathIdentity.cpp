/*
 * Reduces the spellings of a path to comparable strings in two steps: standardized works on the
 * text alone, and canonical builds on it by asking the file system about links. sameLocation and
 * uniqueResolvedPaths rest on both. An empty path stays empty and is the same location as nothing,
 * not even another empty path.
 */
#include "app/shell/PathIdentity.h"

#include <QDir>
#include <QFileInfo>

namespace velto::PathIdentity {

QString standardized(const QString &path)
{
    if (path.isEmpty())
        return QString();
    return QDir::cleanPath(QDir::isAbsolutePath(path) ? path : QDir::current().absoluteFilePath(path));
}

QString canonical(const QString &path)
{
    QString existing = standardized(path);
    if (existing.isEmpty())
        return QString();
    // Resolve the longest part that exists; what follows it cannot hold a
    // link yet and is appended as written.
    QString tail;
    // With “/h/link” leading to “/data”, “/h/link/new/x.md” first moves “x.md” and then “new” into
    // the tail; “/h/link” resolves, and the result is “/data/new/x.md”.
    while (!existing.isEmpty()) {
        const QString resolved = QFileInfo(existing).canonicalFilePath();
        if (!resolved.isEmpty())
            return tail.isEmpty() ? resolved : QDir::cleanPath(resolved + u'/' + tail);
        const qsizetype slash = existing.lastIndexOf(u'/');
        // Only the root is left above this part, so nothing was resolved and the standardized path
        // is the answer.
        if (slash <= 0)
            break;
        const QString name = existing.mid(slash + 1);
        tail = tail.isEmpty() ? name : name + u'/' + tail;
        existing.truncate(slash);
    }
    return standardized(path);
}

bool sameLocation(const QString &a, const QString &b)
{
    return !a.isEmpty() && !b.isEmpty() && canonical(a) == canonical(b);
}

QStringList uniqueResolvedPaths(const QString &path)
{
    QStringList paths;
    for (const QString &form : {path, standardized(path), canonical(path)}) {
        if (!form.isEmpty() && !paths.contains(form))
            paths << form;
    }
    return paths;
}

} // namespace velto::PathIdentity
