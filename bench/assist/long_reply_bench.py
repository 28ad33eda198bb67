#!/usr/bin/env python3
"""A reply of megabytes in the chat, in the real window, beside pandoc.

Writes a chat history holding one question and a 5 MB assistant reply of
Markdown (about 65,000 blocks: paragraphs, headings, items, quotes, code)
for a copy of examples/Sample.velto, starts the program on it under a
private Xvfb display and scratch home, and opens the chat (Ctrl+Shift+I)
as a writer reopening a conversation does. Reported:

  open chat   the longest main-thread stall (window-manager pings), the
              number over 100 ms, the time from the key until the window
              has settled (its main thread at rest for half a second), and
              the memory the chat added
  scroll      the same while the chat is scrolled from the reply's start
              to its end
  SIGTERM     the time until the program has ended after SIGTERM, with the
              chat still open
  pandoc      `pandoc -f markdown -t html` on the same reply alone: the time
              an outside renderer takes to turn it into a page

  long_reply_bench.py --velto build/asan/app/velto [--megabytes 5]
"""

import argparse
import hashlib
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import uuid

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "bigproject"))
sys.path.insert(0, os.path.join(HERE, "..", "launch"))
from window_bench import Session, settled_after  # noqa: E402
from launch_bench import cpu_ms, start_xvfb  # noqa: E402

SAMPLE = os.path.join(HERE, "..", "..", "examples", "Sample.velto")
WORDS = ("the harbour keeper rowed out past the breakwater where fog lay on the water and gulls "
         "called over nets drying in a cold light while the town slept").split()


def reply_text(megabytes):
    rng = random.Random(5)
    parts, size, n = [], 0, 0
    while size < megabytes * 1024 * 1024:
        n += 1
        kind = n % 10
        words = " ".join(rng.choice(WORDS) for _ in range(rng.randint(6, 18)))
        if kind == 0:
            part = "## Section %d" % n
        elif kind in (1, 2):
            part = "- an item about **%s**" % words
        elif kind == 3:
            part = "> %s" % words
        elif kind == 4:
            part = "```\ncode line %d\n```" % n
        else:
            part = "A paragraph with `code` and *emphasis*: %s." % words
        parts.append(part)
        size += len(part) + 2
    return "\n\n".join(parts)


def write_home(home, project, reply):
    config = os.path.join(home, "config", "Velto", "Writer")
    os.makedirs(os.path.join(config, "AI Chats"), exist_ok=True)
    with open(os.path.join(config, "preferences.json"), "w") as f:
        json.dump({"aiEnabled": True, "assistantPaneMode": "chat"}, f)
    key = "aiChat:" + project
    name = hashlib.sha256(key.encode()).hexdigest()[:32] + ".json"
    messages = [{"id": str(uuid.uuid4()).upper(), "role": "user", "text": "Write it all out."},
                {"id": str(uuid.uuid4()).upper(), "role": "assistant", "text": reply}]
    with open(os.path.join(config, "AI Chats", name), "w") as f:
        json.dump({"key": key, "messages": messages}, f)


def settle(session, start, limit):
    """Seconds from `start` until the main thread last worked before resting
    half a second."""
    return settled_after(session, start, quiet=0.5, limit=limit) / 1000


def watched(session, seconds, action):
    result = {}
    probe = threading.Thread(target=lambda: result.setdefault("times", session.probe.watch(session.window, seconds)))
    probe.start()
    time.sleep(0.2)
    start = time.monotonic()
    action()
    settled = settle(session, start, limit=seconds)
    probe.join()
    return result["times"], settled


def stalls(times):
    longest = max(times) * 1000 if times else 0
    over = [t for t in times if t > 0.1]
    return "longest stall %6.0f ms, %d over 100 ms%s" % (
        longest, len(over), (" (" + " ".join("%.0f" % (t * 1000) for t in over[:12]) + ")") if over else "")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--velto", required=True)
    parser.add_argument("--megabytes", type=float, default=5)
    parser.add_argument("--seconds", type=float, default=40, help="how long each step is watched at most")
    parser.add_argument("--shots", help="a folder for a screenshot after each step")
    args = parser.parse_args()
    work = tempfile.mkdtemp(prefix="velto-longreply-")
    server, display = start_xvfb()
    manager = None
    try:
        project = os.path.realpath(os.path.join(work, "Sample.velto"))
        shutil.copytree(SAMPLE, project)
        reply = reply_text(args.megabytes)
        home = os.path.join(work, "home")
        write_home(home, project, reply)
        with open(os.path.join(work, "reply.md"), "w") as f:
            f.write(reply)
        if shutil.which("openbox"):
            manager = subprocess.Popen(["openbox"], env=dict(os.environ, DISPLAY=display),
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(1)

        def shot(name):
            if args.shots:
                subprocess.run(["import", "-window", "root", os.path.join(args.shots, name + ".png")],
                               env=dict(os.environ, DISPLAY=display), stderr=subprocess.DEVNULL)

        print("reply: %d characters, %d blocks" % (len(reply), reply.count("\n\n") + 1), flush=True)
        session = Session(os.path.abspath(args.velto), display, home, project)
        session.launch()
        time.sleep(1)
        rss = session.rss_mb()
        times, settled = watched(session, args.seconds, lambda: session.xdotool("key", "ctrl+shift+i"))
        print("open chat   %s, settled %s, memory +%.0f MB" % (
            stalls(times), "%.2f s" % settled if settled is not None else "not within %.0f s" % args.seconds,
            session.rss_mb() - rss), flush=True)
        shot("open-chat")

        def scroll():
            # The chat's list lies at the window's right; wheel up to the
            # reply's start, then down to its end.
            session.click(1050, 400)
            session.xdotool("click", "--repeat", "200", "--delay", "10", "4")
            session.xdotool("click", "--repeat", "200", "--delay", "10", "5")
        times, settled = watched(session, min(args.seconds, 20), scroll)
        print("scroll      %s, settled %s" % (stalls(times), "%.2f s" % settled if settled is not None else "-"),
              flush=True)
        shot("scroll")

        start = time.monotonic()
        session.process.send_signal(signal.SIGTERM)
        try:
            session.process.wait(60)
            print("SIGTERM     ended in %.2f s" % (time.monotonic() - start), flush=True)
        except subprocess.TimeoutExpired:
            print("SIGTERM     still running after 60 s", flush=True)
            session.process.kill()
            session.process.wait()
        session.process = None

        if shutil.which("pandoc"):
            start = time.monotonic()
            subprocess.run(["pandoc", "-f", "markdown", "-t", "html", "-o", os.devnull,
                            os.path.join(work, "reply.md")], check=True)
            print("pandoc      %.2f s to render the reply to HTML alone" % (time.monotonic() - start), flush=True)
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
