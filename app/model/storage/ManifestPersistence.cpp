#include "app/model/storage/ManifestPersistence.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/foundation/Unicode.h"

#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/foundation/Uuid.h"
#include "VeltoCore/history/ConflictStore.h"
#include "VeltoCore/history/VersionVault.h"
#include "app/model/storage/CloudDriveProbe.h"
#include "app/model/storage/DocumentStore.h"
#include "app/model/project/BinderIndex.h"
#include "app/model/storage/ManifestHost.h"
#include "app/model/storage/ManifestRepair.h"
#include "app/model/storage/ProjectFiles.h"
#include "app/model/storage/ProjectFolderScan.h"
#include "app/model/storage/StorageFiles.h"
#include "app/model/storage/StorageLog.h"
#include "app/model/storage/StorageRuntime.h"
#include "app/model/storage/WriteLane.h"
#include "app/model/storage/WorkerRelease.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QScopeGuard>
#include <QSet>

#include <algorithm>

namespace velto {

namespace {

constexpr double deletionMarkMaxAge = 7'776'000; // 90 days
const QString manifestFileName = QStringLiteral("velto.json");

// Byte arrays that share their data are equal without comparing a large
// manifest byte by byte.
bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    return (a.isSharedWith(b) && a.size() == b.size()) || a == b;
}

// Whether any of the files a pass left unplaced, their files missing, is
// there now. A binder sent without its files leaves tens of thousands in a
// few dozen missing folders: a folder still missing answers for its files.
bool anyUnplacedFileBack(const QStringList &paths)
{
    QSet<QString> missingFolders;
    QSet<QString> presentFolders;
    for (const QString &path : paths) {
        const QString folder = path.left(path.lastIndexOf(u'/'));
        if (missingFolders.contains(folder))
            continue;
        if (!presentFolders.contains(folder)) {
            if (!QFileInfo::exists(folder)) {
                missingFolders.insert(folder);
                continue;
            }
            presentFolders.insert(folder);
        }
        if (QFileInfo::exists(path))
            return true;
    }
    return false;
}

} // namespace

bool isSealedManifestCopy(const QByteArray &bytes)
{
    // Parsing a large manifest is costly; a sealed copy names both keys,
    // written plainly or with escapes.
    if (!bytes.contains("\\u") && !(bytes.contains("\"e2ee\"") && bytes.contains("\"sealed\"")))
        return false;
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (!document.isObject())
        return false;
    const QJsonObject object = document.object();
    return object.contains(QLatin1String("e2ee")) && object.contains(QLatin1String("sealed"));
}

ManifestPersistence::ManifestPersistence(ManifestHost &host, StorageRuntime *runtime, CloudDriveProbe *cloud,
                                         const DocumentHooks *hooks, QObject *parent)
    : QObject(parent), m_host(host), m_runtime(runtime ? runtime : &StorageRuntime::system()),
      m_cloud(cloud ? cloud : &CloudDriveProbe::local()), m_hooks(hooks ? hooks : &DocumentHooks::standard())
{
}

ManifestPersistence::~ManifestPersistence()
{
    if (m_saveTask)
        m_runtime->cancel(m_saveTask);
    if (m_retryTask)
        m_runtime->cancel(m_retryTask);
    // A large binder's merge records are let go on a worker: freeing a
    // hundred thousand of them held a closing window a fifth of a second.
    if (m_records.cache.size() >= largeRecordCount)
        releaseOnWorker(std::exchange(m_records, {}));
}

QString ManifestPersistence::manifestPath() const
{
    const QString folder = m_host.projectFolder();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(manifestFileName);
}

// Writing ---------------------------------------------------------------

LayoutContext ManifestPersistence::layoutContext(BinderItem &root, QStringList &luaFilters)
{
    LayoutContext context;
    context.projectFolder = m_host.projectFolder();
    context.root = &root;
    context.draftFolderName = m_host.draftFolderName();
    context.journalFolderID = m_host.journalFolderID();
    context.documents = m_documents;
    context.cloud = m_cloud;
    context.luaFilterPaths = &luaFilters;
    context.presentError = [this](const QString &message) {
        m_layoutTroubled = true;
        m_host.presentError(message);
    };
    context.relinkBoardItems = [this](const QList<MovedPair> &pairs) { m_host.relinkBoardItems(pairs); };
    context.advanceEditTicker = [this]() { m_host.advanceEditTicker(); };
    return context;
}

QList<MovedDocument> ManifestPersistence::normalizeFolderLayout(LayoutJournal &journal, ProjectFolderScan &scan,
                                                               const LayoutPlan *plan)
{
    BinderItem root = m_host.root();
    const BinderItem before = root;
    QStringList luaFilters = m_host.luaFilterPaths();
    const QStringList filtersBefore = luaFilters;
    LayoutContext context = layoutContext(root, luaFilters);
    context.journal = &journal;
    context.scan = &scan;
    const QList<MovedDocument> moves =
        plan ? FolderLayout::applyFolderLayout(*plan, context) : FolderLayout::normalizeFolderLayout(context);
    m_leftUnplaced.append(context.leftUnplaced);
    // A pass that renamed nothing left the binder's lists shared with the
    // model's: no walk of the whole tree tells that.
    if (!root.children.isSharedWith(before.children) && root != before)
        m_host.setRootWithSameShape(root);
    if (luaFilters != filtersBefore)
        m_host.setLuaFilterPaths(luaFilters);
    return moves;
}

void ManifestPersistence::rollBack(const QList<MovedDocument> &moves, const LayoutJournal &journal)
{
    if (moves.isEmpty() && journal.isEmpty())
        return;
    m_laidOut.reset();
    BinderItem root = m_host.root();
    QStringList luaFilters = m_host.luaFilterPaths();
    const QStringList filtersBefore = luaFilters;
    LayoutContext context = layoutContext(root, luaFilters);
    FolderLayout::rollBack(moves, journal, context);
    m_host.setRoot(root);
    if (luaFilters != filtersBefore)
        m_host.setLuaFilterPaths(luaFilters);
    for (const MovedDocument &move : moves)
        m_pendingMoves.remove(move.from);
}

bool ManifestPersistence::preserveManifestCopy(const QByteArray &bytes)
{
    const QString folder = m_host.projectFolder();
    if (!m_hooks->preserveCopy(bytes, manifestFileName, folder))
        return false;
    // Every accepted or merged outside copy leaves one; the oldest go, as
    // the version history lets its oldest copies go.
    const ConflictStore store(folder);
    const QList<ConflictCopy> copies = store.copies(manifestFileName);
    for (qsizetype i = VersionVault::keepPerFile; i < copies.size(); ++i)
        store.remove(copies[i].path);
    return true;
}

void ManifestPersistence::setWriteLane(WriteLane *lane)
{
    m_writer.setLane(lane);
    if (lane && lane->isThreaded())
        m_backgroundFromBytes = 0;
}

void ManifestPersistence::writeManifest()
{
    m_nobodyWaits = false;
    write(false, Layout::lookAhead);
}

void ManifestPersistence::whenWritesSettle(std::function<void()> then)
{
    if (hasPendingWrite())
        m_afterWrites.append(std::move(then));
    else
        then();
}

void ManifestPersistence::runAfterWrites()
{
    if (!hasPendingWrite())
        for (const std::function<void()> &then : std::exchange(m_afterWrites, {}))
            then();
}

void ManifestPersistence::settleWrites()
{
    settleLayoutLook();
    m_writer.settle();
}

void ManifestPersistence::writeLaidOutManifest()
{
    m_nobodyWaits = false;
    write(false, Layout::laidOut);
}

bool ManifestPersistence::wantsLayoutLook() const
{
    return m_lookAheadFromItems >= 0 && writesInBackground()
        && BinderIndex::holdsMoreThan(m_host.root(), m_lookAheadFromItems);
}

void ManifestPersistence::startLayoutLook()
{
    struct Look {
        BinderItem root;
        QStringList luaFilters;
        QString folder;
        QString draftFolderName;
        std::optional<QUuid> journalFolderID;
        IdSet openTexts;
        LayoutPlan plan;
    };
    auto look = std::make_shared<Look>();
    look->root = m_host.root();
    look->luaFilters = m_host.luaFilterPaths();
    look->folder = m_host.projectFolder();
    look->draftFolderName = m_host.draftFolderName();
    look->journalFolderID = m_host.journalFolderID();
    look->openTexts = openTextIDs();
    const quint64 serial = ++m_layoutLookSerial;
    m_layoutLook = serial;
    const quint64 generation = m_generation;
    QPointer<ManifestPersistence> self(this);
    // The probe is only asked there, never told to fetch anything.
    CloudDriveProbe *cloud = m_cloud;
    m_runtime->runInBackground(
        [look, cloud] {
            ProjectFolderScan scan(look->folder, {QStringLiteral("Draft"), QStringLiteral("Content")});
            LayoutContext context;
            context.projectFolder = look->folder;
            context.root = &look->root;
            context.draftFolderName = look->draftFolderName;
            context.journalFolderID = look->journalFolderID;
            context.luaFilterPaths = &look->luaFilters;
            context.scan = &scan;
            context.cloud = cloud;
            look->plan = FolderLayout::planFolderLayout(context, look->openTexts);
            // A plan with nothing to do rewrites no links: the files it
            // listed for that (one for each document) are freed here, not
            // on the window's thread when the answer is dropped.
            if (look->plan.steps.empty())
                std::vector<LayoutPlan::LinkFile>().swap(look->plan.linkFiles);
        },
        [self, serial, generation, look] {
            // Settled meanwhile (the write was made at once), or for a
            // project this window has left.
            if (!self || self->m_layoutLook != serial || self->m_generation != generation)
                return;
            self->m_layoutLook = 0;
            // Whoever asked for the write it follows did not wait for it: it
            // goes to the writer thread, also once the project syncs.
            self->m_nobodyWaits = true;
            const BinderItem root = self->m_host.root();
            // A binder changed meanwhile is looked at again: any change of
            // the tree copies the lists the look was given.
            const bool same = root.id == look->root.id && root.children.isSharedWith(look->root.children)
                && self->m_host.luaFilterPaths() == look->luaFilters;
            if (!same)
                self->write(false, Layout::lookAhead);
            else if (look->plan.steps.empty())
                self->write(false, Layout::looked, &look->plan);
            else if (look->plan.complete)
                self->write(false, Layout::planned, &look->plan);
            else
                self->write(false, Layout::pass);
            self->runAfterWrites();
            self->reloadHandOver();
        });
}

IdSet ManifestPersistence::openTextIDs() const
{
    IdSet ids;
    if (m_documents)
        for (const QUuid &id : m_documents->openIDs())
            if (m_documents->currentText(id))
                ids.insert(id);
    return ids;
}

bool ManifestPersistence::isLaidOut() const
{
    if (!m_laidOut || m_laidOut->generation != m_generation)
        return false;
    // The same lists, or equal ones (a binder copied without a change,
    // as the standard folders' check may leave it): comparing costs a
    // small part of a pass.
    const BinderItem root = m_host.root();
    if (root.id != m_laidOut->root.id || m_host.luaFilterPaths() != m_laidOut->luaFilters
        || !(root.children.isSharedWith(m_laidOut->root.children) || root.children == m_laidOut->root.children))
        return false;
    // A document closed since has no text for a pass to write; one opened
    // since might (its file missing).
    const IdSet open = openTextIDs();
    if (!std::all_of(open.cbegin(), open.cend(), [&](const IdKey &id) { return m_laidOut->openTexts.contains(id); }))
        return false;
    return !anyUnplacedFileBack(m_laidOut->unplaced);
}

void ManifestPersistence::settleLayoutLook()
{
    if (!m_layoutLook)
        return;
    m_layoutLook = 0;
    write(false, Layout::pass);
}

bool ManifestPersistence::writesInBackground() const
{
    // A project that syncs hands each write to the engine as it lands.
    // Whoever asks for a write by name may count on the binder being queued
    // once it returns; nobody waits for a debounced save or for a write
    // that follows a look at the layout, which take the writer thread like
    // any other project's.
    return m_manifestSize >= m_backgroundFromBytes && (m_nobodyWaits || !m_host.syncsWithServer());
}

void ManifestPersistence::write(bool atOnce, Layout layout, const LayoutPlan *plan)
{
    // A window without a project folder (a single file, the empty window)
    // has no manifest, and its binder must not take the standard folders.
    if (m_host.projectFolder().isEmpty())
        return;
    if (m_retryTask) {
        m_runtime->cancel(m_retryTask);
        m_retryTask = 0;
    }
    // This write carries everything a pending debounced save would.
    if (m_saveTask) {
        m_runtime->cancel(m_saveTask);
        m_saveTask = 0;
    }
    m_adoptedManifest.reset();
    m_host.ensureStandardFolders();
    // A binder laid out already is not placed again here: saving and
    // quitting write the binder the last edit's write laid out (a look may
    // be under way for it; that look is for no write then). A write that
    // would lay it out on this thread without a look first (a project that
    // syncs, a small binder) skips the pass the same way: quitting saves
    // several times, and each pass walked every document. What a look found
    // missing, or the last pass, stays missing for this write.
    m_leftUnplaced = layout == Layout::looked && plan ? plan->leftUnplaced : QStringList();
    if ((layout == Layout::pass || (layout == Layout::lookAhead && !wantsLayoutLook())) && isLaidOut()) {
        layout = Layout::looked;
        m_leftUnplaced = m_laidOut->unplaced;
    }
    if (layout == Layout::lookAhead && !atOnce) {
        // A look under way is followed by a write of the binder as it is
        // then, which carries this one.
        if (!m_layoutLook && wantsLayoutLook())
            startLayoutLook();
        if (m_layoutLook)
            return;
    }
    // This write carries what a write waiting for a look would.
    m_layoutLook = 0;
    const bool layOut = layout == Layout::pass || layout == Layout::lookAhead || layout == Layout::planned;
    // One walk of the document folders answers the layout pass and the
    // orphan pass for every file the binder names.
    // The opening's worker may have walked them already, for the opening's
    // first write; a write that lays the binder out walks them anew.
    std::shared_ptr<ProjectFolderScan> scan = std::exchange(m_openingScan, nullptr);
    const bool workersScan = scan != nullptr;
    if (layOut || (!m_didPruneOrphans && !scan))
        scan = std::make_shared<ProjectFolderScan>(m_host.projectFolder(),
                                                   QStringList{QStringLiteral("Draft"), QStringLiteral("Content")});
    else if (m_didPruneOrphans)
        scan.reset();
    LayoutJournal journal;
    m_layoutTroubled = false;
    // A binder of a hundred thousand items takes the pass a third of a
    // second: a binder laid out by the opening's worker, or one a worker
    // found in order, is not walked again here.
    const QList<MovedDocument> moves =
        layOut ? normalizeFolderLayout(journal, *scan, layout == Layout::planned ? plan : nullptr)
               : QList<MovedDocument>();
    m_layoutPasses += layOut ? 1 : 0;
    for (const MovedDocument &move : moves)
        m_pendingMoves.insert(move.from, move);
    if (layout == Layout::looked) {
        // The one step of the pass that is not about the binder's files.
        BinderItem root = m_host.root();
        QStringList luaFilters = m_host.luaFilterPaths();
        LayoutContext context = layoutContext(root, luaFilters);
        context.scan = scan.get();
        FolderLayout::removeUnusedStandardFolders(context);
    }

    // A pass that told the writer of a file it could not place or relink
    // left the binder to be laid out again; one that left documents whose
    // files are missing keeps where they were: a folder put back underneath
    // or a download brings a file back without a change of the binder.
    if (m_layoutTroubled)
        m_laidOut.reset();
    else
        m_laidOut = LaidOut{m_host.root(), m_host.luaFilterPaths(), openTextIDs(), m_generation,
                            std::exchange(m_leftUnplaced, {})};

    if (!m_didPruneOrphans) {
        m_didPruneOrphans = true;
        // The worker's walk of a large project is looked through behind
        // the window, and freed there.
        if (workersScan)
            m_host.pruneOrphanFilesBehind(std::exchange(scan, nullptr));
        else
            m_host.pruneOrphanFiles(*scan);
    }
    // The worker's walk of a large project's folders is freed on a worker,
    // as it was made.
    if (workersScan && scan)
        m_runtime->runInBackground([walk = std::move(scan)]() mutable { walk.reset(); }, [] {});

    const QString path = manifestPath();
    if (path.isEmpty())
        return;

    if (m_cloud->needsDownload(path)) {
        m_cloud->startDownloading(path);
        qCInfo(storagelog::cloud(), "Waiting for the cloud drive to materialize velto.json before writing");
        // The files go back where the manifest on disk expects them.
        rollBack(moves, journal);
        scheduleManifestWriteRetry();
        return;
    }

    ProjectManifest manifest = m_host.manifestFromModel();
    manifest.pruneTombstones(m_runtime->now(), deletionMarkMaxAge);
    m_host.setDeletedIDs(manifest.deletedIDs);

    QByteArray bytes;
    bool unchanged = false;
    // While the writer thread holds a write, the file is about to change:
    // only a new write can say what it ends with.
    if (!m_writer.busy() && diskHolds(path, manifest)) {
        // Nothing changed the manifest since this window read or wrote the
        // file, and nobody wrote it since: encoding a large binder again and
        // reading the file back would only find the same bytes.
        bytes = m_knownFile->bytes;
        unchanged = true;
    } else if (!atOnce && writesInBackground()) {
        // The manifest as it stands is handed over (its lists share the
        // model's data); encoding, the check of the disk, the write and the
        // history's copy follow on the writer thread.
        ManifestWriteRequest request;
        request.generation = m_generation;
        request.path = path;
        request.projectFolder = m_host.projectFolder();
        request.manifest = std::move(manifest);
        request.lastKnownDigest = m_lastManifestHash;
        if (m_hooks == &DocumentHooks::standard()) {
            const DocumentHooks *hooks = m_hooks;
            const QString folder = request.projectFolder;
            request.recordVersion = [hooks, folder](const QByteArray &written) {
                hooks->recordVersion(written, manifestFileName, folder);
            };
        }
        const quint64 serial = m_writer.submit(std::move(request));
        if (!moves.isEmpty() || !journal.isEmpty())
            m_unconfirmedLayouts.append(UnconfirmedLayout{serial, moves, journal});
        return;
    } else {
        // The files go back where the manifest on disk expects them.
        const auto failed = [&](const QString &error) {
            reportFailure(error);
            rollBack(moves, journal);
            rollBackUnconfirmed();
            scheduleManifestWriteRetry();
            reloadHandOver();
        };
        const Result<QByteArray> encoded = manifest.encode();
        if (!encoded)
            return failed(encoded.error());
        bytes = encoded.value();
        std::optional<BoundedRead::FileIdentity> fileState;
        const Status written = writeManifestCoordinated(path, m_lastManifestHash, bytes, manifest, unchanged, fileState);
        if (!written)
            return failed(written.error());
        if (fileState)
            m_knownFile = KnownFile{path, bytes, manifest, *fileState};
        else
            m_knownFile.reset();
    }
    if (!m_writer.busy())
        m_unconfirmedLayouts.clear();
    finishWrite(bytes, m_host.root(), unchanged, false);
}

void ManifestPersistence::finishWrite(const QByteArray &bytes, const BinderItem &writtenRoot, bool unchanged,
                                      bool versionRecorded)
{
    m_retryAttempt = 0;
    ++m_writeSerial;
    m_manifestSize = bytes.size();
    m_host.manifestFailureSettled(std::exchange(m_reportedFailure, {}));
    const QByteArray digest = manifestDigest(bytes);
    const bool alreadySeen = m_seenHashes.contains(digest);
    m_lastManifestHash = digest;
    rememberManifestHash(digest);
    recordManifestMergeBase(writtenRoot);
    // The bytes of the last write go on a worker (a large manifest's take
    // the window's thread a hundredth of a second to unmap).
    if (!m_metadataBase)
        m_metadataBase.emplace();
    replaceBytes(*m_metadataBase, bytes);
    // The same bytes go to the history once; a copy that was already on
    // disk is kept as well, as the version a later change may be undone to.
    if (versionRecorded) {
        replaceBytes(m_versionedBytes, bytes);
    } else if (!unchanged || !sameBytes(m_versionedBytes, bytes)) {
        recordVersion(bytes, unchanged);
        replaceBytes(m_versionedBytes, bytes);
    }
    if (!alreadySeen && !m_pendingMoves.isEmpty()) {
        QList<MovedDocument> sorted = m_pendingMoves.values(); // QMap: ascending by old path
        if (m_host.queueManifestForServer(bytes, sorted))
            m_pendingMoves.clear();
    } else if (!alreadySeen) {
        (void)m_host.queueManifestForServer(bytes, {});
    }
    emit manifestWritten(bytes);
    reloadHandOver();
}

void ManifestPersistence::takeOutcome(const ManifestWriteOutcome &outcome)
{
    using Kind = ManifestWriteOutcome::Kind;
    // A write for a project this window has left only had to reach the disk.
    if (outcome.generation != m_generation || outcome.path != manifestPath()) {
        m_unconfirmedLayouts.removeIf([&](const UnconfirmedLayout &layout) { return layout.serial <= outcome.serial; });
        return;
    }
    // A later write is on its way and carries everything this one did: it
    // alone decides what the disk ends with, and what the writer is told.
    const bool superseded = m_writer.busy();
    switch (outcome.kind) {
    case Kind::written:
    case Kind::unchanged: {
        m_unconfirmedLayouts.removeIf([&](const UnconfirmedLayout &layout) { return layout.serial <= outcome.serial; });
        if (outcome.fileState)
            m_knownFile = KnownFile{outcome.path, outcome.bytes, outcome.manifest, *outcome.fileState};
        else
            m_knownFile.reset();
        // The digest was taken on the writer thread.
        m_digestedBytes = outcome.bytes;
        m_digest = outcome.digest;
        BinderItem root = m_host.root();
        root.children = outcome.manifest.items;
        finishWrite(outcome.bytes, root, outcome.kind == Kind::unchanged, outcome.versionRecorded);
        break;
    }
    case Kind::unseenCopy:
        // Someone else wrote the file: it is kept and merged as a write on
        // the main thread does, with the model as it is now.
        if (!superseded)
            write(true);
        break;
    case Kind::failed:
        if (superseded)
            break;
        reportFailure(outcome.error);
        rollBackUnconfirmed();
        scheduleManifestWriteRetry();
        reloadHandOver();
        break;
    }
}

void ManifestPersistence::rollBackUnconfirmed()
{
    const QList<UnconfirmedLayout> layouts = std::exchange(m_unconfirmedLayouts, {});
    for (auto it = layouts.crbegin(); it != layouts.crend(); ++it)
        rollBack(it->moves, it->journal);
}

void ManifestPersistence::recordVersion(const QByteArray &bytes, bool alreadyOnDisk)
{
    const QString folder = m_host.projectFolder();
    // A copy of what the disk already holds (the manifest as opened) loses
    // nothing by coming late, so the program's own history, which any
    // thread may write, takes it off the main thread: a large binder's copy
    // goes to the disk while the window opens. Any other copy waits for one
    // still being written, so the history keeps them in order.
    // On the window's writer thread the copy follows the write in order.
    if ((alreadyOnDisk || m_writer.writesOnLane()) && m_hooks == &DocumentHooks::standard()) {
        const DocumentHooks *hooks = m_hooks;
        m_writer.runInOrder([hooks, bytes, folder] { hooks->recordVersion(bytes, manifestFileName, folder); });
        return;
    }
    m_writer.waitForDone();
    m_hooks->recordVersion(bytes, manifestFileName, folder);
}

bool ManifestPersistence::diskHolds(const QString &path, const ProjectManifest &manifest) const
{
    if (!m_knownFile || m_knownFile->path != path)
        return false;
    const std::optional<BoundedRead::FileIdentity> now = BoundedRead::identityOf(path);
    return now && *now == m_knownFile->identity && m_knownFile->manifest == manifest;
}

Status ManifestPersistence::writeManifestCoordinated(const QString &path, const std::optional<QByteArray> &lastWritten,
                                                     QByteArray &bytes, ProjectManifest &manifest, bool &unchanged,
                                                     std::optional<BoundedRead::FileIdentity> &fileState)
{
    unchanged = false;
    fileState.reset();
    QList<QByteArray> known;
    if (lastWritten)
        known.append(*lastWritten);
    const ManifestDiskCheck onDisk = checkManifestOnDisk(path, bytes, manifestDigest(bytes), known);
    if (onDisk.state == ManifestOnDisk::tooLarge)
        return Failure{QCoreApplication::translate("ManifestPersistence", "The velto.json on disk is too large to be kept before saving over it.")};
    if (onDisk.state == ManifestOnDisk::same) {
        // The disk already holds what would be written: writing it again
        // changes nothing but the file's date.
        unchanged = true;
        fileState = onDisk.content.identity;
        return Status{};
    }
    if (onDisk.state == ManifestOnDisk::unseen) {
        const QByteArray &disk = onDisk.content.bytes;
        if (isSealedManifestCopy(disk)) {
            // An end-to-end encrypted copy is only readable with the
            // project's key; writing over it would lose the project.
            return Failure{QCoreApplication::translate("ManifestPersistence", "%1 holds an end-to-end encrypted copy of the project.")
                               .arg(Unicode::quotedName(QFileInfo(m_host.projectFolder()).fileName()))};
        }
        if (!preserveManifestCopy(disk))
            return Failure{QCoreApplication::translate("ManifestPersistence", "The copy of velto.json on disk could not be kept before saving.")};
        qCCritical(storagelog::cloud(),
                   "Manifest conflict: merging an unseen remote velto.json (archived as a file version first)");
        const Result<ProjectManifest> remote = ProjectManifest::decode(disk);
        if (remote) {
            const std::optional<QByteArray> mergedSettings = ManifestMerge::mergeTopLevelFields(
                m_metadataBase, bytes, disk, {QStringLiteral("items"), QStringLiteral("deletedIDs")});
            const Result<ProjectManifest> decodedMerge = ProjectManifest::decode(mergedSettings.value_or(bytes));
            ProjectManifest merged = decodedMerge ? decodedMerge.value() : remote.value();
            m_host.applyManifestToModel(merged);
            mergeRemoteManifest(remote.value());
            const BinderItem root = m_host.root();
            merged.boardRootID = root.id;
            merged.items = root.children;
            merged.deletedIDs = m_host.deletedIDs();
            manifest = merged;
            if (const Result<QByteArray> reencoded = merged.encode())
                bytes = reencoded.value();
        }
    }
    const Status written = AtomicFile::write(path, bytes);
    if (written)
        fileState = BoundedRead::identityOf(path);
    return written;
}

void ManifestPersistence::reportFailure(const QString &error)
{
    // A binder whose write failed is laid out again by the next try: the
    // pass may have left a file unplaced (its folder gone meanwhile).
    m_laidOut.reset();
    // Told at the first failure and again at each failed try, until a
    // write lands.
    const QString message = QCoreApplication::translate("ManifestPersistence", "Could not save project manifest: %1").arg(error);
    // The first of a run of failures is the one an alert showed; it is the
    // one taken away once a write lands.
    if (m_reportedFailure.isEmpty())
        m_reportedFailure = message;
    m_host.reportManifestFailure(message, m_retryAttempt > 0);
}

void ManifestPersistence::scheduleManifestSave()
{
    m_adoptedManifest.reset();
    if (m_saveTask)
        m_runtime->cancel(m_saveTask);
    QPointer<ManifestPersistence> self(this);
    m_saveTask = m_runtime->schedule(saveDebounceMs, [self]() {
        if (!self)
            return;
        // Kept until the write is made, after a look at the layout too.
        self->m_nobodyWaits = true;
        self->write(false, Layout::lookAhead);
        self->m_saveTask = 0;
        self->reloadHandOver();
    });
}

void ManifestPersistence::saveManifestNow()
{
    m_nobodyWaits = false;
    if (m_saveTask) {
        m_runtime->cancel(m_saveTask);
        m_saveTask = 0;
    }
    write(false, Layout::pass);
    // Saving returns with the file written, or its failure told.
    m_writer.settle();
    reloadHandOver();
}

void ManifestPersistence::scheduleManifestWriteRetry()
{
    if (m_retryTask)
        return;
    const QString folder = m_host.projectFolder();
    if (folder.isEmpty())
        return;
    const int n = m_retryAttempt;
    const qint64 delaySeconds = qMin<qint64>(qint64(1) << (n + 1), 30);
    m_retryAttempt = qMin(n + 1, retryCeiling);
    QPointer<ManifestPersistence> self(this);
    const QString standardized = QDir::cleanPath(folder);
    m_retryTask = m_runtime->schedule(delaySeconds * 1000, [self, standardized]() {
        if (self)
            self->retryManifestWrite(standardized);
    });
}

void ManifestPersistence::retryManifestWrite(const QString &folder)
{
    if (QDir::cleanPath(m_host.projectFolder()) != folder || m_host.projectFolder().isEmpty()) {
        m_retryTask = 0;
        return; // never write into another project
    }
    m_retryTask = 0;
    writeManifest();
    reloadHandOver();
}

void ManifestPersistence::reloadHandOver()
{
    if (m_reloadRequested && !m_checkInFlight && !m_saveTask && !m_retryTask && !hasPendingWrite()) {
        m_reloadRequested = false;
        checkManifestForOutsideChange();
    }
}

// Reading ---------------------------------------------------------------

void ManifestPersistence::checkManifestForOutsideChange()
{
    const QString folder = m_host.projectFolder();
    const QString path = manifestPath();
    if (folder.isEmpty() || path.isEmpty())
        return;
    // While a write is on its way the file is about to change: it is read
    // again once the write came back.
    if (m_checkInFlight || hasPendingWrite()) {
        m_reloadRequested = true;
        return;
    }
    m_checkInFlight = true;
    const quint64 generation = m_generation;
    const quint64 writeSerial = m_writeSerial;
    const QString standardizedFolder = QDir::cleanPath(folder);
    auto bytes = std::make_shared<std::optional<QByteArray>>();
    // Hashed where it is read: a large manifest's digest would hold the
    // window a tenth of a second after every change the folder reports.
    auto digest = std::make_shared<QByteArray>();
    QPointer<ManifestPersistence> self(this);
    m_runtime->runInBackground([path, bytes, digest]() {
                                   *bytes = StorageFiles::readManifestBytes(path);
                                   if (*bytes)
                                       *digest = storageDigest(**bytes);
                               },
                               [self, generation, writeSerial, standardizedFolder, path, bytes, digest]() {
                                   // What was read goes on a worker once looked at.
                                   const auto letGo = qScopeGuard([bytes] {
                                       if (*bytes && (*bytes)->size() >= largeBytes)
                                           releaseOnWorker(std::exchange(**bytes, QByteArray()));
                                   });
                                   if (!self || self->m_generation != generation
                                       || QDir::cleanPath(self->m_host.projectFolder()) != standardizedFolder
                                       || self->manifestPath() != path)
                                       return;
                                   self->m_checkInFlight = false;
                                   // Our own write went out meanwhile: the file is read again
                                   // once it has come back.
                                   if (self->hasPendingWrite()) {
                                       self->m_reloadRequested = true;
                                       return;
                                   }
                                   // A read that began before our newest write may hold the copy that
                                   // write replaced: taking it as the latest would make our own next
                                   // write look like a conflict. Any outside copy older than our write
                                   // was already merged by it.
                                   if (*bytes && self->m_writeSerial == writeSerial)
                                       self->applyManifestFromDisk(**bytes, false, *digest);
                                   self->reloadHandOver();
                               });
}

void ManifestPersistence::applyManifestFromDisk(const QByteArray &bytes, bool fromServer)
{
    applyManifestFromDisk(bytes, fromServer, storageDigest(bytes));
}

void ManifestPersistence::applyManifestFromDisk(const QByteArray &bytes, bool fromServer,
                                                const std::shared_ptr<const ProjectManifest> &decoded)
{
    applyManifestFromDisk(bytes, fromServer, storageDigest(bytes), decoded);
}

std::optional<bool> ManifestPersistence::settleBeforeTakingIn(const QByteArray &digest, bool fromServer)
{
    // A copy from elsewhere (the server's, a cloud drive's) is taken after
    // our own write on its way has landed, as if that had been written at
    // once.
    settleWrites();
    if (m_lastManifestHash && *m_lastManifestHash == digest)
        return std::nullopt;
    // The server's copy a worker is taking in, seen on the disk where it
    // was written for that: it is on its way already.
    if (!fromServer && m_serverCopyUnderWay == digest)
        return std::nullopt;
    // The save that waits may be only the one the server's previous copy
    // asked for as it was taken in, the binder untouched since: it carries
    // nothing of this window's, and merging the next copy into it would
    // take that copy for one crossing the writer's change (a conflict copy,
    // and the older binder's names kept). The new copy is taken as it is.
    const bool onlyAdoptionWaits =
        m_saveTask && fromServer && m_adoptedManifest && *m_adoptedManifest == m_host.manifestFromModel();
    m_adoptedManifest.reset();
    if (onlyAdoptionWaits) {
        m_runtime->cancel(m_saveTask);
        m_saveTask = 0;
    }
    if (m_saveTask) {
        // The server's copy is on the disk already (its sync wrote it
        // there): the save that waits merges it now, so what the binder
        // loses with it is known as it arrives, where a deletion made
        // elsewhere keeps this computer's copy aside, and not at a later
        // save that would take it in as an unseen outside change. Merged
        // here, not on the writer thread: the sync host looks at the binder
        // as soon as this returns.
        if (fromServer) {
            write(true);
            return std::nullopt;
        }
        m_reloadRequested = true;
        return std::nullopt;
    }
    return onlyAdoptionWaits;
}

void ManifestPersistence::applyManifestFromDisk(const QByteArray &bytes, bool fromServer, const QByteArray &digest,
                                                const std::shared_ptr<const ProjectManifest> &given)
{
    const QString folder = m_host.projectFolder();
    if (folder.isEmpty())
        return;
    const std::optional<bool> onlyAdoptionWaits = settleBeforeTakingIn(digest, fromServer);
    if (!onlyAdoptionWaits)
        return;
    Result<ProjectManifest> decoded = given ? Result<ProjectManifest>(*given) : ProjectManifest::decode(bytes);
    if (!decoded) {
        if (*onlyAdoptionWaits)
            scheduleManifestSave();
        return;
    }
    const ManifestRepair::Outcome repaired =
        ManifestRepair::repair(decoded.value().items, folder, {m_host.root().id});

    if (m_seenHashes.contains(digest) && !fromServer) {
        m_lastManifestHash = digest;
        if (m_reassertGate.shouldReassert(digest, m_runtime->now()))
            scheduleManifestSave();
        return;
    }

    // What the disk holds now stays recoverable. The sync host writes the
    // server's copy there just before it hands it over: the disk then holds
    // the very copy taken in, which crosses no change of this window (an
    // unsaved one is kept by the write that merges it), so it goes to the
    // version history like any other state of the file, not among the
    // conflict copies.
    const QString path = manifestPath();
    if (const std::optional<QByteArray> current = StorageFiles::readManifestBytes(path)) {
        if (fromServer && sameBytes(*current, bytes))
            recordVersion(*current, true);
        else
            (void)preserveManifestCopy(*current);
    }
    m_lastManifestHash = digest;
    rememberManifestHash(digest);
    m_host.applyManifestToModel(decoded.value());

    IdTable<QString> oldFileNames;
    for (const auto &[item, depth] : m_host.root().flattened(0)) {
        Q_UNUSED(depth);
        if (item.fileName)
            oldFileNames.insert(item.id, *item.fileName);
    }
    mergeRemoteManifest(decoded.value());
    m_host.afterManifestReload(oldFileNames);
    afterTakingIn(bytes, fromServer, repaired);
}

void ManifestPersistence::afterTakingIn(const QByteArray &bytes, bool fromServer, const ManifestRepair::Outcome &repaired)
{
    askForMissingFiles();
    recordManifestMergeBase();
    m_metadataBase = bytes;
    scheduleManifestSave();
    if (fromServer)
        m_adoptedManifest = m_host.manifestFromModel();
    if (const std::optional<QString> notice = ManifestRepair::notice(repaired))
        m_host.presentError(*notice);
}

void ManifestPersistence::askForMissingFiles()
{
    // Confining and looking for every document's file held the window half
    // a second on a binder of forty thousand: a worker looks over a copy of
    // the binder, and the drive is asked for what it found missing only if
    // this is still the latest look at the same project.
    const quint64 ask = ++m_missingFilesAsk;
    const quint64 generation = m_generation;
    const QString folder = m_host.projectFolder();
    const QList<BinderItem> items = m_host.root().children;
    auto missing = std::make_shared<QStringList>();
    QPointer<ManifestPersistence> self(this);
    m_runtime->runInBackground(
        [items, folder, missing] {
            ProjectFiles::ConfinementCache confinement(folder);
            BinderItem::forEachInPreorder(items, [&](const BinderItem &item) {
                if (item.isFolder)
                    return;
                if (const std::optional<QString> file = ProjectFiles::fileURL(item, folder, &confinement))
                    if (!QFileInfo::exists(*file))
                        missing->append(*file);
            });
        },
        [self, ask, generation, folder, missing] {
            if (!self || self->m_missingFilesAsk != ask || self->m_generation != generation
                || self->m_host.projectFolder() != folder)
                return;
            for (const QString &file : std::as_const(*missing))
                self->m_cloud->startDownloading(file);
        });
}

// Merge state -----------------------------------------------------------

void ManifestPersistence::beginOpening(const QByteArray &manifestBytes, const QString &path,
                                       const ProjectManifest &decoded, const BoundedRead::FileIdentity &file,
                                       const QByteArray &digest)
{
    if (!digest.isEmpty()) {
        m_digestedBytes = manifestBytes;
        m_digest = digest;
    }
    beginOpening(manifestBytes);
    m_knownFile = KnownFile{path, manifestBytes, decoded, file};
}

void ManifestPersistence::beginOpening(const QByteArray &manifestBytes)
{
    // The previous project's writes land before its state goes; a look at
    // its layout is for no write any more.
    m_writer.settle();
    m_layoutLook = 0;
    ++m_generation;
    if (m_saveTask) {
        m_runtime->cancel(m_saveTask);
        m_saveTask = 0;
    }
    if (m_retryTask) {
        m_runtime->cancel(m_retryTask);
        m_retryTask = 0;
    }
    m_retryAttempt = 0;
    m_pendingMoves.clear();
    m_checkInFlight = false;
    m_reloadRequested = false;
    m_didPruneOrphans = false;
    m_openingScan.reset();
    resetManifestMergeState();
    m_versionedBytes.clear();
    m_knownFile.reset();
    const QByteArray digest = manifestDigest(manifestBytes);
    m_lastManifestHash = digest;
    m_metadataBase = manifestBytes;
    m_manifestSize = manifestBytes.size();
    m_unconfirmedLayouts.clear();
    rememberManifestHash(digest);
}

QByteArray ManifestPersistence::manifestDigest(const QByteArray &bytes)
{
    if (m_digest.isEmpty() || !sameBytes(m_digestedBytes, bytes)) {
        m_digest = storageDigest(bytes);
        m_digestedBytes = bytes;
    }
    return m_digest;
}

void ManifestPersistence::resetManifestMergeState()
{
    m_metadataBase.reset();
    m_structureBase.clear();
    m_structureSource.reset();
    m_recordedChildren.reset();
    m_pendingBase.reset();
    m_records = MergeRecords{};
    ++m_recordsSerial;
    m_serverCopyUnderWay.reset();
    m_seenHashes.clear();
    m_reassertGate = ReassertGate(reassertIntervalSeconds);
}

void ManifestPersistence::rememberManifestHash(const QByteArray &digest)
{
    if (!m_seenHashes.isEmpty() && m_seenHashes.last() == digest)
        return;
    m_seenHashes.removeAll(digest);
    m_seenHashes.append(digest);
    while (m_seenHashes.size() > maxSeenHashes)
        m_seenHashes.removeFirst();
}

void ManifestPersistence::recordManifestMergeBase()
{
    recordManifestMergeBase(m_host.root());
}

void ManifestPersistence::recordManifestMergeBase(const BinderItem &root)
{
    // The same binder gives the same bases and adds nothing to the history.
    if (m_recordedChildren && *m_recordedChildren == root.children)
        return;
    m_recordedChildren = root.children;
    // The records of a binder are made when a merge needs them or the next
    // binder is recorded (a copy of the tree costs nothing until then):
    // opening a binder of 100,000 items need not encode each item first.
    if (m_pendingBase)
        foldMergeBase(*m_pendingBase);
    m_pendingBase = root;
    foldPendingBaseOnWorker();
}

void ManifestPersistence::foldPendingBaseOnWorker()
{
    if (!m_pendingBase || m_foldUnderWay || m_lookAheadFromItems < 0
        || !BinderIndex::holdsMoreThan(*m_pendingBase, m_lookAheadFromItems))
        return;
    // Encoding every item of a binder of 100,000 takes a quarter of a
    // second: the window's next write would wait for it.
    m_foldUnderWay = true;
    struct Job {
        MergeRecords records;
        BinderItem root;
    };
    auto job = std::make_shared<Job>(Job{m_records, *m_pendingBase});
    const quint64 serial = m_recordsSerial;
    QPointer<ManifestPersistence> self(this);
    m_runtime->runInBackground([job] { fold(job->records, job->root); },
                               [self, job, serial] {
                                   // The records the window no longer needs (its old ones
                                   // or a stale fold) are freed on a worker.
                                   const auto letGo = qScopeGuard([job] { releaseOnWorker(std::move(job->records)); });
                                   if (!self)
                                       return;
                                   self->m_foldUnderWay = false;
                                   // Folded here meanwhile, or the base is another binder now.
                                   const std::optional<BinderItem> &pending = self->m_pendingBase;
                                   if (self->m_recordsSerial == serial && pending && pending->id == job->root.id
                                       && pending->children.isSharedWith(job->root.children)) {
                                       std::swap(self->m_records, job->records);
                                       ++self->m_recordsSerial;
                                       self->m_structureSource = job->root.children;
                                       self->m_pendingBase.reset();
                                   }
                                   self->foldPendingBaseOnWorker();
                               });
}

void ManifestPersistence::settleMergeBase()
{
    if (!m_pendingBase)
        return;
    const BinderItem root = std::move(*m_pendingBase);
    m_pendingBase.reset();
    foldMergeBase(root);
}

const ManifestMerge::FieldRecordMap &ManifestPersistence::manifestSyncBase()
{
    settleMergeBase();
    return m_records.syncBase;
}

void ManifestPersistence::foldMergeBase(const BinderItem &root)
{
    fold(m_records, root);
    ++m_recordsSerial;
    // The placements are taken when a merge asks for them.
    m_structureSource = root.children;
}

void ManifestPersistence::fold(MergeRecords &records, const BinderItem &root)
{
    // Only the items that changed since the binder folded last are encoded
    // and entered: adding one document to a binder of thousands touches one
    // record, not every one. Each visit stamps its entry; entries left with
    // an older stamp belong to items that are gone.
    const quint64 stamp = ++records.stamp;
    root.forEachDescendant([&](const BinderItem &item) {
        const auto cached = records.cache.find(item.id);
        if (cached != records.cache.end() && cached->fields.ownFieldsEqual(item)) {
            cached->stamp = stamp;
            return;
        }
        const std::optional<QByteArray> record = ManifestMerge::strippedFieldData(item);
        if (!record) {
            records.syncBase.remove(item.id);
            if (cached != records.cache.end())
                records.cache.erase(cached);
            return;
        }
        BinderItem fields = item;
        fields.children.clear();
        records.cache.insert(item.id, RecordedItem{std::move(fields), *record, stamp});
        records.syncBase.insert(item.id, *record);
        QList<QByteArray> &history = records.fieldHistory[item.id];
        if (!history.isEmpty() && history.last() == *record)
            return;
        history.removeAll(*record);
        history.append(*record);
        while (history.size() > 3)
            history.removeFirst();
    });
    for (auto it = records.cache.begin(); it != records.cache.end();) {
        if (it->stamp == stamp) {
            ++it;
            continue;
        }
        records.syncBase.remove(it.key());
        it = records.cache.erase(it);
    }
}

const ManifestMerge::PlacementMap &ManifestPersistence::structureBase()
{
    if (m_structureSource) {
        m_structureBase = ManifestMerge::structureSnapshot(*m_structureSource);
        m_structureSource.reset();
    }
    return m_structureBase;
}

bool ManifestPersistence::mergeRemoteManifest(const ProjectManifest &remote)
{
    settleMergeBase();
    QMap<QString, QDateTime> deleted = m_host.deletedIDs();
    for (auto it = remote.deletedIDs.cbegin(); it != remote.deletedIDs.cend(); ++it) {
        auto existing = deleted.find(it.key());
        if (existing == deleted.end())
            deleted.insert(it.key(), it.value());
        else if (it.value() < existing.value())
            existing.value() = it.value();
    }
    m_host.setDeletedIDs(deleted);

    IdSet tombstones;
    for (auto it = deleted.cbegin(); it != deleted.cend(); ++it) {
        if (const std::optional<QUuid> id = UuidText::parse(it.key()))
            tombstones.insert(*id);
    }
    // The records' own history: turning it into sets for every item held
    // the window a fifth of the merge of a binder of forty thousand.
    BinderItem root = m_host.root();
    const bool changed = ManifestMerge::mergeFields(remote.items, root, m_records.syncBase, tombstones,
                                                    m_records.fieldHistory, structureBase());
    m_host.setRoot(root);
    if (changed)
        m_host.ensureStandardFolders();
    return changed;
}

} // namespace velto
