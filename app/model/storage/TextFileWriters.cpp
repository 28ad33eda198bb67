/*
 * Writes text files whole, rewrites them through a transform, and puts earlier bytes back. Rewrite
 * and restore each have one inner function with an optional batch, and the public functions differ
 * only in passing one or not. Without a batch, the document write lock is held from the read to
 * the atomic write. With a batch, the write is staged together with a check that the file still
 * holds the bytes read, and nothing is locked here. The before and after bytes of a rewrite can
 * later serve as the bytes and the expected content of a restore.
 */
#include "app/model/storage/TextFileWriters.h"

#include "VeltoCore/foundation/Unicode.h"

#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/foundation/DocumentWriteLock.h"
#include "VeltoCore/history/TextDecoding.h"
#include "app/model/storage/StorageFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <optional>

namespace velto {

void writeTextCreatingFolder(const QString &text, const QString &path, bool &written)
{
    // On failure `written` is left as it was, so the caller has to set it to false beforehand, as
    // coordinatedWriteText does.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return;
    written = bool(AtomicFile::write(path, text.toUtf8()));
}

bool coordinatedWriteText(const QString &text, const QString &path)
{
    bool written = false;
    writeTextCreatingFolder(text, path, written);
    return written;
}

RewriteResult rewriteTextFile(const QString &path,
                              const std::function<std::optional<QString>(const QString &)> &transform)
{
    return rewriteTextFile(path, transform, nullptr, nullptr);
}

namespace {

// The file's bytes still as they were read: a staged write goes in only
// over them.
std::function<bool()> stillHoldingBytes(const QString &path, const QByteArray &bytes)
{
    // Path and bytes are captured by value because the check runs later, when the arguments may be
    // gone. A file that has become unreadable gives an empty optional, which never equals the
    // bytes, so the check fails then too.
    return [path, bytes] { return StorageFiles::readRegularFile(path) == bytes; };
}

bool restoreFileBytesInto(const QString &path, const QByteArray &expected, const QByteArray &bytes, QString *failure,
                          AtomicFile::Batch *batch)
{
    const QString name = QFileInfo(path).fileName();
    // A staged write is checked again under the lock when it is put in
    // place: only a write made here needs the lock for its whole cycle.
    std::optional<Result<DocumentWriteLock>> lock;
    if (!batch) {
        // The optional is declared outside this block so that the lock lives until the function
        // returns and covers the comparison and the write below.
        lock.emplace(DocumentWriteLock::acquire(path));
        if (!*lock) {
            if (failure)
                *failure = lock->error();
            return false;
        }
    }
    const std::optional<QByteArray> current = StorageFiles::readRegularFile(path);
    // The whole content is compared, not a date or size, so an edit made after the rewrite is not
    // overwritten by its undo.
    if (!current || *current != expected) {
        if (failure)
            *failure = QCoreApplication::translate("TextFileWriters", "%1 changed since and was left as it is.").arg(Unicode::quotedName(name));
        return false;
    }
    // Both ways give a Status: for a batch it tells only whether staging worked, and the file
    // itself is still unchanged.
    if (const Status status = batch ? batch->stage(path, bytes, {}, stillHoldingBytes(path, expected))
                                    : AtomicFile::write(path, bytes);
        !status) {
        if (failure)
            *failure = QCoreApplication::translate("TextFileWriters", "%1 could not be written: %2").arg(Unicode::quotedName(name), status.error());
        return false;
    }
    return true;
}

RewriteResult rewriteTextFileInto(const QString &path,
                                  const std::function<std::optional<QString>(const QString &)> &transform,
                                  QByteArray *before, QByteArray *after, AtomicFile::Batch *batch)
{
    const QString name = QFileInfo(path).fileName();
    // As above: a staged rewrite goes in only over the bytes read here,
    // checked under the lock at the commit.
    std::optional<Result<DocumentWriteLock>> lock;
    if (!batch) {
        // The lock comes before the read; taken later, a change by another lock holder between
        // read and write would be lost.
        lock.emplace(DocumentWriteLock::acquire(path));
        if (!*lock)
            return {RewriteOutcome::WriteFailed, lock->error()};
    }
    const std::optional<QByteArray> bytes = StorageFiles::readRegularFile(path);
    if (!bytes)
        return {RewriteOutcome::NotReadable, QCoreApplication::translate("TextFileWriters", "%1 could not be read.").arg(Unicode::quotedName(name))};
    const TextDecoding::Decoded decoded = TextDecoding::decodeDetectingEncoding(*bytes);
    // The transform runs here, under the lock for a direct rewrite, and at staging time for a
    // batch, not at the commit.
    const std::optional<QString> rewritten = transform(decoded.text);
    // The decoded texts are compared, so an unchanged text leaves the file untouched, bytes and
    // date alike. The default result means Unchanged.
    if (!rewritten || *rewritten == decoded.text)
        return {};
    // The encoding found while decoding is used again. A Greek letter put into a Latin-1 file
    // cannot be encoded, for example, so the rewrite stops before a write.
    const std::optional<QByteArray> encoded = TextDecoding::encode(*rewritten, decoded.encoding);
    if (!encoded)
        return {RewriteOutcome::WouldReencode,
                QCoreApplication::translate("TextFileWriters", "%1 was left unchanged: the new text has characters its encoding cannot hold.")
                    .arg(Unicode::quotedName(name))};
    if (const Status status = batch ? batch->stage(path, *encoded, {}, stillHoldingBytes(path, *bytes))
                                    : AtomicFile::write(path, *encoded);
        !status)
        return {RewriteOutcome::WriteFailed,
                QCoreApplication::translate("TextFileWriters", "%1 could not be written: %2").arg(Unicode::quotedName(name), status.error())};
    // The outputs are filled only after the write or staging succeeded; on other outcomes the
    // caller's arrays keep what they held.
    if (before)
        *before = *bytes;
    if (after)
        *after = *encoded;
    return {RewriteOutcome::Written, {}};
}

} // namespace

bool restoreFileBytes(const QString &path, const QByteArray &expected, const QByteArray &bytes, QString *failure)
{
    return restoreFileBytesInto(path, expected, bytes, failure, nullptr);
}

bool stageFileBytesRestore(const QString &path, const QByteArray &expected, const QByteArray &bytes, QString *failure,
                           AtomicFile::Batch &batch)
{
    return restoreFileBytesInto(path, expected, bytes, failure, &batch);
}

RewriteResult rewriteTextFile(const QString &path,
                              const std::function<std::optional<QString>(const QString &)> &transform,
                              QByteArray *before, QByteArray *after)
{
    return rewriteTextFileInto(path, transform, before, after, nullptr);
}

RewriteResult stageTextFileRewrite(const QString &path,
                                   const std::function<std::optional<QString>(const QString &)> &transform,
                                   QByteArray *before, QByteArray *after, AtomicFile::Batch &batch)
{
    return rewriteTextFileInto(path, transform, before, after, &batch);
}

} // namespace velto
