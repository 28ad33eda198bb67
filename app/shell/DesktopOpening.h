#pragma once

class QWidget;

namespace velto {

class ProjectModel;

// How a project window hands links to the desktop: web and mail addresses
// go to their applications; a local file or folder opens in its default
// application only after the writer agrees in an alert over `window`
// (the project model never hands over a program or a desktop entry).
namespace DesktopOpening {

void install(ProjectModel &model, QWidget &window);

} // namespace DesktopOpening
} // namespace velto
