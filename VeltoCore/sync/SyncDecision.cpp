/*
 * Sorts an incoming copy by digest, then date, then unsaved edits, and separately computes a sweep
 * delay; both functions depend on their arguments alone.
 */
#include "VeltoCore/sync/SyncDecision.h"

#include <algorithm>
#include <cmath>

namespace velto {

namespace SyncDecisions {

SyncDecision decide(const std::optional<QByteArray> &incoming, const std::optional<QByteArray> &lastKnown,
                    const QList<QByteArray> &seen, bool dirty, double toleranceSeconds,
                    const std::optional<QDateTime> &incomingDate, const std::optional<QDateTime> &lastWriteDate)
{
    // Tested before the seen list, so a current digest that is also listed there counts as an
    // echo, not as stale.
    if (incoming == lastKnown)
        return SyncDecision::ignoreEcho;
    if (seen.contains(incoming.value_or(QByteArray())))
        return SyncDecision::rejectStaleAndReassert;
    if (incomingDate && lastWriteDate) {
        const qint64 toleranceMs = qint64(std::llround(toleranceSeconds * 1000.0));
        // With a tolerance of 1.0, a copy dated 1000 ms before the last write passes; at 1001 ms
        // it is preserved.
        if (*incomingDate < lastWriteDate->addMSecs(-toleranceMs))
            return SyncDecision::preserveOldCopyAndReassert;
    }
    return dirty ? SyncDecision::mergeWithLocal : SyncDecision::adoptRemote;
}

} // namespace SyncDecisions

namespace SweepCadence {

double interval(qint64 idleSweeps, bool connected)
{
    if (idleSweeps <= 0)
        return fastSeconds;
    const double ceiling = connected ? connectedCeilingSeconds : disconnectedCeilingSeconds;
    // One idle sweep gives 4 s, four give 32, cut to 30 when disconnected. Capping the exponent at
    // 8 (512 s) changes no result, as both ceilings are lower.
    return std::min(ceiling, 2.0 * std::pow(2.0, double(std::min<qint64>(idleSweeps, 8))));
}

} // namespace SweepCadence

} // namespace velto
