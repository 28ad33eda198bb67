#pragma once

#include "VeltoCore/cloud/ServerProjectImporter.h"

#include <QList>
#include <QString>

// A working copy just downloaded shares every downloaded text with the
// server: those texts are recorded as the documents' merge bases in its
// sync folder, so that edits made before the first sync reaches the server
// are merged against what was downloaded, never against nothing. Blocks on
// the disk: run it where the download ran, before any coordinator of the
// folder exists.
namespace velto::SyncDownloadBases {

void record(const QString &syncFolder, const QList<ServerProjectImporter::DownloadedDocument> &documents);

} // namespace velto::SyncDownloadBases
