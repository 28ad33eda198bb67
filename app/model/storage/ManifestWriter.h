#pragma once

#include "VeltoCore/foundation/BoundedRead.h"
#include "VeltoCore/model/ProjectManifest.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <functional>
#include <memory>
#include <optional>

namespace velto {

class WriteLane;

// How the copy of "velto.json" on disk stands against bytes about to be
// written over it.
enum class ManifestOnDisk {
    absent,    // nothing readable there: the bytes go down as they are
    same,      // it holds exactly the bytes already
    ours,      // it holds what this window wrote or read last
    unseen,    // someone else wrote it: it must be kept and merged first
    tooLarge,  // too large to be kept before writing over it
};

struct ManifestDiskCheck {
    ManifestOnDisk state = ManifestOnDisk::absent;
    BoundedRead::FileContent content;
};

// Reads the manifest at `path` and tells how it stands against `bytes`
// (whose digest is `bytesDigest`); `known` are digests of copies this window
// wrote or read. Any thread.
ManifestDiskCheck checkManifestOnDisk(const QString &path, const QByteArray &bytes, const QByteArray &bytesDigest,
                                      const QList<QByteArray> &known);

// One write of "velto.json" as the main thread took it: the manifest value
// (a copy that shares its data with the model's until the model changes).
struct ManifestWriteRequest {
    quint64 serial = 0;
    quint64 generation = 0;
    QString path;
    QString projectFolder;
    ProjectManifest manifest;
    // The digest of the copy the main thread last wrote or read.
    std::optional<QByteArray> lastKnownDigest;
    // Hands a written copy to the version history on the writer's thread;
    // unset, the main thread does it.
    std::function<void(const QByteArray &bytes)> recordVersion;
};

// What the writer did with a request.
struct ManifestWriteOutcome {
    enum class Kind { written, unchanged, unseenCopy, failed };
    Kind kind = Kind::failed;
    quint64 serial = 0;
    quint64 generation = 0;
    QString path;
    ProjectManifest manifest;
    QByteArray bytes;
    QByteArray digest;
    std::optional<BoundedRead::FileIdentity> fileState;
    QString error;
    bool versionRecorded = false;
};

// Encodes and writes "velto.json" on one thread of its own, one request at a
// time in the order given. A request given while an earlier one still waits
// replaces it: the later manifest carries everything the earlier would.
// A copy someone else wrote is never written over here: the outcome says so
// and the main thread merges it. Outcomes come back to the main thread in
// order through `deliver`, or at once through settle(). Given the project's
// writer thread (setLane) it writes there, in one order with the documents;
// else on a thread of its own.
class ManifestWriter final : public QObject {
    Q_OBJECT
public:
    explicit ManifestWriter(std::function<void(const ManifestWriteOutcome &)> deliver, QObject *parent = nullptr);
    ~ManifestWriter() override;

    // Writes on the project's writer thread from now on (null: its own).
    void setLane(WriteLane *lane) { m_lane = lane; }
    bool writesOnLane() const { return m_lane != nullptr; }
    // Gives a request its serial number (returned) and queues it.
    quint64 submit(ManifestWriteRequest request);
    // Runs `task` on the writer's thread after what was given before it.
    void runInOrder(std::function<void()> task);
    // Waits for every request and task given so far, then delivers the
    // outcomes not delivered yet, on the calling (main) thread. On the
    // project's writer thread the wait is bounded (settleWaitMs): a disk
    // that does not answer leaves the write to land later.
    void settle();
    static constexpr qint64 settleWaitMs = 3000;
    // Waits for the thread without delivering anything (the owner is going).
    void waitForDone();
    // True from a submit until its outcome (or a later one) was delivered.
    bool busy() const { return m_delivered < m_submitted; }

    // The work of one request: encoding, the check of the disk and the
    // atomic write. Any thread; `ownDigest` is the digest of the copy this
    // writer wrote last into the same file (updated).
    static ManifestWriteOutcome write(const ManifestWriteRequest &request, std::optional<QByteArray> &ownDigest,
                                      QString &ownPath);

private:
    // What the writer's thread works on: a write may outlive this object
    // on a lane the window gave up on (a disk that does not answer).
    struct Shared {
        QMutex mutex;
        std::optional<ManifestWriteRequest> queued;
        QList<ManifestWriteOutcome> finished;
        // Written and read on the writer's thread only.
        std::optional<QByteArray> ownDigest;
        QString ownPath;
    };
    static void runQueued(Shared &shared);
    void deliverFinished();
    // `delivers`: the outcomes are delivered after the task.
    void start(std::function<void()> task, bool delivers = false);

    std::function<void(const ManifestWriteOutcome &)> m_deliver;
    std::shared_ptr<Shared> m_shared;
    QThreadPool m_pool;
    WriteLane *m_lane = nullptr;
    // Main thread.
    quint64 m_submitted = 0;
    quint64 m_delivered = 0;
};

} // namespace velto
