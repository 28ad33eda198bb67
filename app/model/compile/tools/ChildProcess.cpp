/*
 * Runs one outside program per object and collects its output in memory. start() spawns the child
 * and keeps the parent's ends of the three pipes; from then on data moves only while waitForExit()
 * runs, which alternates reap(false) with one pump() round. pump() polls the open descriptors and
 * hands the ready ones to readFrom() or writeInput(). A descriptor of -1 means closed throughout,
 * and m_exited, set only in reap(), marks the point after which the pid must not be used again.
 */
#include "app/model/compile/tools/ChildProcess.h"

#include <QDeadlineTimer>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace velto {

namespace {

constexpr qsizetype readChunk = qsizetype(1) << 18;

// A write to a pipe whose reader has gone must fail with EPIPE rather than
// end the program.
void ignoreBrokenPipes()
{
    // The disposition belongs to the whole process, so it is changed once at most, and only from
    // the default: a handler installed elsewhere in the program stays.
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction current {};
        if (::sigaction(SIGPIPE, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
            ::signal(SIGPIPE, SIG_IGN);
    });
}

// Resetting to -1 makes a second call harmless. The kernel reuses descriptor numbers, so closing a
// stale one could close an unrelated file.
void closeFd(int &fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

struct Pipe {
    int read = -1;
    int write = -1;
    // O_CLOEXEC keeps these ends out of other children. A stray copy of a write end there would
    // hold back the end of output; the child's own copies, made by dup2, do not carry the flag.
    bool open() { int fds[2]; if (::pipe2(fds, O_CLOEXEC) != 0) return false; read = fds[0]; write = fds[1]; return true; }
    void close() { closeFd(read); closeFd(write); }
};

void setNonBlocking(int fd) { ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK); }

} // namespace

ChildProcess::~ChildProcess()
{
    // The negative pid signals the whole process group, which the child leads because it was
    // started with POSIX_SPAWN_SETSID. The blocking reap then leaves no zombie.
    if (m_pid > 0 && !m_exited) {
        ::kill(-pid_t(m_pid), SIGKILL);
        reap(true);
    }
    closeAll();
}

QString ChildProcess::start(const Request &request)
{
    ignoreBrokenPipes();
    Pipe in, out, err;
    if (!in.open() || !out.open() || !err.open()) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        in.close();
        out.close();
        err.close();
        return reason;
    }

    // Everything the child needs is prepared before the spawn.
    std::vector<QByteArray> storage;
    storage.push_back(QFile::encodeName(request.program));
    for (const QString &argument : request.arguments)
        storage.push_back(QFile::encodeName(argument));
    // Program and arguments come first in storage, the environment after them. A program with two
    // arguments gives 3, so entries 0 to 2 go to argv and the rest to envp. The pointers are taken
    // once storage has stopped growing.
    const qsizetype argumentCount = qsizetype(storage.size());
    for (const QString &variable : request.environment.toStringList())
        storage.push_back(QFile::encodeName(variable));
    std::vector<char *> argv;
    std::vector<char *> envp;
    for (qsizetype i = 0; i < qsizetype(storage.size()); ++i)
        (i < argumentCount ? argv : envp).push_back(storage[size_t(i)].data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    const QByteArray folder = QFile::encodeName(request.workingDirectory);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in.read, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out.write, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err.write, STDERR_FILENO);
    if (!folder.isEmpty())
        posix_spawn_file_actions_addchdir_np(&actions, folder.constData());
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // Its own session and process group, no blocked signals, and default
    // dispositions (the parent ignores SIGPIPE; a tool must not).
    sigset_t none;
    sigemptyset(&none);
    sigset_t all;
    sigfillset(&all);
    sigdelset(&all, SIGKILL);
    sigdelset(&all, SIGSTOP);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t pid = 0;
    // A name without a slash is searched in the PATH of this process, not in the one of
    // request.environment.
    const bool searched = !request.program.contains(u'/');
    const int failure = searched
        ? ::posix_spawnp(&pid, storage.front().constData(), &actions, &attributes, argv.data(), envp.data())
        : ::posix_spawn(&pid, storage.front().constData(), &actions, &attributes, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    // The parent must drop its copies of the child's ends. With its own write ends open it would
    // never see the end of the output, and with the read end open a write to a finished tool would
    // not fail.
    closeFd(in.read);
    closeFd(out.write);
    closeFd(err.write);
    // The spawn functions return the error number instead of setting errno.
    if (failure != 0) {
        in.close();
        out.close();
        err.close();
        return QString::fromLocal8Bit(std::strerror(failure));
    }
    m_pid = pid;
    m_in = in.write;
    m_out = out.read;
    m_err = err.read;
#ifdef SYS_pidfd_open
    // This descriptor turns readable when the child ends, which wakes poll() at once. If the call
    // fails it stays negative and waitForExit() falls back to short slices.
    m_pidFd = int(::syscall(SYS_pidfd_open, pid, 0));
#endif
    for (int fd : {m_in, m_out, m_err})
        setNonBlocking(fd);
    // Fewer, larger reads for tools that write a lot (best effort).
    ::fcntl(m_out, F_SETPIPE_SZ, 1 << 20);
    ::fcntl(m_err, F_SETPIPE_SZ, 1 << 20);
    // Input is only stored here; pump() writes it later. Closing the pipe when there is none lets
    // a tool that reads standard input see its end instead of waiting.
    if (request.inputLater)
        m_awaitingInput = true;
    else if (request.input && !request.input->isEmpty())
        m_input = *request.input;
    else
        closeFd(m_in);
    return QString();
}

void ChildProcess::provideInput(const QByteArray &input)
{
    // Only the first call after a start with inputLater counts; later ones must not replace input
    // that is partly written.
    if (!m_awaitingInput)
        return;
    m_awaitingInput = false;
    if (input.isEmpty())
        closeFd(m_in);
    else
        m_input = input;
}

// Returns true once the child is gone, false while it still runs, which only a non-blocking call
// can report. The early return matters: after a successful waitpid the system may give the pid to
// another process.
bool ChildProcess::reap(bool block)
{
    if (m_exited)
        return true;
    int status = 0;
    pid_t done = -1;
    do {
        done = ::waitpid(pid_t(m_pid), &status, block ? 0 : WNOHANG);
    } while (done < 0 && errno == EINTR);
    if (done == 0)
        return false;
    m_exited = true;
    // No status could be had, so the exit code is -1 and the child does not count as crashed.
    if (done < 0) {
        m_exitCode = -1;
        return true;
    }
    // A tool that exits with 2 gives code 2; one ended by SIGKILL gives crashed and code 9.
    m_crashed = WIFSIGNALED(status);
    m_exitCode = m_crashed ? WTERMSIG(status) : WEXITSTATUS(status);
    return true;
}

// Reads until the pipe is empty (true, still open) or finished (false, fd closed and set to -1).
bool ChildProcess::readFrom(int &fd, QByteArray &into)
{
    for (;;) {
        const qsizetype size = into.size();
        // Doubling keeps the copying low for long output. With about 256 KiB reserved and 100
        // bytes read, the next round needs 100 bytes more than that and reserves about 512 KiB.
        if (into.capacity() < size + readChunk)
            into.reserve(std::max(into.capacity() * 2, size + readChunk));
        into.resize(size + readChunk);
        const ssize_t count = ::read(fd, into.data() + size, size_t(readChunk));
        // Cuts the buffer back to the bytes that arrived; a failed read, with count -1, adds none.
        into.resize(size + std::max<qsizetype>(count, 0));
        if (count > 0)
            continue;
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return true;
        closeFd(fd); // end of output, or an error
        return false;
    }
}

void ChildProcess::writeInput()
{
    // m_written keeps the position between calls, so a full pipe only ends this call and the next
    // writable event goes on from there.
    while (m_in >= 0 && m_written < m_input.size()) {
        const ssize_t count = ::write(m_in, m_input.constData() + m_written, size_t(m_input.size() - m_written));
        if (count > 0) {
            m_written += count;
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        closeFd(m_in); // the tool closed its input
        return;
    }
    // All input is written; closing the pipe is what tells the tool that its input has ended.
    closeFd(m_in);
    m_input.clear();
}

void ChildProcess::pump(int timeoutMilliseconds)
{
    pollfd fds[4];
    nfds_t count = 0;
    if (m_out >= 0)
        fds[count++] = {m_out, POLLIN, 0};
    if (m_err >= 0)
        fds[count++] = {m_err, POLLIN, 0};
    // While input is still awaited the pipe is left out: an empty pipe is always writable, so
    // poll() would return at once and writeInput() would close it.
    if (m_in >= 0 && !m_awaitingInput)
        fds[count++] = {m_in, POLLOUT, 0};
    // Watched only to end the wait; the loop below has no branch for it, and reap() collects the
    // status.
    if (m_pidFd >= 0)
        fds[count++] = {m_pidFd, POLLIN, 0};
    // A timeout and an interrupted poll look the same here; waitForExit() checks the child and the
    // clock again.
    if (::poll(fds, count, timeoutMilliseconds) <= 0)
        return;
    for (nfds_t i = 0; i < count; ++i) {
        if (fds[i].revents == 0)
            continue;
        if (fds[i].fd == m_out)
            readFrom(m_out, m_output);
        else if (fds[i].fd == m_err)
            readFrom(m_err, m_error);
        else if (fds[i].fd == m_in)
            writeInput();
    }
}

bool ChildProcess::waitForExit(int timeoutMilliseconds)
{
    // Without a started child there is nothing to wait for, yet hasExited() stays false.
    if (m_pid <= 0)
        return true;
    const QDeadlineTimer deadline = timeoutMilliseconds < 0 ? QDeadlineTimer(QDeadlineTimer::Forever)
                                                            : QDeadlineTimer(timeoutMilliseconds);
    while (!reap(false)) {
        // Forever gives -1, which poll() also takes as no limit. With 25 ms left the slice is 25,
        // or 10 without a process descriptor. After a false return the child still runs, and the
        // call can be repeated.
        const qint64 remaining = deadline.remainingTime();
        if (remaining == 0)
            return false;
        // Without a process descriptor to poll, look at the child often.
        int slice = remaining < 0 ? -1 : int(std::min<qint64>(remaining, 1 << 30));
        if (m_pidFd < 0)
            slice = slice < 0 ? 10 : std::min(slice, 10);
        pump(slice);
    }
    // The child is gone: take what it left in the pipes, without waiting
    // for a grandchild that still holds them.
    if (m_out >= 0)
        readFrom(m_out, m_output);
    if (m_err >= 0)
        readFrom(m_err, m_error);
    closeAll();
    return true;
}

void ChildProcess::closeAll()
{
    closeFd(m_in);
    closeFd(m_out);
    closeFd(m_err);
    closeFd(m_pidFd);
}

} // namespace velto
