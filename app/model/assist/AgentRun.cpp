#include "app/model/assist/AgentRun.h"

#include "app/model/compile/tools/ProcessGroup.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTimer>

#include <csignal>

namespace velto {

namespace {

// Stops a process that nobody waits for any longer (its run was cancelled
// or its view closed): SIGTERM to its group, SIGKILL after the grace time,
// and the process object goes once the child has ended.
class ProcessKeeper final : public QObject {
public:
    ProcessKeeper(QProcess *process, int graceMs) : QObject(QCoreApplication::instance())
    {
        process->setParent(this);
        const qint64 pid = process->processId();
        connect(process, &QProcess::finished, this, [this, pid] {
            // What the agent started goes with it.
            ProcessGroup::signalGroup(pid, SIGKILL);
            deleteLater();
        });
        ProcessGroup::signalGroup(pid, SIGTERM);
        QTimer::singleShot(graceMs, this, [pid] { ProcessGroup::signalGroup(pid, SIGKILL); });
    }
};

bool permissionRefused(const QString &errorText)
{
    return errorText.contains(QLatin1String("Permission denied"), Qt::CaseInsensitive)
        || errorText.contains(QLatin1String("not permitted"), Qt::CaseInsensitive);
}

} // namespace

AgentRun::AgentRun(Request request, Limits limits, Done done, QObject *parent)
    : QObject(parent), m_request(std::move(request)), m_limits(limits), m_done(std::move(done))
{
}

AgentRun::~AgentRun() { releaseProcess(); }

qint64 AgentRun::processId() const { return m_process ? m_process->processId() : 0; }

void AgentRun::start()
{
    const QString name = AgentCommands::commandName(m_request.agent);
    for (const QString &argument : std::as_const(m_request.arguments)) {
        // Beyond this the kernel refuses to start the program at all.
        if (!AgentCommands::fitsAsArgument(argument)) {
            finish(AIReply::failure(AIError::of(AIError::Kind::instructionsTooLong, name)));
            return;
        }
    }
    m_process = new QProcess(this);
    m_process->setProgram(m_request.program);
    m_process->setArguments(m_request.arguments);
    m_process->setProcessEnvironment(m_request.environment);
    m_process->setWorkingDirectory(m_request.workingFolder);
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    ProcessGroup::startInOwnGroup(*m_process);
    connect(m_process, &QProcess::readyReadStandardOutput, this, [this] { m_output += m_process->readAllStandardOutput(); });
    connect(m_process, &QProcess::readyReadStandardError, this, [this] { m_error += m_process->readAllStandardError(); });
    connect(m_process, &QProcess::started, this, [this] {
        // QProcess writes what the pipe takes as the child reads; a child
        // that never reads only fails the writes (no SIGPIPE reaches us).
        if (!m_request.input.isEmpty())
            m_process->write(m_request.input);
        m_process->closeWriteChannel();
    });
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        const QString why = m_process->errorString();
        finish(AIReply::failure(permissionRefused(why) ? AIError::of(AIError::Kind::launchDenied, m_request.program)
                                                       : AIError::of(AIError::Kind::other, why)));
    });
    connect(m_process, &QProcess::finished, this, &AgentRun::processEnded);
    m_deadline = new QTimer(this);
    m_deadline->setSingleShot(true);
    connect(m_deadline, &QTimer::timeout, this, &AgentRun::timeUp);
    m_deadline->start(m_limits.answerMs);
    m_process->start(QIODevice::ReadWrite);
}

void AgentRun::cancel()
{
    m_done = nullptr;
    m_finished = true;
    releaseProcess();
}

void AgentRun::timeUp()
{
    if (m_finished || !m_process)
        return;
    m_timedOut = true;
    const qint64 pid = m_process->processId();
    ProcessGroup::signalGroup(pid, SIGTERM);
    QTimer::singleShot(m_limits.graceMs, this, [this, pid] {
        if (m_finished || !m_process || m_process->state() == QProcess::NotRunning)
            return;
        ProcessGroup::signalGroup(pid, SIGKILL);
        // A child killed this way ends at once; should it not be reaped in
        // time, the run ends all the same and a keeper waits for it.
        QTimer::singleShot(m_limits.reapMs, this, [this] {
            if (!m_finished)
                finish(AIReply::failure(AIError::httpError(-1, AgentCommands::timedOutMessage(m_request.agent))));
        });
    });
}

void AgentRun::processEnded()
{
    if (m_finished)
        return;
    m_output += m_process->readAllStandardOutput();
    m_error += m_process->readAllStandardError();
    if (m_timedOut) {
        // Whatever the agent left running goes with it.
        ProcessGroup::signalGroup(m_process->processId(), SIGKILL);
        finish(AIReply::failure(AIError::httpError(-1, AgentCommands::timedOutMessage(m_request.agent))));
        return;
    }
    const int status = m_process->exitCode();
    if (m_process->exitStatus() == QProcess::NormalExit && status == 0) {
        finish(AgentCommands::reply(m_request.agent, m_output));
        return;
    }
    finish(AIReply::failure(AIError::httpError(
        status == 0 ? -1 : status, AgentCommands::failureMessage(m_request.agent, m_output, m_error))));
}

void AgentRun::finish(const AIReply &reply)
{
    if (m_finished)
        return;
    m_finished = true;
    if (m_deadline)
        m_deadline->stop();
    releaseProcess();
    m_output.clear();
    m_error.clear();
    if (Done done = std::exchange(m_done, nullptr))
        done(reply);
}

void AgentRun::releaseProcess()
{
    if (!m_process)
        return;
    QProcess *process = std::exchange(m_process, nullptr);
    process->disconnect(this);
    if (process->state() == QProcess::NotRunning) {
        process->deleteLater();
        return;
    }
    new ProcessKeeper(process, m_limits.graceMs);
}

} // namespace velto
