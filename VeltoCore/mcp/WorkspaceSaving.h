#pragma once

#include "VeltoCore/foundation/DocumentWriteLock.h"
#include "VeltoCore/mcp/WorkspaceFiles.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <chrono>
#include <optional>

// Writing a document's new text over its file, for the writing tools. The
// caller holds the document's write lock (DocumentWriteLock) from before it
// read the text until this returns, so no cooperating writer can come in
// between; a writer that ignores the lock is still caught by comparing the
// file's identity, and then its text, with what was read.
namespace velto::WorkspaceSaving {

// "The document changed on disk while this edit was being prepared. ..."
QString changedOnDiskMessage();

// The write lock of the document at `fileURL`, waited for `timeout` at most;
// throws ToolError ("Couldn't save the document: " and why) when another
// writer keeps it.
DocumentWriteLock lockDocument(const QString &fileURL, std::chrono::milliseconds timeout);

// Writes `newText` as UTF-8 over `fileURL`, which must still lie inside the
// project folder and not be a symbolic link. `read` is the identity of the
// file when `expected` was read from it; when the file is no longer that
// file (or `read` is nothing), its text is read again and must equal
// `expected`. Throws ToolError with the changed-on-disk sentence or
// "Couldn't save the document: " and the reason; writes nothing then.
void writeLocked(const QString &newText, const QString &fileURL, const QString &expected,
                 const std::optional<WorkspaceFiles::FileIdentity> &read, const QString &projectURL);
// The same with the expected text given as slices spelling it (a document
// edited in place keeps its old text only that way).
void writeLocked(const QString &newText, const QString &fileURL, const QList<QStringView> &expected,
                 const std::optional<WorkspaceFiles::FileIdentity> &read, const QString &projectURL);

} // namespace velto::WorkspaceSaving
