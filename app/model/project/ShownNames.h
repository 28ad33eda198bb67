#pragma once

#include <QString>

namespace velto {
struct BinderItem;
}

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

// The title a window shows for `item` of the binder under `root`: a folder
// the program made and finds by its English title (the top-level Research,
// Bibliography, Templates and Trash, the journal, the draft folder as a new
// project or an import names it) in the writer's language while its title
// is still that one; every other title, and a name the writer gave, as
// stored.
QString binderTitle(const BinderItem &item, const BinderItem &root);
// The title to keep when the writer renames `item` to `typed`: the stored
// English title when `typed` is the name the window shows for it, so
// confirming the shown name changes nothing in the project's files.
QString typedBinderTitle(const BinderItem &item, const BinderItem &root, const QString &typed);

} // namespace velto::ShownNames
