#include "app/model/storage/BinderTextDocument.h"

#include "VeltoCore/foundation/PathGuard.h"
#include "VeltoCore/foundation/Unicode.h"
#include "app/model/storage/CloudDriveProbe.h"
#include "app/model/storage/StorageFiles.h"
#include "app/model/storage/StorageLog.h"
#include "app/model/storage/StorageRuntime.h"
#include "app/model/storage/WriteLane.h"
#include "VeltoCore/sync/SyncDecision.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>

#include <utility>

namespace velto {

namespace {

QString millisecondsText(const std::optional<QDateTime> &date)
{
    if (!date || !date->isValid())
        return QStringLiteral("unknown");
    return QString::number(date->toMSecsSinceEpoch());
}

bool isOnlyWhiteSpace(const QString &text)
{
    return text.trimmed().isEmpty();
}

} // namespace

BinderTextDocument::BinderTextDocument(Environment environment, QObject *parent)
    : QObject(parent), m_env(std::move(environment)), m_itemID(QUuid::createUuid()),
      m_lastSelfHeal(QDateTime::fromMSecsSinceEpoch(0, Qt::UTC))
{
    if (!m_env.runtime)
        m_env.runtime = &StorageRuntime::system();
    if (!m_env.cloud)
        m_env.cloud = &CloudDriveProbe::local();
    if (!m_env.hooks)
        m_env.hooks = &DocumentHooks::standard();
    if (m_env.typingJournalFolder.isEmpty())
        m_env.typingJournalFolder = TypingJournal::defaultFolder();
    m_journal = TypingJournal(m_env.typingJournalFolder);
    // Without a project's writer thread the document writes at once itself.
    if (m_env.lane) {
        m_lane = m_env.lane;
    } else {
        m_ownLane = std::make_unique<WriteLane>(false);
        m_lane = m_ownLane.get();
    }
}

BinderTextDocument::~BinderTextDocument()
{
    if (m_autosaveDebounce)
        m_env.runtime->cancel(m_autosaveDebounce);
    if (m_journalFlush)
        m_env.runtime->cancel(m_journalFlush);
    if (m_retryTask)
        m_env.runtime->cancel(m_retryTask);
}

BinderTextDocument *BinderTextDocument::makeByReading(const QString &path, Environment environment)
{
    const QString root = environment.confinementRoot;
    if (!root.isEmpty() && !PathGuard::isInside(root, path))
        return nullptr;
    const std::optional<QByteArray> bytes = StorageFiles::readRegularFile(path);
    if (!bytes)
        return nullptr;
    return makeFromBytes(path, *bytes, std::move(environment));
}

BinderTextDocument *BinderTextDocument::makeFromBytes(const QString &path, const QByteArray &bytes,
                                                      Environment environment)
{
    auto *document = new BinderTextDocument(std::move(environment));
    document->m_filePath = path;
    document->loadDiskState(bytes);
    document->refreshModificationDate();
    return document;
}

BinderTextDocument *BinderTextDocument::makeUnread(const QString &path, const std::optional<QString> &refusal,
                                                  Environment environment)
{
    auto *document = new BinderTextDocument(std::move(environment));
    document->m_filePath = path;
    document->m_isDetached = true;
    document->m_refusal = refusal;
    return document;
}

bool BinderTextDocument::retryRefusedRead()
{
    if (!m_refusal || m_filePath.isEmpty() || isConfinementBlocked())
        return false;
    const BoundedRead::FileContent content = StorageFiles::read(m_filePath);
    if (!content.ok()) {
        if (const std::optional<QString> reason = StorageFiles::unreadableReason(content, QFileInfo(m_filePath).fileName()))
            m_refusal = reason;
        return false;
    }
    m_refusal.reset();
    loadDiskState(content.bytes);
    m_changed = false;
    refreshModificationDate();
    return true;
}

void BinderTextDocument::setFilePath(const QString &path)
{
    if (path == m_filePath)
        return;
    m_filePath = path;
    // The journal follows the file to its new name.
    if (m_journal.isOpen()) {
        m_journal.discard();
        if (m_changed)
            flushJournal();
    }
}

QString BinderTextDocument::fileNameExtensionForSaving() const
{
    const QString suffix = m_filePath.isEmpty() ? QString() : QFileInfo(m_filePath).suffix();
    return suffix.isEmpty() ? QStringLiteral("md") : suffix;
}

bool BinderTextDocument::isConfinementBlocked() const
{
    return !m_env.confinementRoot.isEmpty() && !m_filePath.isEmpty()
           && !PathGuard::isInside(m_env.confinementRoot, m_filePath);
}

QString BinderTextDocument::lastPathComponent() const
{
    return m_filePath.isEmpty() ? QStringLiteral("?") : QFileInfo(m_filePath).fileName();
}

QString BinderTextDocument::decodeOrEmpty(const QByteArray &bytes) const
{
    return m_env.hooks->decode(bytes).value_or(QString());
}

void BinderTextDocument::refreshModificationDate()
{
    if (const auto date = StorageFiles::modificationDate(m_filePath))
        m_fileModificationDate = date;
}

// Reading ---------------------------------------------------------------

void BinderTextDocument::loadDiskState(const QByteArray &bytes)
{
    adoptDiskState(bytes, decodeOrEmpty(bytes));
}

void BinderTextDocument::adoptDiskState(const QByteArray &bytes, const QString &text)
{
    const QByteArray digest = storageDigest(bytes);
    m_lastKnownDiskHash = digest;
    recordSeenHash(digest);
    m_text = text;
    m_baselineText = text;
    m_isDetached = false;
    m_isAwaitingDownload = false;
}

void BinderTextDocument::recordSeenHash(const QByteArray &digest)
{
    if (!m_seenHashes.isEmpty() && m_seenHashes.last() == digest)
        return;
    const bool full = m_seenHashes.size() >= maxSeenHashes;
    m_seenHashes.append(digest);
    if (full)
        m_seenHashes.removeFirst();
}

void BinderTextDocument::recordOwnWrite(const QByteArray &digest)
{
    for (const QByteArray &seen : std::as_const(m_seenHashes)) {
        if (seen != digest && !m_supersededHashes.contains(seen)) {
            m_supersededHashes.append(seen);
            if (m_supersededHashes.size() > maxSeenHashes)
                m_supersededHashes.removeFirst();
        }
    }
    m_supersededHashes.removeAll(digest);
    recordSeenHash(digest);
}

bool BinderTextDocument::isOwnWrite(const QByteArray &digest) const
{
    return m_ownWrite->is(digest);
}

Status BinderTextDocument::revertToFile()
{
    if (m_filePath.isEmpty())
        return Failure{tr("The document has no file.")};
    if (isConfinementBlocked())
        return Failure{tr("The file %1 lies outside the project folder.").arg(Unicode::quotedName(lastPathComponent()))};
    const std::optional<QByteArray> bytes = StorageFiles::readRegularFile(m_filePath);
    if (!bytes)
        return Failure{tr("The file %1 could not be read.").arg(Unicode::quotedName(lastPathComponent()))};
    if (m_autosaveDebounce) {
        m_env.runtime->cancel(m_autosaveDebounce);
        m_autosaveDebounce = 0;
    }
    loadDiskState(*bytes);
    m_refusal.reset();
    m_changed = false;
    m_dirtySince.reset();
    refreshModificationDate();
    dropTypingJournal();
    return Status::success();
}

void BinderTextDocument::reloadIfDetached()
{
    if (!m_isDetached || m_changed || m_filePath.isEmpty() || !QFileInfo::exists(m_filePath))
        return;
    if (m_refusal) {
        (void)retryRefusedRead();
        return;
    }
    (void)revertToFile();
}

// Editing ---------------------------------------------------------------

void BinderTextDocument::editText(const QString &newText)
{
    if (newText == m_text)
        return;
    if (m_isAwaitingDownload) {
        qCInfo(storagelog::store(), "Edit refused for %s — still downloading from the cloud drive",
               qUtf8Printable(lastPathComponent()));
        return;
    }
    if (isConfinementBlocked()) {
        // Its file could never be saved: the path leaves the project.
        qCWarning(storagelog::store(), "Edit refused for %s — the file lies outside the project folder",
                  qUtf8Printable(lastPathComponent()));
        return;
    }
    if (m_refusal) {
        // A file that exists but could not be read is never replaced by
        // what was typed over an empty stand-in for it.
        qCWarning(storagelog::store(), "Edit refused for %s — %s", qUtf8Printable(lastPathComponent()),
                  qUtf8Printable(*m_refusal));
        return;
    }
    m_text = newText;
    markChanged();
    // Typing on over a file someone emptied is the writer's answer: the
    // text goes back into it.
    settleEmptiedQuestion();
    scheduleJournalFlush();
    if (onEdited)
        onEdited(this);
    scheduleAutosave();
}

void BinderTextDocument::scheduleJournalFlush()
{
    // The first keystroke after a flush sets the time; later ones ride along.
    if (m_journalFlush)
        return;
    QPointer<BinderTextDocument> self(this);
    m_journalFlush = m_env.runtime->schedule(journalFlushMs, [self]() {
        if (!self)
            return;
        self->m_journalFlush = 0;
        self->flushJournal();
    });
}

void BinderTextDocument::flushJournal()
{
    if (!m_changed || m_filePath.isEmpty() || m_refusal || isConfinementBlocked())
        return;
    if (!m_journal.record(m_filePath, m_lastKnownDiskHash.value_or(QByteArray()), m_text))
        qCWarning(storagelog::store(), "The typing of %s could not be journalled",
                  qUtf8Printable(lastPathComponent()));
}

bool BinderTextDocument::recoverTypingJournal()
{
    if (m_filePath.isEmpty() || m_refusal || m_isAwaitingDownload || isConfinementBlocked())
        return false;
    const std::optional<TypingJournal::Contents> journal =
        TypingJournal::read(m_env.typingJournalFolder, m_filePath);
    if (!journal) {
        TypingJournal::remove(m_env.typingJournalFolder, m_filePath);
        return false;
    }
    const QByteArray onDisk = m_lastKnownDiskHash.value_or(QByteArray());
    if (journal->baseDigest != onDisk) {
        // The file changed after the typing was journalled (another program
        // wrote it meanwhile): the typing is kept beside it, never laid over
        // a text it was not typed on.
        if (journal->text != m_text)
            (void)keepTextCopy(journal->text);
        TypingJournal::remove(m_env.typingJournalFolder, m_filePath);
        return false;
    }
    if (journal->text == m_text) {
        TypingJournal::remove(m_env.typingJournalFolder, m_filePath);
        return false;
    }
    qCInfo(storagelog::store(), "Recovered %lld characters of unsaved typing in %s",
           static_cast<long long>(journal->text.size()), qUtf8Printable(lastPathComponent()));
    m_text = journal->text;
    markChanged();
    // The journal stays until the recovered text is written.
    m_journal.record(m_filePath, onDisk, m_text);
    scheduleAutosave();
    return true;
}

void BinderTextDocument::dropTypingJournal()
{
    if (m_journalFlush) {
        m_env.runtime->cancel(m_journalFlush);
        m_journalFlush = 0;
    }
    m_journal.discard();
}

// Saving ----------------------------------------------------------------

void BinderTextDocument::scheduleAutosave()
{
    if (m_autosaveDebounce) {
        m_env.runtime->cancel(m_autosaveDebounce);
        m_autosaveDebounce = 0;
    }
    const QDateTime now = m_env.runtime->now();
    if (!m_dirtySince)
        m_dirtySince = now;
    if (m_dirtySince->msecsTo(now) >= unsavedCeilingMs) {
        m_dirtySince.reset();
        (void)autosave();
        return;
    }
    QPointer<BinderTextDocument> self(this);
    m_autosaveDebounce = m_env.runtime->schedule(debounceMs, [self]() {
        if (!self)
            return;
        self->m_autosaveDebounce = 0;
        if (!self->m_changed)
            return;
        self->m_dirtySince.reset();
        (void)self->autosave();
    });
}

void BinderTextDocument::autosaveNow()
{
    if (m_autosaveDebounce) {
        m_env.runtime->cancel(m_autosaveDebounce);
        m_autosaveDebounce = 0;
    }
    m_dirtySince.reset();
    if (m_changed)
        (void)autosave();
}

void BinderTextDocument::autosaveAndWait()
{
    autosaveNow();
    // The write runs on the project's writer thread: the caller waits a
    // bounded time for it; a disk that does not answer is given up on here
    // and the write lands when it can.
    if (m_writeInFlight)
        (void)m_lane->waitUntil([this] { return !m_writeInFlight; }, synchronousWaitMs);
}

Status BinderTextDocument::autosave()
{
    cancelRetry();
    if (const std::optional<QString> refused = saveRefusal())
        return finishFailedSave(*refused);
    // The file was emptied by another program and the writer has not said
    // whether the text goes back into it.
    if (m_emptiedQuestion)
        return Status::success();
    if (m_writeInFlight) {
        // One write at a time: the newer text goes when this one is back.
        m_saveAgain = true;
        return Status::success();
    }
    DocumentWriteRequest request;
    request.path = m_filePath;
    request.text = m_text;
    request.projectFolder = findProjectFolder(m_filePath).value_or(QString());
    if (m_lastKnownDiskHash)
        request.known << *m_lastKnownDiskHash;
    request.known << m_seenHashes;
    if (const std::optional<QByteArray> own = m_ownWrite->get())
        request.known << *own;
    request.keepFirst = m_keepFirst;
    request.hadFile = m_lastKnownDiskHash.has_value() || m_lastWriteDate.has_value();
    request.hooks = m_env.hooks;
    request.ownWrite = m_ownWrite;
    request.lockWait = writeLockWait;
    // A copy to keep when the write fails: at the first failure, then once
    // a minute while saves keep failing.
    const QDateTime now = m_env.runtime->now();
    request.keepOnFailure = !m_failureReported || !m_keptSince || m_keptSince->msecsTo(now) >= recoveryRefreshMs;
    request.recoveryFolder =
        !m_env.confinementRoot.isEmpty() ? m_env.confinementRoot : findProjectFolder(m_filePath).value_or(QString());
    request.keptDigest = m_keptDigest;

    m_writeInFlight = true;
    m_saveAgain = false;
    m_writeGivenAt = m_env.runtime->now();
    auto outcome = std::make_shared<DocumentWriteOutcome>();
    QPointer<BinderTextDocument> self(this);
    // Files an earlier write made under a name the document had lost go
    // once the text is in the file under its name.
    QList<StrayWrite> strays = m_strayWrites;
    strays.removeIf([&](const StrayWrite &stray) { return stray.path == request.path; });
    m_lane->post(
        [request, outcome, strays] {
            *outcome = writeOrKeep(request);
            if (outcome->kind == DocumentWriteOutcome::Kind::written)
                removeStrayWrites(strays);
        },
        [self, outcome, path = request.path] {
            if (self)
                self->takeWriteOutcome(*outcome, path);
        });
    // An inline lane has written already; a threaded one tells later.
    if (!m_lane->isThreaded())
        return m_lastSaveStatus;
    return Status::success();
}

std::optional<QString> BinderTextDocument::saveRefusal() const
{
    if (m_isAwaitingDownload)
        return tr("The file %1 is still downloading.").arg(Unicode::quotedName(lastPathComponent()));
    if (m_filePath.isEmpty())
        return tr("The document has no file.");
    if (isConfinementBlocked())
        return tr("The file %1 lies outside the project folder.").arg(Unicode::quotedName(lastPathComponent()));
    if (m_refusal)
        return *m_refusal;
    return std::nullopt;
}

void BinderTextDocument::takeWriteOutcome(const DocumentWriteOutcome &outcome, const QString &path)
{
    m_writeInFlight = false;
    m_writeGivenAt.reset();
    if (path != m_filePath && outcome.kind != DocumentWriteOutcome::Kind::failed) {
        takeWriteUnderLostName(outcome, path);
        return;
    }
    switch (outcome.kind) {
    case DocumentWriteOutcome::Kind::unseenCopy:
        takeUnseenCopy(outcome);
        return;
    case DocumentWriteOutcome::Kind::failed:
        (void)finishFailedSave(outcome.error, &outcome);
        return;
    case DocumentWriteOutcome::Kind::written:
        break;
    }
    m_lastSaveStatus = Status::success();
    m_strayWrites.clear();
    const QString &savedText = outcome.text;
    if (outcome.keptFirst) {
        m_keepFirst.reset();
        QPointer<BinderTextDocument> self(this);
        const QString incoming = m_keptIncoming;
        m_env.runtime->schedule(0, [self, incoming]() {
            if (self && self->onConflictArchived)
                self->onConflictArchived(self, incoming);
        });
    }
    const bool wasFailing = m_failureReported;
    m_failureReported = false;
    m_lastFailureReason.clear();
    m_retryAttempt = 0;
    m_lastKnownDiskHash = outcome.digest;
    // Known at once, not when the bookkeeping after the write runs: a
    // change notice read back late (after later saves, on a busy machine)
    // is this very copy, never another writer's change to merge in (which
    // put the keys it holds in twice), and an outside change read before
    // the bookkeeping merges from what the file holds.
    m_baselineText = savedText;
    recordOwnWrite(outcome.digest);
    if (outcome.modified)
        m_fileModificationDate = outcome.modified;
    m_changed = m_text != savedText;
    // What was typed is in the file now; typing that came during the write
    // is journalled again over the file as it is now.
    if (m_changed)
        flushJournal();
    else
        dropTypingJournal();
    if (wasFailing && onSaveRecovered)
        onSaveRecovered(this);
    if (outcome.recreated) {
        qCWarning(storagelog::store(), "The file %s had been removed by another program and was written again",
                  qUtf8Printable(lastPathComponent()));
        if (onFileRecreated)
            onFileRecreated(this);
    }

    QPointer<BinderTextDocument> self(this);
    const QByteArray savedDigest = outcome.digest;
    const quint64 landed = ++m_writesLanded;
    m_env.runtime->schedule(0, [self, savedText, savedDigest, landed]() {
        if (self)
            self->finishWrite(savedText, savedDigest, landed);
    });
    qCDebug(storagelog::store(), "Saved item %s → %s (%lld chars)",
            qUtf8Printable(m_itemID.toString(QUuid::WithoutBraces).toUpper()), qUtf8Printable(lastPathComponent()),
            static_cast<long long>(m_text.size()));
    // A save asked for while this write was under way (closing, saving
    // everything) goes at once with the newer text.
    if (m_changed && std::exchange(m_saveAgain, false))
        (void)autosave();
}

void BinderTextDocument::takeWriteUnderLostName(const DocumentWriteOutcome &outcome, const QString &path)
{
    // The file was renamed while this write waited on the writer thread
    // (the folder layout placed it, or put it back because the manifest
    // naming its new place could not be written): the write went to a name
    // the binder no longer gives it, where it made a file of its own or met
    // another one. Nothing is taken as saved; the text goes again under
    // the document's name, and a file the write made goes once it lands.
    qCWarning(storagelog::store(), "The file of item %s was renamed while its save waited; saving it again as %s",
              qUtf8Printable(m_itemID.toString(QUuid::WithoutBraces).toUpper()), qUtf8Printable(lastPathComponent()));
    if (outcome.kind == DocumentWriteOutcome::Kind::written && outcome.created)
        m_strayWrites.append(StrayWrite{path, outcome.digest});
    m_saveAgain = false;
    (void)autosave();
}

void BinderTextDocument::takeUnseenCopy(const DocumentWriteOutcome &outcome)
{
    // A copy on disk that this document has never seen is merged in, or
    // kept first when it cannot be: never written over unseen.
    const QString name = QFileInfo(m_filePath).fileName();
    const QString incoming = decodeOrEmpty(outcome.diskBytes);
    // Another writer (velto-mcp adding a remark) wrote since this document
    // last looked: its change is merged in and written with the text.
    const std::optional<QString> merged = m_env.hooks->merge(m_baselineText, m_text, incoming, name);
    if (merged) {
        logVersionComparison(outcome.diskBytes, m_filePath, "save-race-merged", StorageFiles::modificationDate(m_filePath));
        m_text = *merged;
        m_baselineText = incoming;
        recordSeenHash(outcome.diskDigest);
        markChanged();
        // Shown at once, before another keystroke can publish the text
        // without it; saved or not, the text holds it.
        if (onExternalChange)
            onExternalChange(this);
    } else {
        logVersionComparison(outcome.diskBytes, m_filePath, "save-race-preserved",
                             StorageFiles::modificationDate(m_filePath));
        m_keepFirst = outcome.diskDigest;
        m_keptIncoming = incoming;
    }
    (void)autosave();
}

Status BinderTextDocument::finishFailedSave(const QString &reason, const DocumentWriteOutcome *written)
{
    m_lastSaveStatus = Failure{reason};
    qCWarning(storagelog::store(), "Autosave failed for item %s: %s",
              qUtf8Printable(m_itemID.toString(QUuid::WithoutBraces).toUpper()), qUtf8Printable(reason));
    // A file moved or replaced underneath is repaired silently once; any
    // other failure, or the same one again, is the writer's to see.
    if (!selfHealDanglingReference(reason))
        reportSaveFailure(reason, written);
    // Tried again until it lands, a little later each time, even when
    // nobody types: the disk may have room again any moment.
    if (m_changed && !m_refusal && !m_isAwaitingDownload && !isConfinementBlocked())
        scheduleRetry();
    m_saveAgain = false;
    return m_lastSaveStatus;
}

void BinderTextDocument::scheduleRetry()
{
    if (m_retryTask)
        return;
    const qint64 delay = std::min<qint64>(retryFirstMs << std::min(m_retryAttempt, 6), retryCeilingMs);
    ++m_retryAttempt;
    QPointer<BinderTextDocument> self(this);
    m_retryTask = m_env.runtime->schedule(delay, [self]() {
        if (!self)
            return;
        self->m_retryTask = 0;
        if (self->m_changed)
            (void)self->autosave();
    });
}

void BinderTextDocument::cancelRetry()
{
    if (m_retryTask) {
        m_env.runtime->cancel(m_retryTask);
        m_retryTask = 0;
    }
}

std::optional<qint64> BinderTextDocument::writeWaitingMs() const
{
    if (!m_writeGivenAt)
        return std::nullopt;
    return m_writeGivenAt->msecsTo(m_env.runtime->now());
}

std::optional<QString> BinderTextDocument::keepTextCopy(const QString &text, bool whereItCan) const
{
    if (!m_env.hooks->keepRecoveryCopy)
        return std::nullopt;
    const QString project =
        !m_env.confinementRoot.isEmpty() ? m_env.confinementRoot : findProjectFolder(m_filePath).value_or(QString());
    const QString name = m_filePath.isEmpty() ? QStringLiteral("Untitled.md") : QFileInfo(m_filePath).fileName();
    const std::optional<QString> kept = whereItCan && m_env.hooks->keepWhereItCan
                                            ? m_env.hooks->keepWhereItCan(text.toUtf8(), name, project)
                                            : m_env.hooks->keepRecoveryCopy(text.toUtf8(), name, project);
    if (kept)
        qCWarning(storagelog::store(), "Kept unsaved text of %s in %s", qUtf8Printable(name), qUtf8Printable(*kept));
    else
        qCCritical(storagelog::store(), "Unsaved text of %s could not be kept anywhere", qUtf8Printable(name));
    return kept;
}

std::optional<QString> BinderTextDocument::keepRecoveryCopy(bool whereItCan)
{
    const QByteArray digest = storageDigest(m_text.toUtf8());
    if (m_keptDigest && *m_keptDigest == digest)
        return m_keptAt;
    const std::optional<QString> kept = keepTextCopy(m_text, whereItCan);
    if (kept) {
        m_keptDigest = digest;
        m_keptAt = kept;
    }
    return kept;
}

void BinderTextDocument::reportSaveFailure(const QString &reason, const DocumentWriteOutcome *written)
{
    // While saves keep failing, the kept copy follows the text at most once
    // a minute; closing keeps the last text in any case. The writer thread
    // keeps it after a failed write (its flush to the disk never holds the
    // window); only a refusal without a write keeps it here.
    const QDateTime now = m_env.runtime->now();
    const auto keep = [&]() -> std::optional<QString> {
        if (!written || !written->recoveryTried)
            return keepRecoveryCopy();
        if (written->keptAt) {
            m_keptDigest = written->keptDigest;
            m_keptAt = written->keptAt;
            qCWarning(storagelog::store(), "Kept unsaved text of %s in %s", qUtf8Printable(lastPathComponent()),
                      qUtf8Printable(*written->keptAt));
        } else if (!(m_keptDigest && *m_keptDigest == written->keptDigest)) {
            qCCritical(storagelog::store(), "Unsaved text of %s could not be kept anywhere",
                       qUtf8Printable(lastPathComponent()));
            return std::nullopt;
        }
        return m_keptAt;
    };
    if (m_failureReported) {
        if (!m_keptSince || m_keptSince->msecsTo(now) >= recoveryRefreshMs) {
            m_keptSince = now;
            (void)keep();
        }
        // Still failing: the writer goes on being told, with where the
        // last copy is.
        m_lastFailureReason = reason;
        if (onSaveFailed)
            onSaveFailed(this, SaveFailure{lastPathComponent(), reason, m_keptAt, true});
        return;
    }
    m_keptSince = now;
    m_lastFailureReason = reason;
    const std::optional<QString> kept = keep();
    m_failureReported = true;
    if (kept)
        m_reportedDigest = m_keptDigest;
    if (onSaveFailed)
        onSaveFailed(this, SaveFailure{lastPathComponent(), reason, kept});
}

bool BinderTextDocument::isTextKept() const
{
    return !m_changed || (m_keptDigest && *m_keptDigest == storageDigest(m_text.toUtf8()));
}

bool BinderTextDocument::rescueUnsavedText(const QString &reason, bool whereItCan)
{
    if (!m_changed)
        return true;
    const std::optional<QString> kept = keepRecoveryCopy(whereItCan);
    const bool alreadyReported = kept && m_reportedDigest && m_reportedDigest == m_keptDigest;
    if (!alreadyReported) {
        m_failureReported = true;
        if (kept)
            m_reportedDigest = m_keptDigest;
        // The failure that kept the text unsaved says more than the closing.
        const QString why = m_lastFailureReason.isEmpty() ? reason : m_lastFailureReason;
        if (onSaveFailed)
            onSaveFailed(this, SaveFailure{lastPathComponent(), why, kept});
    }
    return kept.has_value();
}

void BinderTextDocument::finishWrite(const QString &written, const QByteArray &digest, quint64 landed)
{
    recordOwnWrite(digest);
    m_lastWriteDate = m_env.runtime->now();
    if (onWritten)
        onWritten(this, written);
    // A newer write landed before this bookkeeping ran (a busy main
    // thread took both outcomes first): the file holds its text, not this
    // one, and the edits since this write are saved.
    if (landed != m_writesLanded)
        return;
    m_baselineText = written;
    // Edits came during the write: saved at once when a save was asked for
    // meanwhile (closing, saving everything), else as typing is.
    const bool again = std::exchange(m_saveAgain, false);
    // A write under way already carries the newer text.
    if (m_text != written && !m_writeInFlight) {
        markChanged();
        if (again)
            (void)autosave();
        else
            scheduleAutosave();
    }
}

bool BinderTextDocument::selfHealDanglingReference(const QString &)
{
    // A write that failed because the file or its folder went away (moved
    // or replaced underneath the document) is retried once the disk state
    // is known again, at most once per spacing.
    if (m_filePath.isEmpty() || QFileInfo(m_filePath).absoluteDir().exists())
        return false;
    const QDateTime now = m_env.runtime->now();
    if (m_lastSelfHeal.msecsTo(now) <= selfHealSpacingMs)
        return false;
    m_lastSelfHeal = now;
    refreshModificationDate();
    qCInfo(storagelog::store(), "Self-heal: dangling file reference for %s — re-adopted path, retrying autosave",
           qUtf8Printable(lastPathComponent()));
    QPointer<BinderTextDocument> self(this);
    m_env.runtime->schedule(0, [self]() {
        if (!self)
            return;
        if (QFileInfo::exists(self->m_filePath))
            self->checkForOutsideChange();
        if (self->m_changed)
            self->scheduleAutosave();
    });
    return true;
}

void BinderTextDocument::logVersionComparison(const QByteArray &incoming, const QString &path, const char *cause,
                                              const std::optional<QDateTime> &modified) const
{
    qCInfo(storagelog::presenter(),
           "Document version comparison (cause=%s) file=%s item=%s base=%s local=%s incoming=%s modified_ms=%s "
           "last_write_ms=%s",
           cause, qUtf8Printable(QFileInfo(path).fileName()),
           qUtf8Printable(m_itemID.toString(QUuid::WithoutBraces).toUpper()),
           qUtf8Printable(shortDigestHex(m_baselineText.toUtf8())), qUtf8Printable(shortDigestHex(m_text.toUtf8())),
           qUtf8Printable(shortDigestHex(incoming)), qUtf8Printable(millisecondsText(modified)),
           qUtf8Printable(millisecondsText(m_lastWriteDate)));
}

// Outside changes -------------------------------------------------------

void BinderTextDocument::checkForOutsideChange()
{
    if (m_filePath.isEmpty() || m_externalCheckInFlight || isConfinementBlocked())
        return;
    if (m_refusal) {
        // Readable now: the document takes its file and the views follow.
        if (retryRefusedRead() && onExternalChange)
            onExternalChange(this);
        return;
    }
    m_externalCheckInFlight = true;
    const QString path = m_filePath;
    QPointer<BinderTextDocument> self(this);
    auto bytes = std::make_shared<std::optional<QByteArray>>();
    m_env.runtime->runInBackground([path, bytes]() { *bytes = StorageFiles::readRegularFile(path); },
                                   [self, path, bytes]() {
                                       if (self)
                                           self->finishOutsideRead(*bytes, path);
                                   });
}

void BinderTextDocument::noticeFileChanged()
{
    if (m_externalCheckInFlight) {
        m_recheckRequested = true;
        return;
    }
    checkForOutsideChange();
}

void BinderTextDocument::finishOutsideRead(const std::optional<QByteArray> &bytes, const QString &path)
{
    m_externalCheckInFlight = false;
    if (bytes)
        applyOutsideChange(*bytes, path);
    if (m_recheckRequested) {
        // A notice came while the read ran: the file may have changed after
        // it was read, so look once more.
        m_recheckRequested = false;
        checkForOutsideChange();
    }
}

void BinderTextDocument::applyOutsideChange(const QByteArray &bytes, const QString &path)
{
    const QByteArray digest = storageDigest(bytes);
    const std::optional<QDateTime> modified = StorageFiles::modificationDate(path);
    if (modified)
        m_fileModificationDate = modified;
    // The echo of this document's own write, while it is under way or as
    // what it knows the disk holds; the same bytes after another program
    // wrote something else in between are that program's restore.
    if (isOwnWrite(digest) && (m_writeInFlight || m_lastKnownDiskHash == digest))
        return;

    // Judged against what this document last read or wrote: a state it saw
    // earlier counts as stale only when its own write came after it; one it
    // only read (another program put it there, then something else, then
    // put it back) is a change like any other.
    const SyncDecision outcome = SyncDecisions::decide(digest, m_lastKnownDiskHash, m_supersededHashes, m_changed,
                                                       outsideDateWindowSeconds, modified, m_lastWriteDate);
    const QString name = QFileInfo(path).fileName();
    const QByteArray item = m_itemID.toString(QUuid::WithoutBraces).toUpper().toUtf8();
    if (outcome == SyncDecision::adoptRemote || outcome == SyncDecision::mergeWithLocal) {
        const QString incoming = decodeOrEmpty(bytes);
        if (incoming == m_text) {
            // Another program wrote exactly the text shown (a restored
            // copy, the same edit made twice): the disk holds it now.
            m_lastKnownDiskHash = digest;
            recordSeenHash(digest);
            m_baselineText = incoming;
            m_changed = false;
            dropTypingJournal();
            settleEmptiedQuestion();
            return;
        }
        if (isOnlyWhiteSpace(incoming) && !isOnlyWhiteSpace(m_text)) {
            askAboutEmptiedFile(bytes, digest, incoming, path);
            return;
        }
        // Any other copy answers the question the empty one asked.
        settleEmptiedQuestion();
    }
    switch (outcome) {
    case SyncDecision::ignoreEcho:
        return;
    case SyncDecision::rejectStaleAndReassert:
        qCCritical(storagelog::presenter(),
                   "STALE write-back rejected for %s (item %s) — disk holds a state this computer already superseded; "
                   "re-asserting current text",
                   qUtf8Printable(name), item.constData());
        // A drive that keeps replaying the same old copy must not drive the
        // document into a rewrite loop.
        if (!m_reassertGate.shouldReassert(digest, m_env.runtime->now()))
            return;
        markChanged();
        scheduleAutosave();
        return;
    case SyncDecision::preserveOldCopyAndReassert:
        logVersionComparison(bytes, path, "older-copy-preserved", modified);
        qCInfo(storagelog::presenter(),
               "OLDER disk copy rejected for %s (item %s) — we saved later; preserving it silently and re-asserting "
               "current text",
               qUtf8Printable(name), item.constData());
        preserveDiskCopy(path);
        // The copy is kept now; writing over it again is no save race.
        recordSeenHash(digest);
        markChanged();
        scheduleAutosave();
        return;
    case SyncDecision::adoptRemote:
        adoptRemote(bytes, digest, path);
        return;
    case SyncDecision::mergeWithLocal:
        mergeWithLocal(bytes, digest, path);
        return;
    }
}

void BinderTextDocument::askAboutEmptiedFile(const QByteArray &bytes, const QByteArray &digest, const QString &incoming,
                                             const QString &path)
{
    // The writer's last words are never replaced by an empty text unasked:
    // the text stays, unsaved (journalled over the empty file, so a crash
    // brings it back), and nothing is written until the writer answers,
    // types on, or closes the window (which keeps the text in the file).
    qCWarning(storagelog::presenter(), "%s was emptied by another program — keeping the text and asking the writer",
              qUtf8Printable(QFileInfo(path).fileName()));
    logVersionComparison(bytes, path, "emptied-outside", StorageFiles::modificationDate(path));
    m_lastKnownDiskHash = digest;
    recordSeenHash(digest);
    m_emptiedIncoming = incoming;
    if (m_autosaveDebounce) {
        m_env.runtime->cancel(m_autosaveDebounce);
        m_autosaveDebounce = 0;
    }
    cancelRetry();
    markChanged();
    flushJournal();
    const bool wasOpen = m_emptiedQuestion;
    m_emptiedQuestion = true;
    if (!wasOpen && onEmptiedOutside)
        onEmptiedOutside(this);
}

void BinderTextDocument::settleEmptiedQuestion()
{
    if (!std::exchange(m_emptiedQuestion, false))
        return;
    m_emptiedIncoming.clear();
    if (onEmptiedSettled)
        onEmptiedSettled(this);
}

void BinderTextDocument::keepTextOverEmptiedFile()
{
    if (!m_emptiedQuestion)
        return;
    settleEmptiedQuestion();
    markChanged();
    autosaveNow();
}

void BinderTextDocument::takeEmptiedFile()
{
    if (!m_emptiedQuestion)
        return;
    const QString incoming = m_emptiedIncoming;
    settleEmptiedQuestion();
    // The text is kept as a conflict copy first, however short.
    if (!isOnlyWhiteSpace(m_text))
        keepLongerText(m_filePath);
    m_text = incoming;
    m_baselineText = incoming;
    m_changed = false;
    m_dirtySince.reset();
    dropTypingJournal();
    if (onExternalChange)
        onExternalChange(this);
}

void BinderTextDocument::preserveDiskCopy(const QString &path)
{
    const std::optional<QByteArray> current = StorageFiles::readRegularFile(path);
    if (!current)
        return;
    const std::optional<QString> projectFolder = findProjectFolder(path);
    if (!m_env.hooks->preserveCopy(*current, QFileInfo(path).fileName(),
                                   projectFolder.value_or(QFileInfo(path).absolutePath())))
        qCWarning(storagelog::presenter(), "Could not keep the disk copy of %s",
                  qUtf8Printable(QFileInfo(path).fileName()));
}

void BinderTextDocument::guardShrink(const QString &replacement, const QString &path)
{
    const qsizetype localCount = Unicode::graphemeCount(m_text);
    const qsizetype incomingCount = Unicode::graphemeCount(replacement);
    if (incomingCount + shrinkGuardCharacters >= localCount)
        return;
    qCInfo(storagelog::presenter(),
           "Adoption shrinks %s by %lld chars — preserving the longer local text as a conflict copy first",
           qUtf8Printable(QFileInfo(path).fileName()), static_cast<long long>(localCount - incomingCount));
    keepLongerText(path);
}

void BinderTextDocument::keepLongerText(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    std::optional<QString> keptAt;
    if (const std::optional<QString> projectFolder = findProjectFolder(path)) {
        keptAt = m_env.hooks->writeConflictCopy(m_text.toUtf8(), name, QDir(*projectFolder).filePath(".velto-conflicts"));
        if (keptAt)
            recordConflictOrigin(*keptAt);
    }
    // Without the conflicts folder the text goes where unsaved text is kept.
    if (!keptAt)
        keptAt = keepTextCopy(m_text);
    // The writer is told after the change is in, so the notice meets the
    // text it speaks of.
    QPointer<BinderTextDocument> self(this);
    m_env.runtime->schedule(0, [self, keptAt]() {
        if (self && self->onLongerTextKept)
            self->onLongerTextKept(self, keptAt);
    });
}

void BinderTextDocument::adoptRemote(const QByteArray &bytes, const QByteArray &digest, const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    qCInfo(storagelog::presenter(), "Silent reload of %s (item %s)", qUtf8Printable(name),
           qUtf8Printable(m_itemID.toString(QUuid::WithoutBraces).toUpper()));
    const QString incoming = decodeOrEmpty(bytes);
    guardShrink(incoming, path);
    m_text = incoming;
    m_baselineText = incoming;
    m_lastKnownDiskHash = digest;
    recordSeenHash(digest);
    if (onExternalChange)
        onExternalChange(this);
}

void BinderTextDocument::mergeWithLocal(const QByteArray &bytes, const QByteArray &digest, const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    const QString incoming = decodeOrEmpty(bytes);
    const std::optional<QString> merged = m_env.hooks->merge(m_baselineText, m_text, incoming, name);
    if (merged) {
        logVersionComparison(bytes, path, "dirty-remote-merged", StorageFiles::modificationDate(path));
        qCInfo(storagelog::presenter(), "Merged remote edit into dirty %s (item %s)", qUtf8Printable(name),
               qUtf8Printable(m_itemID.toString(QUuid::WithoutBraces).toUpper()));
        guardShrink(*merged, path);
        m_text = *merged;
        // The copy taken in is what the text and the next copy from the
        // other writer have in common: the next merge starts from it, or a
        // change of both (this one merged) would count as changed twice.
        m_baselineText = incoming;
        m_lastKnownDiskHash = digest;
        recordSeenHash(digest);
        markChanged();
        // The unsaved typing is journalled again over the file as it is now.
        flushJournal();
        scheduleAutosave();
        if (onExternalChange)
            onExternalChange(this);
        return;
    }
    logVersionComparison(bytes, path, "dirty-remote-conflict-preserved", StorageFiles::modificationDate(path));
    preserveDiskCopy(path);
    // The copy set aside is what the disk holds until this text is saved
    // over it: another write made on it meanwhile brings only its own
    // change, merged from there, not that copy's again.
    m_baselineText = incoming;
    m_lastKnownDiskHash = digest;
    recordSeenHash(digest);
    flushJournal();
    scheduleAutosave();
    if (onConflictArchived)
        onConflictArchived(this, incoming);
}

void BinderTextDocument::resolveCloudConflictVersions(const QList<CloudConflictVersion> &versions)
{
    if (m_filePath.isEmpty() || versions.isEmpty())
        return;
    const QDateTime distantPast = QDateTime::fromMSecsSinceEpoch(std::numeric_limits<qint64>::min() / 2,
                                                                 Qt::UTC);
    auto dateOf = [&](const CloudConflictVersion &version) {
        return version.modificationDate.value_or(distantPast);
    };
    qsizetype newest = 0;
    for (qsizetype i = 1; i < versions.size(); ++i) {
        if (dateOf(versions[i]) > dateOf(versions[newest]))
            newest = i;
    }
    auto decodeVersion = [&](const CloudConflictVersion &version) -> std::optional<QString> {
        const std::optional<QByteArray> bytes = version.readBytes ? version.readBytes() : std::nullopt;
        if (!bytes)
            return std::nullopt;
        return m_env.hooks->decode(*bytes);
    };
    const QDateTime localDate = m_fileModificationDate.value_or(distantPast);

    QStringList known;
    QStringList toPreserve;
    std::optional<QString> newestText;
    if (!m_changed && dateOf(versions[newest]) > localDate) {
        const QString before = m_text;
        if (versions[newest].replaceFile)
            (void)versions[newest].replaceFile();
        (void)revertToFile();
        if (onExternalChange)
            onExternalChange(this);
        known << m_text;
        toPreserve << before;
        for (qsizetype i = 0; i < versions.size(); ++i) {
            if (i != newest)
                if (const auto text = decodeVersion(versions[i]))
                    toPreserve << *text;
        }
    } else if (std::optional<QString> merged =
                   m_changed && (newestText = decodeVersion(versions[newest]))
                       ? m_env.hooks->merge(m_baselineText, m_text, *newestText, QFileInfo(m_filePath).fileName())
                       : std::nullopt) {
        m_text = *merged;
        markChanged();
        scheduleAutosave();
        if (onExternalChange)
            onExternalChange(this);
        known << *merged << *newestText;
        for (qsizetype i = 0; i < versions.size(); ++i) {
            if (i != newest)
                if (const auto text = decodeVersion(versions[i]))
                    toPreserve << *text;
        }
    } else {
        known << m_text;
        for (const CloudConflictVersion &version : versions)
            if (const auto text = decodeVersion(version))
                toPreserve << *text;
    }

    QStringList trimmedKnown;
    for (const QString &text : known)
        trimmedKnown << text.trimmed();
    QStringList filed;
    int preserved = 0;
    for (const QString &text : toPreserve) {
        const QString trimmed = text.trimmed();
        if (isOnlyWhiteSpace(trimmed) || trimmedKnown.contains(trimmed) || filed.contains(trimmed))
            continue;
        filed << trimmed;
        if (fileConflictCopy(text))
            ++preserved;
    }
    for (const CloudConflictVersion &version : versions)
        if (version.markResolved)
            version.markResolved();
    qCInfo(storagelog::presenter(), "Resolved %lld cloud-drive conflict version(s) of %s; preserved %d",
           static_cast<long long>(versions.size()), qUtf8Printable(lastPathComponent()), preserved);
    if (preserved > 0 && onCloudConflictPreserved)
        onCloudConflictPreserved(this);
}

bool BinderTextDocument::fileConflictCopy(const QString &text)
{
    if (m_filePath.isEmpty())
        return false;
    const std::optional<QString> projectFolder = findProjectFolder(m_filePath);
    if (!projectFolder)
        return false;
    if (const std::optional<QString> filed = m_env.hooks->writeConflictCopy(
            text.toUtf8(), QFileInfo(m_filePath).fileName(), QDir(*projectFolder).filePath(".velto-conflicts")))
        recordConflictOrigin(*filed);
    return true;
}

void BinderTextDocument::recordConflictOrigin(const QString &copyPath) const
{
    // So the recovery sheet knows the copy's document, not just its name.
    if (m_env.hooks->recordConflictOrigin && !m_itemID.isNull())
        m_env.hooks->recordConflictOrigin(copyPath, m_itemID);
}

std::optional<QString> BinderTextDocument::findProjectFolder(const QString &filePath)
{
    if (filePath.isEmpty())
        return std::nullopt;
    QDir folder = QFileInfo(filePath).absoluteDir();
    for (int level = 0; level < 4; ++level) {
        if (QFileInfo(folder.filePath("velto.json")).isFile())
            return folder.absolutePath();
        if (!folder.cdUp())
            break;
    }
    return std::nullopt;
}

} // namespace velto
