#!/usr/bin/env python3
"""Launch of the desktop program, timed from the start of the process to its
first mapped window (and to the fifth, when five projects reopen) on a
private Xvfb display, and on to the moment that window answers a ping
(drawn and taking keys), with the memory it holds once the window is up.
The reopen of the 2,000-document project with its Manuscript shown as one
stack is in bench/bigproject/window_bench.py.

Scenarios:
  sample   the sample project with one 200,000-character document
  large    a generated project of 5,000 documents
  reopen   five projects reopened from the previous run (no arguments)
and, side by side with `sample`, an outside reference editor opening the same
200,000-character document (`--reference ghostwriter`, if installed).

Runs are interleaved (velto, reference, velto, ...) after one untimed warm-up
each, so a machine that is loaded by others affects both alike; report the
ratios of medians, not the absolute times alone.

Usage: launch_bench.py --velto build/release/app/velto [--runs 7] [--reference ghostwriter]
"""

import argparse
import ctypes
import json
import os
import random
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time
import uuid

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "bigproject"))
from stall_probe import Probe  # noqa: E402

MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
HERE = os.path.dirname(os.path.abspath(__file__))
SAMPLE = os.path.join(HERE, "..", "..", "examples", "Sample.velto")
WORDS = ("the tide came in while she wrote letters to the keeper of the light about "
         "salt and rope and the long winter of the island harbour where gulls argued over "
         "nets and every window held a lamp against the dark water").split()


class MapWatch:
    """Counts top-level windows being mapped on a display, through Xlib."""

    def __init__(self, display):
        x = ctypes.cdll.LoadLibrary("libX11.so.6")
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        x.XPending.argtypes = [ctypes.c_void_p]
        x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
        x.XConnectionNumber.argtypes = [ctypes.c_void_p]
        x.XFlush.argtypes = [ctypes.c_void_p]
        self.x = x
        self.display = x.XOpenDisplay(display.encode())
        if not self.display:
            raise RuntimeError("cannot open display " + display)
        self.root = x.XDefaultRootWindow(self.display)
        x.XSelectInput(self.display, self.root, SUBSTRUCTURE_NOTIFY_MASK)
        x.XFlush(self.display)
        self.fd = x.XConnectionNumber(self.display)
        self.event = ctypes.create_string_buffer(192)
        self.last_window = None

    def drain(self):
        while self.x.XPending(self.display):
            self.x.XNextEvent(self.display, self.event)

    def wait_for_maps(self, count, timeout):
        """Seconds on the monotonic clock at which the count-th top-level
        window was mapped, or None."""
        seen = 0
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            while self.x.XPending(self.display):
                self.x.XNextEvent(self.display, self.event)
                raw = self.event.raw
                kind = int.from_bytes(raw[0:4], "little")
                event_window = int.from_bytes(raw[32:40], "little")
                override = int.from_bytes(raw[48:52], "little")
                if kind == MAP_NOTIFY and event_window == self.root and not override:
                    self.last_window = int.from_bytes(raw[40:48], "little")
                    seen += 1
                    if seen >= count:
                        return time.monotonic()
            select.select([self.fd], [], [], 0.005)
        return None


def start_xvfb():
    server = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1600x1000x24", "-nolisten", "tcp"],
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    number = server.stdout.readline().decode().strip()
    return server, ":" + number


def prose(characters):
    rng = random.Random(7)
    paragraphs, size = [], 0
    while size < characters:
        sentence_words = [rng.choice(WORDS) for _ in range(rng.randint(8, 24))]
        paragraph = " ".join(
            (" ".join(sentence_words[i:i + 12]).capitalize() + ".") for i in range(0, len(sentence_words), 12))
        paragraphs.append(paragraph)
        size += len(paragraph) + 2
    return "\n\n".join(paragraphs)[:characters] + "\n"


def item(title, folder=False, file_name=None, children=None):
    entry = {"children": children or [], "id": str(uuid.uuid4()).upper(), "includeInCompile": True,
             "isFolder": folder, "isResource": False, "label": "", "noteAsCaption": False, "notes": "",
             "onBoard": True, "pageBreakAfter": False, "pageBreakBefore": False, "sectionPrefix": "",
             "sectionSuffix": "", "sectionType": "", "status": "", "synopsis": "", "target": 0, "title": title,
             "unlistedHeading": False, "unnumberedHeading": False}
    if file_name:
        entry["fileName"] = file_name
    return entry


def make_large_project(path, documents=5000, per_chapter=100):
    os.makedirs(os.path.join(path, "Draft"))
    rng = random.Random(11)
    chapters = []
    for c in range(documents // per_chapter):
        scenes = []
        for s in range(per_chapter):
            name = "Draft/c%02d-s%03d.md" % (c + 1, s + 1)
            with open(os.path.join(path, name), "w") as f:
                f.write(" ".join(rng.choice(WORDS) for _ in range(rng.randint(150, 450))) + "\n")
            scenes.append(item("Scene %d.%d" % (c + 1, s + 1), file_name=name))
        chapters.append(item("Chapter %d" % (c + 1), folder=True, children=scenes))
    manifest = {"authors": "", "bookmarks": [], "deletedIDs": {}, "formatVersion": 1,
                "items": [item("Manuscript", True, children=chapters), item("Research", True),
                          item("Trash", True)],
                "metadataYAML": "", "projectTarget": 0, "savedSearches": [], "title": "Large"}
    with open(os.path.join(path, "velto.json"), "w") as f:
        json.dump(manifest, f, indent=2)


def cpu_ms(pid):
    """User and system time the process has used so far: less disturbed by
    a loaded machine than the wall time."""
    try:
        with open("/proc/%d/stat" % pid) as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) * 1000 / os.sysconf("SC_CLK_TCK")
    except (OSError, IndexError, ValueError):
        return 0


def memory(pid):
    values = {}
    try:
        with open("/proc/%d/status" % pid) as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    values["rss_mb"] = int(line.split()[1]) / 1024
        with open("/proc/%d/smaps_rollup" % pid) as f:
            for line in f:
                if line.startswith("Pss:"):
                    values["pss_mb"] = int(line.split()[1]) / 1024
    except OSError:
        pass
    return values


class Program:
    def __init__(self, name, command, home, windows=1, prepare=None):
        self.name, self.command, self.home, self.windows, self.prepare = name, command, home, windows, prepare
        self.times, self.answers, self.cpu, self.rss, self.pss = [], [], [], [], []

    def environment(self, display):
        env = dict(os.environ)
        env.pop("WAYLAND_DISPLAY", None)
        env.update({"DISPLAY": display, "HOME": self.home, "QT_QPA_PLATFORM": "xcb",
                    "XDG_CONFIG_HOME": os.path.join(self.home, "config"),
                    "XDG_DATA_HOME": os.path.join(self.home, "data"),
                    "XDG_CACHE_HOME": os.path.join(self.home, "cache"),
                    "XDG_RUNTIME_DIR": os.path.join(self.home, "runtime"),
                    # A reference built on QtWebEngine refuses to start as root otherwise.
                    "QTWEBENGINE_DISABLE_SANDBOX": "1"})
        os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
        return env

    def run(self, display, watch, probe, settle, record=True):
        if self.prepare:
            self.prepare(self)
        env = self.environment(display)
        watch.drain()
        start = time.monotonic()
        process = subprocess.Popen(self.command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        mapped = watch.wait_for_maps(self.windows, 120)
        # Drawn and taking keys: the window answers the window manager's
        # ping only once its main thread has worked through what came first.
        answered = None
        if mapped is not None and watch.last_window:
            if probe.round_trip(watch.last_window, timeout=120) is not None:
                answered = time.monotonic()
        cpu = cpu_ms(process.pid)
        time.sleep(settle)
        used = memory(process.pid)
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(60)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
        if mapped is None:
            print("  %s: no window within 120 s" % self.name, file=sys.stderr)
            return
        if record:
            self.times.append((mapped - start) * 1000)
            self.answers.append(((answered or mapped) - start) * 1000)
            self.cpu.append(cpu)
            self.rss.append(used.get("rss_mb", 0))
            self.pss.append(used.get("pss_mb", 0))

    def summary(self):
        if not self.times:
            return "%-28s no result" % self.name
        return ("%-28s launch median %6.0f ms (min %5.0f, max %5.0f, n=%d)   answering %6.0f ms   CPU to map %5.0f ms   "
                "RSS %4.0f MB   PSS %4.0f MB") % (
            self.name, statistics.median(self.times), min(self.times), max(self.times), len(self.times),
            statistics.median(self.answers), statistics.median(self.cpu), statistics.median(self.rss),
            statistics.median(self.pss))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--velto", required=True)
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--settle", type=float, default=1.5, help="seconds after the map before memory is read")
    parser.add_argument("--reference", default="ghostwriter", help="outside editor for the 200,000-character file")
    parser.add_argument("--scenarios", default="sample,large,reopen")
    args = parser.parse_args()

    work = tempfile.mkdtemp(prefix="velto-launch-")
    server, display = start_xvfb()
    try:
        watch = MapWatch(display)
        probe = Probe(display)
        velto = os.path.abspath(args.velto)
        long_text = prose(200000)
        programs = []
        scenarios = args.scenarios.split(",")

        if "sample" in scenarios:
            sample = os.path.join(work, "Sample.velto")
            shutil.copytree(SAMPLE, sample)
            with open(os.path.join(sample, "Draft", "01-arrival.md"), "w") as f:
                f.write(long_text)
            programs.append(Program("velto sample (200k doc)", [velto, sample], os.path.join(work, "home-sample")))
            if shutil.which(args.reference):
                document = os.path.join(work, "long.md")
                with open(document, "w") as f:
                    f.write(long_text)
                programs.append(Program(args.reference + " (200k doc)", [args.reference, document],
                                        os.path.join(work, "home-reference")))
        if "large" in scenarios:
            large = os.path.join(work, "Large.velto")
            make_large_project(large)
            programs.append(Program("velto 5,000 documents", [velto, large], os.path.join(work, "home-large")))
        if "reopen" in scenarios:
            folders = []
            for n in range(5):
                folder = os.path.join(work, "Reopen%d.velto" % (n + 1))
                shutil.copytree(SAMPLE, folder)
                folders.append(folder)

            def remember(program):
                path = os.path.join(program.home, "config", "Velto", "Writer", "preferences.json")
                os.makedirs(os.path.dirname(path), exist_ok=True)
                values = {}
                if os.path.exists(path):
                    with open(path) as f:
                        values = json.load(f)
                values["openProjectPathsAtLastQuit"] = folders
                with open(path, "w") as f:
                    json.dump(values, f)

            programs.append(Program("velto five reopened (5th)", [velto], os.path.join(work, "home-reopen"), 5,
                                    remember))

        for program in programs:  # warm-up: first opening, caches, fonts
            program.run(display, watch, probe, args.settle, record=False)
        for _ in range(args.runs):
            for program in programs:
                program.run(display, watch, probe, args.settle)

        for program in programs:
            print(program.summary())
        by_name = {p.name: p for p in programs}
        ours, reference = by_name.get("velto sample (200k doc)"), by_name.get(args.reference + " (200k doc)")
        if ours and reference and ours.times and reference.times:
            print("ratio velto / %s: launch %.2f, CPU %.2f, RSS %.2f, PSS %.2f" % (
                args.reference, statistics.median(ours.times) / statistics.median(reference.times),
                statistics.median(ours.cpu) / statistics.median(reference.cpu),
                statistics.median(ours.rss) / statistics.median(reference.rss),
                statistics.median(ours.pss) / statistics.median(reference.pss)))
    finally:
        server.terminate()
        server.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
