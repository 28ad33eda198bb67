#!/bin/sh
# Runs the compile benchmark and prints each figure beside its yardstick.
# Usage: compare.sh <CompileBench binary>
set -eu
bench=${1:?path to the CompileBench binary}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$bench" --benchmark_format=json --benchmark_out="$out/result.json" --benchmark_out_format=json >/dev/null
python3 - "$out/result.json" <<'PY'
import json, sys
runs = {b["name"].split("/")[0]: b for b in json.load(open(sys.argv[1]))["benchmarks"]}
a, j = runs["BM_AssembleManuscript"], runs["BM_JoinDocumentTexts"]
print(f"assembly of {a['documents']:.0f} documents (~{a['approx_words']:.0f} words): {a['real_time']:.1f} ms;"
      f" reading and joining the same texts: {j['real_time']:.1f} ms; ratio {a['real_time'] / j['real_time']:.2f}")
n = runs.get("BM_PandocReadsTheManuscript")
if n and "error_occurred" not in n:
    print(f"pandoc reading the assembled manuscript (-t native): {n['real_time']:.0f} ms;"
          f" assembly is {100 * a['real_time'] / n['real_time']:.1f} % of it")
r = runs.get("BM_RunnerAgainstDirectPandoc")
if r and "runner_ms_median" in r:
    print(f"pandoc through the runner: {r['runner_ms_median']:.1f} ms; started directly: {r['direct_ms_median']:.1f} ms;"
          f" median of paired ratios {r['ratio_median']:.3f}")
p = runs.get("BM_PipeThroughput")
if p and "runner_ms_median" in p:
    print(f"100 MB on each stream through the runner: {p['runner_ms_median']:.0f} ms ({p['runner_MB_per_s']:.0f} MB/s);"
          f" the same tool writing to /dev/null: {p['devnull_ms_median']:.0f} ms; ratio {p['ratio_median']:.1f}")
    print(f"the same 100 MB on each stream read by QProcess: {p['qprocess_ms_median']:.0f} ms"
          f" ({p['qprocess_MB_per_s']:.0f} MB/s); median of paired ratios QProcess/runner {p['qprocess_ratio_median']:.1f}")
PY
