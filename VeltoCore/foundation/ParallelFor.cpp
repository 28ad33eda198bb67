#include "VeltoCore/foundation/ParallelFor.h"

#include "VeltoCore/foundation/BackgroundWork.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace velto::ParallelFor {

void forEachIndex(qsizetype count, int threads, const std::function<void(qsizetype)> &work)
{
    const qsizetype used = std::clamp<qsizetype>(count, 1, std::max(threads, 1));
    if (used <= 1) {
        for (qsizetype i = 0; i < count; ++i)
            work(i);
        return;
    }
    std::atomic<qsizetype> next{0};
    const auto drain = [&next, count, &work] {
        for (qsizetype i = next++; i < count; i = next++)
            work(i);
    };
    // Helpers of work the writer waits for keep its share (a new thread
    // starts with its maker's niceness); others go behind the window.
    const bool beside = BackgroundWork::runsBesideTheWindow();
    std::vector<std::thread> helpers;
    helpers.reserve(size_t(used - 1));
    for (qsizetype t = 1; t < used; ++t)
        helpers.emplace_back([&drain, beside] {
            if (beside)
                BackgroundWork::runBesideTheWindow();
            else
                BackgroundWork::runBehindTheWindow();
            drain();
        });
    drain();
    for (std::thread &helper : helpers)
        helper.join();
}

} // namespace velto::ParallelFor
