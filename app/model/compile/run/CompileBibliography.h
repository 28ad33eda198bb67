#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace velto {

class ProjectModel;

// What a compile hands the converters of the project's bibliography and
// citation style, and the project files it names by path (the Word
// template, a defaults file). Main thread: reads the project model and its
// open documents.
namespace CompileBibliography {

// ".velto-refs.bib": the merged bibliography's name inside a project folder.
inline const QString mergedFileName = QStringLiteral(".velto-refs.bib");

// The project's bibliography files that exist: its ".bib" documents, then
// the attached outside files.
QStringList bibliographyFiles(ProjectModel &model);
// Those of them that are CSL JSON (".json").
QStringList cslJSONBibliographyFiles(ProjectModel &model);
// Every BibTeX source of the project (unsaved edits of open documents
// included) joined into one file: ".velto-refs.bib" in `folder`, or, without
// one, "velto-refs-<8 hex digits of the project path>.bib" in the private
// temporary folder. The file is not written again while it holds the same
// text. None when the project has no BibTeX text or the write fails; a
// ".velto-refs.bib" that is a link or leads out of the folder is never
// written through.
std::optional<QString> mergedBibliographyFile(ProjectModel &model, const std::optional<QString> &folder);

// A path setting as a file: absolute as given, relative under the project
// folder; only when a file (not a folder) exists there.
std::optional<QString> resolveProjectPath(ProjectModel &model, const std::optional<QString> &path);
// The project's citation style when its file exists, else the application
// default "defaultCSL" when that exists; none (pandoc's Chicago) otherwise.
std::optional<QString> effectiveCSLPath(ProjectModel &model, const QString &defaultCSL);
// The project's reference Word document when its file exists.
std::optional<QString> resolvedReferenceDocxPath(ProjectModel &model);

} // namespace CompileBibliography
} // namespace velto
