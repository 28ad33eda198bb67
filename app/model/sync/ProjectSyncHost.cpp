#include "app/model/sync/ProjectSyncHost.h"

#include "app/model/core/MenuPaths.h"
#include "app/model/cloud/CloudAccountRules.h"
#include "app/model/cloud/CloudAuthor.h"
#include "app/model/cloud/CloudServices.h"

#include "app/model/board/BoardServer.h"
#include "app/model/board/ProjectBoardSession.h"
#include "app/model/board/ProjectBoards.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/project/ProjectPaths.h"
#include "app/model/review/ProjectComments.h"
#include "app/model/review/ProjectReview.h"
#include "app/model/storage/FolderLayout.h"
#include "app/model/storage/StorageRuntime.h"
#include "app/model/storage/WorkerRelease.h"
#include "app/model/sync/CloudTrash.h"
#include "app/model/sync/ResourceBaseline.h"
#include "app/model/sync/ServerManifestTakeIn.h"
#include "app/model/sync/ServerPaths.h"
#include "app/model/sync/SyncSnapshotServer.h"
#include "app/model/sync/WorkingCopyClaim.h"

#include "VeltoCore/cloud/CloudCancellation.h"
#include "VeltoCore/cloud/ServerAPI.h"
#include "VeltoCore/cloud/ServerHash.h"
#include "VeltoCore/cloud/ServerKeychain.h"
#include "VeltoCore/cloud/ServerProjectImporter.h"
#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/foundation/Dates.h"
#include "VeltoCore/foundation/PathGuard.h"
#include "VeltoCore/foundation/Unicode.h"
#include "VeltoCore/history/ConflictStore.h"
#include "VeltoCore/model/BoardSidecar.h"
#include "VeltoCore/sync/ServerSyncCoordinator.h"
#include "VeltoCore/sync/ServerSyncState.h"
#include "VeltoCore/sync/SyncDownloadBases.h"
#include "VeltoCore/sync/SyncManifestMerge.h"
#include "VeltoCore/sync/SyncTrash.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QPointer>
#include <QScopeGuard>
#include <QStringDecoder>
#include <QTimer>

#include <algorithm>

#include <unistd.h>

namespace velto {

namespace {

Q_LOGGING_CATEGORY(syncStoreLog, "app.velto.writer.store")

constexpr qint64 documentReadLimit = 256 * 1024 * 1024;

// A file's text when it reads and is UTF-8; none otherwise.
std::optional<QString> readUtf8(const QString &path)
{
    if (path.isEmpty())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > documentReadLimit)
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// The binder's items (root excluded) in pre-order.
void preOrder(const QList<BinderItem> &items, const std::function<void(const BinderItem &)> &visit)
{
    for (const BinderItem &item : items) {
        visit(item);
        preOrder(item.children, visit);
    }
}

} // namespace

// The boards' view of the running coordinator.
class ProjectSyncBoardServer final : public BoardServer {
public:
    explicit ProjectSyncBoardServer(ProjectSyncHost &host) : m_host(host) {}

    QString syncFolder() const override { return m_host.serverContainer(); }
    void queueResourceWrite(const QString &path, const QByteArray &bytes,
                            std::function<void(bool uploaded)> done) override
    {
        const std::shared_ptr<ServerSyncCoordinator> &sync = m_host.serverSync();
        if (!sync) {
            if (done)
                done(false);
            return;
        }
        sync->queueResourceWrite(bytes, path, [done](const ServerSyncCoordinator::Outcome &outcome) {
            if (done)
                done(outcome.ok());
        });
    }
    void noteResourceHash(const QString &path, const QByteArray &bytes) override
    {
        if (const std::shared_ptr<ServerSyncCoordinator> &sync = m_host.serverSync())
            sync->noteResourceHash(bytes, path);
    }
    void pullResource(const QString &path) override
    {
        if (const std::shared_ptr<ServerSyncCoordinator> &sync = m_host.serverSync())
            sync->pullResource(path);
    }
    void downloadResource(const QString &path, std::function<void(std::optional<QByteArray>)> done) override
    {
        const std::shared_ptr<ServerSyncCoordinator> &sync = m_host.serverSync();
        if (!sync) {
            done(std::nullopt);
            return;
        }
        sync->api()->downloadResource(path).then(&m_host, [done](ServerOutcome<QByteArray> outcome) {
            done(outcome ? std::optional<QByteArray>(outcome.value()) : std::nullopt);
        });
    }
    std::optional<QDateTime> uploadedModification(const QString &path) const override
    {
        const auto found = m_host.resourceMTimes().constFind(path);
        return found == m_host.resourceMTimes().cend() ? std::nullopt : std::optional(*found);
    }
    void initializeResourceBaseline(const QString &path, const QString &filePath, const QDateTime &date) override
    {
        m_host.recordResourceModificationDate(path, filePath, date);
    }

private:
    ProjectSyncHost &m_host;
};

ProjectSyncHost::ProjectSyncHost(ProjectModel &model, QObject *parent) : QObject(parent), m_model(model)
{
    // The model's own events reach the host through its services; they
    // hold the host weakly, as a delayed call may outlive it.
    QPointer<ProjectSyncHost> self(this);
    ProjectServices &services = model.services();
    services.scheduleServerPush = [self](const QUuid &id) {
        if (self)
            self->scheduleServerPush(id);
    };
    services.documentWritten = [self](const QUuid &id, const QString &text) {
        if (self)
            self->pushDocumentToServer(id, text);
    };
    services.flushPendingServerPushes = [self] {
        if (self)
            self->flushPendingServerPushes();
    };
    m_snapshotServer = std::make_unique<SyncSnapshotServer>(*this, [self] {
        return self ? self->m_serverSync : std::shared_ptr<ServerSyncCoordinator>();
    });
}

ProjectSyncHost::~ProjectSyncHost()
{
    m_startToken = 0;
    if (m_serverSync)
        m_serverSync->stop();
}

void ProjectSyncHost::setEnvironment(Environment environment)
{
    m_environment = std::move(environment);
}

std::shared_ptr<SecretStore> ProjectSyncHost::secrets() const
{
    if (m_environment.secrets)
        return m_environment.secrets;
    // The program's cloud services hold the store share links were opened
    // with (the keyring, or this run's memory when no keyring answers).
    if (CloudServices *cloud = CloudServices::started())
        return cloud->secretsHandle();
    static const std::shared_ptr<SecretStore> keyring = std::make_shared<KeyringSecretStore>();
    return keyring;
}

bool ProjectSyncHost::secretsForThisRunOnly() const
{
    if (m_environment.secrets)
        return m_environment.secretsKeptForThisRunOnly;
    if (CloudServices *cloud = CloudServices::started())
        return cloud->secretsKeptForThisRunOnly();
    return !CloudServices::keyringAvailable();
}

QString ProjectSyncHost::projectFolder() const
{
    return m_model.projectURL();
}

QString ProjectSyncHost::binderFile()
{
    // A window that only views sends no binder, whatever its disk holds.
    if (viewOnly())
        return QString();
    const QString folder = projectFolder();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("velto.json"));
}

void ProjectSyncHost::presentError(const QString &message)
{
    m_model.presentError(message);
}

bool ProjectSyncHost::isLivePath(const QString &path) const
{
    const ProjectServices &services = m_model.services();
    return services.isLiveDocumentPath && services.isLiveDocumentPath(path);
}

void ProjectSyncHost::promptForPasscode(bool retry, std::function<void(std::optional<QString>)> done)
{
    if (!m_passcodePrompt) {
        done(std::nullopt);
        return;
    }
    m_passcodePrompt(retry, [done](std::optional<QString> passcode) {
        // Confirmed with an empty field counts as cancelled.
        if (passcode && passcode->isEmpty())
            passcode.reset();
        done(std::move(passcode));
    });
}

// ---- State -------------------------------------------------------------------

std::optional<ServerProjectLink> ProjectSyncHost::serverLink() const
{
    if (!m_serverSync)
        return std::nullopt;
    return m_serverSync->api()->link();
}

SnapshotServer *ProjectSyncHost::snapshotServer() const
{
    return m_serverSync ? m_snapshotServer.get() : nullptr;
}

void ProjectSyncHost::setServerEpoch(qint64 epoch)
{
    if (epoch == m_serverEpoch)
        return;
    m_serverEpoch = epoch;
    emit serverEpochChanged();
}

void ProjectSyncHost::setServerRole(const QString &role)
{
    if (role == m_serverRole)
        return;
    m_serverRole = role;
    if (viewOnly()) {
        // Nothing from here goes to the server: what waited to go stays.
        for (QTimer *timer : std::as_const(m_pushTimers))
            delete timer;
        m_pushTimers.clear();
        m_heldManifest.reset();
        m_heldMoves.clear();
        m_heldDeletions.clear();
        m_pendingResourceMoves.clear();
    }
    emit serverRoleChanged();
    emit m_model.published(QStringLiteral("serverRole"));
}

std::optional<QString> ProjectSyncHost::viewOnlyText() const
{
    if (!viewOnly())
        return std::nullopt;
    return QCoreApplication::translate("ProjectSyncHost",
                                       "You opened this project with a View link: you see the others\u2019 changes "
                                       "as they make them, and this window changes nothing in it. Ask the owner "
                                       "for an Edit link to write in it.");
}

void ProjectSyncHost::noteRemoteSyncActivity()
{
    m_lastRemoteSyncActivity = m_model.now();
    if (m_hooks.noteRemoteActivity)
        m_hooks.noteRemoteActivity();
    if (m_hooks.refreshSyncPhase)
        m_hooks.refreshSyncPhase();
}

void ProjectSyncHost::setPresence(const Roster &roster)
{
    if (roster == m_serverPresence)
        return;
    m_serverPresence = roster;
    emit serverPresenceChanged();
}

void ProjectSyncHost::setShareURL(const std::optional<QUrl> &url)
{
    if (url == m_serverShareURL)
        return;
    m_serverShareURL = url;
    emit serverShareURLChanged();
}

// ---- Server paths ------------------------------------------------------------

std::optional<QString> ProjectSyncHost::serverPath(const BinderItem &item) const
{
    return ServerPaths::of(item, m_model.draftFolderName());
}

const QHash<QString, QUuid> &ProjectSyncHost::serverPathIndex()
{
    if (m_pathIndex && m_pathIndexStructure == m_model.structureVersion()
        && m_pathIndexGeneration == m_model.projectOpenGeneration())
        return *m_pathIndex;
    QHash<QString, QUuid> index;
    const QString draft = m_model.draftFolderName();
    preOrder(m_model.root().children, [&](const BinderItem &item) {
        if (const std::optional<QString> path = ServerPaths::of(item, draft))
            index.insert(*path, item.id);
    });
    m_pathIndex = std::move(index);
    m_pathIndexStructure = m_model.structureVersion();
    m_pathIndexGeneration = m_model.projectOpenGeneration();
    return *m_pathIndex;
}

std::optional<BinderItem> ProjectSyncHost::itemForServerPath(const QString &path)
{
    const QHash<QString, QUuid> &index = serverPathIndex();
    const auto found = index.constFind(path);
    if (found == index.cend())
        return std::nullopt;
    return m_model.itemWithID(*found);
}

QString ProjectSyncHost::fileURLForServerPath(const QString &path)
{
    if (const std::optional<BinderItem> item = itemForServerPath(path)) {
        const QString file = m_model.fileURL(*item);
        if (!file.isEmpty())
            return file;
    }
    const QString folder = projectFolder();
    if (folder.isEmpty() || !ServerPaths::namesProjectFile(path))
        return QString();
    return QDir(folder).filePath(ServerProjectImporter::diskRelativePath(path));
}

std::optional<QString> ProjectSyncHost::openText(const BinderItem &item)
{
    if (const std::optional<QString> open = m_model.documents().text(item.id))
        return open;
    if (item.isResource)
        return std::nullopt;
    return readUtf8(m_model.fileURL(item));
}

// ---- Start and stop ------------------------------------------------------------

void ProjectSyncHost::startServerSync()
{
    if (m_suppressAutoReconnect || m_serverSync || m_startToken != 0)
        return;
    const QString folder = projectFolder();
    // Without a link file there is nothing to ask the keyring for.
    if (!isLinkedWorkingCopy())
        return;
    const quint64 token = ++m_nextToken;
    m_startToken = token;
    m_joining = false;
    const quint64 generation = m_model.projectOpenGeneration();
    auto found = std::make_shared<std::optional<ServerProjectImporter::Reconnect>>();
    auto prepared = std::make_shared<std::shared_ptr<ServerSyncCoordinator::Prepared>>();
    ServerProjectImporter::Environment environment;
    const std::shared_ptr<SecretStore> store = secrets();
    environment.secrets = store.get();
    environment.root = m_environment.workingCopiesRoot;
    QPointer<ProjectSyncHost> self(this);
    // The link file and the keyring are read off the main thread, and so is
    // what the engine reads of the sync folder (a large binder's outbox
    // record and the manifest agreed); a start that is given up lets the
    // folder's lock go with it.
    StorageRuntime::system().runInBackground(
        [found, prepared, folder, environment, store] {
            *found = ServerProjectImporter::reconnectInfo(folder, environment);
            if (*found)
                *prepared = ServerSyncCoordinator::prepare((*found)->folder);
        },
        [self, found, prepared, token, generation, folder] {
            if (!self || self->m_startToken != token)
                return;
            self->m_startToken = 0;
            if (!*found || self->m_serverSync || self->m_model.projectOpenGeneration() != generation
                || self->projectFolder() != folder)
                return;
            self->finishStart((*found)->link, (*found)->folder, (*found)->password, QString(), *prepared);
        });
}

bool ProjectSyncHost::isLinkedWorkingCopy() const
{
    const QString folder = projectFolder();
    if (folder.isEmpty())
        return false;
    const QString container = QFileInfo(QDir::cleanPath(QFileInfo(folder).absoluteFilePath())).absolutePath();
    return QFileInfo::exists(QDir(container).filePath(QString::fromLatin1(ServerLinkSidecar::fileName)));
}

QString ProjectSyncHost::linkedContainer() const
{
    if (!m_serverContainer.isEmpty())
        return m_serverContainer;
    if (!isLinkedWorkingCopy())
        return QString();
    return QFileInfo(QDir::cleanPath(QFileInfo(projectFolder()).absoluteFilePath())).absolutePath();
}

std::function<bool(const QString &relative)> ProjectSyncHost::serverFileTest() const
{
    const QString container = linkedContainer();
    if (container.isEmpty())
        return {};
    auto state = std::make_shared<std::shared_ptr<ServerSyncState>>();
    return [container, state](const QString &relative) {
        if (!*state)
            *state = ServerSyncState::shared(container);
        return (*state)->hasDocument(relative) || (*state)->fileStamp(relative).has_value();
    };
}

void ProjectSyncHost::finishStart(const ServerProjectLink &link, const QString &container,
                                  const std::optional<QString> &passcode, const QString &knownRole,
                                  std::shared_ptr<SyncFolderReadAhead> prepared)
{
    // Collaborators know this writer by the cloud account unless a name is set.
    const QString name = CloudAuthor::name(m_model.preferences());
    ServerSyncCoordinator::Options options;
    options.session = m_environment.session;
    options.connector = m_environment.connector;
    options.prepared = std::move(prepared);
    if (m_serverSync)
        m_serverSync->stop();
    m_serverSync = ServerSyncCoordinator::create(link, passcode, container, *this, name,
                                                 ServerPaths::collaboratorColor(name), options);
    m_toldStopped = false;
    m_filesCompared = false;
    m_serverContainer = container;
    m_serverPassword = passcode;
    // A link just opened told its role as it was read: a View window
    // knows it before anything it wrote while opening (its folder layout)
    // could be sent and refused.
    if (!knownRole.isEmpty())
        setServerRole(knownRole);
    if (m_serverSync->isLockedOut()) {
        // Another running program syncs this working copy: it is not
        // claimed, and nothing goes to the server or comes from it (no
        // room, no boards, comments or files); the window saves on this
        // computer, and the stopped phase tells the writer so.
        m_heldManifest.reset();
        m_heldMoves.clear();
        m_heldDeletions.clear();
        emit serverSyncChanged();
        m_serverSync->start();
        if (m_model.services().updateLiveDocumentSession)
            m_model.services().updateLiveDocumentSession();
        return;
    }
    // The key lives in this run's memory only (no keyring, or one that
    // keeps nothing; a key found in a keyring never gets here from
    // memory): said now, in the window's notice, which asks nothing and
    // takes no keys, not found out after a restart as sync that is
    // silently off. A joined, published or moved project alike.
    if (secretsForThisRunOnly())
        m_model.showNotice(CloudAccountRules::sharedProjectThisRunOnlyNotice(), QStringLiteral("exclamationmark.circle"));
    // The others see this writer by the name in force, also after a sign-in.
    connect(&m_model.preferences(), &Preferences::valueChanged, this, &ProjectSyncHost::followWriterName,
            Qt::UniqueConnection);
    if (CloudServices *cloud = CloudServices::started()) {
        connect(&cloud->store(), &CloudAccountStore::sessionChanged, this, &ProjectSyncHost::followWriterName,
                Qt::UniqueConnection);
        connect(&cloud->store(), &CloudAccountStore::accountChanged, this, &ProjectSyncHost::followWriterName,
                Qt::UniqueConnection);
    }
    loadResourceBaseline(container);
    initializeResourceBaseline();
    claimWorkingCopy(container);
    // The boards settle their copy against the server's.
    if (!m_boardServer)
        m_boardServer = std::make_unique<ProjectSyncBoardServer>(*this);
    ProjectBoards &boards = ProjectBoardSession::of(m_model).boards();
    boards.setServer(m_boardServer.get());
    setShareURL(link.shareURL());
    emit serverSyncChanged();
    // What the window wrote before the link was read (the folder layout of
    // the opening renames files) goes first, so the first look at the
    // server meets it queued and merges with it.
    if (m_heldManifest)
        handOverManifest(*m_heldManifest);
    m_serverSync->start();
    learnServerRole();
    connectServerComments();
    pullMissingResources();
    if (m_model.services().updateLiveDocumentSession)
        m_model.services().updateLiveDocumentSession();
    boards.syncBoardWithServer();
}

void ProjectSyncHost::followWriterName()
{
    if (!m_serverSync || m_serverSync->isLockedOut())
        return;
    const QString name = CloudAuthor::name(m_model.preferences());
    if (name != m_serverSync->userName())
        m_serverSync->renameWriter(name, ServerPaths::collaboratorColor(name));
}

void ProjectSyncHost::learnServerRole()
{
    if (!m_serverSync)
        return;
    const std::shared_ptr<ServerSyncCoordinator> sync = m_serverSync;
    QPointer<ProjectSyncHost> self(this);
    sync->api()->meta().then(this, [self, sync](ServerOutcome<ServerMeta> meta) {
        if (self && meta && self->m_serverSync == sync)
            self->setServerRole(meta.value().role);
    });
}

void ProjectSyncHost::stopServerSync()
{
    m_startToken = 0;
    m_joining = false;
    cancelJoin();
    if (m_model.services().stopLiveDocumentSession)
        m_model.services().stopLiveDocumentSession();
    for (QTimer *timer : std::as_const(m_pushTimers))
        delete timer;
    m_pushTimers.clear();
    m_resourceMTimes.clear();
    m_resourceBaselineInitialized = false;
    m_heldManifest.reset();
    m_heldMoves.clear();
    m_heldDeletions.clear();
    m_pendingResourceMoves.clear();
    const bool wasSyncing = m_serverSync != nullptr;
    if (m_serverSync) {
        m_serverSync->stop();
        m_serverSync.reset();
        ProjectBoardSession::of(m_model).boards().setServer(nullptr);
    }
    m_serverContainer.clear();
    ProjectComments &comments = ProjectReview::of(m_model).comments();
    comments.setServerActions({});
    comments.setServerComments({});
    setPresence({});
    setShareURL(std::nullopt);
    m_serverPassword.reset();
    setServerEpoch(0);
    setServerRole(QString());
    if (wasSyncing) {
        emit serverSyncChanged();
        if (m_hooks.setSyncActivity)
            m_hooks.setSyncActivity(ServerSyncActivity());
        if (m_hooks.setServerPhase)
            m_hooks.setServerPhase(ServerSyncPhase::idle());
        emit serverPhaseChanged(ServerSyncPhase::idle());
    }
}

void ProjectSyncHost::claimWorkingCopy(const QString &container)
{
    const qint64 own = m_environment.ownPid ? m_environment.ownPid : qint64(::getpid());
    const QString program = m_environment.ownProgram.isEmpty() ? WorkingCopyClaim::ownProgram()
                                                               : m_environment.ownProgram;
    const std::optional<WorkingCopyClaim::Claim> claim = WorkingCopyClaim::read(container);
    if (const std::optional<QString> location =
            WorkingCopyClaim::otherHolder(claim, own, program, m_environment.runningProgram)) {
        qCCritical(syncStoreLog, "Working copy already open in another Velto Writer process (pid %d, %s)", claim->pid,
                   qUtf8Printable(*location));
        presentError(WorkingCopyClaim::warning(*location));
    }
    WorkingCopyClaim::write(container, {qint32(own), program, Dates::toReferenceSeconds(m_model.now())});
}

// ---- Joining a shared project ------------------------------------------------

void ProjectSyncHost::openServerLink(const ServerProjectLink &link, const std::optional<QString> &passcode)
{
    const quint64 token = ++m_nextToken;
    m_startToken = token;
    m_joining = true;
    joinStep(link, passcode, false, token);
}

void ProjectSyncHost::cancelJoin()
{
    if (m_joinCancel)
        m_joinCancel->cancel();
}

void ProjectSyncHost::joinStep(const ServerProjectLink &link, std::optional<QString> passcode, bool retried,
                               quint64 token)
{
    Q_UNUSED(retried);
    auto api = std::make_shared<ServerAPI>(link, passcode, ServerAPI::newClientID(),
                                           m_environment.session ? m_environment.session : ServerAPI::defaultSession());
    QPointer<ProjectSyncHost> self(this);
    api->meta().then(this, [self, api, link, passcode, token](ServerOutcome<ServerMeta> meta) {
        if (!self || self->m_startToken != token)
            return;
        const ServerFailure *failure = meta ? nullptr : &meta.failure();
        if (failure && failure->kind == ServerFailure::Kind::server && failure->server
            && failure->server->needsPassword) {
            self->promptForPasscode(passcode.has_value(), [self, link, token](std::optional<QString> entered) {
                if (!self || self->m_startToken != token)
                    return;
                if (!entered) {
                    self->m_startToken = 0;
                    self->m_joining = false;
                    return;
                }
                self->joinStep(link, entered, true, token);
            });
            return;
        }
        // Any other failure is the import's to report.
        self->importLink(link, passcode, token, meta ? meta.value().role : QString());
    });
}

void ProjectSyncHost::importLink(const ServerProjectLink &link, const std::optional<QString> &passcode,
                                 quint64 token, const QString &role)
{
    auto outcome = std::make_shared<std::optional<ServerOutcome<ServerProjectImporter::Imported>>>();
    ServerProjectImporter::Environment environment;
    const std::shared_ptr<SecretStore> store = secrets();
    environment.secrets = store.get();
    environment.root = m_environment.workingCopiesRoot;
    environment.session = m_environment.session;
    // The writer's Cancel reaches the download through this flag, which
    // the worker keeps alive until it ends.
    const auto cancel = std::make_shared<CloudCancellation>();
    environment.cancel = cancel.get();
    m_joinCancel = cancel;
    emit shareDownloadChanged();
    QPointer<ProjectSyncHost> self(this);
    StorageRuntime::system().runInBackground(
        [outcome, link, passcode, environment, store, cancel] {
            outcome->emplace(ServerProjectImporter::importProject(link, passcode, environment));
            if (const ServerOutcome<ServerProjectImporter::Imported> &imported = **outcome; imported)
                SyncDownloadBases::record(imported->container, imported->documents, imported->manifest);
        },
        [self, outcome, link, passcode, token, cancel, role] {
            if (!self)
                return;
            if (self->m_joinCancel == cancel) {
                self->m_joinCancel.reset();
                emit self->shareDownloadChanged();
            }
            if (self->m_startToken != token)
                return;
            self->m_startToken = 0;
            self->m_joining = false;
            const ServerOutcome<ServerProjectImporter::Imported> &imported = **outcome;
            if (!imported) {
                self->m_suppressAutoReconnect = false;
                if (imported.failure().kind != ServerFailure::Kind::cancelled && !cancel->isCancelled())
                    self->presentError(QCoreApplication::translate("ProjectSyncHost", "Couldn\u2019t open shared project: %1")
                                           .arg(imported.failure().description()));
                return;
            }
            if (cancel->isCancelled())
                return; // cancelled as the download ended: nothing opens
            // Opening stops any earlier sync of the window; its own start
            // waits, as this link and passcode are the ones to use. A large
            // binder is read on a worker first: the sync starts once the
            // window has taken the project.
            if (!self->m_openProject)
                return;
            self->m_suppressAutoReconnect = true;
            const QString workingCopy = imported->workingCopy;
            const QString container = imported->container;
            const QString notWritten = ServerProjectImporter::notWrittenSentence(imported->notWritten);
            const quint64 opening = ++self->m_openingToken;
            self->m_openProject(workingCopy, [self, link, passcode, workingCopy, container, opening, role, notWritten] {
                if (!self || self->m_openingToken != opening)
                    return;
                self->m_suppressAutoReconnect = false;
                if (QDir::cleanPath(self->projectFolder()) != QDir::cleanPath(workingCopy))
                    return; // the opening was refused and told why, or cancelled
                self->finishStart(link, container, passcode, role);
                if (self && !notWritten.isEmpty())
                    self->m_model.presentWarning(QCoreApplication::translate("ProjectSyncHost", "Not Downloaded"),
                                                 notWritten);
                // The key lives in this run's memory only: said now (in the
                // window's notice, which asks nothing and takes no keys), not
                // found out after a restart as sync that is silently off.
                if (self && self->secretsForThisRunOnly())
                    self->m_model.showNotice(CloudAccountRules::sharedProjectThisRunOnlyNotice(),
                                             QStringLiteral("exclamationmark.circle"));
            });
        });
}

// ---- Passcode re-entry ---------------------------------------------------------

void ProjectSyncHost::reloadLink()
{
    const QString folder = projectFolder();
    if (folder.isEmpty() || !m_serverSync)
        return;
    const ServerProjectLink link = m_serverSync->api()->link();
    QPointer<ProjectSyncHost> self(this);
    QTimer::singleShot(0, this, [self, link] {
        if (self)
            self->reenterPasscode(link);
    });
}

void ProjectSyncHost::reenterPasscode(const ServerProjectLink &link)
{
    QPointer<ProjectSyncHost> self(this);
    promptForPasscode(false, [self, link](std::optional<QString> entered) {
        if (self && entered)
            self->reenterStep(link, *entered);
    });
}

void ProjectSyncHost::reenterStep(const ServerProjectLink &link, const QString &passcode)
{
    auto api = std::make_shared<ServerAPI>(link, passcode, ServerAPI::newClientID(),
                                           m_environment.session ? m_environment.session : ServerAPI::defaultSession());
    QPointer<ProjectSyncHost> self(this);
    api->meta().then(this, [self, api, link, passcode](ServerOutcome<ServerMeta> meta) {
        if (!self)
            return;
        if (meta) {
            const std::shared_ptr<SecretStore> store = self->secrets();
            ServerKeychain::storePassword(*store, passcode, link);
            // The keyring keeps the jobs in order: the start reads the new one.
            if (self->m_serverSync) {
                self->m_serverSync->stop();
                self->m_serverSync.reset();
                emit self->serverSyncChanged();
            }
            self->startServerSync();
            return;
        }
        const ServerFailure &failure = meta.failure();
        if (failure.kind != ServerFailure::Kind::server || !failure.server || !failure.server->needsPassword)
            return;
        self->promptForPasscode(true, [self, link](std::optional<QString> entered) {
            if (self && entered)
                self->reenterStep(link, *entered);
        });
    });
}

// ---- Local pushes --------------------------------------------------------------

void ProjectSyncHost::pushDocumentToServer(const QUuid &id, const QString &writtenText)
{
    if (!m_serverSync || viewOnly())
        return;
    const std::optional<BinderItem> item = m_model.itemWithID(id);
    if (item) {
        if (const std::optional<QString> path = serverPath(*item); path && isLivePath(*path)) {
            if (m_model.services().sendLiveEdit)
                m_model.services().sendLiveEdit(m_model.documents().text(id).value_or(writtenText), id, std::nullopt);
            return;
        }
    }
    if (m_pushTimers.contains(id))
        return; // the delayed push carries it
    uploadDocumentText(id);
}

void ProjectSyncHost::scheduleServerPush(const QUuid &id)
{
    if (!m_serverSync || m_model.applyingRemoteEdit() || viewOnly())
        return;
    if (const std::optional<BinderItem> item = m_model.itemWithID(id)) {
        if (const std::optional<QString> path = serverPath(*item); path && isLivePath(*path))
            return;
    }
    QTimer *timer = m_pushTimers.value(id);
    if (!timer) {
        timer = new QTimer(this);
        timer->setSingleShot(true);
        QPointer<ProjectSyncHost> self(this);
        connect(timer, &QTimer::timeout, this, [self, id] {
            if (!self)
                return;
            if (QTimer *done = self->m_pushTimers.take(id))
                done->deleteLater();
            self->uploadDocumentText(id);
        });
        m_pushTimers.insert(id, timer);
    }
    timer->start(m_environment.pushDelayMs);
}

void ProjectSyncHost::flushPendingServerPushes()
{
    if (!m_serverSync)
        return;
    const QList<QUuid> pending = idKeys(m_pushTimers);
    for (const QUuid &id : pending) {
        delete m_pushTimers.take(id);
        if (!m_serverSync)
            continue;
        const std::optional<BinderItem> item = m_model.itemWithID(id);
        const std::optional<QString> path = item ? serverPath(*item) : std::nullopt;
        if (!path || isLivePath(*path))
            continue;
        // A document whose text cannot be had queues nothing, never an
        // empty text in its place.
        if (const std::optional<QString> text = openText(*item))
            m_serverSync->queueDocumentWrite(*text, *path);
    }
    pushChangedResources(false);
}

void ProjectSyncHost::uploadDocumentText(const QUuid &id)
{
    if (!m_serverSync || viewOnly())
        return;
    const std::optional<BinderItem> item = m_model.itemWithID(id);
    const std::optional<QString> path = item ? serverPath(*item) : std::nullopt;
    if (!path || isLivePath(*path))
        return;
    if (const std::optional<QString> text = openText(*item))
        m_serverSync->queueDocumentWrite(*text, *path);
}

void ProjectSyncHost::queueServerPush(const BinderItem &item)
{
    if (!m_serverSync || viewOnly())
        return;
    if (item.isResource) {
        queueServerResourcePush(item);
    } else if (!item.isFolder) {
        if (const std::optional<QString> path = serverPath(item)) {
            if (const std::optional<QString> text = openText(item))
                m_serverSync->queueDocumentCreate(*text, *path);
        }
    }
    for (const BinderItem &child : item.children)
        queueServerPush(child);
}

void ProjectSyncHost::sendChangedDocumentFiles(const std::optional<QList<QUuid>> &only)
{
    const std::shared_ptr<ServerSyncCoordinator> sync = m_model.serverSync();
    if (!sync || viewOnly())
        return;
    struct Candidate {
        QUuid id;
        QString path;
        std::optional<QString> text; // what differs from the base
    };
    // The binder is walked, its files found and read on a worker, over
    // copies: indexing forty thousand items by server path and finding
    // each one's file held the window a tenth of a second as a project
    // opened. Only the open documents' texts are taken here.
    struct Look {
        QList<BinderItem> items;
        QString draft;
        QString folder;
        QMap<QString, ServerSyncState::DocState> docs;
        std::optional<IdSet> wanted;
        IdSet pushing;
        IdTable<QString> openTexts;
        QList<Candidate> differing;
    };
    auto look = std::make_shared<Look>();
    look->items = m_model.root().children;
    look->draft = m_model.draftFolderName();
    look->folder = projectFolder();
    look->docs = sync->monitor().state().docs();
    if (only) {
        look->wanted.emplace();
        for (const QUuid &id : *only)
            look->wanted->insert(id);
    }
    for (auto it = m_pushTimers.cbegin(); it != m_pushTimers.cend(); ++it)
        look->pushing.insert(it.key());
    for (const QUuid &id : m_model.documents().openIDs()) {
        if (const std::optional<QString> text = m_model.documents().text(id))
            look->openTexts.insert(id, *text);
    }
    if (look->folder.isEmpty() || look->docs.isEmpty())
        return;
    const std::shared_ptr<ServerSyncState> bases = ServerSyncState::shared(sync->syncFolder());
    QPointer<ProjectSyncHost> self(this);
    StorageRuntime::system().runInBackground(
        [look, bases] {
            // A later item in binder order wins a path, as on the server.
            QHash<QString, BinderItem> byPath;
            preOrder(look->items, [&](const BinderItem &item) {
                if (const std::optional<QString> path = ServerPaths::of(item, look->draft))
                    byPath.insert(*path, item);
            });
            for (auto it = byPath.cbegin(); it != byPath.cend(); ++it) {
                const BinderItem &item = it.value();
                if (item.isResource || (look->wanted && !look->wanted->contains(item.id))
                    || look->pushing.contains(item.id))
                    continue;
                const auto doc = look->docs.constFind(it.key());
                if (doc == look->docs.cend())
                    continue;
                std::optional<QString> text;
                const auto open = look->openTexts.constFind(item.id);
                if (open != look->openTexts.cend()) {
                    text = *open;
                } else {
                    const QString file = ProjectPaths::documentFile(look->folder, *item.fileName, false);
                    if (file.isEmpty())
                        continue;
                    text = readUtf8(file);
                }
                if (!text || ServerHash::hex(*text) == doc->baseHash)
                    continue;
                // A sealed project's hashes are of the sealed texts: the
                // base's own text tells.
                if (bases->storedBase(doc->baseHash) == text)
                    continue;
                look->differing.append(Candidate{item.id, it.key(), std::move(text)});
            }
        },
        [self, sync, look] {
            if (!self || self->m_model.serverSync() != sync || self->viewOnly())
                return;
            for (const Candidate &candidate : std::as_const(look->differing)) {
                // What happened meanwhile wins: an edit whose own push is
                // on its way, a session that took the document, an open
                // text that moved on, a document moved or gone.
                const std::optional<BinderItem> item = self->m_model.itemWithID(candidate.id);
                if (!item || self->serverPath(*item) != candidate.path || self->isLivePath(candidate.path)
                    || self->m_pushTimers.contains(candidate.id))
                    continue;
                const std::optional<QString> open = self->m_model.documents().text(candidate.id);
                if (open && open != candidate.text)
                    continue;
                qCInfo(syncStoreLog, "A document changed outside the program goes to the server.");
                sync->queueDocumentWrite(*candidate.text, candidate.path);
            }
        });
}

void ProjectSyncHost::queueServerResourcePush(const BinderItem &item)
{
    if (!m_serverSync || !item.isResource || viewOnly())
        return;
    const std::optional<QString> path = serverPath(item);
    const QString file = m_model.fileURL(item);
    const std::optional<QDateTime> date = ResourceBaseline::modificationDate(file);
    if (path && date)
        queueResourceUpload(*path, file, *date);
}

bool ProjectSyncHost::queueManifest(const QByteArray &bytes, const QList<MovedDocument> &moves)
{
    if (!m_serverSync && !isLinkedWorkingCopy())
        return false;
    if (viewOnly()) {
        // A rename or move here stays here: the server would refuse it.
        m_model.takePendingServerDeletions();
        return true;
    }
    m_heldManifest = bytes;
    for (const MovedDocument &move : moves)
        m_heldMoves.insert(move.from, {move.id, move.from, move.to});
    const QSet<QString> deletions = m_model.takePendingServerDeletions();
    m_heldDeletions.unite(deletions);
    if (m_serverSync)
        handOverManifest(bytes);
    return true;
}

void ProjectSyncHost::handOverManifest(const QByteArray &bytes)
{
    // Each moved document travels with its text, so the server's copy under
    // the new name is the one written here.
    QList<SyncMovedDocument> moved;
    QList<std::pair<QString, QString>> created; // path, text
    for (const HeldMove &move : std::as_const(m_heldMoves)) {
        const std::optional<BinderItem> item = m_model.itemWithID(move.id);
        const std::optional<QString> text = item ? openText(*item) : std::nullopt;
        // The server holds nothing under the old name any more (a document
        // put back after it was deleted for good there): a new document,
        // created where it lies now. A rename from a name the server lacks
        // would fail, and the document's room would open on nothing.
        if (m_goneFromServer.remove(move.from)) {
            if (text)
                created.append({move.to, *text});
            continue;
        }
        moved.append({move.from, move.to, text.value_or(QString())});
    }
    const QList<MovedResource> resources = m_pendingResourceMoves.values();
    QStringList deletions(m_heldDeletions.cbegin(), m_heldDeletions.cend());
    deletions.sort();
    m_heldManifest.reset();
    m_heldMoves.clear();
    m_heldDeletions.clear();
    m_pendingResourceMoves.clear();
    for (const auto &[path, text] : std::as_const(created))
        m_serverSync->queueDocumentCreate(text, path);
    m_serverSync->queueManifest(bytes, moved, resources, deletions);
    // Whatever put a file into the binder (an import, a pasted picture, a
    // capture, a file put back, a move) saved the manifest after it: the
    // files that differ from what the server was last sent go up with it.
    pushChangedResources(false);
}

void ProjectSyncHost::noteResourceMoved(const QString &fromName, const QString &toName)
{
    if (!m_serverSync && !isLinkedWorkingCopy())
        return;
    const QString draft = m_model.draftFolderName();
    const auto serverPathOf = [&draft](const QString &name) {
        return name.contains(u'/') ? name : draft + u'/' + name;
    };
    const QString from = serverPathOf(fromName);
    const QString to = serverPathOf(toName);
    if (from == to || !ServerPaths::namesProjectFile(from) || !ServerPaths::namesProjectFile(to))
        return;
    // A file moved again goes from where the server has it to where it is
    // now; one moved back goes nowhere.
    bool chained = false;
    for (auto it = m_pendingResourceMoves.begin(); it != m_pendingResourceMoves.end();) {
        if (it->to == from) {
            chained = true;
            if (it->from == to) {
                it = m_pendingResourceMoves.erase(it);
                continue;
            }
            it->to = to;
        }
        ++it;
    }
    if (!chained)
        m_pendingResourceMoves.insert(from, {from, to});
    // The baseline keeps the old path: the file under its new name goes up
    // too (after the move, so the server's copy is whole either way, also
    // when it never had one at the old path).
}

// ---- Resource baseline -----------------------------------------------------------

void ProjectSyncHost::loadResourceBaseline(const QString &container)
{
    m_resourceMTimes.clear();
    m_resourceBaselineInitialized = false;
    if (std::optional<QMap<QString, QDateTime>> loaded = ResourceBaseline::read(container)) {
        m_resourceMTimes = std::move(*loaded);
        m_resourceBaselineInitialized = true;
    }
}

namespace {

// Every resource the baseline covers: binder resources by server path,
// then the board's pictures by their project path.
void forEachResource(ProjectModel &model, const std::function<void(const QString &path, const QString &file)> &visit)
{
    const QString draft = model.draftFolderName();
    preOrder(model.root().children, [&](const BinderItem &item) {
        if (!item.isResource)
            return;
        const std::optional<QString> path = ServerPaths::of(item, draft);
        const QString file = model.fileURL(item);
        if (path && !file.isEmpty())
            visit(*path, file);
    });
    const QString folder = model.projectURL();
    if (folder.isEmpty())
        return;
    QStringList assets = ProjectBoardSession::of(model).boards().boardAssetPaths().values();
    assets.sort();
    for (const QString &path : std::as_const(assets)) {
        if (ServerPaths::namesProjectFile(path))
            visit(path, QDir(folder).filePath(ServerProjectImporter::diskRelativePath(path)));
    }
}

} // namespace

void ProjectSyncHost::initializeResourceBaseline()
{
    if (m_resourceBaselineInitialized)
        return;
    forEachResource(m_model, [this](const QString &path, const QString &file) {
        if (const std::optional<QDateTime> date = ResourceBaseline::modificationDate(file))
            m_resourceMTimes.insert(path, *date);
    });
    m_resourceBaselineInitialized = true;
    saveResourceMTimes();
}

void ProjectSyncHost::saveResourceMTimes()
{
    if (m_serverContainer.isEmpty())
        return;
    ResourceBaseline::write(m_serverContainer, m_resourceMTimes);
}

void ProjectSyncHost::recordResourceModificationDate(const QString &path, const QString &file,
                                                     const std::optional<QDateTime> &expected)
{
    const std::optional<QDateTime> current = ResourceBaseline::modificationDate(file);
    if (!current)
        return;
    if (expected && *expected != *current) {
        // Changed again after the upload was queued: that change goes up too.
        pushChangedResources(false);
        return;
    }
    m_resourceMTimes.insert(path, *current);
    m_resourceBaselineInitialized = true;
    saveResourceMTimes();
}

void ProjectSyncHost::queueResourceUpload(const QString &path, const QString &file, const QDateTime &date)
{
    if (viewOnly())
        return;
    QPointer<ProjectSyncHost> self(this);
    std::weak_ptr<ServerSyncCoordinator> asked = m_serverSync;
    m_serverSync->queueResourceFile(file, path, [self, asked, path, file, date](const ServerSyncCoordinator::Outcome &outcome) {
        if (!self || !self->m_serverSync || self->m_serverSync != asked.lock())
            return; // stopped or replaced since: inert
        if (outcome) {
            self->recordResourceModificationDate(path, file, date);
        } else if (outcome.failure().kind == ServerFailure::Kind::tooLarge) {
            // Not tried again until the file changes.
            self->recordResourceModificationDate(path, file, date);
            self->presentError(outcome.failure().description());
        }
    });
}

int ProjectSyncHost::pushChangedResources(bool force)
{
    if (!m_serverSync)
        return 0;
    int count = 0;
    forEachResource(m_model, [&](const QString &path, const QString &file) {
        const std::optional<QDateTime> date = ResourceBaseline::modificationDate(file);
        if (!date)
            return;
        const auto known = m_resourceMTimes.constFind(path);
        if (force || known == m_resourceMTimes.cend() || *known != *date) {
            queueResourceUpload(path, file, *date);
            ++count;
        }
    });
    return count;
}

void ProjectSyncHost::pullMissingResources()
{
    if (!m_serverSync)
        return;
    const QString draft = m_model.draftFolderName();
    preOrder(m_model.root().children, [&](const BinderItem &item) {
        if (!item.isResource)
            return;
        const std::optional<QString> path = ServerPaths::of(item, draft);
        const QString file = m_model.fileURL(item);
        if (path && !file.isEmpty() && !QFileInfo::exists(file))
            m_serverSync->pullResource(*path);
    });
}

void ProjectSyncHost::applicationBecameActive()
{
    if (m_serverSync)
        pushChangedResources(false);
}

// ---- Requirements of the sync engine -------------------------------------------

std::optional<QString> ProjectSyncHost::localText(const QString &relative)
{
    if (!ServerPaths::namesProjectFile(relative))
        return std::nullopt;
    if (const std::optional<BinderItem> item = itemForServerPath(relative)) {
        if (const std::optional<QString> open = m_model.documents().text(item->id))
            return open;
        const QString file = m_model.fileURL(*item);
        if (!file.isEmpty())
            return readUtf8(file);
    }
    const QString file = fileURLForServerPath(relative);
    if (file.isEmpty())
        return std::nullopt;
    return readUtf8(file);
}

void ProjectSyncHost::adoptRemoteText(const QString &text, const QString &relative)
{
    takeRemoteText(text, relative, true);
}

bool ProjectSyncHost::adoptRemoteTextIfCurrent(const QString &text, const QString &relative,
                                               const std::optional<QString> &expected)
{
    // The live session owns that text and takes nothing from here: the
    // engine, told it was taken, would push the document on the server's
    // text and take out whatever of it the document lacks.
    if (localText(relative) != expected || isLivePath(relative))
        return false;
    // The writer's unsent words are in the text already, or in the copy the
    // engine kept: a second copy would only be a false alarm, and its alert
    // takes the keyboard from the writer typing on.
    takeRemoteText(text, relative, false);
    return true;
}

void ProjectSyncHost::takeRemoteText(const QString &text, const QString &relative, bool keepUnsentEdits)
{
    if (isLivePath(relative))
        return; // the live session owns that text
    const std::optional<BinderItem> item = itemForServerPath(relative);
    if (item && m_model.documents().text(item->id)) {
        const QString open = *m_model.documents().text(item->id);
        if (keepUnsentEdits && m_pushTimers.contains(item->id) && open != text)
            archiveConflict(open, relative);
        // The editors take the new text as an outside change, keeping the
        // writer's caret; nothing of it is pushed back.
        m_model.setApplyingRemoteEdit(true);
        m_model.setDocumentText(text, item->id);
        m_model.setApplyingRemoteEdit(false);
    } else if (item) {
        const QString file = m_model.fileURL(*item);
        if (!file.isEmpty() && !projectFolder().isEmpty()) {
            const QString relativeFile = QDir(projectFolder()).relativeFilePath(file);
            if (const Result<QString> path = PathGuard::prepareWrite(projectFolder(), relativeFile))
                (void)AtomicFile::writeText(path.value(), text);
        }
    } else {
        if (projectFolder().isEmpty() || !ServerPaths::namesProjectFile(relative))
            return;
        if (const Result<QString> path =
                PathGuard::prepareWrite(projectFolder(), ServerProjectImporter::diskRelativePath(relative)))
            (void)AtomicFile::writeText(path.value(), text);
    }
    noteRemoteSyncActivity();
}

std::optional<QString> ProjectSyncHost::archiveServerConflict(const QString &text, const QString &relative)
{
    const QString folder = projectFolder();
    if (folder.isEmpty())
        return std::nullopt;
    const ConflictStore store(folder);
    const QString name = relative.section(u'/', -1);
    const Result<QString> copy = store.file(text.toUtf8(), name, store.directory());
    if (!copy)
        return std::nullopt;
    if (const std::optional<BinderItem> item = itemForServerPath(relative))
        ConflictStore::recordOrigin(copy.value(), item->id);
    return copy.value();
}

void ProjectSyncHost::archiveConflict(const QString &text, const QString &relative)
{
    const std::optional<QString> copy = archiveServerConflict(text, relative);
    if (!copy)
        return;
    // The writer is told where the losing text went.
    const std::optional<BinderItem> item = itemForServerPath(relative);
    const QString title = item ? item->title : relative.section(u'/', -1);
    presentError(QCoreApplication::translate("ProjectSyncHost",
                                             "%1 was also changed by a collaborator while you edited it. The "
                                             "server\u2019s version is shown; yours was kept as the conflict copy "
                                             "%2 (%3).")
                     .arg(Unicode::quotedName(title), Unicode::quotedName(QFileInfo(*copy).fileName()),
                          MenuPaths::path({"Project", "File History", "Recover Synced Edits…"})));
}

bool ProjectSyncHost::liveSessionHolds(const QString &relative)
{
    if (!isLivePath(relative))
        return false;
    m_liveHeldPaths.insert(relative);
    return true;
}

bool ProjectSyncHost::lacksResourceFile(const QString &relative)
{
    // Only a resource the binder names is missed: a file the binder lost
    // (deleted here, its deletion on its way) is not brought back.
    if (projectFolder().isEmpty() || relative == BoardSidecar::serverPath() || !ServerPaths::namesProjectFile(relative))
        return false;
    const std::optional<BinderItem> item = itemForServerPath(relative);
    if (!item || !item->isResource)
        return false;
    const QString file = m_model.fileURL(*item);
    return !file.isEmpty() && !QFileInfo(file).isFile();
}

void ProjectSyncHost::liveSessionChanged()
{
    if (!m_serverSync) {
        m_liveHeldPaths.clear();
        return;
    }
    // The live document is one the panes show: the main pane's, or the
    // split or third pane's while the main pane shows another.
    std::optional<QUuid> main;
    if (m_model.editorSelection().size() == 1)
        main = *m_model.editorSelection().cbegin();
    for (const std::optional<QUuid> &id : {main, m_model.splitDocID(), m_model.thirdDocID()}) {
        if (const std::optional<BinderItem> item = id ? m_model.itemWithID(*id) : std::nullopt) {
            if (const std::optional<QString> path = serverPath(*item); path && isLivePath(*path))
                m_liveHeldPaths.insert(*path);
        }
    }
    const QSet<QString> held = m_liveHeldPaths;
    for (const QString &path : held) {
        if (isLivePath(path))
            continue;
        m_liveHeldPaths.remove(path);
        // An edit the session took in but could no longer hand to its room
        // would be lost: unless the text is the one last agreed with the
        // server, it goes up the ordinary way (merged there with whatever
        // the server holds by then).
        const std::optional<QString> text = localText(path);
        if (text && text != m_serverSync->baseText(path) && !viewOnly())
            m_serverSync->queueDocumentWrite(*text, path);
    }
}

void ProjectSyncHost::manifestDidChange(const QByteArray &manifest, qint64 rev,
                                        const std::shared_ptr<const ProjectManifest> &decoded)
{
    takeIn(manifest, rev, decoded, {}, true);
}

void ProjectSyncHost::takeInManifest(const QByteArray &manifest, qint64 rev,
                                     const std::shared_ptr<const ProjectManifest> &decoded, SyncAnswer taken)
{
    takeIn(manifest, rev, decoded, std::move(taken), false);
}

void ProjectSyncHost::takeIn(const QByteArray &manifest, qint64 rev,
                             const std::shared_ptr<const ProjectManifest> &decoded, SyncAnswer taken, bool atOnce)
{
    Q_UNUSED(rev);
    const QString folder = projectFolder();
    if (folder.isEmpty())
        return taken(false);
    // The window's own binder on its way to the disk is queued for the
    // server as it lands: the server's is taken in after it, against the
    // outbox that holds it and over the file it wrote, as if it had been
    // written at once.
    if (deferUntilManifestWritten(manifest, rev, decoded, taken, atOnce))
        return;
    // A local manifest still queued is merged with the server's, never
    // overwritten: against the manifest last agreed with the server, and
    // the merge replaces what is queued (the older local bytes must not be
    // sent over it later). The merge of two large binders takes seconds:
    // it runs on a worker, and the window adopts the finished binder. The
    // engine records the server's revision only once it is adopted.
    if (!m_serverSync || !m_serverSync->pendingOutbox() || !m_serverSync->pendingOutbox()->manifestPending)
        return adoptServerManifest(manifest, decoded, std::move(taken), atOnce);
    const QString path = QDir(folder).filePath(QStringLiteral("velto.json"));
    const std::optional<QByteArray> base = manifestMergeBase(m_serverSync->monitor().state().manifestBase());
    const quint64 writes = m_hooks.manifestWrites ? m_hooks.manifestWrites() : 0;
    const std::weak_ptr<ServerSyncCoordinator> asked = m_serverSync;
    auto result = std::make_shared<ServerManifestTakeIn::Merged>();
    QPointer<ProjectSyncHost> self(this);
    StorageRuntime &runtime = m_environment.runtime ? *m_environment.runtime : StorageRuntime::system();
    runtime.runInBackground(
        [result, path, base, manifest, decoded] {
            *result = ServerManifestTakeIn::mergeWithLocal(path, base, manifest, decoded);
        },
        [self, result, asked, folder, writes, manifest, rev, decoded, taken, atOnce] {
            // A window that left the project or its sync takes nothing: the
            // revision stays unrecorded, and whoever syncs next takes the
            // binder in again.
            if (!self || !self->m_serverSync || self->m_serverSync != asked.lock() || self->projectFolder() != folder)
                return taken(false);
            // The window wrote its binder again meanwhile, or is writing it:
            // the merge is made again with what it wrote.
            if (self->deferUntilManifestWritten(manifest, rev, decoded, taken, atOnce))
                return;
            const quint64 now = self->m_hooks.manifestWrites ? self->m_hooks.manifestWrites() : 0;
            if (now != writes)
                return self->takeIn(manifest, rev, decoded, taken, atOnce);
            if (result->merged)
                self->m_serverSync->queueManifest(result->bytes, {}, {}, {});
            self->adoptServerManifest(result->bytes, result->decoded, taken, atOnce);
        });
}

bool ProjectSyncHost::deferUntilManifestWritten(const QByteArray &manifest, qint64 rev,
                                                const std::shared_ptr<const ProjectManifest> &decoded,
                                                const SyncAnswer &taken, bool atOnce)
{
    if (!m_hooks.afterManifestWrites)
        return false;
    const std::weak_ptr<ServerSyncCoordinator> asked = m_serverSync;
    QPointer<ProjectSyncHost> self(this);
    return m_hooks.afterManifestWrites([self, asked, manifest, rev, decoded, taken, atOnce] {
        if (!self || !self->m_serverSync || self->m_serverSync != asked.lock())
            return taken(false);
        self->takeIn(manifest, rev, decoded, taken, atOnce);
    });
}

void ProjectSyncHost::adoptServerManifest(const QByteArray &adopted, const std::shared_ptr<const ProjectManifest> &decoded,
                                          SyncAnswer taken, bool atOnce)
{
    // The documents the binder loses with the server's manifest were
    // deleted for good elsewhere: this computer's copies are kept aside.
    // Their files are found once the binder is known to have lost them: a
    // place confined for every document cost a large binder seconds on
    // the window's thread, and the files of documents that left the binder
    // stay where they were.
    const auto documentsOf = [](const BinderItem &root) {
        IdTable<BinderItem> documents;
        preOrder(root.children, [&](const BinderItem &item) {
            if (!item.isFolder && !item.isResource && item.fileName)
                documents.insert(item.id, item);
        });
        return documents;
    };
    // Decoded off the window's thread, where the bytes arrived or where
    // they were merged. Taken into the model off it too where the window
    // can, the binder's documents before it listed there as well: the
    // documents it lost are looked for, and the engine answered, once the
    // model holds it.
    if (!atOnce && m_hooks.takeManifestFromServer) {
        QPointer<ProjectSyncHost> self(this);
        const std::weak_ptr<ServerSyncCoordinator> asked = m_serverSync;
        auto before = std::make_shared<IdTable<BinderItem>>();
        // Whether the merged binder still holds every one of them, found on
        // the worker too: the binder the window takes holds at least its
        // items, and the usual answer (yes) then costs the window nothing.
        auto lostNone = std::make_shared<bool>(false);
        m_hooks.takeManifestFromServer(
            adopted, decoded,
            [before, lostNone, documentsOf](const BinderItem &root, const BinderItem *merged) {
                *before = documentsOf(root);
                *lostNone = false;
                if (!merged)
                    return;
                IdSet kept;
                preOrder(merged->children, [&kept](const BinderItem &item) { kept.insert(item.id); });
                *lostNone = std::all_of(before->keyBegin(), before->keyEnd(),
                                        [&kept](const QUuid &id) { return kept.contains(id); });
            },
            [self, asked, before, lostNone, taken](bool tookIt) {
                // The documents are let go on a worker, with whatever the window
                // no longer needs of them.
                const auto letGo = qScopeGuard([before] { releaseOnWorker(std::move(*before)); });
                if (!self || !tookIt)
                    return taken(false);
                if (!*lostNone)
                    self->keepDeletedDocuments(*before, {});
                self->noteRemoteSyncActivity();
                // A sync stopped meanwhile records no revision.
                taken(self->m_serverSync && self->m_serverSync == asked.lock());
            });
        return;
    }
    const QString path = QDir(projectFolder()).filePath(QStringLiteral("velto.json"));
    (void)AtomicFile::write(path, adopted);
    const IdTable<BinderItem> before = documentsOf(m_model.root());
    if (m_hooks.applyManifestFromServer)
        m_hooks.applyManifestFromServer(adopted, decoded);
    keepDeletedDocuments(before, {});
    noteRemoteSyncActivity();
    taken(true);
}

void ProjectSyncHost::keepDeletedDocuments(const IdTable<BinderItem> &before, const IdTable<QString> &files)
{
    if (m_serverContainer.isEmpty() || projectFolder().isEmpty())
        return;
    IdSet remaining;
    preOrder(m_model.root().children, [&](const BinderItem &item) { remaining.insert(item.id); });
    // Usually the binder lost nothing, and nothing more is looked at.
    if (std::all_of(before.keyBegin(), before.keyEnd(), [&](const QUuid &id) { return remaining.contains(id); }))
        return;
    QSet<QString> stillUsed;
    preOrder(m_model.root().children, [&](const BinderItem &item) {
        if (item.fileName)
            stillUsed.insert(QDir::cleanPath(m_model.fileURL(item)));
    });
    QStringList kept;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (remaining.contains(it.key()))
            continue;
        const auto given = files.constFind(it.key());
        const QString file = given != files.cend() ? *given : m_model.fileURL(*it);
        if (file.isEmpty() || stillUsed.contains(QDir::cleanPath(file)) || !QFileInfo(file).isFile())
            continue;
        m_model.documents().close(it.key());
        const QString relative = QDir(projectFolder()).relativeFilePath(file);
        if (CloudTrash::keep(m_serverContainer, file, relative, it->title, false)) {
            kept.append(it->title);
            if (const std::optional<QString> path = serverPath(*it))
                noteGoneFromServer(*path);
        }
    }
    if (kept.isEmpty())
        return;
    kept.sort(Qt::CaseInsensitive);
    m_model.presentWarning(QCoreApplication::translate("ProjectSyncHost", "Deleted on Velto Cloud"),
                           CloudTrash::documentsKeptText(kept, CloudTrash::folder(m_serverContainer)));
}

void ProjectSyncHost::noteGoneFromServer(const QString &path)
{
    m_goneFromServer.insert(path);
    if (m_serverSync)
        m_serverSync->forgetDocument(path);
}

std::optional<QByteArray> ProjectSyncHost::manifestMergeBase(const std::optional<QByteArray> &agreed) const
{
    // A working copy that never agreed a manifest with the server (its
    // first sync) was made from the server's manifest: what this window
    // found when it opened it stands for that, so the renames and edits
    // made since count as this side's changes instead of losing to the
    // server's older names.
    if (agreed)
        return agreed;
    return m_openedManifest;
}

std::optional<QByteArray> ProjectSyncHost::mergeManifest(const std::optional<QByteArray> &base,
                                                         const QByteArray &local, const QByteArray &remote)
{
    return SyncManifestMerge::merge(manifestMergeBase(base), local, remote);
}

std::function<std::optional<QByteArray>()> ProjectSyncHost::manifestMerger(const std::optional<QByteArray> &base,
                                                                           const QByteArray &local,
                                                                           const QByteArray &remote)
{
    const std::optional<QByteArray> from = manifestMergeBase(base);
    return [from, local, remote] { return SyncManifestMerge::merge(from, local, remote); };
}

void ProjectSyncHost::commentsDidChange()
{
    if (m_hooks.reloadSidecarComments)
        m_hooks.reloadSidecarComments();
    fetchServerComments();
}

// ---- Comments the server keeps -------------------------------------------------

void ProjectSyncHost::fetchServerComments()
{
    if (!m_serverSync)
        return;
    QPointer<ProjectSyncHost> self(this);
    const std::weak_ptr<ServerSyncCoordinator> asked = m_serverSync;
    m_serverSync->api()->comments().then(this, [self, asked](ServerOutcome<QList<ServerComment>> listed) {
        // A failed read keeps the list shown; the next notice reads again.
        if (!self || !self->m_serverSync || self->m_serverSync != asked.lock() || !listed)
            return;
        ProjectReview::of(self->m_model).comments().setServerComments(listed.value());
    });
}

void ProjectSyncHost::connectServerComments()
{
    QPointer<ProjectSyncHost> self(this);
    const auto answered = [self](const ServerOutcome<ServerNothing> &outcome) {
        if (!self)
            return;
        if (!outcome)
            self->presentError(QCoreApplication::translate("ProjectSyncHost", "Velto Cloud did not take the change to the comment: %1")
                                   .arg(outcome.failure().description()));
        self->fetchServerComments();
    };
    ProjectComments::ServerActions actions;
    actions.setResolved = [self, answered](const QString &id, bool resolved) {
        if (self && self->m_serverSync)
            self->m_serverSync->api()->patchComment(id, std::nullopt, resolved, std::nullopt).then(self, answered);
    };
    actions.remove = [self, answered](const QString &id) {
        if (self && self->m_serverSync)
            self->m_serverSync->api()->removeComment(id).then(self, answered);
    };
    ProjectReview::of(m_model).comments().setServerActions(std::move(actions));
    fetchServerComments();
}

void ProjectSyncHost::resourceDidChange(const QString &relative, const std::optional<QByteArray> &bytes, bool deleted)
{
    const QString folder = projectFolder();
    if (folder.isEmpty())
        return;
    if (relative == BoardSidecar::serverPath()) {
        if (deleted) {
            if (m_serverSync)
                m_serverSync->forgetResourceHash(relative);
        } else if (bytes) {
            ProjectBoardSession::of(m_model).boards().applyBoardFromServer(*bytes, true);
        }
        return;
    }
    if (!ServerPaths::namesProjectFile(relative))
        return;
    const QString diskRelative = ServerProjectImporter::diskRelativePath(relative);
    if (deleted) {
        if (m_serverSync)
            m_serverSync->forgetResourceHash(relative);
        const Result<QString> path = PathGuard::confine(folder, diskRelative, PathGuard::Access::ReadFile);
        if (path) {
            const QFileInfo info(path.value());
            bool trashed = false;
            if (info.isFile() && info.size() >= SyncTrash::archiveThreshold && !m_serverContainer.isEmpty()) {
                const std::optional<BinderItem> item = itemForServerPath(relative);
                const QString title = item ? item->title : info.fileName();
                const Result<QString> moved =
                    CloudTrash::keep(m_serverContainer, path.value(), diskRelative, title, true);
                if (moved) {
                    trashed = true;
                    qCInfo(syncStoreLog, "Sync deletion archived: %s (%lld bytes) \u2192 %s",
                           qUtf8Printable(info.fileName()), qint64(info.size()),
                           qUtf8Printable(QFileInfo(moved.value()).fileName()));
                    m_model.presentWarning(QCoreApplication::translate("ProjectSyncHost", "Deleted on Velto Cloud"),
                                           CloudTrash::resourceKeptText(info.fileName(), info.size(),
                                                                        CloudTrash::folder(m_serverContainer)));
                }
            }
            if (!trashed)
                QFile::remove(path.value());
        }
        m_resourceMTimes.remove(relative);
        saveResourceMTimes();
    } else if (bytes) {
        if (m_serverSync)
            m_serverSync->noteResourceHash(*bytes, relative);
        if (const Result<QString> path = PathGuard::prepareWrite(folder, diskRelative)) {
            if (AtomicFile::write(path.value(), *bytes))
                recordResourceModificationDate(relative, path.value(), std::nullopt);
        }
    }
    m_model.editTicker().bump();
}

QString ProjectSyncHost::missingEverywhereText(const QString &name)
{
    return QCoreApplication::translate("ProjectSyncHost",
                                       "%1 is in the binder but not on Velto Cloud: the writer who added it could not "
                                       "send it (a file too large for Velto Cloud stays on their computer), or has not "
                                       "sent it yet.")
        .arg(Unicode::quotedName(name));
}

QList<ProjectSyncHost::NotOnServer> ProjectSyncHost::resourcesNotOnServer()
{
    QList<NotOnServer> found;
    if (!m_serverSync)
        return found;
    const std::optional<QSet<QString>> &listed = m_serverSync->monitor().serverFiles();
    if (!listed)
        return found;
    const bool encrypted = m_serverSync->api()->e2eeKey().has_value();
    const QString draft = m_model.draftFolderName();
    preOrder(m_model.root().children, [&](const BinderItem &item) {
        if (!item.isResource)
            return;
        const std::optional<QString> path = ServerPaths::of(item, draft);
        if (!path || listed->contains(*path))
            return;
        const QFileInfo info(m_model.fileURL(item));
        if (!info.isFile()) {
            found.append({item.id, item.title, missingEverywhereText(info.fileName())});
            return;
        }
        const qint64 overhead = encrypted ? E2EE::sealedBlobOverhead : 0;
        if (info.size() + overhead > ServerAPI::maxUploadBytes)
            found.append({item.id, item.title,
                          ServerResourceTooLarge{*path, info.size(), false}.errorDescription()});
    });
    return found;
}

std::optional<QString> ProjectSyncHost::serverFailureText() const
{
    if (!m_serverSync || m_serverSync->phase().kind != ServerSyncPhase::Kind::failed)
        return std::nullopt;
    return m_serverSync->phase().message;
}

std::optional<QString> ProjectSyncHost::notOnServerText(const QUuid &item)
{
    for (const NotOnServer &entry : resourcesNotOnServer())
        if (entry.item == item)
            return entry.sentence;
    return std::nullopt;
}

void ProjectSyncHost::rosterDidChange(const Roster &roster)
{
    setPresence(roster);
}

void ProjectSyncHost::syncPhaseDidChange(const ServerSyncPhase &phase)
{
    if (phase.kind == ServerSyncPhase::Kind::synced || phase.kind == ServerSyncPhase::Kind::syncing) {
        noteRemoteSyncActivity();
        // The first look at the server is over (its changes are in the
        // files): what the files hold beyond it goes up.
        if (phase.kind == ServerSyncPhase::Kind::synced && !m_filesCompared) {
            m_filesCompared = true;
            sendChangedDocumentFiles();
        }
    } else if (m_hooks.refreshSyncPhase) {
        m_hooks.refreshSyncPhase();
    }
    if (m_hooks.setServerPhase)
        m_hooks.setServerPhase(phase);
    emit serverPhaseChanged(phase);
    // Once per coordinator: the status keeps saying it afterwards. A
    // changed passcode asks for the new one instead.
    if (phase.isTerminal() && phase.end != ServerSyncPhase::End::passcode && !m_toldStopped) {
        m_toldStopped = true;
        presentError(stoppedAlertText(phase, projectFolder()));
    }
}

QString ProjectSyncHost::stoppedAlertText(const ServerSyncPhase &phase, const QString &projectFolder)
{
    if (projectFolder.isEmpty())
        return phase.message;
    return phase.message + u' ' + QCoreApplication::translate("ProjectSyncHost", "The project is in \u201C%1\u201D.").arg(QDir::toNativeSeparators(projectFolder));
}

void ProjectSyncHost::syncActivityDidChange(const ServerSyncActivity &activity)
{
    if (m_hooks.setSyncActivity)
        m_hooks.setSyncActivity(activity);
}

} // namespace velto
