#!/usr/bin/env python3
"""Two writers in one live chapter: keystroke-to-pixel latency and the typing
program's main-thread CPU per key, beside the same chapter in a plain project.

Two real programs, each with a private home and on a virtual X display of its
own with a window manager, open one cloud project of the loopback test server
(tests/cloud/server, started here in its community edition) by its share
link: writer A with the owner's key, writer B with the edit key. Both show
the project's one chapter. Then, in one run:

(a) Keys go to A through the X test extension, paced `--pace` ms apart; B's
    screen is read with XGetImage (a band of rows from the line that every
    warm-up key changes down a few lines, as the keys wrap; the status bar
    with its word count is left out) as fast as it can be, and each key's
    time is from the moment the key's press was flushed to the X server to
    the first read of B's screen that differs from the one before the key.
    A key not seen within the pace holds the next one back (up to
    `--give-up` s). B's window is left without the keyboard focus (on its
    binder's row of the chapter, `--unfocus`), so its own caret does not
    blink in the band. Median and p95. Both programs have first settled
    after opening (a program just opened is busy for some 20 s).
(b) The main thread's CPU of A (/proc/<pid>/task/<pid>/schedstat) over those
    keys, less its idle rate measured just before, per key; then A and B are
    closed, the same text is opened in a plain (not shared) project in A's
    home and the same keys at the same pace are measured the same way. The
    ratio is live / plain. B's main-thread CPU per received key is printed
    beside.

    bench/live/live_latency.py --velto build/asan/app/velto [--keys 100]
        [--pace 150] [--displays :24,:25] [--repeat 1] [--shots DIR]

Without --displays each X server takes the first display number that is free.

`--repeat N` makes the chapter N copies of the sample's first chapter (the
keys go to its end, and B shows the chapter from its start, so keep it short
enough that its end and the two lines the keys wrap onto show in B's window:
1 does).
Needs Xvfb, openbox, node with the test server's packages
(scripts/install-node-deps), libX11 and libXtst. The figures of a sanitizer
build are slower than a release build's; say which one you measured.
"""
import argparse
import ctypes
import ctypes.util
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
import urllib.request
import uuid

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
SAMPLE_CHAPTER = os.path.join(ROOT, "examples", "Sample.velto", "Draft", "01-arrival.md")
SERVER = os.path.join(ROOT, "tests", "cloud", "server", "server.mjs")
TITLE = "Live Bench"
CHAPTER = "Draft/Untitled.md"
# Lower-case letters and spaces: no modifier is needed for any of them.
WORDS = "the tide came in slowly and the boats rode at anchor "


# --- X through ctypes: XTest keys and XGetImage reads --------------------------

class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_char)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int), ("red_mask", ctypes.c_ulong),
                ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong),
                ("obdata", ctypes.c_void_p),
                # struct funcs: create_image, destroy_image, get_pixel, put_pixel, sub_image, add_pixel
                ("create_image", ctypes.c_void_p),
                ("destroy_image", ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p)),
                ("get_pixel", ctypes.c_void_p), ("put_pixel", ctypes.c_void_p),
                ("sub_image", ctypes.c_void_p), ("add_pixel", ctypes.c_void_p)]


X11 = ctypes.CDLL(ctypes.util.find_library("X11"))
XTST = ctypes.CDLL(ctypes.util.find_library("Xtst"))
X11.XOpenDisplay.restype = ctypes.c_void_p
X11.XOpenDisplay.argtypes = [ctypes.c_char_p]
X11.XDefaultRootWindow.restype = ctypes.c_ulong
X11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
X11.XGetImage.restype = ctypes.POINTER(XImage)
X11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                          ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
X11.XStringToKeysym.restype = ctypes.c_ulong
X11.XStringToKeysym.argtypes = [ctypes.c_char_p]
X11.XKeysymToKeycode.restype = ctypes.c_ubyte
X11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
X11.XFlush.argtypes = [ctypes.c_void_p]
X11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
X11.XCloseDisplay.argtypes = [ctypes.c_void_p]
XTST.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
# Xlib's default error handler ends the process, past the clean-up that
# stops the programs and servers started here: errors become exceptions.
X_ERRORS = []
ERROR_HANDLER_TYPE = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
ERROR_HANDLER = ERROR_HANDLER_TYPE(lambda display, event: X_ERRORS.append(event) or 0)
X11.XSetErrorHandler.argtypes = [ERROR_HANDLER_TYPE]
X11.XSetErrorHandler.restype = ctypes.c_void_p
X11.XSetErrorHandler(ERROR_HANDLER)
ALL_PLANES = 0xFFFFFFFF
Z_PIXMAP = 2


class Screen:
    """One display: its root's pixels and fake keys."""

    def __init__(self, display):
        self.display = X11.XOpenDisplay(display.encode())
        if not self.display:
            raise SystemExit(f"cannot open display {display}")
        self.root = X11.XDefaultRootWindow(self.display)

    def grab(self, x, y, width, height):
        image = X11.XGetImage(self.display, self.root, x, y, width, height, ALL_PLANES, Z_PIXMAP)
        if not image or X_ERRORS:
            raise SystemExit("XGetImage failed")
        data = ctypes.string_at(image.contents.data, image.contents.bytes_per_line * height)
        stride = image.contents.bytes_per_line
        image.contents.destroy_image(image)
        return data, stride

    def key(self, name):
        """Presses and releases a key; answers the time the press was flushed."""
        keysym = X11.XStringToKeysym({" ": b"space"}.get(name, name.encode()))
        code = X11.XKeysymToKeycode(self.display, keysym)
        XTST.XTestFakeKeyEvent(self.display, code, 1, 0)
        X11.XFlush(self.display)
        sent = time.perf_counter()
        XTST.XTestFakeKeyEvent(self.display, code, 0, 0)
        X11.XFlush(self.display)
        return sent

    def close(self):
        X11.XCloseDisplay(self.display)


def changed_rows(before, after, stride):
    rows = [r for r in range(len(before) // stride)
            if before[r * stride:(r + 1) * stride] != after[r * stride:(r + 1) * stride]]
    return (rows[0], rows[-1]) if rows else None


# --- processes -------------------------------------------------------------------

def thread_cpu_ns(pid):
    with open(f"/proc/{pid}/task/{pid}/schedstat") as f:
        return int(f.read().split()[0])


def process_ticks(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


def wait_quiet(pid, limit=60.0):
    """Until the program has used no processor time for a moment."""
    start = time.time()
    last, quiet = process_ticks(pid), 0
    while time.time() - start < limit:
        time.sleep(0.15)
        now = process_ticks(pid)
        quiet = quiet + 1 if now - last <= 1 else 0
        if quiet >= 3:
            return
        last = now


def settle(pids, below_ms=5.0, limit=60.0):
    """Until each program's main thread uses less than `below_ms` ms per
    second (a program just opened keeps busy for some 20 s)."""
    start = time.time()
    while time.time() - start < limit:
        before = [thread_cpu_ns(pid) for pid in pids]
        time.sleep(1.0)
        if all((thread_cpu_ns(pid) - b) / 1e6 < below_ms for pid, b in zip(pids, before)):
            return
    print("warning: the programs did not settle", file=sys.stderr)


def until(condition, limit, what):
    start = time.time()
    while time.time() - start < limit:
        value = condition()
        if value:
            return value
        time.sleep(0.2)
    raise SystemExit(f"timed out waiting for {what}")


class Desktop:
    """Xvfb, openbox without key bindings, and a private home."""

    def __init__(self, display, work, name, processes):
        self.home = os.path.join(work, name)
        os.makedirs(self.home)
        self.processes = processes
        if display and os.path.exists(f"/tmp/.X{display.lstrip(':')}-lock"):
            raise SystemExit(f"display {display} is in use (--displays)")
        # Without a number of its own the server takes the first free one
        # (-displayfd) and names it once it listens.
        server = subprocess.Popen(["Xvfb", *([display] if display else ["-displayfd", "1"]), "-screen", "0",
                                   "1366x768x24", "-nolisten", "tcp", "-noreset"],
                                  stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        processes.append(server)
        self.display = display or ":" + server.stdout.readline().decode().strip()
        if self.display == ":":
            raise SystemExit("Xvfb named no display")
        until(lambda: subprocess.run(["xdpyinfo"], env=self.x_env(), capture_output=True).returncode == 0,
              15, f"display {self.display}")
        rc = open("/etc/xdg/openbox/rc.xml").read() if os.path.exists("/etc/xdg/openbox/rc.xml") else ""
        rc = re.sub(r"<keyboard>.*</keyboard>", "<keyboard></keyboard>", rc, flags=re.S) or \
            '<?xml version="1.0"?><openbox_config xmlns="http://openbox.org/3.4/rc"/>\n'
        config = os.path.join(self.home, "openbox-rc.xml")
        with open(config, "w") as f:
            f.write(rc)
        processes.append(subprocess.Popen(["openbox", "--sm-disable", "--config-file", config], env=self.x_env(),
                                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        until(lambda: "window id" in self.xtool("xprop", "-root", "_NET_SUPPORTING_WM_CHECK"), 15, "openbox")

    def x_env(self):
        return {**os.environ, "DISPLAY": self.display, "HOME": getattr(self, "home", os.environ.get("HOME", ""))}

    def xtool(self, *args):
        return subprocess.run(list(args), env=self.x_env(), capture_output=True, text=True).stdout.strip()

    def program_env(self):
        env = {k: v for k, v in os.environ.items() if k not in ("WAYLAND_DISPLAY", "QT_LOGGING_RULES")}
        env.update({"DISPLAY": self.display, "QT_QPA_PLATFORM": "xcb", "HOME": self.home,
                    "ASAN_OPTIONS": "detect_leaks=0"})
        for name in ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"):
            env[name] = os.path.join(self.home, name)
            os.makedirs(env[name], exist_ok=True)
        preferences = os.path.join(env["XDG_CONFIG_HOME"], "Velto", "Writer", "preferences.json")
        if not os.path.exists(preferences):
            os.makedirs(os.path.dirname(preferences), exist_ok=True)
            with open(preferences, "w") as f:
                f.write('{\n    "writingPresetAsked": true\n}\n')
        runtime = os.path.join(self.home, "runtime")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        env["XDG_RUNTIME_DIR"] = runtime
        # No session bus: the toolkit would fork one, which can hang a
        # sanitizer build.
        env["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + os.path.join(runtime, "no-session-bus")
        return env

    def start(self, velto, argument):
        log = open(os.path.join(self.home, "program.log"), "ab")
        program = subprocess.Popen([velto, argument], env=self.program_env(), stdout=log, stderr=subprocess.STDOUT)
        self.processes.append(program)
        return program

    def window(self, pid, name, limit=90):
        def found():
            ids = self.xtool("xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name", name).split()
            for window in ids:
                if "IsViewable" in self.xtool("xwininfo", "-id", window):
                    return window
            return None
        return until(found, limit, f"window {name!r} on {self.display}")

    def geometry(self, window):
        info = self.xtool("xwininfo", "-id", window)
        value = lambda label: int(re.search(label + r":\s+(-?\d+)", info).group(1))
        return (value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"), value("Height"))

    def chapter_file(self):
        base = os.path.join(self.home, "XDG_DATA_HOME", "Velto", "ServerProjects")
        for folder, _, files in os.walk(base):
            for name in files:
                if name.endswith(".md") and os.path.basename(folder) == "Draft":
                    return os.path.join(folder, name)
        return None

    def shot(self, path):
        subprocess.run(["import", "-window", "root", path], env=self.x_env(), capture_output=True)


def stop(process, limit=30):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=limit)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def start_server(processes):
    server = subprocess.Popen(["node", SERVER, "--edition", "community"], stdin=subprocess.PIPE,
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    processes.append(server)
    line = server.stdout.readline()
    if not line:
        raise SystemExit("the test server did not start (scripts/install-node-deps installs its packages)")
    return f"http://127.0.0.1:{json.loads(line)['port']}"


def post(url, body):
    request = urllib.request.Request(url, data=json.dumps(body).encode(), method="POST",
                                     headers={"Content-Type": "application/json"})
    with urllib.request.urlopen(request, timeout=10) as answer:
        return json.loads(answer.read() or b"{}")


def type_keys(screen, keys, pace_s, on_key=None):
    """Types the keys paced `pace_s` apart; `on_key(index, sent)` runs after
    each press (it may poll) and answers when the next key may go."""
    next_at = time.perf_counter()
    for index, key in enumerate(keys):
        delay = next_at - time.perf_counter()
        if delay > 0:
            time.sleep(delay)
        sent = screen.key(key)
        next_at = sent + pace_s
        if on_key:
            on_key(index, sent, next_at)


def cpu_per_key(pids, screen, keys, pace_s, on_key=None, idle_s=3.0, settle_s=2.0):
    """Per program: main-thread CPU ms per key over the keys and `settle_s`
    after, less the idle rate measured over `idle_s` just before, and that
    idle rate (ns per s), and the CPU per key with the idle rate left in."""
    start = [thread_cpu_ns(pid) for pid in pids]
    time.sleep(idle_s)
    idle = [(thread_cpu_ns(pid) - s) / idle_s for pid, s in zip(pids, start)]
    start = [thread_cpu_ns(pid) for pid in pids]
    began = time.perf_counter()
    type_keys(screen, keys, pace_s, on_key)
    time.sleep(settle_s)
    elapsed = time.perf_counter() - began
    spent = [thread_cpu_ns(pid) - s for pid, s in zip(pids, start)]
    return [((used - rate * elapsed) / 1e6 / len(keys), rate, used / 1e6 / len(keys))
            for used, rate in zip(spent, idle)]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--velto", required=True)
    parser.add_argument("--keys", type=int, default=100)
    parser.add_argument("--pace", type=float, default=150.0, help="ms between keys")
    parser.add_argument("--displays", help="two display numbers of your own, :N,:M (default: the first free ones)")
    parser.add_argument("--repeat", type=int, default=1, help="copies of the sample chapter in the document")
    parser.add_argument("--warmup", type=int, default=8)
    parser.add_argument("--unfocus", default="80,66", type=lambda v: tuple(int(x) for x in v.split(",")),
                        help="where B is clicked to take the focus from its editor: the chapter's row in its binder,"
                        " in window coordinates")
    parser.add_argument("--band-lines", type=int, default=4,
                        help="the read band of B's screen: this many times the height of the rows a key changes")
    parser.add_argument("--give-up", type=float, default=2.0, help="s after a key that it counts as not seen")
    parser.add_argument("--shots", help="a folder for screenshots of both displays")
    parser.add_argument("--keep", action="store_true", help="keep the work folder")
    args = parser.parse_args()
    first_display, second_display = args.displays.split(",") if args.displays else (None, None)
    keys = (WORDS * (args.keys // len(WORDS) + 2))[: args.keys]
    warmup = WORDS[: args.warmup]
    pace_s = args.pace / 1000.0
    chapter = open(SAMPLE_CHAPTER).read().rstrip("\n")
    text = "\n\n".join([chapter] * args.repeat) + "\n"

    work = tempfile.mkdtemp(prefix="live-latency-")
    processes = []
    try:
        base = start_server(processes)
        post(base + "/__test/template", {"docs": {CHAPTER: text}})
        project = post(base + "/api/projects", {"name": TITLE, "template": "blank", "encrypted": False})
        share = lambda role: f"{base}/p/{project['id']}#{project['tokens'][role]}"

        a = Desktop(first_display, work, "a", processes)
        b = Desktop(second_display, work, "b", processes)
        writer_a = a.start(args.velto, share("owner"))
        window_a = a.window(writer_a.pid, "^" + TITLE)
        wait_quiet(writer_a.pid)
        writer_b = b.start(args.velto, share("edit"))
        window_b = b.window(writer_b.pid, "^" + TITLE)
        wait_quiet(writer_b.pid)
        until(lambda: a.chapter_file() and b.chapter_file(), 60, "both working copies")

        def read(desktop):
            with open(desktop.chapter_file()) as f:
                return f.read()
        until(lambda: read(a) == read(b) and read(a).strip() == text.strip(), 60, "both copies to hold the chapter")

        # A's caret to the chapter's end; B's keyboard focus away from its
        # editor (its caret would blink), on the chapter's row in its binder.
        ax, ay, aw, ah = a.geometry(window_a)
        a.xtool("xdotool", "windowactivate", "--sync", window_a)
        a.xtool("xdotool", "mousemove", "--sync", "--window", window_a, str(aw // 2), str(ah // 2), "click", "1")
        a.xtool("xdotool", "key", "--clearmodifiers", "ctrl+End")
        bx, by, bw, bh = b.geometry(window_b)
        b.xtool("xdotool", "windowactivate", "--sync", window_b)
        b.xtool("xdotool", "mousemove", "--sync", "--window", window_b, str(aw // 2), str(ah // 2), "click", "1")
        b.xtool("xdotool", "key", "--clearmodifiers", "ctrl+Home")
        b.xtool("xdotool", "mousemove", "--sync", "--window", window_b, str(args.unfocus[0]), str(args.unfocus[1]),
                "click", "1")
        b.xtool("xdotool", "mousemove", "0", "0")
        a.xtool("xdotool", "mousemove", "0", "0")
        settle([writer_a.pid, writer_b.pid])
        screen_a, screen_b = Screen(a.display), Screen(b.display)

        # The band of B's screen that a key of A changes: the rows that
        # differ after the warm-up keys (the line, the remote caret's tag).
        whole = lambda: screen_b.grab(bx, by, bw, bh)
        still, stride = whole()
        time.sleep(1.5)
        if whole()[0] != still:
            print("warning: B's window changes with no key (a blinking caret?)", file=sys.stderr)
        # The rows every warm-up key changes (the line typed on, the remote
        # caret): the word count and the spelling marks, which change now
        # and then and later, are left out.
        counts = {}
        for key in warmup:
            before, _ = whole()
            sent = screen_a.key(key)
            while whole()[0] == before and time.perf_counter() < sent + 3.0:
                time.sleep(0.02)
            time.sleep(0.5)
            after, _ = whole()
            for row in range(len(before) // stride):
                if before[row * stride:(row + 1) * stride] != after[row * stride:(row + 1) * stride]:
                    counts[row] = counts.get(row, 0) + 1
        core = [row for row, count in counts.items() if count >= len(warmup) - 1]
        if not core:
            if args.shots:
                os.makedirs(args.shots, exist_ok=True)
                a.shot(os.path.join(args.shots, "warmup-a.png"))
                b.shot(os.path.join(args.shots, "warmup-b.png"))
            raise SystemExit("no key of A changed B's window (is the chapter's end in view?)")
        band = (min(core), max(core))
        print(f"B's rows that every key changes: {band[0]}..{band[1]} of its window", file=sys.stderr)
        # From the line typed on down a few lines more, as the keys wrap
        # onto the next ones; the status bar below is left out.
        top = max(0, band[0] - 4)
        height = min(bh - 80 - top, (band[1] - top + 8) * args.band_lines)
        if height < band[1] - top + 8:
            raise SystemExit("the line typed on is too low in B's window for the lines it wraps onto "
                             "(a shorter chapter, --repeat)")
        print(f"the band read: rows {top}..{top + height} of B's window", file=sys.stderr)
        grab_band = lambda: screen_b.grab(bx, by + top, bw, height)[0]
        wait_quiet(writer_a.pid)
        wait_quiet(writer_b.pid)

        latencies, missed = [], 0

        def poll(index, sent, next_at):
            nonlocal missed
            # `before` was read just before the key went (see below); the
            # first read that differs is the key's first pixel. A key seen
            # later than the pace holds the next one back.
            while time.perf_counter() < sent + args.give_up:
                if grab_band() != poll.before:
                    latencies.append((time.perf_counter() - sent) * 1000.0)
                    break
            else:
                missed += 1
            # Let the key's later passes land, then read the band the next
            # key is measured from.
            remaining = max(next_at - 0.004, time.perf_counter() + 0.02) - time.perf_counter()
            time.sleep(remaining)
            poll.before = grab_band()

        settle([writer_a.pid, writer_b.pid])
        poll.before = grab_band()
        (live_ms, live_idle, _), (_, b_idle, b_ms) = cpu_per_key([writer_a.pid, writer_b.pid], screen_a, keys, pace_s, poll)
        typed = (warmup + keys).strip()
        until(lambda: read(a) == read(b) and typed in read(a), 30, "both copies to hold the keys once")
        if args.shots:
            os.makedirs(args.shots, exist_ok=True)
            a.shot(os.path.join(args.shots, "live-a.png"))
            b.shot(os.path.join(args.shots, "live-b.png"))
        stop(writer_a)
        stop(writer_b)

        # The same text in a plain project, in A's home and on A's display.
        plain = os.path.join(work, "Plain.velto")
        os.makedirs(os.path.join(plain, "Draft"))
        with open(os.path.join(plain, CHAPTER), "w") as f:
            f.write(text)
        with open(os.path.join(plain, "velto.json"), "w") as f:
            json.dump({"title": TITLE, "formatVersion": 1,
                       "items": [{"id": str(uuid.uuid4()).upper(), "title": "Untitled", "isFolder": False,
                                  "fileName": CHAPTER, "children": []}]}, f, indent=2)
        writer_p = a.start(args.velto, plain)
        window_p = a.window(writer_p.pid, "^" + TITLE)
        wait_quiet(writer_p.pid)
        a.xtool("xdotool", "windowactivate", "--sync", window_p)
        px, py, pw, ph = a.geometry(window_p)
        a.xtool("xdotool", "mousemove", "--sync", "--window", window_p, str(pw // 2), str(ph // 2), "click", "1")
        a.xtool("xdotool", "key", "--clearmodifiers", "ctrl+End")
        a.xtool("xdotool", "mousemove", "0", "0")
        type_keys(screen_a, warmup, 0.6)
        settle([writer_p.pid])

        def pace_only(index, sent, next_at):
            remaining = next_at - time.perf_counter()
            if remaining > 0:
                time.sleep(remaining)
        [(plain_ms, plain_idle, _)] = cpu_per_key([writer_p.pid], screen_a, keys, pace_s, pace_only)
        if args.shots:
            a.shot(os.path.join(args.shots, "plain-a.png"))
        stop(writer_p)
        screen_a.close()
        screen_b.close()

        ordered = sorted(latencies)
        if not ordered:
            raise SystemExit("no key of A showed in B's window")
        p95 = ordered[min(len(ordered) - 1, int(round(0.95 * len(ordered))) - 1)] if ordered else float("nan")
        print(f"document: {len(text)} characters; {len(keys)} keys, {args.pace:.0f} ms apart, typed at its end")
        print(f"(a) key in A to the first pixel change in B: median {statistics.median(ordered):.1f} ms, "
              f"p95 {p95:.1f} ms, min {ordered[0]:.1f}, max {ordered[-1]:.1f} "
              f"({len(ordered)} seen, {missed} not seen within {args.give_up:.0f} s); "
              f"slowest: {', '.join(f'{v:.0f}' for v in ordered[-5:])} ms")
        print(f"(b) A's main-thread CPU per key: live {live_ms:.2f} ms | plain {plain_ms:.2f} ms | "
              f"ratio {live_ms / plain_ms:.2f}x (idle {live_idle / 1e6:.2f} / {plain_idle / 1e6:.2f} ms/s)")
        print(f"    B's main-thread CPU per received key: {b_ms:.2f} ms, its idle not taken away "
              f"(idle {b_idle / 1e6:.2f} ms/s)")
    finally:
        for process in reversed(processes):
            if process is not None and process.poll() is None:
                stop(process, 10)
        if not args.keep:
            shutil.rmtree(work, ignore_errors=True)
        else:
            print(f"work folder: {work}")


if __name__ == "__main__":
    main()
