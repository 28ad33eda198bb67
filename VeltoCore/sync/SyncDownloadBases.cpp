#include "VeltoCore/sync/SyncDownloadBases.h"

#include "VeltoCore/sync/ServerSyncState.h"

#include <memory>

namespace velto::SyncDownloadBases {

void record(const QString &syncFolder, const QList<ServerProjectImporter::DownloadedDocument> &documents,
            const std::optional<ServerProjectImporter::DownloadedManifest> &manifest)
{
    if (documents.isEmpty() && !manifest)
        return;
    auto state = std::make_shared<ServerSyncState>(syncFolder);
    const ServerSyncState::SaveBatch batch(state);
    // A manifest the engine already agreed on is newer than a download.
    if (manifest && !state->manifestBase())
        state->recordManifestBase(manifest->bytes, manifest->rev);
    for (const ServerProjectImporter::DownloadedDocument &document : documents) {
        // A base the engine already agreed on is newer than a download.
        if (!state->hasDocument(document.path))
            state->recordBase(document.text, document.hash, document.path);
    }
}

} // namespace velto::SyncDownloadBases
