/*
 * Runs one child process and talks to it in lines of JSON over its standard input and output.
 * send() starts the process when none is running, keeps the callback in m_pending under a new id
 * and writes the request; readAnswers() cuts whole lines out of m_buffer and hands an answer to
 * the callback with the same id. A timeout, an exit, a failed start and an oversized answer all
 * end in failPending(), which answers whatever is still waiting with an error. One single-shot
 * timer watches over all the requests in flight.
 */
#include "app/editor/math/MathWorker.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>

#include <algorithm>

namespace velto {

namespace {

Q_LOGGING_CATEGORY(workerLog, "app.velto.writer.editor")

constexpr int maxFailedStarts = 3;
constexpr qsizetype maxAnswerBytes = 16 * 1024 * 1024;
constexpr qsizetype maxErrorBytes = 4096;

// The line of a worker's stderr that says why it stopped: Node's "Error: …"
// line when there is one (a missing package), else the first line.
QString reasonFromErrors(const QByteArray &errors)
{
    const QList<QByteArray> lines = errors.split('\n');
    for (const QByteArray &line : lines) {
        if (line.trimmed().startsWith("Error"))
            return QString::fromUtf8(line.trimmed());
    }
    for (const QByteArray &line : lines) {
        if (!line.trimmed().isEmpty())
            return QString::fromUtf8(line.trimmed());
    }
    return QStringLiteral("it ended before answering");
}

} // namespace

MathWorker::Purpose MathWorker::typesetting()
{
    return {QStringLiteral("The formula typesetter"), QStringLiteral("formulas stay as their TeX text")};
}

MathWorker::Purpose MathWorker::tagging()
{
    return {QStringLiteral("The parts-of-speech tagger"), QStringLiteral("parts of speech are not coloured")};
}

QString MathWorker::missingLaunchReason()
{
    // nodeScriptLaunch() gives nothing for just two causes, so once Node.js is found the script
    // must be what is missing.
    if (QStandardPaths::findExecutable(QStringLiteral("node")).isEmpty())
        return QStringLiteral("Node.js is not installed: no node on the PATH");
    return QStringLiteral("its worker script is not installed beside the program");
}

void MathWorker::reportUnavailable(const Purpose &purpose, const QString &why)
{
    // One set for all workers in the process, keyed by name alone: a second reason for the same
    // purpose is not logged. It has no lock, so callers must share a thread.
    static QSet<QString> reported;
    if (reported.contains(purpose.name))
        return;
    reported.insert(purpose.name);
    qCWarning(workerLog, "%s cannot start (%s); %s.", qUtf8Printable(purpose.name), qUtf8Printable(why),
              qUtf8Printable(purpose.withoutIt));
}

MathWorker::MathWorker(Launch launch, Purpose purpose, QObject *parent)
    : QObject(parent), m_launch(std::move(launch)), m_purpose(std::move(purpose))
{
    m_timeout.setSingleShot(true);
    connect(&m_timeout, &QTimer::timeout, this, [this] {
        // A formula that keeps it busy this long ends the process; the next
        // request starts a fresh one.
        stop();
        // Comes after stop(), so that a reply which sends again gets a new process and not the
        // stuck one.
        failPending(tr("The formula took too long to typeset."));
    });
}

MathWorker::~MathWorker()
{
    // Replies still pending are dropped without being called.
    stop();
}

std::optional<MathWorker::Launch> MathWorker::mathJaxLaunch()
{
    QStringList candidates;
    const QString named = qEnvironmentVariable("VELTO_MATH_WORKER");
    // Goes first because the first candidate that is a file wins; if it names no file, the
    // installed places are still tried.
    if (!named.isEmpty())
        candidates << named;
    const QString appFolder = QCoreApplication::applicationDirPath();
    candidates << appFolder + QStringLiteral("/../share/velto/math/mathjax-worker.js")
               << appFolder + QStringLiteral("/math/mathjax-worker.js");
#ifdef VELTO_MATH_WORKER_SOURCE
    candidates << QStringLiteral(VELTO_MATH_WORKER_SOURCE);
#endif
    return nodeScriptLaunch(candidates);
}

std::optional<MathWorker::Launch> MathWorker::nodeScriptLaunch(const QStringList &scripts)
{
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    if (node.isEmpty())
        return std::nullopt;
    for (const QString &candidate : scripts) {
        // Cleaning folds the "..": "/usr/bin/../share/velto/math/mathjax-worker.js" becomes
        // "/usr/share/velto/math/mathjax-worker.js".
        if (QFileInfo(candidate).isFile())
            return Launch{node, {QDir::cleanPath(candidate)}};
    }
    return std::nullopt;
}

bool MathWorker::isRunning() const
{
    // A process that is still starting counts as running, so requests sent meanwhile do not start
    // a second one.
    return m_process && m_process->state() != QProcess::NotRunning;
}

bool MathWorker::ensureStarted()
{
    if (isRunning())
        return true;
    if (m_failedStarts >= maxFailedStarts)
        return false;
    if (m_launch.program.isEmpty()) {
        reportUnavailable(m_purpose, missingLaunchReason());
        return false;
    }
    // A start is judged when the next one is wanted: if three processes in a row never answer, the
    // fourth call raises the count from 2 to 3 and gives up. Since only an answer resets the
    // count, no later call starts anything.
    if (!m_answeredSinceStart && m_starts > 0)
        ++m_failedStarts;
    if (m_failedStarts >= maxFailedStarts)
        return false;
    delete m_process;
    m_process = new QProcess(this);
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    connect(m_process, &QProcess::readyReadStandardOutput, this, &MathWorker::readAnswers);
    // The handlers keep the process they were made for, so a signal from one since replaced can be
    // told apart.
    QProcess *started = m_process;
    connect(m_process, &QProcess::readyReadStandardError, this, [this, started] {
        // Reads everything even when m_errors is full, so the output does not pile up in QProcess.
        // With 4000 bytes held, the next 500 add just 96.
        const QByteArray errors = started->readAllStandardError();
        if (m_errors.size() < maxErrorBytes)
            m_errors.append(errors.left(maxErrorBytes - m_errors.size()));
    });
    connect(m_process, &QProcess::finished, this, [this, started] {
        if (started != m_process)
            return;
        // Picks up what was written just before the exit, since the reason is looked for in
        // m_errors next.
        m_errors.append(started->readAllStandardError().left(qMax<qsizetype>(0, maxErrorBytes - m_errors.size())));
        if (!m_answeredSinceStart)
            reportUnavailable(m_purpose, reasonFromErrors(m_errors));
        failPending(tr("The formula typesetter stopped."));
    });
    // QProcess does not emit finished() when a program fails to start, so this case must fail the
    // requests itself. Other errors are left alone here; a crash arrives through finished().
    connect(m_process, &QProcess::errorOccurred, this, [this, started](QProcess::ProcessError error) {
        if (started == m_process && error == QProcess::FailedToStart) {
            reportUnavailable(m_purpose, started->errorString());
            failPending(tr("The formula typesetter could not be started."));
        }
    });
    // Half a line left by the former process would otherwise be joined to the first answer of the
    // new one. m_nextID is not reset, so ids stay unique across processes.
    m_buffer.clear();
    m_errors.clear();
    m_answeredSinceStart = false;
    m_ready = false;
    ++m_starts;
    m_process->start(m_launch.program, m_launch.arguments);
    return true;
}

void MathWorker::send(QJsonObject request, Reply reply)
{
    // A process that could not even be started takes no request: writing
    // to it would only warn.
    if (!ensureStarted() || m_process->state() == QProcess::NotRunning) {
        // The reply runs before send() returns, so a caller must be ready for it at once.
        reply(QJsonObject{{QStringLiteral("error"), tr("The formula typesetter is not available.")}});
        return;
    }
    const qint64 id = m_nextID++;
    request.insert(QStringLiteral("id"), id);
    m_pending.insert(id, std::move(reply));
    // Compact JSON escapes line breaks inside strings, so the one added below is the only one and
    // ends the request.
    QByteArray line = QJsonDocument(request).toJson(QJsonDocument::Compact);
    line.append('\n');
    m_process->write(line);
    // A later request does not extend the limit: with 15 s allowed, one sent at 0 s and another at
    // 10 s both fail at 15 s if nothing is answered.
    if (!m_timeout.isActive())
        startAnswerTimer();
}

void MathWorker::startAnswerTimer()
{
    // With the defaults this is 60000 ms before the process is ready and 15000 ms after; an answer
    // timeout above 60000 holds in both cases.
    m_timeout.start(m_ready ? m_answerTimeoutMs : std::max(m_answerTimeoutMs, startAllowanceMs));
}

void MathWorker::readAnswers()
{
    // Output comes in arbitrary pieces, so an unfinished line waits in m_buffer for the rest.
    m_buffer.append(m_process->readAllStandardOutput());
    qsizetype newline;
    while ((newline = m_buffer.indexOf('\n')) >= 0) {
        const QByteArray line = m_buffer.left(newline);
        m_buffer.remove(0, newline + 1);
        const QJsonObject answer = QJsonDocument::fromJson(line).object();
        // An answer with an id also proves that the process has loaded, even if it never said so.
        if (!m_ready && (answer.contains(QStringLiteral("id")) || answer.value(QStringLiteral("ready")).toBool())) {
            // Loaded: from here on the requests in flight have their own time.
            m_ready = true;
            if (!m_pending.isEmpty())
                startAnswerTimer();
        }
        // A line that is not a JSON object gives -1, which matches nothing because ids begin at 1.
        const qint64 id = answer.value(QStringLiteral("id")).toInteger(-1);
        const auto found = m_pending.find(id);
        if (found == m_pending.end())
            continue;
        // The entry is erased and the timer set before the reply runs, because the reply may call
        // send(), which changes both.
        const Reply reply = std::move(found.value());
        m_pending.erase(found);
        m_answeredSinceStart = true;
        m_failedStarts = 0;
        if (m_pending.isEmpty())
            m_timeout.stop();
        else
            startAnswerTimer();
        reply(answer);
    }
    // Measures only the unfinished line left after the loop; without a limit, output with no line
    // break would grow the buffer without end.
    if (m_buffer.size() > maxAnswerBytes) {
        stop();
        failPending(tr("The formula typesetter answered too much."));
    }
}

void MathWorker::failPending(const QString &reason)
{
    m_timeout.stop();
    // The map is emptied first, so a reply that sends again adds to a new map and not to the one
    // being walked.
    const QHash<qint64, Reply> pending = std::exchange(m_pending, {});
    const QJsonObject answer{{QStringLiteral("error"), reason}};
    for (const Reply &reply : pending)
        reply(answer);
}

void MathWorker::stop()
{
    if (!m_process)
        return;
    // Forgotten and disconnected before the waits below, during which QProcess can emit signals
    // that would lead back into this object.
    QProcess *process = std::exchange(m_process, nullptr);
    process->disconnect(this);
    if (process->state() != QProcess::NotRunning) {
        // End of input lets the worker leave by itself. With the waits for that and for the kill,
        // this can block the caller for about 1.5 s.
        process->closeWriteChannel();
        if (!process->waitForFinished(500)) {
            process->kill();
            process->waitForFinished(1000);
        }
    }
    delete process;
}

} // namespace velto
