// Recording a 10 MB file in the version vault: hash, directory read, atomic
// write and pruning.
#include "VeltoCore/foundation/Clock.h"
#include "VeltoCore/history/VersionVault.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace velto;

namespace {

void VersionVaultRecord10MB(benchmark::State &state)
{
    QTemporaryDir dir;
    ManualClock clock;
    const VersionVault vault(dir.path(), clock);
    QByteArray bytes(10 * 1024 * 1024, 'x');
    qint64 round = 0;
    for (auto _ : state) {
        // Different bytes each time and an hour apart: every save adds a copy.
        bytes[0] = char('a' + round % 26);
        bytes[1] = char('a' + (round / 26) % 26);
        ++round;
        clock.advance(3600 * 1000);
        vault.record(bytes, QStringLiteral("Chapter.md"));
    }
}

} // namespace

BENCHMARK(VersionVaultRecord10MB)->Unit(benchmark::kMillisecond);
