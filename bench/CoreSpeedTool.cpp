// One piece of core work on files, timed from outside as a whole process by
// bench/history/compare.py beside the tool a writer would compare it with:
//
//   CoreSpeedTool diff OLD NEW             prints "added removed"
//   CoreSpeedTool merge BASE OURS THEIRS   prints the merged text (exit 1: conflict)
//   CoreSpeedTool diff-inside OLD NEW RUNS prints "added removed", then the
//       microseconds of each of RUNS diffs timed inside this process: the
//       files read and decoded, the lines compared and counted, as the
//       program does with two texts (the first run pays the first touch of
//       its memory, as a program's first diff does)
//   CoreSpeedTool nothing                  starts and ends: the start-up alone
//
// It holds the text comparisons alone, so it loads QtCore and the C++
// runtime and nothing else (no Gui, no crypto): its start-up is what any
// program using them pays. The manifest and the project model have their
// own tools (CoreSpeedManifestTool, CoreSpeedProjectTool).
#include "VeltoCore/foundation/ProcessMemory.h"
#include "VeltoCore/history/TextDecoding.h"
#include "VeltoCore/history/TextDiff.h"
#include "VeltoCore/history/ThreeWayMerge.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace velto;

namespace {

// The text of a file, decoded straight from its mapped pages as the
// program decodes every text file it reads (TextDecoding::decode). The
// file is opened and mapped with the system's own calls, as the outside
// tools read theirs: QFile's first use in a process sets up its engine and
// touches tens of kilobytes of fresh memory for it.
QString readText(const char *path)
{
    const int descriptor = ::open(path, O_RDONLY | O_CLOEXEC);
    struct stat status {};
    if (descriptor < 0 || ::fstat(descriptor, &status) != 0) {
        std::fprintf(stderr, "cannot read %s\n", path);
        std::exit(2);
    }
    const size_t size = size_t(status.st_size);
    QString text;
    if (size > 0) {
        // The file's pages are read whole: mapped in one call rather than
        // faulted in as the decoding reaches them.
        void *bytes = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, descriptor, 0);
        if (bytes == MAP_FAILED) {
            std::fprintf(stderr, "cannot map %s\n", path);
            std::exit(2);
        }
        text = *TextDecoding::decode(QByteArray::fromRawData(static_cast<const char *>(bytes), qsizetype(size)));
        ::munmap(bytes, size);
    }
    ::close(descriptor);
    return text;
}

// The texts and the comparison go back to the system with the process, as
// with the outside tools timed beside this one, not freed piece by piece.
[[noreturn]] void endWith(int status)
{
    std::fflush(stdout);
    std::_Exit(status);
}

[[noreturn]] void diff(char **paths)
{
    // The old text is handed over, as a program that reads both texts for
    // the comparison alone does: its block becomes the old lines' texts.
    QString oldText = readText(paths[0]);
    const QString newText = readText(paths[1]);
    const QList<DiffLine> lines = TextDiff::lines(std::move(oldText), newText, std::numeric_limits<int>::max());
    const auto [added, removed] = TextDiff::summary(lines);
    std::printf("%d %d\n", added, removed);
    endWith(0);
}

[[noreturn]] void diffInside(char **arguments)
{
    const int runs = std::max(1, std::atoi(arguments[2]));
    std::pair<int, int> counts;
    std::vector<long long> micros;
    micros.reserve(size_t(runs));
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        {
            QString oldText = readText(arguments[0]);
            const QString newText = readText(arguments[1]);
            counts = TextDiff::summary(TextDiff::lines(std::move(oldText), newText, std::numeric_limits<int>::max()));
        }
        micros.push_back(
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count());
    }
    std::printf("%d %d\n", counts.first, counts.second);
    for (const long long value : micros)
        std::printf("%lld\n", value);
    endWith(0);
}

[[noreturn]] void merge(char **paths)
{
    const auto merged = ThreeWayMerge::merge(readText(paths[0]), readText(paths[1]), readText(paths[2]));
    if (!merged)
        endWith(1);
    const QByteArray bytes = merged->toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    endWith(0);
}

} // namespace

int main(int argc, char **argv)
{
    // The program's own memory setting, as the desktop program has it.
    ProcessMemory::keepFreedBlocksForReuse();
    const QByteArray command = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (command == "diff" && argc == 4)
        diff(argv + 2);
    if (command == "diff-inside" && argc == 5)
        diffInside(argv + 2);
    if (command == "merge" && argc == 5)
        merge(argv + 2);
    if (command == "nothing" && argc == 2)
        endWith(0);
    std::fprintf(stderr, "usage: CoreSpeedTool diff OLD NEW | diff-inside OLD NEW RUNS | merge BASE OURS THEIRS | "
                         "nothing\n");
    return 2;
}
