#pragma once

#include "VeltoCore/foundation/Result.h"
#include "VeltoCore/history/ProjectTemplate.h"

#include <QString>
#include <functional>

namespace velto {

// Lays out a new project package from a template: the package folder and
// its "Draft" folder, one file per template document (those inside the
// template's top-level "Templates" folder under "Templates/…" by their
// titles, the others in "Draft" under unique names), the template's project
// and research files, and "velto.json" with the template's binder, metadata
// and compile settings. A folder that exists and is not empty is never
// written into. The first failure ends the call with its sentence; what was
// written so far stays. A template that ships with the program gives its
// titles and skeleton text in the interface language (the folders the
// program finds by title keep their English one).
namespace NewProject {

// `openProject`, when given, opens the new package in a window afterwards.
Status createProject(const QString &destination, const ProjectTemplate &projectTemplate,
                     const std::function<void(const QString &folder)> &openProject = {});

// The manifest title of a package: its name without ".velto" (any case).
QString projectTitle(const QString &destination);

} // namespace NewProject
} // namespace velto
