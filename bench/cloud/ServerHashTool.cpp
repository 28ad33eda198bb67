// Prints the content hash of one file as the cloud client computes it (read
// 4 MiB at a time), in the form of sha256sum, so compare.sh can time the
// two side by side and compare their peak memory.
#include "VeltoCore/cloud/ServerHash.h"

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: ServerHashTool FILE\n");
        return 2;
    }
    const auto digest = velto::ServerHash::hexFile(QString::fromLocal8Bit(argv[1]));
    if (!digest) {
        std::fprintf(stderr, "%s\n", qPrintable(digest.error()));
        return 1;
    }
    std::printf("%s  %s\n", qPrintable(*digest), argv[1]);
    return 0;
}
