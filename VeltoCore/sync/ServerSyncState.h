#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QMap>
#include <QString>
#include <QStringList>

#include <QHash>
#include <QMutex>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

// The durable memory of one linked project's synchronisation, kept in its
// sync folder (the folder holding the working copy and its link file):
//   "sync-state.json"      the manifest revision last agreed, per document
//                          the hash of its merge base and of the bases it
//                          moved past, per resource the stamp of the server
//                          copy last taken in;
//   "manifest-base.json"   the manifest bytes last agreed, exactly;
//   "bases/<hash>.txt"     each stored base text, named by its hash.
// Every change is written through before the call returns, but for a large
// manifest base (largeManifestBase and up): its bytes, and every write of
// the state that follows until they are there, go to the writer's thread
// (SyncFileWriter.h) in order, so that the window does not wait for a
// large binder to reach the disk. A kill before they land leaves an earlier
// moment of the same bookkeeping: the revision and the bytes agreed before,
// which the next pull merges against as it did. Nothing here
// reports an error: an unreadable file means a fresh start, a failed write
// is repaired by the next one.
//
// A base file is named by the hash the server gave for its text, so only a
// hash of the form the service uses (64 lower-case hexadecimal digits) is
// ever taken: anything else could name a path outside the folder.
//
// Before a document's text is sent, its hash is noted as pushed, flushed to
// the disk before the request leaves (the last text among the base files as
// well): appended as one line to "pushes.log", which is folded into
// "pushes.json" (the whole record, rewritten) every maxLoggedPushes notes
// and whenever a document's notes are dropped, so a note costs one short
// append however many documents have notes. The first note writes the
// record itself. Each document keeps the hashes of its
// last maxPushedHashes pushes, answered or not: when the program ends after
// the server stored a text but before its answer was recorded, or an older
// push lands late, the server's copy is recognised as this client's own
// text (never another writer's change to merge or adopt) and the newer
// local text is sent on it.
namespace velto {

class ServerSyncState {
public:
    struct DocState {
        QString baseHash;
        QStringList seenHashes; // oldest first, at most maxSeenHashes
        friend bool operator==(const DocState &, const DocState &) = default;
    };

    static constexpr int maxSeenHashes = 24;

    static constexpr auto stateFileName = "sync-state.json";
    static constexpr auto manifestBaseFileName = "manifest-base.json";
    static constexpr auto basesFolderName = "bases";
    static constexpr auto pushesFileName = "pushes.json";
    static constexpr int maxPushedHashes = 32;
    static constexpr auto pushLogFileName = "pushes.log";
    static constexpr int maxLoggedPushes = 1024;
    // The size from which a manifest base is written on the writer's thread.
    static constexpr qsizetype largeManifestBase = 256 * 1024;

    // Loads the state of a sync folder (creating its "bases" folder), after
    // whatever another state of this process still had to write there.
    explicit ServerSyncState(QString directory);
    // Leaves every file it was still writing on disk.
    ~ServerSyncState();

    // The one state of a folder in this process: every monitor of the same
    // sync folder works on the same bookkeeping, so a monitor that is
    // still finishing after its coordinator stopped never writes back an
    // older copy over a newer one's.
    static std::shared_ptr<ServerSyncState> shared(const QString &directory);

    const QString &directory() const { return m_directory; }
    qint64 manifestRev() const { return m_manifestRev; }
    const std::optional<QByteArray> &manifestBase() const { return m_manifestBase; }
    const QMap<QString, DocState> &docs() const { return m_docs; }
    const QMap<QString, QString> &files() const { return m_files; }

    bool hasDocument(const QString &relative) const { return m_docs.contains(relative); }
    std::optional<QString> baseHash(const QString &relative) const;
    QStringList seenHashes(const QString &relative) const;
    // The base file of the document's base hash, as UTF-8; none without a
    // DocState or when the file is missing or not UTF-8.
    std::optional<QString> baseText(const QString &relative) const;
    // The base text stored under a hash; callable from any thread (a read
    // of the bases, or of what waits to be written there).
    std::optional<QString> storedBase(const QString &hash) const { return readBase(hash); }
    std::optional<QString> fileStamp(const QString &relative) const;
    QStringList trackedFiles() const { return m_files.keys(); }
    // The hash and text of the document's last push.
    std::optional<QString> pushedHash(const QString &relative) const;
    std::optional<QString> pushedText(const QString &relative) const;
    // Whether the hash is one of the document's noted pushes.
    bool isOwnPush(const QString &relative, const QString &hash) const;

    // The text becomes the document's base. Nothing changes when the hash
    // is not a content hash or the base file cannot be written.
    void recordBase(const QString &text, const QString &hash, const QString &relative);
    void forgetDocument(const QString &relative);
    // Notes the text about to be sent (nothing when the hash is not a
    // content hash or its file cannot be written).
    void notePush(const QString &text, const QString &hash, const QString &relative);
    // Notes a hash the server gave for a push of this client's (in an
    // encrypted project the only hash known of it).
    void notePushedHash(const QString &hash, const QString &relative);
    void renameDocument(const QString &from, const QString &to);
    void recordManifestBase(const QByteArray &manifest, qint64 rev);
    void setFileStamp(const QString &stamp, const QString &relative);
    void forgetFile(const QString &relative);
    void replaceFiles(const QMap<QString, QString> &stamps);
    // Removes base files that neither `keep` nor any DocState names.
    void pruneBases(const QStringList &keep);
    void save() const;

    // While a batch is open (a sweep that may take in thousands of
    // documents), "sync-state.json" is written at most every
    // batchWriteIntervalMs and once more when the batch closes, instead of
    // after every change: each write costs a new file. A state lost by a
    // crash in between is an older one, whose bases the next pull recognises
    // or merges against; a pushed text is still noted on disk before it is
    // sent. Within a batch the base files and "sync-state.json" are written
    // by a thread of their own, in order (the state file after the bases it
    // names), while the texts not yet written are read from memory; the
    // batch's close leaves everything on disk.
    class SaveBatch {
    public:
        explicit SaveBatch(std::shared_ptr<ServerSyncState> state);
        ~SaveBatch();
        SaveBatch(const SaveBatch &) = delete;
        SaveBatch &operator=(const SaveBatch &) = delete;

    private:
        std::shared_ptr<ServerSyncState> m_state;
    };
    static constexpr int batchWriteIntervalMs = 250;
    // At most this many base texts wait for the writer's thread; beyond
    // that a base is written at once.
    static constexpr int maxPendingBases = 64;
    // How many times "sync-state.json" was written (for tests and benchmarks).
    qint64 writes() const { return m_writes; }

    // 64 lower-case hexadecimal digits.
    static bool isContentHash(const QString &hash);
    // "<bytes>-<mtime>".
    static QString fileStamp(qint64 bytes, qint64 mtime);

private:
    QString basePath(const QString &hash) const;
    std::optional<QString> readBase(const QString &hash) const;
    // Within a batch, the file is handed to the writer's thread unless
    // `now`; a note of a push is always on disk before the call returns.
    bool writeBase(const QString &text, const QString &hash, bool now = false) const;
    void load();
    void writeFile() const;
    // Hands a write to the writer's thread behind every one handed before.
    void postInOrder(std::function<void()> job) const;
    // A large manifest base, or a write behind it, is still on its way.
    bool writesOnTheirWay() const { return m_onTheirWay->load() > 0; }
    void writePushes() const;
    // Appends the note to "pushes.log" (or folds the log in when it is
    // long or cannot be written).
    void logPush(const QString &hash, const QString &relative) const;
    bool addPush(const QString &hash, const QString &relative);
    void loadPushLog();

    QString m_directory;
    qint64 m_manifestRev = -1;
    QMap<QString, DocState> m_docs;
    QMap<QString, QString> m_files;
    QMap<QString, QStringList> m_pushed; // oldest first
    std::optional<QByteArray> m_manifestBase;
    mutable int m_batches = 0;
    mutable bool m_unsaved = false;
    mutable QElapsedTimer m_lastWrite;
    mutable qint64 m_writes = 0;
    mutable int m_loggedPushes = 0;
    // Base texts handed to the writer's thread and not yet on disk, by hash
    // (shared with the writer, which takes each out once its file is there).
    struct PendingBases {
        QMutex mutex;
        QHash<QString, QString> texts;
    };
    std::shared_ptr<PendingBases> m_pending = std::make_shared<PendingBases>();
    // Writes handed over by postInOrder and not yet done.
    std::shared_ptr<std::atomic<int>> m_onTheirWay = std::make_shared<std::atomic<int>>(0);
};

} // namespace velto
