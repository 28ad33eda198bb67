#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

// The local sync phase of an open project as the program shows it, and
// whether a cloud drive is moving any of its files right now.
namespace velto {

struct SyncPhase {
    // notSaved: a save failed and is being tried again; waitingForDisk: a
    // save has waited seconds for a disk that does not answer.
    enum class Kind { synced, saving, syncing, notSaved, waitingForDisk };

    Kind kind = Kind::synced;
    std::optional<QDateTime> since; // synced: in step since then

    static SyncPhase synced(std::optional<QDateTime> since = std::nullopt) { return {Kind::synced, std::move(since)}; }
    static SyncPhase saving() { return {Kind::saving, std::nullopt}; }
    static SyncPhase syncing() { return {Kind::syncing, std::nullopt}; }
    static SyncPhase notSaved() { return {Kind::notSaved, std::nullopt}; }
    static SyncPhase waitingForDisk() { return {Kind::waitingForDisk, std::nullopt}; }

    friend bool operator==(const SyncPhase &, const SyncPhase &) = default;

    bool isBusy() const { return kind != Kind::synced; }
    // The symbol of the phase, by the program's symbol names (the panels
    // map each to a theme icon).
    QString symbolName() const
    {
        switch (kind) {
        case Kind::synced:
            return QStringLiteral("checkmark.icloud");
        case Kind::saving:
            return QStringLiteral("ellipsis.circle");
        case Kind::syncing:
            return QStringLiteral("arrow.triangle.2.circlepath");
        case Kind::notSaved:
            return QStringLiteral("exclamationmark.triangle");
        case Kind::waitingForDisk:
            return QStringLiteral("hourglass");
        }
        return QStringLiteral("checkmark.icloud");
    }
};

namespace SyncStatusProbe {

// Whether a cloud drive is uploading or downloading any of the files.
// Linux has no shared notion of a cloud-drive item's transfer state, so
// no file is ever reported as moving.
inline bool anyTransferring(const QStringList &files)
{
    Q_UNUSED(files);
    return false;
}

} // namespace SyncStatusProbe

} // namespace velto
