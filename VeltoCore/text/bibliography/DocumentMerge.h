#pragma once

#include <QString>
#include <optional>

// Merging a document changed in two places since a common base: by lines
// first, and for a ".bib" file that the line merge cannot reconcile, entry by
// entry. Nothing means the caller keeps its own conflict handling.
namespace velto::DocumentMerge {

std::optional<QString> merge(const QString &base, const QString &local, const QString &remote,
                             const std::optional<QString> &path = std::nullopt);

} // namespace velto::DocumentMerge
