#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

// The local sync phase of an open project as the program shows it, and
// whether a cloud drive is moving any of its files right now.
namespace velto {

struct SyncPhase {
    enum class Kind { synced, saving, syncing };

    Kind kind = Kind::synced;
    std::optional<QDateTime> since; // synced: in step since then

    static SyncPhase synced(std::optional<QDateTime> since = std::nullopt) { return {Kind::synced, std::move(since)}; }
    static SyncPhase saving() { return {Kind::saving, std::nullopt}; }
    static SyncPhase syncing() { return {Kind::syncing, std::nullopt}; }

    friend bool operator==(const SyncPhase &, const SyncPhase &) = default;

    bool isBusy() const { return kind != Kind::synced; }
    // The icon theme name of the phase.
    QString symbolName() const;
};

namespace SyncStatusProbe {

// Whether a cloud drive is uploading or downloading any of the files.
// Linux has no shared notion of a cloud-drive item's transfer state, so
// no file is ever reported as moving.
bool anyTransferring(const QStringList &files);

} // namespace SyncStatusProbe

} // namespace velto
