#pragma once

#include "VeltoCore/model/ProjectManifest.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

// The part of taking the server's binder in that runs off the window's
// thread when this window still has a binder of its own queued for the
// server: the queued binder (as "velto.json" holds it) is read and merged
// with the server's against the binder last agreed, and the result decoded,
// so the window only adopts a finished binder.
namespace velto::ServerManifestTakeIn {

struct Merged {
    QByteArray bytes;
    // The bytes decoded; null when they do not decode.
    std::shared_ptr<const ProjectManifest> decoded;
    // False when the local binder could not be read or merged: the bytes
    // are then the server's own, taken as they are.
    bool merged = false;
};

// Reads the local binder from `manifestPath` and merges `remote` into it
// (SyncManifestMerge). `remoteDecoded`, when given, is `remote` decoded
// already, used when no merge is made.
Merged mergeWithLocal(const QString &manifestPath, const std::optional<QByteArray> &base, const QByteArray &remote,
                      const std::shared_ptr<const ProjectManifest> &remoteDecoded);

} // namespace velto::ServerManifestTakeIn
