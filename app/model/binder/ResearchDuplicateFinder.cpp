/*
 * Looks up research files by content in a list of entries gathered once from the model. Both
 * duplicate queries go through find, which compares sizes first and digests second and keeps the
 * digests it computes in m_entries, so even a lookup changes the object. A file filed after
 * construction has to be passed to add to be found.
 */
#include "app/model/binder/ResearchDuplicateFinder.h"

#include "VeltoCore/history/ContentHash.h"
#include "app/model/project/ProjectModel.h"

#include <QFile>
#include <QFileInfo>

namespace velto {

ResearchDuplicateFinder::ResearchDuplicateFinder(const ProjectModel &model) : m_entries(collectEntries(model)) {}

QList<ResearchDuplicateFinder::Entry> ResearchDuplicateFinder::collectEntries(const ProjectModel &model)
{
    QList<Entry> entries;
    for (const BinderItem &top : model.root().children) {
        if (!top.isFolder || !top.isResearchFolder())
            continue;
        top.forEachDescendant([&](const BinderItem &item) {
            if (item.isFolder || !item.isResource)
                return;
            const QString path = model.fileURL(item);
            const QFileInfo info(path);
            if (!path.isEmpty() && info.isFile())
                entries.append({item, path, info.size(), std::nullopt});
        });
        // Only the first research folder at the top level counts; a second one is not searched.
        break;
    }
    return entries;
}

std::optional<QByteArray> ResearchDuplicateFinder::digestOf(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // In chunks of 1 MiB, so a large file is never held whole.
    return ContentHash::sha256(file, 1 << 20);
}

template <typename Digest>
std::optional<BinderItem> ResearchDuplicateFinder::find(qint64 size, Digest &&digestOfCandidate)
{
    std::optional<QByteArray> digest;
    for (Entry &entry : m_entries) {
        if (entry.size != size)
            continue;
        // The candidate is hashed at the first entry of equal size, so a file whose size matches
        // no entry is never read. When it cannot be read, nothing can be compared and the search
        // ends.
        if (!digest) {
            digest = digestOfCandidate();
            if (!digest)
                return std::nullopt;
        }
        // An unreadable entry gets an empty digest: it is not tried again, and it cannot equal a
        // SHA-256 digest, which has 32 bytes.
        if (!entry.digest)
            entry.digest = digestOf(entry.path).value_or(QByteArray());
        if (*entry.digest == *digest)
            return entry.item;
    }
    return std::nullopt;
}

std::optional<BinderItem> ResearchDuplicateFinder::duplicateOfFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt;
    return find(info.size(), [&path] { return digestOf(path); });
}

std::optional<BinderItem> ResearchDuplicateFinder::duplicateOfData(const QByteArray &data)
{
    return find(data.size(), [&data]() -> std::optional<QByteArray> {
        return ContentHash::sha256(data);
    });
}

void ResearchDuplicateFinder::add(const BinderItem &item, const QString &path)
{
    const QFileInfo info(path);
    if (info.isFile())
        m_entries.append({item, path, info.size(), std::nullopt});
}

} // namespace velto
