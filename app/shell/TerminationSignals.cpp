#include "app/shell/TerminationSignals.h"

#include "app/shell/ShellLog.h"

#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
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
    const auto pause = std::chrono::milliseconds(20);
    while (!answered.load() && Clock::now() < start + std::chrono::milliseconds(deadlines.answerMs)) {
        if (stopWatching.load())
            return;
        std::this_thread::sleep_for(pause);
    }
    if (!answered.load())
        endNow("the request to end was not taken up in time (the program was not responding)");
    while (Clock::now() < start + std::chrono::milliseconds(deadlines.endMs)) {
        if (stopWatching.load())
            return;
        std::this_thread::sleep_for(pause);
    }
    endNow("the program did not finish ending in time");
}

} // namespace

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
