// The program's long work keeps off Qt's global pool, which the window's
// thread waits on while it paints (the raster engine splits large fills
// over it).

#include "VeltoCore/foundation/BackgroundWork.h"

#include <QSemaphore>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <atomic>

namespace velto {
namespace {

TEST(BackgroundWorkTest, LongWorkLeavesTheGlobalPoolFreeForPainting)
{
    QThreadPool &own = BackgroundWork::pool();
    ASSERT_NE(&own, QThreadPool::globalInstance());
    // Every thread of our pool busy, as a large binder's passes keep it.
    QSemaphore release;
    std::atomic<int> started = 0;
    const int busy = own.maxThreadCount();
    for (int i = 0; i < busy; ++i)
        BackgroundWork::start([&] {
            ++started;
            release.acquire();
        });
    // A piece of a fill handed to the global pool still runs at once.
    std::atomic<bool> painted = false;
    QThreadPool::globalInstance()->start([&] { painted = true; });
    EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(10000));
    EXPECT_TRUE(painted);
    release.release(busy);
    EXPECT_TRUE(BackgroundWork::waitForDone(10000));
    EXPECT_EQ(started, busy);
}

TEST(BackgroundWorkTest, WorkThatWaitsLeavesTheBackgroundPoolFree)
{
    ASSERT_NE(&BackgroundWork::waitingPool(), &BackgroundWork::pool());
    // As many waits as the machine has processors, as a long pandoc run and
    // a slow server on a small machine.
    QSemaphore release;
    const int waits = BackgroundWork::pool().maxThreadCount();
    for (int i = 0; i < waits; ++i)
        BackgroundWork::startWaiting([&] { release.acquire(); });
    QSemaphore counted;
    BackgroundWork::start([&] { counted.release(); });
    EXPECT_TRUE(counted.tryAcquire(1, 10000));
    EXPECT_FALSE(BackgroundWork::waitForDone(0));
    release.release(waits);
    EXPECT_TRUE(BackgroundWork::waitForDone(10000));
}

} // namespace
} // namespace velto
