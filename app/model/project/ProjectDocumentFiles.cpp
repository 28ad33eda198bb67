/*
 * Walks the binder in order and resolves each document's file on disk until one has the wanted
 * canonical path.
 */
#include "app/model/project/ProjectDocumentFiles.h"

#include "app/model/project/ProjectModel.h"

#include <QFileInfo>

namespace velto::ProjectDocumentFiles {

std::optional<QUuid> itemForFile(const ProjectModel &model, const QString &path)
{
    const QString wanted = QFileInfo(path).canonicalFilePath();
    // A missing file has an empty canonical path; without this exit it would match an item whose
    // own file is missing.
    if (wanted.isEmpty())
        return std::nullopt;
    for (const auto &[item, depth] : model.root().flattened(0)) {
        if (item.isFolder || !item.fileName)
            continue;
        const QString file = model.fileURL(item);
        if (!file.isEmpty() && QFileInfo(file).canonicalFilePath() == wanted)
            return item.id;
    }
    return std::nullopt;
}

} // namespace velto::ProjectDocumentFiles
