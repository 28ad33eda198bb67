#include "VeltoCore/foundation/ProcessMemory.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace ProcessMemory = velto::ProcessMemory;

namespace {

struct Mapping {
    explicit Mapping(size_t bytes) : size(bytes)
    {
        void *at = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        data = at == MAP_FAILED ? nullptr : static_cast<unsigned char *>(at);
    }
    ~Mapping()
    {
        if (data)
            munmap(data, size);
    }
    Mapping(const Mapping &) = delete;
    Mapping &operator=(const Mapping &) = delete;

    // How many of the pages of [start, start + bytes) the process holds.
    size_t residentPages(size_t start, size_t bytes) const
    {
        const size_t page = size_t(sysconf(_SC_PAGESIZE));
        std::vector<unsigned char> resident((bytes + page - 1) / page);
        if (mincore(data + start, bytes, resident.data()) != 0)
            return 0;
        size_t count = 0;
        for (const unsigned char r : resident)
            count += r & 1;
        return count;
    }

    unsigned char *data = nullptr;
    size_t size = 0;
};

bool kernelPopulates()
{
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    Mapping probe(page);
    return probe.data && madvise(probe.data, page, MADV_POPULATE_WRITE) == 0;
}

} // namespace

// Memory given ahead of the writes keeps what it holds: a block already
// written, at any start and length, large or small, reads back byte for byte,
// and so do the bytes around it.
TEST(ProcessMemory, PopulatingKeepsWhatTheMemoryHolds)
{
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    const struct {
        size_t start;
        size_t bytes;
    } cases[] = {
        {0, 1 << 20}, {1, (1 << 20) - 2}, {page - 1, 3 * page}, {17, 40000}, {0, 100}, {5, 32 * 1024 - 1},
    };
    for (const auto &c : cases) {
        Mapping block(2 << 20);
        ASSERT_NE(block.data, nullptr);
        for (size_t i = 0; i < block.size; i += 97)
            block.data[i] = static_cast<unsigned char>(i * 31 + 7);
        std::vector<unsigned char> before(block.data, block.data + block.size);
        ProcessMemory::populateForWriting(block.data + c.start, c.bytes);
        EXPECT_EQ(std::memcmp(before.data(), block.data, block.size), 0) << c.start << " + " << c.bytes;
    }
    ProcessMemory::populateForWriting(nullptr, 1 << 20); // nothing to give
}

// A large block untouched so far is in the process's memory once populated,
// but for the pages it shares at its two ends; a small one is left to fault.
TEST(ProcessMemory, PopulatingGivesAWholeBlockItsPagesAtOnce)
{
    if (!kernelPopulates())
        GTEST_SKIP() << "the kernel cannot populate memory ahead (before Linux 5.14)";
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    Mapping block(64 * page);
    ASSERT_NE(block.data, nullptr);
    ASSERT_EQ(block.residentPages(0, block.size), 0u);
    ProcessMemory::populateForWriting(block.data + 1, 40 * page);
    EXPECT_EQ(block.residentPages(0, page), 0u);
    EXPECT_EQ(block.residentPages(page, 39 * page), 39u);
    EXPECT_EQ(block.residentPages(40 * page, 24 * page), 0u);

    Mapping small(64 * page);
    ASSERT_NE(small.data, nullptr);
    ProcessMemory::populateForWriting(small.data, ProcessMemory::populatedBlocksFrom - 1);
    EXPECT_EQ(small.residentPages(0, small.size), 0u);
}
