#pragma once

#include <QList>
#include <QString>
#include <QUuid>

namespace velto {

class ProjectModel;

// Files dragged in from outside, copied into the project's Research tree.
namespace ResearchFileImport {

struct Outcome {
    QList<QUuid> added;  // the new binder items, in the order of the files
    QStringList skipped; // file names that could not be copied
    QStringList alreadyIn; // entries that already held a file's bytes
};

// Copies each file (a folder with what it holds) as new files into the
// folder on disk that stands for the Research row `anchor` (a folder
// row, else the folder that holds it), under names not yet used there,
// adds a resource item for each beside or inside the anchor, selects the
// first one and writes the manifest. Files are copied, never linked: a
// dropped link contributes the file it names, and links met inside a
// dropped folder are left out, so nothing outside what the writer dropped
// enters the project. A destination that would resolve outside the project
// is refused. A file whose bytes an entry of Research already holds is not
// copied: the writer is told where it is ("Already in Research as …"),
// and that entry is selected when nothing new came in. Failures are
// reported to the writer in one sentence.
Outcome importFiles(ProjectModel &model, const QStringList &paths, const QUuid &anchor);

} // namespace ResearchFileImport
} // namespace velto
