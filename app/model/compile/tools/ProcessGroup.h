#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class QProcess;

// Child processes that can be stopped as a whole: each starts its own
// session and process group, so a tool's own children (pandoc's TeX engine,
// Quarto's R or Python) are signalled together with it.
namespace velto::ProcessGroup {

// Makes the process start in a new session and process group of its own.
// Call before QProcess::start.
void startInOwnGroup(QProcess &process);

// Sends a signal to the process group led by `pid`; nothing for pid <= 0.
void signalGroup(qint64 pid, int signal);
// True while some process of the group led by `pid` is alive.
bool groupAlive(qint64 pid);

// After SIGTERM was sent to the group of `pid`: waits up to the grace
// period for every member to end, then sends SIGKILL to what remains.
void killGroupAfterGrace(qint64 pid, int graceMilliseconds);

// A short run of a program with no input, read to the end, stopped with
// its group when it outlives `timeoutMilliseconds`.
struct ShortRun {
    bool started = false;
    bool timedOut = false;
    bool crashed = false;   // ended by a signal
    int exitCode = -1;      // the status, or the signal's number
    QByteArray standardOutput;
    QByteArray standardError;
    QString launchError;
};
ShortRun runShort(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment,
                  int timeoutMilliseconds);

} // namespace velto::ProcessGroup
