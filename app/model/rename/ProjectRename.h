#pragma once

#include "VeltoCore/foundation/Result.h"

#include <QString>

#include <functional>
#include <optional>

namespace velto {

class ProjectModel;

// What a rename asks of the window; each is optional.
struct RenameHooks {
    // Project window: write the manifest now, close every open document
    // (false when some text could be neither saved nor kept: nothing is
    // renamed then), open the project folder at a path (afresh).
    std::function<void()> writeManifest;
    std::function<bool()> closeAllDocuments;
    std::function<void(const QString &folder)> openProject;
    // Single-file window: save everything, open a file (afresh).
    std::function<void()> saveAll;
    std::function<void(const QString &file)> openSingleFile;
    // Asks the writer for access to a folder the system refused; true when
    // granted for that folder (or one above it).
    std::function<bool(const QString &folder)> requestFolderAccess;
    // The move itself; unset means FileMoves::moveNoReplace (tests stand in
    // a refusal, which root never meets).
    std::function<Status(const QString &from, const QString &to, int *errorCode)> move;
};

// Renaming what a window shows, in place in the same parent folder, never
// over an existing file or folder. After the move the window opens the new
// location afresh; after a failure it reopens the old one, so it never
// stays with its documents closed. Refusals and failures go to the
// window's alert.
namespace ProjectRename {

enum class Outcome {
    Unchanged, // nothing to do: no folder or file, an empty or equal name
    Refused,   // a bad or taken name; nothing was touched
    Renamed,
    Failed,    // the move failed after the documents were closed
};

// Why a trimmed name cannot name a project or a file: "/", ":", NUL and
// control characters, and the names "." and "..". Nothing when it can.
std::optional<QString> nameProblem(const QString &trimmedName, bool forProject);

// The file name a single file gets for a typed name: a name ending in
// ".md", ".markdown", ".txt" or ".typ" (any case) keeps it, any other gets
// the current extension added.
QString singleFileName(const QString &trimmedName, const QString &currentExtension);

// True for the system's refusal of access (EACCES, EPERM).
bool isPermissionError(int errorCode);

Outcome renameProject(ProjectModel &model, const QString &newName, const RenameHooks &hooks);
Outcome renameFile(ProjectModel &model, const QString &newName, const RenameHooks &hooks);

} // namespace ProjectRename

} // namespace velto
