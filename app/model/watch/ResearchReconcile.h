#pragma once

namespace velto {

class ProjectModel;

// Brings the binder's Research tree in line with the Research folder on
// disk, after files were added or moved there by another program (a file
// manager, a cloud drive, a second window).
namespace ResearchReconcile {

struct Outcome {
    int added = 0;
    int relinked = 0;
    bool changed() const { return added || relinked; }
};

// Files in the Research folder tree that no binder item names become
// Research items, in the binder folder standing for their folder on disk
// (made when missing), and are not put on boards. A Research item whose
// file is gone is pointed at an unnamed file of the same name (ignoring
// case) elsewhere in the tree, but only when that pairing is certain: one
// missing item and one such file. Hidden entries are skipped and links are
// never followed, so nothing outside the project enters it. Writes the
// manifest when something changed.
Outcome run(ProjectModel &model);

} // namespace ResearchReconcile
} // namespace velto
