#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

// One child process of a tool run: started with posix_spawn in a session and
// process group of its own (so the whole tree can be signalled), fed its
// input through a non-blocking pipe and drained on both output pipes by one
// poll loop, with large reads into growing buffers. QProcess moved about
// 30 MB/s through its pipes here; a manuscript tool writing a large PDF log
// or a binary to standard output needs more. Not thread-safe: one thread
// drives a run.
namespace velto {

class ChildProcess {
public:
    struct Request {
        QString program; // absolute path, or a name looked up in PATH
        QStringList arguments;
        QProcessEnvironment environment;
        QString workingDirectory; // empty: the caller's
        std::optional<QByteArray> input; // none: standard input closed at once
        // Standard input stays open, without input, until provideInput().
        bool inputLater = false;
    };

    ChildProcess() = default;
    ChildProcess(const ChildProcess &) = delete;
    ChildProcess &operator=(const ChildProcess &) = delete;
    // Kills a child still running and reaps it.
    ~ChildProcess();

    // Starts the program; the empty text on success, else why it failed.
    QString start(const Request &request);
    qint64 pid() const { return m_pid; }
    // The input of a child started with `inputLater`; empty ends its input.
    void provideInput(const QByteArray &input);
    // Whether the child has exited (it is reaped then).
    bool hasEnded() { return reap(false); }

    // Moves data through the pipes until the child has exited (true) or the
    // time is up (false). Once the child has exited, what is already in the
    // pipes is read, and the pipes are closed even when a grandchild still
    // holds them.
    bool waitForExit(int timeoutMilliseconds);
    bool hasExited() const { return m_exited; }
    // The exit status, or the number of the signal that ended the child.
    int exitCode() const { return m_exitCode; }
    bool crashed() const { return m_crashed; }

    QByteArray takeStandardOutput() { return std::exchange(m_output, {}); }
    QByteArray takeStandardError() { return std::exchange(m_error, {}); }

private:
    bool reap(bool block);
    void pump(int timeoutMilliseconds);
    bool readFrom(int &fd, QByteArray &into);
    void writeInput();
    void closeAll();

    qint64 m_pid = 0;
    int m_pidFd = -1;
    int m_in = -1;
    int m_out = -1;
    int m_err = -1;
    QByteArray m_input;
    qsizetype m_written = 0;
    QByteArray m_output;
    QByteArray m_error;
    bool m_awaitingInput = false;
    bool m_exited = false;
    bool m_crashed = false;
    int m_exitCode = -1;
};

} // namespace velto
