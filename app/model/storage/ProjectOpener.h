#pragma once

#include "VeltoCore/foundation/BoundedRead.h"
#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/storage/ManifestHost.h"
#include "app/model/storage/ManifestRepair.h"
#include "app/model/storage/MissingFiles.h"
#include "app/model/storage/OpeningArrangement.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace velto {

class CloudDriveProbe;
class DocumentStore;
class ManifestPersistence;

// The project model's side of opening a project folder, beyond what manifest
// persistence needs.
class ProjectOpeningHost : public ManifestHost {
public:
    // The folder reached through a stored bookmark of it, or the folder.
    virtual QString resolveProjectFolder(const QString &folder) { return folder; }
    // Before the previous project's documents are closed.
    virtual void saveDocumentSummaryCache() {}
    // Per-project state of the model: a new opening generation, caches
    // emptied, pending server moves dropped, the word-count warm pass
    // cancelled.
    virtual void resetForOpening() {}
    // The manifest becomes the model's project: project folder, draft folder
    // "Draft", settings, the binder root (a folder "ROOT" with `rootID` and
    // the manifest's items), standard folders, restored window state and
    // the selection.
    virtual void adoptManifest(const QString &folder, const ProjectManifest &manifest, const QUuid &rootID) = 0;
    // Where every item of `root` sits, found on the opening's worker: the
    // model takes it for the binder it adopts when that is still `root`.
    virtual void offerBinderIndex(const BinderItem &, const IdTable<ItemLocation> &) {}
    // The same for its index and link titles (BinderListing).
    virtual void offerBinderListing(const BinderItem &, const std::shared_ptr<const BinderListing> &) {}
    // Outside bibliography files (absolute paths), without writing the manifest.
    virtual void restoreExternalBibliographies(const QStringList &) {}
    // Board, comments, suggestions and editing locks.
    virtual void loadSidecars() {}
    // Heartbeat, research reconciliation, watchers, recent projects, word
    // counts, server sync and indexing.
    virtual void startProjectServices() {}
    virtual void showNotice(const QString &, const QString &) {}
    // Documents whose files were linked again under their new names, or
    // not found (MissingFiles): the writer is told, and offered the files
    // that may be theirs.
    virtual void tellMissingFiles(const MissingFiles::Outcome &) {}
};

// Opens a project folder into a project model: refuses sealed copies and
// folders without a readable manifest (waiting for a manifest the cloud
// drive is still delivering), flushes the previous project, records the
// manifest as read, adopts it, saves it once (which also brings the folder
// layout in order) and starts the project's services. Main thread.
class ProjectOpener final : public QObject {
    Q_OBJECT
public:
    static constexpr double manifestDownloadWaitSeconds = 30.0;

    ProjectOpener(ProjectOpeningHost &host, ManifestPersistence &persistence, DocumentStore &documents,
                  CloudDriveProbe *cloud = nullptr, QObject *parent = nullptr);

    // A project with a large manifest is read and brought into order on a
    // worker first (OpeningArrangement); the window takes it when that is
    // done, unless it was asked to open another project meanwhile.
    // `ended` runs once when this opening is over: the project taken,
    // refused, cancelled, or made moot by a later opening.
    void openProject(const QString &folder, std::function<void()> ended = {});
    // Manifests from this size are arranged on a worker; negative: never.
    void setWorkerArrangementBytes(qint64 bytes) { m_workerArrangementBytes = bytes; }

    // While a project is read and arranged on the worker (the window shows
    // it with a Cancel): the folder, or nothing.
    std::optional<QString> arrangingFolder() const;
    // The writer's Cancel: the worker stops before it moves any file (or
    // its finished work is left on disk as it is, in order), and the window
    // keeps what it shows.
    void cancelArranging();

    // True when the folder tree holds a regular file other than ".DS_Store".
    static bool containsRegularFiles(const QString &folder);

    // Why the project `name` does not open, its manifest read as `manifest`
    // (missing, unreadable, or read and not decoded for `decodingError`).
    static QString refusal(const QString &name, const BoundedRead::FileContent &manifest,
                           const QString &decodingError);

signals:
    void arrangingChanged();

private:
    void endArranging();
    void endOpening();
    void open(const QString &requestedFolder, const QString &folder, std::optional<OpeningArrangement::Outcome> arranged);
    void adopt(const QString &folder, const BoundedRead::FileContent &manifestFile, const ProjectManifest &asRead,
               ProjectManifest manifest, const QUuid &rootID, const ManifestRepair::Outcome &repaired,
               bool laidOut = false, const QByteArray &digest = {},
               const MissingFiles::Outcome &missingFiles = {}, std::shared_ptr<ProjectFolderScan> scan = {});

    ProjectOpeningHost &m_host;
    ManifestPersistence &m_persistence;
    DocumentStore &m_documents;
    CloudDriveProbe *m_cloud;
    qint64 m_workerArrangementBytes = OpeningArrangement::workerManifestBytes;
    quint64 m_openingRequest = 0;
    // The worker's arrangement under way, and its stop flag.
    QString m_arrangingFolder;
    std::shared_ptr<std::atomic_bool> m_arrangingCancel;
    // Told when the opening under way is over.
    std::function<void()> m_ended;
};

} // namespace velto
