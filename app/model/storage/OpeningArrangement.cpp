#include "app/model/storage/OpeningArrangement.h"

#include "app/model/project/BinderListing.h"

#include "VeltoCore/cloud/ServerProjectLink.h"
#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/model/ManifestReader.h"
#include "app/model/project/StandardFolders.h"
#include "app/model/storage/DocumentHooks.h"
#include "app/model/storage/ManifestPersistence.h"
#include "app/model/storage/ProjectFolderScan.h"
#include "app/model/storage/StorageFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QSet>

namespace velto::OpeningArrangement {

namespace {

QString manifestPathIn(const QString &folder) { return QDir(folder).filePath(QStringLiteral("velto.json")); }

// The binder as the layout pass walks it: a root folder holding the items.
BinderItem rootOf(const ProjectManifest &manifest, const QUuid &rootID)
{
    BinderItem root;
    root.id = rootID;
    root.title = QStringLiteral("ROOT");
    root.isFolder = true;
    root.children = manifest.items;
    return root;
}

QMutex &claimsLock()
{
    static QMutex lock;
    return lock;
}

QSet<QString> &claims()
{
    static QSet<QString> folders;
    return folders;
}

bool isWorkingCopy(const QString &folder)
{
    return QFileInfo::exists(QFileInfo(folder).absoluteDir().filePath(QString::fromLatin1(ServerLinkSidecar::fileName)));
}

} // namespace

bool claim(const QString &folder)
{
    const QMutexLocker locker(&claimsLock());
    const QString key = QFileInfo(folder).absoluteFilePath();
    if (claims().contains(key))
        return false;
    claims().insert(key);
    return true;
}

void release(const QString &folder)
{
    const QMutexLocker locker(&claimsLock());
    claims().remove(QFileInfo(folder).absoluteFilePath());
}

bool wanted(const QString &folder, qint64 minimumBytes)
{
    const QFileInfo manifest(manifestPathIn(folder));
    // One too large to be read at all is refused by the window at once.
    if (!manifest.isFile() || manifest.size() < minimumBytes || manifest.size() > StorageFiles::maxManifestBytes)
        return false;
    return true;
}

namespace {

Outcome arrangeFiles(const QString &folder, const std::atomic_bool *cancelled)
{
    const auto stop = [cancelled] { return cancelled && cancelled->load(); };
    Outcome outcome;
    const QString path = manifestPathIn(folder);
    outcome.file = StorageFiles::readManifest(path);
    if (!outcome.file.ok() || isSealedManifestCopy(outcome.file.bytes) || stop())
        return outcome;
    std::optional<ProjectManifest> read = ManifestReader::read(outcome.file.bytes);
    if (!read) {
        Result<ProjectManifest> decoded = ProjectManifest::decode(outcome.file.bytes);
        if (!decoded || stop())
            return outcome;
        read = decoded.value();
    }
    if (stop())
        return outcome;
    ProjectManifest manifest = *read;
    outcome.rootID = manifest.boardRootID.value_or(QUuid::createUuid());
    outcome.asRead = std::move(read);
    // The repair copies shared files; it is the first step that writes.
    if (stop()) {
        outcome.asRead.reset();
        return outcome;
    }
    outcome.repaired = ManifestRepair::repair(manifest.items, folder, {outcome.rootID});
    if (stop()) {
        outcome.asRead.reset();
        return outcome;
    }
    // Documents renamed or moved by another program are found before any
    // pass could take their files for unused ones.
    outcome.missingFiles = MissingFiles::relink(manifest.items, folder);
    // The files of a cloud working copy move only where its sync hears of
    // each move: the window lays them out as it takes the binder.
    if (isWorkingCopy(folder)) {
        // Listed here, so that the window walks and sorts none of it as it
        // shows the binder.
        outcome.indexedRoot = rootOf(manifest, outcome.rootID);
        outcome.indexedRoot.children = manifest.items;
        outcome.listing = std::make_shared<const BinderListing>(BinderListing::ofOpened(outcome.indexedRoot));
        outcome.manifest = std::move(manifest);
        return outcome;
    }

    BinderItem root = rootOf(manifest, outcome.rootID);
    QStringList luaFilters = manifest.luaFilters.value_or(QStringList{});
    LayoutJournal journal;
    auto scan = std::make_shared<ProjectFolderScan>(folder, QStringList{QStringLiteral("Draft"), QStringLiteral("Content")});
    LayoutContext context;
    context.projectFolder = folder;
    context.root = &root;
    context.luaFilterPaths = &luaFilters;
    context.journal = &journal;
    context.scan = scan.get();
    context.presentError = [&outcome](const QString &message) { outcome.errors << message; };
    context.relinkBoardItems = [&outcome](const QList<MovedPair> &pairs) { outcome.boardPairs = pairs; };
    const QList<MovedDocument> moves = FolderLayout::normalizeFolderLayout(context);

    // The binder as the window will take it, its standard folders in order
    // (the window's check then only reads it) and indexed here.
    const auto indexed = [&outcome, &root, &scan] {
        StandardFolders::Hooks hooks;
        hooks.taken = [&outcome](const QUuid &id) {
            BinderItem binder;
            binder.id = outcome.rootID;
            binder.children = outcome.manifest->items;
            return binder.find(id).has_value();
        };
        StandardFolders::arrange(outcome.manifest->items, hooks);
        outcome.indexedRoot = root;
        outcome.indexedRoot.children = outcome.manifest->items;
        outcome.index = BinderIndex::build(outcome.indexedRoot);
        outcome.laidOut = true;
        outcome.scan = scan;
        return outcome;
    };
    if (moves.isEmpty() && journal.isEmpty()) {
        manifest.items = root.children;
        // A binder the repair and the layout left as read is the file's
        // binder: sharing one copy lets the window's first write see that
        // the disk holds it without comparing a hundred thousand items.
        if (*outcome.asRead == manifest)
            outcome.asRead = manifest;
        outcome.manifest = std::move(manifest);
        return indexed();
    }
    manifest.items = root.children;
    if (manifest.luaFilters || !luaFilters.isEmpty())
        manifest.luaFilters = luaFilters;

    // Only over the manifest as it was read: one someone wrote meanwhile
    // names the files where they were, so they go back there and the
    // window opens that one the usual way. When the write failed, the
    // window takes the binder as repaired here and lays it out itself.
    const auto putBack = [&](bool diskChanged) {
        FolderLayout::rollBack(moves, journal, context);
        outcome.boardPairs.clear();
        outcome.moved = 0;
        if (diskChanged) {
            outcome.asRead.reset();
            outcome.manifest.reset();
        } else {
            manifest.items = root.children;
            manifest.luaFilters = outcome.asRead->luaFilters;
            outcome.manifest = std::move(manifest);
        }
        return outcome;
    };
    const Result<QByteArray> bytes = manifest.encode();
    if (!bytes)
        return putBack(false);
    const BoundedRead::FileContent before = StorageFiles::readManifest(path);
    if (!before.ok() || before.bytes != outcome.file.bytes)
        return putBack(true);
    if (!AtomicFile::write(path, bytes.value()))
        return putBack(false);
    outcome.file = StorageFiles::readManifest(path);
    if (!outcome.file.ok() || outcome.file.bytes != bytes.value())
        return putBack(true);
    outcome.moved = int(moves.size());
    outcome.asRead = manifest;
    outcome.manifest = std::move(manifest);
    return indexed();
}

} // namespace

Outcome arrange(const QString &folder, const std::atomic_bool *cancelled)
{
    Outcome outcome = arrangeFiles(folder, cancelled);
    if (outcome.manifest && outcome.file.ok())
        outcome.digest = storageDigest(outcome.file.bytes);
    return outcome;
}

} // namespace velto::OpeningArrangement
