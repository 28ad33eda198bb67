#pragma once

#include <QList>
#include <QString>
#include <QUuid>
#include <optional>

namespace velto {

class ProjectModel;

// Importing one Markdown file into the binder, cut into documents at its
// headings (see MarkdownSections): not at all (split level 0), at the first
// one, two or three levels, or at every heading (9). Sub-sections may become
// child documents of their section.
namespace MarkdownImport {

// The folder new items go under: the first top-level folder that is not
// Research, Bibliography, Templates or Trash (a Journal folder only when it
// is compiled); none means the binder's top level.
std::optional<QUuid> landingFolder(const ProjectModel &model);

// Reads the file and adds it to the project: one document, or a folder
// titled after the file with a "Front Matter" document for the opening
// text and one document per section. Selects the result and saves the
// manifest. A file that cannot be read is told in the window's alert and
// adds nothing.
void importFile(ProjectModel &model, const QString &path, int splitLevel, bool nested);

} // namespace MarkdownImport
} // namespace velto
