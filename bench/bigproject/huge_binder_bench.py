#!/usr/bin/env python3
"""Opening a binder of 100,000 items in the real window, beside jq and find.

Writes a project of 100 folders of 1,000 documents each whose files are
absent (a manifest sent without its documents), starts the program on it on
a private Xvfb display (with openbox when it is installed) under a scratch
home, and pings the window from the moment it maps (stall_probe's
_NET_WM_PING) until it has shown the project and answered every ping within
100 ms for three seconds. Prints:

  opened   seconds from the launch until the window's title names the project
  settled  seconds until the last stall over 100 ms ended (the window at rest)
  stalls   the longest one and how many passed 100 ms
  quit     seconds from the request to quit (SIGTERM) until the process ended,
           and its exit status

and beside them the outside references on the same files: jq reading the
manifest and counting its documents, and find listing the folder.

  huge_binder_bench.py --velto build/asan/app/velto [--items 100000] [--colliding]
                       [--steps] [--view binder|editor|corkboard|outline] [--adds N] [--tour]
                       [--group] [--shots DIR] [--served]

--colliding gives every item an identifier that Qt's own qHash(QUuid)
sends to one bucket (the same XOR of its words).

--steps then does what a writer does next in the binder, by keyboard (a
click on its first row gives it the keys): selects a folder, adds a
document (Ctrl+N), moves it up and down (Ctrl+Shift+Up/Down), renames it
(Return), moves it to the Trash (Delete), and undoes that, redoes it and
undoes it again (Ctrl+Z, Ctrl+Shift+Z). After each step the
window is pinged for a few seconds, long enough for the manifest write that
follows, and the longest stall is printed. --view picks what the content
view shows while that happens: the editor (Ctrl+1, the folder's documents
in one stack), the corkboard (Ctrl+2, the folder's cards) or the outline
(Ctrl+3, the folder's rows); the binder
keeps the keys either way. --adds repeats the add N times (each a new
document after the last), to catch a stall that only some adds meet.
--tour goes on through what reads every document or item: Find in
Project, Go To and Quick Open while typing, Go To's Review and Figures
tabs, the Compile sheet, Project Health and the command palette as they
open, then Expand All and Collapse All.
--group selects the draft folder, which holds every document, by keyboard
(a click on its first folder, then Up), with the editor showing the
folder's documents in one stack; then switches to the outline (Ctrl+3),
the corkboard (Ctrl+2) and back to the stack (Ctrl+1); then quits (Ctrl+Q)
and opens the project again under the same home, which comes back as the
writer left it (the draft selected, its documents in the stack), pinging
the window as it opens (--shots keeps what it shows then).
--shots keeps a screenshot after each step.
--served opens the binder from the cloud test server instead (tests/cloud/
server, with node): the window downloads the shared project through its
link, and once it has settled, another writer saves the same binder again
under a new title; the window pulls it and takes it in with the binder on
screen, pinged meanwhile ("update": until its working copy holds the new
title and three quiet seconds passed).
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import uuid

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "bigproject"))
sys.path.insert(0, os.path.join(HERE, "..", "launch"))
from stall_probe import Probe  # noqa: E402
from window_bench import release_quit_keys  # noqa: E402
from launch_bench import start_xvfb  # noqa: E402

FOLDER_SIZE = 1000


def colliding_id(n):
    """Identifiers whose words XOR to the same value: data1 = n and the last
    four bytes = n, everything else fixed (version 4, variant 1)."""
    data = bytearray(uuid.UUID("6BA7B810-9DAD-41D1-80B4-00C04FD430C8").bytes)
    data[0:4] = n.to_bytes(4, "big")
    data[12:16] = n.to_bytes(4, "big")
    return str(uuid.UUID(bytes=bytes(data))).upper()


def item(title, ident, folder=False, file_name=None, children=None):
    entry = {"children": children or [], "id": ident, "includeInCompile": True, "isFolder": folder,
             "isResource": False, "label": "", "noteAsCaption": False, "notes": "", "onBoard": True,
             "pageBreakAfter": False, "pageBreakBefore": False, "sectionPrefix": "", "sectionSuffix": "",
             "sectionType": "", "status": "", "synopsis": "", "target": 0, "title": title,
             "unlistedHeading": False, "unnumberedHeading": False}
    if file_name:
        entry["fileName"] = file_name
    return entry


def write_project(path, items, colliding):
    serial = iter(range(1, 10 ** 9))
    ident = (lambda: colliding_id(next(serial))) if colliding else (lambda: str(uuid.uuid4()).upper())
    folders = []
    for f in range(max(1, items // FOLDER_SIZE)):
        name = "Part %03d" % (f + 1)
        scenes = [item("Scene %d" % (s + 1), ident(), file_name="Draft/%s/Scene %d.md" % (name, s + 1))
                  for s in range(FOLDER_SIZE)]
        folders.append(item(name, ident(), folder=True, children=scenes))
    draft = item("Draft", ident(), folder=True, children=folders)
    manifest = {"authors": "", "boardRootID": str(uuid.uuid4()).upper(), "bookmarks": [], "deletedIDs": {},
                "formatVersion": 1, "items": [draft],
                "metadataYAML": "", "projectTarget": 0, "savedSearches": [], "title": "Huge"}
    os.makedirs(os.path.join(path, "Draft"))
    with open(os.path.join(path, "velto.json"), "w", encoding="utf-8") as f:
        json.dump(manifest, f, indent=2, sort_keys=True)
    return draft["id"]


def timed(command):
    start = time.monotonic()
    out = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True).stdout
    return time.monotonic() - start, out.strip()


def title_of(display, window):
    return subprocess.run(["xdotool", "getwindowname", str(window)], env=dict(os.environ, DISPLAY=display),
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True).stdout.strip()


# What a writer does next, as keys sent to the binder: (name, xdotool
# commands, each a list of words, sent a moment apart).
STEPS = [
    ("select a folder", [["key", "Down"]]),
    ("add a document", [["key", "ctrl+n"]]),
    ("move it up", [["key", "ctrl+shift+Up"]]),
    ("move it down", [["key", "ctrl+shift+Down"]]),
    ("rename it", [["key", "Return"], ["type", "Renamed"], ["key", "Return"]]),
    ("move it to the Trash", [["key", "Delete"]]),
    ("undo the move", [["key", "ctrl+z"]]),
    ("redo it", [["key", "ctrl+shift+z"]]),
    ("undo it again", [["key", "ctrl+z"]]),
]
# What --tour does after the steps, each window closed before the next.
TOUR = [
    ("find in project", [["key", "ctrl+shift+f"], ["type", "Scene"]]),
    ("search closed", [["key", "Escape"]]),
    ("go to", [["key", "ctrl+l"], ["type", "Scene 5"]]),
    ("go to closed", [["key", "Escape"]]),
    ("go to review", [["key", "ctrl+l"], ["key", "Left"]]),
    ("go to figures", [["key", "Left"], ["key", "Left"]]),
    ("go to tabs closed", [["key", "Escape"]]),
    ("quick open", [["key", "ctrl+shift+l"], ["type", "Scene 99"]]),
    ("quick open closed", [["key", "Escape"]]),
    ("compile sheet", [["key", "ctrl+shift+e"]]),
    ("compile closed", [["key", "Escape"]]),
    ("project health", [["key", "ctrl+alt+h"]]),
    ("health closed", [["key", "Escape"]]),
    ("command palette", [["key", "ctrl+shift+p"], ["type", "new"]]),
    ("palette closed", [["key", "Escape"]]),
    ("expand all", [["key", "alt+Right"]]),
    ("collapse all", [["key", "alt+Left"]]),
]
STEP_WATCH_SECONDS = 4.0


def watch(probe, window, seconds):
    """The longest answer to a ping over `seconds`, and how many passed 100 ms."""
    times = []
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        answer = probe.round_trip(window, timeout=60)
        if answer is None:
            break
        times.append(answer)
        time.sleep(0.005)
    return (max(times) if times else None), len([t for t in times if t > 0.1])


# The content view's own shortcut, pressed once the folder is selected.
VIEW_KEYS = {"editor": "ctrl+1", "corkboard": "ctrl+2", "outline": "ctrl+3"}


def run_steps(display, window, probe, shots, view="binder", adds=1, tour=False):
    env = dict(os.environ, DISPLAY=display)
    # The first row of the binder (the draft folder) takes the click.
    geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", str(window)], env=env,
                              stdout=subprocess.PIPE, text=True).stdout
    place = dict(line.split("=", 1) for line in geometry.split())
    subprocess.run(["xdotool", "mousemove", "--window", str(window), "60", "96", "click", "1"], env=env)
    print("window    %sx%s; the binder's first row clicked" % (place.get("WIDTH"), place.get("HEIGHT")))
    results = []
    steps = STEPS[:1] + STEPS[1:2] * adds + STEPS[2:] + (TOUR if tour else [])
    for index, (name, commands) in enumerate(steps):
        for number, words in enumerate(commands):
            if number:
                time.sleep(0.3)
            subprocess.run(["xdotool"] + words, env=env)
        if index == 0 and view in VIEW_KEYS:
            subprocess.run(["xdotool", "key", VIEW_KEYS[view]], env=env)
            watch(probe, window, STEP_WATCH_SECONDS)
            # The view's key may take the focus: the binder's row has it back.
            subprocess.run(["xdotool", "mousemove", "--window", str(window), "60", "116", "click", "1"], env=env)
        longest, over = watch(probe, window, STEP_WATCH_SECONDS)
        results.append((name, longest, over))
        if shots:
            subprocess.run(["import", "-window", "root", os.path.join(shots, "step%d.png" % (index + 1))], env=env)
    return results


# What --group does, as keys sent after a click on the first folder.
GROUP_STEPS = [
    ("draft in the stack", [["key", "Up"]]),
    ("outline (ctrl+3)", [["key", "ctrl+3"]]),
    ("corkboard (ctrl+2)", [["key", "ctrl+2"]]),
    ("stack (ctrl+1)", [["key", "ctrl+1"]]),
]


def run_group(display, window, probe, shots):
    env = dict(os.environ, DISPLAY=display)
    # The first folder below the draft takes the click (and the keys); the
    # editor then shows its documents in one stack.
    subprocess.run(["xdotool", "mousemove", "--window", str(window), "60", "96", "click", "1"], env=env)
    watch(probe, window, 1.0)
    subprocess.run(["xdotool", "key", "ctrl+1"], env=env)
    longest, over = watch(probe, window, STEP_WATCH_SECONDS)
    results = [("first folder stacked", longest, over)]
    for index, (name, commands) in enumerate(GROUP_STEPS):
        for words in commands:
            subprocess.run(["xdotool"] + words, env=env)
        longest, over = watch(probe, window, STEP_WATCH_SECONDS)
        results.append((name, longest, over))
        if shots:
            subprocess.run(["import", "-window", "root", os.path.join(shots, "group%d.png" % (index + 1))], env=env)
    return results


def stored_preferences(home):
    try:
        with open(os.path.join(home, "config", "Velto", "Writer", "preferences.json"), encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError):
        return {}


def last_selection(home, project):
    """The item the program will select when it opens `project` again."""
    return stored_preferences(home).get("lastDocument." + os.path.realpath(project))


class CloudServer:
    """The cloud test server of the tests (node), on the loopback."""

    def __init__(self):
        script = os.path.join(HERE, "..", "..", "tests", "cloud", "server", "server.mjs")
        # It ends when its standard input closes: that is kept open until stop().
        self.process = subprocess.Popen(["node", script], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, text=True)
        self.port = json.loads(self.process.stdout.readline())["port"]

    def post(self, path, body):
        import urllib.request
        request = urllib.request.Request("http://127.0.0.1:%d%s" % (self.port, path), data=json.dumps(body).encode(),
                                         headers={"Content-Type": "application/json"}, method="POST")
        with urllib.request.urlopen(request, timeout=120) as answer:
            return json.loads(answer.read() or b"{}")

    def stop(self):
        self.process.terminate()
        self.process.wait()


def serve_huge(cloud, items, colliding, title="Huge"):
    cloud.post("/__test/seed", {"projects": [{"id": "P1", "title": title, "encrypted": False,
                                              "tokens": {"owner": "owner-P1", "edit": "edit-P1", "view": "view-P1"}}]})
    made = cloud.post("/__test/huge-manifest", {"id": "P1", "documents": items, "colliding": colliding,
                                                "title": title})
    return "http://127.0.0.1:%d/p/P1#owner-P1" % cloud.port, made.get("bytes", 0)


def holds_title(home, title):
    """Whether a binder under the home (the working copy) is saved with `title`."""
    wanted = ('"title":%s' % json.dumps(title)).encode()
    for folder, _, files in os.walk(home):
        if "velto.json" in files:
            try:
                with open(os.path.join(folder, "velto.json"), "rb") as f:
                    if wanted in f.read().replace(b'": ', b'":'):
                        return True
            except OSError:
                pass
    return False


def watch_update(probe, window, home, title, limit=240.0):
    """Pings from the server's change until the working copy holds `title` and three quiet seconds passed."""
    start = time.monotonic()
    times = []
    shown = None
    last_stall_end = start
    checked = 0.0
    while time.monotonic() - start < limit:
        answer = probe.round_trip(window, timeout=limit)
        if answer is None:
            break
        times.append(answer)
        now = time.monotonic()
        if answer > 0.1:
            last_stall_end = now
        if shown is None and now - checked > 0.25:
            checked = now
            if holds_title(home, title):
                shown = now - start
        if shown is not None and now - max(last_stall_end, start + shown) > 3.0:
            break
        time.sleep(0.005)
    return shown, times


def open_in_window(velto, display, home, project, limit=180.0, steps=False, shots=None, view="binder", adds=1,
                   tour=False, group=False, update=None):
    env = dict(os.environ)
    env.pop("WAYLAND_DISPLAY", None)
    env.update({"DISPLAY": display, "HOME": home, "QT_QPA_PLATFORM": "xcb",
                "XDG_CONFIG_HOME": os.path.join(home, "config"), "XDG_DATA_HOME": os.path.join(home, "data"),
                "XDG_CACHE_HOME": os.path.join(home, "cache"), "XDG_RUNTIME_DIR": os.path.join(home, "runtime")})
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
    # The first launch's question about a writing style is answered already;
    # a launch after another keeps what the one before left (the last
    # selection, the window's frame), as a writer's next session does.
    preferences = os.path.join(env["XDG_CONFIG_HOME"], "Velto", "Writer")
    os.makedirs(preferences, exist_ok=True)
    stored = stored_preferences(home)
    stored["writingPresetAsked"] = True
    with open(os.path.join(preferences, "preferences.json"), "w", encoding="utf-8") as f:
        json.dump(stored, f, indent=4)
    probe = Probe(display)
    start = time.monotonic()
    process = subprocess.Popen([velto, project], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    window = None
    while window is None and time.monotonic() - start < limit:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(process.pid)],
                               env=dict(os.environ, DISPLAY=display), stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL, text=True).stdout.split()
        window = int(found[0]) if found else None
        time.sleep(0.05)
    result = {"opened": None, "settled": None, "times": [], "sent": []}
    last_stall_end = None
    checked = 0.0
    while window and time.monotonic() - start < limit:
        sent = time.monotonic()
        answer = probe.round_trip(window, timeout=limit)
        if answer is None:
            break
        result["times"].append(answer)
        result["sent"].append(sent - start)
        now = time.monotonic()
        if answer > 0.1:
            last_stall_end = now
        if result["opened"] is None and now - checked > 0.25:
            checked = now
            if "Huge" in title_of(display, window):
                result["opened"] = now - start
        if result["opened"] is not None and now - max(last_stall_end or 0, start + result["opened"]) > 3.0:
            break
        time.sleep(max(0.0, 0.005 - (time.monotonic() - sent)))
    if result["opened"] is not None:
        result["settled"] = max(result["opened"], (last_stall_end or start) - start)
        if update:
            update()
            result["update"] = watch_update(probe, window, home, "Huge Again")
        if group:
            result["steps"] = run_group(display, window, probe, shots)
        elif shots and not steps:
            subprocess.run(["import", "-window", "root", os.path.join(shots, "opened.png")],
                           env=dict(os.environ, DISPLAY=display))
        elif steps:
            result["steps"] = run_steps(display, window, probe, shots, view, adds, tour)
    quit_start = time.monotonic()
    if group and window:
        # Quit as a writer does, so the window keeps what it showed.
        subprocess.run(["xdotool", "key", "ctrl+q"], env=dict(os.environ, DISPLAY=display))
    else:
        process.terminate()
    try:
        process.wait(60)
        result["quit"] = time.monotonic() - quit_start
        result["status"] = process.returncode
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
    if group and window:
        release_quit_keys(display)
    return result


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--velto", required=True)
    parser.add_argument("--items", type=int, default=100000)
    parser.add_argument("--colliding", action="store_true")
    parser.add_argument("--steps", action="store_true")
    parser.add_argument("--view", choices=["binder", "editor", "corkboard", "outline"], default="binder")
    parser.add_argument("--adds", type=int, default=1)
    parser.add_argument("--tour", action="store_true")
    parser.add_argument("--group", action="store_true")
    parser.add_argument("--shots")
    parser.add_argument("--served", action="store_true")
    args = parser.parse_args()
    work = tempfile.mkdtemp(prefix="velto-huge-")
    server = None
    wm = None
    cloud = None
    try:
        project = os.path.join(work, "Huge.velto")
        draft = write_project(project, args.items, args.colliding)
        manifest = os.path.join(project, "velto.json")
        size = os.path.getsize(manifest) / 1e6
        update = None
        if args.served:
            cloud = CloudServer()
            link, served_bytes = serve_huge(cloud, args.items, args.colliding)
            size = served_bytes / 1e6
            update = lambda: cloud.post("/__test/huge-manifest", {"id": "P1", "documents": args.items,
                                                                  "colliding": args.colliding, "title": "Huge Again"})
        jq_time, jq_count = timed(["jq", "[.. | objects | select(has(\"fileName\"))] | length", manifest])
        find_time, find_count = timed(["sh", "-c", "find '%s' | wc -l" % project])
        server, display = start_xvfb()
        if shutil.which("openbox"):
            wm = subprocess.Popen(["openbox"], env=dict(os.environ, DISPLAY=display), stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL)
            time.sleep(0.5)
        home = os.path.join(work, "home")
        os.makedirs(home)
        result = open_in_window(os.path.abspath(args.velto), display, home, link if args.served else project,
                                steps=args.steps or args.tour, shots=args.shots, view=args.view, adds=args.adds,
                                tour=args.tour, group=args.group, update=update)
        # Opened again after the writer quit, as the window restores it: on
        # the draft, selected in the stack, when the quit kept the selection.
        reopened_on = last_selection(home, project) if args.group else None
        again = open_in_window(os.path.abspath(args.velto), display, home, project,
                               shots=args.shots) if args.group else None
        times = result["times"]
        print("manifest  %.1f MB, %s documents (files absent)%s" % (size, jq_count,
                                                                   ", colliding identifiers" if args.colliding else ""))
        print("reference jq reads and counts it: %.2f s; find lists the folder (%s entries): %.3f s" % (
            jq_time, find_count, find_time))
        if result["opened"] is None:
            print("velto     the project did not show within the limit")
            return 1
        print("velto     opened %.2f s, settled %.2f s (%.1fx jq); longest stall %.0f ms, %d over 100 ms, %d pings" % (
            result["opened"], result["settled"], result["settled"] / jq_time if jq_time else 0,
            max(times) * 1000, len([t for t in times if t > 0.1]), len(times)))
        if "update" in result:
            shown, update_times = result["update"]
            print("update    %s; longest stall %s, %d over 100 ms, %d pings" % (
                "the server's change taken in after %.2f s" % shown if shown is not None else "not shown",
                "%.0f ms" % (max(update_times) * 1000) if update_times else "(no answer)",
                len([t for t in update_times if t > 0.1]), len(update_times)))
        for name, longest, over in result.get("steps", []):
            print("step      %-22s longest stall %s, %d over 100 ms" % (
                name, "%.0f ms" % (longest * 1000) if longest is not None else "(no answer)", over))
        if again is not None:
            if again["opened"] is None:
                print("reopened  the project did not show within the limit")
            else:
                longest = max(range(len(again["times"])), key=lambda i: again["times"][i])
                print("reopened  on %s: opened %.2f s, settled %.2f s; longest stall %.0f ms (pinged at %.2f s), "
                      "%d over 100 ms" % ("the draft's stack" if reopened_on == draft else "another item",
                                          again["opened"], again["settled"], again["times"][longest] * 1000,
                                          again["sent"][longest], len([t for t in again["times"] if t > 0.1])))
        if result.get("quit") is not None:
            print("quit      %.2f s, exit status %d" % (result["quit"], result["status"]))
        else:
            print("quit      not within 60 s")
        return 0
    finally:
        if cloud:
            cloud.stop()
        if wm:
            wm.terminate()
        if server:
            server.terminate()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
