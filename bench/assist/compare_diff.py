#!/usr/bin/env python3
"""The assistant's sentence diff beside git's word diff, as whole processes.

  bench/assist/compare_diff.py <folder with AssistDiffTool> [--runs N]

Two texts of 10,000 words (in paragraphs, and as one paragraph without a
blank line, the case where the alignment covers every token at once), the
second an edit of the first (words replaced, inserted and deleted, about
one in twenty), compared by

  AssistDiffTool OLD NEW words      (review markup, word level)
  git diff --no-index --word-diff=porcelain OLD NEW

Each case runs in pairs (ours, git, then git, ours) so a drifting machine
load hits both alike; reported are the median times, the peak resident
memory of each process (from wait4), and the median ratio (below 1: we are
faster). A last row compares two 100,000-word paragraphs, which a table of
every token pair would need 160 GB for: the peak memory shows it stays
bounded. Every markup is checked: accepting it gives the new text, rejecting
it the old.
"""
import os
import random
import re
import statistics
import subprocess
import sys
import tempfile
import time

WORDS = ("the river stone light slowly under over harbour ferry island night morning letter "
         "keeper lamp tide wind rock road cottage key seed box quay map smaller grey "
         "Grüße 世界 42 and of a in to").split()


def text(words, paragraph_words, rng):
    out = []
    for i in range(words):
        out.append(rng.choice(WORDS))
        if (i + 1) % 17 == 0:
            out.append(".")
        if paragraph_words and (i + 1) % paragraph_words == 0:
            out.append("\n\n")
    joined = " ".join(out)
    return joined.replace(" .", ".").replace(" \n\n ", "\n\n")


def edited(original, rng):
    tokens = re.split(r"(\s+)", original)
    out = []
    for token in tokens:
        roll = rng.random()
        if token.strip() and roll < 0.02:
            out.append(rng.choice(WORDS))
        elif token.strip() and roll < 0.035:
            out.append(token + " " + rng.choice(WORDS))
        elif token.strip() and roll < 0.05:
            continue
        else:
            out.append(token)
    return "".join(out)


CRITIC = re.compile(r"\{\+\+(.*?)\+\+\}|\{--(.*?)--\}|\{~~(.*?)~>(.*?)~~\}", re.S)


def accept(markup):
    return CRITIC.sub(lambda m: m.group(1) if m.group(1) is not None else "" if m.group(2) is not None else m.group(4), markup)


def reject(markup):
    return CRITIC.sub(lambda m: "" if m.group(1) is not None else m.group(2) if m.group(2) is not None else m.group(3), markup)


def measured(command):
    """Time and peak memory (KB) of one run."""
    start = time.perf_counter()
    process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    out = bytearray()
    err = bytearray()
    # Read to the end, then reap with wait4 for the child's own usage.
    out += process.stdout.read()
    err += process.stderr.read()
    _, status, usage = os.wait4(process.pid, 0)
    process.returncode = os.waitstatus_to_exitcode(status)
    return time.perf_counter() - start, bytes(out), bytes(err), usage.ru_maxrss, process.returncode


def case(tool, name, old, new, runs, folder):
    a = os.path.join(folder, name + "-old.txt")
    b = os.path.join(folder, name + "-new.txt")
    open(a, "w", encoding="utf-8").write(old)
    open(b, "w", encoding="utf-8").write(new)
    ours_cmd = [tool, a, b, "words"]
    git_cmd = ["git", "diff", "--no-index", "--word-diff=porcelain", a, b]
    _, markup, _, _, code = measured(ours_cmd)
    assert code == 0, "AssistDiffTool failed"
    markup = markup.decode("utf-8")
    check = "accept/reject ok" if accept(markup) == new and reject(markup) == old else "MARKUP WRONG"
    _, _, shared, _, _ = measured([tool, a, b, "runs"])
    ours_t, git_t, ratios, ours_m, git_m = [], [], [], 0, 0
    for i in range(runs):
        order = [(ours_cmd, ours_t), (git_cmd, git_t)]
        if i % 2:
            order.reverse()
        times = {}
        for command, bucket in order:
            t, _, _, rss, _ = measured(command)
            bucket.append(t)
            times[id(bucket)] = t
            if command is ours_cmd:
                ours_m = max(ours_m, rss)
            else:
                git_m = max(git_m, rss)
        ratios.append(times[id(ours_t)] / times[id(git_t)])
    print(f"  {name:<28} ours {statistics.median(ours_t)*1e3:8.1f} ms {ours_m/1024:7.1f} MB | "
          f"git {statistics.median(git_t)*1e3:8.1f} ms {git_m/1024:7.1f} MB | ratio {statistics.median(ratios):5.2f} | "
          f"{shared.decode().strip()} | {check}")


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    tool = os.path.join(sys.argv[1], "AssistDiffTool")
    runs = int(sys.argv[sys.argv.index("--runs") + 1]) if "--runs" in sys.argv else 5
    rng = random.Random(11)
    with tempfile.TemporaryDirectory() as folder:
        print("sentence diff (word level) beside git diff --no-index --word-diff=porcelain")
        old = text(10000, 120, rng)
        case(tool, "10,000 words, paragraphs", old, edited(old, rng), runs, folder)
        old = text(10000, 0, rng)
        case(tool, "10,000 words, one paragraph", old, edited(old, rng), runs, folder)
        old = text(100000, 0, rng)
        case(tool, "100,000 words, one paragraph", old, edited(old, rng), max(1, runs // 2), folder)
    return 0


if __name__ == "__main__":
    sys.exit(main())
