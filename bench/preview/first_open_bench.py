#!/usr/bin/env python3
"""The first opening of the preview in the running window, as the writer
feels it: the longest the window goes without an answer (stall_probe's
pings) while the preview pane opens for the first time in a session, then
closes and opens again, on a copy of the sample project (or of the project given).

Starts the program on a private Xvfb display (with openbox when installed)
under a scratch home, waits until it has settled after launch, then presses
Ctrl+Alt+P (the preview) and watches the window. A window that is made
again under a new identifier (as a window switching to GL composition is)
is found again and the ping that went unanswered counts until the new one
answers. Run as root, it sets QTWEBENGINE_DISABLE_SANDBOX=1 so the web
engine starts.

  first_open_bench.py --velto build/asan/app/velto [--runs 3] [--settle 6] [--project P.velto]
"""

import argparse
import ctypes
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "bigproject"))
sys.path.insert(0, os.path.join(HERE, "..", "launch"))
from launch_bench import start_xvfb  # noqa: E402
from window_bench import Session  # noqa: E402

ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
# A ping sent to a window destroyed meanwhile is an X error, not the end.
IGNORE_ERRORS = ERROR_HANDLER(lambda display, error: 0)

SAMPLE = os.path.join(HERE, "..", "..", "examples", "Sample.velto")


def longest(times):
    return max(times) * 1000 if times else 0.0


def describe_silence(session):
    """What the program is doing while its window has not answered for
    seconds: every window it has, its main thread's state, and the threads'
    stacks when gdb is at hand, in a file whose name is printed. Tells a
    program that is stuck from a bench that has lost its window."""
    pid = session.process.pid
    lines = ["pinged window %s" % session.window]
    if session.process.poll() is not None:
        lines.append("the program has ended, with status %s" % session.process.returncode)
    windows = subprocess.run(["xdotool", "search", "--pid", str(pid), "--name", ""],
                             env=dict(os.environ, DISPLAY=session.display), stdout=subprocess.PIPE,
                             stderr=subprocess.DEVNULL, text=True).stdout.split()
    for window in windows:
        owner = subprocess.run(["xdotool", "getwindowpid", window], env=dict(os.environ, DISPLAY=session.display),
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True).stdout.strip()
        if owner != str(pid):
            continue
        info = subprocess.run(["xwininfo", "-id", window], env=dict(os.environ, DISPLAY=session.display),
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True).stdout
        state = [line.strip() for line in info.splitlines() if "Map State" in line or "xwininfo:" in line]
        lines.append("window %s: %s" % (window, " | ".join(state)))
    try:
        with open("/proc/%d/task/%d/stat" % (pid, pid)) as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
            lines.append("main thread state %s, user %s, system %s ticks" % (fields[0], fields[11], fields[12]))
        with open("/proc/%d/task/%d/wchan" % (pid, pid)) as wchan:
            lines.append("main thread waits in %s" % (wchan.read() or "-"))
    except OSError as error:
        lines.append("no /proc entry: %s" % error)
    if shutil.which("gdb"):
        lines.append(subprocess.run(["gdb", "-p", str(pid), "-batch", "-ex", "thread apply all bt 30"],
                                    stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                                    timeout=120).stdout)
    handle, path = tempfile.mkstemp(prefix="velto-preview-silence-", suffix=".txt")
    with os.fdopen(handle, "w") as out:
        out.write("\n".join(lines))
    print("the window did not answer for 3 s; what the program was doing: %s" % path, file=sys.stderr)


def watch(session, seconds, action):
    """Answer times of pings for `seconds` while `action` runs, following
    the window when it is made again."""
    probe = session.probe
    probe.x.XSetErrorHandler(IGNORE_ERRORS)
    times = []
    end = time.monotonic() + seconds
    started = False
    while time.monotonic() < end:
        if not started and time.monotonic() > end - seconds + 0.2:
            started = True
            subprocess.Popen(["xdotool"] + action, env=dict(os.environ, DISPLAY=session.display))
        begin = time.monotonic()
        described = False
        while True:
            answered = probe.round_trip(session.window, timeout=0.25)
            if answered is not None:
                break
            found = session.find_window(5)
            if found:
                session.window = found
            if not described and time.monotonic() - begin > 3:
                described = True
                describe_silence(session)
            if time.monotonic() - begin > 30:
                break
        times.append(time.monotonic() - begin)
        time.sleep(0.005)
    return times


def one_run(velto, display, settle, source):
    work = tempfile.mkdtemp(prefix="velto-preview-open-")
    try:
        project = os.path.join(work, os.path.basename(os.path.normpath(source)))
        shutil.copytree(source, project)
        home = os.path.join(work, "home")
        os.makedirs(home)
        session = Session(velto, display, home, project)
        session.launch()
        if not session.window:
            return None
        time.sleep(settle)
        session.click(700, 450)
        time.sleep(0.5)
        first = watch(session, 5, ["key", "ctrl+alt+p"])
        time.sleep(1)
        session.xdotool("key", "ctrl+alt+p")
        time.sleep(1.5)
        again = watch(session, 4, ["key", "ctrl+alt+p"])
        session.quit()
        return longest(first), longest(again)
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--velto", required=True)
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--settle", type=float, default=6.0, help="seconds after launch before the preview opens")
    parser.add_argument("--project", default=SAMPLE, help="project folder to open (a copy of it); the sample by default")
    args = parser.parse_args()
    if os.geteuid() == 0:
        os.environ["QTWEBENGINE_DISABLE_SANDBOX"] = "1"
    server, display = start_xvfb()
    manager = None
    try:
        if shutil.which("openbox"):
            manager = subprocess.Popen(["openbox"], env=dict(os.environ, DISPLAY=display),
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(1)
        results = [r for r in (one_run(os.path.abspath(args.velto), display, args.settle, args.project) for _ in range(args.runs))
                   if r]
    finally:
        if manager:
            manager.terminate()
            manager.wait()
        server.terminate()
        server.wait()
    if not results:
        print("the program did not show its window")
        return 1
    firsts = [r[0] for r in results]
    agains = [r[1] for r in results]
    print("first opening of the preview: longest stall %s ms (median %.0f); opened again: %s ms (median %.0f)" % (
        ", ".join("%.0f" % t for t in firsts), statistics.median(firsts), ", ".join("%.0f" % t for t in agains),
        statistics.median(agains)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
