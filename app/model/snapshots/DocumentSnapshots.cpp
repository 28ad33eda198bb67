/*
 * Runs the snapshot operations of a project window. Local ones build a store from the model's
 * current folder and do nothing useful without one; those that change snapshots or text finish by
 * emitting `changed`, apart from the batch and the review. Snapshots written on a worker come in
 * through the signals of SnapshotWrites and get the same notice and upload. Each server request
 * carries a guard made when it was sent, so a late reply can be told from one for the opening now
 * shown. Uploads the service refused collect in `m_failedUploads` until `retryUploads` sends them
 * again.
 */
#include "app/model/snapshots/DocumentSnapshots.h"

#include "VeltoCore/foundation/Dates.h"
#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/foundation/Uuid.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/snapshots/SnapshotWrites.h"

#include <QCoreApplication>
#include <QSet>

namespace velto {

namespace {

// The service's dates: ISO 8601 with or without fractional seconds.
std::optional<QDateTime> parseServerDate(const QString &text)
{
    // The foundation parser has the first say; Qt's reader, which accepts milliseconds, only sees
    // what that one rejects.
    if (const auto plain = Dates::parseISO8601(text))
        return plain;
    const QDateTime precise = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (precise.isValid() && !text.isEmpty())
        return precise;
    return std::nullopt;
}

} // namespace

std::optional<QDateTime> DocumentSnapshots::serverDate(const QString &text) { return parseServerDate(text); }

DocumentSnapshots::DocumentSnapshots(ProjectModel &model, QObject *parent)
    : QObject(parent), m_model(model), m_modelAlive(&model)
{
}

// Needs to run before the model's `takeSnapshot` service is used. The service and a direct call
// share one path, so both show the notice, upload and emit `changed`.
void DocumentSnapshots::installServices()
{
    // The model keeps this function and may outlive this object. The weak pointer turns a late
    // call into "no snapshot" instead of a call on a dead object.
    QPointer<DocumentSnapshots> self(this);
    m_model.services().takeSnapshot = [self](const QUuid &item, const QString &label,
                                             const QString &) -> std::optional<SnapshotInfo> {
        if (!self)
            return std::nullopt;
        const auto taken = self->takeSnapshot(item, label);
        if (!taken)
            return std::nullopt;
        return SnapshotInfo{taken->id, taken->date, taken->label};
    };
    // Those written on a worker are told and shared like the others.
    SnapshotWrites &writes = SnapshotWrites::of(m_model);
    // With unique connections a second call of this method adds nothing; otherwise one worker
    // snapshot would show two notices and be uploaded twice.
    connect(&writes, &SnapshotWrites::taken, this, &DocumentSnapshots::announce, Qt::UniqueConnection);
    connect(&writes, &SnapshotWrites::failed, this, &DocumentSnapshots::tellFailure, Qt::UniqueConnection);
}

// The text comes with the signal, so unlike `takeSnapshot` this need not read the file back before
// uploading.
void DocumentSnapshots::announce(const QUuid &item, const Snapshot &snapshot, const QString &text)
{
    m_model.showNotice(QCoreApplication::translate("DocumentSnapshots", "Snapshot taken"), QStringLiteral("camera"));
    if (m_server)
        upload(Upload{item, snapshot, text});
    emit changed();
}

void DocumentSnapshots::tellFailure(const QString &message) { m_model.presentError(message); }

std::optional<SnapshotStore> DocumentSnapshots::store() const
{
    if (m_model.projectURL().isEmpty())
        return std::nullopt;
    return SnapshotStore(m_model.projectURL());
}

// Remembers which opening is shown now and returns a test for it. The test turns false once the
// model is gone, or when either the generation or the folder differs.
std::function<bool()> DocumentSnapshots::openingGuard() const
{
    QPointer<QObject> alive = m_modelAlive;
    const quint64 generation = m_model.projectOpenGeneration();
    const QString folder = m_model.projectURL();
    ProjectModel *model = &m_model;
    return [alive, generation, folder, model] {
        // `alive` has to be tested first: `model` is a plain pointer, and the short circuit keeps
        // it from being followed after the model is destroyed.
        return alive && model->projectOpenGeneration() == generation && model->projectURL() == folder;
    };
}

bool DocumentSnapshots::isDocument(const QUuid &item) const
{
    const auto found = m_model.itemWithID(item);
    return found && !found->isFolder && !found->isResource;
}

QList<Snapshot> DocumentSnapshots::snapshots(const QUuid &item) const
{
    const auto snapshots = store();
    return snapshots ? snapshots->snapshots(item) : QList<Snapshot>{};
}

std::optional<QString> DocumentSnapshots::snapshotText(const Snapshot &snapshot, const QUuid &item) const
{
    const auto snapshots = store();
    return snapshots ? snapshots->text(snapshot, item) : std::nullopt;
}

// Gives nothing, without a message, when there is no project or the item is a folder, a resource
// or unknown. Only a failed write is shown to the user.
std::optional<Snapshot> DocumentSnapshots::takeSnapshot(const QUuid &item, const QString &label)
{
    const auto snapshots = store();
    if (!snapshots || !isDocument(item))
        return std::nullopt;
    const Result<Snapshot> taken =
        snapshots->take(m_model.documentText(item), item, label, QUuid::createUuid(), m_model.now());
    if (!taken) {
        m_model.presentError(taken.error());
        return std::nullopt;
    }
    m_model.showNotice(QCoreApplication::translate("DocumentSnapshots", "Snapshot taken"), QStringLiteral("camera"));
    if (m_server) {
        // The uploaded text is read back from the store, so the service receives what the local
        // snapshot holds rather than the text now in the editor.
        if (const auto text = snapshots->text(*taken, item))
            upload(Upload{item, *taken, *text});
    }
    emit changed();
    return *taken;
}

void DocumentSnapshots::upload(const Upload &upload)
{
    QPointer<DocumentSnapshots> self(this);
    const auto guard = openingGuard();
    m_server->createSnapshot(upload.item, upload.text, upload.snapshot.label, upload.snapshot.id, upload.snapshot.date,
                             upload.snapshot.wordCount, [self, guard, upload](Status status) {
                                 // A true status means success. Only a failure for the opening
                                 // still shown is kept for a retry and announced.
                                 if (!self || !guard() || status)
                                     return;
                                 self->m_failedUploads.append(upload);
                                 emit self->uploadFailed(status.error());
                             });
}

void DocumentSnapshots::retryUploads()
{
    if (!m_server)
        return;
    // The list is emptied before anything is sent, because a failing upload appends itself to
    // `m_failedUploads`. Walking the member itself could then invalidate the loop or send the same
    // upload again.
    const QList<Upload> waiting = std::exchange(m_failedUploads, {});
    for (const Upload &waitingUpload : waiting)
        upload(waitingUpload);
}

// Writes straight to the store, so a batch brings up no notice and sends no upload for its
// documents.
void DocumentSnapshots::snapshotDocuments(const QList<QUuid> &items, const QString &label)
{
    const auto snapshots = store();
    if (!snapshots)
        return;
    // A document listed twice gets one snapshot: for A, B, A the store is asked to write two.
    IdSet done;
    for (const QUuid &id : items) {
        if (done.contains(id))
            continue;
        done.insert(id);
        const auto item = m_model.itemWithID(id);
        if (!item || item->isFolder || item->isResource)
            continue;
        const QString path = m_model.fileURL(*item);
        const QString text = path.isEmpty() ? QString() : m_model.documents().openDocumentText(id, path);
        snapshots->take(text, id, label, QUuid::createUuid(), m_model.now()); // errors ignored: a batch step
    }
}

void DocumentSnapshots::restoreSnapshot(const Snapshot &snapshot, const QUuid &item)
{
    // The old text is read before anything is written, so an unreadable snapshot leaves both the
    // document and the list as they were.
    const auto text = snapshotText(snapshot, item);
    if (!text) {
        m_model.presentError(unreadableMessage);
        return;
    }
    // Without the safety copy of the current text nothing is replaced (the
    // failure is shown by takeSnapshot).
    if (!takeSnapshot(item, QStringLiteral("Before restore")))
        return;
    m_model.setDocumentText(*text, item);
    emit changed();
}

void DocumentSnapshots::restoreSnapshotForReview(const Snapshot &snapshot, const QUuid &item)
{
    const auto text = snapshotText(snapshot, item);
    if (!text) {
        m_model.presentError(unreadableMessage);
        return;
    }
    m_model.applyVersionAsTrackedChanges(*text, item, QStringLiteral("Before reviewing restore"));
}

void DocumentSnapshots::relabelSnapshot(const QUuid &snapshotID, const QString &label, const QUuid &item)
{
    if (const auto snapshots = store())
        snapshots->rename(snapshotID, label, item);
    emit changed();
}

// Only the local copy goes. If the service also holds this snapshot, `loadSnapshotList` will offer
// it again, since its id is no longer among the local ones.
void DocumentSnapshots::deleteSnapshot(const Snapshot &snapshot, const QUuid &item)
{
    if (const auto snapshots = store())
        snapshots->remove(snapshot, item);
    emit changed();
}

void DocumentSnapshots::loadSnapshotList(const QUuid &item, std::function<void(QList<SnapshotServer::Entry>)> done)
{
    if (!m_server) {
        done({});
        return;
    }
    QSet<QString> local;
    // Both sides are compared in upper case, so an id the service writes in small letters still
    // matches its local copy.
    for (const Snapshot &snapshot : snapshots(item))
        local.insert(UuidText::format(snapshot.id).toUpper());
    const auto guard = openingGuard();
    m_server->listSnapshots(item, [guard, local, done](Result<QList<SnapshotServer::Entry>> listed) {
        // `done` is called here even for a stale reply, with an empty list; `readFromServer` stays
        // silent in that case.
        if (!guard() || !listed) {
            done({});
            return;
        }
        QList<std::pair<QDateTime, SnapshotServer::Entry>> kept;
        for (const SnapshotServer::Entry &entry : listed.value()) {
            if (!local.contains(entry.id.toUpper()))
                kept.append({parseServerDate(entry.date).value_or(QDateTime()), entry});
        }
        // Undated entries count as the earliest; equal dates keep the
        // service's order.
        std::stable_sort(kept.begin(), kept.end(), [](const auto &a, const auto &b) {
            // A dated entry goes before an undated one, and two undated ones compare as equal,
            // which the sort needs for a consistent order. For 3 May, undated, 5 May the result is
            // 5 May, 3 May, undated.
            if (!a.first.isValid() || !b.first.isValid())
                return a.first.isValid() && !b.first.isValid();
            return a.first > b.first;
        });
        QList<SnapshotServer::Entry> result;
        for (const auto &pair : kept)
            result.append(pair.second);
        done(result);
    });
}

// `done` gets nothing on a failed read, but is not called at all once this object is gone or
// another opening is shown. Callers may therefore use their own `this` inside it.
void DocumentSnapshots::readFromServer(const SnapshotServer::Entry &entry, const QUuid &item,
                                       std::function<void(std::optional<QString>)> done)
{
    if (!m_server) {
        done(std::nullopt);
        return;
    }
    QPointer<DocumentSnapshots> self(this);
    const auto guard = openingGuard();
    m_server->readSnapshot(item, entry.fileName, [self, guard, done](Result<QString> text) {
        if (!self || !guard())
            return; // another project is shown now: nothing to do
        done(text ? std::optional<QString>(text.value()) : std::nullopt);
    });
}

void DocumentSnapshots::fetchServerSnapshot(const SnapshotServer::Entry &entry, const QUuid &item,
                                            std::function<void(std::optional<Snapshot>)> done)
{
    if (!m_server || m_model.projectURL().isEmpty()) {
        if (done)
            done(std::nullopt);
        return;
    }
    QPointer<DocumentSnapshots> self(this);
    readFromServer(entry, item, [self, entry, item, done](std::optional<QString> text) {
        std::optional<Snapshot> saved;
        if (text) {
            // Keeping the service's id makes the saved copy count as local, so the next
            // `loadSnapshotList` leaves that entry out.
            const QUuid id = UuidText::parse(entry.id).value_or(QUuid::createUuid());
            const QDateTime date = parseServerDate(entry.date).value_or(self->m_model.now());
            if (const auto snapshots = self->store()) {
                if (Result<Snapshot> taken = snapshots->take(*text, item, entry.label, id, date))
                    saved = taken.value();
            }
            // `self` needs no test here, because `readFromServer` has just made it before
            // answering.
            emit self->changed();
        }
        if (done)
            done(saved);
    });
}

void DocumentSnapshots::withServerText(const SnapshotServer::Entry &entry, const QUuid &item,
                                       std::function<void(const QString &)> use)
{
    if (!m_server) {
        m_model.presentError(unreadableMessage);
        return;
    }
    // readFromServer answers only while this object and its opening live.
    readFromServer(entry, item, [this, item, use = std::move(use)](std::optional<QString> text) {
        ProjectModel &model = m_model;
        if (!text) {
            model.presentError(unreadableMessage);
            return;
        }
        // The reply may come long after the request: the item may be gone.
        if (!model.itemWithID(item) || model.isInTrash(item)) {
            model.presentError(goneMessage);
            return;
        }
        use(*text);
    });
}

void DocumentSnapshots::restoreServerSnapshot(const SnapshotServer::Entry &entry, const QUuid &item)
{
    // The work waits for the reply, so the "Before restore" snapshot holds the text as it is when
    // the answer arrives, with edits made in the meantime. It must come before `setDocumentText`,
    // which replaces that text.
    withServerText(entry, item, [this, item](const QString &text) {
        takeSnapshot(item, QStringLiteral("Before restore"));
        m_model.setDocumentText(text, item);
        emit changed();
    });
}

void DocumentSnapshots::reviewServerSnapshot(const SnapshotServer::Entry &entry, const QUuid &item)
{
    withServerText(entry, item, [this, item](const QString &text) {
        m_model.applyVersionAsTrackedChanges(text, item, QStringLiteral("Before reviewing restore"));
    });
}

} // namespace velto
