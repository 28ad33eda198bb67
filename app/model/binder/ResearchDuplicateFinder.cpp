#include "app/model/binder/ResearchDuplicateFinder.h"

#include "VeltoCore/history/ContentHash.h"
#include "app/model/project/ProjectModel.h"

#include <QFile>
#include <QFileInfo>

namespace velto {

ResearchDuplicateFinder::ResearchDuplicateFinder(const ProjectModel &model)
{
    for (const BinderItem &top : model.root().children) {
        if (!top.isFolder || !top.isResearchFolder())
            continue;
        for (const auto &[item, depth] : top.flattened(0)) {
            if (item.isFolder || !item.isResource)
                continue;
            const QString path = model.fileURL(item);
            const QFileInfo info(path);
            if (!path.isEmpty() && info.isFile())
                m_entries.append({item, path, info.size(), std::nullopt});
        }
        break;
    }
}

std::optional<QByteArray> ResearchDuplicateFinder::digestOf(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // In chunks of 1 MiB, so a large file is never held whole.
    return ContentHash::sha256(file, 1 << 20);
}

std::optional<BinderItem> ResearchDuplicateFinder::firstWithDigest(
    qint64 size, const std::function<std::optional<QByteArray>()> &digestOfCandidate)
{
    std::optional<QByteArray> digest;
    for (Entry &entry : m_entries) {
        if (entry.size != size)
            continue;
        if (!digest) {
            digest = digestOfCandidate();
            if (!digest)
                return std::nullopt;
        }
        // An entry file that cannot be opened equals nothing and is tried
        // again next time.
        if (!entry.digest)
            entry.digest = digestOf(entry.path);
        if (entry.digest && *entry.digest == *digest)
            return entry.item;
    }
    return std::nullopt;
}

std::optional<BinderItem> ResearchDuplicateFinder::duplicateOfFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt;
    return firstWithDigest(info.size(), [&path] { return digestOf(path); });
}

std::optional<BinderItem> ResearchDuplicateFinder::duplicateOfData(const QByteArray &data)
{
    return firstWithDigest(data.size(), [&data] {
        return std::optional<QByteArray>(ContentHash::sha256(data));
    });
}

void ResearchDuplicateFinder::add(const BinderItem &item, const QString &path)
{
    const QFileInfo info(path);
    if (info.isFile())
        m_entries.append({item, path, info.size(), std::nullopt});
}

} // namespace velto
