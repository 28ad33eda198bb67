#include "app/shell/TerminationSignals.h"

#include "app/shell/ShellLog.h"

#include <QSocketNotifier>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <semaphore.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace velto {

namespace {

// The handler may only write to a descriptor and post the semaphore:
// everything else happens when the event loop reads the descriptor, or in
// the watchdog's thread.
int signalPipe[2] = {-1, -1};
sem_t watchdogWake;
std::atomic<int> requestedSignal{0};
std::atomic<bool> answered{false};
std::atomic<bool> stopWatching{false};
std::thread *watchdog = nullptr;

void onSignal(int number)
{
    int none = 0;
    requestedSignal.compare_exchange_strong(none, number);
    const unsigned char byte = static_cast<unsigned char>(number);
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
    ::sem_post(&watchdogWake);
}

constexpr int handledSignals[] = {SIGTERM, SIGINT, SIGHUP};

[[noreturn]] void endNow(const char *why)
{
    char line[160];
    const int length = std::snprintf(line, sizeof line, "velto: %s, so it was ended.\n", why);
    if (length > 0)
        [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line, size_t(std::min<int>(length, sizeof line - 1)));
    ::_exit(128 + requestedSignal.load());
}

// A small file of /proc into `buffer`, ended by a zero; its length.
size_t readProcFile(const char *path, char *buffer, size_t size)
{
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    const ssize_t count = ::read(fd, buffer, size - 1);
    ::close(fd);
    const size_t length = count > 0 ? size_t(count) : 0;
    buffer[length] = '\0';
    return length;
}

// Every thread of this process: its run delay (the second number of its
// schedstat) and whether its state (the letter after the command name,
// which may hold spaces and parentheses) is D, asleep on the disk. A kernel
// that keeps no run delay gives none: no time is left out then.
std::vector<EndingClock::Thread> lookAtThreads()
{
    std::vector<EndingClock::Thread> threads;
    DIR *folder = ::opendir("/proc/self/task");
    if (!folder)
        return threads;
    while (const dirent *entry = ::readdir(folder)) {
        if (entry->d_name[0] < '0' || entry->d_name[0] > '9')
            continue;
        char path[320];
        char text[512];
        std::snprintf(path, sizeof path, "/proc/self/task/%s/schedstat", entry->d_name);
        if (readProcFile(path, text, sizeof text) == 0)
            continue;
        const char *second = std::strchr(text, ' ');
        if (!second || second[1] < '0' || second[1] > '9')
            continue;
        EndingClock::Thread thread;
        thread.id = std::atoll(entry->d_name);
        thread.runDelayNs = std::atoll(second + 1);
        std::snprintf(path, sizeof path, "/proc/self/task/%s/stat", entry->d_name);
        if (const size_t length = readProcFile(path, text, sizeof text); length > 0) {
            const char *end = std::strrchr(text, ')');
            thread.onDisk = end && size_t(end - text) + 2 < length && end[2] == 'D';
        }
        threads.push_back(thread);
    }
    ::closedir(folder);
    return threads;
}

// Waits for a termination signal, then gives the program its deadlines.
void watch(TerminationSignals::Deadlines deadlines)
{
    for (;;) {
        if (::sem_wait(&watchdogWake) != 0)
            continue; // interrupted
        if (stopWatching.load())
            return;
        if (requestedSignal.load() != 0)
            break;
    }
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const auto wallMs = [start] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    };
    EndingClock clock;
    clock.observe(0, lookAtThreads());
    const auto pause = std::chrono::milliseconds(20);
    constexpr long long lookEveryMs = 100;
    long long lookedAt = 0;
    // Looks at the threads again when it is time, then answers whether the
    // limit is spent.
    const auto spent = [&](int limitMs, int capMs) {
        const long long now = wallMs();
        if (now - lookedAt >= lookEveryMs) {
            clock.observe(now, lookAtThreads());
            lookedAt = now;
        }
        return clock.isSpent(wallMs(), limitMs, capMs);
    };
    while (!answered.load() && !spent(deadlines.answerMs, deadlines.answerCapMs)) {
        if (stopWatching.load())
            return;
        std::this_thread::sleep_for(pause);
    }
    if (!answered.load())
        endNow("the request to end was not taken up in time (the program was not responding)");
    while (!spent(deadlines.endMs, deadlines.endCapMs)) {
        if (stopWatching.load())
            return;
        std::this_thread::sleep_for(pause);
    }
    endNow("the program did not finish ending in time");
}

} // namespace

std::vector<EndingClock::Thread> EndingClock::threadsNow()
{
    return lookAtThreads();
}

void EndingClock::observe(long long wallMs, const std::vector<Thread> &threads)
{
    const long long sinceLast = wallMs - m_lookedAt;
    m_lookedAt = wallMs;
    for (const Thread &thread : threads) {
        auto held = m_held.find(thread.id);
        // A thread first seen, or a new one that took a gone one's number,
        // counts from now.
        if (held == m_held.end() || thread.runDelayNs < held->second.firstRunDelayNs)
            held = m_held.insert_or_assign(thread.id, Held{thread.runDelayNs, 0}).first;
        else if (thread.onDisk)
            held->second.onDiskMs += sinceLast;
        m_heldMs = std::max(m_heldMs, (thread.runDelayNs - held->second.firstRunDelayNs) / 1000000 + held->second.onDiskMs);
    }
}

bool EndingClock::isSpent(long long wallMs, long long limitMs, long long capMs) const
{
    return wallMs >= capMs || (wallMs >= limitMs && wallMs - m_heldMs >= limitMs);
}

bool TerminationSignals::requested()
{
    return requestedSignal.load() != 0;
}

TerminationSignals::TerminationSignals(Deadlines deadlines, QObject *parent) : QObject(parent)
{
    if (signalPipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0) {
        qCWarning(shelllog::shell(), "Termination signals are not followed");
        return;
    }
    for (int end : signalPipe)
        ::fcntl(end, F_SETFL, ::fcntl(end, F_GETFL) | O_NONBLOCK);
    m_notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readSignal);

    ::sem_init(&watchdogWake, 0, 0);
    requestedSignal.store(0);
    answered.store(false);
    stopWatching.store(false);
    watchdog = new std::thread(watch, deadlines);

    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : handledSignals)
        ::sigaction(number, &action, nullptr);
}

TerminationSignals::~TerminationSignals()
{
    if (!m_notifier)
        return;
    for (int number : handledSignals)
        ::signal(number, SIG_DFL);
    delete m_notifier;
    if (requested() && m_guardsTheEnd) {
        // Ending was asked for: the watchdog stays on guard over the rest of
        // the program's end, and goes with the process.
        watchdog->detach();
    } else {
        stopWatching.store(true);
        ::sem_post(&watchdogWake);
        watchdog->join();
        ::sem_destroy(&watchdogWake);
    }
    delete watchdog;
    watchdog = nullptr;
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

void TerminationSignals::readSignal()
{
    answered.store(true);
    unsigned char byte = 0;
    while (::read(signalPipe[1], &byte, 1) == 1)
        emit terminationRequested(int(byte));
}

} // namespace velto
