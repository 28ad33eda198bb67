#pragma once

#include "app/model/welcome/ImportedProject.h"

class QWidget;

namespace velto {

class ProjectModel;
class WindowManager;

// The welcome window's "Import…" entries: the writer chooses the source
// and where the new project goes; the project is made, opened, and filled
// by the import.
namespace WelcomeImport {

void newProjectFromImport(ProjectModel &model, WindowManager &windows, QWidget *window, ImportedProject::Kind kind);

} // namespace WelcomeImport
} // namespace velto
