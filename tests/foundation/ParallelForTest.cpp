#include "VeltoCore/foundation/ParallelFor.h"
#include "VeltoCore/foundation/BackgroundWork.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace velto;

TEST(ParallelFor, EveryIndexOnceOnAtMostTheThreadsGiven)
{
    const struct {
        qsizetype count;
        int threads;
        size_t mostThreads;
    } cases[] = {{0, 4, 0}, {1, 8, 1}, {5, 1, 1}, {3, 8, 3}, {1000, 4, 4}};
    for (const auto &c : cases) {
        std::vector<std::atomic<int>> calls(size_t(c.count));
        std::mutex mutex;
        std::set<std::thread::id> threads;
        ParallelFor::forEachIndex(c.count, c.threads, [&](qsizetype i) {
            ++calls[size_t(i)];
            const std::lock_guard<std::mutex> lock(mutex);
            threads.insert(std::this_thread::get_id());
        });
        for (qsizetype i = 0; i < c.count; ++i)
            EXPECT_EQ(calls[size_t(i)].load(), 1) << c.count << " " << i;
        EXPECT_LE(threads.size(), c.mostThreads) << c.count;
        // One thread, or one index: the caller's thread does it.
        if (c.mostThreads == 1) {
            EXPECT_EQ(*threads.begin(), std::this_thread::get_id());
        }
    }
}

namespace {

int ownNiceness()
{
    return ::getpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()));
}

} // namespace

// The helpers of a loop go behind the window, unless the loop does work
// the writer waits for: then they keep its caller's share, on a fresh
// thread as on one marked so before.
TEST(ParallelFor, HelpersKeepTheShareOfWorkTheWriterWaitsFor)
{
    const int window = ::getpriority(PRIO_PROCESS, static_cast<id_t>(::getpid()));
    for (const bool waitedFor : {true, false}) {
        int caller = 0;
        std::set<int> helpers;
        std::thread run([&] {
            if (waitedFor)
                BackgroundWork::runBesideTheWindow();
            caller = ownNiceness();
            const std::thread::id self = std::this_thread::get_id();
            std::mutex mutex;
            ParallelFor::forEachIndex(64, 4, [&](qsizetype) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                const std::lock_guard<std::mutex> lock(mutex);
                if (std::this_thread::get_id() != self)
                    helpers.insert(ownNiceness());
            });
            // Asked to go behind the window later, such a thread stays.
            BackgroundWork::runBehindTheWindow();
            if (waitedFor) {
                EXPECT_EQ(ownNiceness(), caller);
            }
        });
        run.join();
        EXPECT_EQ(caller, window) << waitedFor;
        ASSERT_FALSE(helpers.empty()) << waitedFor;
        if (waitedFor) {
            EXPECT_EQ(helpers, std::set<int>{window});
        } else if (window < 19) {
            EXPECT_GT(*helpers.begin(), window);
        }
    }
}
