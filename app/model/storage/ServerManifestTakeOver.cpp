// Taking a server's copy of the binder into the window with the costly part
// on a worker: the repair of the copy, the fold of the merge records, the
// merge with this window's binder and the deletions both sides know of.

#include "app/model/storage/ManifestPersistence.h"

#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/foundation/Uuid.h"
#include "app/model/storage/ManifestHost.h"
#include "app/model/storage/ManifestRepair.h"
#include "app/model/storage/StorageFiles.h"
#include "app/model/storage/StorageRuntime.h"
#include "app/model/storage/WorkerRelease.h"

#include <QPointer>
#include <QScopeGuard>

namespace velto {

// Everything the worker needs, copied on the window's thread (the trees and
// tables share their data until written), and what it made of them.
struct ManifestPersistence::ServerTakeOver {
    QByteArray bytes;
    QByteArray digest;
    QString folder;
    QString path;
    std::function<void()> probe;
    std::function<void(const BinderItem &before, const BinderItem *merged)> alongside;
    bool written = false;
    // The copy, repaired on the worker.
    ProjectManifest remote;
    ManifestRepair::Outcome repaired;
    // The window's binder and deletion marks when the worker was asked;
    // the binder becomes the merged one.
    std::shared_ptr<const ProjectManifest> given;
    BinderItem asked;
    QMap<QString, QDateTime> askedDeleted;
    BinderItem root;
    QMap<QString, QDateTime> deleted;
    // The merge records, folded on the worker with the binder recorded
    // last when that was not done yet.
    MergeRecords records;
    std::optional<BinderItem> pendingBase;
    std::optional<QList<BinderItem>> structureSource;
    ManifestMerge::PlacementMap structureBase;
    quint64 recordsSerial = 0;
    IdTable<QString> oldFileNames;
    std::function<ManifestHost::RootListing(BinderItem &root, bool merged)> prepare;
    ManifestHost::RootListing listing;
    std::optional<QByteArray> onDisk;
    bool diskHoldsCopy = false;
    bool changed = false;
};

void ManifestPersistence::takeServerManifest(const QByteArray &bytes,
                                             const std::shared_ptr<const ProjectManifest> &decoded,
                                             std::function<void(const BinderItem &before, const BinderItem *merged)> alongside,
                                             std::function<void(bool taken)> done)
{
    m_serverCopyUnderWay.reset();
    const QString folder = m_host.projectFolder();
    if (folder.isEmpty())
        return done(false);
    // The copy is on the disk before it is taken in, as every copy from
    // elsewhere is; written by the worker where the worker takes it in.
    const auto writeHere = [this, &bytes] { (void)AtomicFile::write(manifestPath(), bytes); };
    if (!decoded) {
        writeHere();
        if (alongside)
            alongside(m_host.root(), nullptr);
        applyManifestFromDisk(bytes, true, storageDigest(bytes), nullptr);
        return done(true);
    }
    const QByteArray digest = storageDigest(bytes);
    // A save that waits merges the copy here, at once (see
    // settleBeforeTakingIn): `alongside` sees the binder before that.
    const bool written = m_saveTask || hasPendingWrite();
    if (written) {
        writeHere();
        if (alongside)
            alongside(m_host.root(), nullptr);
    }
    const std::optional<bool> goOn = settleBeforeTakingIn(digest, true);
    if (!goOn)
        return done(true);

    m_serverCopyUnderWay = digest;
    auto job = std::make_shared<ServerTakeOver>();
    job->bytes = bytes;
    job->digest = digest;
    job->folder = folder;
    job->path = manifestPath();
    job->probe = m_serverMergeProbe;
    job->alongside = alongside;
    job->written = written;
    job->prepare = m_host.rootPreparer();
    job->given = decoded;
    job->remote = *decoded;
    job->asked = m_host.root();
    job->root = job->asked;
    job->askedDeleted = m_host.deletedIDs();
    job->deleted = job->askedDeleted;
    job->records = m_records;
    job->pendingBase = m_pendingBase;
    job->structureSource = m_structureSource;
    job->structureBase = m_structureBase;
    job->recordsSerial = m_recordsSerial;
    const quint64 generation = m_generation;
    QPointer<ManifestPersistence> self(this);
    m_runtime->runInBackground(
        [job] {
            if (!job->written)
                (void)AtomicFile::write(job->path, job->bytes);
            if (job->probe)
                job->probe();
            job->repaired = ManifestRepair::repair(job->remote.items, job->folder, {job->root.id});
            for (auto it = job->remote.deletedIDs.cbegin(); it != job->remote.deletedIDs.cend(); ++it) {
                auto existing = job->deleted.find(it.key());
                if (existing == job->deleted.end())
                    job->deleted.insert(it.key(), it.value());
                else if (it.value() < existing.value())
                    existing.value() = it.value();
            }
            IdSet tombstones;
            for (auto it = job->deleted.cbegin(); it != job->deleted.cend(); ++it) {
                if (const std::optional<QUuid> id = UuidText::parse(it.key()))
                    tombstones.insert(*id);
            }
            if (job->pendingBase) {
                fold(job->records, *job->pendingBase);
                job->structureSource = job->pendingBase->children;
            }
            if (job->structureSource)
                job->structureBase = ManifestMerge::structureSnapshot(*job->structureSource);
            for (const auto &[item, depth] : job->root.flattened(0)) {
                Q_UNUSED(depth);
                if (item.fileName)
                    job->oldFileNames.insert(item.id, *item.fileName);
            }
            job->changed = ManifestMerge::mergeFields(job->remote.items, job->root, job->records.syncBase, tombstones,
                                                      job->records.fieldHistory, job->structureBase);
            if (job->prepare)
                job->listing = job->prepare(job->root, job->changed);
            // Only the documents whose file the merge renamed are followed on
            // disk: the window then walks none of the others.
            IdTable<QString> renamed;
            for (const auto &[item, depth] : job->root.flattened(0)) {
                Q_UNUSED(depth);
                if (!item.fileName)
                    continue;
                const auto before = job->oldFileNames.constFind(item.id);
                if (before != job->oldFileNames.cend() && *before != *item.fileName)
                    renamed.insert(item.id, *before);
            }
            job->oldFileNames = std::move(renamed);
            if (job->alongside)
                job->alongside(job->asked, &job->root);
            job->onDisk = StorageFiles::readManifestBytes(job->path);
            job->diskHoldsCopy = job->onDisk && *job->onDisk == job->bytes;
        },
        [self, job, generation, done] {
            // The records and trees the window does not keep are freed on a worker.
            const auto letGo = qScopeGuard([job] { releaseOnWorker(std::move(*job)); });
            if (!self || self->m_generation != generation || self->m_host.projectFolder() != job->folder) {
                if (self)
                    self->m_serverCopyUnderWay.reset();
                return done(false);
            }
            ManifestPersistence &p = *self;
            // The window changed its binder or its deletion marks while the
            // worker merged, or a save of it waits, or a write of it is on
            // its way: that merge knows nothing of the change and is dropped,
            // and the copy is taken in again from the start over the binder
            // as it is then (where a save waits, that save merges it).
            const BinderItem now = p.m_host.root();
            const bool stale = now.id != job->asked.id || !now.children.isSharedWith(job->asked.children)
                || p.m_host.deletedIDs() != job->askedDeleted || p.m_saveTask;
            if (stale || p.hasPendingWrite()) {
                const QByteArray bytes = job->bytes;
                const std::shared_ptr<const ProjectManifest> given = job->given;
                const auto alongside = job->alongside;
                // What it made of the dropped merge is of no binder any more.
                if (alongside)
                    alongside(now, nullptr);
                p.whenWritesSettle([self, bytes, given, alongside, done] {
                    if (!self)
                        return done(false);
                    self->takeServerManifest(bytes, given, alongside, done);
                });
                return;
            }
            // The records folded on the worker are this binder's, unless the
            // window folded or recorded others meanwhile.
            bool recordsTaken = false;
            if (job->pendingBase && p.m_recordsSerial == job->recordsSerial && p.m_pendingBase
                && p.m_pendingBase->id == job->pendingBase->id
                && p.m_pendingBase->children.isSharedWith(job->pendingBase->children)) {
                std::swap(p.m_records, job->records);
                ++p.m_recordsSerial;
                p.m_pendingBase.reset();
                recordsTaken = true;
            }
            const bool sameSource = recordsTaken
                || (!job->pendingBase && p.m_recordsSerial == job->recordsSerial && p.m_structureSource
                    && job->structureSource && p.m_structureSource->isSharedWith(*job->structureSource));
            if (job->structureSource && sameSource) {
                std::swap(p.m_structureBase, job->structureBase);
                p.m_structureSource.reset();
            }
            // What the disk holds stays recoverable (see applyManifestFromDisk).
            if (job->onDisk) {
                if (job->diskHoldsCopy)
                    p.recordVersion(*job->onDisk, true);
                else
                    (void)p.preserveManifestCopy(*job->onDisk);
            }
            p.m_serverCopyUnderWay.reset();
            p.m_lastManifestHash = job->digest;
            p.rememberManifestHash(job->digest);
            p.m_host.applyManifestToModel(job->remote);
            p.m_host.setDeletedIDs(job->deleted);
            p.m_host.offerRootListing(job->root, job->listing);
            p.m_host.setRoot(job->root);
            if (job->changed)
                p.m_host.ensureStandardFolders();
            p.m_host.afterManifestReload(job->oldFileNames);
            p.afterTakingIn(job->bytes, true, job->repaired);
            done(true);
        });
}

} // namespace velto
