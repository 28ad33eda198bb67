#!/bin/sh
# Runs the compile run benchmark and prints each figure beside its yardstick.
# Usage: run-compare.sh <CompileRunBench binary>
set -eu
bench=${1:?path to the CompileRunBench binary}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$bench" --benchmark_format=json --benchmark_out="$out/result.json" --benchmark_out_format=json >/dev/null
python3 - "$out/result.json" <<'PY'
import json, sys
runs = {b["name"].split("/")[0]: b for b in json.load(open(sys.argv[1]))["benchmarks"]}
for name, label in (("BM_CompileHTMLAgainstShownCommand", "HTML"), ("BM_CompilePDFAgainstShownCommand", "PDF")):
    r = runs.get(name)
    if r and "run_ms" in r:
        print(f"{r['words']:.0f} words to {label}: the whole run {r['run_ms']:.0f} ms; the shown command in a shell"
              f" {r['shown_ms']:.0f} ms; overhead {r['run_ms'] - r['shown_ms']:.0f} ms ({100 * (r['run_ms'] / r['shown_ms'] - 1):.1f} %)")
m = runs.get("BM_MediaFixUp500Figures")
if m and "fixup_ms" in m:
    print(f"media fix-up of 500 figures: {m['fixup_ms']:.0f} ms; copying the same files: {m['copy_ms']:.0f} ms")
for name, label in (("BM_SplitExport100SectionsMarkdown", "Markdown (yardstick: copying the files)"),
                    ("BM_SplitExport100SectionsLaTeX", "LaTeX (yardstick: 100 pandoc runs started directly)")):
    r = runs.get(name)
    if r and "run_ms" in r:
        print(f"split export of 100 sections, {label}: {r['run_ms']:.0f} ms; yardstick {r['yardstick_ms']:.0f} ms")
PY
