#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace velto {

class ProjectModel;

// The citation style and the Word template of a project, as the compile
// window's Style tab offers them: the labels its pickers show, the files of
// the project folder to choose from, and the choices themselves, stored in
// the project's settings (the style also counts as an edit). The panels
// and the download of a common style belong to the window. Main thread.
namespace StyleChoices {

// The effective style's file name; "pandoc default (Chicago)" without one.
QString cslDisplayLabel(ProjectModel &model, const QString &defaultCSL);
// The application default's file name when "defaultCSL" names a file.
std::optional<QString> cslFileDisplayName(const QString &defaultCSL);
// The first picker entry: "App default (<name>)" or "pandoc default (Chicago)".
QString clearStyleLabel(const QString &defaultCSL);
// The ".csl" / ".docx" files directly in the project folder, by name.
QStringList projectCSLFiles(ProjectModel &model);
QStringList projectWordTemplates(ProjectModel &model);
// The template's file name (with " (missing)" when it is gone), or
// "pandoc default styles".
QString referenceDocxLabel(ProjectModel &model);

// A chosen file with the right extension (any case) becomes the project's
// choice and the manifest is saved; false (nothing changes) otherwise.
bool chooseCSLFile(ProjectModel &model, const QString &path);
bool chooseWordTemplate(ProjectModel &model, const QString &path);
void clearCSL(ProjectModel &model);
void clearWordTemplate(ProjectModel &model);
// An installed common style made the project's: copied into the project
// folder unless a file of its name is there already (that one is used as it
// is); the installed file itself when the copy fails or there is no folder.
void adoptInstalledStyle(ProjectModel &model, const QString &installedFile);

} // namespace StyleChoices
} // namespace velto
