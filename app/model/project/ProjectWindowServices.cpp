#include "app/model/project/ProjectWindowServices.h"

#include "app/model/commands/DesktopReveal.h"
#include "app/model/links/WikiLinks.h"
#include "app/model/locks/EditingLocks.h"
#include "app/model/media/ImagePaste.h"
#include "app/model/media/ResearchImages.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/storage/DocumentStore.h"
#include "app/model/sync/DocumentSyncEvents.h"
#include "app/model/sync/SyncStatusStore.h"

namespace velto {

ProjectWindowServices::ProjectWindowServices(ProjectModel &model, DocumentStore &store, QObject *parent)
    : QObject(parent), m_model(&model), m_store(store)
{
    QPointer<ProjectModel> weakModel(&model);

    EditingLocks::Hooks lockHooks;
    lockHooks.author = [weakModel]() -> QString {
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
    syncHooks.runDailyBackupIfDue = [this] { runDailyBackupIfDue(); };
    syncHooks.hasUnsavedChanges = [this] { return m_store.hasUnsavedChanges(); };
    m_syncEvents = std::make_unique<DocumentSyncEvents>(model, *m_syncStatus, std::move(syncHooks));

    ProjectServices &services = model.services();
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
    windowClosed();
    // The model may live on; its services must not reach what goes now.
    if (m_model) {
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

void ProjectWindowServices::projectOpened()
{
    if (!m_model)
        return;
    m_closed = false;
    m_locks->setProjectFolder(m_model->projectURL());
    m_locks->load();
    m_locks->startHeartbeat();
    runDailyBackupIfDue();
}

void ProjectWindowServices::projectRefreshed()
{
    runDailyBackupIfDue();
}

void ProjectWindowServices::windowClosed(bool atQuit)
{
    if (m_closed)
        return;
    m_closed = true;
    m_locks->stopHeartbeat();
    m_locks->windowClosed();
    if (m_backups && m_model)
        m_backups->backupOnClose(m_model->projectURL(), m_model->singleFileURL(), [this] { saveAll(); }, atQuit);
}

void ProjectWindowServices::enableBackups(const ProjectBackup::Environment &environment)
{
    if (m_model)
        m_backups = std::make_unique<ProjectBackup::Scheduler>(m_model->preferences(), environment);
}

void ProjectWindowServices::runDailyBackupIfDue()
{
    if (m_backups && m_model && !m_closed)
        m_backups->runDailyBackupIfDue(m_model->projectURL(), m_model->singleFileURL(), [this] { saveAll(); });
}

void ProjectWindowServices::saveAll()
{
    if (m_model)
        m_model->saveAll();
}

} // namespace velto
