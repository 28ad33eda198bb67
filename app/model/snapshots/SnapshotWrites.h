#pragma once

#include "VeltoCore/foundation/Result.h"
#include "VeltoCore/history/SnapshotStore.h"

#include <QObject>
#include <QString>
#include <QUuid>

#include <functional>

namespace velto {

class ProjectModel;

// Snapshots of texts handed over, written on a worker: for a long document
// the word count, the UTF-8 form and the durable write of the file held the
// window's thread for more than a tenth of a second. The snapshot is in the
// project's store, its text file and its index on disk as SnapshotStore::take
// leaves them, before `done` runs on the main thread. The window's document
// snapshots listen to `taken` and `failed` for their notice, their list and
// their copy on the cloud service. Made on first use as a child of the
// model; main thread.
class SnapshotWrites final : public QObject {
    Q_OBJECT
public:
    using Done = std::function<void(const Result<Snapshot> &taken)>;

    static SnapshotWrites &of(ProjectModel &model);

    // Keeps `text` as a snapshot of `item` in the open project's store.
    // `done` runs later, while `context` lives, also when the write failed
    // or the model has no project (a single-file window keeps none); `taken`
    // or `failed` is sent only while the model still shows the project it
    // was asked for.
    void take(const QUuid &item, const QString &label, const QString &text, QObject *context, Done done);

signals:
    void taken(const QUuid &item, const Snapshot &snapshot, const QString &text);
    void failed(const QString &message);

private:
    explicit SnapshotWrites(ProjectModel &model);

    ProjectModel &m_model;
};

} // namespace velto
