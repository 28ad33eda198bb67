#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace velto {

class ProjectModel;

// What compile and preview runs hand the converters of a project's
// references: one merged BibTeX file of every BibTeX source, the CSL JSON
// files beside it, the metadata value that names them for Quarto, the
// citation style and the reference document for Word output. Main thread.
namespace ConverterInputs {

// The name of the merged file in a converter's working folder.
inline const QString mergedFileName = QStringLiteral(".velto-refs.bib");

// Writes the combined BibTeX text of the project's sources to
// ".velto-refs.bib" in `folder`, or without a folder to "velto-refs-<tag>.bib"
// in the program's private scratch folder (0700, this process only), and
// answers the file. A text unchanged since this window last wrote the same
// file is not written again. None when the bibliography holds no BibTeX
// text or the file cannot be written.
std::optional<QString> mergedBibliographyFile(ProjectModel &model, const std::optional<QString> &folder = {});

// The attached CSL JSON files that exist, each passed after
// "--bibliography" beside the merged file.
QStringList cslJSONBibliographyFiles(ProjectModel &model);

// "bibliography:[…]" for Quarto's "--metadata": the merged file by its name
// alone, then the CSL JSON files by their full paths; none when empty.
std::optional<QString> bibliographyMetadataYAML(ProjectModel &model, const std::optional<QString> &mergedFile);

// The project's citation style when it names an existing file (not a
// folder), else the writer's "defaultCSL" (`defaultCSL` when given, else
// the preference), else none. An absolute path ("~" for the home folder)
// is taken as it stands, a relative one inside the project folder only.
std::optional<QString> effectiveCSLPath(const ProjectModel &model,
                                        const std::optional<QString> &defaultCSL = std::nullopt);
// The project's reference document for Word output, under the same test.
std::optional<QString> effectiveReferenceDocxPath(const ProjectModel &model);

// The temporary merged file's name for a project folder ("session" without
// one): "velto-refs-" + eight hexadecimal digits + ".bib".
QString temporaryFileName(const QString &projectFolder);
// Removes this instance's temporary merged files (at launch). Files of
// other instances and other users are never touched.
void removeTemporaryBibliographies();

} // namespace ConverterInputs
} // namespace velto
