#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace velto {

struct BinderItem;
class CloudFileProbe;
class ProjectFolderScan;
class ProjectModel;

// Files in the project's document folders that no binder item refers to
// are moved, never deleted, into ".velto-trash" under their path relative
// to the project folder: automatically once per opening ("Draft" and
// "Content") and by the "Clean Up Unused Files…" command (also "Research").
namespace OrphanFiles {

inline constexpr char16_t trashFolderName[] = u".velto-trash";
// More files than this at once are moved only after the writer agreed.
constexpr int confirmationThreshold = 10;

struct Options {
    // The command (true) or the automatic pass after opening (false).
    bool interactive = false;
    // The automatic pass runs only when the manifest on disk matches the
    // binder: no save pending and the last write succeeded. Otherwise a
    // document whose move the manifest has not recorded yet would look
    // unused.
    bool manifestWriteSettled = true;
    // Paths (relative to the project folder) of documents that a manifest
    // write moved and has not yet saved; never moved to the trash.
    QStringList protectedPaths;
    // Paths (relative to the project folder) that another copy of the
    // project still holds as documents: a synced working copy's server
    // may send the binder that names them after the documents themselves
    // (another writer's program renames a file first and sends its binder
    // next), so they are not unused. Asked only of the files that would
    // move; none keeps nothing back.
    std::function<bool(const QString &relative)> heldElsewhere;
    // Asked with the number of files before more than confirmationThreshold
    // files are moved; none or false moves nothing.
    std::function<bool(int count)> confirmMany;
    // Tells cloud placeholders apart; the platform probe when null.
    CloudFileProbe *probe = nullptr;
    // A walk of the project's document folders that the caller made just
    // before (a manifest write, for its layout pass); the pass makes its own
    // when null or when it lacks a folder the pass looks through.
    ProjectFolderScan *scan = nullptr;
    // Told how many documents of the binder have no file: while any has
    // none, no file is moved (an unused file may be one of theirs, renamed
    // or moved by another program).
    int *documentsWithoutFile = nullptr;
};

// Moves the unused files and answers how many were moved.
int pruneOrphanFiles(ProjectModel &model, const Options &options);

// The same pass in two steps, so that the long look through a large binder
// runs on a worker: the files found unused in a copy of the binder (any
// thread; `fileOf` gives an item's file as the model does, `scan` may be
// null or lack a folder, then the look walks the folders itself), and
// their move, which asks the cloud probe and `heldElsewhere` of each
// (the thread of `options`' callbacks).
struct Found {
    struct Move {
        QString source;
        QString relative;
    };
    int withoutFile = 0;
    bool anyReferenced = false;
    // Files no item names, before the probe and `heldElsewhere` are asked.
    QList<Move> moves;
    QString projectPath;
    QStringList scanned;
};
Found findUnused(const BinderItem &root, const QString &project, bool interactive, const ProjectFolderScan *scan,
                 const std::function<QString(const BinderItem &)> &fileOf, const QStringList &protectedPaths);
int moveUnused(const Found &found, const Options &options);

// The menu command: brings the Research folder of the binder in line with
// the disk first (`reconcileResearch`, when given), moves the unused files,
// saves the manifest and tells the writer the outcome.
void cleanUpUnusedFiles(ProjectModel &model, const std::function<void()> &reconcileResearch,
                        const std::function<bool(int count)> &confirmMany = {});

// The notice text after moving `count` files.
QString movedNotice(int count);
// The notice when nothing was moved because `count` documents have no file.
QString keptForMissingNotice(int count);

// Removes the empty folders below `folder` (never `folder` itself).
void removeEmptySubfolders(const QString &folder);

} // namespace OrphanFiles

} // namespace velto
