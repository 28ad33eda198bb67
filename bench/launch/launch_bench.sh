#!/bin/sh
# Builds the release program and times its launch under Xvfb (see launch_bench.py).
# Usage: bench/launch/launch_bench.sh [launch_bench.py options]
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELTO_TESTS=OFF >/dev/null
cmake --build "$root/build/release" --target velto -j "${JOBS:-3}" >/dev/null
exec python3 "$root/bench/launch/launch_bench.py" --velto "$root/build/release/app/velto" "$@"
