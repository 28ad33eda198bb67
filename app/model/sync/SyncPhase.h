#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace velto {

// Whether the project is saved and in step: synced (since a moment, when
// known), saving (something is unsaved) or syncing (changes from
// elsewhere are arriving).
struct SyncPhase {
    enum class Kind { synced, saving, syncing };
    Kind kind = Kind::synced;
    std::optional<QDateTime> since; // synced only

    static SyncPhase synced(std::optional<QDateTime> since = std::nullopt) { return {Kind::synced, since}; }
    static SyncPhase saving() { return {Kind::saving, std::nullopt}; }
    static SyncPhase syncing() { return {Kind::syncing, std::nullopt}; }
    bool isSynced() const { return kind == Kind::synced; }

    friend bool operator==(const SyncPhase &a, const SyncPhase &b)
    {
        return a.kind == b.kind && (a.kind != Kind::synced || a.since == b.since);
    }
};

// What the cloud service's synchronisation of a linked project is doing.
struct ServerSyncActivity {
    int uploading = 0;
    int downloading = 0;
    bool connected = false;
    std::optional<QDateTime> lastSynced;
    std::optional<QString> lastError;
    friend bool operator==(const ServerSyncActivity &, const ServerSyncActivity &) = default;
};

} // namespace velto
