/*
 * Encodes a manifest and writes it to disk away from the caller's thread, then hands the outcome
 * back. Submitting fills a single slot shared with the worker; a task on the lane, or else on a
 * private pool, empties it, compares the disk copy with what is known, writes or declines, and
 * appends an outcome. Delivery then passes the finished outcomes to the callback given at
 * construction. One mutex guards the slot and the finished list, and the disk work runs outside
 * it.
 */
#include "app/model/storage/ManifestWriter.h"

#include "VeltoCore/foundation/AtomicFile.h"
#include "app/model/storage/DocumentHooks.h"
#include "app/model/storage/StorageFiles.h"
#include "app/model/storage/WriteLane.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QMutexLocker>
#include <QPointer>

namespace velto {

ManifestDiskCheck checkManifestOnDisk(const QString &path, const QByteArray &bytes, const QByteArray &bytesDigest,
                                      const QList<QByteArray> &known)
{
    ManifestDiskCheck check;
    check.content = StorageFiles::readManifest(path);
    if (check.content.status == BoundedRead::FileContent::Status::tooLarge) {
        check.state = ManifestOnDisk::tooLarge;
    } else if (!check.content.ok()) {
        check.state = ManifestOnDisk::absent;
    } else if (check.content.bytes == bytes) {
        // Writing it again would change nothing but the file's date.
        check.state = ManifestOnDisk::same;
    } else {
        const QByteArray diskDigest = storageDigest(check.content.bytes);
        check.state = diskDigest == bytesDigest || known.contains(diskDigest) ? ManifestOnDisk::ours
                                                                               : ManifestOnDisk::unseen;
    }
    return check;
}

ManifestWriter::ManifestWriter(std::function<void(const ManifestWriteOutcome &)> deliver, QObject *parent)
    : QObject(parent), m_deliver(std::move(deliver)), m_shared(std::make_shared<Shared>())
{
    // A single thread makes pool tasks run in the order they were started.
    m_pool.setMaxThreadCount(1);
}

ManifestWriter::~ManifestWriter()
{
    // Pool tasks hold a bare pointer to this object, so they must end first. Outcomes still
    // undelivered at this point are dropped, not passed to the callback.
    waitForDone();
}

void ManifestWriter::waitForDone()
{
    // A lane the window gave up on is not waited for: its writes land
    // when the disk answers, holding nothing of this object.
    if (m_lane)
        m_lane->drain();
    m_pool.waitForDone();
}

void ManifestWriter::start(std::function<void()> task, bool delivers)
{
    if (m_lane) {
        // The lane may finish the task after this object is gone; the guarded pointer then turns
        // the delivery into nothing.
        QPointer<ManifestWriter> self(this);
        m_lane->post(std::move(task), [self, delivers] {
            if (self && delivers)
                self->deliverFinished();
        });
    } else {
        m_pool.start(std::move(task));
    }
}

ManifestWriteOutcome ManifestWriter::write(const ManifestWriteRequest &request, std::optional<QByteArray> &ownDigest,
                                           QString &ownPath)
{
    ManifestWriteOutcome outcome;
    outcome.serial = request.serial;
    outcome.generation = request.generation;
    outcome.path = request.path;
    outcome.manifest = request.manifest;
    const Result<QByteArray> encoded = request.manifest.encode();
    if (!encoded) {
        outcome.error = encoded.error();
        return outcome;
    }
    outcome.bytes = encoded.value();
    outcome.digest = storageDigest(outcome.bytes);
    // Example: write A has landed but its outcome is not yet taken, so the request for B still
    // names the digest before A. The disk holds A, which ownDigest recognises, and B overwrites it
    // instead of being refused as an unseen copy.
    QList<QByteArray> known;
    if (request.lastKnownDigest)
        known.append(*request.lastKnownDigest);
    // A copy written here before the main thread heard of it is ours too.
    if (ownDigest && ownPath == request.path)
        known.append(*ownDigest);
    const ManifestDiskCheck disk = checkManifestOnDisk(request.path, outcome.bytes, outcome.digest, known);
    switch (disk.state) {
    case ManifestOnDisk::tooLarge:
        outcome.error = QCoreApplication::translate("ManifestWriter", "The velto.json on disk is too large to be kept before saving over it.");
        return outcome;
    case ManifestOnDisk::unseen:
        outcome.kind = ManifestWriteOutcome::Kind::unseenCopy;
        return outcome;
    case ManifestOnDisk::same:
        outcome.kind = ManifestWriteOutcome::Kind::unchanged;
        outcome.fileState = disk.content.identity;
        break;
    case ManifestOnDisk::absent:
    case ManifestOnDisk::ours:
        if (const Status written = AtomicFile::write(request.path, outcome.bytes); !written) {
            outcome.error = written.error();
            return outcome;
        }
        outcome.kind = ManifestWriteOutcome::Kind::written;
        outcome.fileState = BoundedRead::identityOf(request.path);
        if (request.recordVersion) {
            request.recordVersion(outcome.bytes);
            outcome.versionRecorded = true;
        }
        break;
    }
    // Reached only when the disk holds these bytes; a refusal or failure returns earlier and keeps
    // the previous digest.
    ownDigest = outcome.digest;
    ownPath = request.path;
    return outcome;
}

quint64 ManifestWriter::submit(ManifestWriteRequest request)
{
    const quint64 serial = ++m_submitted;
    request.serial = serial;
    QMutexLocker lock(&m_shared->mutex);
    const bool waiting = m_shared->queued.has_value();
    // A request still waiting is replaced, and the task already started for it picks up the newer
    // one. With 1 being written, 2 waiting and 3 submitted, 2 is never written and the next
    // outcome carries serial 3.
    m_shared->queued = std::move(request);
    lock.unlock();
    if (waiting)
        return serial;
    if (m_lane) {
        start([shared = m_shared] { runQueued(*shared); }, true);
    } else {
        start([this] {
            runQueued(*m_shared);
            // Queued, so the callback runs on this object's thread, after the outcome was
            // appended.
            QMetaObject::invokeMethod(this, [this] { deliverFinished(); }, Qt::QueuedConnection);
        });
    }
    return serial;
}

// Unlike a submitted write, a task here is never replaced. A write submitted after it can still
// run before it, by taking the slot of one already waiting.
void ManifestWriter::runInOrder(std::function<void()> task)
{
    start(std::move(task));
}

void ManifestWriter::runQueued(Shared &shared)
{
    std::optional<ManifestWriteRequest> request;
    {
        QMutexLocker lock(&shared.mutex);
        // Emptying the slot before the write lets a request submitted meanwhile start a task of
        // its own.
        request.swap(shared.queued);
    }
    if (!request)
        return;
    ManifestWriteOutcome outcome = write(*request, shared.ownDigest, shared.ownPath);
    QMutexLocker lock(&shared.mutex);
    shared.finished.append(std::move(outcome));
}

void ManifestWriter::settle()
{
    if (m_lane && m_lane->isThreaded()) {
        // Bounded: a disk that does not answer leaves the write to land later.
        (void)m_lane->waitFor(std::chrono::milliseconds(settleWaitMs));
    } else {
        waitForDone();
    }
    deliverFinished();
}

void ManifestWriter::deliverFinished()
{
    QList<ManifestWriteOutcome> finished;
    {
        QMutexLocker lock(&m_shared->mutex);
        // Taken out under the lock but delivered without it, so the callback may submit again
        // without deadlocking. A delivery that finds the list already emptied by settle() does
        // nothing.
        finished.swap(m_shared->finished);
    }
    for (const ManifestWriteOutcome &outcome : finished) {
        m_delivered = std::max(m_delivered, outcome.serial);
        if (m_deliver)
            m_deliver(outcome);
    }
}

} // namespace velto
