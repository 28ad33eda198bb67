/*
 * Replaces a document's file with edited text once it has checked that the edit still applies. A
 * caller takes the lock with lockDocument, reads the text and the file's identity, computes the
 * edit, and calls writeLocked while still holding the lock. writeLocked compares identity first
 * and text only when that is inconclusive, then checks the path, then writes. Each check throws
 * before the write, so a refused edit leaves the file as it was.
 */
#include "VeltoCore/mcp/WorkspaceSaving.h"

#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/foundation/PathGuard.h"
#include "VeltoCore/mcp/ToolError.h"
#include "VeltoCore/mcp/VeltoMCPWorkspace.h"
#include "VeltoCore/mcp/WorkspaceServices.h"
#include "VeltoCore/text/review/CriticMarkup.h"

#include <QDir>

namespace velto::WorkspaceSaving {

QString changedOnDiskMessage()
{
    return QStringLiteral("The document changed on disk while this edit was being prepared. Nothing was written "
                          "\u2014 read it again and retry.");
}

DocumentWriteLock lockDocument(const QString &fileURL, std::chrono::milliseconds timeout)
{
    Result<DocumentWriteLock> lock = DocumentWriteLock::acquire(fileURL, timeout);
    if (!lock)
        throw ToolError{QStringLiteral("Couldn't save the document: ") + lock.error()};
    // Moved out of the result, so the caller's object becomes the holder of the lock.
    return std::move(lock).value();
}

void writeLocked(const QString &newText, const QString &fileURL, const QString &expected,
                 const std::optional<WorkspaceFiles::FileIdentity> &read, const QString &projectURL)
{
    // The single slice is a view into `expected`, which outlives the call.
    writeLocked(newText, fileURL, QList<QStringView>{QStringView(expected)}, read, projectURL);
}

void writeLocked(const QString &newText, const QString &fileURL, const QList<QStringView> &expected,
                 const std::optional<WorkspaceFiles::FileIdentity> &read, const QString &projectURL)
{
    // A file that has no identity now, for instance because it was removed, counts as changed; it
    // isn't created anew.
    const std::optional<WorkspaceFiles::FileIdentity> now = WorkspaceFiles::identityOf(fileURL);
    if (!now)
        throw ToolError{changedOnDiskMessage()};
    // An equal identity spares reading the file again.
    if (!read || *now != *read) {
        // Someone wrote without the lock, or the caller read nothing itself:
        // the edit stands only over the very text it was computed from.
        const WorkspaceFiles::FileContent file =
            WorkspaceFiles::readRegularFile(fileURL, VeltoMCPWorkspace::maxDocumentBytes);
        if (!file.ok())
            throw ToolError{changedOnDiskMessage()};
        const std::optional<QString> current = WorkspaceServices::decodeText(file.bytes);
        // Compared as text, not by how it is sliced: "ab" and "c" match a file holding "abc".
        // Bytes that no longer decode count as a change.
        if (!current || !CriticMarkup::sameText({QStringView(*current)}, expected))
            throw ToolError{changedOnDiskMessage()};
    }

    // The file must still lie inside the project, and a write never goes
    // through a symbolic link (AtomicFile refuses one).
    const QString root = QDir::cleanPath(projectURL);
    // For a file outside the root this path climbs with "..", which gives the confinement check
    // below something to refuse.
    const QString relative = QDir(root).relativeFilePath(fileURL);
    const Result<QString> target = PathGuard::confine(root, relative, PathGuard::Access::WriteFile);
    if (!target)
        throw ToolError{QStringLiteral("Couldn't save the document: ") + target.error()};
    const Status written = AtomicFile::writeText(fileURL, newText);
    if (!written)
        throw ToolError{QStringLiteral("Couldn't save the document: ") + written.error()};
}

} // namespace velto::WorkspaceSaving
