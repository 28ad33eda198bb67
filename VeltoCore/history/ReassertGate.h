#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

namespace velto {

// Limits how often the same stale copy of a file may trigger writing our own
// state over it again, so a drive that keeps replaying an old copy cannot
// drive the application into a rewrite loop.
struct ReassertGate {
    double interval = 30.0; // seconds
    std::optional<QByteArray> last;
    std::optional<QDateTime> lastAt;

    explicit ReassertGate(double intervalSeconds) : interval(intervalSeconds) {}

    // True when the reassert may go ahead; records it when allowed.
    bool shouldReassert(const std::optional<QByteArray> &data, const QDateTime &now);
};

// The time limit of one run of an outside program, by its name.
namespace ToolRunPolicy {

double timeLimit(const QString &programName);

} // namespace ToolRunPolicy

} // namespace velto
