/*
 * Keeps one working copy on disk between two sides, a test's edits and the engine's callbacks. An
 * edit writes the file and then queues the change on the attached coordinator, while a text or
 * resource the engine hands over is written without queueing, so it does not go back as a local
 * change. A server manifest is the exception: while a local one is pending, the two are merged and
 * the result is queued again. Document and resource paths pass PathGuard before the disk is
 * touched. The free functions at the end build and read manifests for the tests.
 */
#include "HeadlessHost.h"

#include "VeltoCore/cloud/ServerHash.h"
#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/foundation/PrivateFolders.h"
#include "VeltoCore/foundation/PathGuard.h"
#include "VeltoCore/model/ProjectManifest.h"
#include "VeltoCore/sync/SyncManifestMerge.h"
#include "VeltoCore/sync/SyncTrash.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>

namespace velto::synctest {

namespace {

// No value means the file could not be opened; an empty file gives empty bytes, a difference
// lacksResourceFile depends on.
std::optional<QByteArray> readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// Walks depth first, a parent before its children. Each item adds an id, but only one with a file
// name adds a name, so the lists must not be paired by index: a folder without a file name that
// holds one document gives two ids and one name.
void collect(const QList<BinderItem> &items, QStringList &names, QStringList &ids)
{
    for (const BinderItem &item : items) {
        if (item.fileName)
            names.append(*item.fileName);
        ids.append(item.id.toString(QUuid::WithoutBraces).toUpper());
        collect(item.children, names, ids);
    }
}

} // namespace

// m_root is built from m_syncFolder because the parameter has been moved from by then, so
// m_syncFolder must stay declared before m_root.
HeadlessHost::HeadlessHost(QString syncFolder)
    : m_syncFolder(std::move(syncFolder)), m_root(QDir(m_syncFolder).filePath(QStringLiteral("Project")))
{
    // As an import makes it: private inside its private container.
    PrivateFolders::make(m_root);
}

std::optional<QByteArray> HeadlessHost::fileBytes(const QString &relative) const
{
    const Result<QString> path = PathGuard::confine(m_root, relative, PathGuard::Access::ReadFile);
    if (!path)
        return std::nullopt;
    return readFile(path.value());
}

QByteArray HeadlessHost::manifest() const
{
    return readFile(QDir(m_root).filePath(QStringLiteral("velto.json"))).value_or(QByteArray());
}

QStringList HeadlessHost::conflictFiles() const
{
    return QDir(QDir(m_root).filePath(QStringLiteral(".velto-conflicts"))).entryList(QDir::Files, QDir::Name);
}

// Shares the guarded write with server texts, so `adoptions` counts local edits too. Without a
// coordinator only the file changes.
void HeadlessHost::editDocument(const QString &relative, const QString &text)
{
    adoptRemoteText(text, relative);
    if (m_coordinator)
        m_coordinator->queueDocumentWrite(text, relative);
}

void HeadlessHost::createDocument(const QString &relative, const QString &text)
{
    adoptRemoteText(text, relative);
    if (m_coordinator)
        m_coordinator->queueDocumentCreate(text, relative);
}

// Queues nothing, since resourceDidChange stores the engine's bytes through here as well. A path
// that PathGuard refuses is left unwritten.
void HeadlessHost::writeResource(const QString &relative, const QByteArray &bytes)
{
    const Result<QString> path = PathGuard::prepareWrite(m_root, relative);
    if (path)
        (void)AtomicFile::write(path.value(), bytes);
}

bool HeadlessHost::lacksResourceFile(const QString &relative)
{
    // A resource file of zero bytes counts as present, because fileBytes still returns a value for
    // it.
    return itemFileNames(manifest()).contains(relative) && !fileBytes(relative);
}

QString HeadlessHost::binderFile()
{
    return QDir(m_root).filePath(QStringLiteral("velto.json"));
}

// Writes the file alone, so that a server manifest taken in with nothing pending is not queued as
// a local edit; editManifest adds the queueing.
void HeadlessHost::writeManifestFile(const QByteArray &manifest)
{
    (void)AtomicFile::write(QDir(m_root).filePath(QStringLiteral("velto.json")), manifest);
}

void HeadlessHost::editManifest(const QByteArray &manifest)
{
    writeManifestFile(manifest);
    if (m_coordinator)
        m_coordinator->queueManifest(manifest, {}, {}, {});
}

std::optional<QString> HeadlessHost::localText(const QString &relative)
{
    std::optional<QString> text;
    if (const std::optional<QByteArray> bytes = fileBytes(relative)) {
        QStringDecoder decoder(QStringDecoder::Utf8);
        text = decoder.decode(*bytes);
    }
    // The hook runs after the bytes are decoded, so whatever it writes is on disk but not in the
    // text returned here.
    if (afterLocalText)
        afterLocalText(relative);
    return text;
}

void HeadlessHost::adoptRemoteText(const QString &text, const QString &relative)
{
    // The engine never hands over a path that leaves the project; the host
    // checks again before it writes.
    const Result<QString> path = PathGuard::prepareWrite(m_root, relative);
    if (!path)
        return;
    ++adoptions;
    (void)AtomicFile::writeText(path.value(), text);
}

bool HeadlessHost::adoptRemoteTextIfCurrent(const QString &text, const QString &relative,
                                            const std::optional<QString> &expected)
{
    // The match must be exact: with "ab" on disk and "a" expected, this returns false and writes
    // nothing. An expected nullopt matches only when the file could not be read.
    if (localText(relative) != expected)
        return false;
    // A path held by a live session still gives true, though its file stays as it was.
    if (!liveHeld.contains(relative))
        adoptRemoteText(text, relative);
    return true;
}

void HeadlessHost::archiveConflict(const QString &text, const QString &relative)
{
    const Result<QString> folder = PathGuard::sideFolder(m_root, QStringLiteral(".velto-conflicts"));
    if (!folder)
        return;
    const QFileInfo name(relative);
    // "Draft/Chapter.md" becomes "Chapter", the local time, eight hash characters and ".md"; the
    // folder part is dropped. The hash keeps different texts archived within the same second
    // apart, while the same text in that second gets the same name again.
    const QString file = QStringLiteral("%1 %2 %3.%4")
                             .arg(name.completeBaseName(),
                                  QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HHmmss")),
                                  ServerHash::hex(text).left(8), name.suffix().isEmpty() ? QStringLiteral("md")
                                                                                           : name.suffix());
    ++conflictCopies;
    (void)AtomicFile::writeText(QDir(folder.value()).filePath(file), text);
}

void HeadlessHost::manifestDidChange(const QByteArray &manifest, qint64 rev,
                                     const std::shared_ptr<const ProjectManifest> &decoded)
{
    Q_UNUSED(rev);
    Q_UNUSED(decoded);
    ++manifestAdoptions;
    // Local changes still queued are merged in, never overwritten: against
    // the manifest last agreed with the server, as the program does.
    const bool pending = m_coordinator && m_coordinator->pendingOutbox() && m_coordinator->pendingOutbox()->manifestPending;
    // With nothing local waiting, the server's bytes replace the file unchanged.
    if (!pending) {
        writeManifestFile(manifest);
        return;
    }
    // The merge replaces what is queued, even when it equals the server's
    // manifest: the older local bytes must not be saved over it later.
    const std::optional<QByteArray> merged =
        mergeManifests(m_coordinator->monitor().state().manifestBase(), this->manifest(), manifest);
    // Writes the merge and queues it anew. If the merge gives no result, the server's manifest is
    // used instead.
    editManifest(merged.value_or(manifest));
}

void HeadlessHost::takeInManifest(const QByteArray &manifest, qint64 rev,
                                  const std::shared_ptr<const ProjectManifest> &decoded, SyncAnswer taken)
{
    if (!holdManifests)
        return ServerSyncHost::takeInManifest(manifest, rev, decoded, std::move(taken));
    // The answer is stored without being called, and the entry is added before manifestHeld runs,
    // so the callback finds it last in the list. The revision and the decoded manifest are not
    // kept.
    heldManifests.append({manifest, std::move(taken)});
    if (manifestHeld)
        manifestHeld();
}

std::optional<QByteArray> HeadlessHost::mergeManifest(const std::optional<QByteArray> &base, const QByteArray &local,
                                                      const QByteArray &remote)
{
    return mergeManifests(base, local, remote);
}

// Static and free of host state, because the closure from manifestMerger may run it off the
// engine's thread on its own copies.
std::optional<QByteArray> HeadlessHost::mergeManifests(const std::optional<QByteArray> &base, const QByteArray &local,
                                                       const QByteArray &remote)
{
    return SyncManifestMerge::merge(base, local, remote);
}

void HeadlessHost::resourceDidChange(const QString &relative, const std::optional<QByteArray> &bytes, bool deleted)
{
    if (!deleted) {
        if (bytes)
            writeResource(relative, *bytes);
        return;
    }
    // Recorded before the path is checked, so the list shows deletions asked for, even where no
    // file was removed.
    resourceDeletions.append(relative);
    const Result<QString> path = PathGuard::confine(m_root, relative, PathGuard::Access::ReadFile);
    if (!path)
        return;
    // Large files go into the trash beside the project, not away.
    if (QFileInfo(path.value()).size() >= SyncTrash::archiveThreshold && SyncTrash::moveToTrash(path.value(), m_syncFolder))
        return;
    // Reached by files below the threshold, and by larger ones that could not be moved to the
    // trash.
    QFile::remove(path.value());
}

QJsonObject documentItem(const QString &id, const QString &title, const QString &fileName)
{
    return QJsonObject{{"id", id}, {"title", title}, {"isFolder", false}, {"fileName", fileName}, {"children", QJsonArray()}};
}

QByteArray manifestWith(const QJsonArray &items, const QString &title)
{
    // Decoding and encoding again gives the bytes the model itself would write. Items the model
    // refuses come out as plain JSON, so a test can still build such a manifest.
    const Result<ProjectManifest> decoded =
        ProjectManifest::decode(QJsonObject{{"title", title}, {"items", items}});
    if (!decoded)
        return QJsonDocument(QJsonObject{{"title", title}, {"items", items}}).toJson();
    return decoded->encode().value();
}

QStringList itemFileNames(const QByteArray &manifest)
{
    QStringList names;
    QStringList ids;
    if (const Result<ProjectManifest> decoded = ProjectManifest::decode(manifest))
        collect(decoded->items, names, ids);
    return names;
}

QStringList itemTitles(const QByteArray &manifest)
{
    QStringList titles;
    if (const Result<ProjectManifest> decoded = ProjectManifest::decode(manifest)) {
        QList<BinderItem> walk = decoded->items;
        while (!walk.isEmpty()) {
            const BinderItem item = walk.takeFirst();
            titles.append(item.title);
            // Putting the children in front of the rest keeps the order of collect: for A holding
            // B and C, followed by D, the list after A is B, C, D.
            walk = item.children + walk;
        }
    }
    return titles;
}

QStringList itemIDs(const QByteArray &manifest)
{
    QStringList names;
    QStringList ids;
    if (const Result<ProjectManifest> decoded = ProjectManifest::decode(manifest))
        collect(decoded->items, names, ids);
    return ids;
}

} // namespace velto::synctest
