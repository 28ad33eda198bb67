#pragma once

#include <QString>
#include <QStringList>

// What a pandoc defaults file of a project may ask for. The writer never
// typed its contents: it came with the project, and pandoc reads from it
// the same options an argument list carries. So it is held to the rule the
// extra arguments follow, entry by entry: nothing that names a file outside
// the project, runs a program, writes a file or puts raw code into the
// output (header-includes and the like). Files it names inside the project
// are allowed, and their bytes are part of what the writer's trust covers.
// A file the check cannot read with certainty (YAML beyond plain maps, lists
// and scalars, keys it does not know) is refused whole.
namespace velto::PandocDefaultsCheck {

struct Outcome {
    // One sentence per refused entry; the file is used only when empty.
    QStringList refused;
    // The files it names, relative to the project folder, that lie inside.
    QStringList namedFiles;
    // Every filter its "filters:" list runs, as written there (citeproc and
    // pandoc-crossref included), in order.
    QStringList filters;
    bool usable() const { return refused.isEmpty(); }
};

// Checks the text of a defaults file that lies at `defaultsFile` (relative
// to `projectFolder`).
Outcome check(const QString &text, const QString &projectFolder, const QString &defaultsFile);

} // namespace velto::PandocDefaultsCheck
