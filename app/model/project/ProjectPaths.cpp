#include "app/model/project/ProjectPaths.h"

#include <QDir>
#include <QFileInfo>

namespace velto::ProjectPaths {

QString standardized(const QString &path)
{
    if (path.isEmpty())
        return path;
    return QDir::cleanPath(path);
}

QString resolved(const QString &path)
{
    const QString clean = standardized(path);
    const QString canonical = QFileInfo(clean).canonicalFilePath();
    return canonical.isEmpty() ? clean : standardized(canonical);
}

QStringList uniqueResolvedPaths(const QString &path)
{
    QStringList forms;
    for (const QString &form : {path, standardized(path), resolved(path)}) {
        if (!forms.contains(form))
            forms.append(form);
    }
    return forms;
}

} // namespace velto::ProjectPaths

namespace velto::ProjectPaths {

QString confinedFile(const QString &projectFolder, const QString &fileName)
{
    if (projectFolder.isEmpty() || fileName.isEmpty())
        return QString();
    const QString root = standardized(projectFolder);
    QString candidate;
    if (fileName.startsWith(u'/')) {
        candidate = standardized(fileName);
    } else {
        for (const QString &part : fileName.split(u'/')) {
            if (part == QLatin1String(".."))
                return QString();
        }
        candidate = standardized(root + u'/' + fileName);
    }
    if (!candidate.startsWith(root + u'/'))
        return QString();
    // A link on the way may point anywhere: judge where it really leads.
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    QString existing = candidate;
    while (!existing.isEmpty() && !QFileInfo::exists(existing) && existing != root)
        existing = QFileInfo(existing).path();
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    if (!canonicalRoot.isEmpty() && !canonical.isEmpty() && canonical != canonicalRoot
        && !canonical.startsWith(canonicalRoot + u'/'))
        return QString();
    return candidate;
}

} // namespace velto::ProjectPaths
