#!/usr/bin/env python3
"""Measures velto-mcp as a whole process beside outside references.

Every comparison runs the two commands in turn (A B A B ...) and takes the
ratio pair by pair, so a machine whose speed drifts still gives a fair ratio;
the median of the pairs is printed with the spread. Peak memory is the
operating system's account of the finished child (ru_maxrss).

Sections (all by default):
  search    search_project over 2,000 and 20,000 documents of 5 KB against
            `rg -i -F` (and single-threaded `rg -j1`) over the same files;
            both must count the same matching lines. Also the search alone
            inside a running server (six calls minus one call).
  lines     a 100 MB and a 400 MB request line (over the 64 MiB cap) followed
            by a ping, against `wc -l` reading the same bytes; a 60 MB line
            under the cap against `jq` parsing it.
  comments  list_comments on one document holding 10,000 / 20,000 / 50,000
            comments and as many suggested changes: time, reply size, growth.
  writes    add_comment and suggest_edit on a 50 MB document against
            `sed -i` making one substitution in the same file; peak memory.
  binder    get_binder with a 512 MB document in the binder (over the
            document cap): time and memory.

Usage: bench/mcp/mcp_bench.py [--binary build/release/mcp/velto-mcp] [--runs 5] [section ...]
"""
import argparse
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

WORDS = ("harbour tide gull rope lamp stone water night wind salt boat shore cliff "
         "letter morning island quiet storm light keeper voice window door road").split()
NEEDLE = "lighthouse keeper"
NEEDLE_LINES = 150  # below the tool's limit of 200, so every document is searched


# --- running ------------------------------------------------------------------

def run_once(command, stdin_path=None):
    """Runs a command with its input from a file; returns (seconds, stdout)."""
    stdin = open(stdin_path, "rb") if stdin_path else subprocess.DEVNULL
    try:
        start = time.perf_counter()
        result = subprocess.run(command, stdin=stdin, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        elapsed = time.perf_counter() - start
    finally:
        if stdin_path:
            stdin.close()
    return elapsed, result.stdout


def peak_megabytes(command, stdin_path=None):
    """The command's peak resident memory, as GNU time reports it (a child of
    this process would count this process's own memory from before its exec)."""
    with tempfile.NamedTemporaryFile(mode="r") as report:
        run_once(["/usr/bin/time", "-f", "%M", "-o", report.name] + command, stdin_path)
        return int(report.read().split()[-1]) / 1024


def paired(a, b, runs):
    """Runs a() and b() in turn; each returns seconds. Returns the lists of times and of ratios."""
    a(), b()  # warm the page cache and the dynamic loader
    times_a, times_b, ratios = [], [], []
    for _ in range(runs):
        ta = a()
        tb = b()
        times_a.append(ta)
        times_b.append(tb)
        ratios.append(ta / tb)
    return times_a, times_b, ratios


def spread(values, scale=1000.0, unit="ms"):
    return (f"{statistics.median(values) * scale:.1f} {unit} "
            f"[{min(values) * scale:.1f}-{max(values) * scale:.1f}]")


def ratio_text(ratios):
    return f"{statistics.median(ratios):.2f}x [{min(ratios):.2f}-{max(ratios):.2f}]"


def write_requests(path, requests):
    with open(path, "wb") as handle:
        for request in requests:
            handle.write(json.dumps(request).encode() + b"\n")


def tool_call(name, arguments, request_id=1):
    return {"jsonrpc": "2.0", "id": request_id, "method": "tools/call",
            "params": {"name": name, "arguments": arguments}}


def reply_texts(stdout):
    texts = []
    for line in stdout.decode().splitlines():
        reply = json.loads(line)
        result = reply.get("result", {})
        content = result.get("content")
        texts.append(content[0]["text"] if content else json.dumps(reply))
    return texts


def new_id(rng):
    return str(uuid.UUID(int=rng.getrandbits(128), version=4)).upper()


def write_manifest(project, title, items):
    with open(os.path.join(project, "velto.json"), "w", encoding="utf-8") as handle:
        json.dump({"title": title, "items": items}, handle)


# --- search -------------------------------------------------------------------

def search_project(root, documents):
    rng = random.Random(7)
    project = os.path.join(root, f"Search{documents}.velto")
    os.makedirs(project)
    items = []
    lines_per_document = 60
    needle_at = set(rng.sample(range(documents * lines_per_document), NEEDLE_LINES))
    line_number = 0
    for index in range(documents):
        lines, size = [], 0
        while size < 5 * 1024:
            words = [rng.choice(WORDS) for _ in range(12)]
            if line_number in needle_at:
                phrase = "".join(c.upper() if rng.random() < 0.3 else c for c in NEEDLE)
                words.insert(rng.randrange(len(words)), phrase)
            line = " ".join(words)
            lines.append(line)
            size += len(line) + 1
            line_number += 1
        name = f"doc{index:05d}.md"
        with open(os.path.join(project, name), "w", encoding="utf-8") as handle:
            handle.write("\n".join(lines) + "\n")
        items.append({"id": new_id(rng), "title": f"Document {index}", "isFolder": False,
                      "fileName": name, "children": []})
    write_manifest(project, "Bench", items)
    return project


def bench_search(binary, root, runs):
    print("search_project against rg -i -F (whole processes, paired runs)")
    medians = {}
    for documents in (2000, 20000):
        project = search_project(root, documents)
        one = os.path.join(root, f"search-one-{documents}.jsonl")
        six = os.path.join(root, f"search-six-{documents}.jsonl")
        search = {"query": NEEDLE, "limit": 200}
        write_requests(one, [tool_call("search_project", search)])
        write_requests(six, [tool_call("search_project", search, i) for i in range(6)])

        _, out = run_once([binary, project], one)
        text = reply_texts(out)[0]
        velto_lines = int(text.split(" ", 1)[0]) if text[:1].isdigit() else 0
        rg = ["rg", "-i", "-F", "-c", "--no-filename", NEEDLE, project]
        rg_lines = sum(int(n) for n in subprocess.run(rg, capture_output=True).stdout.split())

        velto_times, rg_times, ratios = paired(lambda: run_once([binary, project], one)[0],
                                               lambda: run_once(rg)[0], runs)
        _, rg1_times, ratios1 = paired(lambda: run_once([binary, project], one)[0],
                                       lambda: run_once(rg[:1] + ["-j1"] + rg[1:])[0], runs)
        six_times, one_times, _ = paired(lambda: run_once([binary, project], six)[0],
                                         lambda: run_once([binary, project], one)[0], runs)
        in_server = [(s - o) / 5 for s, o in zip(six_times, one_times)]
        medians[documents] = (statistics.median(velto_times), statistics.median(rg_times))
        print(f"  {documents:>6} documents: velto-mcp {spread(velto_times)}, rg {spread(rg_times)}, "
              f"rg -j1 {spread(rg1_times)}")
        print(f"  {'':>6}            ratio velto/rg {ratio_text(ratios)}, velto/rg -j1 {ratio_text(ratios1)}; "
              f"one more search in a running server {spread(in_server)} "
              f"({statistics.median(in_server) / statistics.median(rg_times):.2f}x rg)")
        print(f"  {'':>6}            matching lines: velto-mcp {velto_lines}, rg {rg_lines} "
              f"({'same' if velto_lines == rg_lines else 'DIFFERENT'})")
    (v1, r1), (v10, r10) = medians[2000], medians[20000]
    print(f"  growth 1x -> 10x: velto-mcp {v10 / v1:.1f}x, rg {r10 / r1:.1f}x")


# --- request lines ----------------------------------------------------------------

def bench_lines(binary, root, runs):
    print("request lines (whole processes, paired runs)")
    ping = b'{"jsonrpc":"2.0","id":2,"method":"ping"}\n'
    for megabytes in (100, 400):
        path = os.path.join(root, f"line-{megabytes}.jsonl")
        with open(path, "wb") as handle:
            handle.write(b'{"jsonrpc":"2.0","id":1,"method":"ping","params":{"pad":"')
            chunk = b"x" * (1 << 20)
            for _ in range(megabytes):
                handle.write(chunk)
            handle.write(b'"}}\n' + ping)
        _, out = run_once([binary], path)
        peak = peak_megabytes([binary], path)
        replies = out.decode().splitlines()
        velto, wc, ratios = paired(lambda: run_once([binary], path)[0], lambda: run_once(["wc", "-l"], path)[0],
                                   runs)
        os.remove(path)
        print(f"  {megabytes} MB line then a ping: velto-mcp {spread(velto)} (peak {peak:.0f} MB), "
              f"wc -l {spread(wc)}, ratio {ratio_text(ratios)}; replies: {replies}")
    path = os.path.join(root, "line-60.jsonl")
    with open(path, "wb") as handle:
        handle.write(b'{"jsonrpc":"2.0","id":1,"method":"ping","params":{"pad":"' + b"y" * (60 << 20) + b'"}}\n')
    _, out = run_once([binary], path)
    peak = peak_megabytes([binary], path)
    velto, jq, ratios = paired(lambda: run_once([binary], path)[0], lambda: run_once(["jq", "-c", ".id"], path)[0],
                               runs)
    os.remove(path)
    print(f"  60 MB request under the cap: velto-mcp {spread(velto)} (peak {peak:.0f} MB), "
          f"jq -c .id {spread(jq)}, ratio {ratio_text(ratios)}; reply {out.decode().strip()}")


# --- comments -----------------------------------------------------------------

def comments_project(root, count):
    rng = random.Random(11)
    project = os.path.join(root, f"Comments{count}.velto")
    os.makedirs(project)
    parts = []
    for index in range(count):
        parts.append(f"Line {index} of the harbour {{==passage {index}==}}"
                     f"{{>>Editor (2024-05-01 10:00): remark {index}<<}} and "
                     f"{{++added {index}++}}{{>>@Reviewer<<}} more.\n")
    with open(os.path.join(project, "notes.md"), "w", encoding="utf-8") as handle:
        handle.write("".join(parts))
    write_manifest(project, "Comments", [{"id": new_id(rng), "title": "Notes", "isFolder": False,
                                          "fileName": "notes.md", "children": []}])
    return project


def bench_comments(binary, root, runs):
    print("list_comments on one document with N comments and N suggested changes")
    results = {}
    for count in (10000, 20000, 50000):
        project = comments_project(root, count)
        requests = os.path.join(root, f"comments-{count}.jsonl")
        write_requests(requests, [tool_call("list_comments", {})])
        _, out = run_once([binary, project], requests)
        peak = peak_megabytes([binary, project], requests)
        text = reply_texts(out)[0]
        rg = ["rg", "-c", "-F", "{>>", project]
        velto, rg_times, ratios = paired(lambda: run_once([binary, project], requests)[0],
                                         lambda: run_once(rg)[0], runs)
        results[count] = statistics.median(velto)
        last = text.rsplit("\n", 1)[-1]
        print(f"  {count:>6}: velto-mcp {spread(velto)} (peak {peak:.0f} MB), reply {len(out) / 1024:.0f} KB, "
              f"{text.count(chr(10)) + 1} lines, ends \u201c{last[:90]}\u201d; rg -c '{{>>' {spread(rg_times)}, "
              f"ratio {ratio_text(ratios)}")
    print(f"  growth 10k -> 50k: {results[50000] / results[10000]:.1f}x for 5x the entries")


# --- writes -------------------------------------------------------------------

def bench_writes(binary, root, runs):
    print("writes on a 50 MB document (whole processes, paired runs)")
    rng = random.Random(5)
    project = os.path.join(root, "Writes.velto")
    os.makedirs(project)
    document = os.path.join(project, "big.md")
    line = "The harbour was quiet when the keeper lit the lamp again tonight.\n"
    body = line * (25 * 1024 * 1024 // len(line))
    original = (body + "A unique passage stands here.\n" + body).encode()
    write_manifest(project, "Writes", [{"id": new_id(rng), "title": "Big", "isFolder": False,
                                        "fileName": "big.md", "children": []}])
    calls = {
        "add_comment": tool_call("add_comment", {"document": "Big", "quote": "unique passage",
                                                 "comment": "Is this right?"}),
        "suggest_edit": tool_call("suggest_edit", {"document": "Big", "find": "unique passage",
                                                   "replace": "single passage"}),
    }
    for name, call in calls.items():
        requests = os.path.join(root, f"{name}.jsonl")
        write_requests(requests, [call])
        def velto():
            with open(document, "wb") as handle:
                handle.write(original)
            elapsed, out = run_once([binary, project], requests)
            reply = json.loads(out.decode().splitlines()[0])
            if reply["result"]["isError"]:
                sys.exit(f"{name} failed: {reply}")
            return elapsed

        def sed():
            with open(document, "wb") as handle:
                handle.write(original)
            return run_once(["sed", "-i", "s/unique passage/single passage/", document])[0]

        times, sed_times, ratios = paired(velto, sed, runs)
        with open(document, "wb") as handle:
            handle.write(original)
        peak = peak_megabytes([binary, project], requests)
        print(f"  {name}: velto-mcp {spread(times)}, peak {peak:.0f} MB "
              f"({peak / 50:.1f}x the document); sed -i {spread(sed_times)}; "
              f"ratio {ratio_text(ratios)}")


# --- binder with a huge document ----------------------------------------------------

def bench_binder(binary, root, runs):
    print("get_binder with a 512 MB document in the binder")
    rng = random.Random(3)
    project = os.path.join(root, "Huge.velto")
    os.makedirs(project)
    with open(os.path.join(project, "huge.md"), "wb") as handle:
        chunk = (b"word " * (1 << 18))[:1 << 20]
        for _ in range(512):
            handle.write(chunk)
    with open(os.path.join(project, "small.md"), "w", encoding="utf-8") as handle:
        handle.write("A small document.\n")
    write_manifest(project, "Huge", [
        {"id": new_id(rng), "title": "Huge", "isFolder": False, "fileName": "huge.md", "children": []},
        {"id": new_id(rng), "title": "Small", "isFolder": False, "fileName": "small.md", "children": []}])
    requests = os.path.join(root, "binder.jsonl")
    write_requests(requests, [tool_call("get_binder", {})])
    _, out = run_once([binary, project], requests)
    peak = peak_megabytes([binary, project], requests)
    times, stat_times, ratios = paired(lambda: run_once([binary, project], requests)[0],
                                       lambda: run_once(["stat", "-c", "%s", project + "/huge.md"])[0], runs)
    print(f"  velto-mcp {spread(times)} (peak {peak:.0f} MB), stat {spread(stat_times)}, "
          f"ratio {ratio_text(ratios)}")
    print("  " + reply_texts(out)[0].replace("\n", "\n  "))


SECTIONS = {"search": bench_search, "lines": bench_lines, "comments": bench_comments, "writes": bench_writes,
            "binder": bench_binder}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n", 1)[0])
    parser.add_argument("--binary", default="build/release/mcp/velto-mcp")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("sections", nargs="*", default=list(SECTIONS))
    options = parser.parse_args()
    if not os.access(options.binary, os.X_OK):
        sys.exit(f"no velto-mcp at {options.binary} (build the release tree first)")
    for tool in ("rg", "jq", "sed", "wc", "/usr/bin/time"):
        if shutil.which(tool) is None:
            sys.exit(f"{tool} is needed as a reference")
    load = os.getloadavg()
    print(f"{os.cpu_count()} processors, load average {load[0]:.1f} {load[1]:.1f} {load[2]:.1f} at the start")
    root = tempfile.mkdtemp(prefix="velto-mcp-bench-")
    try:
        for section in options.sections:
            SECTIONS[section](options.binary, root, options.runs)
    finally:
        shutil.rmtree(root, ignore_errors=True)
    load = os.getloadavg()
    print(f"load average {load[0]:.1f} {load[1]:.1f} {load[2]:.1f} at the end")


if __name__ == "__main__":
    main()
