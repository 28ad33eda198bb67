/*
 * Connects a project window's helpers to its model through callbacks, then drives them as the
 * project opens, runs and closes. The constructor builds the locks, sync events, status timer and
 * scanners and installs functions in the model's services; the destructor clears those functions
 * before the helpers go. Opening a project loads the locks, restarts the watchers if the periodic
 * work was started, and queues the day's backup behind the manifest write. The monitor then calls
 * the sweep, which carries the project's opening generation so that a late call for an earlier
 * project is ignored. The closed flag makes closing happen once and holds back later daily
 * backups.
 */
#include "app/model/project/ProjectWindowServices.h"
#include "app/model/sync/ProjectSyncHost.h"

#include "app/model/board/ProjectBoardSession.h"
#include "app/model/board/ProjectBoards.h"
#include "app/model/cloud/CloudConflicts.h"
#include "app/model/cloud/NotDownloadedFiles.h"
#include "app/model/cloud/SyncMonitor.h"
#include "app/model/commands/DesktopReveal.h"
#include "app/model/links/WikiLinks.h"
#include "app/model/locks/EditingLocks.h"
#include "app/model/media/ImagePaste.h"
#include "app/model/media/ResearchImages.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/storage/CloudDriveProbe.h"
#include "app/model/storage/DocumentStore.h"
#include "app/model/storage/ManifestPersistence.h"
#include "app/model/storage/StorageRuntime.h"
#include "app/model/sync/DocumentSyncEvents.h"
#include "app/model/sync/SyncNow.h"
#include "app/model/sync/SyncStatusStore.h"
#include "app/model/sync/SyncStatusTimer.h"

#include <QDir>
#include <QTimer>

namespace velto {

ProjectWindowServices::ProjectWindowServices(ProjectModel &model, DocumentStore &store, ManifestPersistence &persistence,
                                             StorageRuntime *runtime, CloudDriveProbe *cloud, QObject *parent)
    : QObject(parent), m_model(&model), m_store(store), m_persistence(persistence),
      m_runtime(runtime ? runtime : &StorageRuntime::system()), m_cloud(cloud ? cloud : &CloudDriveProbe::local())
{
    // Callbacks that need the model go through this pointer, which turns null when the model is
    // destroyed. The document store and the persistence are held by plain reference instead, so
    // they must outlive this object's use of them.
    QPointer<ProjectModel> weakModel(&model);

    EditingLocks::Hooks lockHooks;
    lockHooks.author = [weakModel]() -> QString {
        // An empty name is returned both when the model is gone and when no collaborator name
        // function has been installed.
        if (!weakModel || !weakModel->services().collaboratorName)
            return {};
        return weakModel->services().collaboratorName();
    };
    lockHooks.currentDocument = [weakModel]() -> std::optional<QUuid> {
        return weakModel ? weakModel->primarySelectionID() : std::nullopt;
    };
    m_locks = std::make_unique<EditingLocks>(std::move(lockHooks), model.clock());
    // The model's lock store carries no state of its own: it only tells its
    // observers when the locks changed.
    connect(m_locks.get(), &EditingLocks::locksChanged, &model.editingLocksStore(), &EditingLocksStore::locksChanged);

    m_syncStatus = std::make_unique<SyncStatusStore>();
    DocumentSyncEvents::Hooks syncHooks;
    syncHooks.dropCachedValues = [weakModel](const QUuid &id, bool tags) {
        if (weakModel)
            weakModel->dropCachedDocumentValues(id, tags);
    };
    // Looked up at each call rather than captured, because every start of the watchers creates a
    // new monitor and stopping them leaves it null.
    syncHooks.syncMonitor = [this] { return m_monitor.get(); };
    syncHooks.runDailyBackupIfDue = [this] { runDailyBackupIfDue(); };
    syncHooks.hasUnsavedChanges = [this] { return m_store.hasUnsavedChanges(); };
    // A manifest counts as unsaved in any of three states: a save is scheduled, a failed one waits
    // for its retry, or a write has not landed yet.
    syncHooks.manifestSavePending = [this] {
        return m_persistence.hasPendingSave() || m_persistence.hasPendingRetry() || m_persistence.hasPendingWrite();
    };
    syncHooks.openFileURLs = [this] { return m_store.openFileURLs(); };
    // Either side is enough: a document whose save fails, or a manifest that has reached at least
    // its first retry.
    syncHooks.savesFailing = [this] { return !m_store.failingIDs().isEmpty() || m_persistence.retryAttempt() > 0; };
    syncHooks.writeWaitingMs = [this] { return m_store.longestWriteWaitMs(); };
    m_syncEvents = std::make_unique<DocumentSyncEvents>(model, *m_syncStatus, std::move(syncHooks));

    SyncStatusTimer::Hooks timerHooks;
    timerHooks.applicationIsActive = [this] { return m_applicationActive; };
    timerHooks.hasProjectURL = [weakModel] { return weakModel && !weakModel->projectURL().isEmpty(); };
    timerHooks.refreshSyncPhase = [this] { m_syncEvents->refreshSyncPhase(); };
    m_statusTimer = std::make_unique<SyncStatusTimer>(std::move(timerHooks));
    // Built here with no probe and an empty clock so that both scanners exist before any sweep or
    // forced scan uses them; setCloudFiles replaces them.
    makeScanners(nullptr, {});

    ProjectServices &services = model.services();
    // The service functions below capture raw pointers to objects owned here, while the functions
    // themselves live in the model. That is why the destructor has to reset them.
    EditingLocks *locks = m_locks.get();
    services.noteLocalEditForLocks = [locks](const QUuid &id) { locks->noteLocalEdit(id); };
    DocumentSyncEvents *events = m_syncEvents.get();
    services.externalChange = [events](const QUuid &id) { events->externalChange(id); };
    services.cloudConflictPreserved = [events](const QUuid &id) { events->cloudConflictPreserved(id); };
    services.conflictArchived = [events](const QUuid &id, const QString &a, const QString &b) {
        events->conflictArchived(id, a, b);
    };
    services.revealPath = DesktopReveal::revealInFileManager;
    services.openWikilink = [weakModel](const QString &title, const std::optional<QUuid> &source) {
        if (weakModel)
            WikiLinks::openWikilink(*weakModel, title, source);
    };
    // Shared by the two paste services, so images from either kind of paste are stored in the same
    // way. No value is returned once the model is gone.
    const auto imageStore = [weakModel](const QByteArray &data,
                                        const std::optional<QString> &title) -> std::optional<QString> {
        if (!weakModel)
            return std::nullopt;
        return ResearchImages::pasteImageIntoResearch(*weakModel, data, title);
    };
    services.pasteImage = [weakModel, imageStore](const QVariant &object) {
        if (weakModel)
            ImagePaste::handlePasteImage(*weakModel, object, imageStore);
    };
    services.pasteRichText = [weakModel, imageStore](const QVariant &object) {
        if (weakModel)
            ImagePaste::handlePasteRichText(*weakModel, object, imageStore);
    };
}

ProjectWindowServices::~ProjectWindowServices()
{
    // Runs with the default arguments, so a window that was not closed before still gets its
    // closing backup here, without the quit behaviour. If it was closed already, this returns at
    // once.
    windowClosed();
    // The model may live on; its services must not reach what goes now.
    if (m_model) {
        // This has to happen in the destructor's body: the owned members are destroyed only after
        // it ends, so no service is left pointing at a destroyed object.
        ProjectServices &services = m_model->services();
        services.noteLocalEditForLocks = nullptr;
        services.externalChange = nullptr;
        services.cloudConflictPreserved = nullptr;
        services.conflictArchived = nullptr;
        services.revealPath = nullptr;
        services.openWikilink = nullptr;
        services.pasteImage = nullptr;
        services.pasteRichText = nullptr;
    }
}

// Replaces both scanners together so that they share one probe and one clock. The model is
// dereferenced here, so callers make sure it still exists.
void ProjectWindowServices::makeScanners(CloudFileProbe *probe, const std::function<double()> &uptime)
{
    CloudConflictScanner::Hooks conflictHooks;
    conflictHooks.uptime = uptime;
    conflictHooks.probe = probe;
    // The hooks ask for the open files and the save state when they are called, so a scan sees the
    // state of that moment and not of the time the scanner was built.
    conflictHooks.openFilePaths = [this] { return m_store.openFileURLs(); };
    conflictHooks.manifestSavePending = [this] {
        return m_persistence.hasPendingSave() || m_persistence.hasPendingRetry() || m_persistence.hasPendingWrite();
    };
    // A working copy of the cloud service lies in no cloud drive.
    conflictHooks.isLinked = [this] { return m_model && m_model->serverSync() != nullptr; };
    conflictHooks.applyManifestFromDisk = [this](const QByteArray &bytes) {
        m_persistence.applyManifestFromDisk(bytes, false);
    };
    m_conflicts = std::make_unique<CloudConflictScanner>(*m_model, std::move(conflictHooks));

    NotDownloadedFiles::Hooks downloadHooks;
    downloadHooks.uptime = uptime;
    downloadHooks.probe = probe;
    downloadHooks.isLinked = [this] { return m_model && m_model->serverSync() != nullptr; };
    m_notDownloaded = std::make_unique<NotDownloadedFiles>(*m_model, std::move(downloadHooks));
}

void ProjectWindowServices::setCloudFiles(CloudFileProbe *probe, std::function<double()> uptime)
{
    if (m_model)
        makeScanners(probe, uptime);
}

// ---- The periodic work ----------------------------------------------------------

void ProjectWindowServices::start(bool applicationActive)
{
    // Taken before the early return, so a repeated start still records the latest state although
    // it starts nothing twice.
    m_applicationActive = applicationActive;
    if (m_started || !m_model)
        return;
    m_started = true;
    m_closed = false;
    // A scheduler chosen earlier through enableBackups is kept; the default environment is used
    // only when there is none.
    if (!m_backups)
        enableBackups({});
    // Without a project there is no folder to watch yet. The started flag is already set, so
    // projectOpened will start the watchers later.
    if (!m_model->projectURL().isEmpty())
        startWatchers();
}

// Leaves the started flag alone. Because of that, projectOpened informs only the status timer, and
// setApplicationActive takes its shorter branch.
void ProjectWindowServices::startStatusUpdates(bool applicationActive)
{
    if (!m_model || m_closed)
        return;
    m_applicationActive = applicationActive;
    m_statusTimer->observeAppActivity();
    m_syncEvents->refreshSyncPhase();
}

void ProjectWindowServices::stop()
{
    m_started = false;
    stopWatchers();
}

void ProjectWindowServices::startWatchers()
{
    // Clears the previous monitor and any waiting forced scan first, so reopening never leaves two
    // sets of watchers running.
    stopWatchers();
    const QString folder = m_model->projectURL();
    if (folder.isEmpty())
        return;
    // Captured by value in both callbacks below. If another project is opened before one of them
    // fires, the model's generation differs and the callback does nothing.
    const quint64 generation = m_model->projectOpenGeneration();
    QPointer<ProjectWindowServices> self(this);
    m_monitor = std::make_unique<SyncMonitor>(folder, [self, generation, folder] {
        if (self)
            self->sweep(generation, folder);
    });
    // The new monitor has not heard of earlier activity changes, so one created in the background
    // is told so here.
    if (!m_applicationActive)
        m_monitor->applicationDidResignActive();
    m_statusTimer->observeAppActivity();
    // Copies that arrived while the project was closed are filed soon after
    // it opens, whatever the one-minute limit says.
    m_forcedScan = m_runtime->schedule(forcedConflictScanDelayMs, [self, generation] {
        if (!self || !self->m_model)
            return;
        // The task has fired, so its handle is forgotten before anything else; otherwise
        // stopWatchers would later cancel a task that is already over.
        self->m_forcedScan = 0;
        if (self->m_model->projectOpenGeneration() == generation)
            self->m_conflicts->scan(true);
    });
}

void ProjectWindowServices::stopWatchers()
{
    // Zero means that no forced scan is waiting, so there is nothing to cancel.
    if (m_forcedScan) {
        m_runtime->cancel(m_forcedScan);
        m_forcedScan = 0;
    }
    m_monitor.reset();
    m_statusTimer->stop();
}

// Both paths are cleaned before they are compared, so "/work/book/" and "/work/book" count as the
// same folder.
void ProjectWindowServices::sweep(quint64 generation, const QString &folder)
{
    // A sweep for an earlier opening or another folder does nothing.
    if (!m_model || m_model->projectOpenGeneration() != generation
        || QDir::cleanPath(m_model->projectURL()) != QDir::cleanPath(folder))
        return;
    // Downloads are requested before the checks that follow, and the manifest is added to the open
    // documents because it is checked as well.
    requestDownloads(m_store.openFileURLs() << QDir(folder).filePath(QStringLiteral("velto.json")));
    m_store.checkForExternalChanges();
    m_persistence.checkManifestForOutsideChange();
    // Passing false leaves the scanner's own time limit in force, unlike the forced scan after an
    // opening.
    m_conflicts->scan(false);
    m_notDownloaded->scan();
}

void ProjectWindowServices::requestDownloads(const QStringList &paths)
{
    for (const QString &path : paths)
        if (m_cloud->needsDownload(path))
            m_cloud->startDownloading(path);
}

void ProjectWindowServices::setApplicationActive(bool active)
{
    // Only a real change goes further, so repeated notices of the same state do not trigger the
    // sync host or the timers again.
    if (active == m_applicationActive)
        return;
    m_applicationActive = active;
    // Resources changed while the program was in the background go up.
    if (active && m_model)
        m_model->syncHost().applicationBecameActive();
    if (!m_started) {
        // Only the status follows (startStatusUpdates).
        if (m_statusTimer->isObservingActivity()) {
            if (active)
                m_statusTimer->applicationDidBecomeActive();
            else
                m_statusTimer->applicationDidResignActive();
        }
        return;
    }
    if (active) {
        m_statusTimer->applicationDidBecomeActive();
        // The monitor can be null even after a start, when no project folder was open at that
        // time.
        if (m_monitor)
            m_monitor->applicationDidBecomeActive();
    } else {
        m_statusTimer->applicationDidResignActive();
        if (m_monitor)
            m_monitor->applicationDidResignActive();
    }
}

void ProjectWindowServices::syncNow()
{
    if (!m_model)
        return;
    // The steps that use the model check it again at each call, because an earlier step may run
    // code that ends its life; the board step at the end makes the same check.
    QPointer<ProjectModel> model(m_model);
    SyncNow::Steps steps;
    steps.autosaveDirtyDocuments = [this] { m_store.autosaveDirtyDocuments(); };
    steps.saveBeforeCompile = [model] {
        if (model)
            model->saveAll();
    };
    steps.projectURL = [model] { return model ? model->projectURL() : QString(); };
    steps.startDownloadTask = [this](const QString &folder) { m_cloud->startDownloading(folder); };
    steps.requestDownloads = [this](const QStringList &paths) { requestDownloads(paths); };
    steps.openFileURLs = [this] { return m_store.openFileURLs(); };
    steps.checkForExternalChanges = [this] { m_store.checkForExternalChanges(); };
    steps.checkManifestForOutsideChange = [this] { m_persistence.checkManifestForOutsideChange(); };
    steps.syncMonitor = [this] { return m_monitor.get(); };
    steps.refreshSyncPhase = [this] { m_syncEvents->refreshSyncPhase(); };
    SyncNow::run(steps);
    // The board's refused uploads go again now rather than at their next
    // turn.
    if (model && !model->projectURL().isEmpty())
        ProjectBoardSession::of(*model).boards().retryFailedUploads();
}

// ---- Following the window ---------------------------------------------------------

void ProjectWindowServices::projectOpened()
{
    if (!m_model)
        return;
    m_closed = false;
    // The opening writes the manifest after this, a large one on the writer
    // thread: the day's backup waits for that write to land, and the window
    // does not wait with it (it took seconds on a large binder).
    // (Backups turned on later are taken by the next status refresh.)
    const quint64 opening = ++m_openings;
    // Openings are numbered from 1, which leaves 0 free to mean that none is waiting. If a second
    // opening comes while the first still waits, this becomes 2, and callbacks carrying 1 find a
    // mismatch and stop.
    m_openingBackup = m_backups ? opening : 0;
    m_openingUnderWay = m_backups != nullptr;
    if (m_backups) {
        // A zero delay runs this only after control is back in the event loop, when the opening
        // call has finished and its manifest write has been handed over. Until then the under-way
        // flag keeps runDailyBackupIfDue from backing up too early.
        QTimer::singleShot(0, this, [this, opening] {
            if (m_openingBackup != opening)
                return;
            m_openingUnderWay = false;
            runOpeningBackup(opening);
        });
    }
    // The folder is set before the load, which reads the locks of that project, and the heartbeat
    // starts last.
    m_locks->setProjectFolder(m_model->projectURL());
    m_locks->load();
    m_locks->startHeartbeat();
    if (m_started)
        startWatchers();
    else
        m_statusTimer->projectOpened();
    runDailyBackupIfDue();
}

void ProjectWindowServices::projectRefreshed()
{
    runDailyBackupIfDue();
}

void ProjectWindowServices::windowClosed(bool atQuit, bool backUp)
{
    if (m_closed)
        return;
    // Set before the rest of the closing work, so a delayed opening backup that still fires sees
    // the closed window and makes no backup.
    m_closed = true;
    stop();
    m_locks->stopHeartbeat();
    m_locks->windowClosed();
    // The scheduler is given a way to save rather than a finished save, and saveAll does nothing
    // if the model has gone by the time it is called.
    if (m_backups && m_model && backUp)
        m_backups->backupOnClose(m_model->projectURL(), m_model->singleFileURL(), [this] { saveAll(); }, atQuit);
}

// Calling this again replaces the scheduler and its environment. Without a model there are no
// preferences to read, and nothing changes.
void ProjectWindowServices::enableBackups(const ProjectBackup::Environment &environment)
{
    if (m_model)
        m_backups = std::make_unique<ProjectBackup::Scheduler>(m_model->preferences(), environment);
}

void ProjectWindowServices::runDailyBackupIfDue()
{
    // While an opening's backup is waiting, the periodic calls can only bring that one forward;
    // the ordinary path below is closed until it is done.
    if (m_openingBackup != 0) {
        // The opening's own, at once when its write has landed already.
        if (!m_openingUnderWay && !m_persistence.hasPendingWrite())
            runOpeningBackup(m_openingBackup);
        return;
    }
    if (m_backups && m_model && !m_closed)
        m_backups->runDailyBackupIfDue(m_model->projectURL(), m_model->singleFileURL(), [this] { saveAll(); });
}

void ProjectWindowServices::runOpeningBackup(quint64 opening)
{
    if (m_openingBackup != opening)
        return;
    // Looked at again shortly, however the write ends (one that failed is
    // retried by the persistence, and the backup saves first then).
    if (m_persistence.hasPendingWrite() && !m_closed) {
        // Each check schedules the next one. A write that lands after 250 ms is missed by the
        // checks at about 0, 100 and 200 ms and found by the one at about 300 ms. Closing the
        // window ends the chain, since the condition then fails.
        QTimer::singleShot(openingBackupCheckMs, this, [this, opening] { runOpeningBackup(opening); });
        return;
    }
    // Cleared before the backup starts, so later daily calls take the ordinary path and a leftover
    // timer for this opening returns at its first test.
    m_openingBackup = 0;
    if (!m_backups || !m_model || m_closed)
        return;
    // Just opened and written, the project is on disk as the window holds
    // it unless something changed since: a save would only lay out the
    // whole binder again.
    m_backups->runDailyBackupIfDue(m_model->projectURL(), m_model->singleFileURL(), [this] {
        // Tested when the scheduler asks for the save, so an edit made while the write was landing
        // is still saved before the backup is taken.
        if (m_store.hasUnsavedChanges() || m_persistence.hasPendingSave() || m_persistence.hasPendingRetry()
            || m_persistence.hasPendingWrite())
            saveAll();
    });
}

void ProjectWindowServices::saveAll()
{
    if (m_model)
        m_model->saveAll();
}

} // namespace velto
