#!/usr/bin/env python3
"""An afternoon of hostile servers against the real window.

Starts the program under a private Xvfb display (with openbox when it is
installed) on a shared project of the cloud test server (tests/cloud/server,
with node), then makes the server misbehave, one fault after another, while
the window is pinged (stall_probe's _NET_WM_PING) and the program's memory is
sampled. For each fault it prints the longest time the window went without
an answer, the most memory the program held (VmRSS), and what the server saw
of the program's connections; at the end it asks the program to end
(SIGTERM) in the middle of a flood and prints how long that took.

  hostile_afternoon.py --velto build/asan/app/velto [--items 40000] [--random] [--shots DIR]
                       [--minutes M]

The faults: a roster of 18,000 writers in one notice; a million manifest
notices as fast as they are read; header lines without end on the manifest
pull a notice asks for; a document whose answer never ends, and one that
trickles; a binder of --items documents whose identifiers fold alike under
Qt's own hash of them, and the same binder saved again by another writer with
the binder on screen; and a flood of notices during which SIGTERM comes.
--random gives that binder identifiers that do not collide, the reference
the colliding ones are measured against.
--minutes keeps the same window under the faults, round after round, until
that many minutes have passed (each round's binder under a title of its own,
so every one is a change to take in), then prints the worst of each fault
over the rounds before the SIGTERM.
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "bigproject"))
sys.path.insert(0, os.path.join(HERE, "..", "launch"))
from stall_probe import Probe  # noqa: E402
from launch_bench import start_xvfb  # noqa: E402


class CloudServer:
    """The cloud test server of the tests, on the loopback."""

    def __init__(self):
        script = os.path.join(HERE, "..", "..", "tests", "cloud", "server", "server.mjs")
        # It ends when its standard input closes: that is kept open until stop().
        self.process = subprocess.Popen(["node", script], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, text=True)
        self.port = json.loads(self.process.stdout.readline())["port"]

    def call(self, method, path, body=None):
        data = json.dumps(body).encode() if body is not None else None
        request = urllib.request.Request("http://127.0.0.1:%d%s" % (self.port, path), data=data, method=method,
                                         headers={"Content-Type": "application/json"})
        with urllib.request.urlopen(request, timeout=300) as answer:
            text = answer.read()
            return json.loads(text) if text else {}

    def post(self, path, body):
        return self.call("POST", path, body)

    def get(self, path):
        return self.call("GET", path)

    def stop(self):
        self.process.terminate()
        self.process.wait()


class Memory:
    """The most memory a process held since the last reset, sampled every 50 ms."""

    def __init__(self, pid):
        self.pid = pid
        self.peak = 0
        self.stopped = False
        self.thread = threading.Thread(target=self.sample, daemon=True)
        self.thread.start()

    def now(self):
        try:
            with open("/proc/%d/status" % self.pid) as f:
                for line in f:
                    if line.startswith("VmRSS:"):
                        return int(line.split()[1]) * 1024
        except OSError:
            pass
        return 0

    def sample(self):
        while not self.stopped:
            self.peak = max(self.peak, self.now())
            time.sleep(0.05)

    def reset(self):
        self.peak = self.now()


def watch(probe, window, seconds):
    """The longest answer to a ping over `seconds` (None: no answer within a minute)."""
    times = []
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        answer = probe.round_trip(window, timeout=60)
        if answer is None:
            return None, times
        times.append(answer)
        time.sleep(0.01)
    return max(times) if times else 0.0, times


def window_of(display, pid, name, limit):
    env = dict(os.environ, DISPLAY=display)
    start = time.monotonic()
    while time.monotonic() - start < limit:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], env=env,
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True).stdout.split()
        for window in found:
            title = subprocess.run(["xdotool", "getwindowname", window], env=env, stdout=subprocess.PIPE,
                                   stderr=subprocess.DEVNULL, text=True).stdout
            if name in title:
                return int(window)
        time.sleep(0.1)
    return None


def roster(count):
    users = [{"name": "Writer %d" % i, "color": "#3B82F6", "role": "edit"} for i in range(count)]
    return {"type": "roster", "users": users}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--velto", required=True)
    parser.add_argument("--items", type=int, default=40000)
    parser.add_argument("--random", action="store_true")
    parser.add_argument("--shots")
    parser.add_argument("--minutes", type=float, default=0)
    args = parser.parse_args()
    kind = "random" if args.random else "colliding"
    work = tempfile.mkdtemp(prefix="velto-hostile-")
    xvfb = wm = cloud = program = memory = None
    rows = []
    try:
        cloud = CloudServer()
        cloud.post("/__test/seed", {"projects": [{"id": "P1", "title": "Harbour", "encrypted": False,
                                                  "tokens": {"owner": "owner-P1", "edit": "edit-P1",
                                                             "view": "view-P1"}}]})
        manifest = {"title": "Harbour", "formatVersion": 1, "items": [
            {"id": "11111111-1111-4111-8111-111111111111", "title": "Draft", "isFolder": True, "isResource": False,
             "children": [{"id": "22222222-2222-4222-8222-222222222222", "title": "Arrival", "isFolder": False,
                           "isResource": False, "fileName": "Draft/arrival.md", "children": []}]}]}
        cloud.post("/__test/manifest", {"id": "P1", "manifest": manifest})
        cloud.post("/__test/edit", {"id": "P1", "path": "Draft/arrival.md", "text": "# Arrival\n\nThe ferry left.\n"})
        link = "http://127.0.0.1:%d/p/P1#owner-P1" % cloud.port

        xvfb, display = start_xvfb()
        if shutil.which("openbox"):
            wm = subprocess.Popen(["openbox"], env=dict(os.environ, DISPLAY=display), stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL)
            time.sleep(0.5)
        home = os.path.join(work, "home")
        env = dict(os.environ)
        env.pop("WAYLAND_DISPLAY", None)
        env.update({"DISPLAY": display, "HOME": home, "QT_QPA_PLATFORM": "xcb",
                    "XDG_CONFIG_HOME": os.path.join(home, "config"), "XDG_DATA_HOME": os.path.join(home, "data"),
                    "XDG_CACHE_HOME": os.path.join(home, "cache"), "XDG_RUNTIME_DIR": os.path.join(home, "runtime"),
                    "QTWEBENGINE_DISABLE_SANDBOX": "1"})
        os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
        preferences = os.path.join(env["XDG_CONFIG_HOME"], "Velto", "Writer")
        os.makedirs(preferences)
        with open(os.path.join(preferences, "preferences.json"), "w") as f:
            json.dump({"writingPresetAsked": True}, f)
        program = subprocess.Popen([os.path.abspath(args.velto), link], env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        memory = Memory(program.pid)
        probe = Probe(display)
        window = window_of(display, program.pid, "Harbour", 240)
        if window is None:
            print("velto     the shared project did not open within four minutes")
            return 1
        watch(probe, window, 5)

        def fault(name, start, seconds, after=None):
            memory.reset()
            started = time.monotonic()
            start()
            longest, times = watch(probe, window, seconds)
            seen = after() if after else ""
            rows.append((name, longest, len([t for t in times if t > 0.1]), memory.peak, seen))
            print("%-34s longest stall %s, %d over 100 ms, peak %.0f MB%s" % (
                name, "%.0f ms" % (longest * 1000) if longest is not None else "(no answer)",
                rows[-1][2], memory.peak / 1e6, ("; " + seen) if seen else ""), flush=True)
            if args.shots:
                subprocess.run(["import", "-window", "root",
                                os.path.join(args.shots, "%02d.png" % len(rows))], env=dict(os.environ, DISPLAY=display))
            return time.monotonic() - started

        def manifest_pulls():
            log = cloud.get("/__test/log")
            entries = log if isinstance(log, list) else log.get("requests", [])
            return len([r for r in entries if r.get("method") == "GET" and r.get("path", "").endswith("/manifest")])

        def streams():
            found = cloud.get("/__test/streams").get("streams", [])
            last = found[-1] if found else {}
            return "the server wrote %.1f MB, connection %s" % (last.get("bytes", 0) / 1e6,
                                                                "closed" if last.get("closed") else "OPEN")

        deadline = time.monotonic() + args.minutes * 60
        rounds = 0
        while True:
            rounds += 1
            if args.minutes:
                print("round %d, %.1f minutes in" % (rounds, (time.monotonic() - deadline) / 60 + args.minutes),
                      flush=True)
            fault("a roster of 18,000 writers", lambda: cloud.post("/__test/notice", {"id": "P1", "notice": roster(18000)}),
                  10)
            cloud.post("/__test/log/clear", {})
            fault("a million manifest notices", lambda: cloud.post("/__test/flood", {"id": "P1", "count": 1000000}), 15,
                  lambda: "%d manifest pulls" % manifest_pulls())
            cloud.post("/__test/reset", {})
            cloud.post("/__test/fail", {"route": "GET /api/p/:id/manifest", "stream": "headers"})
            fault("header lines without end", lambda: cloud.post("/__test/notice", {"id": "P1",
                                                                                  "notice": {"type": "manifest", "rev": 99}}),
                  15, streams)
            cloud.post("/__test/reset", {})
            cloud.post("/__test/fail", {"route": "GET /api/p/:id/doc", "stream": "forever"})
            fault("a document that never ends", lambda: cloud.post("/__test/notice", {
                "id": "P1", "notice": {"type": "doc", "rel": "Draft/arrival.md"}}), 15, streams)
            cloud.post("/__test/reset", {})
            cloud.post("/__test/fail", {"route": "GET /api/p/:id/doc", "stream": "trickle"})
            fault("a document that trickles", lambda: cloud.post("/__test/notice", {
                "id": "P1", "notice": {"type": "doc", "rel": "Draft/arrival.md"}}), 15, streams)
            cloud.post("/__test/reset", {})
            fault("%d %s identifiers" % (args.items, kind), lambda: cloud.post("/__test/huge-manifest", {
                "id": "P1", "documents": args.items, "colliding": not args.random, "title": "Harbour %d" % rounds}), 40)
            fault("the same binder saved again", lambda: cloud.post("/__test/huge-manifest", {
                "id": "P1", "documents": args.items, "colliding": not args.random,
                "title": "Harbour Again %d" % rounds}), 40)

            if time.monotonic() >= deadline:
                break
        if rounds > 1:
            worst = {}
            for row in rows:
                seen = worst.setdefault(row[0], [0.0, 0, 0])
                seen[0] = None if row[1] is None or seen[0] is None else max(seen[0], row[1])
                seen[1] += row[2]
                seen[2] = max(seen[2], row[3])
            for name, (longest, over, peak) in worst.items():
                print("worst of %d: %-24s longest stall %s, %d over 100 ms, peak %.0f MB" % (
                    rounds, name, "%.0f ms" % (longest * 1000) if longest is not None else "(no answer)", over,
                    peak / 1e6), flush=True)

        # SIGTERM in the middle of a flood.
        cloud.post("/__test/flood", {"id": "P1", "count": 1000000})
        time.sleep(1.0)
        asked = time.monotonic()
        program.terminate()
        try:
            program.wait(30)
            ended = time.monotonic() - asked
            print("SIGTERM during a flood             ended after %.2f s (status %d)" % (ended, program.returncode))
        except subprocess.TimeoutExpired:
            print("SIGTERM during a flood             NOT ENDED within 30 s")
        peak = max(row[3] for row in rows)
        longest = max((row[1] for row in rows if row[1] is not None), default=None)
        print("afternoon                          longest stall %s, peak %.0f MB" % (
            "%.0f ms" % (longest * 1000) if longest is not None else "(none)", peak / 1e6))
        return 0
    finally:
        if memory:
            memory.stopped = True
        if program and program.poll() is None:
            program.kill()
            program.wait()
        if cloud:
            cloud.stop()
        if wm:
            wm.terminate()
        if xvfb:
            xvfb.terminate()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
