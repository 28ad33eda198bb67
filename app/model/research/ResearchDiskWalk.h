#pragma once

#include <QString>
#include <QStringList>

namespace velto {

// Every regular file below a folder of the project, as "/"-separated paths
// relative to it, sorted. System junk names are left out, and so are
// hidden entries (the project's own side folders, such as a script run's
// staging folder, among them); links are never followed, so a folder
// received from elsewhere that links out of the project brings nothing
// in. A folder that is itself a link, or resolves outside `project`, gives
// nothing. Any thread; touches no model.
namespace ResearchDiskWalk {

QStringList walk(const QString &project, const QString &relativeFolder = QStringLiteral("Research"));

} // namespace ResearchDiskWalk
} // namespace velto
