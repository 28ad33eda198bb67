#pragma once

#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/model/BinderItem.h"
#include "VeltoCore/model/ProjectManifest.h"
#include "app/model/storage/FolderLayout.h"

#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QString>

#include <memory>
#include <QUuid>

#include <functional>
#include <memory>

namespace velto {

struct BinderListing;

// What manifest persistence and project opening need of the project model.
// The model implements it and owns the ManifestPersistence that calls it;
// every call happens on the main thread.
class ManifestHost {
public:
    virtual ~ManifestHost() = default;

    // The project folder; empty without one.
    virtual QString projectFolder() const = 0;

    // The model's state as a manifest: its settings, the binder root's
    // identifier as `boardRootID`, its children as `items`, and `deletedIDs`.
    virtual ProjectManifest manifestFromModel() const = 0;
    // Copies a manifest's settings into the model (not the binder, its
    // root identifier or the deletion marks).
    virtual void applyManifestToModel(const ProjectManifest &manifest) = 0;

    virtual BinderItem root() const = 0;
    // Replaces the binder root (publishes it and invalidates the tree index).
    virtual void setRoot(const BinderItem &root) = 0;
    // The same for a binder whose items only took other file names (the
    // layout pass): every item keeps its place, so the index may stay.
    virtual void setRootWithSameShape(const BinderItem &root) { setRoot(root); }
    virtual QMap<QString, QDateTime> deletedIDs() const = 0;
    virtual void setDeletedIDs(const QMap<QString, QDateTime> &deletedIDs) = 0;
    virtual void ensureStandardFolders() = 0;
    // The model's own work over a binder taken in from elsewhere, made on
    // a worker over a copy: after a merge that changed it (`merged`) it
    // adds what ensureStandardFolders() would, and it lists what the model
    // derives from a whole binder. Holds nothing of the host; none when the
    // model has no such work. What it returns is offered with that binder
    // just before setRoot() takes it.
    using RootListing = std::shared_ptr<const BinderListing>;
    virtual std::function<RootListing(BinderItem &root, bool merged)> rootPreparer() const { return {}; }
    virtual void offerRootListing(const BinderItem &, const RootListing &) {}

    // The layout pass's view of the model.
    virtual QString draftFolderName() const { return QStringLiteral("Draft"); }
    virtual std::optional<QUuid> journalFolderID() const { return std::nullopt; }
    virtual QStringList luaFilterPaths() const { return {}; }
    virtual void setLuaFilterPaths(const QStringList &) {}
    virtual void relinkBoardItems(const QList<MovedPair> &) {}
    virtual void advanceEditTicker() {}

    // The window's error alert.
    virtual QString errorMessage() const = 0;
    virtual void presentError(const QString &message) = 0;
    virtual void dismissError() = 0;
    // A write of "velto.json" failed (again, with `repeated`): told where it
    // does not take the keyboard; the alert without such a place. Settled
    // once a write landed.
    virtual void reportManifestFailure(const QString &message, bool repeated)
    {
        if (!repeated)
            presentError(message);
    }
    // `reported` is the failure told first (empty when none was).
    virtual void manifestFailureSettled(const QString &reported)
    {
        if (!reported.isEmpty() && errorMessage() == reported)
            dismissError();
    }

    // The automatic orphan clean-up, once per opening before the first write,
    // given the walk of the document folders this write made.
    virtual void pruneOrphanFiles(ProjectFolderScan &) {}
    // The same pass given the walk the opening's worker made of a large
    // project, which the host owns from here: it may look through the binder
    // on a worker and move what it found on its own thread.
    virtual void pruneOrphanFilesBehind(std::shared_ptr<ProjectFolderScan> scan) { pruneOrphanFiles(*scan); }
    // After a reload merged another copy's binder: clear an editor selection
    // whose item is gone, bring Research files in line (old file names by
    // item) and merge research duplicates.
    virtual void afterManifestReload(const IdTable<QString> &) {}
    // A project linked to the cloud service takes the written bytes and the
    // document moves since the last hand-over; true when they were queued.
    virtual bool queueManifestForServer(const QByteArray &, const QList<MovedDocument> &) { return false; }
    // True while the project syncs with the cloud service: a write asked
    // for by name is handed to the engine before it returns (what follows
    // it, a new document's room, finds the binder queued), so it is made on
    // the window's thread; a debounced save goes to the writer thread.
    virtual bool syncsWithServer() const { return false; }
};

} // namespace velto
