#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>

#include <optional>

// What to do when a copy of a document that changed elsewhere meets the
// local one: a file changed on disk under an open document (a cloud-drive
// download, another device, the program's own write coming back), or a
// server copy the sync monitor fetched. Digests are compared byte for byte;
// their kind is the caller's (content hashes, or the bytes of hash texts).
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
SyncDecision decide(const std::optional<QByteArray> &incoming, const std::optional<QByteArray> &lastKnown,
                    const QList<QByteArray> &seen, bool dirty, double toleranceSeconds,
                    const std::optional<QDateTime> &incomingDate, const std::optional<QDateTime> &lastWriteDate);

} // namespace SyncDecisions

// How long a sync loop waits before its next sweep: 2 s after a sweep
// that found work, doubling with each quiet sweep up to 30 s, or 90 s
// while a live change channel is up.
namespace SweepCadence {

inline constexpr double fastSeconds = 2;
inline constexpr double disconnectedCeilingSeconds = 30;
inline constexpr double connectedCeilingSeconds = 90;

double interval(qint64 idleSweeps, bool connected);

} // namespace SweepCadence

} // namespace velto
