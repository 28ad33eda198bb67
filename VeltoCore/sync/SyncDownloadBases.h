#pragma once

#include "VeltoCore/cloud/ServerProjectImporter.h"

#include <QList>
#include <QString>

#include <optional>

// A working copy just downloaded shares every downloaded text with the
// server: those texts are recorded as the documents' merge bases in its
// sync folder, so that edits made before the first sync reaches the server
// are merged against what was downloaded, never against nothing. The
// downloaded manifest, written into the working copy as it came, is
// recorded as the one agreed at its revision: the first sync then finds
// the binder taken in already, and does not take the same binder in again
// over the changes the opening made to it. Blocks on the disk: run it where
// the download ran, before any coordinator of the folder exists.
namespace velto::SyncDownloadBases {

void record(const QString &syncFolder, const QList<ServerProjectImporter::DownloadedDocument> &documents,
            const std::optional<ServerProjectImporter::DownloadedManifest> &manifest = std::nullopt);

} // namespace velto::SyncDownloadBases
