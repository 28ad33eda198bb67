/*
 * Runs the line merge whatever the path, and falls back to the entry merge only when that yields
 * nothing.
 */
#include "VeltoCore/text/bibliography/DocumentMerge.h"

#include "VeltoCore/history/ThreeWayMerge.h"
#include "VeltoCore/text/bibliography/BibMerge.h"

namespace velto::DocumentMerge {

std::optional<QString> merge(const QString &base, const QString &local, const QString &remote,
                             const std::optional<QString> &path)
{
    if (std::optional<QString> merged = ThreeWayMerge::merge(base, local, remote))
        return merged;
    // Without a path the file type is unknown, so no fallback is tried.
    if (!path || !BibMerge::isBibPath(*path))
        return std::nullopt;
    return BibMerge::merge(base, local, remote);
}

} // namespace velto::DocumentMerge
