#!/usr/bin/env python3
"""Keystroke to a new preview page, as the writer sees it in the running
window: the time from a key typed into the editor until the preview's page
area on screen changes, beside pandoc alone on the same document.

Starts the program on a private Xvfb display (with openbox when installed)
under a scratch home, on a copy of the sample project whose first scene is
made 10,000 words long, opens the preview beside it, and types one key at a
time at the start of the scene, where the page shows it. The page
area is read straight from the X server (XGetImage) every few
milliseconds. Run as root, it sets QTWEBENGINE_DISABLE_SANDBOX=1 so the web
engine starts.

  keystroke_page_bench.py --velto build/bench/app/velto [--keys 10]
"""

import argparse
import ctypes
import hashlib
import json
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

SAMPLE = os.path.join(HERE, "..", "..", "examples", "Sample.velto")
ZPIXMAP = 2
WORDS = "the ferry left Orla on quay with two suitcases and box of seed packets she had not meant to bring".split()


class Screen:
    """Reads a rectangle of the root window."""

    def __init__(self, display):
        x = ctypes.cdll.LoadLibrary("libX11.so.6")
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XGetImage.restype = ctypes.c_void_p
        x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        x.XDestroyImage.argtypes = [ctypes.c_void_p]
        self.x = x
        self.display = x.XOpenDisplay(display.encode())
        self.root = x.XDefaultRootWindow(self.display)

    def digest(self, left, top, width, height):
        image = self.x.XGetImage(self.display, self.root, left, top, width, height, 0xFFFFFFFF, ZPIXMAP)
        if not image:
            return None
        # XImage: width, height, xoffset, format, data pointer, ...; the data
        # is bytes_per_line * height bytes.
        fields = ctypes.cast(image, ctypes.POINTER(ctypes.c_int))
        data = ctypes.cast(image, ctypes.POINTER(ctypes.c_void_p))[2]
        bytes_per_line = fields[11]
        digest = hashlib.blake2b(ctypes.string_at(data, bytes_per_line * height), digest_size=16).digest()
        # XDestroyImage is a macro over the image's own destroy function.
        destroy = ctypes.cast(image, ctypes.POINTER(ctypes.c_void_p))[12]
        ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p)(destroy)(image)
        return digest


def long_scene(project):
    """Makes the first scene of the sample 10,000 words long; its file."""
    manifest = json.load(open(os.path.join(project, "velto.json")))

    def first_document(items):
        for item in items:
            if not item.get("isFolder") and item.get("fileName"):
                return item
            found = first_document(item.get("children", []))
            if found:
                return found
        return None

    item = first_document(manifest.get("items") or manifest.get("binder") or [])
    path = os.path.join(project, item["fileName"])
    paragraphs = []
    count = 0
    for paragraph in range(100):
        if paragraph % 10 == 0:
            paragraphs.append("## Part %d" % (paragraph // 10 + 1))
        words = []
        for w in range(100):
            word = WORDS[count % len(WORDS)]
            words.append("*%s*" % word if w == 50 else word)
            count += 1
        paragraphs.append(" ".join(words))
    text = "\n\n".join(paragraphs) + "\n"
    with open(path, "w") as f:
        f.write(text)
    # The program renames the file after its title on opening: pandoc reads a copy.
    copy = os.path.join(os.path.dirname(project), "scene.md")
    with open(copy, "w") as f:
        f.write(text)
    return copy


def settle(screen, area, quiet=1.0, limit=20):
    """Waits until the area has not changed for `quiet` seconds."""
    last, since, deadline = screen.digest(*area), time.monotonic(), time.monotonic() + limit
    while time.monotonic() < deadline:
        time.sleep(0.02)
        now = screen.digest(*area)
        if now != last:
            last, since = now, time.monotonic()
        elif time.monotonic() - since >= quiet:
            break
    return last


def pandoc_ms(path, runs=7):
    times = []
    for _ in range(runs):
        start = time.monotonic()
        subprocess.run(["pandoc", "-f", "markdown", "-t", "html5", path], stdout=subprocess.DEVNULL, check=True)
        times.append((time.monotonic() - start) * 1000)
    return statistics.median(times)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--velto", required=True)
    parser.add_argument("--keys", type=int, default=10)
    parser.add_argument("--shot", help="a screenshot of the window after the last key")
    args = parser.parse_args()
    if os.geteuid() == 0:
        os.environ["QTWEBENGINE_DISABLE_SANDBOX"] = "1"
    work = tempfile.mkdtemp(prefix="velto-preview-keys-")
    server, display = start_xvfb()
    manager = None
    latencies = []
    try:
        if shutil.which("openbox"):
            manager = subprocess.Popen(["openbox"], env=dict(os.environ, DISPLAY=display),
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(1)
        project = os.path.join(work, "Sample.velto")
        shutil.copytree(SAMPLE, project)
        scene = long_scene(project)
        home = os.path.join(work, "home")
        os.makedirs(home)
        session = Session(os.path.abspath(args.velto), display, home, project)
        session.launch()
        if not session.window:
            print("the program did not show its window")
            return 1
        time.sleep(4)
        session.click(700, 450)
        time.sleep(0.5)
        session.xdotool("key", "ctrl+Home")
        session.xdotool("key", "ctrl+alt+p")
        time.sleep(6)
        ox, oy = session.origin()
        # The page area of the preview: the right part of the window, below
        # its header and control bar.
        area = (ox + 900, oy + 160, 260, 560)
        screen = Screen(display)
        for n in range(args.keys):
            before = settle(screen, area)
            start = time.monotonic()
            session.xdotool("type", "x")
            changed = None
            while time.monotonic() - start < 10:
                if screen.digest(*area) != before:
                    changed = time.monotonic()
                    break
                time.sleep(0.002)
            if changed:
                latencies.append((changed - start) * 1000)
        if args.shot:
            subprocess.run(["import", "-window", "root", args.shot], env=dict(os.environ, DISPLAY=display))
        session.quit()
        reference = pandoc_ms(scene)
    finally:
        if manager:
            manager.terminate()
            manager.wait()
        server.terminate()
        server.wait()
        shutil.rmtree(work, ignore_errors=True)
    if not latencies:
        print("the preview's page never changed after a key")
        return 1
    median = statistics.median(latencies)
    print("key to a new preview page: median %.0f ms over %d keys (%s); pandoc alone on the scene %.0f ms;"
          " the goal, the 600 ms pause + 1.2x pandoc: %.0f ms" % (
              median, len(latencies), ", ".join("%.0f" % t for t in latencies), reference, 600 + 1.2 * reference))
    return 0


if __name__ == "__main__":
    sys.exit(main())
