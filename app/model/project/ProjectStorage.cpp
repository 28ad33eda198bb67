#include "app/model/project/ProjectStorage.h"

#include "VeltoCore/foundation/Unicode.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/bibliography/ExternalBibliographies.h"
#include "app/model/commands/OrphanFiles.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/project/BinderListing.h"
#include "app/model/project/ProjectWindowServices.h"
#include "app/model/project/ProjectPaths.h"
#include "app/model/project/StorageNotices.h"
#include "app/model/project/StoreDocuments.h"
#include "app/model/rename/ManifestFileMoves.h"
#include "app/model/rename/ProjectRename.h"
#include "app/model/storage/DocumentStore.h"
#include "app/model/storage/ManifestPersistence.h"
#include "app/model/storage/ProjectFolderScan.h"
#include "app/model/storage/StorageLog.h"
#include "app/model/storage/StorageRuntime.h"
#include "app/model/storage/WriteLane.h"
#include "app/model/watch/ProjectWatchSession.h"
#include "app/model/watch/ResearchReconcile.h"
#include "app/model/review/ProjectComments.h"
#include "app/model/review/ProjectReview.h"
#include "app/model/sync/DocumentSyncEvents.h"
#include "app/model/sync/ProjectSyncHost.h"
#include "app/model/sync/SyncStatusStore.h"

#include "VeltoCore/sync/ServerSyncCoordinator.h"

#include <QFileInfo>
#include <QLocale>
#include <QPointer>
#include <QTimer>

namespace velto {

ProjectStorage::ProjectStorage(ProjectModel &model, StorageRuntime *runtime, CloudDriveProbe *cloud,
                               const DocumentHooks *hooks, QObject *parent)
    : QObject(parent), m_model(&model)
{
    // The window's documents and manifest are written on a thread of their
    // own, in order; with a manual clock (tests) they are written at once.
    const bool threaded = !runtime || runtime == &StorageRuntime::system();
    m_lane = std::make_unique<WriteLane>(threaded);
    BinderTextDocument::Environment environment;
    environment.runtime = runtime;
    environment.cloud = cloud;
    environment.hooks = hooks;
    environment.lane = m_lane.get();
    m_store = std::make_unique<DocumentStore>(environment);
    m_store->setWatchingEnabled(true);
    StoreDocuments::install(model, *m_store);

    m_persistence = std::make_unique<ManifestPersistence>(*this, runtime, cloud, hooks);
    m_persistence->setDocumentStore(m_store.get());
    m_persistence->setWriteLane(m_lane.get());
    m_opener = std::make_unique<ProjectOpener>(*this, *m_persistence, *m_store, cloud);
    m_windowServices = std::make_unique<ProjectWindowServices>(model, *m_store, *m_persistence, runtime, cloud);

    ManifestPersistence *persistence = m_persistence.get();
    model.services().writeManifest = [persistence] { persistence->writeManifest(); };
    model.services().scheduleManifestSave = [persistence] { persistence->scheduleManifestSave(); };
    model.services().settleManifestWrites = [persistence] { persistence->settleWrites(); };
    model.services().startClosing = [this] { startClosing(); };
    model.services().closingCheck = [this] { return closingCheck(); };
    model.services().giveUpOnDisk = [this] { giveUpOnDisk(); };
    // The file moves after whatever asked has finished with the window's
    // documents (a rename field closing, a header redrawing).
    model.services().renameSingleFile = [this](const QString &name) {
        QTimer::singleShot(0, this, [this, name] {
            if (m_model && m_model->isSingleFile())
                renameShown(name);
        });
    };

    // A write that waits on a disk that does not answer is said above the
    // text while it waits.
    if (threaded) {
        auto *diskWatch = new QTimer(this);
        diskWatch->setInterval(diskWaitIntervalMs);
        connect(diskWatch, &QTimer::timeout, this, &ProjectStorage::watchDiskWait);
        diskWatch->start();
    }

    // The model's folder watching reads "velto.json" again when another
    // program changed it.
    ProjectWatchSession::of(model).setManifestCheck([persistence] { persistence->checkManifestForOutsideChange(); });
    connectSyncHost();
}

void ProjectStorage::watchDiskWait()
{
    if (!m_model)
        return;
    StorageNotices &notices = StorageNotices::of(*m_model);
    const std::optional<std::chrono::milliseconds> waiting = m_lane->waitingFor();
    if (!waiting || waiting->count() < diskWaitNoticeMs) {
        notices.clear(StorageNotices::Kind::waitingForDisk);
        return;
    }
    StorageNotices::Notice notice;
    notice.kind = StorageNotices::Kind::waitingForDisk;
    notice.dismissable = false;
    notice.text = diskWaitText(int(waiting->count() / 1000));
    notices.show(std::move(notice));
}

QString ProjectStorage::diskWaitText(int seconds)
{
    return tr("Saving has waited %1 s for the disk, which does not answer. Your text stays in this window and is "
              "saved as soon as the disk answers.")
        .arg(seconds);
}

void ProjectStorage::connectSyncHost()
{
    // The sync host reaches the files and the status through the storage,
    // which goes before the model.
    QPointer<ProjectStorage> self(this);
    ProjectSyncHost::Hooks hooks;
    hooks.applyManifestFromServer = [self](const QByteArray &bytes, const std::shared_ptr<const ProjectManifest> &decoded) {
        if (self)
            self->m_persistence->applyManifestFromDisk(bytes, true, decoded);
    };
    hooks.takeManifestFromServer = [self](const QByteArray &bytes,
                                          const std::shared_ptr<const ProjectManifest> &decoded,
                                          std::function<void(const BinderItem &, const BinderItem *)> alongside,
                                          std::function<void(bool)> done) {
        if (!self)
            return done(false);
        self->m_persistence->takeServerManifest(bytes, decoded, std::move(alongside), std::move(done));
    };
    hooks.manifestWrites = [self]() -> quint64 { return self ? self->m_persistence->writeCount() : 0; };
    hooks.afterManifestWrites = [self](std::function<void()> then) {
        if (!self || !self->m_persistence->hasPendingWrite())
            return false;
        self->m_persistence->whenWritesSettle(std::move(then));
        return true;
    };
    hooks.noteRemoteActivity = [self] {
        if (self)
            self->m_windowServices->syncEvents().noteRemoteActivity();
    };
    hooks.refreshSyncPhase = [self] {
        if (self)
            self->m_windowServices->syncEvents().refreshSyncPhase();
    };
    hooks.setSyncActivity = [self](const ServerSyncActivity &activity) {
        if (self && !(self->m_windowServices->syncStatus().activity() == activity))
            self->m_windowServices->syncStatus().setActivity(activity);
    };
    hooks.setServerPhase = [self](const ServerSyncPhase &phase) {
        if (self)
            self->m_windowServices->syncStatus().setServerPhase(phase);
    };
    hooks.reloadSidecarComments = [self] {
        if (self && self->m_model)
            ProjectReview::of(*self->m_model).comments().load();
    };
    ProjectSyncHost &host = model().syncHost();
    host.setHooks(std::move(hooks));
    host.setProjectOpener([self](const QString &folder, std::function<void()> ended) {
        if (self)
            self->openProject(folder, std::move(ended));
        else if (ended)
            ended();
    });
}

ProjectStorage::~ProjectStorage()
{
    // Closing saves and backs up through the store and the persistence, so
    // it runs while both are still here.
    (void)close(false, false);
    m_windowServices.reset();
    // The model may live on; its manifest services must not reach a
    // persistence that is gone.
    if (m_model) {
        ProjectWatchSession::of(*m_model).setManifestCheck(nullptr);
        m_model->services().writeManifest = nullptr;
        m_model->services().scheduleManifestSave = nullptr;
        m_model->services().settleManifestWrites = nullptr;
        m_model->services().renameSingleFile = nullptr;
        m_model->services().startClosing = nullptr;
        m_model->services().closingCheck = nullptr;
        m_model->services().giveUpOnDisk = nullptr;
        m_model->syncHost().setHooks({});
        m_model->syncHost().setProjectOpener(nullptr);
    }
    // The writer thread outlives the window while a write it was given is
    // still on its way (a disk the writer gave up waiting for).
    m_opener.reset();
    m_persistence.reset();
    m_store.reset();
    WriteLane::release(std::move(m_lane));
}

ProjectModel &ProjectStorage::model() const
{
    Q_ASSERT(m_model);
    return *m_model;
}

void ProjectStorage::openProject(const QString &folder, std::function<void()> ended)
{
    m_opener->openProject(folder, std::move(ended));
}

void ProjectStorage::openSingleFile(const QString &path)
{
    m_persistence->settleWrites();
    model().syncHost().flushPendingServerPushes();
    model().syncHost().stopServerSync();
    // The file's documents stay in its own folder.
    m_store->setProjectFolder(QFileInfo(path).absolutePath());
    model().openSingleFile(path);
}

void ProjectStorage::renameShown(const QString &name)
{
    ProjectModel &shown = model();
    RenameHooks hooks;
    // The folder moves only with its manifest on disk.
    hooks.writeManifest = [this] { m_persistence->saveManifestNow(); };
    hooks.saveAll = [&shown] { shown.saveAll(); };
    hooks.closeAllDocuments = [this, &shown] {
        // Every keystroke goes to disk before the folder moves.
        shown.saveAll();
        return m_store->closeAll();
    };
    hooks.openProject = [this](const QString &folder) { openProject(folder); };
    hooks.openSingleFile = [this](const QString &file) { openSingleFile(file); };
    if (shown.isSingleFile())
        ProjectRename::renameFile(shown, name, hooks);
    else
        ProjectRename::renameProject(shown, name, hooks);
}

bool ProjectStorage::closeWindow(bool atQuit)
{
    // Text that could be neither saved nor kept keeps the window open, at
    // quit too, unless the writer chose to lose it.
    return close(atQuit, !m_gaveUp);
}

bool ProjectStorage::close(bool atQuit, bool mayRefuse)
{
    if (m_closed)
        return true;
    if (!flushForClosing() && mayRefuse)
        return false;
    m_closed = true;
    // No closing backup from a disk that does not answer.
    m_windowServices->windowClosed(atQuit, !m_gaveUp);
    return true;
}

bool ProjectStorage::flushForClosing()
{
    if (m_gaveUp) {
        // Nothing more is asked of the project's disk: what is unsaved is
        // handed to the writer thread (it lands if the disk answers before
        // the program ends) and kept outside the project.
        m_store->autosaveDirtyDocuments();
        return m_store->keepUnsavedText(true);
    }
    // Pending autosaves and a pending manifest save would be cancelled with
    // their owners: everything goes to disk now.
    if (m_model) {
        m_model->saveAll();
    } else {
        m_store->saveAllAndWait();
    }
    // What still could not be saved is kept where the writer finds it.
    return m_store->keepUnsavedText();
}

void ProjectStorage::startClosing()
{
    if (m_closed)
        return;
    for (const QUuid &id : m_store->openIDs()) {
        BinderTextDocument *document = m_store->document(id);
        if (!document)
            continue;
        if (document->isAskingAboutEmptiedFile())
            document->keepTextOverEmptiedFile();
        else if (document->hasUnautosavedChanges())
            document->autosaveNow();
    }
    if (m_model && !m_model->projectURL().isEmpty())
        m_persistence->writeManifest();
}

ClosingCheck ProjectStorage::closingCheck()
{
    ClosingCheck check;
    // Given up on: nothing is waited for or asked any more.
    if (m_closed || m_gaveUp)
        return check;
    m_lane->deliverFinished();
    if (m_lane->pending() > 0 || m_store->isWriting() || m_persistence->hasPendingWrite()) {
        check.state = ClosingCheck::State::waiting;
        if (const std::optional<std::chrono::milliseconds> waited = m_lane->waitingFor())
            check.waitedMs = waited->count();
        // What the writer may copy meanwhile: every text not on disk yet.
        for (const QUuid &id : m_store->openIDs()) {
            const BinderTextDocument *document = m_store->document(id);
            if (!document || !document->hasUnautosavedChanges())
                continue;
            const std::optional<BinderItem> item = m_model ? m_model->itemWithID(id) : std::nullopt;
            check.titles << (item ? item->title : QFileInfo(document->filePath()).completeBaseName());
            check.texts << document->text();
        }
        return check;
    }
    // What could not be saved is kept where it can be, now.
    if (m_store->keepUnsavedText())
        return check;
    for (const QUuid &id : m_store->unkeptIDs()) {
        const std::optional<BinderItem> item = m_model ? m_model->itemWithID(id) : std::nullopt;
        const BinderTextDocument *document = m_store->document(id);
        check.titles << (item ? item->title : document ? QFileInfo(document->filePath()).completeBaseName() : QString());
        check.texts << (document ? document->text() : QString());
    }
    if (!check.titles.isEmpty())
        check.state = ClosingCheck::State::unkept;
    return check;
}

void ProjectStorage::giveUpOnDisk()
{
    if (m_gaveUp)
        return;
    m_gaveUp = true;
    m_lane->abandonWaits();
    const bool kept = m_store->keepUnsavedText(true);
    qCWarning(storagelog::store(), "Closing without waiting for the disk; unsaved text %s",
              kept ? "was kept outside the project" : "could be kept nowhere");
}

// ---- ManifestHost --------------------------------------------------------------

QString ProjectStorage::projectFolder() const
{
    return m_model ? m_model->projectURL() : QString();
}

ProjectManifest ProjectStorage::manifestFromModel() const
{
    ProjectManifest manifest = model().currentManifest();
    manifest.boardRootID = model().root().id;
    return manifest;
}

void ProjectStorage::applyManifestToModel(const ProjectManifest &manifest)
{
    model().applyManifestSettings(manifest);
}

BinderItem ProjectStorage::root() const
{
    return model().root();
}

void ProjectStorage::setRoot(const BinderItem &root)
{
    model().setRoot(root);
    model().invalidateTreeIndex();
}

void ProjectStorage::setRootWithSameShape(const BinderItem &root)
{
    model().setRootWithSameShape(root);
}

QMap<QString, QDateTime> ProjectStorage::deletedIDs() const
{
    return model().deletedIDs();
}

void ProjectStorage::setDeletedIDs(const QMap<QString, QDateTime> &deletedIDs)
{
    model().setDeletedIDs(deletedIDs);
}

void ProjectStorage::ensureStandardFolders()
{
    model().ensureStandardFolders();
}

std::function<ManifestHost::RootListing(BinderItem &root, bool merged)> ProjectStorage::rootPreparer() const
{
    return [](BinderItem &root, bool merged) -> RootListing {
        if (merged)
            ProjectModel::placeStandardFolders(root);
        return std::make_shared<const BinderListing>(BinderListing::of(root));
    };
}

void ProjectStorage::offerRootListing(const BinderItem &root, const RootListing &listing)
{
    if (listing)
        model().offerBinderListing(root, *listing);
}

QString ProjectStorage::draftFolderName() const
{
    return model().draftFolderName();
}

QStringList ProjectStorage::luaFilterPaths() const
{
    return model().currentManifest().luaFilters.value_or(QStringList{});
}

void ProjectStorage::setLuaFilterPaths(const QStringList &paths)
{
    ProjectManifest manifest = model().currentManifest();
    manifest.luaFilters = paths;
    model().applyManifestSettings(manifest);
}

void ProjectStorage::advanceEditTicker()
{
    model().editTicker().bump();
}

QString ProjectStorage::errorMessage() const
{
    return model().isErrorPresented() ? model().errorMessage() : QString();
}

void ProjectStorage::presentError(const QString &message)
{
    model().presentError(message);
}

void ProjectStorage::dismissError()
{
    model().setErrorPresented(false);
}

void ProjectStorage::reportManifestFailure(const QString &message, bool repeated)
{
    // In the bar above the text: an alert would take the next keystrokes.
    StorageNotices &notices = StorageNotices::of(model());
    const std::optional<StorageNotices::Notice> shown = notices.find(StorageNotices::Kind::saveFailed);
    StorageNotices::Notice notice;
    notice.kind = StorageNotices::Kind::saveFailed;
    notice.dismissable = false;
    notice.since = model().now();
    QString text = message.trimmed();
    if (!text.endsWith(u'.'))
        text += u'.';
    if (repeated && shown)
        text += tr(" Tried %1 times since %2; it is tried again until it works.")
                    .arg(shown->count + 1)
                    .arg(QLocale().toString(shown->since.toLocalTime().time(), QLocale::ShortFormat));
    else
        text += tr(" It is tried again until it works.");
    notice.text = text;
    QPointer<ManifestPersistence> persistence(m_persistence.get());
    notice.actions = {{tr("Save Again"), [persistence] {
                           if (persistence)
                               persistence->writeManifest();
                       }}};
    notices.show(std::move(notice));
}

void ProjectStorage::manifestFailureSettled(const QString &reported)
{
    if (m_model)
        StorageNotices::of(*m_model).clear(StorageNotices::Kind::saveFailed);
    if (!reported.isEmpty() && errorMessage().startsWith(reported))
        dismissError();
}

void ProjectStorage::afterManifestReload(const IdTable<QString> &oldFileNames)
{
    ProjectSyncHost &sync = model().syncHost();
    if (const std::shared_ptr<ServerSyncCoordinator> coordinator = sync.serverSync()) {
        // A linked working copy: every file whose item another writer moved
        // follows in place, and the engine knows the document by its new
        // name (the server already moved its copy).
        ManifestMoveHooks hooks;
        hooks.isServerLinked = [] { return true; };
        hooks.documentMoved = [this](const QUuid &id, const QString &path) { model().documents().setFileURL(id, path); };
        hooks.noteDocumentRenamed = [coordinator](const QString &from, const QString &to) {
            coordinator->noteDocumentRenamed(from, to);
        };
        hooks.fetchMissingResource = [coordinator](const QString &path) { coordinator->pullResource(path); };
        ManifestFileMoves::applyManifestFileMoves(model(), oldFileNames, hooks);
    } else {
        ManifestFileMoves::followMergedManifest(model(), oldFileNames, {}, m_persistence->runtime());
    }
    // Two copies of the manifest merged can name one Research file twice.
    if (ResearchReconcile::mergeDuplicates(model()))
        m_persistence->scheduleManifestSave();
    // The editor must not keep an item the merge removed: what is typed
    // into it would have nowhere to go.
    const IdSet selection = model().editorSelection();
    const IdSet remaining = model().existingItemIDs(selection);
    if (remaining != selection)
        model().setEditorSelection(remaining);
}

bool ProjectStorage::queueManifestForServer(const QByteArray &bytes, const QList<MovedDocument> &moves)
{
    return model().syncHost().queueManifest(bytes, moves);
}

bool ProjectStorage::syncsWithServer() const
{
    return model().serverSync() != nullptr;
}

void ProjectStorage::pruneOrphanFiles(ProjectFolderScan &scan)
{
    OrphanFiles::Options options;
    options.scan = &scan;
    // A document moved by a write that failed would look unused.
    options.manifestWriteSettled = m_persistence->retryAttempt() == 0 && !m_persistence->hasPendingSave()
        && !m_persistence->hasPendingWrite();
    // Documents the layout pass just moved are not in the manifest on disk yet.
    for (const MovedDocument &move : m_persistence->pendingServerDocumentMoves())
        options.protectedPaths << move.to;
    // A file the server holds may be named by a binder still on its way.
    options.heldElsewhere = model().syncHost().serverFileTest();
    OrphanFiles::pruneOrphanFiles(model(), options);
}

void ProjectStorage::pruneOrphanFilesBehind(std::shared_ptr<ProjectFolderScan> scan)
{
    // A walk of a hundred thousand files is freed on a worker, as it was made.
    const auto freeBehind = [](StorageRuntime &runtime, std::shared_ptr<ProjectFolderScan> walk) {
        runtime.runInBackground([walk = std::move(walk)]() mutable { walk.reset(); }, [] {});
    };
    // A document moved by a write that failed would look unused.
    if (m_persistence->retryAttempt() != 0 || m_persistence->hasPendingSave() || m_persistence->hasPendingWrite()) {
        freeBehind(m_persistence->runtime(), std::move(scan));
        return;
    }
    // What the look needs of the window, taken now: the binder (a shared
    // copy), the documents the layout pass moved and the files of the open
    // documents, which the model keeps where they were found.
    struct Look {
        BinderItem root;
        QString project;
        QStringList protectedPaths;
        IdTable<QString> openFiles;
        std::shared_ptr<ProjectFolderScan> scan;
        OrphanFiles::Found found;
    };
    auto look = std::make_shared<Look>();
    look->root = model().root();
    look->project = model().projectURL();
    for (const MovedDocument &move : m_persistence->pendingServerDocumentMoves())
        look->protectedPaths << move.to;
    for (const QUuid &id : model().documents().openIDs())
        if (const std::optional<BinderItem> item = model().itemWithID(id))
            look->openFiles.insert(id, model().fileURL(*item));
    look->scan = std::move(scan);
    QPointer<ProjectStorage> self(this);
    const quint64 generation = model().projectOpenGeneration();
    m_persistence->runtime().runInBackground(
        [look] {
            look->found = OrphanFiles::findUnused(
                look->root, look->project, false, look->scan.get(),
                [&look = *look](const BinderItem &item) {
                    if (!item.fileName || item.fileName->isEmpty())
                        return QString();
                    const auto open = look.openFiles.constFind(item.id);
                    return open != look.openFiles.cend()
                               ? *open
                               : ProjectPaths::documentFile(look.project, *item.fileName, item.isResource);
                },
                look->protectedPaths);
        },
        [self, look, generation, freeBehind] {
            if (!self || !self->m_model)
                return;
            if (self->model().projectOpenGeneration() == generation && !look->found.moves.isEmpty()) {
                OrphanFiles::Options options;
                options.heldElsewhere = self->model().syncHost().serverFileTest();
                // A binder changed since the look (a document added or
                // moved meanwhile) is looked through again here, as it is
                // now: nothing the writer made since is taken for unused.
                if (self->model().root().children.isSharedWith(look->root.children)) {
                    OrphanFiles::moveUnused(look->found, options);
                } else {
                    options.scan = look->scan.get();
                    options.manifestWriteSettled = self->m_persistence->retryAttempt() == 0
                        && !self->m_persistence->hasPendingSave() && !self->m_persistence->hasPendingWrite();
                    for (const MovedDocument &move : self->m_persistence->pendingServerDocumentMoves())
                        options.protectedPaths << move.to;
                    OrphanFiles::pruneOrphanFiles(self->model(), options);
                }
            }
            freeBehind(self->m_persistence->runtime(), std::move(look->scan));
        });
}

// ---- ProjectOpeningHost --------------------------------------------------------

void ProjectStorage::saveDocumentSummaryCache()
{
    model().saveDocumentSummaryCache();
}

void ProjectStorage::resetForOpening()
{
    // The previous project's pending uploads reach its outbox before its
    // synchronisation stops: they outlive the window there. Its binder's
    // write on its way is handed over first, never held for the next
    // project's sync.
    m_persistence->settleWrites();
    model().syncHost().flushPendingServerPushes();
    model().syncHost().stopServerSync();
    model().syncHost().setOpenedManifest(m_persistence->manifestMetadataBase());
}

void ProjectStorage::startProjectServices()
{
    // The sync service starts from the manifest on disk: the opening's own
    // write lands first. The window does not wait for it (a manifest of a
    // hundred thousand items takes the writer thread seconds).
    const quint64 generation = model().projectOpenGeneration();
    const QString folder = model().projectURL();
    QPointer<ProjectStorage> self(this);
    m_persistence->whenWritesSettle([self, generation, folder] {
        if (self && !self->m_closed && self->model().projectOpenGeneration() == generation
            && self->model().projectURL() == folder)
            self->model().syncHost().startServerSync();
    });
}

void ProjectStorage::adoptManifest(const QString &folder, const ProjectManifest &manifest, const QUuid &rootID)
{
    model().openManifest(folder, manifest);
    BinderItem root = model().root();
    root.id = rootID;
    setRoot(root);
    model().finishOpening();

    m_closed = false;
    m_windowServices->projectOpened();
}

void ProjectStorage::offerBinderIndex(const BinderItem &root, const IdTable<ItemLocation> &index)
{
    model().offerTreeIndex(root, index);
}

void ProjectStorage::offerBinderListing(const BinderItem &root, const std::shared_ptr<const BinderListing> &listing)
{
    if (listing)
        model().offerBinderListing(root, *listing);
}

void ProjectStorage::restoreExternalBibliographies(const QStringList &)
{
    // The model holds the manifest's list; what of it may be read is decided there.
    ExternalBibliographies::restore(model());
}

void ProjectStorage::tellMissingFiles(const MissingFiles::Outcome &outcome)
{
    StorageNotices &notices = StorageNotices::of(model());
    if (const std::optional<QString> text = MissingFiles::relinkedNotice(outcome)) {
        StorageNotices::Notice notice;
        notice.kind = StorageNotices::Kind::relinked;
        notice.text = *text;
        notices.show(std::move(notice));
    }
    int toldOneByOne = 0;
    int untold = 0;
    for (const MissingFiles::Missing &missing : outcome.missing) {
        if (toldOneByOne >= missingToldOneByOne || (missing.candidates.isEmpty() && outcome.missing.size() > 1)) {
            ++untold;
            continue;
        }
        ++toldOneByOne;
        StorageNotices::Notice notice;
        notice.kind = StorageNotices::Kind::missingFile;
        notice.document = missing.id;
        notice.text = MissingFiles::missingNotice(missing);
        if (!missing.candidates.isEmpty()) {
            QPointer<ProjectStorage> self(this);
            const QUuid id = missing.id;
            const QString candidate = missing.candidates.first();
            notice.actions = {{tr("Link It"), [self, id, candidate] {
                                   if (self)
                                       self->linkMissingFile(id, candidate);
                               }}};
        }
        notices.show(std::move(notice));
    }
    if (untold > 0) {
        StorageNotices::Notice notice;
        notice.kind = StorageNotices::Kind::missingFile;
        notice.text = tr("%n document(s) of the binder have no file in the project folder: they open empty. Nothing "
                         "of the project was moved or deleted.",
                         nullptr, untold);
        notices.show(std::move(notice));
    }
}

void ProjectStorage::linkMissingFile(const QUuid &id, const QString &relative)
{
    const std::optional<BinderItem> item = model().itemWithID(id);
    if (!item)
        return;
    const QString own = model().fileURL(*item);
    if (!own.isEmpty() && QFileInfo::exists(own)) {
        // Typed into meanwhile: its own file stays, and so does the other.
        model().showNotice(tr("%1 has a file of its own by now; %2 was left as it is.")
                               .arg(Unicode::quotedName(item->title), Unicode::quotedName(relative)),
                           QStringLiteral("info.circle"));
        return;
    }
    m_store->close(id);
    model().mutateItem(id, [&relative](BinderItem &changed) { changed.fileName = relative; });
    model().invalidateTreeIndex();
    m_persistence->writeManifest();
    // The views read the text again from the file now named.
    model().documentChangedExternally(id);
}

void ProjectStorage::showNotice(const QString &text, const QString &systemImage)
{
    model().showNotice(text, systemImage);
}

} // namespace velto
