/*
 * Runs a reader process and turns its byte stream into Qt signals. Requests pass through send,
 * which starts a process when there is none and notes in m_pending what is owed; readAnswers and
 * handle settle those entries as answers arrive. A timer measures the time since the last answer
 * against the oldest entry's limit. Deadlines, crashes, broken frames and quitting all end in
 * killWorker, which resets the state before it reports what was left unanswered. A registry of
 * clients lets all processes be stopped together.
 */
#include "app/pdf/reader/PdfReaderClient.h"

#include "VeltoCore/foundation/WorkerProgram.h"

#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QSet>
#include <QTimer>

#include <atomic>
#include <csignal>
#include <mutex>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace velto {

namespace {

Q_LOGGING_CATEGORY(readingLog, "app.velto.writer.reading", QtWarningMsg)

using PdfReaderProtocol::Kind;
using PdfReaderProtocol::Message;

// A worker may hold this much memory: far more than a few page pictures,
// far less than the machine.
[[maybe_unused]] constexpr rlim_t readerMemoryBytes = rlim_t(3072) * 1024 * 1024;

// A request without a limit of its own copies this one when it is sent, so a later change leaves
// it alone; the cap below is read at each check and reaches waiting requests too.
std::atomic<int> readerTimeLimitMs{PdfReaderClient::defaultTimeLimitMs};
std::atomic<int> readerWallCapMs{0};

// A worker that has not answered this many times its limit on the wall
// clock, and a minute at the least, is ended whatever it ran.
constexpr qint64 wallCapTimes = 10;
constexpr qint64 wallCapLeastMs = 60'000;

// A cap set through setTimeLimit wins outright. Otherwise a limit of 15000 ms gives 150000 ms,
// while 2000 ms would give 20000 and is raised to 60000.
qint64 wallCapFor(int limitMs)
{
    if (const int cap = readerWallCapMs.load(); cap > 0)
        return cap;
    return std::max<qint64>(qint64(limitMs) * wallCapTimes, wallCapLeastMs);
}

// The processor time the process has run in all, user and system, in
// milliseconds; 0 when it cannot be read (the wall clock's cap still holds).
qint64 processorMs(qint64 pid)
{
    if (pid <= 0)
        return 0;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    // The command name may hold spaces and parentheses: the fields are
    // counted from its closing one, the state first, then ten more fields
    // before the user and the system time.
    const QByteArray text = stat.read(1024);
    const qsizetype name = text.lastIndexOf(')');
    if (name < 0)
        return 0;
    // The parenthesis and the space after it are skipped, so index 0 is the state and 11 and 12
    // are the two times; fewer than 13 fields cannot hold them.
    const QList<QByteArray> fields = text.mid(name + 2).split(' ');
    if (fields.size() < 13)
        return 0;
    const qint64 ticks = fields.at(11).toLongLong() + fields.at(12).toLongLong(); // utime, stime
    static const long ticksPerSecond = ::sysconf(_SC_CLK_TCK);
    // At 100 ticks a second, 120 user and 30 system ticks make 150 * 1000 / 100 = 1500 ms.
    return ticksPerSecond > 0 ? ticks * 1000 / ticksPerSecond : 0;
}

struct ReaderWorkers {
    QSet<PdfReaderClient *> clients;
    bool stopped = false;
};

ReaderWorkers &readerWorkers()
{
    // Never deleted, so a client destroyed late in the program's exit can still take itself out.
    static ReaderWorkers *shared = new ReaderWorkers;
    return *shared;
}

// The connection is tried once per process, so the application object must exist when the first
// client is made.
void stopReadersAtQuit()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (QCoreApplication *application = QCoreApplication::instance())
            QObject::connect(application, &QCoreApplication::aboutToQuit, application,
                             [] { PdfReaderClient::stopAll(); }, Qt::DirectConnection);
    });
}

QString &programOverride()
{
    static QString program;
    return program;
}

QString readerProgram()
{
    if (!programOverride().isEmpty())
        return programOverride();
    const QString name = QStringLiteral("velto-pdf-reader");
#ifdef VELTO_PDF_READER_BUILD
    return WorkerProgram::locate(name, QStringLiteral(VELTO_PDF_READER_BUILD));
#else
    return WorkerProgram::locate(name, QString());
#endif
}

} // namespace

PdfReaderClient::PdfReaderClient(QObject *parent) : QObject(parent), m_deadlines(new QTimer(this))
{
    m_clock.start();
    m_deadlines->setInterval(200);
    connect(m_deadlines, &QTimer::timeout, this, &PdfReaderClient::checkDeadlines);
    readerWorkers().clients.insert(this);
    stopReadersAtQuit();
}

PdfReaderClient::~PdfReaderClient()
{
    readerWorkers().clients.remove(this);
    // A highlight being written is given a moment to land; nothing else is
    // waited for.
    if (m_worker && isSaving()) {
        QElapsedTimer waited;
        waited.start();
        // isSaving comes first for a reason: readAnswers may end the worker, which empties
        // m_pending and leaves m_worker null, and the test then stops before it touches the
        // pointer.
        while (isSaving() && waited.elapsed() < 3000 && m_worker->state() == QProcess::Running) {
            if (m_worker->waitForReadyRead(int(3000 - waited.elapsed())))
                readAnswers();
        }
    }
    killWorker();
}

void PdfReaderClient::setTimeLimit(int milliseconds, int wallCapMs)
{
    readerTimeLimitMs = std::max(1, milliseconds);
    readerWallCapMs = std::max(0, wallCapMs);
}

void PdfReaderClient::stopAll()
{
    ReaderWorkers &shared = readerWorkers();
    // Set before the first kill: killWorker emits signals, and a slot that asks for a page at once
    // must not start a new process.
    shared.stopped = true;
    for (PdfReaderClient *client : std::as_const(shared.clients))
        client->killWorker();
}

void PdfReaderClient::resume()
{
    readerWorkers().stopped = false;
}

void PdfReaderClient::setProgramForTesting(const QString &program)
{
    programOverride() = program;
}

bool PdfReaderClient::isSaving() const
{
    return std::any_of(m_pending.begin(), m_pending.end(),
                       [](const Pending &pending) { return pending.kind == Kind::save; });
}

bool PdfReaderClient::hasWorker() const
{
    return m_worker && m_worker->state() != QProcess::NotRunning;
}

// A process counts as present while m_worker is set. False means nothing was started: readers are
// stopped, no path is known yet, or the program was not found.
bool PdfReaderClient::ensureWorker()
{
    if (m_worker)
        return true;
    if (readerWorkers().stopped || m_path.isEmpty())
        return false;
    const QString program = readerProgram();
    if (program.isEmpty())
        return false;
    m_worker = new QProcess(this);
    m_worker->setProgram(program);
    m_worker->setProcessChannelMode(QProcess::SeparateChannels);
    m_worker->setStandardErrorFile(QProcess::nullDevice());
    // Runs in the child between fork and exec, where little beyond plain system calls is allowed.
    // The first call has the kernel kill the worker when the thread that started it ends.
    m_worker->setChildProcessModifier([] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
#if !defined(__SANITIZE_ADDRESS__)
        // RLIMIT_AS counts reserved addresses, and AddressSanitizer reserves far more than this
        // for its shadow memory, hence the condition.
        const rlimit memory{readerMemoryBytes, readerMemoryBytes};
        ::setrlimit(RLIMIT_AS, &memory);
#endif
    });
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    m_worker->setProcessEnvironment(environment);
    connect(m_worker, &QProcess::readyReadStandardOutput, this, &PdfReaderClient::readAnswers);
    connect(m_worker, &QProcess::finished, this, &PdfReaderClient::workerEnded);
    // QProcess emits no finished signal for a program that never started, so that case is led to
    // workerEnded here.
    connect(m_worker, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            workerEnded();
    });
    m_worker->start(QIODevice::ReadWrite);
    m_buffer.clear();
    // Every worker opens the file first.
    Message open;
    open.kind = Kind::open;
    open.path = m_path;
    // On a restart the open gets a lower number than the request that caused it, so checkDeadlines
    // sees it as the oldest.
    m_openRequest = m_nextRequest++;
    open.request = m_openRequest;
    m_pending.insert(m_openRequest, {Kind::open, 0, readerTimeLimitMs.load()});
    startOwing();
    m_worker->write(PdfReaderProtocol::encode(open));
    m_deadlines->start();
    return true;
}

void PdfReaderClient::open(const QString &path)
{
    if (!m_path.isEmpty())
        return;
    // The path stays set even when the start fails, so a second call does nothing; another file
    // needs another client.
    m_path = path;
    if (!ensureWorker())
        emit openFailed(tr("The PDF reader could not be started."));
}

void PdfReaderClient::send(Message message, int limitMs)
{
    if (!m_opened && !m_worker)
        return; // the file never opened: nothing will answer
    if (!ensureWorker())
        return;
    message.request = m_nextRequest++;
    const int limit = limitMs > 0 ? limitMs : readerTimeLimitMs.load();
    // Highlight changes are not entered in m_pending: no deadline runs for them and killWorker
    // does not report them. If one is refused, handle finds no entry and logs the refusal.
    if (message.kind != Kind::addHighlight && message.kind != Kind::removeHighlight) {
        // With answers already owed, the time keeps running for the request the worker is on; only
        // an idle worker starts owing now.
        if (m_pending.isEmpty())
            startOwing();
        m_pending.insert(message.request, {message.kind, message.page, limit});
        // The checks stopped when the last answer came.
        if (!m_deadlines->isActive())
            m_deadlines->start();
    }
    if (message.kind == Kind::search)
        m_searchRequest = message.request;
    m_worker->write(PdfReaderProtocol::encode(message));
}

void PdfReaderClient::requestPageText(int page)
{
    Message message;
    message.kind = Kind::pageText;
    message.page = page;
    send(message);
}

void PdfReaderClient::requestRender(int page, double scale)
{
    Message message;
    message.kind = Kind::render;
    message.page = page;
    message.scale = scale;
    send(message);
}

// The returned number is the one callers meet again in searchHits; m_searchRequest is the one on
// the wire. With the old entry gone, handle ignores late hits of the former search, though the
// worker is not told to stop it.
quint64 PdfReaderClient::search(const QString &text)
{
    ++m_search;
    m_pending.remove(m_searchRequest);
    Message message;
    message.kind = Kind::search;
    message.text = text;
    send(message);
    return m_search;
}

void PdfReaderClient::cancelSearch()
{
    ++m_search;
    m_pending.remove(m_searchRequest);
    // Request numbers begin at 1, so 0 matches no answer.
    m_searchRequest = 0;
}

void PdfReaderClient::addHighlight(const PdfHighlight &highlight, const QColor &colour, const QString &author)
{
    Message message;
    message.kind = Kind::addHighlight;
    message.highlight = highlight;
    message.colour = colour;
    message.author = author;
    send(message);
}

void PdfReaderClient::removeHighlight(qint64 id)
{
    Message message;
    message.kind = Kind::removeHighlight;
    message.highlight.id = id;
    send(message);
}

// With no cap set, the 60000 ms of processor time allowed here come with 600000 ms on the wall
// clock.
void PdfReaderClient::save()
{
    Message message;
    message.kind = Kind::save;
    send(message, saveTimeLimitMs);
}

void PdfReaderClient::readAnswers()
{
    if (!m_worker)
        return;
    m_buffer.append(m_worker->readAllStandardOutput());
    bool broken = false;
    const QList<Message> answers = PdfReaderProtocol::decode(m_buffer, &broken);
    // Messages decoded ahead of a broken frame are still delivered before the worker is stopped.
    for (const Message &answer : answers)
        handle(answer);
    if (broken) {
        qCWarning(readingLog) << "The PDF reader answered something unreadable; it is stopped.";
        killWorker();
    }
}

void PdfReaderClient::handle(const Message &answer)
{
    const auto found = m_pending.constFind(answer.request);
    const bool expected = found != m_pending.constEnd();
    // Copied, since the removal below invalidates the iterator.
    const Pending pending = expected ? *found : Pending{answer.kind, answer.page, 0};
    // A search keeps its request open until its last answer.
    if (expected && !(answer.kind == Kind::searchHits && !answer.finished))
        m_pending.remove(answer.request);
    // An answer is the worker's progress: the next is owed from now.
    startOwing();
    switch (answer.kind) {
    case Kind::opened:
        // m_opened is never reset, so a later answer of this kind comes from a restarted worker.
        if (m_opened) {
            emit reopened(answer.highlights);
        } else {
            m_opened = true;
            emit opened(answer.pageSizes, answer.highlights);
        }
        break;
    case Kind::failed:
        // After this m_opened is false and m_worker null, which makes send drop every further
        // request.
        if (answer.request == m_openRequest && !m_opened) {
            emit openFailed(answer.text);
            killWorker();
        } else if (expected && (pending.kind == Kind::render || pending.kind == Kind::pageText)) {
            emit pageFailed(pending.page);
        } else if (expected && pending.kind == Kind::save) {
            emit saved(false, answer.text);
        } else {
            qCWarning(readingLog) << "The PDF reader refused a request:" << answer.text;
        }
        break;
    case Kind::pageTextReply:
        emit pageTextReady(answer.page, answer.words);
        break;
    case Kind::image:
        if (answer.picture.isNull())
            emit pageFailed(answer.page);
        else
            emit pageRendered(answer.page, answer.scale, answer.picture);
        break;
    case Kind::searchHits:
        if (answer.request == m_searchRequest && expected)
            emit searchHits(m_search, answer.hits, answer.finished);
        break;
    case Kind::saved:
        emit saved(answer.finished, answer.text);
        break;
    default:
        break;
    }
    if (m_pending.isEmpty())
        m_deadlines->stop();
    else
        m_deadlines->start();
}

void PdfReaderClient::startOwing()
{
    m_owedSinceMs = m_clock.elapsed();
    m_owedSinceProcessorMs = m_worker ? processorMs(m_worker->processId()) : 0;
}

void PdfReaderClient::checkDeadlines()
{
    if (m_pending.isEmpty() || !m_worker)
        return;
    // The worker answers in turn: the oldest request is the one it works on,
    // and the time it has taken is that since its last answer.
    auto owed = m_pending.constBegin();
    for (auto it = owed; it != m_pending.constEnd(); ++it)
        if (it.key() < owed.key())
            owed = it;
    // When the processor time cannot be read now, this is zero or negative and the wall clock
    // alone decides.
    const qint64 ran = processorMs(m_worker->processId()) - m_owedSinceProcessorMs;
    const qint64 waited = m_clock.elapsed() - m_owedSinceMs;
    // With a limit of 15000 ms, a worker that has waited 40000 ms but run for 3000 goes on; 15000
    // ms run or 150000 ms waited ends it.
    if (ran < owed->limitMs && waited < wallCapFor(owed->limitMs))
        return;
    // Copied and taken out before killWorker, so a late page is reported by pageFailed and not
    // counted as dropped as well.
    const Pending late = *owed;
    m_pending.erase(owed);
    qCWarning(readingLog) << "The PDF reader took too long and was stopped.";
    killWorker();
    if (late.kind == Kind::open && !m_opened)
        emit openFailed(tr("The PDF took too long to open."));
    else if (late.kind == Kind::render || late.kind == Kind::pageText)
        emit pageFailed(late.page);
}

void PdfReaderClient::workerEnded()
{
    if (!m_worker)
        return;
    const bool opening = !m_opened;
    killWorker();
    if (opening)
        emit openFailed(tr("The PDF could not be read."));
}

void PdfReaderClient::killWorker()
{
    // Taken out whole before any signal: a slot may send a new request at once, and must then find
    // an empty table and no worker.
    const QHash<quint64, Pending> pending = std::exchange(m_pending, {});
    m_deadlines->stop();
    if (m_worker) {
        QProcess *worker = std::exchange(m_worker, nullptr);
        // Without this, waitForFinished could deliver finished to workerEnded in the middle of the
        // clean-up.
        worker->disconnect(this);
        if (worker->state() != QProcess::NotRunning) {
            worker->kill();
            worker->waitForFinished(200);
        }
        // Deleted later, because this may be running inside one of the process's own signals.
        worker->deleteLater();
    }
    m_buffer.clear();
    // What the ended worker still owed is reported, so nothing waits for it.
    bool dropped = false;
    for (auto it = pending.constBegin(); it != pending.constEnd(); ++it) {
        if (it->kind == Kind::save)
            emit saved(false, tr("The PDF reader stopped before the file was written."));
        else if (it->kind == Kind::search && it.key() == m_searchRequest)
            emit searchHits(m_search, {}, true);
        else if (it->kind == Kind::render || it->kind == Kind::pageText)
            dropped = true;
    }
    if (dropped)
        emit requestsDropped();
}

} // namespace velto
