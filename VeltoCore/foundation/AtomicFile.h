#pragma once

#include "VeltoCore/foundation/Result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <memory>
#include <vector>

// Writes a whole file at once: the bytes go to a temporary file in the same
// folder, are flushed to disk and renamed over the old file, so a reader
// sees either the old or the new content. The old file's permissions are
// kept. A path that is a symbolic link is refused: a write never goes
// through a link.
namespace velto::AtomicFile {

struct Options {
    // Permissions of a new file; -1 means 0666 less the process umask, or
    // 0600 in a folder only its owner may enter (PrivateFolders).
    int newFileMode = -1;
    // Create missing parent folders (private inside a private one).
    bool createFolders = false;
    // Refuse to replace an existing file.
    bool refuseExisting = false;
    // Flush the file and its folder to the disk before answering. Without
    // it the replacement is still atomic for every reader and survives the
    // program's crash, but not necessarily a power cut: for bookkeeping that
    // is rebuilt when lost, written far more often than a writer saves.
    bool durable = true;
};

// 0666 less the process umask: what a new file gets unless told otherwise.
int defaultFileMode();

Status write(const QString &path, const QByteArray &bytes, const Options &options);
Status write(const QString &path, const QByteArray &bytes);
// The text as UTF-8 (the bytes of toUtf8()), encoded a piece at a time as
// it is written rather than as one more copy of a large document.
Status writeText(const QString &path, QStringView text, const Options &options = {});

// Copies the regular file `source` (links followed) to `path` the way
// write() writes: whole or not at all, with the source's permissions
// unless `options` names others. `cancelled`, asked between pieces, stops
// the copy before anything is in place.
Status copyFile(const QString &source, const QString &path, const Options &options = {},
                const std::function<bool()> &cancelled = {});
// The same where no file may be at `path` yet (as QFile::copy refuses to
// replace one); `durable` as in Options.
Status copyNew(const QString &source, const QString &path, bool durable = true);

// Flushes a folder's own entries to the disk: the names made, renamed or
// removed in it. The sentence of the disk's failure, if any.
Status flushFolder(const QString &folder);

// Many files written as write() writes one, each whole or not at all, with
// the disk waited for twice for the lot instead of twice for each file:
// every new content is staged beside its file, the staged files are flushed
// (several at once), each staged file is renamed over its file in the order
// staged once every file of its lane is flushed, and the folders of the new
// names are flushed. For work that replaces hundreds of files at once.
class Batch {
public:
    Batch();
    Batch(const Batch &) = delete;
    Batch &operator=(const Batch &) = delete;
    Batch(Batch &&other) noexcept;
    // Staged files never put in place are removed.
    ~Batch();

    // Writes `bytes` beside `path`; nothing is in place before commit().
    // `stillWanted`, when given, is asked under the file's DocumentWriteLock
    // just before it is put in place, and can refuse (the file changed
    // meanwhile): it is then left as it is.
    Status stage(const QString &path, const QByteArray &bytes, const Options &options = {},
                 std::function<bool()> stillWanted = {});
    qsizetype size() const;
    // Takes over what `other` staged, after what this one staged: batches
    // staged apart (on several threads) are committed as one. Each keeps its
    // own order at commit; different ones may be put in place side by side.
    void append(Batch &&other);
    // Takes over what `other` staged as if staged here after this one's
    // own entries, in one order with them: a piece of work that stages two
    // kinds of files apart has them put in place one kind first.
    void follow(Batch &&other);
    // Puts every staged file in place: for each, in the order staged, the
    // sentence of its failure, empty when it is in place. Entries of one
    // lane that follow each other in one folder share that folder's write
    // lock. A lane goes in as soon as its own files are flushed, while
    // other lanes' files may still be on their way to the disk.
    QStringList commit();

private:
    friend class Stream;
    struct Entry;
    std::vector<Entry> m_entries;
    qsizetype m_parts = 0; // the highest part number among the entries
};

// Batches put in place as they are handed over, while later ones are still
// being staged: each one's files are flushed at once on threads of the
// stream's own, and the batch goes in, in its order, as soon as every one
// of its files is on the disk; each folder it puts new names in is flushed
// once the batch has put in all it holds for that folder, before the
// batch's later entries go in. Each batch handed over is one lane: files
// that must go in one after the other, and be on the disk in that order,
// are handed in one batch. For work that stages hundreds
// of files on several threads, so that the disk is waited for while the
// rest is still being staged.
class Stream {
public:
    Stream();
    // Waits for what was handed over, as finish() does.
    ~Stream();
    Stream(const Stream &) = delete;
    Stream &operator=(const Stream &) = delete;

    // Takes over what `batch` staged; any thread. Answers where its first
    // entry lies among finish()'s answers.
    qsizetype hand(Batch &&batch);
    // Waits until every batch handed over is in place: for each entry, in
    // the order handed, the sentence of its failure, empty when it is in
    // place. Nothing may be handed over after it.
    QStringList finish();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace velto::AtomicFile
