#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>

#include <algorithm>
#include <cmath>
#include <optional>

// What to do when a copy of a document that changed elsewhere meets the
// local one: a file changed on disk under an open document (a cloud-drive
// download, another device, the program's own write coming back), or a
// server copy the sync monitor fetched. Digests are compared byte for byte;
// their kind is the caller's (content hashes, or the bytes of hash texts).
// Header-only, like the phase: the program's document storage uses these
// rules without linking the sync engine.
namespace velto {

enum class SyncDecision {
    ignoreEcho,                 // the copy is what the document already knows
    rejectStaleAndReassert,     // a state this device already superseded: write the current text again
    preserveOldCopyAndReassert, // older than this device's last write: keep it as a version, write again
    adoptRemote,                // a genuine outside change, no unsaved edits: take it
    mergeWithLocal,             // a genuine outside change while edits are unsaved: merge
};

namespace SyncDecisions {

// The first rule that applies wins: equal digests (both absent counts as
// equal); a digest seen before (absent counts as empty); a copy dated
// earlier than the last write less the tolerance; then dirty or not.
inline SyncDecision decide(const std::optional<QByteArray> &incoming, const std::optional<QByteArray> &lastKnown,
                           const QList<QByteArray> &seen, bool dirty, double toleranceSeconds,
                           const std::optional<QDateTime> &incomingDate,
                           const std::optional<QDateTime> &lastWriteDate)
{
    if (incoming == lastKnown)
        return SyncDecision::ignoreEcho;
    if (seen.contains(incoming.value_or(QByteArray())))
        return SyncDecision::rejectStaleAndReassert;
    if (incomingDate && lastWriteDate) {
        const qint64 toleranceMs = qint64(std::llround(toleranceSeconds * 1000.0));
        if (*incomingDate < lastWriteDate->addMSecs(-toleranceMs))
            return SyncDecision::preserveOldCopyAndReassert;
    }
    return dirty ? SyncDecision::mergeWithLocal : SyncDecision::adoptRemote;
}

} // namespace SyncDecisions

// How long a sync loop waits before its next sweep: 2 s after a sweep
// that found work, doubling with each quiet sweep up to 30 s, or 90 s
// while a live change channel is up.
namespace SweepCadence {

inline constexpr double fastSeconds = 2;
inline constexpr double disconnectedCeilingSeconds = 30;
inline constexpr double connectedCeilingSeconds = 90;

inline double interval(qint64 idleSweeps, bool connected)
{
    if (idleSweeps <= 0)
        return fastSeconds;
    const double ceiling = connected ? connectedCeilingSeconds : disconnectedCeilingSeconds;
    return std::min(ceiling, 2.0 * std::pow(2.0, double(std::min<qint64>(idleSweeps, 8))));
}

} // namespace SweepCadence

} // namespace velto
