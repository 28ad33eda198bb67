#pragma once

#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/project/ProjectTypes.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QUuid>

// The per-project file of document summaries kept in the user's caches
// folder, and the steps of the background pass that fills it. Free
// functions without access to the model: they run on worker threads.
namespace velto::DocumentSummaryCache {

// The cache file of a project folder inside `cachesRoot` (the folder that
// holds "Velto Writer"): named by the SHA-256 of the standardised path.
QString cacheFilePath(const QString &cachesRoot, const QString &projectFolder);

// The summaries of a cache file; empty when it is missing, unreadable, of
// another version or malformed. Keys that are not identifiers are skipped.
IdTable<PersistedDocumentSummary> read(const QString &path);
// Writes the summaries atomically, creating the folder; failures are
// dropped (the next save tries again).
void write(const IdTable<PersistedDocumentSummary> &entries, const QString &path);

// The summary of one document file: the cached one when the file's date and
// size still match (the file is not read), else a fresh one; nothing when
// the file is missing, not a regular file or unreadable.
std::optional<PersistedDocumentSummary> summarize(const DocumentSummaryTarget &target);
QList<DocumentSummaryResult> summarizeBatch(const QList<DocumentSummaryTarget> &targets);

} // namespace velto::DocumentSummaryCache
