/*
 * Drives a sync monitor by hand and checks when it sweeps and how long it waits in between. A
 * callback counts the sweeps, and the tests call the timer, activity and activation methods
 * themselves; only the last one writes real files and lets the event loop deliver the change. The
 * idle wait starts at 2 seconds, doubles up to a cap and falls back to 2 on activity.
 */
#include "app/model/cloud/SyncMonitor.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velto;

namespace {

class CloudDriveMonitorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Static because QCoreApplication keeps references to argc and argv for as long as it
        // lives.
        static int argc = 1;
        static char arg0[] = "test";
        static char *argv[] = {arg0, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
        QDir().mkpath(dir.filePath(QStringLiteral("Draft")));
    }
    QTemporaryDir dir;
    int sweeps = 0;
};

} // namespace

TEST_F(CloudDriveMonitorTest, CadenceBacksOffAndCaps)
{
    EXPECT_EQ(SyncMonitor::cadenceInterval(0, false), 2);
    EXPECT_EQ(SyncMonitor::cadenceInterval(1, false), 4);
    // Four idle sweeps would give 32, cut to 30. With true the cap is 90, so 64 passes and the 128
    // of the next step is cut.
    EXPECT_EQ(SyncMonitor::cadenceInterval(4, false), 30);
    EXPECT_EQ(SyncMonitor::cadenceInterval(5, true), 64);
    EXPECT_EQ(SyncMonitor::cadenceInterval(6, true), 90);
    EXPECT_EQ(SyncMonitor::cadenceInterval(100, true), 90);

    SyncMonitor monitor(dir.path(), [this] { ++sweeps; });
    EXPECT_EQ(sweeps, 0); // nothing at creation
    QList<double> waits{monitor.scheduledInterval()};
    for (int i = 0; i < 6; ++i) {
        monitor.sweepTimerFired();
        waits.append(monitor.scheduledInterval());
    }
    EXPECT_EQ(waits, (QList<double>{2, 4, 8, 16, 30, 30, 30}));
    EXPECT_EQ(sweeps, 6);

    // Activity: one sweep at once and the next after 2 s.
    monitor.activitySeen();
    EXPECT_EQ(sweeps, 7);
    EXPECT_EQ(monitor.scheduledInterval(), 2);
    // Two idle sweeps lengthen the wait again, so that the reset has something to undo.
    monitor.sweepTimerFired();
    monitor.sweepTimerFired();
    monitor.resetCadence();
    EXPECT_EQ(monitor.idleSweeps(), 0);
    EXPECT_EQ(monitor.scheduledInterval(), 2);
}

TEST_F(CloudDriveMonitorTest, NoTimedSweepsWhileInactive)
{
    SyncMonitor monitor(dir.path(), [this] { ++sweeps; });
    monitor.applicationDidResignActive();
    // A negative interval means that no sweep is scheduled, and a reset while inactive must not
    // schedule one.
    EXPECT_LT(monitor.scheduledInterval(), 0);
    monitor.resetCadence();
    EXPECT_LT(monitor.scheduledInterval(), 0);

    monitor.applicationDidBecomeActive();
    EXPECT_EQ(sweeps, 1);
    // The sweep on activation counts as an idle one, so the next wait is 4 seconds, not the 2 that
    // follow activity.
    EXPECT_EQ(monitor.scheduledInterval(), 4);
    monitor.applicationDidBecomeActive(); // already active: nothing
    EXPECT_EQ(sweeps, 1);

    monitor.stop();
    monitor.sweepTimerFired();
    monitor.activitySeen();
    EXPECT_EQ(sweeps, 1);
    EXPECT_LT(monitor.scheduledInterval(), 0);
}

TEST_F(CloudDriveMonitorTest, FileSystemActivityRunsOneBatchedSweep)
{
    SyncMonitor monitor(dir.path(), [this] { ++sweeps; });
    for (int i = 0; i < 3; ++i) {
        QFile file(dir.filePath(QStringLiteral("Draft/Chapter %1.md").arg(i)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("text");
    }
    QDeadlineTimer deadline(5000);
    while (sweeps == 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // Three new files lead to a single sweep, and as it comes from activity the idle count stays
    // 0.
    EXPECT_EQ(sweeps, 1);
    EXPECT_EQ(monitor.idleSweeps(), 0);
    EXPECT_EQ(monitor.scheduledInterval(), 2);
}
