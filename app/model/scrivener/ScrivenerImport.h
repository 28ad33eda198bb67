#pragma once

#include "VeltoCore/model/BinderItem.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

namespace velto {

class ImportProgress;
class ProjectModel;

// A whole Scrivener project (a ".scriv" package) brought into a project:
// its texts as Markdown documents, its research files copied into
// "Research/<name>", with synopses, labels, statuses and compile flags.
// Into an open project the draft becomes a folder of the draft folder and
// the research a folder of Research; into a project made for the import,
// Scrivener's draft becomes the project's own draft folder. The package is
// read and the files written on a worker with progress and Cancel (a
// cancelled import leaves neither files nor binder entries); the binder
// changes on the main thread. A damaged package brings what can be read
// and says what was left out; nothing outside the package is read.
namespace ScrivenerImport {

// What the main thread needs of the project, taken when the import starts.
struct Destination {
    QString project;
    QString draftFolder;
    QSet<QString> binderFileNames; // lower-cased bare names
};

struct Outcome {
    QString scrivenerName;
    QString error; // a sentence; nothing is placed
    // Each draft-side top-level node's type and what it became, in order.
    QList<std::pair<QString, std::optional<BinderItem>>> draft;
    QList<BinderItem> research;
    int converted = 0;
    int copied = 0;
    int skipped = 0;
    QStringList linkedOnly;
    bool cancelled = false;
};

Destination destination(ProjectModel &model);

// How many texts pandoc converts at once: one per processor, two to eight.
int conversionThreads();

// The worker's part: reads the package, copies and converts.
Outcome run(const QString &package, const Destination &destination, const QString &pandocPath,
            ImportProgress &progress, int parallel = conversionThreads());

// The main thread's part: places the items, selects the result, writes the
// manifest, reloads the bibliography and says what was imported.
void apply(ProjectModel &model, const Outcome &outcome, bool newProject);

// The closing message; empty when the import only brought documents.
QString summary(const Outcome &outcome);

// Queues the import of a package chosen by the writer. Tells the writer
// when there is no project to import into.
void importPackage(ProjectModel &model, const QString &package, bool newProject);

// Said when no project is open to import into.
QString noProjectMessage();

} // namespace ScrivenerImport
} // namespace velto
