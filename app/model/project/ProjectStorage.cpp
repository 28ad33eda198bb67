#include "app/model/project/ProjectStorage.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/bibliography/ExternalBibliographies.h"
#include "app/model/commands/OrphanFiles.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/project/ProjectWindowServices.h"
#include "app/model/project/StoreDocuments.h"
#include "app/model/rename/ManifestFileMoves.h"
#include "app/model/rename/ProjectRename.h"
#include "app/model/storage/DocumentStore.h"
#include "app/model/storage/ManifestPersistence.h"
#include "app/model/watch/ProjectWatchSession.h"
#include "app/model/watch/ResearchReconcile.h"
#include "app/model/review/ProjectComments.h"
#include "app/model/review/ProjectReview.h"
#include "app/model/sync/DocumentSyncEvents.h"
#include "app/model/sync/ProjectSyncHost.h"
#include "app/model/sync/SyncStatusStore.h"

#include "VeltoCore/sync/ServerSyncCoordinator.h"

#include <QFileInfo>
#include <QTimer>

namespace velto {

ProjectStorage::ProjectStorage(ProjectModel &model, StorageRuntime *runtime, CloudDriveProbe *cloud,
                               const DocumentHooks *hooks, QObject *parent)
    : QObject(parent), m_model(&model)
{
    BinderTextDocument::Environment environment;
    environment.runtime = runtime;
    environment.cloud = cloud;
    environment.hooks = hooks;
    m_store = std::make_unique<DocumentStore>(environment);
    m_store->setWatchingEnabled(true);
    StoreDocuments::install(model, *m_store);

    m_persistence = std::make_unique<ManifestPersistence>(*this, runtime, cloud, hooks);
    m_persistence->setDocumentStore(m_store.get());
    m_opener = std::make_unique<ProjectOpener>(*this, *m_persistence, *m_store, cloud);
    m_windowServices = std::make_unique<ProjectWindowServices>(model, *m_store, *m_persistence, runtime, cloud);

    ManifestPersistence *persistence = m_persistence.get();
    model.services().writeManifest = [persistence] { persistence->writeManifest(); };
    model.services().scheduleManifestSave = [persistence] { persistence->scheduleManifestSave(); };
    model.services().settleManifestWrites = [persistence] { persistence->settleWrites(); };
    // The file moves after whatever asked has finished with the window's
    // documents (a rename field closing, a header redrawing).
    model.services().renameSingleFile = [this](const QString &name) {
        QTimer::singleShot(0, this, [this, name] {
            if (m_model && m_model->isSingleFile())
                renameShown(name);
        });
    };

    // The model's folder watching reads "velto.json" again when another
    // program changed it.
    ProjectWatchSession::of(model).setManifestCheck([persistence] { persistence->checkManifestForOutsideChange(); });
    connectSyncHost();
}

void ProjectStorage::connectSyncHost()
{
    // The sync host reaches the files and the status through the storage,
    // which goes before the model.
    QPointer<ProjectStorage> self(this);
    ProjectSyncHost::Hooks hooks;
    hooks.applyManifestFromServer = [self](const QByteArray &bytes) {
        if (self)
            self->m_persistence->applyManifestFromDisk(bytes, true);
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
        m_model->syncHost().setHooks({});
        m_model->syncHost().setProjectOpener(nullptr);
    }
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
        m_store->closeAll();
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
    return close(atQuit, !atQuit);
}

bool ProjectStorage::close(bool atQuit, bool mayRefuse)
{
    if (m_closed)
        return true;
    if (!flushForClosing() && mayRefuse)
        return false;
    m_closed = true;
    m_windowServices->windowClosed(atQuit);
    return true;
}

bool ProjectStorage::flushForClosing()
{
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
    // A document the server holds may be named by a binder still on its way.
    options.heldElsewhere = model().syncHost().serverDocumentTest();
    OrphanFiles::pruneOrphanFiles(model(), options);
}

// ---- ProjectOpeningHost --------------------------------------------------------

void ProjectStorage::saveDocumentSummaryCache()
{
    model().saveDocumentSummaryCache();
}

void ProjectStorage::resetForOpening()
{
    // The previous project's pending uploads reach its outbox before its
    // synchronisation stops: they outlive the window there.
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

void ProjectStorage::restoreExternalBibliographies(const QStringList &)
{
    // The model holds the manifest's list; what of it may be read is decided there.
    ExternalBibliographies::restore(model());
}

void ProjectStorage::showNotice(const QString &text, const QString &systemImage)
{
    model().showNotice(text, systemImage);
}

} // namespace velto
