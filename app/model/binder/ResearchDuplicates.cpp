/*
 * Answers whether given bytes are already held by a resource in the Research folder. The
 * constructor lists the files with their sizes but hashes nothing; duplicateOfFile and
 * duplicateOfData give find a size and a way to get the digest, and find hashes only where sizes
 * agree. The digests stay in m_entries for later lookups.
 */
#include "app/model/binder/ResearchDuplicates.h"

#include "app/model/project/ProjectModel.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace velto {

ResearchDuplicates::ResearchDuplicates(const ProjectModel &model) : m_entries(collectEntries(model)) {}

QList<ResearchDuplicates::Entry> ResearchDuplicates::collectEntries(const ProjectModel &model)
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
        break;
    }
    return entries;
}

std::optional<QByteArray> ResearchDuplicates::digestOf(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    while (!file.atEnd()) {
        const QByteArray chunk = file.read(1 << 20);
        // An empty chunk together with an error means the read failed; giving up here avoids a
        // digest of only the first part of the file. A 2.5 MiB file takes three reads.
        if (chunk.isEmpty() && file.error() != QFileDevice::NoError)
            return std::nullopt;
        hash.addData(chunk);
    }
    return hash.result();
}

template <typename Digest>
std::optional<BinderItem> ResearchDuplicates::find(qint64 size, Digest &&digestOfCandidate)
{
    std::optional<QByteArray> digest;
    for (Entry &entry : m_entries) {
        if (entry.size != size)
            continue;
        // With entries of 10, 20 and 20 bytes and a candidate of 20, the candidate is hashed at
        // the second entry and its digest is reused for the third.
        if (!digest) {
            digest = digestOfCandidate();
            if (!digest)
                return std::nullopt;
        }
        // A failed read is stored as an empty digest, which matches no real one and keeps the file
        // from being read again on the next lookup.
        if (!entry.digest)
            entry.digest = digestOf(entry.path).value_or(QByteArray());
        if (*entry.digest == *digest)
            return entry.item;
    }
    return std::nullopt;
}

std::optional<BinderItem> ResearchDuplicates::duplicateOfFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt;
    return find(info.size(), [&path] { return digestOf(path); });
}

std::optional<BinderItem> ResearchDuplicates::duplicateOfData(const QByteArray &data)
{
    return find(data.size(), [&data]() -> std::optional<QByteArray> {
        return QCryptographicHash::hash(data, QCryptographicHash::Sha256);
    });
}

void ResearchDuplicates::add(const BinderItem &item, const QString &path)
{
    const QFileInfo info(path);
    if (info.isFile())
        m_entries.append({item, path, info.size(), std::nullopt});
}

} // namespace velto
