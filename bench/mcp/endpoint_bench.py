#!/usr/bin/env python3
"""The application's local MCP endpoint beside velto-mcp over stdio.

  calls     1,000 sequential tools/call of read_document (its largest page,
            200,000 characters, so the whole document is read each time) on a
            1 MB document: over HTTP to the endpoint (one connection per
            request, as the endpoint serves), with the project open in a
            window (served from memory) and closed (read from disk), and the
            same calls through velto-mcp over its standard streams.
  burst     50 clients at once, each with one read_document over its own
            connection; every reply must be 200 with the document's text.

The endpoint runs in the headless host the protocol tests use
(velto-endpoint-host). Figures: total seconds for the 1,000 calls and the
median and 99th percentile of one call, in milliseconds.

Usage: bench/mcp/endpoint_bench.py --build build/release [--calls 1000] [--clients 50]
                                   [--held 1000] [--tries 40]
"""
import argparse
import json
import os
import random
import resource
import selectors
import shutil
import socket
import statistics
import subprocess
import sys
import tempfile
import threading
import time
import uuid

WORDS = ("harbour tide gull rope lamp stone water night wind salt boat shore cliff "
         "letter morning island quiet storm light keeper voice window door road").split()


def make_project(root, size=1_000_000):
    project = os.path.join(root, "Bench.velto")
    os.makedirs(os.path.join(project, "Draft"))
    rng = random.Random(7)
    paragraphs = []
    total = 0
    while total < size:
        paragraph = " ".join(rng.choice(WORDS) for _ in range(120)) + "."
        paragraphs.append(paragraph)
        total += len(paragraph) + 2
    with open(os.path.join(project, "Draft", "big.md"), "w") as f:
        f.write("\n\n".join(paragraphs)[:size])
    doc = str(uuid.uuid4()).upper()
    manifest = {"title": "Bench", "items": [{"id": str(uuid.uuid4()).upper(), "title": "Draft", "isFolder": True,
                                             "children": [{"id": doc, "title": "Big", "isFolder": False,
                                                           "fileName": "Draft/big.md", "children": []}]}]}
    with open(os.path.join(project, "velto.json"), "w") as f:
        json.dump(manifest, f)
    return project


def read_call(call_id):
    return {"jsonrpc": "2.0", "id": call_id, "method": "tools/call",
            "params": {"name": "read_document",
                       "arguments": {"document": "Big", "view": "raw", "max_chars": 200_000}}}


class Endpoint:
    def __init__(self, host_binary, args):
        self.process = subprocess.Popen([host_binary] + args, stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        line = json.loads(self.process.stdout.readline())
        self.port, self.token = line["port"], line["token"]

    def post(self, body, timeout=None):
        payload = json.dumps(body).encode()
        request = (f"POST /mcp HTTP/1.1\r\nHost: 127.0.0.1:{self.port}\r\n"
                   f"Authorization: Bearer {self.token}\r\nContent-Type: application/json\r\n"
                   f"Content-Length: {len(payload)}\r\n\r\n").encode() + payload
        with socket.create_connection(("127.0.0.1", self.port), timeout=timeout) as s:
            s.sendall(request)
            chunks = []
            while True:
                chunk = s.recv(1 << 20)
                if not chunk:
                    break
                chunks.append(chunk)
        reply = b"".join(chunks)
        head, _, body = reply.partition(b"\r\n\r\n")
        return int(head[9:12] or 0), body

    def close(self):
        self.process.stdin.close()
        self.process.wait(timeout=30)


def check(body, expected_chars):
    reply = json.loads(body)
    text = reply["result"]["content"][0]["text"]
    if reply["result"].get("isError") or len(text) < expected_chars:
        raise RuntimeError("read_document did not return the document: " + text[:200])


def time_calls(call, count):
    times = []
    start = time.perf_counter()
    for i in range(count):
        t = time.perf_counter()
        call(i + 1)
        times.append(time.perf_counter() - t)
    total = time.perf_counter() - start
    times.sort()
    return total, statistics.median(times) * 1000, times[int(len(times) * 0.99) - 1] * 1000


def over_http(host_binary, root, project, count, opened):
    endpoint = Endpoint(host_binary, (["--open", project] if opened else []) + [root])
    try:
        def call(i):
            status, body = endpoint.post(read_call(i))
            if status != 200:
                raise RuntimeError(f"HTTP {status}")
            check(body, 190_000)
        return time_calls(call, count)
    finally:
        endpoint.close()


def over_stdio(mcp_binary, root, count):
    process = subprocess.Popen([mcp_binary, root], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL)
    try:
        def send(body):
            process.stdin.write(json.dumps(body).encode() + b"\n")
            process.stdin.flush()
            return process.stdout.readline()
        send({"jsonrpc": "2.0", "id": 0, "method": "initialize",
              "params": {"protocolVersion": "2025-06-18", "capabilities": {},
                         "clientInfo": {"name": "bench", "version": "1"}}})
        return time_calls(lambda i: check(send(read_call(i)), 190_000), count)
    finally:
        process.stdin.close()
        process.wait(timeout=30)


def burst(host_binary, root, project, clients):
    endpoint = Endpoint(host_binary, ["--open", project, root])
    errors = []
    barrier = threading.Barrier(clients)

    def client(i):
        try:
            barrier.wait()
            status, body = endpoint.post(read_call(i))
            if status != 200:
                raise RuntimeError(f"HTTP {status}")
            check(body, 190_000)
        except Exception as error:  # noqa: BLE001 - every failure is counted
            errors.append(repr(error))

    try:
        threads = [threading.Thread(target=client, args=(i,)) for i in range(clients)]
        start = time.perf_counter()
        for t in threads:
            t.start()
        for t in threads:
            t.join()
        return time.perf_counter() - start, errors
    finally:
        endpoint.close()


def hold_connections(port, count, stop, tally):
    """Keeps `count` half-sent requests open, reopening each one cut, until `stop`."""
    half = f"POST /mcp HTTP/1.1\r\nHost: 127.0.0.1:{port}\r\n".encode()
    selector = selectors.DefaultSelector()

    def open_one():
        s = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        s.setblocking(False)
        s.connect_ex(("127.0.0.1", port))
        selector.register(s, selectors.EVENT_WRITE, "connecting")

    def cut(s):
        selector.unregister(s)
        s.close()
        tally["cut"] += 1
        if not stop.is_set():
            open_one()

    for _ in range(count):
        open_one()
    while not stop.is_set():
        for key, _ in selector.select(0.1):
            s = key.fileobj
            if key.data == "connecting":
                if s.getsockopt(socket.SOL_SOCKET, socket.SO_ERROR):
                    cut(s)
                    continue
                try:
                    s.send(half)
                except OSError:
                    cut(s)
                    continue
                selector.modify(s, selectors.EVENT_READ, "held")
                tally["held"] += 1
                continue
            try:
                data = s.recv(4096)
            except OSError:
                data = b""
            if not data:
                cut(s)
    for key in list(selector.get_map().values()):
        key.fileobj.close()
    selector.close()


def ping_loop(endpoint, stop, times):
    """Round trips through the host's event loop, every 10 ms until `stop`."""
    while not stop.is_set():
        sent = time.perf_counter()
        endpoint.process.stdin.write(b"ping\n")
        endpoint.process.stdin.flush()
        while b"pong" not in endpoint.process.stdout.readline():
            pass
        times.append(time.perf_counter() - sent)
        time.sleep(0.01)


def calls_beside(endpoint, tries):
    """A real client's read_document calls, a quarter second apart: their times (None: not answered)."""
    times = []
    for i in range(tries):
        sent = time.perf_counter()
        try:
            status, body = endpoint.post(read_call(i + 1), timeout=30)
            if status != 200:
                raise RuntimeError(f"HTTP {status}")
            check(body, 190_000)
            times.append(time.perf_counter() - sent)
        except Exception:  # noqa: BLE001 - a refused or failed call is counted as such
            times.append(None)
        time.sleep(0.25)
    return times


def held(host_binary, root, project, holders, tries):
    endpoint = Endpoint(host_binary, ["--open", project, root])
    rows = []
    try:
        for count in (0, holders):
            stop = threading.Event()
            tally = {"held": 0, "cut": 0}
            pings = []
            attacker = threading.Thread(target=hold_connections, args=(endpoint.port, count, stop, tally))
            pinger = threading.Thread(target=ping_loop, args=(endpoint, stop, pings))
            attacker.start()
            time.sleep(2.0 if count else 0.0)
            pinger.start()
            times = calls_beside(endpoint, tries)
            stop.set()
            attacker.join()
            pinger.join()
            # After the attack: the host answers at once again.
            after = []
            stop_after = threading.Event()
            pinger = threading.Thread(target=ping_loop, args=(endpoint, stop_after, after))
            pinger.start()
            time.sleep(2.0)
            stop_after.set()
            pinger.join()
            rows.append((count, times, pings, after, tally))
        return rows
    finally:
        endpoint.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build/release")
    parser.add_argument("--calls", type=int, default=1000)
    parser.add_argument("--clients", type=int, default=50)
    parser.add_argument("--held", type=int, default=1000)
    parser.add_argument("--tries", type=int, default=40)
    args = parser.parse_args()
    # The held connections and the host's own need descriptors of their own.
    soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    resource.setrlimit(resource.RLIMIT_NOFILE, (max(soft, min(hard, args.held + 256)), hard))
    host_binary = os.path.join(args.build, "tests/velto-endpoint-host")
    mcp_binary = os.path.join(args.build, "mcp/velto-mcp")
    root = tempfile.mkdtemp(prefix="velto-endpoint-bench-")
    try:
        project = make_project(root)
        print(f"read_document of a {os.path.getsize(os.path.join(project, 'Draft', 'big.md')):,}-byte document, "
              f"{args.calls} sequential calls")
        rows = [("HTTP endpoint, project open (memory)", over_http(host_binary, root, project, args.calls, True)),
                ("HTTP endpoint, project closed (disk)", over_http(host_binary, root, project, args.calls, False)),
                ("velto-mcp over stdio", over_stdio(mcp_binary, root, args.calls))]
        for name, (total, median, p99) in rows:
            print(f"  {name:38} {total:7.2f} s total  {median:7.2f} ms median  {p99:7.2f} ms p99")
        seconds, errors = burst(host_binary, root, project, args.clients)
        print(f"{args.clients} clients at once: {args.clients - len(errors)} answered, {len(errors)} errors, "
              f"{seconds:.2f} s")
        for error in errors[:5]:
            print("  ", error)
        failed = bool(errors)
        for count, times, pings, after, tally in held(host_binary, root, project, args.held, args.tries):
            answered = sorted(t for t in times if t is not None)
            within = len([t for t in answered if t <= 1.0])
            failed = failed or within < len(times)
            print(f"{count:5} held connections: {len(answered)} of {len(times)} calls answered, {within} within 1 s, "
                  f"{statistics.median(answered) * 1000 if answered else 0:7.1f} ms median, "
                  f"{answered[-1] * 1000 if answered else 0:7.1f} ms slowest; host's longest ping "
                  f"{max(pings) * 1000 if pings else 0:6.1f} ms ({len([p for p in pings if p > 0.1])} over 100 ms), "
                  f"{max(after) * 1000 if after else 0:5.1f} ms after; {tally['held']} connections held, "
                  f"{tally['cut']} cut")
        return 1 if failed else 0
    finally:
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
