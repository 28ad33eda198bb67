#!/bin/sh
# Runs the backup benchmark (our archive against "zip -r -q -y") and prints
# the time ratio and both archive sizes. Usage: compare_with_zip.sh <BackupBench binary>
set -eu
bench=${1:?path to the BackupBench binary}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$bench" --benchmark_format=json --benchmark_out="$out/result.json" --benchmark_out_format=json >/dev/null
python3 - "$out/result.json" <<'PY'
import json, sys
runs = {b["name"].split("/")[0]: b for b in json.load(open(sys.argv[1]))["benchmarks"]}
ours, ref = runs["BM_ProjectBackup"], runs["BM_ZipReference"]
print(f"project: {ours['project_MB']:.0f} MB")
print(f"velto backup: {ours['real_time']:.0f} ms, archive {ours['archive_MB']:.1f} MB, unzip -t ok: {bool(ours['unzip_t_ok'])}")
print(f"zip -r -q -y: {ref['real_time']:.0f} ms, archive {ref['archive_MB']:.1f} MB, unzip -t ok: {bool(ref['unzip_t_ok'])}")
print(f"time ratio (velto / zip): {ours['real_time'] / ref['real_time']:.2f}")
print(f"size ratio (velto / zip): {ours['archive_MB'] / ref['archive_MB']:.3f}")
PY
