#pragma once

#include <QString>

// The names the program writes into a project's files in English and reads
// back by that spelling: the built-in statuses, the label colours and the
// labels of the snapshots the program takes on its own, the built-in section
// types. The files keep the
// English name (another writer's program, in another language, reads the
// same file); a window shows it in the writer's language. A name the writer
// gave is shown as it was written.
namespace velto::ShownNames {

QString status(const QString &stored);
QString labelColour(const QString &colour);
QString snapshotLabel(const QString &stored);
// The built-in section types by their own name ("Container", not the
// choice "Container (No Heading)").
QString sectionType(const QString &stored);

} // namespace velto::ShownNames
