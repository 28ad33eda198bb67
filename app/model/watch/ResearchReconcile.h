#pragma once

#include <QString>
#include <QStringList>
#include <QUuid>
#include <functional>

namespace velto {

class ProjectModel;

// Brings the binder's Research tree in line with the Research folder on
// disk, after files were added, moved or renamed there by another program
// (a file manager, a cloud drive, a second computer), without ever moving
// or deleting a file:
// - a file under "Research" that no binder item names (and no board uses)
//   gets a resource entry, in binder folders standing for its disk folders
//   (made when missing);
// - an entry whose file is gone is pointed at an unnamed file of the same
//   name (any letter case) elsewhere in the tree, when the pairing is
//   certain: it is the only missing entry of that name and the file the
//   only new file of that name; links in documents and on boards follow;
// - entries of system junk files leave the binder (their files stay);
// - entries that name one file are merged into the one with notes or a
//   synopsis (else the one whose identifier sorts first).
// Main thread; only the disk walk of the scheduled form runs elsewhere.
namespace ResearchReconcile {

struct Outcome {
    int added = 0;
    int relinked = 0;
    bool removed = false; // junk or duplicate entries left the binder
    // Entries added plus entries relinked.
    int count() const { return added + relinked; }
    bool changed() const { return added || relinked || removed; }
};

// Walks "Research" now and reconciles; with `select`, the last entry
// added or relinked becomes the selection. Writes the manifest when
// anything changed.
Outcome run(ProjectModel &model, bool select = false);
// The same with a disk list (ResearchDiskWalk) taken earlier.
Outcome runWithDisk(ProjectModel &model, const QStringList &diskList, bool select = false);

// The folder chain below the Research folder with these titles, outermost
// first, made where missing (the Research folder too); its innermost
// folder's identifier. Writes no manifest.
QUuid folderChain(ProjectModel &model, const QStringList &titles);

// Merges entries that name one file (compared composed and lower-cased).
// The selection of a removed entry moves to the one kept; removed entries
// are recorded as deleted. True when any left. Writes no manifest.
bool mergeDuplicates(ProjectModel &model);

// Walks the project's Research folder off the main thread and then
// reconciles, unless the window meanwhile shows another project (or the
// same one opened again). `done` runs afterwards on the main thread.
void schedule(ProjectModel &model, const std::function<void(const Outcome &)> &done = {});

} // namespace ResearchReconcile
} // namespace velto
