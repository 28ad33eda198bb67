#include "app/model/binder/ResearchDuplicates.h"

#include "app/model/project/ProjectModel.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace velto {

ResearchDuplicates::ResearchDuplicates(const ProjectModel &model)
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

std::optional<QByteArray> ResearchDuplicates::digestOf(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    while (!file.atEnd()) {
        const QByteArray chunk = file.read(1 << 20);
        if (chunk.isEmpty() && file.error() != QFileDevice::NoError)
            return std::nullopt;
        hash.addData(chunk);
    }
    return hash.result();
}

std::optional<BinderItem> ResearchDuplicates::duplicateOfFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt;
    std::optional<QByteArray> digest;
    for (Entry &entry : m_entries) {
        if (entry.size != info.size())
            continue;
        if (!digest) {
            digest = digestOf(path);
            if (!digest)
                return std::nullopt;
        }
        if (!entry.digest)
            entry.digest = digestOf(entry.path).value_or(QByteArray());
        if (*entry.digest == *digest)
            return entry.item;
    }
    return std::nullopt;
}

void ResearchDuplicates::add(const BinderItem &item, const QString &path)
{
    const QFileInfo info(path);
    if (info.isFile())
        m_entries.append({item, path, info.size(), std::nullopt});
}

} // namespace velto
