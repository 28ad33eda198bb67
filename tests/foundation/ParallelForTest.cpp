#include "VeltoCore/foundation/ParallelFor.h"

#include <atomic>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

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
