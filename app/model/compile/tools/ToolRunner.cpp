/*
 * Runs outside tools and turns each run into a ToolOutcome. runTool() sends a helper path to the
 * installed backend and any other to runLocal(), which starts a process or takes the waiting
 * standby, then polls for exit, cancellation and the time limit. LocalToolRun carries the process
 * number and cancel flag between the running and the cancelling thread. A run that asks for a
 * standby records its request, prepareStandby() starts a process from that record, and a later run
 * with the same key takes it. Background runs hand their outcome back through the receiver's event
 * loop.
 */
#include "app/model/compile/tools/ToolRunner.h"

#include "app/model/compile/tools/ChildProcess.h"
#include "app/model/compile/tools/PandocArguments.h"
#include "app/model/compile/tools/PandocInput.h"
#include "app/model/compile/tools/ProcessGroup.h"
#include "app/model/compile/tools/ToolDebugLog.h"
#include "app/model/compile/tools/ToolLocations.h"

#include "VeltoCore/history/ReassertGate.h"
#include "app/model/core/MenuPaths.h"
#include "app/model/settings/SettingsPane.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QMutexLocker>
#include <QObject>
#include <QPointer>
#include <QRunnable>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>

#include <csignal>

namespace velto::PandocService {

namespace {

Q_LOGGING_CATEGORY(toolLog, "app.velto.writer.presenter")

// How often a waiting run looks at its handle and its clock.
constexpr int pollMilliseconds = 20;

QMutex &backendLock()
{
    static QMutex lock;
    return lock;
}

// Returned by reference for reading and replacing alike; both callers hold backendLock() while
// they touch it.
std::shared_ptr<ToolBackend> &helperBackend()
{
    static std::shared_ptr<ToolBackend> backend;
    return backend;
}

QThreadPool &toolThreads()
{
    // Tool runs block a thread each for as long as the tool runs; they get
    // a pool of their own so they never starve the shared one.
    static QThreadPool *pool = [] {
        // Not deleted at exit: the destructor of a QThreadPool waits for its running work, here
        // possibly a tool that takes minutes.
        auto *threads = new QThreadPool;
        // A 17th piece of work waits in the pool's queue until one of the 16 threads is free.
        threads->setMaxThreadCount(16);
        threads->setExpiryTimeout(30000);
        return threads;
    }();
    return *pool;
}

QString launchFailureMessage(const QString &executable, const QString &reason, const ToolContext &context)
{
    QString message = QCoreApplication::translate("ToolRunner", "Could not launch %1: %2").arg(QFileInfo(executable).fileName(), reason);
    if (context.sandboxed) {
        // The advice about the custom path is left out when the executable that failed is the
        // bundled pandoc itself.
        const auto bundled = bundledToolPath(context, QStringLiteral("pandoc"));
        if (!bundled || *bundled != executable)
            message += QStringLiteral("\n\n")
                + QCoreApplication::translate("ToolRunner", "This sandboxed build can only run the tools inside its sandbox. Clear the custom path in %1 to "
                    "use the bundled copy.")
                      .arg(MenuPaths::path({"Compile", "Set Up External Tools…"}));
    }
    return message;
}

enum class Stop { none, cancelled, timedOut };

// The private temporary folder of one run ("velto-run-XXXXXX", 0700),
// removed with everything in it when the run is over.
class RunTemporaryFolder {
public:
    RunTemporaryFolder() : m_folder(QDir::tempPath() + QStringLiteral("/velto-run-XXXXXX")) {}
    bool isValid() const { return m_folder.isValid(); }
    QString path() const { return m_folder.path(); }
    // What the tool started may still be writing into the folder for a
    // moment after a SIGKILL: the folder goes once the group has gone.
    void awaitGroupEnd(qint64 pid) const
    {
        // Waits at most 2 seconds, so a process that cannot be ended delays the outcome but does
        // not block it for good.
        QDeadlineTimer deadline(2000);
        while (ProcessGroup::groupAlive(pid) && !deadline.hasExpired())
            QThread::msleep(5);
    }

private:
    QTemporaryDir m_folder;
};

// A local run's process started ahead of its run, waiting for its input,
// with the private folder it was given.
struct Standby {
    // Equal keys mean that the waiting process can stand in for a new one; see preparedRun().
    QString key;
    // Declared before the child, so it is destroyed after it: the folder is removed once the
    // process object has gone.
    std::unique_ptr<RunTemporaryFolder> scratch;
    std::unique_ptr<ChildProcess> child;
};

// A run's request as its process sees it: tool, arguments, folder and
// environment (without the run's own temporary folder).
struct PreparedRun {
    ToolRequest request;
    QProcessEnvironment environment;
    QString key;
};

// Builds the full environment and the key that decides whether two runs can share a process. The
// input is not part of the key, because a standby gets it only when a run takes it.
PreparedRun preparedRun(const ToolRequest &request, const ToolContext &context)
{
    PreparedRun run{request, toolEnvironment(context), QString()};
    for (auto it = request.environment.cbegin(); it != request.environment.cend(); ++it)
        run.environment.insert(it.key(), it.value());
    QStringList parts = {request.toolPath, request.workingDirectory};
    parts += request.arguments;
    // The empty part marks where the arguments end and the variables begin. Tool /usr/bin/pandoc
    // in /w with the argument -s and the variable A=1 gives the parts "/usr/bin/pandoc", "/w",
    // "-s", "", "A=1".
    parts.append(QString());
    QStringList variables = run.environment.toStringList();
    // Sorted so that the same variables give the same key in whatever order they are listed.
    variables.sort();
    parts += variables;
    // A zero character cannot occur inside a path, an argument or a variable handed to a process,
    // so joined neighbours cannot run together into a false match.
    run.key = parts.join(QChar(0));
    return run;
}

// The lock guards both fields but is not held while a process is started or ended, so a run asking
// for its standby does not wait for another process's launch.
struct StandbyPool {
    QMutex lock;
    std::optional<PreparedRun> last;
    std::unique_ptr<Standby> waiting;
};

StandbyPool &standbyPool()
{
    static StandbyPool pool;
    return pool;
}

// Starts a run's process in its private folder; the empty text on success,
// else why it failed.
QString startChild(const PreparedRun &run, RunTemporaryFolder &scratch, ChildProcess &child, bool inputLater)
{
    // A copy, because the folder differs from run to run: written into the prepared run, it would
    // not describe the request any more. When the folder could not be made, the run goes on with
    // the temporary folder settings it already had.
    QProcessEnvironment environment = run.environment;
    // The run's temporary files (pandoc's tex2pdf folder holds the whole
    // manuscript) go in a folder of its own, private (0700) and removed when
    // the run has ended, whether it succeeded, failed or was stopped.
    if (scratch.isValid()) {
        for (const char *name : {"TMPDIR", "TMP", "TEMP"})
            environment.insert(QString::fromLatin1(name), scratch.path());
    }
    // Without input the tool sees end of input at once; with input, the
    // bytes are written while both output pipes are read, so a tool that
    // writes before it has read all its input cannot dead-lock.
    const ToolRequest &request = run.request;
    // With inputLater the process is left waiting for provideInput(); the recorded request behind
    // a standby holds no input of its own.
    return child.start({request.toolPath, encodeReferenceArguments(request.arguments), environment,
                        request.workingDirectory,
                        request.input ? std::optional<QByteArray>(request.input->toUtf8()) : std::nullopt,
                        inputLater});
}

// The waiting process of this run, if one waits and still runs.
std::unique_ptr<Standby> takeStandby(const PreparedRun &run)
{
    std::unique_ptr<Standby> standby;
    {
        StandbyPool &pool = standbyPool();
        QMutexLocker locker(&pool.lock);
        // Recorded even when nothing matches below, so the first run of a new request is what lets
        // prepareStandby() start a process for the second.
        pool.last = run;
        // Only the shape of the run is needed later, so the log of the last request does not keep
        // the writer's text in memory.
        pool.last->request.input.reset();
        // Moving the pointer out leaves the pool empty: of two equal runs at the same time one
        // gets the process and the other starts its own. A standby with another key stays until it
        // is replaced or dropped.
        if (pool.waiting && pool.waiting->key == run.key)
            standby = std::move(pool.waiting);
    }
    // A process that ended while it waited cannot take input; the null result makes runLocal()
    // start a fresh one.
    if (standby && standby->child->hasEnded())
        standby.reset();
    return standby;
}

} // namespace

void prepareStandby()
{
    std::optional<PreparedRun> run;
    {
        StandbyPool &pool = standbyPool();
        QMutexLocker locker(&pool.lock);
        // Nothing to do when no run has asked for a standby or when the waiting process already
        // fits the last request.
        if (!pool.last || (pool.waiting && pool.waiting->key == pool.last->key))
            return;
        // Copied so that the process can be started with the lock free.
        run = pool.last;
    }
    auto standby = std::make_unique<Standby>();
    standby->key = run->key;
    standby->scratch = std::make_unique<RunTemporaryFolder>();
    standby->child = std::make_unique<ChildProcess>();
    // A failed launch is passed over silently here; the next run finds no standby, starts its own
    // process and reports the failure itself.
    if (!startChild(*run, *standby->scratch, *standby->child, true).isEmpty())
        return;
    std::unique_ptr<Standby> replaced;
    {
        StandbyPool &pool = standbyPool();
        QMutexLocker locker(&pool.lock);
        replaced = std::exchange(pool.waiting, std::move(standby));
    }
    // A process replaced ends here, outside the lock.
}

void dropStandby()
{
    // Declared before the locker, so it is destroyed after the lock is released and the process
    // ends outside it.
    std::unique_ptr<Standby> dropped;
    StandbyPool &pool = standbyPool();
    QMutexLocker locker(&pool.lock);
    dropped = std::move(pool.waiting);
    // With the request forgotten too, prepareStandby() does nothing until another run asks for a
    // standby.
    pool.last.reset();
}

QString toolNameOfPath(const QString &toolPath)
{
    // Both "velto-helper:pandoc" and "/usr/bin/pandoc" give "pandoc".
    if (toolPath.startsWith(helperPrefix))
        return toolPath.mid(helperPrefix.size());
    return QFileInfo(toolPath).fileName();
}

void LocalToolRun::cancel()
{
    QMutexLocker locker(&m_lock);
    // The flag and the process number share one lock with attach(): a cancellation either finds
    // the number here or is found by attach() when the launch gets there.
    m_cancelled = true;
    ProcessGroup::signalGroup(m_pid, SIGTERM);
}

bool LocalToolRun::isCancelled() const
{
    QMutexLocker locker(&m_lock);
    return m_cancelled;
}

bool LocalToolRun::attach(qint64 pid)
{
    QMutexLocker locker(&m_lock);
    m_pid = pid;
    if (m_cancelled)
        ProcessGroup::signalGroup(pid, SIGTERM);
    return m_cancelled;
}

void LocalToolRun::detach()
{
    QMutexLocker locker(&m_lock);
    // Forgets the number once the run is over, since the system may give it to an unrelated
    // process that a late cancel() must not signal.
    m_pid = 0;
}

void setHelperBackend(std::shared_ptr<ToolBackend> backend)
{
    QMutexLocker locker(&backendLock());
    // Runs already under way hold their own reference to the earlier backend, so replacing it does
    // not end it under them.
    helperBackend() = std::move(backend);
}

// Flatpak sets this variable inside its sandbox; only its presence counts, not its value.
bool isSandboxed(const QProcessEnvironment &environment) { return environment.contains(QStringLiteral("FLATPAK_ID")); }

bool isSandboxed() { return isSandboxed(QProcessEnvironment::systemEnvironment()); }

QString timeoutMessage(const QString &tool, double limitSeconds)
{
    // Whole minutes, rounded down: a limit of 150 seconds is told as 2.
    const qint64 minutes = qint64(limitSeconds / 60);
    return QCoreApplication::translate("ToolRunner",
                                       "%1 ran for over %n minute(s) and was stopped. A TeX engine waiting for input "
                                       "(a missing-package prompt) or a stalled render can hang forever — check the "
                                       "engine in %2, then try again.",
                                       nullptr, int(minutes))
        .arg(tool, SettingsPanes::menuPath(SettingsPane::compile));
}

namespace {

ToolOutcome runLocal(const ToolRequest &request, const ToolContext &context, LocalToolRun &run,
                     std::optional<double> limitSeconds)
{
    const PreparedRun prepared = preparedRun(request, context);
    // A request without the standby flag neither takes the waiting process nor replaces the
    // recorded request.
    std::unique_ptr<Standby> standby = request.standby ? takeStandby(prepared) : nullptr;
    if (!standby) {
        standby = std::make_unique<Standby>();
        standby->scratch = std::make_unique<RunTemporaryFolder>();
        standby->child = std::make_unique<ChildProcess>();
        const QString failure = startChild(prepared, *standby->scratch, *standby->child, false);
        if (!failure.isEmpty())
            return ToolOutcome::failed(launchFailureMessage(request.toolPath, failure, context));
    } else {
        // Called even for a request without input, with empty bytes, because the process was
        // started to wait for this call.
        standby->child->provideInput(request.input ? request.input->toUtf8() : QByteArray());
    }
    const RunTemporaryFolder &scratch = *standby->scratch;
    ChildProcess &child = *standby->child;
    const qint64 pid = child.pid();
    // The answer is not needed: a run cancelled before its launch is signalled by attach(), and
    // the loop below reads the flag for itself.
    run.attach(pid);

    // A default-constructed QDeadlineTimer counts as already expired, which is why the loop tests
    // limitSeconds before asking this timer. A limit of 1.5 seconds becomes 1500 milliseconds.
    const QDeadlineTimer limit = limitSeconds ? QDeadlineTimer(qint64(*limitSeconds * 1000)) : QDeadlineTimer();
    Stop stop = Stop::none;
    // Runs forever until a stop is asked for; only then does the grace period start to count.
    QDeadlineTimer killAt(QDeadlineTimer::Forever);
    while (!child.waitForExit(pollMilliseconds)) {
        // The first reason found stays: a cancellation that comes after the time limit has passed
        // still ends as a time-out.
        if (stop == Stop::none) {
            if (run.isCancelled())
                stop = Stop::cancelled;
            else if (limitSeconds && limit.hasExpired())
                stop = Stop::timedOut;
            if (stop != Stop::none) {
                // After cancel() this can be a second SIGTERM; for a time-out it is the first.
                ProcessGroup::signalGroup(pid, SIGTERM);
                killAt = QDeadlineTimer(context.limits.graceMilliseconds);
            }
        } else if (killAt.hasExpired()) {
            ProcessGroup::signalGroup(pid, SIGKILL);
            // Set back to forever so that the loop sends SIGKILL once and then only waits for the
            // exit.
            killAt = QDeadlineTimer(QDeadlineTimer::Forever);
        }
    }
    // The SIGTERM sent by cancel() can end the process before the loop looks at the flag. Without
    // this second look such a run would come back as finished, with cut-off output.
    if (stop == Stop::none && run.isCancelled())
        stop = Stop::cancelled;
    // The leader has ended; what it started must not outlive a stopped run.
    if (stop != Stop::none) {
        ProcessGroup::killGroupAfterGrace(pid, context.limits.graceMilliseconds);
        scratch.awaitGroupEnd(pid);
    }
    run.detach();

    if (stop == Stop::cancelled)
        return ToolOutcome::cancelled();
    if (stop == Stop::timedOut) {
        ToolOutcome outcome = ToolOutcome::failed(timeoutMessage(toolNameOfPath(request.toolPath), *limitSeconds));
        // Output gathered before the limit is dropped; the caller gets the sentence and this flag.
        outcome.timedOut = true;
        return outcome;
    }
    ToolResult result;
    result.standardOutput = child.takeStandardOutput();
    // When strictUtf8() gives no value the error text is left empty, and the run still counts as
    // finished.
    result.standardError = cleanToolMessages(strictUtf8(child.takeStandardError()).value_or(QString()));
    result.exitCode = child.exitCode();
    return ToolOutcome::finished(std::move(result));
}

} // namespace

ToolOutcome runToolUnlimited(const ToolRequest &request, const ToolContext &context, LocalToolRun &run)
{
    return runLocal(request, context, run, std::nullopt);
}

ToolOutcome runTool(const ToolRequest &request, const ToolContext &context, LocalToolRun &run)
{
    const QString tool = toolNameOfPath(request.toolPath);
    // Written before the cancellation check, so a run cancelled in advance is logged as well.
    if (context.settings.logToolInputs)
        writeToolDebugLog(tool, request.arguments, request.input, context.debugLogFolder);
    // Catches a run cancelled while it waited for a free thread, before any process is started.
    if (run.isCancelled())
        return ToolOutcome::cancelled();
    if (request.toolPath.startsWith(helperPrefix)) {
        std::shared_ptr<ToolBackend> backend;
        {
            QMutexLocker locker(&backendLock());
            // Copied under the lock and used outside it: a long run does not hold up
            // setHelperBackend(), and the backend lives at least until the run returns.
            backend = helperBackend();
        }
        if (!backend)
            return ToolOutcome::failed(QCoreApplication::translate("ToolRunner", "%1 is set to run through a helper application, which this build does not "
                                         "have. Choose the tool's own path in %2.")
                                           .arg(tool, SettingsPanes::menuPath(SettingsPane::compile)));
        return backend->run(request, context, run);
    }
    // A limit in the context wins over the policy's limit for the tool's short name.
    const double limit = context.limits.timeLimitSeconds ? *context.limits.timeLimitSeconds
                                                         : ToolRunPolicy::timeLimit(tool);
    ToolOutcome outcome = runLocal(request, context, run, limit);
    // A non-zero exit status is a finished run and a cancellation is wanted, so neither is logged
    // here.
    if (outcome.status == ToolOutcome::Status::failed)
        qCWarning(toolLog).noquote() << "tool run failed:" << tool << outcome.error.message;
    return outcome;
}

ToolOutcome runTool(const ToolRequest &request, const ToolContext &context)
{
    // No one else holds this handle, so such a run ends only by itself or by its time limit.
    LocalToolRun run;
    return runTool(request, context, run);
}

void runInBackground(std::function<ToolOutcome()> work, QObject *receiver, std::function<void(ToolOutcome)> done)
{
    QPointer<QObject> target(receiver);
    toolThreads().start([work = std::move(work), target, done = std::move(done)]() mutable {
        ToolOutcome outcome = work();
        // The work is done even when the receiver has gone; then its outcome is dropped and done()
        // is not called. The same holds for a null receiver.
        if (!target)
            return;
        // Queued even when the threads are the same, so the receiver's thread needs a running
        // event loop for done() to be called.
        QMetaObject::invokeMethod(
            target.data(),
            [target, done = std::move(done), outcome = std::move(outcome)]() mutable {
                if (target)
                    done(std::move(outcome));
            },
            Qt::QueuedConnection);
    });
}

std::shared_ptr<LocalToolRun> startTool(ToolRequest request, ToolContext context, QObject *receiver,
                                        std::function<void(ToolOutcome)> done)
{
    // Owned by the caller and the background work together: letting go of the returned handle does
    // not cancel the run, it only gives up the means to.
    auto handle = std::make_shared<LocalToolRun>();
    runInBackground([request = std::move(request), context = std::move(context), handle] {
        return runTool(request, context, *handle);
    }, receiver, std::move(done));
    return handle;
}

} // namespace velto::PandocService
