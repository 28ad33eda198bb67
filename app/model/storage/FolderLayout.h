#pragma once

#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/model/BinderItem.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace velto {

class CloudDriveProbe;
class DocumentStore;
class ProjectFolderScan;

// One document file that changed place in the project folder (paths
// relative to the project folder).
struct MovedDocument {
    QUuid id;
    QString from;
    QString to;
    friend bool operator==(const MovedDocument &, const MovedDocument &) = default;
};

using MovedPair = std::pair<QString, QString>;

// What a layout pass changed besides the files it moved: the links it
// rewrote in other documents (each file's text before and after), the board
// items it relinked and the Lua filter list it remapped. A failed manifest
// write puts all of it back.
struct LayoutJournal {
    struct Rewrite {
        QUuid id;
        QString path;
        QString before;
        QString after;
    };
    QList<Rewrite> rewrites;
    QList<MovedPair> boardPairs;
    std::optional<QStringList> luaFiltersBefore;
    bool isEmpty() const { return rewrites.isEmpty() && boardPairs.isEmpty() && !luaFiltersBefore; }
};

// What the layout pass works on: the project model's binder and the few of
// its services that follow a move.
struct LayoutContext {
    QString projectFolder;
    BinderItem *root = nullptr;
    QString draftFolderName = QStringLiteral("Draft");
    std::optional<QUuid> journalFolderID;
    DocumentStore *documents = nullptr;
    CloudDriveProbe *cloud = nullptr;
    QStringList *luaFilterPaths = nullptr;
    // The window's error alert.
    std::function<void(const QString &message)> presentError;
    std::function<void()> invalidateTreeIndex;
    // Board items whose file name is a moved old path take the new one (and
    // the boards are saved); optional.
    std::function<void(const QList<MovedPair> &pairs)> relinkBoardItems;
    // Views re-read document texts.
    std::function<void()> advanceEditTicker;
    // Receives what the pass changed besides moving files; optional.
    LayoutJournal *journal = nullptr;
    // A walk of the project's document folders made for this write, which
    // answers for the files the binder names; optional.
    ProjectFolderScan *scan = nullptr;
    // Where the documents are that a pass left as they are because their
    // files are missing (absolute): the same binder needs a pass again
    // once one of them is back.
    QStringList leftUnplaced;
};

namespace ProjectFiles {
class ConfinementCache;
}

// A file the pass will rename: its item, where it is and where it goes
// (absolute paths, and the relative names the binder keeps).
struct PlannedMove {
    QUuid id;
    QString title;
    QString from;
    QString to;
    QString oldPath;
    QString newPath;
};

// What a look over a copy of the binder found a pass would do, in walk
// order: made on a worker (see planFolderLayout), so that the window's
// thread does only that (see applyFolderLayout) instead of placing every
// document of a large binder again.
struct LayoutPlan {
    struct Step {
        // A download to start, a place outside the project to tell of, or
        // a file to move (or to write from its open text).
        enum class Kind { download, outside, place };
        Kind kind = Kind::place;
        QUuid id;
        QString title;
        QString url;    // where the file is (absolute)
        QString target; // where it goes (absolute)
        QString oldPath;
        QString newPath;
        bool fileExists = false;
    };
    std::vector<Step> steps;
    // The documents whose files a rewrite of links after the moves reads:
    // every one with something at its place, and every one a step names,
    // in binder order (Trash included: where they end decides).
    struct LinkFile {
        QUuid id;
        QString path;
    };
    std::vector<LinkFile> linkFiles;
    // False when the look stopped at more steps than a plan holds: then the
    // whole pass runs instead.
    bool complete = true;
    // The documents the look left as they are, their files missing (see
    // LayoutContext::leftUnplaced).
    QStringList leftUnplaced;
    // From this many steps on, the look stops.
    static constexpr size_t largestPlan = 64;
};

// State of one layout pass.
struct LayoutPass {
    std::shared_ptr<ProjectFiles::ConfinementCache> confinement;
    // Renames decided but not yet made: the pass decides every place first
    // (its view of the folders follows as if each had been made) and makes
    // them together, folder by folder (see finishMoves).
    std::vector<PlannedMove> plannedMoves;
    IdSet seenItemIDs; // identifiers from the manifest: a seeded hash
    QSet<QString> takenPaths;
    QList<MovedPair> movedPairs;
    QList<MovedDocument> movedDocuments;
    // The items' new file names, written into the binder in one walk once
    // the pass is through (a search of the tree per moved file would make
    // moving every file of a large binder quadratic).
    IdTable<QString> newFileNames;
    // Folders the pass made or found in place for the files it moved.
    QSet<QString> readyFolders;
    bool changed = false;
    // A look ahead (see layoutWanted) instead of a pass: nothing is moved,
    // written, made or told; `wanted` is set where a pass would do any of
    // it. The identifiers of the documents open with a text of their own.
    const IdSet *openTexts = nullptr;
    bool wanted = false;
    // With openTexts: what a pass would do is written here, and the look
    // goes on to the end of the binder.
    LayoutPlan *plan = nullptr;
};

// Document files live where their binder place says, named after their
// titles. Main thread.
namespace FolderLayout {

// Moves every document file to the folder and name its binder place and
// title give, repairs references to moved files and removes folders left
// empty. The moves made, in walk order.
QList<MovedDocument> normalizeFolderLayout(LayoutContext &context);

// Whether normalizeFolderLayout would move or write a file, start a
// download or tell the writer of a document it cannot place; `openTexts`
// are the documents whose open text a pass would write (the context's
// documents are not asked). Reads the disk only, through `context.scan`
// when given: any thread, over a copy of the binder. A large binder's
// writes ask this on a worker and leave the pass out when it says no.
bool layoutWanted(LayoutContext &context, const IdSet &openTexts);

// The same look, to the end of the binder: every step the pass would take,
// found as the pass would find it over the same binder and folders (its
// view of the folders follows the moves it plans). Any thread, over a copy.
LayoutPlan planFolderLayout(LayoutContext &context, const IdSet &openTexts);

// Takes the plan's steps over the binder it was made from, then does what
// normalizeFolderLayout does after its walk (the moves, the new names, the
// links, the Lua filters, the empty folders): its result for that binder,
// with no walk of the whole binder on this thread. Main thread.
QList<MovedDocument> applyFolderLayout(const LayoutPlan &plan, LayoutContext &context);

// Where the pass places the documents that are children of `parentID` in
// `root` (the root's identifier, or one the binder lacks: the top level): the folder
// relative to the project folder, and whether their names always carry the
// identifier's fragment. A new document written there, at the name the pass
// would give it, is one the pass leaves where it is.
struct DocumentPlace {
    QString folder;
    bool alwaysAddFragment = true;
};
// (`context` gives the project folder, the draft folder's name and the journal.)
DocumentPlace placeOfChildren(const BinderItem &root, const QUuid &parentID, const LayoutContext &context);

// Places one binder item's file (see normalizeFolderLayout): the rename
// waits in `pass` for finishMoves, and its new file name then for
// applyNewFileNames.
void syncDocumentFileName(const BinderItem &item, const QString &folder, bool alwaysAddFragment, LayoutPass &pass,
                          LayoutContext &context);

// Makes the renames the pass planned, each never over anything already at
// its new place, under the write lock of the folder it leaves. The folders'
// renames run side by side on a few threads unless one file takes a name
// another leaves; what was made is recorded in the pass in planning order,
// and a rename that failed is told and leaves its file where it was.
void finishMoves(LayoutPass &pass, LayoutContext &context);

// Puts moved files back where they were and the items' file names with
// them, newest move first: used when the manifest naming the new places
// could not be written, so the file on disk and the binder stay in step.
void rollBackMoves(const QList<MovedDocument> &moves, LayoutContext &context);

// Writes the new file names a pass gathered into the binder, each into the
// first item carrying its identifier, in one walk of the tree.
void applyNewFileNames(const IdTable<QString> &names, LayoutContext &context);
// The same, and everything else the pass journaled: rewritten links (a file
// only while it still holds the rewritten text), board items and the Lua
// filter list.
void rollBack(const QList<MovedDocument> &moves, const LayoutJournal &journal, LayoutContext &context);

// A file name no other item uses and no file occupies, in the draft folder.
QString uniqueFileName(const QString &title, const QUuid &id, const QString &extension, bool alwaysAddFragment,
                       const LayoutContext &context);

// Whether a candidate path is another item's in this pass, or holds
// anything on disk (as the pass's view of the folders tells).
bool isLayoutPathTaken(const QString &candidate, const QString &currentPath, const QSet<QString> &takenPaths,
                       const QString &projectFolder, const ProjectFiles::ConfinementCache &files);

// Replaces every occurrence of each old path by its new path, all at once
// (see MovedPathRewriter, which serves many texts); nothing when no pair
// applied.
std::optional<QString> rewriteMovedPaths(const QString &text, const QList<MovedPair> &pairs);
// The pairs plus their percent-encoded forms, as links write them.
QList<MovedPair> linkPairs(const QList<MovedPair> &pairs);

void removeEmptySubfolders(const QString &folder, CloudDriveProbe &cloud);
void removeUnusedStandardFolders(const LayoutContext &context);

// A title made safe as a file or folder name: direction controls and other
// invisible characters dropped (Unicode::withoutInvisibleControls), "/" and
// ":" become "-", trimmed, "Untitled" when nothing is left.
QString safeTitle(const QString &title);
// The same for a folder, where "." and ".." would name another folder and
// become "Untitled" too.
QString safeFolderTitle(const QString &title);

} // namespace FolderLayout
} // namespace velto
