#pragma once

#include "VeltoCore/history/ProjectTemplate.h"

#include <QString>
#include <QUuid>
#include <optional>

namespace velto {

class ProjectModel;

// A new project started from outside material (a Scrivener project, a
// folder of Markdown files) from the welcome window: the template it is
// made from, the name proposed for it, and the checks before it is made.
namespace ImportedProject {

enum class Kind { scrivenerProject, markdownFolder };

// "Import Scrivener Project" or "Import Markdown Folder".
QString title(Kind kind);

// A project with one folder, "Draft", and nothing else.
ProjectTemplate importTemplate();

// The source's name without its extension, plus ".velto".
QString proposedName(const QString &source);
// The chosen path with ".velto" added unless it ends so (any case).
QString withProjectExtension(const QString &chosen);
// Why a project cannot be made there (something exists), or nothing.
std::optional<QString> refusal(const QString &destination);

// After a Markdown folder came into a new project as a folder of its
// draft folder: the draft folder takes the folder's title and its
// children, the first of them selected (the draft folder when there are
// none), and the manifest is written.
void liftIntoDraft(ProjectModel &model, const QUuid &importedFolder);

// Why nothing is imported into a new project while one is open.
QString projectOpenMessage();

} // namespace ImportedProject
} // namespace velto
