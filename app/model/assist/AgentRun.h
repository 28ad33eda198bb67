#pragma once

#include "app/model/assist/AIReply.h"
#include "app/model/assist/AgentCommands.h"

#include <QByteArray>
#include <QObject>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <functional>

class QProcess;
class QTimer;

namespace velto {

// One run of a command-line agent as a child process of its own group: the
// request written whole to its standard input (then closed), standard
// output and standard error read as they come, stopped with everything it
// started when the time limit passes or the run is cancelled (SIGTERM, then
// SIGKILL after the grace time). The outcome arrives once, on the thread
// that started it; deleting the run (its view closed) cancels it.
class AgentRun final : public QObject {
    Q_OBJECT
public:
    struct Limits {
        int answerMs = 600000; // the longest an agent may take
        int graceMs = 10000;   // between SIGTERM and SIGKILL
        int reapMs = 5000;     // the longest wait after SIGKILL
    };

    struct Request {
        AgentCommands::Agent agent = AgentCommands::Agent::claude;
        QString program;
        QStringList arguments;
        QByteArray input;
        QProcessEnvironment environment;
        QString workingFolder;
    };

    using Done = std::function<void(const AIReply &reply)>;

    AgentRun(Request request, Limits limits, Done done, QObject *parent = nullptr);
    ~AgentRun() override;

    void start();
    // Stops the agent; `done` is not called.
    void cancel();
    // The child's process id while it runs (tests).
    qint64 processId() const;

private:
    void finish(const AIReply &reply);
    void processEnded();
    void timeUp();
    // Hands a running process to a keeper that stops it and waits for it.
    void releaseProcess();

    Request m_request;
    Limits m_limits;
    Done m_done;
    QProcess *m_process = nullptr;
    QTimer *m_deadline = nullptr;
    QByteArray m_output;
    QByteArray m_error;
    bool m_timedOut = false;
    bool m_finished = false;
};

} // namespace velto
