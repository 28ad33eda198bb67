#pragma once

#include <QString>
#include <QUuid>
#include <optional>

namespace velto {

class ProjectModel;

namespace ProjectDocumentFiles {

// The binder item whose file is `path` (compared with links resolved), so
// a document file opened from outside (the desktop's search, the file
// manager) selects its item; none when no item has that file.
std::optional<QUuid> itemForFile(const ProjectModel &model, const QString &path);

} // namespace ProjectDocumentFiles
} // namespace velto
