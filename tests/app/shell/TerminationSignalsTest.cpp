// A termination signal ends the program whatever its main thread is doing:
// frozen before it takes the request up, or hanging after it did; a program
// held back from the processor is slow, not frozen, and is given its time.
// Each case runs in a process of its own: this test program again, running
// only the case's body.
#include "app/shell/TerminationSignals.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <ctime>
#include <memory>
#include <sched.h>
#include <thread>
#include <vector>

using namespace velto;

namespace {

const char *const childVariable = "VELTO_TERMINATION_CASE";

// This program run again on one body below; its exit code, or none when it
// was still running after `timeoutMs` (it is killed then), and what it said
// on its standard error.
std::optional<int> runCase(const QString &name, int timeoutMs, QString *said = nullptr)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(childVariable), name);
    // The case runs whole in the child, whatever part of the tests this one is.
    for (const char *sharding : {"GTEST_SHARD_INDEX", "GTEST_TOTAL_SHARDS", "GTEST_SHARD_STATUS_FILE", "GTEST_OUTPUT"})
        environment.remove(QString::fromLatin1(sharding));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.setStandardOutputFile(QProcess::nullDevice());
    child.start(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget(),
                {QStringLiteral("--gtest_filter=TerminationSignalsCase.") + name});
    if (!child.waitForFinished(timeoutMs)) {
        child.kill();
        child.waitForFinished(5000);
        return std::nullopt;
    }
    if (said)
        *said = QString::fromLocal8Bit(child.readAllStandardError());
    return child.exitStatus() == QProcess::NormalExit ? std::optional<int>(child.exitCode()) : std::nullopt;
}

bool isCase(const char *name)
{
    return qgetenv(childVariable) == name;
}

// An application object for the child's event loop, when it has none yet.
std::unique_ptr<QCoreApplication> applicationForCase()
{
    if (QCoreApplication::instance())
        return nullptr;
    static int argc = 1;
    static char name[] = "termination-case";
    static char *argv[] = {name, nullptr};
    return std::make_unique<QCoreApplication>(argc, argv);
}

// Keeps the calling thread on the processor for `cpuMs` of its own run time,
// however long the wall clock takes to give it that.
void runFor(int cpuMs)
{
    const auto ranMs = [] {
        timespec now{};
        ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return now.tv_sec * 1000LL + now.tv_nsec / 1000000;
    };
    const long long until = ranMs() + cpuMs;
    while (ranMs() < until) {
    }
}

} // namespace

TEST(EndingClock, CountsOnlyTheTimeTheProgramCouldRun)
{
    using Thread = EndingClock::Thread;
    constexpr long long ms = 1000000; // ns
    struct Look {
        long long wallMs;
        std::vector<Thread> threads;
    };
    struct Case {
        const char *name;
        std::vector<Look> looks;
        long long atMs;
        bool spent;
        long long heldMs;
    };
    // A limit of 3 s on the time the program could run, 30 s on the wall clock.
    const Case cases[] = {
        {"quiet, just short", {{0, {{1, 5 * ms}}}, {2900, {{1, 5 * ms}}}}, 2999, false, 0},
        {"quiet, at the limit", {{0, {{1, 5 * ms}}}, {2900, {{1, 5 * ms}}}}, 3000, true, 0},
        {"waiting for a processor", {{0, {{1, 0}}}, {3000, {{1, 2000 * ms}}}}, 3000, false, 2000},
        {"waited, then could run its limit", {{0, {{1, 0}}}, {3000, {{1, 2000 * ms}}}, {5000, {{1, 2000 * ms}}}}, 5000, true, 2000},
        {"the most held-back thread counts",
         {{0, {{1, 0}, {2, 0}}}, {3000, {{1, 500 * ms}, {2, 1500 * ms}}}},
         4000, false, 1500},
        {"asleep on the disk from one look to the next",
         {{0, {{1, 0}}}, {1000, {{1, 0, true}}}, {2000, {{1, 0, true}}}, {3000, {{1, 0}}}},
         4999, false, 2000},
        {"a thread's waits before it is first seen",
         {{0, {{1, 0}}}, {1000, {{1, 0}, {2, 9000 * ms}}}, {2000, {{1, 0}, {2, 9000 * ms}}}},
         3000, true, 0},
        {"a new thread with a gone one's number",
         {{0, {{7, 800 * ms}}}, {1000, {{7, 100 * ms}}}, {2000, {{7, 300 * ms}}}},
         3000, false, 200},
        {"never let run, short of the cap", {{0, {{1, 0}}}, {29000, {{1, 29000 * ms}}}}, 29999, false, 29000},
        {"never let run, at the cap", {{0, {{1, 0}}}, {29000, {{1, 29000 * ms}}}}, 30000, true, 29000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EndingClock clock;
        for (const Look &look : c.looks)
            clock.observe(look.wallMs, look.threads);
        EXPECT_EQ(clock.isSpent(c.atMs, 3000, 30000), c.spent);
        EXPECT_EQ(clock.heldMs(), c.heldMs);
    }
}

TEST(TerminationSignals, AMainThreadThatNeverTakesTheRequestUpEndsAtTheAnswerDeadline)
{
    QString said;
    EXPECT_EQ(runCase(QStringLiteral("Frozen"), 60000, &said), 128 + SIGTERM);
    EXPECT_TRUE(said.contains(QStringLiteral("velto: the request to end was not taken up in time"))) << qPrintable(said);
}

TEST(TerminationSignals, AnEndThatHangsAfterTakingTheRequestUpIsCutAtTheEndDeadline)
{
    QString said;
    EXPECT_EQ(runCase(QStringLiteral("Hanging"), 60000, &said), 128 + SIGTERM);
    EXPECT_TRUE(said.contains(QStringLiteral("velto: the program did not finish ending in time"))) << qPrintable(said);
}

// Held back from the processor, the program takes longer on the wall clock
// than both deadlines to answer and to end, but runs for less than either.
TEST(TerminationSignals, AProgramHeldBackFromTheProcessorIsGivenItsTimeToAnswerAndToEnd)
{
    QString said;
    EXPECT_EQ(runCase(QStringLiteral("HeldBack"), 120000, &said), 0);
    EXPECT_FALSE(said.contains(QStringLiteral("velto:"))) << qPrintable(said);
}

// The bodies, run only in the child processes above.
TEST(TerminationSignalsCase, Frozen)
{
    if (!isCase("Frozen"))
        GTEST_SKIP() << "run by AMainThreadThatNeverTakesTheRequestUpEndsAtTheAnswerDeadline";
    const auto application = applicationForCase();
    TerminationSignals termination(TerminationSignals::Deadlines{300, 30000, 3000, 30000});
    ::raise(SIGTERM);
    // Frozen: the main thread never comes back to an event loop.
    std::this_thread::sleep_for(std::chrono::seconds(60));
    ADD_FAILURE() << "not ended";
}

TEST(TerminationSignalsCase, Hanging)
{
    if (!isCase("Hanging"))
        GTEST_SKIP() << "run by AnEndThatHangsAfterTakingTheRequestUpIsCutAtTheEndDeadline";
    const auto application = applicationForCase();
    TerminationSignals termination(TerminationSignals::Deadlines{30000, 1000, 30000, 10000});
    bool takenUp = false;
    QObject::connect(&termination, &TerminationSignals::terminationRequested, [&takenUp] {
        takenUp = true;
        // Taken up, then the save hangs.
        std::this_thread::sleep_for(std::chrono::seconds(60));
    });
    ::raise(SIGTERM);
    for (int i = 0; i < 1200; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ADD_FAILURE() << "not ended (taken up: " << takenUp << ")";
}

TEST(TerminationSignalsCase, HeldBack)
{
    if (!isCase("HeldBack"))
        GTEST_SKIP() << "run by AProgramHeldBackFromTheProcessorIsGivenItsTimeToAnswerAndToEnd";
    // This case ends as a test does: the application stays for the end of
    // the test program, which drains its thread pools.
    applicationForCase().release();
    // One processor shared by the main thread and three that never rest:
    // the main thread runs a quarter of the time at most.
    cpu_set_t allowed;
    ASSERT_EQ(::sched_getaffinity(0, sizeof allowed, &allowed), 0);
    int first = 0;
    while (!CPU_ISSET(first, &allowed))
        ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(::sched_setaffinity(0, sizeof one, &one), 0);
    std::atomic<bool> rest{false};
    std::vector<std::thread> busy;
    for (int i = 0; i < 3; ++i)
        busy.emplace_back([&rest] {
            while (!rest.load()) {
            }
        });
    // 500 ms of running before the answer and 500 ms after it take 2 s and
    // 4 s on the wall clock, past both deadlines.
    {
        TerminationSignals termination(TerminationSignals::Deadlines{1500, 3000, 60000, 60000});
        bool ended = false;
        QObject::connect(&termination, &TerminationSignals::terminationRequested, [&ended] {
            runFor(500);
            ended = true;
        });
        ::raise(SIGTERM);
        runFor(500);
        while (!ended)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    rest.store(true);
    for (std::thread &thread : busy)
        thread.join();
}
