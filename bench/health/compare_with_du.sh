#!/bin/sh
# Times the project health report's size walk (HealthDiskUsageTool) beside
# "du -s" on a project folder of 100,000 files in 100 folders, and checks
# that the walk counts what "find -type f -printf %b" counts.
# Usage: compare_with_du.sh <HealthDiskUsageTool binary> [runs]
set -eu
tool=${1:?path to the HealthDiskUsageTool binary}
runs=${2:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
project="$work/Big.velto"
python3 - "$project" <<'PY'
import os, sys
root = sys.argv[1]
for folder in range(100):
    path = os.path.join(root, f"Draft{folder:03d}")
    os.makedirs(path)
    for index in range(1000):
        with open(os.path.join(path, f"scene-{index:04d}.md"), "w") as f:
            f.write("x" * (index * 37 % 9000))
PY
sync
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
time_ms() {
    python3 -c 'import subprocess,sys,time; t=time.perf_counter(); subprocess.run(sys.argv[1:],stdout=subprocess.DEVNULL,check=True); print(round((time.perf_counter()-t)*1000,1))' "$@"
}
"$tool" "$project" >/dev/null; du -s "$project" >/dev/null
ours=$(for i in $(seq "$runs"); do time_ms "$tool" "$project"; done | median)
theirs=$(for i in $(seq "$runs"); do time_ms du -s -B1 "$project"; done | median)
bytes=$("$tool" "$project")
blocks=$(find "$project" -type f -printf '%b\n' | awk '{s+=$1} END {print s*512}')
echo "files: 100000 in 100 folders"
echo "velto size walk: ${ours} ms (median of $runs), ${bytes} bytes"
echo "du -s -B1:       ${theirs} ms (median of $runs)"
echo "find %b x 512:   ${blocks} bytes (equal: $([ "$bytes" = "$blocks" ] && echo yes || echo no))"
python3 -c "import sys; print(f'time ratio (velto / du): {float(sys.argv[1])/float(sys.argv[2]):.2f}')" "$ours" "$theirs"
