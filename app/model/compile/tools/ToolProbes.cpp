/*
 * Starts tools with "--version" and remembers the answers, so that repeated lookups do not start
 * processes again. Two kinds of answer are kept in one locked store: whether a path launches, with
 * the reason if not, and the version read from its output. Both follow the same pattern: look up
 * under the lock, release it, run the tool, then lock again to store. Failures are stored like
 * successes and stay until clearToolProbes is called.
 */
#include "app/model/compile/tools/ToolProbes.h"

#include "app/model/compile/tools/PandocInput.h"
#include "app/model/compile/tools/ProcessGroup.h"

#include "VeltoCore/foundation/Regex.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace velto::PandocService {

namespace {

struct ProbeCaches {
    QMutex lock;
    QHash<QString, bool> launchable;
    QHash<QString, std::optional<QString>> reasons;
    // The prefix keeps the two readings of one path apart, since they take different numbers from
    // the output.
    QHash<QString, QString> versions; // "p:" / "c:" + path; "" means no version
};

ProbeCaches &caches()
{
    static ProbeCaches shared;
    return shared;
}

// The inner block ends the lock before compute runs, so a slow tool does not hold up other
// threads. Two threads may therefore run the same probe, and the later insert replaces the
// earlier. The key has no environment in it: the first answer for a path serves all later callers.
template <typename Compute>
std::optional<QString> cachedVersion(const QString &key, Compute compute)
{
    {
        QMutexLocker locker(&caches().lock);
        const auto found = caches().versions.constFind(key);
        if (found != caches().versions.cend())
            return found->isEmpty() ? std::nullopt : std::optional<QString>(*found);
    }
    const std::optional<QString> version = compute();
    QMutexLocker locker(&caches().lock);
    caches().versions.insert(key, version.value_or(QString()));
    return version;
}

} // namespace

bool canLaunch(const QString &path)
{
    {
        QMutexLocker locker(&caches().lock);
        const auto found = caches().launchable.constFind(path);
        if (found != caches().launchable.cend())
            return *found;
    }
    bool ok = false;
    std::optional<QString> reason;
    const QFileInfo info(path);
    // A missing path skips the run and is stored as false without a reason. A tool installed there
    // later is seen only after clearToolProbes.
    if (info.isFile() && info.isReadable()) {
        const ProcessGroup::ShortRun run = ProcessGroup::runShort(
            path, {QStringLiteral("--version")}, QProcessEnvironment::systemEnvironment(), 2000);
        // The order of the tests matters, because the exit code means an exit status only after a
        // run that started, ended in time and did not crash; after a crash it is reported as the
        // signal number.
        if (!run.started) {
            reason = QCoreApplication::translate("ToolDiagnostics", "spawn failed: %1").arg(run.launchError);
        } else if (run.timedOut) {
            reason = QCoreApplication::translate("ToolDiagnostics", "timeout");
        } else if (run.crashed) {
            reason = QCoreApplication::translate("ToolDiagnostics", "killed by signal %1").arg(run.exitCode);
        } else if (run.exitCode != 0) {
            // At most 160 bytes of error output are quoted. If they are empty or not valid text,
            // the reason is just "exit 1".
            const QString detail = strictUtf8(run.standardError.left(160)).value_or(QString()).trimmed();
            reason = QCoreApplication::translate("ToolDiagnostics", "exit %1").arg(run.exitCode);
            if (!detail.isEmpty())
                *reason += QStringLiteral(" — ") + detail;
        } else {
            ok = true;
        }
    }
    // Both entries are written under one lock, so a thread that sees the result also finds its
    // reason.
    QMutexLocker locker(&caches().lock);
    caches().launchable.insert(path, ok);
    caches().reasons.insert(path, reason);
    return ok;
}

// Only reads the cache and starts nothing. None can mean success, a path not probed yet, or a
// failure without a reason.
std::optional<QString> launchFailureReason(const QString &path)
{
    QMutexLocker locker(&caches().lock);
    return caches().reasons.value(path);
}

std::optional<QString> versionOutput(const QString &path, const QProcessEnvironment &environment)
{
    const ProcessGroup::ShortRun run = ProcessGroup::runShort(path, {QStringLiteral("--version")}, environment, 15000);
    // The exit code is not considered, so text printed by a run that ended with an error is still
    // returned.
    if (!run.started || run.timedOut)
        return std::nullopt;
    return strictUtf8(run.standardOutput);
}

std::optional<QString> firstMajorMinor(const QString &text)
{
    static const Regex pattern(QStringLiteral("[0-9]+\\.[0-9]+"));
    if (const auto match = pattern.firstMatch(text))
        return match->captured();
    return std::nullopt;
}

std::optional<QString> firstVersionNumber(const QString &text)
{
    // At least one dot is required: "pandoc 3" gives none.
    static const Regex pattern(QStringLiteral("[0-9]+(?:\\.[0-9]+)+"));
    if (const auto match = pattern.firstMatch(text))
        return match->captured();
    return std::nullopt;
}

std::optional<QString> pandocVersion(const QString &path, const QProcessEnvironment &environment)
{
    return cachedVersion(QStringLiteral("p:") + path, [&]() -> std::optional<QString> {
        const auto output = versionOutput(path, environment);
        if (!output)
            return std::nullopt;
        const QStringList lines = output->split(u'\n', Qt::SkipEmptyParts);
        // Only the first line that is not empty is read, so numbers further down cannot be taken
        // for the version.
        return lines.isEmpty() ? std::nullopt : firstMajorMinor(lines.first());
    });
}

std::optional<QString> crossrefPandocVersion(const QString &path, const QProcessEnvironment &environment)
{
    return cachedVersion(QStringLiteral("c:") + path, [&]() -> std::optional<QString> {
        static const Regex builtWith(QStringLiteral("(?i)built with pandoc v?\\s*[0-9.]+"));
        const auto output = versionOutput(path, environment);
        if (!output)
            return std::nullopt;
        // The phrase is matched first and the number taken from inside it. For "pandoc-crossref
        // v0.3.17 built with Pandoc v3.1.11" this gives "3.1", not the tool's own "0.3".
        const auto match = builtWith.firstMatch(*output);
        return match ? firstMajorMinor(match->captured()) : std::nullopt;
    });
}

// A probe still running at this moment stores its answer afterwards.
void clearToolProbes()
{
    QMutexLocker locker(&caches().lock);
    caches().launchable.clear();
    caches().reasons.clear();
    caches().versions.clear();
}

} // namespace velto::PandocService
