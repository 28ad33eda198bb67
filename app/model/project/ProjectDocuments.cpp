/*
 * Answers a text lookup without opening anything: open documents come first, so unsaved edits win
 * over the file on disk.
 */
#include "app/model/project/ProjectDocuments.h"

#include "app/model/project/FileDocuments.h"

namespace velto {

QString ProjectDocuments::readText(const QUuid &id, const QString &path) const
{
    if (const std::optional<QString> open = text(id))
        return *open;
    return path.isEmpty() ? QString() : readTextFile(path).value_or(QString());
}

} // namespace velto
