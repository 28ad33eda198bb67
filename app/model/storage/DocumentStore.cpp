/*
 * Keeps the open documents by item id and passes what they report on to the store's own callbacks,
 * named by that id. Opening runs through a path check, the cloud probe and then the read; a file
 * that yields no text gets a placeholder document, which can be filled later when a download
 * arrives. Watcher signals and explicit checks lead back to the documents at the path concerned.
 * Writes are given by the documents, and the store waits for them together on the write lane.
 * Closing everything first keeps unsaved text, and only then empties the map.
 */
#include "app/model/storage/DocumentStore.h"

#include "VeltoCore/foundation/PathGuard.h"
#include "VeltoCore/foundation/Unicode.h"
#include "app/model/storage/CloudDriveProbe.h"
#include "app/model/storage/StorageFiles.h"
#include "app/model/storage/StorageLog.h"
#include "app/model/storage/StorageRuntime.h"
#include "app/model/storage/WriteLane.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QPointer>

#include <algorithm>

namespace velto {

namespace {

// The timeout given to `ensureDownloaded`; a file that has not arrived by then is no longer
// pending, so a later open may ask for it again.
constexpr double downloadWaitSeconds = 30.0;

// Callers take the document out of `m_documents` first: the pointer dies once the event loop
// handles the deferred delete, and a map entry would outlive it.
void closeDocument(BinderTextDocument *document)
{
    // Callbacks go first so a closed document reports nothing more; the
    // object itself goes once the current call stack has unwound.
    document->onExternalChange = nullptr;
    document->onConflictArchived = nullptr;
    document->onCloudConflictPreserved = nullptr;
    document->onWritten = nullptr;
    document->onEdited = nullptr;
    document->onSaveFailed = nullptr;
    document->onSaveRecovered = nullptr;
    document->onFileRecreated = nullptr;
    document->onLongerTextKept = nullptr;
    document->onEmptiedOutside = nullptr;
    document->onEmptiedSettled = nullptr;
    document->deleteLater();
}

// Why a document whose path leaves the project is read-only.
QString refusedPathReason(const QString &path)
{
    const QString name = Unicode::quotedName(path.isEmpty() ? QStringLiteral("?") : QFileInfo(path).fileName());
    return QCoreApplication::translate("DocumentStore", "The file %1 lies outside the project folder (through a link or its name), so it is "
                                                 "never read or written here.")
        .arg(name);
}

} // namespace

// Services left null get the standard ones, so the code below uses `m_env.cloud` without a check.
// The write lane gets no default, which is why `waitForWrites` tests for it.
DocumentStore::DocumentStore(BinderTextDocument::Environment environment, QObject *parent)
    : QObject(parent), m_env(std::move(environment))
{
    if (!m_env.runtime)
        m_env.runtime = &StorageRuntime::system();
    if (!m_env.cloud)
        m_env.cloud = &CloudDriveProbe::local();
    if (!m_env.hooks)
        m_env.hooks = &DocumentHooks::standard();
}

// The documents are child objects, so the QObject base deletes them after this class's members are
// gone. With their callbacks cleared here, that late teardown reports nothing.
DocumentStore::~DocumentStore()
{
    for (BinderTextDocument *document : std::as_const(m_documents)) {
        document->onExternalChange = nullptr;
        document->onConflictArchived = nullptr;
        document->onCloudConflictPreserved = nullptr;
        document->onWritten = nullptr;
        document->onEdited = nullptr;
        document->onSaveFailed = nullptr;
        document->onSaveRecovered = nullptr;
        document->onFileRecreated = nullptr;
        document->onLongerTextKept = nullptr;
        document->onEmptiedOutside = nullptr;
        document->onEmptiedSettled = nullptr;
    }
}

// Documents already open are not checked again; the folder counts the next time `openDocument` has
// to load a path. An empty folder turns that check off.
void DocumentStore::setProjectFolder(const QString &folder)
{
    m_env.confinementRoot = folder;
}

void DocumentStore::setWatchingEnabled(bool enabled)
{
    // The watcher's existence is the on/off state, so a call that changes nothing leaves the
    // present watches alone.
    if (enabled == (m_watcher != nullptr))
        return;
    if (!enabled) {
        delete m_watcher;
        m_watcher = nullptr;
        return;
    }
    m_watcher = new QFileSystemWatcher(this);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &DocumentStore::fileChanged);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &DocumentStore::folderChanged);
    // `watch` does nothing while there is no watcher, so documents opened in the meantime are
    // added now.
    for (BinderTextDocument *document : std::as_const(m_documents))
        watch(document->filePath());
}

// Returns the open document if its path matches, moves it along if it holds unsaved text, and
// otherwise loads the path anew. A file that cannot be read still yields a document, which
// `revertDocument` relies on.
BinderTextDocument *DocumentStore::openDocument(const QUuid &id, const QString &path)
{
    if (BinderTextDocument *existing = m_documents.value(id)) {
        if (existing->hasFilePath() && existing->filePath() == path) {
            existing->reloadIfDetached();
            return existing;
        }
        qCInfo(storagelog::store(), "Item %s re-pointed: doc at %s → %s (dirty: %d)",
               qUtf8Printable(id.toString(QUuid::WithoutBraces).toUpper()),
               qUtf8Printable(existing->hasFilePath() ? QFileInfo(existing->filePath()).fileName()
                                                      : QStringLiteral("nil")),
               qUtf8Printable(QFileInfo(path).fileName()), int(existing->hasUnautosavedChanges()));
        if (existing->hasUnautosavedChanges()) {
            // Unsaved text follows the item to its new place.
            setFileURL(id, path);
            return existing;
        }
        // With nothing unsaved there is no text to carry over: the old document goes, and the new
        // path is loaded below under the same id.
        m_documents.remove(id);
        unwatch(existing->filePath());
        closeDocument(existing);
    }

    // A blocked path cuts the later conditions short, so neither the cloud probe nor the read
    // below is asked about it.
    const bool blocked = !m_env.confinementRoot.isEmpty() && !PathGuard::isInside(m_env.confinementRoot, path);
    const bool needsDownload = !blocked && m_env.cloud->needsDownload(path);
    if (needsDownload && !m_pendingDownloads.contains(path))
        startDownloadWait(id, path);

    BinderTextDocument *document = nullptr;
    std::optional<QString> refusal;
    if (blocked) {
        refusal = refusedPathReason(path);
        qCWarning(storagelog::store(), "Refused to open %s: the path leaves the project folder",
                  qUtf8Printable(QFileInfo(path).fileName()));
    } else if (!needsDownload && !m_env.cloud->isNotDownloaded(path)) {
        const BoundedRead::FileContent content = StorageFiles::read(path);
        if (content.ok()) {
            document = BinderTextDocument::makeFromBytes(path, content.bytes, m_env);
        } else {
            // A file that is there but cannot be read opens read-only and
            // says why; a missing one is a new, empty document.
            refusal = StorageFiles::unreadableReason(content, QFileInfo(path).fileName());
            if (refusal)
                qCWarning(storagelog::store(), "Opened %s read-only: %s", qUtf8Printable(QFileInfo(path).fileName()),
                          qUtf8Printable(*refusal));
        }
    }
    if (!document) {
        // A placeholder for a file that cannot be read (yet).
        document = BinderTextDocument::makeUnread(path, refusal, m_env);
        // Waiting means the drive still owes the file, or nothing is at the path but its folder
        // belongs to the drive, so the file may yet come. With the local probe both questions
        // answer false, so a missing file there is a new document and not a late one. A refusal
        // rules waiting out.
        const bool awaiting = !blocked && !refusal
                              && (needsDownload
                                  || (!QFileInfo::exists(path)
                                      && m_env.cloud->isUbiquitous(QFileInfo(path).absolutePath())));
        document->setAwaitingDownload(awaiting);
    }
    // Typing a crash left unsaved comes back before anyone reads the text;
    // what was counted of the file before is no longer the document's.
    const bool recovered = document->recoverTypingJournal();
    // Callbacks are connected only here, after the journal was read back, so the recovered typing
    // is announced by `onRecovered` and not as an edit. Registering first also lets the receiver
    // of `onRecovered` find the document by its id.
    registerDocument(id, document);
    if (recovered && onRecovered)
        onRecovered(id);
    return document;
}

// Makes the store the document's parent, and so its owner, and translates document callbacks into
// store callbacks. The lambdas look at the store's callback when they run, so one that is set or
// replaced after the document was opened still takes effect.
void DocumentStore::registerDocument(const QUuid &id, BinderTextDocument *document)
{
    document->setParent(this);
    document->setItemID(id);
    QPointer<DocumentStore> self(this);
    document->onExternalChange = [self](BinderTextDocument *doc) {
        if (self && self->onExternalChange)
            self->onExternalChange(doc->itemID());
    };
    document->onConflictArchived = [self](BinderTextDocument *doc, const QString &incoming) {
        // Passes the document's text as it is at this moment beside the incoming one, so the
        // receiver has both sides of the conflict.
        if (self && self->onConflictArchived)
            self->onConflictArchived(doc->itemID(), doc->text(), incoming);
    };
    document->onCloudConflictPreserved = [self](BinderTextDocument *doc) {
        if (self && self->onCloudConflictPreserved)
            self->onCloudConflictPreserved(doc->itemID());
    };
    document->onWritten = [self](BinderTextDocument *doc, const QString &written) {
        if (self) {
            // An atomic replace gives the path a new file: watch it again.
            self->watch(doc->filePath());
            if (self->onWritten)
                self->onWritten(doc->itemID(), written);
        }
    };
    document->onEdited = [self](BinderTextDocument *doc) {
        if (self && self->onEdited)
            self->onEdited(doc->itemID());
    };
    document->onSaveFailed = [self](BinderTextDocument *doc, const SaveFailure &failure) {
        if (self && self->onSaveFailed)
            self->onSaveFailed(doc->itemID(), failure);
    };
    document->onLongerTextKept = [self](BinderTextDocument *doc, const std::optional<QString> &keptAt) {
        if (self && self->onLongerTextKept)
            self->onLongerTextKept(doc->itemID(), keptAt);
    };
    document->onSaveRecovered = [self](BinderTextDocument *doc) {
        if (self && self->onSaveRecovered)
            self->onSaveRecovered(doc->itemID());
    };
    document->onFileRecreated = [self](BinderTextDocument *doc) {
        if (self && self->onFileRecreated)
            self->onFileRecreated(doc->itemID());
    };
    document->onEmptiedOutside = [self](BinderTextDocument *doc) {
        if (self && self->onEmptiedOutside)
            self->onEmptiedOutside(doc->itemID());
    };
    document->onEmptiedSettled = [self](BinderTextDocument *doc) {
        if (self && self->onEmptiedSettled)
            self->onEmptiedSettled(doc->itemID());
    };
    m_documents.insert(id, document);
    watch(document->filePath());
}

// The path is marked pending before the request, because a probe may call back at once, as the
// local one does. Marked afterwards, it would stay in the set and keep later opens from asking
// again.
void DocumentStore::startDownloadWait(const QUuid &id, const QString &path)
{
    m_pendingDownloads.insert(path);
    QPointer<DocumentStore> self(this);
    m_env.cloud->ensureDownloaded(path, downloadWaitSeconds, [self, id, path](bool arrived) {
        if (!self)
            return;
        // Removed on failure too, so that opening the path again starts a new request.
        self->m_pendingDownloads.remove(path);
        if (!arrived)
            return;
        // The open placeholder takes the arrived file now: the views that
        // show it read its text again when told of the change below, and
        // the writer may edit it.
        if (BinderTextDocument *document = self->m_documents.value(id); document && document->filePath() == path) {
            // The item may have been closed or moved during the wait, so the document is looked up
            // by id and path instead of being captured. If it no longer matches, only the
            // `onExternalChange` below runs.
            document->setAwaitingDownload(false);
            document->reloadIfDetached();
        }
        if (self->onExternalChange)
            self->onExternalChange(id);
    });
}

BinderTextDocument *DocumentStore::document(const QUuid &id) const
{
    return m_documents.value(id);
}

std::optional<QString> DocumentStore::text(const QUuid &id) const
{
    if (const BinderTextDocument *doc = m_documents.value(id))
        return doc->text();
    return std::nullopt;
}

// Stricter than `text()`, which hands out whatever an open document holds: a document that awaits
// its download, or is detached with nothing unsaved, gives nothing here. A detached one with
// unsaved typing still answers, unless it awaits a download.
std::optional<QString> DocumentStore::currentText(const QUuid &id) const
{
    const BinderTextDocument *doc = m_documents.value(id);
    if (!doc || doc->isAwaitingDownload() || (doc->isDetached() && !doc->hasUnautosavedChanges()))
        return std::nullopt;
    return doc->text();
}

bool DocumentStore::isDirty(const QUuid &id) const
{
    const BinderTextDocument *doc = m_documents.value(id);
    return doc && doc->hasUnautosavedChanges();
}

// Points an open document at another path; an unknown id is ignored. Nothing is loaded here, which
// is why `openDocument` comes this way when unsaved text must follow its item.
void DocumentStore::setFileURL(const QUuid &id, const QString &path)
{
    BinderTextDocument *doc = m_documents.value(id);
    if (!doc)
        return;
    const QString old = doc->filePath();
    doc->setFilePath(path);
    if (old != path) {
        // Watches belong to paths, not documents, so the old one is dropped only if no other
        // document still uses that file.
        bool stillUsed = false;
        for (const BinderTextDocument *other : std::as_const(m_documents))
            stillUsed = stillUsed || (other != doc && other->filePath() == old);
        if (!stillUsed)
            unwatch(old);
        watch(path);
    }
}

// Compares dates, not contents: true when the document at the path remembers a date and the file
// still carries it. A document that knows no date gives false. If several documents share the
// path, the first one met decides.
bool DocumentStore::knowsDiskStateOf(const QString &path) const
{
    for (const BinderTextDocument *document : m_documents) {
        if (document->filePath() != path)
            continue;
        const std::optional<QDateTime> known = document->fileModificationDate();
        return known && StorageFiles::modificationDate(path) == known;
    }
    return false;
}

QStringList DocumentStore::openFileURLs() const
{
    QStringList paths;
    for (const BinderTextDocument *doc : std::as_const(m_documents))
        if (doc->hasFilePath())
            paths << doc->filePath();
    return paths;
}

bool DocumentStore::hasUnsavedChanges() const
{
    for (const BinderTextDocument *doc : std::as_const(m_documents))
        if (doc->hasUnautosavedChanges())
            return true;
    return false;
}

void DocumentStore::autosaveDirtyDocuments()
{
    // The loop runs over a copy, since saving can set off callbacks that open or close documents
    // and so change the map. A document closed on the way stays valid, as its deletion is
    // deferred.
    const auto documents = m_documents.values();
    for (BinderTextDocument *doc : documents)
        if (doc->hasUnautosavedChanges())
            doc->autosaveNow();
}

// The outcome of the wait is not passed on; a caller that must know whether everything was written
// asks `isWriting()` or `hasUnsavedChanges()` afterwards.
void DocumentStore::saveAllAndWait()
{
    // Every write is given first, so they go down one after the other
    // while the window waits once for all of them.
    // A text whose file another program emptied goes back into it: saving
    // everything keeps what the writer sees.
    const auto documents = m_documents.values();
    for (BinderTextDocument *doc : documents) {
        if (doc->isAskingAboutEmptiedFile())
            doc->keepTextOverEmptiedFile();
        else
            doc->autosaveNow();
    }
    waitForWrites(BinderTextDocument::synchronousWaitMs);
}

bool DocumentStore::waitForWrites(qint64 milliseconds)
{
    const auto writing = [this] {
        return std::any_of(m_documents.cbegin(), m_documents.cend(),
                           [](const BinderTextDocument *doc) { return doc->isWriting(); });
    };
    // Without a lane there is nothing to wait on, so the answer describes the present moment. With
    // one, the condition goes over as a function, so each evaluation reads the documents afresh.
    if (!m_env.lane)
        return !writing();
    return m_env.lane->waitUntil([&writing] { return !writing(); }, milliseconds);
}

bool DocumentStore::isWriting() const
{
    return std::any_of(m_documents.cbegin(), m_documents.cend(),
                       [](const BinderTextDocument *doc) { return doc->isWriting(); });
}

// Nothing when no document has a write waiting. With waits of 200 and 1500 ms the answer is 1500.
std::optional<qint64> DocumentStore::longestWriteWaitMs() const
{
    std::optional<qint64> longest;
    for (const BinderTextDocument *doc : m_documents)
        if (const std::optional<qint64> waiting = doc->writeWaitingMs(); waiting && (!longest || *waiting > *longest))
            longest = waiting;
    return longest;
}

QList<QUuid> DocumentStore::failingIDs() const
{
    // Saves that fail, and texts held back from a file another program
    // emptied: neither is being saved.
    QList<QUuid> ids;
    // Unsaved changes are required as well, so a document marked as failing that has nothing left
    // to save is not listed.
    for (auto it = m_documents.cbegin(); it != m_documents.cend(); ++it)
        if (it.value()->hasUnautosavedChanges() && (it.value()->isFailing() || it.value()->isAskingAboutEmptiedFile()))
            ids << it.key();
    return ids;
}

QList<QUuid> DocumentStore::unkeptIDs() const
{
    QList<QUuid> ids;
    for (auto it = m_documents.cbegin(); it != m_documents.cend(); ++it)
        if (!it.value()->isTextKept())
            ids << it.key();
    return ids;
}

// Going through `openDocument` makes this work for an item that is not open yet. An open one with
// unsaved text is first moved to `path`, and the revert then applies to it there.
Status DocumentStore::revertDocument(const QUuid &id, const QString &path)
{
    return openDocument(id, path)->revertToFile();
}

bool DocumentStore::keepUnsavedText(bool whereItCan)
{
    bool allKept = true;
    const auto documents = m_documents.values();
    // The rescue stands before `&& allKept` so that it runs for each unsaved document. The other
    // way round, a first failure would skip the rest: with results false and then true, the second
    // text is still kept and the answer stays false.
    for (BinderTextDocument *doc : documents)
        if (doc->hasUnautosavedChanges())
            allKept = doc->rescueUnsavedText(tr("It was closed before its text could be saved."), whereItCan) && allKept;
    return allKept;
}

// The text comes from the caller and may differ from what the document holds now. An id that is
// not open gives nothing.
std::optional<QString> DocumentStore::keepTextOf(const QUuid &id, const QString &text) const
{
    const BinderTextDocument *doc = m_documents.value(id);
    return doc ? doc->keepTextCopy(text) : std::nullopt;
}

// On false, the documents are all still open. `keepUnsavedText` comes first in the condition, so
// texts are rescued even when `evenUnkept` lets the closing go ahead regardless. Unlike `close`,
// this leaves the typing journals in place.
bool DocumentStore::closeAll(bool evenUnkept, bool whereItCan)
{
    // Whatever could not be saved is kept before its document goes; text
    // that could be kept nowhere keeps its document open.
    if (!keepUnsavedText(whereItCan) && !evenUnkept)
        return false;
    const auto documents = m_documents.values();
    m_documents.clear();
    for (BinderTextDocument *doc : documents) {
        unwatch(doc->filePath());
        closeDocument(doc);
    }
    // Their folders are watched no more either: a window that opens another
    // project next watches that project's files only.
    if (m_watcher) {
        // `unwatch` takes off files only, so the folders `watch` added are still listed here. Qt
        // prints a warning when given an empty list, hence the check.
        const QStringList watched = m_watcher->files() + m_watcher->directories();
        if (!watched.isEmpty())
            m_watcher->removePaths(watched);
    }
    return true;
}

// Meant for an item that is gone: unsaved text is neither saved nor kept, so anything worth
// keeping must be stored before this call. The document leaves the map first, so the search below
// meets only other users of its file.
void DocumentStore::close(const QUuid &id)
{
    BinderTextDocument *doc = m_documents.take(id);
    if (!doc)
        return;
    bool stillUsed = false;
    for (const BinderTextDocument *other : std::as_const(m_documents))
        stillUsed = stillUsed || other->filePath() == doc->filePath();
    if (!stillUsed)
        unwatch(doc->filePath());
    // Its item is gone: nothing typed in it is brought back later.
    doc->dropTypingJournal();
    closeDocument(doc);
}

// Looks for changes without relying on the watcher, so it also works while watching is off.
// Documents with a check under way are passed over, so that checks do not pile up.
void DocumentStore::checkForExternalChanges()
{
    const auto documents = m_documents.values();
    for (BinderTextDocument *doc : documents)
        if (doc->hasFilePath() && !doc->externalCheckInFlight())
            doc->checkForOutsideChange();
}

// Watching --------------------------------------------------------------

void DocumentStore::watch(const QString &path)
{
    if (!m_watcher || path.isEmpty())
        return;
    // A file that does not exist yet cannot be watched itself; its folder is, and its creation
    // then reaches `folderChanged`, which adds the file. Paths already listed are not added twice.
    const QFileInfo info(path);
    if (info.exists() && !m_watcher->files().contains(path))
        m_watcher->addPath(path);
    const QString folder = info.absolutePath();
    if (QFileInfo(folder).isDir() && !m_watcher->directories().contains(folder))
        m_watcher->addPath(folder);
}

// The folder stays watched, since other open documents may lie in it; `closeAll` clears the
// folders.
void DocumentStore::unwatch(const QString &path)
{
    if (!m_watcher || path.isEmpty())
        return;
    if (m_watcher->files().contains(path))
        m_watcher->removePath(path);
}

void DocumentStore::fileChanged(const QString &path)
{
    const auto documents = m_documents.values();
    for (BinderTextDocument *doc : documents)
        if (doc->filePath() == path)
            doc->noticeFileChanged();
    // Qt stops watching a file that was removed or renamed away, as happens when a save replaces
    // it. This adds the new file if it is already there; otherwise `folderChanged` does so once it
    // appears.
    watch(path);
}

void DocumentStore::folderChanged(const QString &folder)
{
    // A folder changes when a file in it is replaced by a rename (an atomic
    // save by anyone) or created; only documents whose file is new to the
    // watcher or carries another date than the one they know are checked.
    const auto documents = m_documents.values();
    // Read once before the loop: when two documents share a replaced file, both find it missing
    // from this list and both are told, although the first has already had it watched again.
    const QStringList watched = m_watcher ? m_watcher->files() : QStringList();
    for (BinderTextDocument *doc : documents) {
        if (!doc->hasFilePath() || QFileInfo(doc->filePath()).absolutePath() != folder)
            continue;
        const QString path = doc->filePath();
        const bool rearm = !watched.contains(path) && QFileInfo::exists(path);
        const std::optional<QDateTime> date = StorageFiles::modificationDate(path);
        // A replaced file counts even if its date is the same, because the watcher had lost it. A
        // file still watched counts only by date: known as 10:00 and now 10:05, it is checked;
        // with equal dates, or none to read, it is not.
        if (rearm || (date && date != doc->fileModificationDate()))
            doc->noticeFileChanged();
        if (rearm)
            watch(path);
    }
}

} // namespace velto
