/*
 * Saves one document's text to a file that other programs may also be writing. Disk copies are
 * recognised by digest: the bytes found decide whether the save goes ahead, first preserves what
 * is there, or hands it back for merging. A failed save can then fall back to a recovery copy,
 * attempted only after the locked write has returned. Clean-up of stray files uses the same lock
 * and digest comparison before it deletes anything.
 */
#include "app/model/storage/DocumentWrite.h"

#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/foundation/DocumentWriteLock.h"
#include "app/model/storage/DocumentHooks.h"
#include "app/model/storage/StorageFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace velto {

DocumentWriteOutcome writeDocument(const DocumentWriteRequest &request)
{
    // The kind starts as failed, so the early returns below need to fill in only the error.
    DocumentWriteOutcome outcome;
    outcome.text = request.text;
    const QByteArray data = request.text.toUtf8();
    outcome.digest = storageDigest(data);
    // Set before the file changes, so the main thread's outside-change check can match these bytes
    // as soon as they appear on disk.
    if (request.ownWrite)
        request.ownWrite->set(outcome.digest);

    // velto-mcp and other windows write documents of this folder too: the
    // re-read, the comparison and the write happen under one lock, so no
    // writer replaces a copy it has not compared.
    const Result<DocumentWriteLock> lock = DocumentWriteLock::acquire(request.path, request.lockWait);
    if (!lock) {
        outcome.error = lock.error();
        return outcome;
    }

    const BoundedRead::FileContent onDisk = StorageFiles::read(request.path);
    if (onDisk.ok()) {
        const QByteArray digest = storageDigest(onDisk.bytes);
        // With known {A}, new text C and B on disk, B is handed back as unseenCopy. If keepFirst
        // is B, B is preserved and C written; if keepFirst is D, the disk changed again and B is
        // handed back.
        const bool known = digest == outcome.digest || request.known.contains(digest);
        if (!known) {
            if (!request.keepFirst || *request.keepFirst != digest) {
                // Another writer's copy: the document merges it first.
                outcome.kind = DocumentWriteOutcome::Kind::unseenCopy;
                outcome.diskBytes = onDisk.bytes;
                outcome.diskDigest = digest;
                return outcome;
            }
            // The copy the document could not merge is kept before it goes.
            const QString name = QFileInfo(request.path).fileName();
            const QString folder =
                request.projectFolder.isEmpty() ? QFileInfo(request.path).absolutePath() : request.projectFolder;
            // Without hooks nothing can preserve the copy, so the save fails rather than overwrite
            // it.
            if (!request.hooks || !request.hooks->preserveCopy(onDisk.bytes, name, folder)) {
                outcome.error = QCoreApplication::translate("BinderTextDocument",
                                                            "Another version of %1 is on disk and could not be kept.")
                                    .arg(QStringLiteral("\u201c%1\u201d").arg(name));
                return outcome;
            }
            outcome.keptFirst = true;
        }
    } else if (onDisk.missing()) {
        outcome.created = true;
        outcome.recreated = request.hadFile;
    }

    if (const Status written = AtomicFile::write(request.path, data); !written) {
        // Both flags were set before the write was attempted and are undone here; keptFirst stays,
        // since that copy was really made.
        outcome.recreated = false;
        outcome.created = false;
        outcome.error = written.error();
        return outcome;
    }
    outcome.kind = DocumentWriteOutcome::Kind::written;
    outcome.modified = StorageFiles::modificationDate(request.path);
    if (!request.projectFolder.isEmpty() && request.hooks && request.hooks->recordVersion)
        request.hooks->recordVersion(data, QFileInfo(request.path).fileName(), request.projectFolder);
    return outcome;
}

DocumentWriteOutcome writeOrKeep(const DocumentWriteRequest &request)
{
    DocumentWriteOutcome outcome = writeDocument(request);
    // An unseenCopy outcome is no failure and gets no recovery copy.
    if (outcome.kind != DocumentWriteOutcome::Kind::failed || !request.keepOnFailure || !request.hooks
        || !request.hooks->keepRecoveryCopy)
        return outcome;
    outcome.recoveryTried = true;
    outcome.keptDigest = outcome.digest;
    // On this path keptAt stays empty although a copy exists.
    if (request.keptDigest && *request.keptDigest == outcome.digest)
        return outcome; // the copy kept last holds it already
    const QString name = QFileInfo(request.path).fileName();
    outcome.keptAt = request.hooks->keepRecoveryCopy(request.text.toUtf8(), name, request.recoveryFolder);
    return outcome;
}

void removeStrayWrites(const QList<StrayWrite> &strays)
{
    for (const StrayWrite &stray : strays) {
        const Result<DocumentWriteLock> lock = DocumentWriteLock::acquire(stray.path, std::chrono::seconds(2));
        // A stray whose lock cannot be had within two seconds stays on disk, and the loop moves
        // on.
        if (!lock)
            continue;
        const BoundedRead::FileContent onDisk = StorageFiles::read(stray.path);
        if (onDisk.ok() && storageDigest(onDisk.bytes) == stray.digest)
            QFile::remove(stray.path);
    }
}

} // namespace velto
