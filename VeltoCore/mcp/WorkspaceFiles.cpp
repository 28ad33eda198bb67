/*
 * Turns a path into an absolute spelling by text alone, or into its real location by asking the
 * file system about links; the workspace uses the first for the roots it is given and the second
 * to check that files lie inside a project.
 */
#include "VeltoCore/mcp/WorkspaceFiles.h"

#include <QDir>
#include <QFileInfo>

namespace velto::WorkspaceFiles {

QString standardizedPath(const QString &path)
{
    QString expanded = path;
    if (expanded == QLatin1String("~"))
        expanded = QDir::homePath();
    else if (expanded.startsWith(QLatin1String("~/")))
        expanded = QDir::homePath() + expanded.mid(1);
    if (!QDir::isAbsolutePath(expanded))
        expanded = QDir::currentPath() + QLatin1Char('/') + expanded;
    return QDir::cleanPath(expanded);
}

QString resolvedPath(const QString &path)
{
    const QString clean = QDir::cleanPath(path);
    // Resolve the longest existing prefix and append the rest unchanged.
    QString existing = clean;
    QString rest;
    while (!existing.isEmpty()) {
        const QString canonical = QFileInfo(existing).canonicalFilePath();
        if (!canonical.isEmpty())
            return QDir::cleanPath(rest.isEmpty() ? canonical : canonical + QLatin1Char('/') + rest);
        const qsizetype slash = existing.lastIndexOf(QLatin1Char('/'));
        if (slash <= 0)
            break;
        const QString last = existing.mid(slash + 1);
        // For /p/new/a.md where only /p exists, the loop takes off a.md, then new, so rest grows
        // from the front to new/a.md and is joined to the real /p.
        rest = rest.isEmpty() ? last : last + QLatin1Char('/') + rest;
        existing = existing.left(slash);
    }
    return clean;
}

QString sizeText(qint64 bytes)
{
    return QString::number(double(bytes) / (1024.0 * 1024.0), 'f', 1) + QStringLiteral(" MB");
}

} // namespace velto::WorkspaceFiles
