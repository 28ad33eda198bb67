#pragma once

#include "VeltoCore/mcp/WorkspaceFiles.h"
#include "VeltoCore/model/ProjectManifest.h"

#include <QHash>
#include <QString>

#include <mutex>
#include <optional>

namespace velto {

// Decoded manifests of a workspace's projects, kept while their files stay
// the same file in the same state (device, inode, size, modification and
// change times): a request that finds "velto.json" as it was last time takes
// the manifest decoded then, and any write, rename or touch of the file
// makes the next request decode it afresh. File times are coarse (a tick of
// the kernel's clock, up to seconds on some file systems), so a file changed
// within the last two seconds is never kept: a same-size rewrite in the same
// tick could not be told apart. Safe to share between threads.
class ManifestCache {
public:
    std::optional<ProjectManifest> find(const QString &path, const WorkspaceFiles::FileIdentity &identity) const;
    void store(const QString &path, const WorkspaceFiles::FileIdentity &identity, const ProjectManifest &manifest);

private:
    struct Cached {
        WorkspaceFiles::FileIdentity identity;
        ProjectManifest manifest;
    };
    // A workspace serves a few projects; past this many the cache starts over.
    static constexpr qsizetype capacity = 32;
    static constexpr qint64 settledNanoseconds = qint64(2) * 1000 * 1000 * 1000;

    mutable std::mutex m_mutex;
    QHash<QString, Cached> m_entries;
};

} // namespace velto
