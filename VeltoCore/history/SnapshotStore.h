#pragma once

#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/foundation/Result.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QUuid>
#include <optional>

namespace velto {

// A saved state of one binder document's text.
struct Snapshot {
    QUuid id;
    QDateTime date;
    QString label;
    qint64 wordCount = 0;
    QString fileName; // "<UUID>.txt" inside the item's snapshot folder

    friend bool operator==(const Snapshot &, const Snapshot &) = default;
};

size_t qHash(const Snapshot &snapshot, size_t seed = 0);

// The snapshots of a project's documents in ".velto-snapshots", one folder
// per binder item with an "index.json" and one text file per snapshot. The
// index may come from another machine through the cloud, so only file names
// of the store's own form are accepted from it.
class SnapshotStore {
public:
    static QString writeFailedMessage(const QString &reason);
    static QString unreadableMessage();

    explicit SnapshotStore(QString projectPath);

    const QString &projectPath() const { return m_projectPath; }
    QString rootDirectory() const;
    QString itemDirectory(const QUuid &itemId) const;
    QString indexPath(const QUuid &itemId) const;
    // True for a name of the store's own form: an upper-case UUID and ".txt".
    static bool isSnapshotFileName(const QString &name);

    QList<Snapshot> snapshots(const QUuid &itemId) const;
    std::optional<QString> text(const Snapshot &snapshot, const QUuid &itemId) const;
    bool hasSnapshots(const QUuid &itemId) const;
    Result<Snapshot> take(const QString &text, const QUuid &itemId, const QString &label, const QUuid &snapshotId,
                          const QDateTime &date) const;
    // The same snapshot staged in `batch`: in place once the batch is
    // committed, its index unless the index changed meanwhile.
    Result<Snapshot> stage(const QString &text, const QUuid &itemId, const QString &label, const QUuid &snapshotId,
                           const QDateTime &date, AtomicFile::Batch &batch) const;
    // Makes the item's folder ahead of its snapshots, for work that stages
    // a thousand at once: with every folder made first and the store's
    // folder flushed once, no later flush of a snapshot file has to write
    // the store's folder again, one after the other with all the rest. True
    // when this call made it; nothing when it could not be made.
    std::optional<bool> makeFolderAhead(const QUuid &itemId) const;
    // Removes the item's folder if it holds nothing: one made ahead for a
    // snapshot that was never taken.
    void removeFolderIfEmpty(const QUuid &itemId) const;
    Status rename(const QUuid &snapshotId, const QString &label, const QUuid &itemId) const;
    Status remove(const Snapshot &snapshot, const QUuid &itemId) const;
    void deleteAll(const QUuid &itemId) const;

    // The index file's bytes for a list (sorted newest first), and the list
    // read back from such bytes; nothing when the bytes are not a valid index.
    static std::optional<QByteArray> encodeIndex(QList<Snapshot> snapshots);
    static std::optional<QList<Snapshot>> decodeIndex(const QByteArray &bytes);

private:
    // The index as stored: an empty list when absent, a failure when it
    // cannot be read or decoded.
    // `bytes`, when given, gets the file's bytes (nothing when absent).
    Result<QList<Snapshot>> readIndexStrict(const QUuid &itemId, std::optional<QByteArray> *bytes = nullptr) const;
    // Makes the item folder `folder` unless it is there; false when it is
    // not, or lies outside the project. `made`, when given, tells whether
    // this call made it.
    bool makeItemFolder(const QString &folder, bool *made = nullptr) const;
    Status writeIndex(const QUuid &itemId, const QList<Snapshot> &snapshots) const;
    Result<Snapshot> takeInto(const QString &text, const QUuid &itemId, const QString &label,
                              const QUuid &snapshotId, const QDateTime &date, AtomicFile::Batch *batch) const;

    QString m_projectPath;
};

} // namespace velto
