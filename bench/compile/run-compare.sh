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
s = runs.get("BM_CompileStartOf2000Documents")
if s and "run_ms" in s:
    print(f"compile of {s['documents']:.0f} documents to HTML: Compile holds the window {s['start_ms']:.1f} ms at the start,"
          f" then at most {s['longest_turn_ms']:.1f} ms in one turn (before: {s['former_main_thread_ms']:.0f} ms of assembly and"
          f" fingerprints on the window's thread); the whole run {s['run_ms']:.0f} ms, pandoc alone {s['pandoc_ms']:.0f} ms")
m = runs.get("BM_MediaFixUp500Figures")
if m and "fixup_ms" in m:
    print(f"media fix-up of 500 figures: {m['fixup_ms']:.0f} ms; copying the same files: {m['copy_ms']:.0f} ms")
for name, label in (("BM_SplitExport100SectionsMarkdown", "Markdown (yardstick: copying the files)"),
                    ("BM_SplitExport100SectionsLaTeX", "LaTeX (yardstick: 100 pandoc runs started directly)")):
    r = runs.get(name)
    if r and "run_ms" in r:
        print(f"split export of 100 sections, {label}: {r['run_ms']:.0f} ms; yardstick {r['yardstick_ms']:.0f} ms")
PY
