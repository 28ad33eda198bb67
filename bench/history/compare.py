#!/usr/bin/env python3
"""Runs the history benchmarks beside outside references on the same inputs.

  bench/history/compare.py <folder with the History*Bench programs>

TextDiff is compared with `diff --minimal` (same counts of added and removed
lines) and ThreeWayMerge with `git merge-file -p` (same merged text). The
ratio is our time divided by the outside tool's time, so below 1 is faster.
The outside tools are timed as whole processes, start-up included.
"""
import json
import os
import subprocess
import sys
import tempfile
import time


def bench(program, filt, env):
    out = subprocess.run([program, f"--benchmark_filter={filt}", "--benchmark_format=json"],
                         env=env, check=True, capture_output=True, text=True).stdout
    results = {}
    for b in json.loads(out)["benchmarks"]:
        if "error_message" in b:
            raise SystemExit(f"{b['name']}: {b['error_message']}")
        unit = {"ms": 1e-3, "us": 1e-6, "ns": 1e-9, "s": 1.0}[b["time_unit"]]
        results[b["name"]] = b["real_time"] * unit
    return results


def timed(command, runs=5, **kwargs):
    best = None
    result = None
    for _ in range(runs):
        start = time.perf_counter()
        result = subprocess.run(command, capture_output=True, **kwargs)
        elapsed = time.perf_counter() - start
        best = elapsed if best is None else min(best, elapsed)
    return best, result


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "build/bench"
    with tempfile.TemporaryDirectory() as dump:
        env = dict(os.environ, VELTO_BENCH_DUMP=dump)

        ours = bench(os.path.join(folder, "HistoryTextDiffBench"), "TextDiff", env)
        ours_time = next(iter(ours.values()))
        theirs_time, result = timed(["diff", "--minimal", os.path.join(dump, "diff-old.txt"),
                                     os.path.join(dump, "diff-new.txt")])
        lines = result.stdout.decode().splitlines()
        added = sum(1 for l in lines if l.startswith("> "))
        removed = sum(1 for l in lines if l.startswith("< "))
        with open(os.path.join(dump, "diff-counts.txt")) as f:
            our_added, our_removed = map(int, f.read().split())
        same = (added, removed) == (our_added, our_removed)
        print(f"TextDiff 3000 lines: ours {ours_time*1e3:.2f} ms, diff --minimal {theirs_time*1e3:.2f} ms, "
              f"ratio {ours_time/theirs_time:.2f}; added/removed ours {our_added}/{our_removed}, "
              f"diff {added}/{removed} -> {'same' if same else 'DIFFERENT'}")

        ours = bench(os.path.join(folder, "HistoryMergeBench"), "MergeOf50000Lines/10", env)
        ours_time = next(iter(ours.values()))
        theirs_time, result = timed(["git", "merge-file", "-p", os.path.join(dump, "merge-ours.txt"),
                                     os.path.join(dump, "merge-base.txt"), os.path.join(dump, "merge-theirs.txt")])
        with open(os.path.join(dump, "merge-result.txt"), "rb") as f:
            merged = f.read()
        same = result.returncode == 0 and result.stdout == merged
        print(f"ThreeWayMerge 50000 lines: ours {ours_time*1e3:.2f} ms, git merge-file {theirs_time*1e3:.2f} ms, "
              f"ratio {ours_time/theirs_time:.2f}; merged text {'same' if same else 'DIFFERENT'}")


if __name__ == "__main__":
    main()
