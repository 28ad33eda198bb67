#pragma once

#include <QString>

namespace velto {
class ProjectModel;
}

// Where a file panel opens, so that none opens in the folder the program
// happened to be started from: beside the project (or single file) a
// window shows, else in the home folder; a new project's panel in the
// home folder. Plain rules, main thread.
namespace velto::PanelFolders {

// The folder holding the window's project or single file; the home folder
// for a window without one, or when that folder is gone.
QString besideProject(const ProjectModel *model);
// Where a new project is proposed.
QString forNewProject();
// `name` in `folder`: a panel's proposed file. A name that is already a
// path stays as it is.
QString proposedPath(const QString &folder, const QString &name);

} // namespace velto::PanelFolders
