// A termination signal ends the program whatever its main thread is doing:
// frozen before it takes the request up, or hanging after it did. Each case
// runs in a process of its own: this test program again, running only the
// case's body.
#include "app/shell/TerminationSignals.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <csignal>
#include <thread>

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

} // namespace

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

// The bodies, run only in the child processes above.
TEST(TerminationSignalsCase, Frozen)
{
    if (!isCase("Frozen"))
        GTEST_SKIP() << "run by AMainThreadThatNeverTakesTheRequestUpEndsAtTheAnswerDeadline";
    const auto application = applicationForCase();
    TerminationSignals termination(TerminationSignals::Deadlines{300, 30000});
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
    TerminationSignals termination(TerminationSignals::Deadlines{30000, 1000});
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
