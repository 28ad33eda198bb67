// Decodes a project manifest and writes it again, timed from outside as a
// whole process by bench/history/compare.py beside `jq .` and Python's json:
//
//   CoreSpeedManifestTool IN OUT
#include "VeltoCore/model/ProjectManifest.h"

#include <QFile>

#include <cstdio>

using namespace velto;

namespace {

int manifest(char **paths)
{
    QFile in(QString::fromLocal8Bit(paths[0]));
    if (!in.open(QIODevice::ReadOnly))
        return 2;
    const auto decoded = ProjectManifest::decode(in.readAll());
    if (!decoded)
        return 1;
    const auto bytes = decoded->encode();
    QFile out(QString::fromLocal8Bit(paths[1]));
    if (!bytes || !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    out.write(*bytes);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: CoreSpeedManifestTool IN OUT\n");
        return 2;
    }
    return manifest(argv + 1);
}
