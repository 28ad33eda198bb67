#pragma once

#include <QtGlobal>

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// Work on many independent items spread over a few threads, with the results
// taken in item order on the calling thread, which may stop the rest early.
namespace velto::OrderedParallel {

// The threads worth using for file-bound work here: the processors this
// process may run on, at most 8.
int defaultThreads();

// Runs `work(i)` for every i in [0, count) on up to `threads` threads and
// hands each result to `take(i, result)` on the calling thread, in order of
// i. When `take` returns false no further item is started and the call
// returns once the running ones have finished. At most `window` results wait
// to be taken, which bounds the memory held. An exception thrown by `work`
// reaches the caller when its item's turn comes; one thrown by `take` after
// the workers have stopped. With one thread, or few items, everything runs
// on the calling thread.
template <typename Result>
void run(qsizetype count, int threads, const std::function<Result(qsizetype)> &work,
         const std::function<bool(qsizetype, Result &&)> &take, qsizetype window = 256)
{
    threads = int(std::min<qsizetype>(threads, count));
    if (threads <= 1) {
        for (qsizetype i = 0; i < count; ++i) {
            if (!take(i, work(i)))
                return;
        }
        return;
    }
    window = std::max<qsizetype>(window, threads);

    struct Slot {
        std::optional<Result> result;
        std::exception_ptr error;
        bool done = false;
    };
    std::vector<Slot> results(static_cast<size_t>(window));
    std::mutex mutex;
    std::condition_variable changed;
    qsizetype next = 0;  // the next item to start
    qsizetype taken = 0; // items handed to take()
    bool stop = false;

    auto worker = [&] {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [&] { return stop || next >= count || next < taken + window; });
            if (stop || next >= count)
                return;
            const qsizetype item = next++;
            lock.unlock();
            Slot finished;
            try {
                finished.result.emplace(work(item));
            } catch (...) {
                finished.error = std::current_exception();
            }
            finished.done = true;
            lock.lock();
            results[size_t(item % window)] = std::move(finished);
            changed.notify_all();
        }
    };
    std::vector<std::thread> pool;
    pool.reserve(size_t(threads));
    for (int t = 0; t < threads; ++t)
        pool.emplace_back(worker);

    std::exception_ptr failure;
    {
        std::unique_lock lock(mutex);
        while (taken < count) {
            Slot &slot = results[size_t(taken % window)];
            changed.wait(lock, [&] { return slot.done; });
            Slot ready = std::move(slot);
            slot = Slot{};
            ++taken;
            changed.notify_all();
            lock.unlock();
            bool more = false;
            try {
                if (ready.error)
                    std::rethrow_exception(ready.error);
                more = take(taken - 1, std::move(*ready.result));
            } catch (...) {
                failure = std::current_exception();
            }
            lock.lock();
            if (!more || failure) {
                stop = true;
                changed.notify_all();
                break;
            }
        }
    }
    for (std::thread &thread : pool)
        thread.join();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace velto::OrderedParallel
