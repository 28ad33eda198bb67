#!/usr/bin/env python3
"""Side-by-side timings of the core against the tools a writer compares it with.

  bench/history/compare.py <folder with CoreSpeedTool> [rows...] [--runs N]

diff and merge run CoreSpeedTool, the manifest row CoreSpeedManifestTool
(both the core alone), open and backup CoreSpeedProjectTool (the app's
project model).

Rows: diff, merge, manifest, open, backup (all by default). Every case is a
whole process on both sides, start-up included, run in pairs (ours, theirs,
then theirs, ours in the next pair) so a drifting machine load hits both
alike; the ratio is the median of the pairs' ratios (below 1: we are
faster). Growth is the median time at the largest size over the smallest.
Results are checked too: the same added/removed counts as `diff --minimal`,
the same merged text as `git merge-file -p`, the same manifest bytes as the
file read, archives that pass `unzip -t` with the same files and CRCs as zip.
"""
import json
import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
import uuid
import zipfile


def timed(command, **kwargs):
    start = time.perf_counter()
    result = subprocess.run(command, capture_output=True, **kwargs)
    return time.perf_counter() - start, result


def paired(ours, theirs, runs, before=None):
    """Median ratio of paired runs and both medians; `before` runs ahead of each."""
    ratios, mine, peer = [], [], []
    for i in range(runs):
        order = [(ours, mine), (theirs, peer)]
        if i % 2:
            order.reverse()
        times = {}
        for command, bucket in order:
            if before:
                before()
            t, _ = timed(command)
            bucket.append(t)
            times[id(bucket)] = t
        ratios.append(times[id(mine)] / times[id(peer)])
    return statistics.median(ratios), statistics.median(mine), statistics.median(peer)


def report(row, sizes, results, peer_name):
    print(f"\n{row}: ours / {peer_name}, paired whole-process runs")
    for size, (ratio, mine, peer, check) in zip(sizes, results):
        print(f"  {size:>12}: ours {mine*1e3:8.1f} ms, {peer_name} {peer*1e3:8.1f} ms, ratio {ratio:5.2f}  {check}")
    if len(results) > 1:
        first, last = results[0], results[-1]
        print(f"  growth {sizes[0]} -> {sizes[-1]}: ours x{last[1]/first[1]:.1f}, {peer_name} x{last[2]/first[2]:.1f}")


def write_lines(path, lines):
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


def diff_row(tool, work, runs):
    rng = random.Random(1)
    cases = []
    for n in (10_000, 30_000, 100_000):
        old = [f"Line {i} of the chapter, with words {rng.randrange(1000)}." for i in range(n)]
        new = []
        for line in old:  # 1% of the lines edited: changed, dropped or added
            r = rng.random()
            if r < 0.005:
                new.append(line + " (edited)")
            elif r < 0.0075:
                continue
            else:
                new.append(line)
            if r > 0.9975:
                new.append(f"A new line {rng.random()}")
        cases.append((f"{n} similar", old, new))
    for n in (3_000, 30_000):  # dissimilar: two texts over one small vocabulary (diff --minimal is quadratic here)
        vocabulary = [f"word {k}" for k in range(200)]
        cases.append((f"{n} dissimilar", [rng.choice(vocabulary) for _ in range(n)],
                      [rng.choice(vocabulary) for _ in range(n)]))
    results, sizes = [], []
    for name, old, new in cases:
        a, b = os.path.join(work, "old.txt"), os.path.join(work, "new.txt")
        write_lines(a, old)
        write_lines(b, new)
        ours = subprocess.run([tool, "diff", a, b], capture_output=True, text=True, check=True).stdout.split()
        theirs = subprocess.run(["diff", "--minimal", a, b], capture_output=True, text=True).stdout.splitlines()
        counts = (sum(l.startswith("> ") for l in theirs), sum(l.startswith("< ") for l in theirs))
        same = tuple(map(int, ours)) == counts
        ratio, mine, peer = paired([tool, "diff", a, b], ["diff", "--minimal", a, b], runs)
        sizes.append(name)
        results.append((ratio, mine, peer, f"added/removed {ours[0]}/{ours[1]} {'same' if same else 'DIFFERENT'}"))
    report("TextDiff", sizes[:3], results[:3], "diff --minimal")
    report("TextDiff, dissimilar texts", sizes[3:], results[3:], "diff --minimal")
    diff_inside(tool, work, runs, cases[:3])


def diff_inside(tool, work, runs, cases):
    """The diff as the program runs it, inside a process that has started
    already, beside diff --minimal's whole run; and what starting costs each
    side: our tool started and ended with nothing to do (the C++ runtime and
    QtCore loaded) beside diff --minimal on two empty files."""
    empty = os.path.join(work, "empty.txt")
    open(empty, "w").close()
    ratio, mine, peer = paired([tool, "nothing"], ["diff", "--minimal", empty, empty], runs)
    print(f"\nStart-up alone, paired whole-process runs: ours {mine*1e3:.1f} ms (CoreSpeedTool nothing), "
          f"diff --minimal on two empty files {peer*1e3:.1f} ms, ratio {ratio:.2f}")
    print("TextDiff inside the process (both files read and decoded, the lines compared and counted; the first "
          "diff of a fresh process, then the median of 9 more in it) / diff --minimal's whole run (its start-up "
          "included), in pairs")
    for name, old, new in cases:
        a, b = os.path.join(work, "old.txt"), os.path.join(work, "new.txt")
        write_lines(a, old)
        write_lines(b, new)
        firsts, repeats, peers, ratios = [], [], [], []
        for i in range(runs):
            order = ["ours", "theirs"] if i % 2 == 0 else ["theirs", "ours"]
            for side in order:
                if side == "ours":
                    out = subprocess.run([tool, "diff-inside", a, b, "10"], capture_output=True, text=True,
                                         check=True).stdout.split()
                    micros = [int(v) for v in out[2:]]
                    firsts.append(micros[0] / 1e3)
                    repeats.append(statistics.median(micros[1:]) / 1e3)
                else:
                    t, _ = timed(["diff", "--minimal", a, b])
                    peers.append(t * 1e3)
            ratios.append(firsts[-1] / peers[-1])
        print(f"  {name:>12}: first diff {' '.join(f'{t:.1f}' for t in firsts)} ms (median "
              f"{statistics.median(firsts):.1f}), later diffs median {statistics.median(repeats):.1f} ms; "
              f"diff --minimal {' '.join(f'{t:.1f}' for t in peers)} ms (median {statistics.median(peers):.1f}); "
              f"ratios {' '.join(f'{r:.2f}' for r in ratios)}, median {statistics.median(ratios):.2f}")


def merge_row(tool, work, runs):
    rng = random.Random(3)
    results, sizes = [], []
    for n in (5_000, 50_000, 500_000):
        base = [f"{i}: the quick brown fox {rng.randrange(100000)}" for i in range(n)]
        ours, theirs = list(base), list(base)
        for i in range(0, n - 10, 20):  # scattered edits on both sides
            ours[i] += " (ours)"
            theirs[i + 10] += " (theirs)"
        paths = [os.path.join(work, f"{k}.txt") for k in ("base", "ours", "theirs")]
        for path, lines in zip(paths, (base, ours, theirs)):
            write_lines(path, lines)
        ours_cmd = [tool, "merge", paths[0], paths[1], paths[2]]
        git_cmd = ["git", "merge-file", "-p", paths[1], paths[0], paths[2]]
        same = subprocess.run(ours_cmd, capture_output=True).stdout == subprocess.run(git_cmd, capture_output=True).stdout
        ratio, mine, peer = paired(ours_cmd, git_cmd, runs)
        sizes.append(f"{n} lines")
        results.append((ratio, mine, peer, f"merged text {'same' if same else 'DIFFERENT'}"))
    report("ThreeWayMerge, scattered two-sided edits", sizes, results, "git merge-file -p")


def manifest_json(items, rng):
    def item(i):
        return {"children": [], "fileName": f"scene {i}.md", "id": str(uuid.UUID(int=rng.getrandbits(128))).upper(),
                "includeInCompile": True, "isFolder": False, "isResource": False, "label": "", "noteAsCaption": False,
                "notes": "", "onBoard": True, "pageBreakAfter": False, "pageBreakBefore": False, "sectionPrefix": "",
                "sectionSuffix": "", "sectionType": "", "status": "Draft", "synopsis": f"What happens in scene {i}/",
                "target": 1200, "title": f"Scene {i}", "unlistedHeading": False, "unnumberedHeading": False}
    chapters = []
    for c in range(items // 100):
        chapter = item(c)
        chapter["isFolder"] = True
        chapter["children"] = [item(c * 100 + k) for k in range(99)]
        chapters.append(chapter)
    return {"authors": "A. Writer", "bookmarks": [], "deletedIDs": {}, "formatVersion": 1, "items": chapters,
            "metadataYAML": "", "projectTarget": 0, "savedSearches": [], "title": "Novel"}


def manifest_row(tool, work, runs):
    rng = random.Random(5)
    results, sizes = [], []
    py = ("import json,sys\nwith open(sys.argv[1]) as f: d=json.load(f)\n"
          "with open(sys.argv[2],'w') as f: json.dump(d,f,indent=2,sort_keys=True)")
    for items in (10_000, 100_000):
        source, out = os.path.join(work, "velto.json"), os.path.join(work, "out.json")
        with open(os.path.join(work, "seed.json"), "w") as f:
            json.dump(manifest_json(items, rng), f)
        subprocess.run([tool, os.path.join(work, "seed.json"), source], check=True)
        subprocess.run([tool, source, out], check=True)
        same = open(source, "rb").read() == open(out, "rb").read()
        ours_cmd = [tool, source, out]
        for peer_name, peer_cmd in (("jq .", ["sh", "-c", f"jq . '{source}' > '{out}.jq'"]),
                                    ("python json", [sys.executable, "-c", py, source, out + ".py"])):
            ratio, mine, peer = paired(ours_cmd, peer_cmd, runs)
            sizes.append(f"{items} items vs {peer_name}")
            results.append((ratio, mine, peer, f"bytes {'unchanged' if same else 'CHANGED'}"))
    report("Manifest decode + encode", sizes, results, "peer")


def open_row(tool, work, runs):
    project = os.path.join(work, "Open.velto")
    os.makedirs(os.path.join(project, "Draft"))
    rng = random.Random(9)
    items = []
    body = ("# Scene\n\n" + " ".join("word" for _ in range(200)) + "\n").encode()
    for c in range(50):
        children = []
        for s in range(100):
            name = f"c{c}s{s}.md"
            with open(os.path.join(project, "Draft", name), "wb") as f:
                f.write(body)
            children.append({"id": str(uuid.UUID(int=rng.getrandbits(128))).upper(), "title": f"Scene {s}",
                             "fileName": name})
        items.append({"id": str(uuid.UUID(int=rng.getrandbits(128))).upper(), "title": f"Chapter {c}",
                      "isFolder": True, "children": children})
    with open(os.path.join(project, "velto.json"), "w") as f:
        json.dump({"items": items}, f)
    caches = os.path.join(work, "caches")
    counted = subprocess.run([tool, "open", project, caches], capture_output=True, text=True).stdout.strip()
    ratio, mine, peer = paired([tool, "open", project, caches], ["find", project, "-printf", "%T@\\n"], runs)
    report("Opening 5,000 documents, warm summary cache", ["5000 docs"],
           [(ratio, mine, peer, f"documents summarised {counted}")], "find -printf %T@")


def backup_row(tool, work, runs):
    project = os.path.join(work, "Novel.velto")
    os.makedirs(os.path.join(project, "Draft"))
    os.makedirs(os.path.join(project, "Research"))
    rng = random.Random(2463534242)
    words = "the river night and she walked under lamp of quiet harbour letters remembered storm a window".split()
    total, target, index = 0, 200 * 1024 * 1024, 0
    while total < target * 6 // 10:  # text documents, about 60 %
        text = " ".join(rng.choice(words) for _ in range(45000)).encode()
        with open(os.path.join(project, "Draft", f"Chapter {index}.md"), "wb") as f:
            f.write(text)
        total += len(text)
        index += 1
    index = 0
    while total < target:  # already-compressed media, about 40 %
        data = rng.randbytes(4 * 1024 * 1024)
        with open(os.path.join(project, "Research", f"scan {index}.jpg"), "wb") as f:
            f.write(data)
        total += len(data)
        index += 1
    with open(os.path.join(project, "velto.json"), "w") as f:
        f.write('{"items":[]}')
    out = os.path.join(work, "backups")
    reference = os.path.join(work, "reference.zip")

    def fresh():
        shutil.rmtree(out, ignore_errors=True)
        os.makedirs(out)
        if os.path.exists(reference):
            os.remove(reference)

    fresh()
    archive = subprocess.run([tool, "backup", project, out], capture_output=True, text=True).stdout.strip()
    subprocess.run(["zip", "-r", "-q", "-y", reference, "Novel.velto"], cwd=work, check=True)
    valid = subprocess.run(["unzip", "-tqq", archive]).returncode == 0
    ours = {i.filename: i.CRC for i in zipfile.ZipFile(archive).infolist() if not i.is_dir()}
    theirs = {i.filename: i.CRC for i in zipfile.ZipFile(reference).infolist() if not i.is_dir()}
    sizes = f"archive {os.path.getsize(archive) / 2**20:.0f} MB vs zip {os.path.getsize(reference) / 2**20:.0f} MB"
    ratio, mine, peer = paired([tool, "backup", project, out],
                               ["sh", "-c", f"cd '{work}' && zip -r -q -y '{reference}' Novel.velto"], runs, fresh)
    report(f"Backup of a {total / 2**20:.0f} MB project on {os.cpu_count()} processors", ["200 MB"],
           [(ratio, mine, peer, f"unzip -t {'ok' if valid else 'FAILED'}, content "
             f"{'identical' if ours == theirs else 'DIFFERENT'}, {sizes}")], "zip -r -q -y")


def main():
    sys.stdout.reconfigure(line_buffering=True)
    args = sys.argv[1:]
    runs = 7
    if "--runs" in args:
        at = args.index("--runs")
        runs = int(args[at + 1])
        del args[at:at + 2]
    folder = args[0] if args else "build/release/bench"
    rows = args[1:] or ["diff", "merge", "manifest", "open", "backup"]
    load = os.getloadavg()
    print(f"{os.cpu_count()} processors, load average {load[0]:.1f} {load[1]:.1f} {load[2]:.1f} at the start")
    for row in rows:
        # Each piece of work runs in a program that loads only the libraries
        # it needs; opening and backups need the app's project model.
        program = {"manifest": "CoreSpeedManifestTool", "open": "CoreSpeedProjectTool",
                   "backup": "CoreSpeedProjectTool"}.get(row, "CoreSpeedTool")
        tool = os.path.abspath(os.path.join(folder, program))
        with tempfile.TemporaryDirectory() as work:
            globals()[f"{row}_row"](tool, work, runs)
    load = os.getloadavg()
    print(f"load average {load[0]:.1f} {load[1]:.1f} {load[2]:.1f} at the end")


if __name__ == "__main__":
    main()
