// The project health report's size measurement as a program of its own, so
// bench/health/compare_with_du.sh can time it beside "du -s" on the same
// folder. It walks the folder on a worker thread, as the report does, and
// prints the bytes allocated to its files.
#include "app/model/health/ProjectDiskUsage.h"

#include <QString>

#include <cstdio>
#include <future>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    std::future<qint64> walk =
        std::async(std::launch::async, [folder] { return velto::ProjectDiskUsage::allocatedBytes(folder); });
    std::printf("%lld\n", static_cast<long long>(walk.get()));
    return 0;
}
