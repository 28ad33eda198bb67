/*
 * Chooses the treatment of an incoming copy from digests first and dates second, as a pure
 * function of its arguments.
 */
#include "app/model/storage/SyncDecision.h"

namespace velto::SyncDecisions {

SyncDecision decide(const QByteArray &incomingDigest, const std::optional<QByteArray> &localDigest,
                    const QList<QByteArray> &seenDigests, bool mergeAllowed, double windowSeconds,
                    const std::optional<QDateTime> &incomingDate, const std::optional<QDateTime> &localDate)
{
    if (localDigest && *localDigest == incomingDigest)
        return SyncDecision::ignoreEcho;
    if (seenDigests.contains(incomingDigest))
        return SyncDecision::rejectStaleAndReassert;
    if (incomingDate && localDate && incomingDate->isValid() && localDate->isValid()) {
        const qint64 windowMs = qint64(windowSeconds * 1000.0);
        // The comparison is strict: with a window of 2 seconds, a copy exactly 2000 ms older than
        // the local one still goes on to merge or adoption, and one 2001 ms older is preserved as
        // old.
        if (incomingDate->toMSecsSinceEpoch() < localDate->toMSecsSinceEpoch() - windowMs)
            return SyncDecision::preserveOldCopyAndReassert;
    }
    return mergeAllowed ? SyncDecision::mergeWithLocal : SyncDecision::adoptRemote;
}

} // namespace velto::SyncDecisions
