/*
 * Stores project lists as JSON files in one folder, beside a file "last" that holds the key of the
 * latest write. Writing drops the owner tokens, saves the list, then records the key; reading
 * without a key looks it up in "last" and then goes on as if it had been given. The one field is
 * the folder path, so each call works from the disk.
 */
#include "VeltoCore/cloud/CloudProjectCache.h"

#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/foundation/BoundedRead.h"

#include <QDir>
#include <QStandardPaths>

namespace velto {

namespace {

constexpr qint64 longestCacheFile = 64 * 1024 * 1024;

} // namespace

CloudProjectCache::CloudProjectCache(QString folder) : m_folder(std::move(folder)) {}

QString CloudProjectCache::defaultFolder()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty())
        return {};
    return QDir(data).filePath(QStringLiteral("Velto/CloudProjects"));
}

QString CloudProjectCache::directory() const
{
    const QString folder = m_folder.isEmpty() ? defaultFolder() : m_folder;
    if (!folder.isEmpty())
        QDir().mkpath(folder);
    return folder;
}

QString CloudProjectCache::escapeKey(const QString &key)
{
    QString escaped;
    // Walks whole code points, so a surrogate pair gives one escape: U+1F600 becomes "%1F600". "%"
    // is not plain either, so a literal "%2E" comes out as "%252E".
    for (const char32_t scalar : key.toUcs4()) {
        const bool plain = (scalar >= U'a' && scalar <= U'z') || (scalar >= U'A' && scalar <= U'Z')
                           || (scalar >= U'0' && scalar <= U'9') || scalar == U'_' || scalar == U'-';
        if (plain)
            escaped += QChar(char16_t(scalar));
        else
            escaped += u'%' + QStringLiteral("%1").arg(uint(scalar), 2, 16, QChar(u'0')).toUpper();
    }
    return escaped;
}

QString CloudProjectCache::fileName(const QString &key)
{
    const QString escaped = escapeKey(key);
    return (escaped.isEmpty() ? QStringLiteral("account") : escaped) + QStringLiteral(".json");
}

std::optional<QList<CloudProjectSummary>> CloudProjectCache::read(const std::optional<QString> &key) const
{
    const QString folder = directory();
    if (folder.isEmpty())
        return std::nullopt;
    const QDir dir(folder);
    QString accountKey;
    // A given but empty key is still a key and selects "account.json"; an absent one consults
    // "last".
    if (key) {
        accountKey = *key;
    } else {
        const auto last = BoundedRead::bytes(dir.filePath(QStringLiteral("last")), 4096);
        if (!last)
            return std::nullopt;
        accountKey = QString::fromUtf8(*last);
    }
    // "last" holds the key unescaped. Escaping happens here, so "../x" would name
    // "%2E%2E%2Fx.json" directly in the folder.
    const auto bytes = BoundedRead::bytes(dir.filePath(fileName(accountKey)), longestCacheFile);
    if (!bytes)
        return std::nullopt;
    return CloudProjects::decodeList(*bytes);
}

void CloudProjectCache::write(const QList<CloudProjectSummary> &projects, const QString &key) const
{
    const QString folder = directory();
    if (folder.isEmpty())
        return;
    QList<CloudProjectSummary> withoutKeys = projects;
    // Clears the copy; the caller's list keeps its tokens.
    for (CloudProjectSummary &summary : withoutKeys)
        summary.ownerToken.clear();
    const QDir dir(folder);
    (void)AtomicFile::write(dir.filePath(fileName(key)), CloudProjects::encodeList(withoutKeys));
    (void)AtomicFile::write(dir.filePath(QStringLiteral("last")), key.toUtf8());
}

void CloudProjectCache::remove() const
{
    // Resolved without directory(), which would create the folder just to delete it.
    const QString folder = m_folder.isEmpty() ? defaultFolder() : m_folder;
    if (!folder.isEmpty())
        QDir(folder).removeRecursively();
}

} // namespace velto
