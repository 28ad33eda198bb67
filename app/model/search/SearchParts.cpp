#include "app/model/search/SearchParts.h"

#include "VeltoCore/foundation/BackgroundWork.h"

#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <latch>

namespace velto::SearchParts {

namespace {

// Fewer items than this in a part cost more to hand over than to search.
constexpr qsizetype smallestPart = 128;
// A search stats thousands of files and scans memory: past eight threads
// it gained little on a large project, and the machine has other work.
constexpr int mostParts = 8;

QThreadPool &pool()
{
    static QThreadPool *const threads = [] {
        auto *created = new QThreadPool;
        created->setMaxThreadCount(mostParts - 1);
        created->setObjectName(QStringLiteral("Project search"));
        return created;
    }();
    return *threads;
}

qsizetype partStart(qsizetype items, int parts, int part) { return items * part / parts; }

} // namespace

int partCount(qsizetype items)
{
    const int cores = std::max(1, QThread::idealThreadCount());
    return int(std::clamp<qsizetype>(items / smallestPart, 1, std::min(mostParts, cores)));
}

void run(qsizetype items, const std::function<void(int part, qsizetype from, qsizetype to)> &work)
{
    const int parts = partCount(items);
    std::latch done(parts - 1);
    for (int part = 1; part < parts; ++part) {
        pool().start([&work, &done, items, parts, part] {
            BackgroundWork::runBehindTheWindow();
            work(part, partStart(items, parts, part), partStart(items, parts, part + 1));
            done.count_down();
        });
    }
    work(0, 0, partStart(items, parts, 1));
    done.wait();
}

} // namespace velto::SearchParts
