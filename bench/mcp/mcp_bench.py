#!/usr/bin/env python3
"""Measures velto-mcp beside an outside reference.

1. search_project over a generated project of 2,000 documents of 5 KB,
   compared with `rg -i -F` over the same files: both must count the same
   matching lines (plain ASCII text), and the time ratio is reported.
2. 1,000 pipelined "ping" lines.
3. read_document of a 5 MB document.

Usage: bench/mcp/mcp_bench.py [path/to/velto-mcp]   (a release build is best:
       make build-release, then build/release/mcp/velto-mcp)
"""
import json
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time
import uuid

DOCUMENTS = 2000
DOCUMENT_BYTES = 5 * 1024
NEEDLE = "lighthouse keeper"
NEEDLE_LINES = 150  # below the tool's limit of 200, so every match is counted
REPEATS = 5

WORDS = ("harbour tide gull rope lamp stone water night wind salt boat shore cliff "
         "letter morning island quiet storm light keeper voice window door road").split()


def generate_project(root):
    rng = random.Random(7)
    project = os.path.join(root, "Bench.velto")
    os.makedirs(project)
    items = []
    needle_at = set(rng.sample(range(DOCUMENTS * 60), NEEDLE_LINES))
    line_number = 0
    for index in range(DOCUMENTS):
        lines = []
        size = 0
        while size < DOCUMENT_BYTES:
            words = [rng.choice(WORDS) for _ in range(12)]
            if line_number in needle_at:
                phrase = "".join(c.upper() if rng.random() < 0.3 else c for c in NEEDLE)
                words.insert(rng.randrange(len(words)), phrase)
            line = " ".join(words)
            lines.append(line)
            size += len(line) + 1
            line_number += 1
        name = f"doc{index:04d}.md"
        with open(os.path.join(project, name), "w", encoding="utf-8") as handle:
            handle.write("\n".join(lines) + "\n")
        items.append({"id": str(uuid.UUID(int=rng.getrandbits(128), version=4)).upper(),
                      "title": f"Document {index}", "isFolder": False, "fileName": name, "children": []})
    with open(os.path.join(project, "velto.json"), "w", encoding="utf-8") as handle:
        json.dump({"title": "Bench", "items": items}, handle)
    return project


def run_server(binary, project, lines):
    payload = ("\n".join(json.dumps(line) for line in lines) + "\n").encode()
    start = time.perf_counter()
    result = subprocess.run([binary, project], input=payload, capture_output=True, check=True)
    elapsed = time.perf_counter() - start
    return elapsed, [json.loads(line) for line in result.stdout.decode().splitlines()]


def best_of(function):
    results = [function() for _ in range(REPEATS)]
    return min(results, key=lambda item: item[0])


def tool_call(name, arguments, request_id=1):
    return {"jsonrpc": "2.0", "id": request_id, "method": "tools/call",
            "params": {"name": name, "arguments": arguments}}


def main():
    binary = sys.argv[1] if len(sys.argv) > 1 else "build/release/mcp/velto-mcp"
    if not os.access(binary, os.X_OK):
        sys.exit(f"no velto-mcp at {binary}")
    if shutil.which("rg") is None:
        sys.exit("ripgrep (rg) is needed as the reference")
    root = tempfile.mkdtemp(prefix="velto-mcp-bench-")
    try:
        project = generate_project(root)
        ping = {"jsonrpc": "2.0", "id": 0, "method": "ping"}
        startup, _ = best_of(lambda: run_server(binary, project, [ping]))

        # 1. search_project against rg -i -F.
        search = tool_call("search_project", {"query": NEEDLE, "limit": 200})
        search_time, replies = best_of(lambda: run_server(binary, project, [search]))
        text = replies[0]["result"]["content"][0]["text"]
        velto_lines = int(text.split(" ", 1)[0]) if text[0].isdigit() else 0

        def ripgrep():
            start = time.perf_counter()
            result = subprocess.run(["rg", "-i", "-F", "-c", "--no-filename", NEEDLE, project],
                                    capture_output=True, check=False)
            elapsed = time.perf_counter() - start
            return elapsed, sum(int(count) for count in result.stdout.decode().split())
        rg_time, rg_lines = best_of(ripgrep)
        search_only = max(search_time - startup, 1e-6)
        print(f"search_project: {velto_lines} matching lines in {search_time * 1000:.1f} ms "
              f"({search_only * 1000:.1f} ms after start-up of {startup * 1000:.1f} ms)")
        print(f"rg -i -F:       {rg_lines} matching lines in {rg_time * 1000:.1f} ms")
        print(f"  same count: {'yes' if velto_lines == rg_lines else 'NO'}; "
              f"ratio velto/rg: {search_time / rg_time:.1f}x whole process, {search_only / rg_time:.1f}x search only")

        # 2. 1,000 pipelined pings.
        pings = [{"jsonrpc": "2.0", "id": index, "method": "ping"} for index in range(1000)]
        ping_time, replies = best_of(lambda: run_server(binary, project, pings))
        assert [reply["id"] for reply in replies] == list(range(1000))
        print(f"1,000 pipelined pings: {ping_time * 1000:.1f} ms "
              f"({(ping_time - startup) * 1e6 / 1000:.1f} us per ping after start-up)")

        # 3. read_document of a 5 MB document (the first page of 200,000 characters).
        big = os.path.join(project, "doc0000.md")
        line = "The harbour was quiet when the keeper lit the lamp again tonight.\n"
        with open(big, "w", encoding="utf-8") as handle:
            handle.write(line * (5 * 1024 * 1024 // len(line)))
        read = tool_call("read_document", {"document": "Document 0", "max_chars": 200000})
        read_time, replies = best_of(lambda: run_server(binary, project, [read]))
        assert "[Truncated at character 200000" in replies[0]["result"]["content"][0]["text"]
        def cat():
            start = time.perf_counter()
            subprocess.run(["cat", big], capture_output=True, check=True)
            return time.perf_counter() - start, None
        cat_time, _ = best_of(cat)
        print(f"read_document of a 5 MB document: {read_time * 1000:.1f} ms "
              f"({(read_time - startup) * 1000:.1f} ms after start-up); cat of the file: {cat_time * 1000:.1f} ms")
    finally:
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    main()
