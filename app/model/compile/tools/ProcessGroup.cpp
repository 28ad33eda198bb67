#include "app/model/compile/tools/ProcessGroup.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace velto::ProcessGroup {

void startInOwnGroup(QProcess &process)
{
    // Runs in the child between fork and exec: only async-signal-safe calls.
    process.setChildProcessModifier([] { ::setsid(); });
}

void signalGroup(qint64 pid, int signal)
{
    if (pid > 0)
        ::kill(-pid_t(pid), signal);
}

bool groupAlive(qint64 pid)
{
    if (pid <= 0)
        return false;
    return ::kill(-pid_t(pid), 0) == 0 || errno == EPERM;
}

void killGroupAfterGrace(qint64 pid, int graceMilliseconds)
{
    if (pid <= 0)
        return;
    QDeadlineTimer grace(graceMilliseconds);
    while (groupAlive(pid) && !grace.hasExpired())
        QThread::msleep(10);
    if (groupAlive(pid))
        signalGroup(pid, SIGKILL);
}

ShortRun runShort(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment,
                  int timeoutMilliseconds)
{
    ShortRun run;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setProcessEnvironment(environment);
    process.setStandardInputFile(QProcess::nullDevice());
    startInOwnGroup(process);
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(-1)) {
        run.launchError = process.errorString();
        return run;
    }
    run.started = true;
    const qint64 pid = process.processId();
    if (!process.waitForFinished(timeoutMilliseconds) && process.state() != QProcess::NotRunning) {
        run.timedOut = true;
        signalGroup(pid, SIGTERM);
        if (!process.waitForFinished(1000)) {
            signalGroup(pid, SIGKILL);
            process.waitForFinished(-1);
        }
    }
    killGroupAfterGrace(pid, run.timedOut ? 500 : 0);
    run.crashed = process.exitStatus() == QProcess::CrashExit;
    run.exitCode = process.exitCode();
    run.standardOutput = process.readAllStandardOutput();
    run.standardError = process.readAllStandardError();
    return run;
}

} // namespace velto::ProcessGroup
