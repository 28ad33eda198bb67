#pragma once

#include "VeltoCore/foundation/Result.h"
#include "VeltoCore/history/ProjectTemplate.h"

#include <QString>

namespace velto {

class ProjectModel;

// "Export Project as Template…": the open project as a template package, a
// folder "<name>.veltotemplate" holding "template.json" (the binder with the
// documents' texts and a few settings) and a copy of the project's Research
// folder. The target must end in ".veltotemplate" and lie neither in the
// project folder nor around it; an earlier package at the target goes to
// the desktop trash, never deleted.
namespace TemplateExport {

// The record written: the binder without resources, each document's
// current text, the metadata YAML and the compile card.
TemplateFile templateFile(ProjectModel &model, const QString &name);
// Why the target cannot take a package; empty when it can.
QString refusal(const QString &projectFolder, const QString &target);
// Writes the package; an error sentence for the writer on failure.
Status exportTemplate(ProjectModel &model, const QString &target);

} // namespace TemplateExport
} // namespace velto
