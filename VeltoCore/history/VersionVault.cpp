/*
 * Stores dated whole-file copies and decides at each save whether to skip, replace or add one. The
 * file name of a copy carries its date and a short content hash, so the folder listing is the only
 * index. record ties the parts together: it finds the folder, lists the copies newest first,
 * compares with the newest, writes the new copy and only then deletes old ones.
 */
#include "VeltoCore/history/VersionVault.h"

#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/foundation/Clock.h"
#include "VeltoCore/foundation/Dates.h"
#include "VeltoCore/foundation/PathGuard.h"
#include "VeltoCore/foundation/PrivateFolders.h"
#include "VeltoCore/foundation/Regex.h"
#include "VeltoCore/history/ContentHash.h"
#include "VeltoCore/history/HistoryFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace velto {

namespace {

const QString namePattern = QStringLiteral("yyyy-MM-dd HHmmss");

// The sort is stable, so entries with equal dates keep their order. record relies on this to keep
// its new copy ahead of an older one with the same date.
QList<VersionEntry> sortedNewestFirst(QList<VersionEntry> entries)
{
    std::stable_sort(entries.begin(), entries.end(),
                     [](const VersionEntry &a, const VersionEntry &b) { return a.date > b.date; });
    return entries;
}

// Leaves alone files whose names the vault would not write, and real folders. A link to a folder
// does pass, and then the link is removed, not its target.
void removeOwnCopy(const QString &path)
{
    const QFileInfo info(path);
    if (!VersionVault::isVaultName(info.fileName()))
        return;
    if (info.isDir() && !info.isSymLink())
        return;
    QFile::remove(path);
}

} // namespace

// Uses the same fields as operator==, so equal entries hash alike.
size_t qHash(const VersionEntry &entry, size_t seed)
{
    return qHashMulti(seed, entry.path, entry.date, entry.byteCount);
}

VersionVault::VersionVault(QString projectPath) : VersionVault(std::move(projectPath), Clock::system()) {}

// Keeps just the address of the clock, which must outlive the vault.
VersionVault::VersionVault(QString projectPath, const Clock &clock)
    : m_projectPath(std::move(projectPath)), m_clock(&clock)
{
}

QString VersionVault::directory() const
{
    return QDir(m_projectPath).filePath(QStringLiteral(".velto-history"));
}

// Just the last path component counts, so "drafts/a.md" and "notes/a.md" share one history folder.
std::optional<QString> VersionVault::directory(const QString &fileName) const
{
    const QString component = HistoryFolder::lastPathComponent(fileName);
    if (!HistoryFolder::isSafeComponent(component))
        return std::nullopt;
    return QDir(directory()).filePath(component);
}

// The result has to match isVaultName, which wants six lowercase hex digits as the hash; otherwise
// removeOwnCopy would never delete the copy.
QString VersionVault::versionFileName(const QDateTime &date, const QString &hash, const QString &extension)
{
    QString name = Dates::formatFixed(date, namePattern) + QLatin1Char(' ') + hash;
    if (!extension.isEmpty())
        name += QLatin1Char('.') + extension;
    return name;
}

// The date pattern itself contains a space, so the first two words together form the date.
std::optional<QDateTime> VersionVault::dateFromName(const QString &name)
{
    const QStringList pieces = HistoryFolder::withoutExtension(name).split(QLatin1Char(' '));
    if (pieces.size() < 2)
        return std::nullopt;
    return Dates::parseFixed(pieces[0] + QLatin1Char(' ') + pieces[1], namePattern);
}

bool VersionVault::isVaultName(const QString &name)
{
    static const Regex pattern(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{6} [0-9a-f]{6}(\\.[^/]*)?$"));
    Q_ASSERT(pattern.isValid());
    return pattern.matchesEntirely(name);
}

// The second test matters when the history folder is itself a link that leads out of the project.
bool VersionVault::insideVault(const QString &path) const
{
    return PathGuard::isInside(directory(), path) && PathGuard::isInside(m_projectPath, path);
}

QList<VersionEntry> VersionVault::versions(const QString &fileName) const
{
    const auto folder = directory(fileName);
    if (!folder)
        return {};
    const auto children = HistoryFolder::children(*folder);
    if (!children)
        return {};
    QList<VersionEntry> entries;
    entries.reserve(children->size());
    for (const HistoryFolder::Child &child : *children) {
        VersionEntry entry;
        entry.path = child.path;
        // A file with another kind of name is still listed, dated by its modification time, or as
        // very old when that is unknown.
        if (auto date = dateFromName(child.name))
            entry.date = *date;
        else
            entry.date = child.modified.value_or(HistoryFolder::distantPast());
        entry.byteCount = child.byteCount;
        entries.append(entry);
    }
    return sortedNewestFirst(entries);
}

std::optional<QByteArray> VersionVault::data(const VersionEntry &entry)
{
    return HistoryFolder::readFile(entry.path);
}

void VersionVault::record(const QByteArray &bytes, const QString &fileName) const
{
    const auto folder = directory(fileName);
    if (!folder)
        return;
    // A history folder that is a link leading out of the project is not ours to write.
    if (!PathGuard::isInside(m_projectPath, *folder))
        return;
    PrivateFolders::make(*folder);

    const QString hash = ContentHash::shortHex(bytes);
    QList<VersionEntry> listed = versions(fileName);
    const QDateTime now = m_clock->now();
    std::optional<VersionEntry> replaced;

    if (!listed.isEmpty()) {
        const VersionEntry &newest = listed.first();
        const QString newestName = QFileInfo(newest.path).fileName();
        const QString hashWord = HistoryFolder::withoutExtension(newestName).split(QLatin1Char(' ')).last();
        // Size and hash are cheap tests from the listing; the bytes are then compared in full,
        // because different contents can share a short hash.
        if (newest.byteCount == bytes.size() && hashWord == hash) {
            const auto old = data(newest);
            if (old && *old == bytes)
                return;
        }
        const qint64 age = newest.date.secsTo(now);
        // With a newest copy of 1000 bytes, a save of 800 inside the window replaces it, while one
        // of 799 adds a copy. The replacement gets the current time, so the window starts afresh
        // with each save.
        if (age < coalesceWindowSeconds && bytes.size() + sizeToleranceBytes >= newest.byteCount) {
            replaced = newest;
            listed.removeFirst();
        }
    }

    QString extension = HistoryFolder::extension(HistoryFolder::lastPathComponent(fileName));
    if (extension.isEmpty())
        extension = QStringLiteral("md");
    const QString target = QDir(*folder).filePath(versionFileName(now, hash, extension));
    // The old copy is deleted after the new one is written, so a failed write loses nothing.
    if (!AtomicFile::write(target, bytes).ok())
        return;

    // Equal paths mean the write has already replaced the old copy; removing it would delete the
    // new one.
    if (replaced && replaced->path != target)
        removeOwnCopy(replaced->path);

    QList<VersionEntry> all;
    all.append(VersionEntry{target, now, bytes.size()});
    all.append(listed);
    all = sortedNewestFirst(all);
    // Files with foreign names take up places in this count, but removeOwnCopy leaves them on
    // disk.
    for (qsizetype i = keepPerFile; i < all.size(); ++i)
        removeOwnCopy(all[i].path);
}

void VersionVault::remove(const VersionEntry &entry) const
{
    if (!insideVault(entry.path))
        return;
    QFile::remove(entry.path);
}

void VersionVault::deleteAll(const QString &fileName) const
{
    const auto folder = directory(fileName);
    if (!folder || !insideVault(*folder))
        return;
    const QFileInfo info(*folder);
    // For a link just the link goes; removing recursively through it would empty the folder it
    // points to.
    if (info.isSymLink()) {
        QFile::remove(*folder);
        return;
    }
    QDir(*folder).removeRecursively();
}

} // namespace velto
