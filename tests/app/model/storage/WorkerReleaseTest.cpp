// Large values the window lets go of are freed on a worker, never on the
// thread that handed them over, however fast the worker is.

#include "app/model/storage/WorkerRelease.h"

#include <QThread>
#include "VeltoCore/foundation/BackgroundWork.h"

#include <QThreadPool>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace velto {
namespace {

struct FreedWhere {
    std::shared_ptr<std::atomic<QThread *>> thread = std::make_shared<std::atomic<QThread *>>(nullptr);
};

struct Large {
    FreedWhere where;
    bool live = true;
    explicit Large(FreedWhere w) : where(std::move(w)) {}
    Large(Large &&other) noexcept : where(other.where) { other.live = false; }
    ~Large()
    {
        if (live)
            where.thread->store(QThread::currentThread());
    }
};

TEST(WorkerReleaseTest, TheLastReferenceGoesOnAWorker)
{
    // Many rounds: a worker that finishes before the handing thread has
    // returned must still be the one that frees.
    for (int round = 0; round < 200; ++round) {
        FreedWhere where;
        releaseOnWorker(Large(where));
        ASSERT_TRUE(BackgroundWork::waitForDone(10000));
        ASSERT_NE(where.thread->load(), nullptr) << round;
        ASSERT_NE(where.thread->load(), QThread::currentThread()) << round;
    }
}

TEST(WorkerReleaseTest, ReplacedBytesAreTheNewOnesAndSharedOnesAreKept)
{
    QByteArray held(largeBytes, 'a');
    const QByteArray shared = held;
    replaceBytes(held, QByteArray("next"));
    EXPECT_EQ(held, QByteArray("next"));
    ASSERT_TRUE(BackgroundWork::waitForDone(10000));
    // Another holder's share is untouched.
    EXPECT_EQ(shared.size(), largeBytes);
    EXPECT_EQ(shared.at(largeBytes - 1), 'a');
    replaceBytes(held, held);
    EXPECT_EQ(held, QByteArray("next"));
}

} // namespace
} // namespace velto
