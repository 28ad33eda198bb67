#pragma once

#include "app/model/compile/tools/ToolContext.h"
#include "app/model/compile/tools/ToolResult.h"

#include <QMap>
#include <QMutex>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QObject;

namespace velto {

// One run of an outside tool.
struct ToolRequest {
    // An executable file, or "velto-helper:" and a tool name for a tool run
    // by a helper backend.
    QString toolPath;
    QStringList arguments;
    // Fed to standard input; none closes standard input at once.
    std::optional<QString> input;
    QString workingDirectory;
    // Added to the tool environment; a key in both takes this value.
    QMap<QString, QString> environment;
    // A run like this one comes again soon (the preview's render after the
    // writer's next pause): prepareStandby() may start its process ahead,
    // so that the next run only gives it its input.
    bool standby = false;
};

namespace PandocService {

inline const QString helperPrefix = QStringLiteral("velto-helper:");

// The short name of a tool path: the text after "velto-helper:", else the
// file name. Run records, time limits and messages use it.
QString toolNameOfPath(const QString &toolPath);

// The handle shared by a run and whoever may cancel it. Cancelling before
// the launch stops the process as soon as it has started; cancelling after
// the run ended does nothing. Thread-safe.
class LocalToolRun {
public:
    void cancel();
    bool isCancelled() const;
    // Records the launched process (its group leader); when the run was
    // already cancelled the group is signalled at once. Returns whether it
    // was cancelled.
    bool attach(qint64 pid);
    void detach();

private:
    mutable QMutex m_lock;
    qint64 m_pid = 0;
    bool m_cancelled = false;
};

// A way of running tools other than a local child process (a helper that
// runs them outside a sandbox). Local runs need none; none is installed on
// this platform, and a "velto-helper:" path then fails with a sentence.
class ToolBackend {
public:
    virtual ~ToolBackend() = default;
    virtual ToolOutcome run(const ToolRequest &request, const ToolContext &context, LocalToolRun &run) = 0;
};
void setHelperBackend(std::shared_ptr<ToolBackend> backend);

// True for a confined (Flatpak) build.
bool isSandboxed(const QProcessEnvironment &environment);
bool isSandboxed();

// Runs a tool to its end, blocking the calling thread (never the main
// thread): the tool starts in its own process group with the tool
// environment and the request's variables, gets its input and then end of
// input, has both output pipes drained while it runs, and is stopped with
// its whole group when the run is cancelled or its time limit passes
// (SIGTERM, then SIGKILL after the grace period). The outcome is a result
// whatever the exit status, an error for a launch failure or a time-out
// (given only after the stopped tool has ended), or a cancellation.
ToolOutcome runTool(const ToolRequest &request, const ToolContext &context, LocalToolRun &run);
// The same without a caller-held handle.
ToolOutcome runTool(const ToolRequest &request, const ToolContext &context);

// A local run with no time limit of its own.
ToolOutcome runToolUnlimited(const ToolRequest &request, const ToolContext &context, LocalToolRun &run);

// Starts, when none waits, the process of the last local run that asked
// for a standby, with its arguments, environment and folder, blocked on
// its input; the next run of the same request takes it instead of starting
// its own. A tool spends its start-up (pandoc about 10 ms of its 130 ms
// on a long scene) before it reads its input; this moves it out of the
// run. One process waits at most, replaced when another request asks for
// a standby. Blocks the calling thread briefly (never the main thread).
void prepareStandby();
// Ends a waiting standby process (a preview closed).
void dropStandby();

// The message of a run stopped by its time limit.
QString timeoutMessage(const QString &tool, double limitSeconds);

// Runs `work` on the tool threads and hands its outcome to `done` on the
// thread of `receiver`, unless the receiver is gone by then.
void runInBackground(std::function<ToolOutcome()> work, QObject *receiver, std::function<void(ToolOutcome)> done);

// Starts a tool run in the background; the returned handle cancels it.
std::shared_ptr<LocalToolRun> startTool(ToolRequest request, ToolContext context, QObject *receiver,
                                        std::function<void(ToolOutcome)> done);

} // namespace PandocService

} // namespace velto
