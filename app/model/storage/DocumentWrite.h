#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMutex>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>

namespace velto {

struct DocumentHooks;

// The digest of the bytes a document last handed to a write, read by the
// document's outside-change check on the main thread and set by the write
// on the writer's thread.
class OwnWriteDigest {
public:
    void set(const QByteArray &digest)
    {
        QMutexLocker locker(&m_mutex);
        m_digest = digest;
    }
    bool is(const QByteArray &digest) const
    {
        QMutexLocker locker(&m_mutex);
        return m_digest && *m_digest == digest;
    }
    std::optional<QByteArray> get() const
    {
        QMutexLocker locker(&m_mutex);
        return m_digest;
    }

private:
    mutable QMutex m_mutex;
    std::optional<QByteArray> m_digest;
};

// One save of a document as the main thread took it: everything the write
// needs, copied, so it can run on the project's writer thread.
struct DocumentWriteRequest {
    QString path;
    QString text;
    // The folder holding "velto.json" (for the version copy); empty: none.
    QString projectFolder;
    // Digests of the disk states the document knows: what is on disk in
    // one of them is the document's own and may be written over.
    QList<QByteArray> known;
    // A copy on disk with this digest, which the document could not merge,
    // is kept first (the hooks' preserveCopy) and then written over.
    std::optional<QByteArray> keepFirst;
    // The document read or wrote the file before: a missing file was
    // removed by someone else.
    bool hadFile = false;
    const DocumentHooks *hooks = nullptr;
    std::shared_ptr<OwnWriteDigest> ownWrite;
    // When the write fails, the text is kept as a recovery copy here too
    // (the hooks' keepRecoveryCopy, beside the project in `recoveryFolder`),
    // unless the copy kept last holds these very bytes (`keptDigest`): the
    // copy's flush to the disk never holds the window.
    bool keepOnFailure = false;
    QString recoveryFolder;
    std::optional<QByteArray> keptDigest;
    std::chrono::milliseconds lockWait{2000};
};

// What the write did.
struct DocumentWriteOutcome {
    enum class Kind {
        written,    // the text is in the file
        unseenCopy, // someone else wrote the file since the document looked: nothing was written
        failed,     // the file is as it was; `error` says why
    };
    Kind kind = Kind::failed;
    QString text;
    QByteArray digest;
    // unseenCopy: the copy on disk and its digest.
    QByteArray diskBytes;
    QByteArray diskDigest;
    QString error;
    // The file was missing (removed by another program) and was written again.
    bool recreated = false;
    // No file was at the path: this write made the one there now.
    bool created = false;
    // The unmerged copy named by keepFirst was kept before it was written over.
    bool keptFirst = false;
    // failed with keepOnFailure: whether a recovery copy was tried, where it
    // went (nothing when no copy could be kept) and the digest it holds.
    bool recoveryTried = false;
    std::optional<QString> keptAt;
    QByteArray keptDigest;
    std::optional<QDateTime> modified;
};

// The write itself, on the writer's thread: under the folder's write lock
// the disk copy is read and compared with what the document knows; an
// unseen copy is handed back (or kept first, when asked), anything else is
// replaced atomically by the text's UTF-8 bytes, and the version history
// keeps a copy.
DocumentWriteOutcome writeDocument(const DocumentWriteRequest &request);
// The write itself, and on failure the recovery copy keepOnFailure asks for.
DocumentWriteOutcome writeOrKeep(const DocumentWriteRequest &request);

// A file a document's write made under a name the document had lost by the
// time the write ran (its file was renamed meanwhile).
struct StrayWrite {
    QString path;
    QByteArray digest;
};
// Removes each stray file that still holds exactly the bytes the document
// wrote there (nobody wrote it since), under its folder's write lock.
void removeStrayWrites(const QList<StrayWrite> &strays);

} // namespace velto
