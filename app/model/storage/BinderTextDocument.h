#pragma once

#include "VeltoCore/foundation/Result.h"
#include "VeltoCore/history/ReassertGate.h"
#include "app/model/storage/DocumentHooks.h"
#include "app/model/storage/DocumentWrite.h"
#include "app/model/storage/TypingJournal.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace velto {

class StorageRuntime;
class CloudDriveProbe;
class WriteLane;

// A conflict version of a file offered by a cloud drive: its bytes and date,
// and what can be done with it. Linux has no such versions; the resolution
// logic is exercised with fakes.
struct CloudConflictVersion {
    std::function<std::optional<QByteArray>()> readBytes;
    std::optional<QDateTime> modificationDate;
    // Lets this version replace the file; false on failure.
    std::function<bool()> replaceFile;
    std::function<void()> markResolved;
};

// A write of a document that failed and was not repaired: why, and where a
// copy of the unsaved text was kept (nothing when no copy could be kept).
struct SaveFailure {
    QString fileName;
    QString reason;
    std::optional<QString> keptAt;
    // Saves failed before in the same streak: the writer was told already,
    // and is told again that they still fail.
    bool repeated = false;
};

// The open document of one binder item: owns its text while a project
// window has it open, reads and autosaves its Markdown file in place, and
// notices when the file changes underneath it. A copy on disk that it has
// never seen is kept before it is overwritten. The writes themselves run on
// the project's writer thread, one at a time per document; a write that
// fails is tried again until it lands. Main thread only.
class BinderTextDocument final : public QObject {
    Q_OBJECT
public:
    struct Environment {
        StorageRuntime *runtime = nullptr;
        CloudDriveProbe *cloud = nullptr;
        const DocumentHooks *hooks = nullptr;
        // When set, the document refuses to read or write a path that does
        // not resolve inside this folder.
        QString confinementRoot;
        // Where the journals of typing not yet saved are kept; empty for
        // TypingJournal::defaultFolder().
        QString typingJournalFolder;
        // The project's writer thread; none: each document writes at once
        // on the main thread (tests with a manual clock).
        WriteLane *lane = nullptr;
    };

    static constexpr int maxSeenHashes = 30;
    static constexpr qint64 debounceMs = 1000;
    static constexpr qint64 unsavedCeilingMs = 4000;
    // How soon after a keystroke the typing journal has it on disk.
    static constexpr qint64 journalFlushMs = 500;
    static constexpr qint64 selfHealSpacingMs = 5000;
    static constexpr double outsideDateWindowSeconds = 1.0;
    static constexpr int shrinkGuardCharacters = 200;
    static constexpr double reassertIntervalSeconds = 30.0;
    static constexpr qint64 recoveryRefreshMs = 60 * 1000;
    // How long a save waits for another writer of the folder (velto-mcp
    // holds the lock for one read and one write).
    static constexpr std::chrono::milliseconds writeLockWait{2000};
    // The longest autosaveAndWait() waits for a write on the writer thread.
    static constexpr qint64 synchronousWaitMs = 3000;
    // A failed write is tried again after this, doubling up to the ceiling.
    static constexpr qint64 retryFirstMs = 1000;
    static constexpr qint64 retryCeilingMs = 30 * 1000;

    explicit BinderTextDocument(Environment environment, QObject *parent = nullptr);
    ~BinderTextDocument() override;

    // A document read from the file, or null when it cannot be read.
    static BinderTextDocument *makeByReading(const QString &path, Environment environment);
    // A document of the file at `path` whose bytes were just read.
    static BinderTextDocument *makeFromBytes(const QString &path, const QByteArray &bytes, Environment environment);
    // A document for a file that is not there yet (an empty new document) or
    // cannot be read: then it is read-only, with `refusal` saying why, and
    // nothing typed is taken or written over the file.
    static BinderTextDocument *makeUnread(const QString &path, const std::optional<QString> &refusal,
                                          Environment environment);

    QUuid itemID() const { return m_itemID; }
    void setItemID(const QUuid &id) { m_itemID = id; }
    const QString &text() const { return m_text; }
    const QString &baselineText() const { return m_baselineText; }

    QString filePath() const { return m_filePath; }
    bool hasFilePath() const { return !m_filePath.isEmpty(); }
    void setFilePath(const QString &path);
    // The extension a save keeps: that of the file, or "md".
    QString fileNameExtensionForSaving() const;

    bool isDetached() const { return m_isDetached; }
    void setDetached(bool detached) { m_isDetached = detached; }
    bool isAwaitingDownload() const { return m_isAwaitingDownload; }
    void setAwaitingDownload(bool awaiting) { m_isAwaitingDownload = awaiting; }
    // The path lies outside the project folder: never read or written.
    bool isConfinementBlocked() const;
    // Why the document is read-only (its file exists but may not be read, is
    // not a regular file, is too large, or lies outside the project): it
    // takes no edit and never writes its file. Nothing for an editable one.
    const std::optional<QString> &refusal() const { return m_refusal; }
    // Reads a refused document's file again (its permissions may have been
    // mended); true when the document became editable.
    bool retryRefusedRead();

    bool hasUnautosavedChanges() const { return m_changed; }
    std::optional<QByteArray> lastKnownDiskHash() const { return m_lastKnownDiskHash; }
    const QList<QByteArray> &seenHashes() const { return m_seenHashes; }
    std::optional<QDateTime> lastWriteDate() const { return m_lastWriteDate; }
    std::optional<QDateTime> fileModificationDate() const { return m_fileModificationDate; }
    bool externalCheckInFlight() const { return m_externalCheckInFlight; }
    bool hasPendingAutosave() const { return m_autosaveDebounce != 0; }
    // A write of this document is on the writer thread now.
    bool isWriting() const { return m_writeInFlight; }
    // How long that write has waited since it was given; nothing without one.
    std::optional<qint64> writeWaitingMs() const;
    // A failed write waits to be tried again.
    bool hasPendingRetry() const { return m_retryTask != 0; }
    // The last save failed (and none succeeded since).
    bool isFailing() const { return m_failureReported; }
    // The unsaved text is kept somewhere (a recovery copy of exactly this
    // text), or there is no unsaved text.
    bool isTextKept() const;
    std::optional<QDateTime> dirtySince() const { return m_dirtySince; }

    // Callbacks, always invoked on the main thread.
    std::function<void(BinderTextDocument *)> onExternalChange;
    std::function<void(BinderTextDocument *, const QString &incoming)> onConflictArchived;
    std::function<void(BinderTextDocument *)> onCloudConflictPreserved;
    std::function<void(BinderTextDocument *, const QString &written)> onWritten;
    std::function<void(BinderTextDocument *)> onEdited;
    // A save failed and was not repaired: the text stays in the document,
    // unsaved, and a copy of it is kept outside the failing path. Reported
    // at the first failure, then again with `repeated` at each failed try
    // until a save succeeds (onSaveRecovered).
    std::function<void(BinderTextDocument *, const SaveFailure &)> onSaveFailed;
    std::function<void(BinderTextDocument *)> onSaveRecovered;
    // The document's file had been removed by another program; the save
    // just made wrote it again from the open text.
    std::function<void(BinderTextDocument *)> onFileRecreated;
    // The file was emptied by another program (the question opens), and
    // the question closed (answered, typed over, or another copy came).
    std::function<void(BinderTextDocument *)> onEmptiedOutside;
    std::function<void(BinderTextDocument *)> onEmptiedSettled;
    // An outside change took much of the text away: the longer text the
    // document had is kept at `keptAt` (a path, or a phrase saying where),
    // or nowhere when no copy could be written.
    std::function<void(BinderTextDocument *, const std::optional<QString> &keptAt)> onLongerTextKept;

    // Reading.
    void loadDiskState(const QByteArray &bytes);
    void adoptDiskState(const QByteArray &bytes, const QString &text);
    void recordSeenHash(const QByteArray &digest);
    // This document wrote `digest`: every state it saw before is one it
    // moved past, and one of them coming back is stale, not news.
    void recordOwnWrite(const QByteArray &digest);
    bool isOwnWrite(const QByteArray &digest) const;
    // Reads the file into the document, dropping unsaved text.
    Status revertToFile();
    void reloadIfDetached();

    // Editing.
    void editText(const QString &newText);

    // Saving.
    void scheduleAutosave();
    void autosaveNow();
    // Saves at once and waits up to synchronousWaitMs for the write, the
    // event loop turning meanwhile (user input stays queued).
    void autosaveAndWait();
    // Hands the text to the writer thread: the write compares the disk with
    // what this document knows, merges or keeps an unseen copy, and writes.
    // With an inline lane the write is done on return and its status
    // answered; else the answer is success and the outcome comes later.
    Status autosave();
    // Keeps the current text where the writer can find it (beside the
    // project's conflict copies, else the user's data folder) without
    // touching the document; where, or nothing. The same text is kept once.
    // `whereItCan`: the project folder is not tried (its disk does not
    // answer), and when nothing else takes the text it is kept in memory
    // (the program is about to end).
    std::optional<QString> keepRecoveryCopy(bool whereItCan = false);
    void recordConflictOrigin(const QString &copyPath) const;
    // Keeps any text under this document's name the same way (an edit
    // that has no binder item left to go to).
    std::optional<QString> keepTextCopy(const QString &text, bool whereItCan = false) const;
    // The document is about to go (closing, switching projects) with text
    // that could not be saved: keeps it and reports it through
    // onSaveFailed unless this very text was reported kept already. False
    // when it could be kept nowhere.
    bool rescueUnsavedText(const QString &reason, bool whereItCan = false);

    // Typing a crash left unsaved: when the file still holds what the
    // journal of this document was written over, the journal's text becomes
    // the document's (unsaved, so it is written at the next autosave); a
    // journal over another version of the file is kept as a recovery copy.
    // True when the text changed.
    bool recoverTypingJournal();
    // Forgets the journal of unsaved typing (the text is given up).
    void dropTypingJournal();

    // Outside changes.
    void checkForOutsideChange();
    // A change notice of the file (watcher): like checkForOutsideChange, but
    // a notice that arrives during a read asks for one more read after it.
    void noticeFileChanged();
    void applyOutsideChange(const QByteArray &bytes, const QString &path);
    void resolveCloudConflictVersions(const QList<CloudConflictVersion> &versions);
    // Another program emptied the file while the document holds text: the
    // text stays, unsaved and unwritten, until the writer answers.
    bool isAskingAboutEmptiedFile() const { return m_emptiedQuestion; }
    // The answers: the text goes back into the file, or the empty file is
    // taken (the longer text kept as a conflict copy first).
    void keepTextOverEmptiedFile();
    void takeEmptiedFile();
    bool fileConflictCopy(const QString &text);

    // The folder holding "velto.json" among the file's folder and its three
    // nearest ancestors.
    static std::optional<QString> findProjectFolder(const QString &filePath);

private:
    void markChanged() { m_changed = true; }
    void scheduleJournalFlush();
    void flushJournal();
    std::optional<QString> saveRefusal() const;
    // `path`: where the write went, the document's file when it was given.
    void takeWriteOutcome(const DocumentWriteOutcome &outcome, const QString &path);
    void takeWriteUnderLostName(const DocumentWriteOutcome &outcome, const QString &path);
    void takeUnseenCopy(const DocumentWriteOutcome &outcome);
    // `written`: the failed write's outcome (its recovery copy, if kept).
    Status finishFailedSave(const QString &reason, const DocumentWriteOutcome *written = nullptr);
    void scheduleRetry();
    void cancelRetry();
    // `landed`: the count of writes landed when this one did.
    void finishWrite(const QString &written, const QByteArray &digest, quint64 landed);
    bool selfHealDanglingReference(const QString &error);
    void reportSaveFailure(const QString &reason, const DocumentWriteOutcome *written = nullptr);
    void finishOutsideRead(const std::optional<QByteArray> &bytes, const QString &path);
    void adoptRemote(const QByteArray &bytes, const QByteArray &digest, const QString &path);
    void mergeWithLocal(const QByteArray &bytes, const QByteArray &digest, const QString &path);
    void preserveDiskCopy(const QString &path);
    void askAboutEmptiedFile(const QByteArray &bytes, const QByteArray &digest, const QString &incoming,
                             const QString &path);
    void settleEmptiedQuestion();
    // Keeps the current text first when `replacement` is much shorter.
    void guardShrink(const QString &replacement, const QString &path);
    // Files the current text as a conflict copy and tells where.
    void keepLongerText(const QString &path);
    void refreshModificationDate();
    void logVersionComparison(const QByteArray &incoming, const QString &path, const char *cause,
                              const std::optional<QDateTime> &modified) const;
    QString lastPathComponent() const;
    QString decodeOrEmpty(const QByteArray &bytes) const;

    Environment m_env;
    std::optional<QString> m_refusal;
    QUuid m_itemID;
    QString m_text;
    QString m_baselineText;
    QString m_filePath;
    std::optional<QByteArray> m_lastKnownDiskHash;
    QList<QByteArray> m_seenHashes;
    // The seen states that a write of this document came after, oldest first.
    QList<QByteArray> m_supersededHashes;
    std::optional<QDateTime> m_lastWriteDate;
    std::optional<QDateTime> m_fileModificationDate;
    std::shared_ptr<OwnWriteDigest> m_ownWrite = std::make_shared<OwnWriteDigest>();
    std::unique_ptr<WriteLane> m_ownLane;
    WriteLane *m_lane = nullptr;
    bool m_writeInFlight = false;
    quint64 m_writesLanded = 0;
    // Files writes made under names the document had lost (see
    // takeWriteUnderLostName), removed by the next write that lands.
    QList<StrayWrite> m_strayWrites;
    // A save was asked for while a write was under way.
    bool m_saveAgain = false;
    std::optional<QDateTime> m_writeGivenAt;
    Status m_lastSaveStatus;
    // An unseen copy that could not be merged: kept before the next write
    // goes over it, and its text told through onConflictArchived.
    std::optional<QByteArray> m_keepFirst;
    QString m_keptIncoming;
    bool m_emptiedQuestion = false;
    QString m_emptiedIncoming;
    quint64 m_retryTask = 0;
    int m_retryAttempt = 0;
    bool m_isDetached = false;
    bool m_isAwaitingDownload = false;
    bool m_changed = false;
    quint64 m_autosaveDebounce = 0;
    QDateTime m_lastSelfHeal;
    std::optional<QDateTime> m_dirtySince;
    bool m_externalCheckInFlight = false;
    bool m_recheckRequested = false;
    ReassertGate m_reassertGate{reassertIntervalSeconds};
    // The text last kept as a recovery copy, and where.
    std::optional<QByteArray> m_keptDigest;
    std::optional<QString> m_keptAt;
    // A failure of the current streak was reported; the text last reported
    // together with its kept copy.
    bool m_failureReported = false;
    std::optional<QDateTime> m_keptSince;
    QString m_lastFailureReason;
    std::optional<QByteArray> m_reportedDigest;
    TypingJournal m_journal;
    quint64 m_journalFlush = 0;
};

} // namespace velto
