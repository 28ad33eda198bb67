#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <optional>

namespace velto {

// How an incoming copy of a file is treated, compared with what this window
// holds and has seen.
enum class SyncDecision {
    ignoreEcho,
    rejectStaleAndReassert,
    preserveOldCopyAndReassert,
    adoptRemote,
    mergeWithLocal,
};

namespace SyncDecisions {

// Tested in this order: the incoming digest equals the local one (an echo);
// it is one of the seen digests (a stale state); both dates are known and
// the incoming one lies more than `windowSeconds` before the local one (an
// older copy); otherwise a merge when allowed, else adoption.
SyncDecision decide(const QByteArray &incomingDigest, const std::optional<QByteArray> &localDigest,
                    const QList<QByteArray> &seenDigests, bool mergeAllowed, double windowSeconds,
                    const std::optional<QDateTime> &incomingDate, const std::optional<QDateTime> &localDate);

} // namespace SyncDecisions
} // namespace velto
