#pragma once

#include "VeltoCore/history/SnapshotStore.h"
#include "app/model/snapshots/SnapshotServer.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

namespace velto {

class ProjectModel;

// The project's operations on document snapshots: taking them (with the
// "Snapshot taken" notice), putting one back directly or as tracked
// changes, relabelling, deleting, and exchanging them with the cloud
// service of a linked project. The store is made from the model's project
// folder on each call; a single-file window has none. Views re-read the
// store on `changed`.
//
// An upload that fails is kept and retried by `retryUploads` (the sync
// cadence calls it), and announced through `uploadFailed`; it is never
// dropped silently. A server reply that arrives after the window opened
// another project does nothing; a restore after a slow read checks that the
// document still exists and is not in the Trash. Main thread.
class DocumentSnapshots final : public QObject {
    Q_OBJECT
public:
    static inline const QString unreadableMessage = QStringLiteral("That snapshot could not be read.");
    static inline const QString goneMessage =
        QStringLiteral("The document of that snapshot is no longer in the binder.");

    explicit DocumentSnapshots(ProjectModel &model, QObject *parent = nullptr);

    // The cloud service of a linked project; null when not linked.
    void setServer(SnapshotServer *server) { m_server = server; }
    bool isLinked() const { return m_server != nullptr; }
    // The service's date of an entry (ISO 8601, fractions of a second or
    // none); nothing when it does not read as one.
    static std::optional<QDateTime> serverDate(const QString &text);
    // Makes the model's snapshot services (used by its version restore and
    // change tracking) go through these operations.
    void installServices();

    QList<Snapshot> snapshots(const QUuid &item) const;
    std::optional<QString> snapshotText(const Snapshot &snapshot, const QUuid &item) const;
    std::optional<Snapshot> takeSnapshot(const QUuid &item, const QString &label);
    void snapshotDocuments(const QList<QUuid> &items, const QString &label);
    void restoreSnapshot(const Snapshot &snapshot, const QUuid &item);
    void restoreSnapshotForReview(const Snapshot &snapshot, const QUuid &item);
    void relabelSnapshot(const QUuid &snapshotID, const QString &label, const QUuid &item);
    void deleteSnapshot(const Snapshot &snapshot, const QUuid &item);

    // The service's snapshots of the document that the local store lacks,
    // newest first (undated entries last); empty on any failure.
    void loadSnapshotList(const QUuid &item, std::function<void(QList<SnapshotServer::Entry>)> done);
    // Copies a service snapshot into the local store under its own id and
    // date (a fresh id or today when they do not parse).
    void fetchServerSnapshot(const SnapshotServer::Entry &entry, const QUuid &item,
                             std::function<void(std::optional<Snapshot>)> done = {});
    void restoreServerSnapshot(const SnapshotServer::Entry &entry, const QUuid &item);
    // The text of a service snapshot, for a comparison; nothing on any
    // failure or when another project is shown by the time it arrives.
    void readFromServer(const SnapshotServer::Entry &entry, const QUuid &item,
                        std::function<void(std::optional<QString>)> done);
    void reviewServerSnapshot(const SnapshotServer::Entry &entry, const QUuid &item);

    // Uploads that failed and wait for the next try.
    int pendingUploads() const { return int(m_failedUploads.size()); }
    void retryUploads();

signals:
    void changed();
    void uploadFailed(const QString &reason);

private:
    struct Upload {
        QUuid item;
        Snapshot snapshot;
        QString text;
    };
    std::optional<SnapshotStore> store() const;
    // A snapshot written on a worker: the notice, the copy on the
    // service, the views.
    void announce(const QUuid &item, const Snapshot &snapshot, const QString &text);
    void tellFailure(const QString &message);
    bool isDocument(const QUuid &item) const;
    void upload(const Upload &upload);
    // Reads a server snapshot's text and hands it to `use` only while the
    // item is still in the binder; otherwise the writer is told why not.
    void withServerText(const SnapshotServer::Entry &entry, const QUuid &item,
                        std::function<void(const QString &)> use);
    // Runs `action` later only while the model still shows the opening it
    // was called for.
    std::function<bool()> openingGuard() const;

    ProjectModel &m_model;
    QPointer<QObject> m_modelAlive;
    SnapshotServer *m_server = nullptr;
    QList<Upload> m_failedUploads;
};

} // namespace velto
