#pragma once

#include "VeltoCore/foundation/Result.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <functional>
#include <optional>
#include <utility>

namespace velto {

class ManifestPersistence;
class ProjectModel;

// Renames the file of a resource item (a figure, a PDF) in its folder while
// its binder title stays: the typed name is cleaned into a name that is safe
// in LaTeX and links, made free in the folder, and the file moves there
// without ever replacing another. Links to the old path in documents and on
// boards, and the manifest, follow; when any of those writes fails, every
// step is undone and the file keeps its name. Main thread.
namespace ItemFileRename {

// The file name a typed name gives: trimmed; its own extension (lower case)
// when it has 1 to 5 ASCII letters or digits, else the current one; the
// stem cleaned of characters that break LaTeX or links; "_V2", "_V3", ...
// when the name is taken in `folderEntries` (ignoring case). Nothing for a
// blank name.
std::optional<QString> cleanedFileName(const QString &typed, const QString &currentName,
                                       const QStringList &folderEntries);

// Why a file name cannot be used as one entry of a folder ("/", NUL and
// control characters, "." and "..", longer than the file system allows);
// nothing when it can.
std::optional<QString> nameProblem(const QString &fileName);

using MovedPair = std::pair<QString, QString>;

// One document whose links were rewritten, to put back when a later step
// fails.
struct LinkRewrite {
    QUuid id;
    QString path; // empty for an open document, changed in memory
    QString before;
    QString after;
};
struct LinkJournal {
    QList<LinkRewrite> rewrites;
    QStringList failures; // documents that could not be changed, as sentences
};

// Every binder document that links to an old project-relative path (plain
// or percent-encoded) takes the new one: open documents in memory (unsaved
// edits kept), the others in their files.
void followLinks(ProjectModel &model, const QList<MovedPair> &pairs, LinkJournal &journal);
// Puts back each rewrite while the document still holds what was written,
// so a change made since by someone else is kept.
void restoreLinks(ProjectModel &model, const LinkJournal &journal);
// Board objects that show a moved file follow it: through `hook` when
// given, else on the boards of the model's project.
void relinkBoards(ProjectModel &model, const QList<MovedPair> &pairs,
                  const std::function<void(const QList<MovedPair> &pairs)> &hook = {});

// What the rename asks of the window; each is optional.
struct Hooks {
    // Writes the manifest now and answers whether it reached the disk.
    // Unset: the model's manifest service, taken as written.
    std::function<bool()> writeManifest;
    // Board objects linking to an old project-relative path take the new
    // one. Unset: the boards of the model's project.
    std::function<void(const QList<MovedPair> &pairs)> relinkBoards;
    // The move itself; unset means FileMoves::moveNoReplace.
    std::function<Status(const QString &from, const QString &to)> move;
};

// A manifest write through the window's persistence that answers whether
// the new copy reached the disk.
std::function<bool()> checkedManifestWrite(ManifestPersistence &persistence);

enum class Outcome {
    Unchanged, // nothing to do: no such resource, a blank or unchanged name
    Renamed,
    Failed,    // refused or undone; the writer was told why
};

// Renames the file of item `id` after the name the writer typed (as typed:
// it is trimmed here). Success shows the notice "File renamed to <name>".
Outcome renameItemFile(ProjectModel &model, const QUuid &id, const QString &typed, const Hooks &hooks = {});

} // namespace ItemFileRename
} // namespace velto
