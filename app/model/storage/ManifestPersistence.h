#pragma once

#include "VeltoCore/foundation/BoundedRead.h"
#include "VeltoCore/history/ReassertGate.h"
#include "VeltoCore/model/ManifestMerge.h"
#include "VeltoCore/model/ProjectManifest.h"
#include "app/model/storage/DocumentHooks.h"
#include "app/model/storage/FolderLayout.h"
#include "app/model/storage/ManifestRepair.h"
#include "app/model/storage/ManifestWriter.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace velto {

class CloudDriveProbe;
class DocumentStore;
class ManifestHost;
class StorageRuntime;
class WriteLane;

// Saves "velto.json" from the project model and takes in copies of it
// written by others: the folder layout goes first, an unseen copy on disk is
// kept and merged before it is overwritten, failed writes are retried with a
// growing delay, the window's own writes are recognised when their change
// notice comes back, and stale copies are overwritten at most once per 30 s.
// A large manifest is encoded and written on a writer thread of its own, in
// order, so the window does not wait for it; saving, closing and quitting
// wait for it (settleWrites).
// Main thread; owned by the project model.
class ManifestPersistence final : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 saveDebounceMs = 1000;
    static constexpr int retryCeiling = 5;
    static constexpr int maxSeenHashes = 64;
    static constexpr double reassertIntervalSeconds = 30.0;
    // From this size on (the copy last read or written) a write leaves the
    // main thread: below it, encoding and writing take well under a
    // millisecond and are done at once.
    static constexpr qsizetype backgroundWriteBytes = 128 * 1024;
    // From this many binder items on, a write that leaves the main thread
    // first asks a worker whether the layout pass has anything to do (a
    // pass over a hundred thousand items holds the window a third of a
    // second; over 2,000, with the walk of their folders, 8 ms of a
    // document added): most writes after an edit find every file in place.
    // A recorded binder's merge records are made on a worker from the same
    // size on (encoding the 2,000 items of the binder opened held the first
    // write after opening 9 ms).
    static constexpr qsizetype layoutLookAheadItems = 1000;
    // From this many items on, the merge records are freed on a worker.
    static constexpr qsizetype largeRecordCount = 10000;

    ManifestPersistence(ManifestHost &host, StorageRuntime *runtime = nullptr, CloudDriveProbe *cloud = nullptr,
                        const DocumentHooks *hooks = nullptr, QObject *parent = nullptr);
    ~ManifestPersistence() override;

    void setDocumentStore(DocumentStore *documents) { m_documents = documents; }
    // Writes on the project's writer thread, in one order with the
    // documents; a threaded lane takes every write off the window's thread,
    // however small the manifest.
    void setWriteLane(WriteLane *lane);

    // Writing. writeManifest() may leave the encoding and the write to the
    // writer thread; saveManifestNow() returns with the file written (or
    // its failure told).
    void writeManifest();
    // The opening's write of a binder a worker has just laid out (its files
    // where its titles put them): the layout pass is not run again here.
    void writeLaidOutManifest();
    // How many layout passes this window's writes ran.
    int layoutPasses() const { return m_layoutPasses; }
    void scheduleManifestSave();
    void saveManifestNow();
    void scheduleManifestWriteRetry();
    // Waits for the writes given to the writer thread and takes their
    // outcomes, as if they had been written at once.
    void settleWrites();
    // Runs `then` once the writes given to the writer thread have reached
    // the disk (or failed), at once when there are none: the window goes
    // on meanwhile.
    void whenWritesSettle(std::function<void()> then);
    // Writes of a manifest of at least `bytes` bytes go to the writer thread.
    void setBackgroundWriteThreshold(qsizetype bytes) { m_backgroundFromBytes = bytes; }
    // Binders of more than `items` items are looked at on a worker before
    // a write lays them out; negative: never.
    void setLayoutLookAheadItems(qsizetype items) { m_lookAheadFromItems = items; }

    // Reading what others wrote.
    void checkManifestForOutsideChange();
    void applyManifestFromDisk(const QByteArray &bytes, bool fromServer);
    // The same with the bytes decoded already (the server's, read where
    // they arrived), so the window's thread does not decode them again.
    void applyManifestFromDisk(const QByteArray &bytes, bool fromServer,
                               const std::shared_ptr<const ProjectManifest> &decoded);
    // The same with the bytes' digest, taken where they were read.
    void applyManifestFromDisk(const QByteArray &bytes, bool fromServer, const QByteArray &digest,
                               const std::shared_ptr<const ProjectManifest> &decoded = nullptr);
    // A server's copy, decoded already, written into "velto.json" and taken
    // in as applyManifestFromDisk takes it, but with the write, its repair, the merge with this window's binder and
    // the fold of the merge records made on a worker over copies: the window
    // then only swaps the finished binder in. When the window's binder (or
    // its deletion marks) changed while the worker merged, or a save of it
    // waits, the worker's binder is dropped and the copy taken in again from
    // the start, over the binder as it is then: a change made meanwhile is
    // never replaced. `done` runs on this thread once the binder holds the
    // copy (true), or with false when the project changed meanwhile.
    // `alongside`, when given, runs on that worker too, over the binder as
    // the window had it when the merge began (again for a merge made again)
    // and the binder the merge made, which the window then takes with at
    // most the standard folders added; where a save that waits merges the
    // copy at once instead, or a merge is dropped, it runs here, over the
    // binder then and without a merged one.
    void takeServerManifest(const QByteArray &bytes, const std::shared_ptr<const ProjectManifest> &decoded,
                            std::function<void(const BinderItem &before, const BinderItem *merged)> alongside,
                            std::function<void(bool taken)> done);
    // Runs on the worker as each such merge begins (a test holds it there).
    void setServerMergeProbe(std::function<void()> probe) { m_serverMergeProbe = std::move(probe); }

    // Opening a project: forgets the previous project's merge state and
    // records the manifest bytes as read.
    void beginOpening(const QByteArray &manifestBytes);
    // The same, knowing the manifest the bytes decode to and the state of
    // the file at `path` they were read from: the first write then need not
    // encode the binder again when nothing changed it. A `digest` of the
    // bytes taken elsewhere (the opening's worker) spares hashing them here.
    void beginOpening(const QByteArray &manifestBytes, const QString &path, const ProjectManifest &decoded,
                      const BoundedRead::FileIdentity &file, const QByteArray &digest = {});
    // The automatic orphan clean-up runs again before the next write.
    void resetOrphanPass() { m_didPruneOrphans = false; }
    // A walk of the document folders the opening's worker made (after
    // beginOpening): the opening's write takes it for the orphan pass
    // instead of walking the folders on this thread.
    void offerOpeningScan(std::shared_ptr<ProjectFolderScan> scan) { m_openingScan = std::move(scan); }
    void resetManifestMergeState();
    void rememberManifestHash(const QByteArray &digest);
    void recordManifestMergeBase();
    // The same for a binder written, which may be older than the model's.
    void recordManifestMergeBase(const BinderItem &root);
    bool mergeRemoteManifest(const ProjectManifest &remote);

    // State, for the model and for tests.
    std::optional<QByteArray> lastManifestHash() const { return m_lastManifestHash; }
    const QList<QByteArray> &manifestSeenHashes() const { return m_seenHashes; }
    std::optional<QByteArray> manifestMetadataBase() const { return m_metadataBase; }
    const ManifestMerge::FieldRecordMap &manifestSyncBase();
    bool hasPendingSave() const { return m_saveTask != 0; }
    // How many writes of "velto.json" have ended so far.
    quint64 writeCount() const { return m_writeSerial; }
    bool hasPendingRetry() const { return m_retryTask != 0; }
    // A write given to the writer thread has not come back yet, or one
    // waits for a worker's look at the layout.
    bool hasPendingWrite() const { return m_writer.busy() || m_layoutLook != 0; }
    bool hasPendingLayoutLook() const { return m_layoutLook != 0; }
    int retryAttempt() const { return m_retryAttempt; }
    bool reloadRequested() const { return m_reloadRequested; }
    bool checkInFlight() const { return m_checkInFlight; }
    bool didPruneOrphansThisSession() const { return m_didPruneOrphans; }
    const QMap<QString, MovedDocument> &pendingServerDocumentMoves() const { return m_pendingMoves; }
    QString manifestPath() const;
    // The timers and background work the persistence runs on.
    StorageRuntime &runtime() const { return *m_runtime; }

signals:
    // A write reached the disk (the bytes written).
    void manifestWritten(const QByteArray &bytes);

private:
    // One layout pass whose moves a write has not confirmed yet: a failed
    // write puts them back.
    struct UnconfirmedLayout {
        quint64 serial = 0;
        QList<MovedDocument> moves;
        LayoutJournal journal;
    };
    // How a write treats the folder layout: the pass runs here; a large
    // binder's may be looked at on a worker first; a worker found nothing
    // to do; a worker found what to do (the plan), which is all done here;
    // or the opening's worker has just laid it out.
    enum class Layout { pass, lookAhead, looked, planned, laidOut };
    // The write: `atOnce` keeps it on the main thread (merging a copy
    // someone else wrote happens there). `plan` goes with Layout::planned,
    // made over the binder as it is (and may with Layout::looked: the
    // look's answer).
    void write(bool atOnce, Layout layout = Layout::pass, const LayoutPlan *plan = nullptr);
    bool wantsLayoutLook() const;
    // The documents open with a text of their own (a pass writes a missing
    // file from it).
    IdSet openTextIDs() const;
    // Whether the binder is the one the last write laid out, with the same
    // Lua filters and open texts.
    bool isLaidOut() const;
    // Asks a worker whether the layout pass would do anything over the
    // binder as it is now; the write follows when it answers.
    void startLayoutLook();
    // A write waiting for a look is made now, the pass run here.
    void settleLayoutLook();
    void runAfterWrites();
    bool writesInBackground() const;
    // The bookkeeping after the disk took the bytes (or already held them).
    void finishWrite(const QByteArray &bytes, const BinderItem &writtenRoot, bool unchanged, bool versionRecorded);
    // An outcome of the writer thread, on the main thread.
    void takeOutcome(const ManifestWriteOutcome &outcome);
    // Puts back the moves of every layout pass no write confirmed.
    void rollBackUnconfirmed();
    // Writes `bytes` unless the disk already holds exactly them (then
    // `unchanged` is set and nothing is written); `fileState` is the file's
    // state with those bytes in it, when known.
    Status writeManifestCoordinated(const QString &path, const std::optional<QByteArray> &lastWritten,
                                    QByteArray &bytes, ProjectManifest &manifest, bool &unchanged,
                                    std::optional<BoundedRead::FileIdentity> &fileState);
    // True while the file is still the one last read or written and the
    // model's manifest is still the one it holds.
    bool diskHolds(const QString &path, const ProjectManifest &manifest) const;
    // The digest of a manifest, computed once for the same bytes: opening,
    // the first write and closing all digest the same large manifest.
    QByteArray manifestDigest(const QByteArray &bytes);
    void reportFailure(const QString &error);
    // Asks the drive for every document file of the binder as it is now that
    // is not there, from a worker's look (see the .cpp).
    void askForMissingFiles();
    void retryManifestWrite(const QString &folder);
    void reloadHandOver();
    void rollBack(const QList<MovedDocument> &moves, const LayoutJournal &journal);
    // With a plan, only its steps are taken (see FolderLayout::applyFolderLayout).
    QList<MovedDocument> normalizeFolderLayout(LayoutJournal &journal, ProjectFolderScan &scan,
                                               const LayoutPlan *plan = nullptr);
    // Keeps the copy of "velto.json" on disk before it is replaced or merged,
    // keeping at most as many such copies as the version history keeps.
    bool preserveManifestCopy(const QByteArray &bytes);
    // Hands the manifest's bytes to the version history (see the .cpp).
    void recordVersion(const QByteArray &bytes, bool alreadyOnDisk);
    LayoutContext layoutContext(BinderItem &root, QStringList &luaFilters);
    QString conflictsProjectFolder() const;
    // Makes the records of the binder recorded last, if not made yet.
    void settleMergeBase();
    void foldMergeBase(const BinderItem &root);
    // What every copy from elsewhere meets first: the writes on their way
    // land, a copy already held is dropped, a save that waits merges it.
    // Empty when nothing more is to be done here; otherwise whether only the
    // save that taking in the last server copy asked for was waiting.
    std::optional<bool> settleBeforeTakingIn(const QByteArray &digest, bool fromServer);
    // The bookkeeping once a copy's binder is in the model.
    void afterTakingIn(const QByteArray &bytes, bool fromServer, const ManifestRepair::Outcome &repaired);
    const ManifestMerge::PlacementMap &structureBase();

    ManifestHost &m_host;
    StorageRuntime *m_runtime;
    CloudDriveProbe *m_cloud;
    const DocumentHooks *m_hooks;
    DocumentStore *m_documents = nullptr;

    quint64 m_saveTask = 0;
    quint64 m_retryTask = 0;
    int m_retryAttempt = 0;
    QString m_reportedFailure;
    bool m_reloadRequested = false;
    bool m_checkInFlight = false;
    bool m_didPruneOrphans = false;
    std::shared_ptr<ProjectFolderScan> m_openingScan;
    int m_layoutPasses = 0;
    // The look at the layout under way (its serial), or 0.
    quint64 m_layoutLook = 0;
    // The binder as the last write left it laid out (by a pass, a plan, a
    // look that found nothing to do or the opening's worker).
    struct LaidOut {
        BinderItem root;
        QStringList luaFilters;
        IdSet openTexts;
        quint64 generation = 0;
        // The files the pass left where they were, missing: laid out
        // again, changed or not, once one of them is there.
        QStringList unplaced;
    };
    std::optional<LaidOut> m_laidOut;
    // The layout pass of the write under way told the writer of a failure:
    // the binder is laid out again at the next write, changed or not.
    bool m_layoutTroubled = false;
    // The files the write under way's pass (or look) left missing.
    QStringList m_leftUnplaced;
    quint64 m_layoutLookSerial = 0;
    qsizetype m_lookAheadFromItems = layoutLookAheadItems;
    quint64 m_generation = 0;
    // The latest look for missing files: an older one's answer is dropped.
    quint64 m_missingFilesAsk = 0;
    // Counts our own writes, so a check whose read began before the newest
    // one knows that what it read is already out of date.
    quint64 m_writeSerial = 0;
    std::optional<QByteArray> m_lastManifestHash;
    QList<QByteArray> m_seenHashes;
    std::optional<QByteArray> m_metadataBase;
    QByteArray m_digestedBytes;
    QByteArray m_digest;
    // The manifest bytes last handed to the version history this session.
    QByteArray m_versionedBytes;
    // What "velto.json" held when this window last read or wrote it: its
    // bytes, the manifest they stand for and the file's state then (a write
    // by anyone else gives the file another state).
    struct KnownFile {
        QString path;
        QByteArray bytes;
        ProjectManifest manifest;
        BoundedRead::FileIdentity identity;
    };
    std::optional<KnownFile> m_knownFile;
    // The binder as a copy from the server left it, while the save that
    // taking it in asked for waits and nothing else asked for one.
    std::optional<ProjectManifest> m_adoptedManifest;
    ManifestMerge::PlacementMap m_structureBase;
    // The binder the merge base was last taken from.
    std::optional<QList<BinderItem>> m_recordedChildren;
    // The merge's field base and each item's last few records, and each
    // item's record with the fields it was made from, so an unchanged item
    // is not encoded again on every write. Plain data: a large binder's are
    // folded on a worker over a copy.
    struct RecordedItem {
        BinderItem fields;
        QByteArray record;
        quint64 stamp = 0;
    };
    struct MergeRecords {
        ManifestMerge::FieldRecordMap syncBase;
        IdTable<QList<QByteArray>> fieldHistory;
        IdTable<RecordedItem> cache;
        quint64 stamp = 0;
    };
    static void fold(MergeRecords &records, const BinderItem &root);
    struct ServerTakeOver;
    // Folds the binder waiting for its records on a worker, when it is
    // large: the window's next write then finds them made.
    void foldPendingBaseOnWorker();
    MergeRecords m_records;
    // Moves on with every change of m_records: a fold made over an older
    // copy is dropped.
    quint64 m_recordsSerial = 0;
    bool m_foldUnderWay = false;
    // The binder whose placements m_structureBase is to hold, until a merge
    // asks for them.
    std::optional<QList<BinderItem>> m_structureSource;
    // The binder recorded last, whose records are not made yet.
    std::optional<BinderItem> m_pendingBase;
    ReassertGate m_reassertGate{reassertIntervalSeconds};
    QMap<QString, MovedDocument> m_pendingMoves;
    QList<UnconfirmedLayout> m_unconfirmedLayouts;
    qsizetype m_manifestSize = 0;
    // Nobody waits for the write under way to be handed over: a debounced
    // save, or a write that already returned to wait for a look at the
    // layout (see writesInBackground).
    bool m_nobodyWaits = false;
    qsizetype m_backgroundFromBytes = backgroundWriteBytes;
    // Writes large manifests and the version history's copies one at a
    // time, in order; it finishes what it was given before the persistence
    // goes.
    ManifestWriter m_writer{[this](const ManifestWriteOutcome &outcome) {
        takeOutcome(outcome);
        runAfterWrites();
    }};
    QList<std::function<void()>> m_afterWrites;
    std::function<void()> m_serverMergeProbe;
    // The digest of the server's copy a worker is taking in.
    std::optional<QByteArray> m_serverCopyUnderWay;
};

// True when the bytes hold a sealed (end-to-end encrypted) manifest: a JSON
// object with both "e2ee" and "sealed" at its top level.
bool isSealedManifestCopy(const QByteArray &bytes);

} // namespace velto
