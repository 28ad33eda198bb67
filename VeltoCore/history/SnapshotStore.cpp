/*
 * Keeps dated copies of an item's text in one folder per item, each copy a text file of its own,
 * with index.json listing them. Taking a copy makes the folder, writes the text and then adds an
 * entry to the index; renaming and removing also read the whole index, change the list and write
 * it back. These changes hold a lock chosen by the item's id from the read to the write. Writers
 * stop at an index they cannot read, while plain listing treats it as empty.
 */
#include "VeltoCore/history/SnapshotStore.h"

#include "VeltoCore/foundation/PrivateFolders.h"
#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/foundation/Unicode.h"

#include "VeltoCore/foundation/BoundedRead.h"

#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/foundation/Dates.h"
#include "VeltoCore/foundation/JsonWriter.h"
#include "VeltoCore/foundation/PathGuard.h"
#include "VeltoCore/foundation/Regex.h"
#include "VeltoCore/foundation/Uuid.h"
#include "VeltoCore/model/Manuscript.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <algorithm>
#include <iterator>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace velto {

namespace {

QList<Snapshot> newestFirst(QList<Snapshot> list)
{
    // A stable sort keeps snapshots with equal dates in their given order, so rewriting the index
    // does not shuffle them.
    std::stable_sort(list.begin(), list.end(), [](const Snapshot &a, const Snapshot &b) { return a.date > b.date; });
    return list;
}

// Tabs and space separators count, line breaks do not.
bool isLabelSpace(QChar c)
{
    return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space;
}

QString trimmedLabel(const QString &label)
{
    qsizetype start = 0;
    qsizetype end = label.size();
    while (start < end && isLabelSpace(label.at(start)))
        ++start;
    while (end > start && isLabelSpace(label.at(end - 1)))
        --end;
    return label.mid(start, end - start);
}

std::optional<QDateTime> strictDate(const QString &text)
{
    // The shape is checked before parsing so that only whole seconds with an explicit zone pass; a
    // fraction of a second or a missing zone refuses the date.
    static const Regex shape(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}(Z|[+-][0-9]{2}:[0-9]{2})$"));
    if (!shape.matchesEntirely(text))
        return std::nullopt;
    return Dates::parseISO8601(text);
}

} // namespace

size_t qHash(const Snapshot &snapshot, size_t seed)
{
    return qHashMulti(seed, IdKey(snapshot.id), snapshot.date, snapshot.label, snapshot.wordCount, snapshot.fileName);
}

QString SnapshotStore::writeFailedMessage(const QString &reason)
{
    return QCoreApplication::translate("SnapshotStore", "The snapshot could not be saved: ") + reason;
}

QString SnapshotStore::unreadableMessage()
{
    return QCoreApplication::translate("SnapshotStore", "That snapshot could not be read.");
}

SnapshotStore::SnapshotStore(QString projectPath) : m_projectPath(std::move(projectPath)) {}

QString SnapshotStore::rootDirectory() const
{
    return QDir(m_projectPath).filePath(QStringLiteral(".velto-snapshots"));
}

QString SnapshotStore::itemDirectory(const QUuid &itemId) const
{
    return QDir(rootDirectory()).filePath(UuidText::format(itemId));
}

QString SnapshotStore::indexPath(const QUuid &itemId) const
{
    return QDir(itemDirectory(itemId)).filePath(QStringLiteral("index.json"));
}

// Matches upper-case hexadecimal groups of 8-4-4-4-12 followed by ".txt". No slash or ".." can
// match, so a matching name stays within the item's folder. Names made in takeInto have to fit
// this pattern, or decodeIndex would refuse the index that lists them.
bool SnapshotStore::isSnapshotFileName(const QString &name)
{
    static const Regex pattern(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\.txt$"));
    return pattern.matchesEntirely(name);
}

// Keys and date form must stay in step with decodeIndex, which refuses the whole index over one
// field it cannot read.
std::optional<QByteArray> SnapshotStore::encodeIndex(QList<Snapshot> snapshots)
{
    QJsonArray array;
    for (const Snapshot &s : newestFirst(std::move(snapshots))) {
        QJsonObject object;
        object.insert(QStringLiteral("date"), Dates::formatISO8601(s.date));
        object.insert(QStringLiteral("fileName"), s.fileName);
        object.insert(QStringLiteral("id"), UuidText::format(s.id));
        object.insert(QStringLiteral("label"), s.label);
        object.insert(QStringLiteral("wordCount"), s.wordCount);
        array.append(object);
    }
    return JsonWriter::write(array, JsonWriter::Style::Pretty);
}

// All or nothing: one bad entry refuses the whole list. The writers encode the full list again, so
// an entry skipped here would be lost from the index at the next change.
std::optional<QList<Snapshot>> SnapshotStore::decodeIndex(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    QList<Snapshot> result;
    for (const QJsonValue &value : document.array()) {
        if (!value.isObject())
            return std::nullopt;
        const QJsonObject object = value.toObject();
        const QJsonValue id = object.value(QLatin1String("id"));
        const QJsonValue date = object.value(QLatin1String("date"));
        const QJsonValue label = object.value(QLatin1String("label"));
        const QJsonValue words = object.value(QLatin1String("wordCount"));
        const QJsonValue fileName = object.value(QLatin1String("fileName"));
        if (!id.isString() || !date.isString() || !label.isString() || !words.isDouble() || !fileName.isString())
            return std::nullopt;
        Snapshot snapshot;
        const auto uuid = UuidText::parse(id.toString());
        const auto when = strictDate(date.toString());
        const double count = words.toDouble();
        // The round trip through qint64 refuses fractions: 12.5 becomes 12 and no longer matches.
        if (!uuid || !when || count != double(qint64(count)))
            return std::nullopt;
        // A file name from the index names a file we will read or delete:
        // only the store's own names, never a path.
        if (!isSnapshotFileName(fileName.toString()))
            return std::nullopt;
        snapshot.id = *uuid;
        snapshot.date = *when;
        snapshot.label = label.toString();
        snapshot.wordCount = qint64(count);
        snapshot.fileName = fileName.toString();
        result.append(snapshot);
    }
    return result;
}

// A missing index is a success with no entries, as for an item without snapshots, and bytes is
// then left untouched. Every other read or decode problem is a failure, which keeps writers from
// replacing an index they could not read.
Result<QList<Snapshot>> SnapshotStore::readIndexStrict(const QUuid &itemId, std::optional<QByteArray> *bytes) const
{
    const BoundedRead::FileContent file = BoundedRead::read(indexPath(itemId), BoundedRead::projectFileLimit);
    if (file.missing())
        return QList<Snapshot>();
    if (!file.ok())
        return Failure{unreadableMessage()};
    auto decoded = decodeIndex(file.bytes);
    if (!decoded)
        return Failure{unreadableMessage()};
    if (bytes)
        *bytes = file.bytes;
    return *decoded;
}

// Tries the short way first and falls back to the checked one whenever something is not a plain
// folder or mkdir fails for another reason. The short way sets made only when it creates the
// folder, so callers start it as false.
bool SnapshotStore::makeItemFolder(const QString &folder, bool *made) const
{
    // The store's folder and the item's are the project's own: while
    // neither is a link, the item's folder lies in the project wherever the
    // project itself lies. Told by a look at the store's folder and making
    // the item's at once: a replace makes a thousand of them side by side,
    // and every extra look into the store's folder (resolving both paths,
    // asking whether the item's folder is there) waited on the others'
    // making.
    const auto checked = [this, &folder, made] {
        if (!PathGuard::isInside(m_projectPath, folder))
            return false;
        // Asked before making the folder, since afterwards the answer would be yes either way.
        const bool there = QFileInfo(folder).isDir();
        if (!PrivateFolders::make(folder))
            return false;
        if (made)
            *made = !there;
        return true;
    };
    struct stat info {};
    // stat follows a link, so the project itself may be reached through one; the lstat calls below
    // do not, so a link in place of the store's or the item's folder goes to the checked way.
    if (::stat(QFile::encodeName(m_projectPath).constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return checked();
    const QString root = rootDirectory();
    if (::lstat(QFile::encodeName(root).constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return checked();
    const QByteArray native = QFile::encodeName(folder);
    // One made ahead (a replace makes them all first) is only looked at:
    // making one waits for the store's folder, even when it is there.
    if (::lstat(native.constData(), &info) == 0 && S_ISDIR(info.st_mode))
        return true;
    if (::mkdir(native.constData(), 0777) == 0) {
        // The umask decides what remains of 0777, so a store that is private passes that on to the
        // new folder explicitly.
        if (PrivateFolders::isPrivate(root))
            ::chmod(native.constData(), 0700);
        if (made)
            *made = true;
        return true;
    }
    // Another thread may have made the folder between the lstat and the mkdir. That is a success
    // too, but made stays unset because this call did not create it.
    if (errno == EEXIST && ::lstat(native.constData(), &info) == 0 && S_ISDIR(info.st_mode))
        return true;
    return checked();
}

// Three answers: true when this call made the folder, false when it was already there, and no
// value when it could not be made.
std::optional<bool> SnapshotStore::makeFolderAhead(const QUuid &itemId) const
{
    bool made = false;
    if (!makeItemFolder(itemDirectory(itemId), &made))
        return std::nullopt;
    return made;
}

void SnapshotStore::removeFolderIfEmpty(const QUuid &itemId) const
{
    // Never a folder with anything in it: rmdir refuses one.
    ::rmdir(QFile::encodeName(itemDirectory(itemId)).constData());
}

// Replaces the whole index, so the caller must hold the item's lock since before it read the list;
// otherwise an entry added in between would be dropped.
Status SnapshotStore::writeIndex(const QUuid &itemId, const QList<Snapshot> &snapshots) const
{
    const auto bytes = encodeIndex(snapshots);
    if (!bytes)
        return Failure{writeFailedMessage(QCoreApplication::translate("SnapshotStore", "The index could not be encoded."))};
    const Status written = AtomicFile::write(indexPath(itemId), *bytes);
    if (!written.ok())
        return Failure{writeFailedMessage(written.error())};
    return Status::success();
}

// Meant for showing a list: an unreadable index looks the same as an empty one. Code that writes
// the index back must use readIndexStrict, which tells the two apart.
QList<Snapshot> SnapshotStore::snapshots(const QUuid &itemId) const
{
    auto index = readIndexStrict(itemId);
    if (!index.ok())
        return {};
    return newestFirst(index.value());
}

std::optional<QString> SnapshotStore::text(const Snapshot &snapshot, const QUuid &itemId) const
{
    // The snapshot comes from the caller and not straight from decodeIndex, so its file name is
    // checked again before it becomes part of a path.
    if (!isSnapshotFileName(snapshot.fileName))
        return std::nullopt;
    const QString path = QDir(itemDirectory(itemId)).filePath(snapshot.fileName);
    const std::optional<QByteArray> bytes = BoundedRead::bytes(path);
    if (!bytes)
        return std::nullopt;
    return QString::fromUtf8(*bytes);
}

// The existence test spares reading and decoding for items that never had a snapshot. An index
// that is empty or unreadable also answers false.
bool SnapshotStore::hasSnapshots(const QUuid &itemId) const
{
    if (!QFileInfo::exists(indexPath(itemId)))
        return false;
    return !snapshots(itemId).isEmpty();
}

namespace {

// Snapshots are taken on the window's thread and on workers (a long import
// hands its texts over): the reads and writes of one item's index are made
// one at a time, so two snapshots of one document taken at once both stay
// listed. Each index is a file of its own: different items' indexes are
// updated side by side (a replace snapshots a thousand documents from
// several threads), items that share a lock only wait for each other.
QMutex &indexUpdates(const QUuid &itemId)
{
    static QMutex locks[64];
    // One item always maps to the same lock. Hashes 5 and 69 both give lock 5, so those two items
    // take turns. A QMutex is not recursive: code holding one must not ask for another from here,
    // even for a different item.
    return locks[qHash(itemId) % std::size(locks)];
}

} // namespace

Result<Snapshot> SnapshotStore::take(const QString &text, const QUuid &itemId, const QString &label,
                                     const QUuid &snapshotId, const QDateTime &date) const
{
    return takeInto(text, itemId, label, snapshotId, date, nullptr);
}

Result<Snapshot> SnapshotStore::stage(const QString &text, const QUuid &itemId, const QString &label,
                                      const QUuid &snapshotId, const QDateTime &date, AtomicFile::Batch &batch) const
{
    return takeInto(text, itemId, label, snapshotId, date, &batch);
}

// The text file comes first and the index second, so a failure between them leaves a file that no
// entry names, not an entry without its text. Without a batch both are written at once; with one,
// both are staged in it.
Result<Snapshot> SnapshotStore::takeInto(const QString &text, const QUuid &itemId, const QString &label,
                                         const QUuid &snapshotId, const QDateTime &date,
                                         AtomicFile::Batch *batch) const
{
    const QString folder = itemDirectory(itemId);
    if (!makeItemFolder(folder)) {
        // Never write through a synced link that leads out of the project.
        if (!PathGuard::isInside(m_projectPath, folder))
            return Failure{writeFailedMessage(QCoreApplication::translate("SnapshotStore", "The folder %1 lies outside the project.")
                                                  .arg(Unicode::quotedName(QDir::toNativeSeparators(folder))))};
        return Failure{writeFailedMessage(QCoreApplication::translate("SnapshotStore", "The folder %1 could not be created.")
                                              .arg(Unicode::quotedName(QDir::toNativeSeparators(folder))))};
    }
    Snapshot snapshot;
    snapshot.id = snapshotId;
    snapshot.date = date;
    snapshot.label = trimmedLabel(label);
    snapshot.wordCount = Manuscript::wordCount(text);
    snapshot.fileName = UuidText::createText() + QStringLiteral(".txt");

    const QString file = QDir(folder).filePath(snapshot.fileName);
    const Status written = batch ? batch->stage(file, text.toUtf8()) : AtomicFile::write(file, text.toUtf8());
    if (!written.ok())
        return Failure{writeFailedMessage(written.error())};

    // The index as read: a staged one goes in only over these bytes.
    const QMutexLocker updating(&indexUpdates(itemId));
    std::optional<QByteArray> before;
    auto index = readIndexStrict(itemId, &before);
    if (!index.ok())
        return index.failure();
    QList<Snapshot> list = index.value();
    list.append(snapshot);
    if (!batch) {
        if (const Status stored = writeIndex(itemId, list); !stored.ok())
            return stored.failure();
        return snapshot;
    }
    const auto bytes = encodeIndex(list);
    if (!bytes)
        return Failure{writeFailedMessage(QCoreApplication::translate("SnapshotStore", "The index could not be encoded."))};
    // The index goes in only over the one it was made from.
    const QString path = indexPath(itemId);
    // Gives no value when the file cannot be opened, which equals before for an item that had no
    // index yet, so a first snapshot can be staged as well.
    const auto current = [path]() -> std::optional<QByteArray> {
        QFile stored(path);
        if (!stored.open(QIODevice::ReadOnly))
            return std::nullopt;
        return stored.readAll();
    };
    // Path and bytes are captured by value, so the check does not depend on this function's
    // locals. The lock ends on return, and this comparison is what notices an index changed after
    // that.
    if (const Status stored = batch->stage(path, *bytes, {}, [current, before] { return current() == before; });
        !stored.ok())
        return Failure{writeFailedMessage(stored.error())};
    return snapshot;
}

Status SnapshotStore::rename(const QUuid &snapshotId, const QString &label, const QUuid &itemId) const
{
    const QMutexLocker updating(&indexUpdates(itemId));
    auto index = readIndexStrict(itemId);
    if (!index.ok())
        return index.failure();
    QList<Snapshot> list = index.value();
    for (Snapshot &s : list) {
        if (s.id == snapshotId) {
            s.label = trimmedLabel(label);
            return writeIndex(itemId, list);
        }
    }
    // An id that is not in the index is not an error: nothing is written.
    return Status::success();
}

Status SnapshotStore::remove(const Snapshot &snapshot, const QUuid &itemId) const
{
    const QMutexLocker updating(&indexUpdates(itemId));
    auto index = readIndexStrict(itemId);
    if (!index.ok())
        return index.failure();
    // The name is about to be deleted from disk, so it must be one of the store's own.
    if (!isSnapshotFileName(snapshot.fileName))
        return Failure{unreadableMessage()};
    QList<Snapshot> kept;
    for (const Snapshot &s : index.value()) {
        if (s.id != snapshot.id)
            kept.append(s);
    }
    QFile file(QDir(itemDirectory(itemId)).filePath(snapshot.fileName));
    // If the file cannot be deleted, the index is not touched and the snapshot stays listed.
    if (!file.remove())
        return Failure{file.errorString()};
    return writeIndex(itemId, kept);
}

void SnapshotStore::deleteAll(const QUuid &itemId) const
{
    const QString folder = itemDirectory(itemId);
    // For a link only the link itself goes; what it points to is kept, since removing recursively
    // would empty the target folder.
    if (QFileInfo(folder).isSymLink()) {
        QFile::remove(folder);
        return;
    }
    QDir(folder).removeRecursively();
}

} // namespace velto
