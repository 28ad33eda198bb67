#pragma once

#include <QString>
#include <QUuid>

namespace velto {

class ProjectModel;

// Puts a file back where a research entry expects it: a copy of the chosen
// file, at the entry's own place in the project. A file already there is
// never replaced.
namespace ResearchRelink {

enum class Outcome { restored, alreadyThere, failed, notAnEntry };

// Copies `chosen` to the entry's file and tells the writer in the window's
// notice (or its error alert when the copy fails).
Outcome restore(ProjectModel &model, const QUuid &item, const QString &chosen);

} // namespace ResearchRelink
} // namespace velto
