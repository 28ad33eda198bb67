#!/usr/bin/env python3
"""The running window on the big project: how long it goes without an
answer while a writer works, and what the work costs.

Writes the project with make_big_project.py into a scratch folder, starts
the program on a private Xvfb display (with openbox when it is installed)
under a scratch home, and times the window with stall_probe's pings while
xdotool does what a writer does:

  manuscript  click Manuscript in the binder (a corkboard of 100 chapters),
              with the memory it adds
  chapter     click a chapter folder of 20 scenes
  stack       the Editor view of all 2,000 scenes (Ctrl+1), then scroll it
              by wheel and by page
  split       type into a scene with the editor split (Ctrl+Alt+\\), beside
              typing into one pane: the main thread's CPU per key
  preview     type into a chapter of 200,000 characters (the first scene,
              lengthened) with the preview shown
  check       Check Manuscript (Ctrl+Alt+K) until it has shown its findings
  search      type a query into the project search (Ctrl+Shift+F): the
              time from the last key until the main thread has finished
              the list (searched, filled and drawn), beside rg -i -F -c,
              in rounds that alternate with rg's runs (--rounds, 5)
  replace     Replace in Project: find, replace in every document (the time
              from the click until the main thread rests, beside
              rg -l | xargs sed -i on a copy), then Edit > Undo Replace in
              Project
  graph       open Graph View (until its main thread rests), then type into
              its "Search notes..."
  compile     open the Compile sheet (Ctrl+Shift+E)
  goto        open Go To (Ctrl+L), step to its Review tab and on to its
              Figures tab (Left), close it and open it again there, then
              type a filter, then on to Review and type there (a comment, a
              suggestion and a figure in every tenth scene); beside rg -c
              for the review and label marks
  add         add a document to a chapter (Ctrl+N), three times: the time
              from the key until the main thread rests, and its CPU
  rename      rename the first scene of Chapter 1 (a title many scenes link
              to) in the binder: the longest stall, the time from the key
              until the main thread rests, and how many files then link to
              the new title, beside rg -l | xargs sed -i doing that rewrite
  reopen      quit with Manuscript shown as a stack, launch again: the time
              until the window is mapped and until it answers (drawn and
              taking keys), and its memory; the same for the flat folder

Every scenario prints the longest stall, the number over 100 ms, and its own
figures. The binder's rows are clicked by position (the window is placed at
the top left at 1200x880), so the scenarios assume the program's default
layout.

  window_bench.py --velto build/release/app/velto [--scenarios manuscript,stack,...]
"""

import argparse
import json
import os
import re
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "launch"))
from stall_probe import Probe  # noqa: E402
from launch_bench import MapWatch, cpu_ms, memory, start_xvfb  # noqa: E402

ALL = "manuscript,chapter,stack,split,preview,check,search,replace,graph,compile,goto,add,reopen"
# Where things are in the window, relative to its client area at 1200x880.
MANUSCRIPT_ROW = (87, 46)
ROW_HEIGHT = 28
EDITOR_CENTRE = (700, 450)


class Session:
    """One run of the program on a project, under its own home."""

    def __init__(self, velto, display, home, project):
        self.velto, self.display, self.home, self.project = velto, display, home, project
        self.process = None
        self.window = None
        self.probe = Probe(display)

    def environment(self):
        env = dict(os.environ)
        env.pop("WAYLAND_DISPLAY", None)
        env.update({"DISPLAY": self.display, "HOME": self.home, "QT_QPA_PLATFORM": "xcb",
                    "XDG_CONFIG_HOME": os.path.join(self.home, "config"),
                    "XDG_DATA_HOME": os.path.join(self.home, "data"),
                    "XDG_CACHE_HOME": os.path.join(self.home, "cache"),
                    "XDG_RUNTIME_DIR": os.path.join(self.home, "runtime")})
        os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
        return env

    def xdotool(self, *args):
        subprocess.run(["xdotool"] + list(args), env=dict(os.environ, DISPLAY=self.display),
                       stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)

    def launch(self, watch=None):
        """Starts the program; returns (ms to map, ms until it answers)."""
        if watch:
            watch.drain()
        start = time.monotonic()
        self.process = subprocess.Popen([self.velto, self.project], env=self.environment(),
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        mapped = watch.wait_for_maps(1, 120) if watch else None
        self.window = self.find_window(120)
        answered = None
        if self.window:
            rtt = self.probe.round_trip(self.window, timeout=120)
            answered = time.monotonic() if rtt is not None else None
        self.place()
        return ((mapped - start) * 1000 if mapped else None, (answered - start) * 1000 if answered else None)

    def find_window(self, timeout):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid), "--name",
                                    "Velto Writer"], env=dict(os.environ, DISPLAY=self.display),
                                   stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True).stdout.split()
            if found:
                return int(found[0])
            time.sleep(0.05)
        return None

    def place(self):
        if self.window:
            self.xdotool("windowsize", str(self.window), "1200", "880")
            self.xdotool("windowmove", str(self.window), "0", "0")
            self.xdotool("windowactivate", "--sync", str(self.window))
            time.sleep(1.0)

    def origin(self):
        out = subprocess.run(["xdotool", "getwindowgeometry", str(self.window)], stdout=subprocess.PIPE, text=True,
                             env=dict(os.environ, DISPLAY=self.display)).stdout
        for line in out.splitlines():
            if "Position:" in line:
                x, y = line.split("Position:")[1].split("(")[0].strip().split(",")
                return int(x), int(y)
        return 0, 0

    def click(self, x, y):
        ox, oy = self.origin()
        self.xdotool("mousemove", str(ox + x), str(oy + y))
        time.sleep(0.15)
        self.xdotool("click", "1")

    def click_in(self, title, x, y):
        """Clicks a point of the window named `title`; negative numbers
        count from its right and bottom edges."""
        env = dict(os.environ, DISPLAY=self.display)
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title], env=env,
                               stdout=subprocess.PIPE, text=True).stdout.split()
        if not found:
            return
        out = subprocess.run(["xdotool", "getwindowgeometry", found[-1]], env=env, stdout=subprocess.PIPE,
                             text=True).stdout
        width = height = 0
        for line in out.splitlines():
            if "Geometry:" in line:
                width, height = (int(v) for v in line.split("Geometry:")[1].strip().split("x"))
        # Relative to the window itself: the position a window manager
        # reports for a framed window is not where its contents lie.
        self.xdotool("mousemove", "--window", found[-1], str(x if x >= 0 else width + x),
                     str(y if y >= 0 else height + y))
        time.sleep(0.15)
        self.xdotool("click", "1")

    def click_row(self, row):
        self.click(MANUSCRIPT_ROW[0], MANUSCRIPT_ROW[1] + row * ROW_HEIGHT)

    def select_first_scene(self):
        """The first scene of Chapter 1 selected in the binder."""
        self.click_row(1)
        time.sleep(0.5)
        self.xdotool("key", "ctrl+Right")  # opens Chapter 1
        time.sleep(0.5)
        self.xdotool("key", "Down")  # its first scene
        time.sleep(1.5)

    def open_first_scene(self):
        """The first scene of Chapter 1 (made a long chapter, see
        lengthen_first_scene) in the editor."""
        self.select_first_scene()
        self.xdotool("key", "ctrl+1")
        time.sleep(1)

    def rss_mb(self):
        return memory(self.process.pid).get("rss_mb", 0)

    def cpu(self):
        return cpu_ms(self.process.pid)

    def watch(self, seconds, action):
        """Pings the window for `seconds` while `action` runs; the answer times."""
        result = {}
        probe = threading.Thread(target=lambda: result.setdefault("times", self.probe.watch(self.window, seconds)))
        probe.start()
        time.sleep(0.2)
        action()
        probe.join()
        return result["times"]

    def quit(self):
        if not self.process:
            return
        self.xdotool("key", "--window", str(self.window), "ctrl+q")
        try:
            self.process.wait(30)
        except subprocess.TimeoutExpired:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(30)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        release_quit_keys(self.display)
        self.process = None


def release_quit_keys(display):
    """Lets go of Ctrl+Q on the X server. The window closes on the press,
    xdotool then fails on the window before it lets go, and the held keys
    repeat into the next program on the display: it types q's, and quits at
    the next Ctrl."""
    subprocess.run(["xdotool", "keyup", "ctrl+q"], env=dict(os.environ, DISPLAY=display),
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def stalls(times):
    longest = max(times) * 1000 if times else 0
    return "longest stall %5.0f ms, %d over 100 ms" % (longest, len([t for t in times if t > 0.1]))


SHOTS = None
DISPLAY = None


def report(name, times, extra=""):
    display = DISPLAY
    print("%-11s %s%s" % (name, stalls(times), ("   " + extra) if extra else ""), flush=True)
    if SHOTS and display:
        # What the screen showed at the end, to check the scenario did what it says.
        subprocess.run(["import", "-window", "root", os.path.join(SHOTS, name.replace(" ", "-") + ".png")],
                       env=dict(os.environ, DISPLAY=display), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def typing_cpu(session, keys):
    """Main-thread CPU per key (the whole process's, while nothing else runs)."""
    before = session.cpu()
    times = session.watch(len(keys) * 0.06 + 2.5, lambda: session.xdotool("type", "--delay", "60", keys))
    return times, (session.cpu() - before) / len(keys)


def main_thread_ns(pid):
    """The CPU time the main thread has run, in nanoseconds (the scheduler's
    own count, finer than the clock ticks of /proc/PID/stat)."""
    try:
        with open("/proc/%d/task/%d/schedstat" % (pid, pid)) as f:
            return int(f.read().split()[0])
    except (OSError, IndexError, ValueError):
        return 0


def settled_after(session, since, quiet=0.4, limit=10, poll=0.005, busy=0.4):
    """Milliseconds from `since` until the main thread last worked (ran for
    more than `busy` of a poll) before resting for `quiet` seconds: the
    search run, the list filled and drawn."""
    pid = session.process.pid
    last, busy_until = main_thread_ns(pid), since
    while time.monotonic() - since < limit:
        before = time.monotonic()
        time.sleep(poll)
        now = main_thread_ns(pid)
        if now - last > busy * (time.monotonic() - before) * 1e9:
            busy_until = time.monotonic()
        last = now
        if time.monotonic() - busy_until >= quiet:
            break
    return max(0.0, (busy_until - since) * 1000)


def median(values):
    ordered = sorted(values)
    middle = len(ordered) // 2
    return ordered[middle] if len(ordered) % 2 else (ordered[middle - 1] + ordered[middle]) / 2


def outside_ms(command, runs=5):
    """The median wall time of an outside program, in milliseconds."""
    times = []
    for _ in range(runs):
        start = time.monotonic()
        subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        times.append((time.monotonic() - start) * 1000)
    return sorted(times)[len(times) // 2]


def outside_replace(project, find, replacement, runs=3, fixed=True):
    """The median wall time of `rg -l | xargs sed -i` over a copy of the
    project's documents, made afresh for each run, in milliseconds. Without
    `fixed`, `find` is a quoted pattern both read as a regular expression."""
    times = []
    for _ in range(runs):
        copy = tempfile.mkdtemp(prefix="velto-sed-")
        try:
            shutil.copytree(os.path.join(project, "Draft"), os.path.join(copy, "Draft"))
            start = time.monotonic()
            if fixed:
                command = "rg -l -F -0 %s %s | xargs -0 sed -i 's/%s/%s/g'" % (
                    find, os.path.join(copy, "Draft"), find, replacement)
            else:
                command = "rg -l -0 %s %s | xargs -0 sed -i s/%s/%s/g" % (
                    find, os.path.join(copy, "Draft"), find, replacement)
            subprocess.run(command, shell=True,
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            times.append((time.monotonic() - start) * 1000)
        finally:
            shutil.rmtree(copy, ignore_errors=True)
    return sorted(times)[len(times) // 2]


LONG_CHAPTER = 200000


def holding(project, word):
    """How many of the project's documents hold `word`."""
    count = 0
    for folder, _, names in os.walk(os.path.join(project, "Draft")):
        for name in names:
            with open(os.path.join(folder, name), encoding="utf-8") as f:
                count += word in f.read()
    return count


def lengthen_first_scene(project):
    """Makes the first scene of the first chapter a chapter of 200,000
    characters, from the texts of the scenes after it."""
    with open(os.path.join(project, "velto.json"), encoding="utf-8") as f:
        manifest = json.load(f)
    scenes = manifest["items"][0]["children"][0]["children"]
    first = os.path.join(project, scenes[0]["fileName"])
    with open(first, encoding="utf-8") as f:
        text = f.read()
    for scene in scenes[1:]:
        if len(text) >= LONG_CHAPTER:
            break
        with open(os.path.join(project, scene["fileName"]), encoding="utf-8") as f:
            body = f.read().split("\n", 1)[1]  # without its title
        text += "\n" + body
    with open(first, "w", encoding="utf-8") as f:
        f.write(text[:LONG_CHAPTER].rsplit(" ", 1)[0] + "\n")


def mark_for_review(project, every=10):
    """Gives every `every`-th scene a comment, a suggested change and a
    labelled figure, referenced from the scene after it: what the Go To
    sheet's Review and Figures tabs list."""
    with open(os.path.join(project, "velto.json"), encoding="utf-8") as f:
        manifest = json.load(f)
    scenes = [scene for chapter in manifest["items"][0]["children"] for scene in chapter.get("children", [])]
    marked = 0
    for index in range(0, len(scenes) - 1, every):
        path = os.path.join(project, scenes[index]["fileName"])
        with open(path, encoding="utf-8") as f:
            text = f.read()
        text += ("\n{==The tide turned==}{>>Which night was it?<<} and {~~grey~>pale~~} light.\n\n"
                 "![The harbour at dawn](Research/figure-01.png){#fig:scene-%d}\n" % index)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        following = os.path.join(project, scenes[index + 1]["fileName"])
        with open(following, "a", encoding="utf-8") as f:
            f.write("\nAs @fig:scene-%d shows.\n" % index)
        marked += 1
    return marked


def run(args, scenarios, work, display):
    global DISPLAY
    DISPLAY = display
    watch = MapWatch(display)
    chapters = os.path.join(work, "Chapters.velto")
    home = os.path.join(work, "home")
    lengthen_first_scene(chapters)
    marked = mark_for_review(chapters) if "goto" in scenarios else 0
    session = Session(os.path.abspath(args.velto), display, home, chapters)
    session.launch(watch)

    if "manuscript" in scenarios:
        session.click_row(1)  # Chapter 1, so Manuscript is a new selection
        time.sleep(2)
        before = session.rss_mb()
        times = session.watch(4, lambda: session.click_row(0))
        report("manuscript", times, "memory +%.0f MB (corkboard of 100 chapters)" % (session.rss_mb() - before))
    if "chapter" in scenarios:
        worst = []
        for row in (1, 2, 3):
            worst += session.watch(2, lambda: session.click_row(row))
        report("chapter", worst, "three chapter folders of 20 scenes")
    if "stack" in scenarios:
        session.click_row(0)
        time.sleep(1)
        before = session.rss_mb()
        times = session.watch(4, lambda: session.xdotool("key", "ctrl+1"))
        report("stack", times, "Editor view of 2,000 sections, memory +%.0f MB" % (session.rss_mb() - before))

        def scroll():
            session.click(*EDITOR_CENTRE)
            session.xdotool("click", "--repeat", "150", "--delay", "15", "5")
            session.xdotool("key", "--delay", "40", *(["Next"] * 30))
            session.xdotool("key", "ctrl+End")
            time.sleep(0.5)
            session.xdotool("key", "ctrl+Home")
        times = session.watch(9, scroll)
        report("scroll", times, "wheel x150, Page Down x30, to the end and back; memory now +%.0f MB" % (
            session.rss_mb() - before))
    if "split" in scenarios:
        session.open_first_scene()
        session.click(*EDITOR_CENTRE)
        keys = "the keeper rowed out " * 3
        one, one_cpu = typing_cpu(session, keys)
        session.xdotool("key", "ctrl+alt+backslash")
        time.sleep(1.5)
        session.click(400, 450)
        two, two_cpu = typing_cpu(session, keys)
        report("split", one + two, "one pane %.1f ms CPU/key, split %.1f ms CPU/key, ratio %.2fx" % (
            one_cpu, two_cpu, two_cpu / max(one_cpu, 0.01)))
        session.xdotool("key", "ctrl+alt+backslash")
        time.sleep(1)
    if "preview" in scenarios:
        session.open_first_scene()
        session.xdotool("key", "ctrl+alt+p")
        time.sleep(4)
        session.click(*EDITOR_CENTRE)
        times, per_key = typing_cpu(session, "a harbour in fog " * 2)
        report("preview", times, "typing into a chapter of %d characters with the preview shown, %.1f ms CPU/key" % (
            LONG_CHAPTER, per_key))
        session.xdotool("key", "ctrl+alt+p")
        time.sleep(1)
    if "check" in scenarios:
        session.click_row(0)
        time.sleep(1)
        times = session.watch(20, lambda: session.xdotool("key", "ctrl+alt+k"))
        report("check", times, "Check Manuscript over 2,000 documents")
        session.xdotool("key", "Escape")
        time.sleep(0.5)
    if "search" in scenarios:
        # Rounds alternate with rg's runs, so that both meet the same load.
        settled, outside, busy, times = [], [], [], []
        for _ in range(args.rounds):
            typed = {}

            def type_query():
                session.xdotool("key", "ctrl+shift+f")
                time.sleep(0.8)
                # xdotool waits after each key it types, the last one too:
                # the last key is sent alone, timed from before it is sent.
                session.xdotool("type", "--delay", "150", "Padrai")
                time.sleep(0.15)
                typed["last key"] = time.monotonic()
                typed["busy"] = main_thread_ns(session.process.pid)
                # Watched while xdotool still runs: the list may settle
                # before it has ended.
                key = subprocess.Popen(["xdotool", "key", "g"], env=dict(os.environ, DISPLAY=session.display),
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                # On a loaded machine a busy main thread gets a fraction of a
                # core: a lower mark than the default still clears the pings.
                typed["settled"] = settled_after(session, typed["last key"], busy=0.15)
                typed["busy"] = (main_thread_ns(session.process.pid) - typed["busy"]) / 1e6
                key.wait()
            times += session.watch(6, type_query)
            settled.append(typed["settled"])
            busy.append(typed["busy"])
            outside.append(outside_ms(["rg", "-i", "-F", "-c", "Padraig", os.path.join(chapters, "Draft")], runs=3))
            session.xdotool("key", "Escape")
            time.sleep(0.5)
        ratios = [mine / max(theirs, 0.1) for mine, theirs in zip(settled, outside)]
        report("search", times, "typing \"Padraig\" into the project search (1,026 documents match), %d rounds: "
               "list settled %s ms after the last key (median %.0f) | rg -i -F -c %s ms (median %.0f), "
               "ratio median %.1fx; main thread busy %s ms from the last key (median %.0f, the probe's pings "
               "included)" % (
                   len(settled), " ".join("%.0f" % t for t in settled), median(settled),
                   " ".join("%.0f" % t for t in outside), median(outside), median(ratios),
                   " ".join("%.0f" % t for t in busy), median(busy)))
    if "replace" in scenarios:
        session.click_row(0)
        time.sleep(1)
        session.xdotool("key", "ctrl+shift+h")
        time.sleep(1.5)
        busy = main_thread_ns(session.process.pid)
        times = session.watch(6, lambda: (session.xdotool("type", "Brigid"), session.xdotool("key", "Tab"),
                                          session.xdotool("type", "Bridget"), session.xdotool("key", "Return")))
        report("find", times, "1,479 matches in 1,022 documents listed, main thread busy %.0f ms in all" % (
            (main_thread_ns(session.process.pid) - busy) / 1e6))
        # "Replace Selected", at the sheet's bottom right.
        replaced = {}

        def replace():
            session.click_in("Replace in Project", -73, -23)
            clicked = time.monotonic()
            # The work runs on a worker: done when no document holds the
            # word any more, settled when the main thread then rests.
            draft = os.path.join(chapters, "Draft")
            while time.monotonic() - clicked < 25 and subprocess.run(
                    ["rg", "-q", "-F", "Brigid", draft], stdout=subprocess.DEVNULL).returncode == 0:
                time.sleep(0.01)
            written = time.monotonic()
            replaced["written"] = (written - clicked) * 1000
            replaced["settled"] = replaced["written"] + settled_after(session, written, quiet=0.5, limit=25)
        times = session.watch(25, replace)
        sed = outside_replace(chapters, "Bridget", "Brigid")
        report("replace", times, "replace in 1,022 documents: %d now hold \"Bridget\"; written %.0f ms and settled "
               "%.0f ms after the click | rg -l | xargs sed -i on a copy %.0f ms, ratio %.1fx" % (
                   holding(chapters, "Bridget"), replaced["written"], replaced["settled"], sed,
                   replaced["settled"] / max(sed, 0.1)))
        session.xdotool("key", "Escape")
        time.sleep(0.5)
        # With the binder in focus, Ctrl+Z is Edit > Undo Replace in Project
        # (in the editor it is the editor's own undo).
        session.click_row(0)
        time.sleep(1)
        times = session.watch(25, lambda: session.xdotool("key", "ctrl+z"))
        report("undo", times, "Undo Replace in Project: %d still hold \"Bridget\"" % holding(chapters, "Bridget"))
    if "graph" in scenarios:
        # Through the command palette: Graph View has no shortcut.
        session.xdotool("key", "ctrl+shift+p")
        time.sleep(1)
        session.xdotool("type", "Graph View")
        time.sleep(0.5)
        opened = {}

        def open_graph():
            pid = session.process.pid
            before = main_thread_ns(pid)
            session.xdotool("key", "Return")
            pressed = time.monotonic()
            opened["rests"] = settled_after(session, pressed, quiet=1.0, limit=60)
            opened["cpu"] = (main_thread_ns(pid) - before) / 1e6
        times = session.watch(62, open_graph)
        report("graph open", times, "Graph View of 2,000 notes: main thread at rest %.1f s after the key, %.0f ms of "
               "its CPU meanwhile" % (opened["rests"] / 1000, opened["cpu"]))
        times = session.watch(5, lambda: session.xdotool("type", "--delay", "120", "Padraig at"))
        report("graph", times, "typing into \"Search notes...\" with 2,000 notes")
        # The window manager's close (openbox: Alt+F4) for the Graph View window.
        session.xdotool("key", "alt+F4")
        time.sleep(1)
    if "compile" in scenarios:
        times = session.watch(4, lambda: session.xdotool("key", "ctrl+shift+e"))
        report("compile", times, "opening the Compile sheet")
        session.xdotool("key", "Escape")
        time.sleep(0.5)
    if "goto" in scenarios:
        session.click_row(1)
        time.sleep(1)
        # The tabs run All, Documents, Tags, Headings, Figures, References,
        # Review, wrapping: Left from All is Review, twice more is Figures.
        steps = [("goto open", 3, [["key", "ctrl+l"]]),
                 ("goto review", 4, [["key", "Left"]]),
                 ("goto figures", 4, [["key", "Left"], ["key", "Left"]]),
                 ("goto reopen", 4, [["key", "Escape"], ["key", "ctrl+l"]]),
                 ("goto filter", 4, [["type", "--delay", "120", "fig"]]),
                 # Cleared, then two tabs on (References, Review), and typed.
                 ("goto review filter", 5, [["key", "ctrl+a", "BackSpace"], ["key", "Right", "Right"],
                                            ["type", "--delay", "120", "night"]])]
        for name, seconds, commands in steps:
            def act():
                for number, words in enumerate(commands):
                    if number:
                        time.sleep(0.4)
                    session.xdotool(*words)
            times = session.watch(seconds, act)
            report(name, times, "%d scenes with a comment, a suggestion and a figure" % marked)
        session.xdotool("key", "Escape")
        time.sleep(0.5)
        draft = os.path.join(chapters, "Draft")
        marks = r"\{(>>|\+\+|--|~~|==|#)"
        print("goto rg      rg -c review and label marks over the drafts: %.0f ms" % outside_ms(
            ["rg", "-c", marks, draft], runs=5), flush=True)
    if "add" in scenarios:
        session.click_row(1)
        time.sleep(1)
        worst, settled, busy = [], [], []

        def add():
            pid = session.process.pid
            before = main_thread_ns(pid)
            session.xdotool("key", "ctrl+n")
            pressed = time.monotonic()
            settled.append(settled_after(session, pressed))
            busy.append((main_thread_ns(pid) - before) / 1e6)
        for _ in range(3):
            session.click_row(1)
            time.sleep(0.5)
            worst += session.watch(2.5, add)
            session.xdotool("key", "Escape")
            time.sleep(0.3)
        report("add", worst, "a new document in a chapter of the 2,000-document project, three times: settled %s ms "
               "after the key, main thread busy %s ms" % (
                   "/".join("%.0f" % t for t in settled), "/".join("%.0f" % t for t in busy)))

    if "rename" in scenarios:
        with open(os.path.join(chapters, "velto.json"), encoding="utf-8") as f:
            title = json.load(f)["items"][0]["children"][0]["children"][0]["title"]
        renamed = "Renamed Hub"
        linking = holding(chapters, "[[" + title + "]]")
        outside = outside_replace(chapters, shlex.quote(re.escape("[[" + title + "]]")),
                                  shlex.quote("[[" + renamed + "]]"), fixed=False)
        session.select_first_scene()
        settled, busy = [], []

        def rename():
            pid = session.process.pid
            session.xdotool("key", "Return")
            time.sleep(0.5)
            session.xdotool("key", "ctrl+a")
            session.xdotool("type", "--delay", "20", renamed)
            before = main_thread_ns(pid)
            session.xdotool("key", "Return")
            pressed = time.monotonic()
            settled.append(settled_after(session, pressed))
            busy.append((main_thread_ns(pid) - before) / 1e6)
        times = session.watch(6, rename)
        time.sleep(2)
        report("rename", times, "a title %d documents link to: settled %.0f ms after the key, main thread busy "
               "%.0f ms; then %d documents link to the new title (outside: rg -l | xargs sed -i %.0f ms)" % (
                   linking, settled[0], busy[0], holding(chapters, "[[" + renamed + "]]"), outside))

    if "reopen" in scenarios:
        session.click_row(0)
        time.sleep(1)
        session.xdotool("key", "ctrl+1")
        time.sleep(2)
        session.quit()
        for label, project in (("reopen", chapters), ("reopen flat", os.path.join(work, "Flat.velto"))):
            if project != chapters:
                # The flat folder selected as a stack, then reopened.
                session = Session(os.path.abspath(args.velto), display, home + "-flat", project)
                session.launch(watch)
                session.click_row(1)
                time.sleep(1)
                session.xdotool("key", "ctrl+1")
                time.sleep(2)
                session.quit()
            session = Session(os.path.abspath(args.velto), display, home if project == chapters else home + "-flat",
                              project)
            mapped, answered = session.launch(watch)
            time.sleep(2)
            print("%-11s mapped %s ms, answering %s ms, RSS %.0f MB" % (
                label, "%.0f" % mapped if mapped else "-", "%.0f" % answered if answered else "-", session.rss_mb()),
                flush=True)
            session.quit()
    else:
        session.quit()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--velto", required=True)
    parser.add_argument("--scenarios", default=ALL)
    parser.add_argument("--rounds", type=int, default=5, help="rounds of the search scenario")
    parser.add_argument("--shots", help="a folder for a screenshot at the end of each scenario")
    args = parser.parse_args()
    global SHOTS
    SHOTS = args.shots
    scenarios = args.scenarios.split(",")
    work = tempfile.mkdtemp(prefix="velto-bigwindow-")
    server, display = start_xvfb()
    manager = None
    try:
        subprocess.run([sys.executable, os.path.join(HERE, "make_big_project.py"), work, "--shape", "both"],
                       check=True, stdout=subprocess.DEVNULL)
        if shutil.which("openbox"):
            manager = subprocess.Popen(["openbox"], env=dict(os.environ, DISPLAY=display),
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(1)
        run(args, scenarios, work, display)
    finally:
        if manager:
            manager.terminate()
            manager.wait()
        server.terminate()
        server.wait()
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
