/*
 * Keeps losing versions as ordinary files whose names carry the source document, filing time and
 * content hash, so the folder itself is the record. conflictName builds such a name and parse
 * takes it apart, so the two must stay in step. file writes a copy and returns its path, which can
 * then go to recordOrigin to tie the copy to a document id in a JSON list beside it. copies joins
 * both sources again. Nothing is cached: each listing reads the disk afresh.
 */
#include "VeltoCore/history/ConflictStore.h"

#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/foundation/Clock.h"
#include "VeltoCore/foundation/Dates.h"
#include "VeltoCore/foundation/PathGuard.h"
#include "VeltoCore/foundation/PrivateFolders.h"
#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/history/ContentHash.h"
#include "VeltoCore/history/HistoryFolder.h"
#include "VeltoCore/history/TextDecoding.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

namespace velto {

namespace {

// parse rebuilds the date from the first two space-separated pieces, so the pattern has to keep
// exactly one space.
const QString conflictDatePattern = QStringLiteral("yyyy-MM-dd HHmmss");
const QLatin1StringView marker(" (conflict ");
// Copy file name -> the upper-case UUID of the document it was filed for.
const QString originsFileName = QStringLiteral(".origins.json");

// A list that is absent, unreadable or not valid JSON reads as empty, so the copies are still
// listed, only without their document ids.
QJsonObject readConflictOrigins(const QString &folder)
{
    const auto bytes = HistoryFolder::readFile(QDir(folder).filePath(originsFileName));
    return bytes ? QJsonDocument::fromJson(*bytes).object() : QJsonObject();
}

} // namespace

// An absent id hashes like a null one. Such copies may share a hash but still compare as
// different, which a hash allows.
size_t qHash(const ConflictCopy &copy, size_t seed)
{
    return qHashMulti(seed, copy.path, copy.sourceFileName, copy.date, copy.byteCount, IdKey(copy.documentID.value_or(QUuid())));
}

ConflictStore::ConflictStore(QString projectPath) : ConflictStore(std::move(projectPath), Clock::system()) {}

// The clock is held by pointer and not owned, so it has to outlive the store.
ConflictStore::ConflictStore(QString projectPath, const Clock &clock)
    : m_projectPath(std::move(projectPath)), m_clock(&clock)
{
}

QString ConflictStore::directory() const
{
    return QDir(m_projectPath).filePath(QStringLiteral(".velto-conflicts"));
}

QString ConflictStore::conflictName(const QString &fileName, const QDateTime &date, const QString &hash)
{
    QString extension = HistoryFolder::extension(fileName);
    // A document without an extension is filed as "md": "Notes" becomes "Notes (conflict ...).md",
    // which parse reports as "Notes.md".
    if (extension.isEmpty())
        extension = QStringLiteral("md");
    QString name = HistoryFolder::withoutExtension(fileName) + marker + Dates::formatFixed(date, conflictDatePattern);
    if (!hash.isEmpty())
        name += QLatin1Char(' ') + hash;
    return name + QStringLiteral(").") + extension;
}

std::optional<ConflictStore::ParsedName> ConflictStore::parse(const QString &name)
{
    const QString extension = HistoryFolder::extension(name);
    const QString stem = HistoryFolder::withoutExtension(name);
    // Searching from the end handles a copy of a copy: "A (conflict ...) (conflict ...).md" has "A
    // (conflict ...).md" as its source.
    const qsizetype at = stem.lastIndexOf(marker);
    if (at < 0 || !stem.endsWith(QLatin1Char(')')))
        return std::nullopt;
    const QString base = stem.left(at);
    if (base.isEmpty())
        return std::nullopt;
    const qsizetype innerStart = at + marker.size();
    // Drops the closing parenthesis. For "Chapter (conflict 2024-05-01 143005 1a2b3c)" the marker
    // is at 7 and the inner part starts at 18; the stem has 43 characters, so 43 - 1 - 18 = 24 are
    // taken. The first two pieces are the date and the hash is ignored.
    const QString inner = stem.mid(innerStart, stem.size() - 1 - innerStart);
    const QStringList pieces = inner.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    ParsedName parsed;
    // An unreadable date does not reject the name; copies then falls back on the file's own time.
    parsed.date = Dates::parseFixed(pieces.mid(0, 2).join(QLatin1Char(' ')), conflictDatePattern);
    parsed.sourceFileName = extension.isEmpty() ? base : base + QLatin1Char('.') + extension;
    return parsed;
}

Status ConflictStore::preserve(const QByteArray &bytes, const QString &fileName, const QString &targetFolder) const
{
    const Result<QString> filed = file(bytes, fileName, targetFolder);
    if (!filed)
        return filed.failure();
    return Status::success();
}

// All checks come before the folder is made or anything is written, so a refused name or folder
// leaves the disk untouched.
Result<QString> ConflictStore::file(const QByteArray &bytes, const QString &fileName, const QString &targetFolder) const
{
    // The document name may come from a synced manifest: only its last
    // component names the copy, so the copy always lands in the target folder.
    const QString component = HistoryFolder::lastPathComponent(fileName);
    if (!HistoryFolder::isSafeComponent(component))
        return Failure{QCoreApplication::translate("ConflictStore", "The conflicting version could not be saved.")};
    // A synced conflicts folder that is a link out of the project is not ours to write.
    if (!PathGuard::isInside(m_projectPath, targetFolder))
        return Failure{QCoreApplication::translate("ConflictStore", "The conflicting version could not be saved.")};
    PrivateFolders::make(targetFolder);
    // The time has a resolution of one second, so the hash is what tells apart different versions
    // filed within the same second. The same bytes filed twice in that second get the same name.
    const QString name = conflictName(component, m_clock->now(), ContentHash::shortHex(bytes));
    const QString target = QDir(targetFolder).filePath(name);
    const Status written = AtomicFile::write(target, bytes);
    if (!written.ok())
        return Failure{QCoreApplication::translate("ConflictStore", "The conflicting version could not be saved: %1")
                           .arg(written.error())};
    return target;
}

// Meant to follow file: an id recorded before its copy exists would be dropped by the next call's
// cleanup. The whole list is read, changed and written back, and a null id records nothing.
void ConflictStore::recordOrigin(const QString &copyPath, const QUuid &documentID)
{
    if (documentID.isNull())
        return;
    const QFileInfo copy(copyPath);
    const QString folder = copy.absolutePath();
    // Only the folder's own list, never through a link that leads elsewhere.
    const QString list = QDir(folder).filePath(originsFileName);
    if (QFileInfo(list).isSymLink())
        return;
    QJsonObject origins = readConflictOrigins(folder);
    // Copies deleted since are dropped from the list.
    for (const QString &name : origins.keys())
        if (!QFileInfo::exists(QDir(folder).filePath(name)))
            origins.remove(name);
    // The key is the bare file name, as copies looks it up by the name of each folder entry. The
    // new entry goes in after the cleanup, so it is not checked itself.
    origins.insert(copy.fileName(), documentID.toString(QUuid::WithoutBraces).toUpper());
    (void)AtomicFile::write(list, QJsonDocument(origins).toJson(QJsonDocument::Compact));
}

// Newest first; copies of equal date keep the order of the folder listing. A folder that cannot be
// listed gives an empty result.
QList<ConflictCopy> ConflictStore::copies() const
{
    const auto children = HistoryFolder::children(directory());
    if (!children)
        return {};
    const QJsonObject origins = readConflictOrigins(directory());
    QList<ConflictCopy> result;
    for (const HistoryFolder::Child &child : *children) {
        // Also passes over the origins list itself and other files whose names lack the conflict
        // marker.
        const auto parsed = parse(child.name);
        if (!parsed)
            continue;
        ConflictCopy copy;
        copy.path = child.path;
        copy.sourceFileName = parsed->sourceFileName;
        // The time in the name comes first because syncing can change a file's modification time.
        // The distant past is the last resort and sorts such a copy to the end.
        copy.date = parsed->date.value_or(child.modified.value_or(HistoryFolder::distantPast()));
        copy.byteCount = child.byteCount;
        // A name with no entry, or an entry that is not a UUID, gives a null id, and documentID
        // stays unset.
        if (const QUuid origin(origins.value(child.name).toString()); !origin.isNull())
            copy.documentID = origin;
        result.append(copy);
    }
    std::stable_sort(result.begin(), result.end(),
                     [](const ConflictCopy &a, const ConflictCopy &b) { return a.date > b.date; });
    return result;
}

// Matches on the last path component, so copies of same-named documents from different folders
// come back together; documentID can tell them apart. Both sides are normalized because a file
// system or sync service may store accents decomposed.
QList<ConflictCopy> ConflictStore::copies(const QString &fileName) const
{
    const QString wanted = HistoryFolder::lastPathComponent(fileName).normalized(QString::NormalizationForm_C);
    QList<ConflictCopy> result;
    for (const ConflictCopy &copy : copies()) {
        if (copy.sourceFileName.normalized(QString::NormalizationForm_C) == wanted)
            result.append(copy);
    }
    return result;
}

std::optional<QString> ConflictStore::text(const QString &copyPath)
{
    const auto bytes = HistoryFolder::readFile(copyPath);
    if (!bytes)
        return std::nullopt;
    return TextDecoding::decode(*bytes);
}

void ConflictStore::remove(const QString &copyPath) const
{
    // Restricts deletion to files within the conflicts folder, so a stale or mistaken path cannot
    // remove a document elsewhere or a folder.
    if (!PathGuard::isInside(directory(), copyPath) || QFileInfo(copyPath).isDir())
        return;
    QFile::remove(copyPath);
}

void ConflictStore::deleteAll() const
{
    const QString folder = directory();
    const QFileInfo info(folder);
    // When the folder is a link, only the link goes. Removing recursively through it would delete
    // the files of the folder it points to.
    if (info.isSymLink()) {
        QFile::remove(folder);
        return;
    }
    QDir(folder).removeRecursively();
}

} // namespace velto
