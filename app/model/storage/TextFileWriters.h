#pragma once

#include "VeltoCore/foundation/AtomicFile.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace velto {

// Writes `text` as UTF-8 to `path` atomically, creating the folders that
// hold it; `written` becomes true only when the file was written. Errors
// are not passed on.
void writeTextCreatingFolder(const QString &text, const QString &path, bool &written);

// The same write, answering whether it happened. A path that is a symbolic
// link is never written through.
bool coordinatedWriteText(const QString &text, const QString &path);

// Rewriting a text file in place (links after a move or rename, project-wide
// replace): the file is read under its document write lock, decoded as every
// reader decodes it, transformed, and written back atomically in its own
// encoding, so a Latin-1 or UTF-16 file keeps its bytes outside the change.
enum class RewriteOutcome {
    Unchanged,     // the transform changed nothing (or returned nothing)
    Written,
    NotReadable,   // missing, not a regular file, or a link out
    WouldReencode, // the new text does not fit the file's encoding: left alone
    WriteFailed,
};

struct RewriteResult {
    RewriteOutcome outcome = RewriteOutcome::Unchanged;
    QString message; // a sentence for the writer when the file was not rewritten
    bool written() const { return outcome == RewriteOutcome::Written; }
    bool failed() const { return outcome != RewriteOutcome::Written && outcome != RewriteOutcome::Unchanged; }
};

RewriteResult rewriteTextFile(const QString &path,
                              const std::function<std::optional<QString>(const QString &)> &transform);
// The same rewrite, keeping the file's bytes as they were before and as
// written (both set only when it was written): what an undo puts back.
RewriteResult rewriteTextFile(const QString &path,
                              const std::function<std::optional<QString>(const QString &)> &transform,
                              QByteArray *before, QByteArray *after);
// Puts `bytes` back into a file that still holds `expected`, under its
// document write lock (an undo of a rewrite); false, with a sentence, when
// the file changed meanwhile or could not be written.
bool restoreFileBytes(const QString &path, const QByteArray &expected, const QByteArray &bytes, QString *failure);

// The same two, staged in `batch` for work over many files: the file
// changes when the batch is committed, unless it changed again meanwhile
// (the commit then tells so). "Written" here means staged.
RewriteResult stageTextFileRewrite(const QString &path,
                                   const std::function<std::optional<QString>(const QString &)> &transform,
                                   QByteArray *before, QByteArray *after, AtomicFile::Batch &batch);
bool stageFileBytesRestore(const QString &path, const QByteArray &expected, const QByteArray &bytes, QString *failure,
                           AtomicFile::Batch &batch);

} // namespace velto
