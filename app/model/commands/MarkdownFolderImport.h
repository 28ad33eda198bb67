#pragma once

#include "VeltoCore/model/BinderItem.h"

#include <QList>
#include <QString>
#include <QSet>
#include <QStringList>
#include <functional>
#include <optional>

namespace velto {

class ImportProgress;
class ProjectModel;

// A folder of Markdown files brought into the project whole: a binder
// folder mirroring its tree (sub-folders first, then documents, each in
// file-manager order; a sub-folder without Markdown makes no folder), every
// text copied into the draft folder, pictures and other files into
// Research, and ".bib" files into the Bibliography folder. The chosen
// folder is never changed. The files are read and written on the window's
// import worker.
namespace MarkdownFolderImport {

// The extensions of the texts it takes: md, markdown, mdown, mkd, txt, qmd.
bool isMarkdownName(const QString &name);
// Names it never looks at: hidden ones, "__MACOSX", "node_modules",
// "Thumbs.db", "desktop.ini".
bool isSkippedName(const QString &name);

struct Walk {
    QList<BinderItem> items; // the folder's folders, then its documents
    int documents = 0;
    QStringList bibFiles;    // absolute paths, in walk order
    QStringList otherFiles;
    QStringList written;     // the documents' files, removed when cancelled
};

// Reads the folder's tree, writing each text into the draft folder under a
// free name (`takenNames`: lower-cased names already in use). Any thread.
Walk walk(const QString &folder, const QString &project, const QString &draftFolder, QSet<QString> takenNames,
          ImportProgress &progress);

inline const QString nothingMessage =
    QStringLiteral("Nothing to import in %1 — no Markdown, figures, or .bib files found.");

// Queues the import of the folder into the manuscript folder. `done` runs
// on the main thread with the new folder's identifier (none when nothing
// was imported) once it is in the binder.
void importFolder(ProjectModel &model, const QString &folder,
                  const std::function<void(std::optional<QUuid>)> &done = {});

} // namespace MarkdownFolderImport
} // namespace velto
