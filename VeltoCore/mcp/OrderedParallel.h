#pragma once

#include <QtGlobal>

#include <algorithm>
#include <atomic>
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
    // Workers claim runs of neighbouring items and hand their results over
    // together, and each side wakes the other only when it is waiting: with
    // thousands of small items, one lock round and one wake-up per item cost
    // more than the work itself.
    const qsizetype batch = std::clamp<qsizetype>(count / (qsizetype(threads) * 16), 1, std::min<qsizetype>(16, window / threads));

    struct Slot {
        std::optional<Result> result;
        std::exception_ptr error;
        bool done = false;
    };
    std::vector<Slot> results(static_cast<size_t>(window));
    std::mutex mutex;
    std::condition_variable workerWake; // a worker waits for room in the window
    std::condition_variable takerWake;  // the caller waits for its next result
    qsizetype next = 0;       // the next item to start
    qsizetype taken = 0;      // items handed to take()
    qsizetype awaited = -1;   // the item the caller waits for, if it waits
    int idleWorkers = 0;
    std::atomic<bool> stop = false;

    auto worker = [&] {
        std::vector<Slot> finished;
        finished.reserve(size_t(batch));
        std::unique_lock lock(mutex);
        for (;;) {
            if (!stop && next < count && next >= taken + window) {
                ++idleWorkers;
                workerWake.wait(lock, [&] { return stop || next >= count || next < taken + window; });
                --idleWorkers;
            }
            if (stop || next >= count)
                return;
            const qsizetype first = next;
            const qsizetype last = std::min({count, first + batch, taken + window});
            next = last;
            lock.unlock();
            finished.clear();
            for (qsizetype item = first; item < last; ++item) {
                Slot &slot = finished.emplace_back();
                // Once the caller has stopped, the rest of the run is left
                // undone: nobody takes it.
                if (stop.load(std::memory_order_relaxed))
                    break;
                try {
                    slot.result.emplace(work(item));
                } catch (...) {
                    slot.error = std::current_exception();
                }
                slot.done = true;
            }
            lock.lock();
            bool wake = false;
            for (qsizetype i = 0; i < qsizetype(finished.size()); ++i) {
                if (!finished[size_t(i)].done)
                    break;
                results[size_t((first + i) % window)] = std::move(finished[size_t(i)]);
                wake = wake || first + i == awaited;
            }
            if (wake)
                takerWake.notify_one();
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
            if (!slot.done) {
                awaited = taken;
                takerWake.wait(lock, [&] { return slot.done; });
                awaited = -1;
            }
            Slot ready = std::move(slot);
            slot = Slot{};
            ++taken;
            if (idleWorkers > 0)
                workerWake.notify_all();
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
                workerWake.notify_all();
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
