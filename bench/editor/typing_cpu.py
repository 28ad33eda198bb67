#!/usr/bin/env python3
"""Main-thread CPU per typed key in the real window, beside the reference.

Types the same characters with xdotool into the program's window (a project
whose first chapter is a long manuscript; with --split, into one of two
panes of that chapter) and into a stock QPlainTextEdit with a
QSyntaxHighlighter of three rules of its own (--reference rules: of the
editor's rules, EditorBench's richer reference),
each on its own virtual X display with a window manager, and reads the main
thread's CPU time from /proc before the typing and after it has settled
(the deferred passes after the burst included).

    bench/editor/typing_cpu.py --velto build/release/app/velto \\
        --bench build/release/bench/editor/EditorBench [--display :120] [--tracked] [--split]

Without --display the X server takes the first display number that is free.

With --alternate N it types N rounds into one pane and then two, each in a
fresh program, and gives the split ÷ one ratio of each round and medians.
With --rounds N it types N rounds into the reference and then the editor,
each in a fresh program, and gives the editor ÷ reference ratio of each
round (the machine's load drifts; a round's two runs meet the same).
--paragraphs long types into a chapter of long paragraphs (about 474
characters each, as a novelist writes) instead of the manuscript of short
blocks.
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SAMPLE = os.path.join(HERE, "..", "..", "examples", "Sample.velto")
# Prose keys: letters and spaces, a full stop now and then.
TEXT = ("the tide came in slowly and the boats rode at anchor. " * 8)


def thread_cpu_ns(pid):
    """CPU time of the process's main thread, in nanoseconds."""
    with open(f"/proc/{pid}/task/{pid}/schedstat") as f:
        return int(f.read().split()[0])


def idle_rate(pid, seconds=3.0):
    """The main thread's CPU per second while nobody types (the caret's
    blinking, timers), to take away from the typing's."""
    start = thread_cpu_ns(pid)
    time.sleep(seconds)
    return (thread_cpu_ns(pid) - start) / seconds


def xdotool(display, *args):
    return subprocess.run(["xdotool", *args], env={**os.environ, "DISPLAY": display}, check=True,
                          capture_output=True, text=True).stdout.strip()


def find_window(display, name, pid, limit=60.0):
    start = time.time()
    while time.time() - start < limit:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name", name],
                               env={**os.environ, "DISPLAY": display}, capture_output=True, text=True)
        if found.returncode == 0 and found.stdout.strip():
            return found.stdout.split()[0]
        time.sleep(0.5)
    raise SystemExit(f"no window named {name!r} appeared")


def measure(display, pid, window, click, keys, before_typing=None, after=3.0):
    """Clicks into the text, puts the caret three words into its first
    paragraph, types, and returns main-thread CPU ms per key: from the
    first key until `after` seconds past the last (the deferred passes
    after the burst included), less what the idle program uses."""
    xdotool(display, "windowactivate", "--sync", window)
    xdotool(display, "mousemove", "--window", window, str(click[0]), str(click[1]), "click", "1")
    # The same place in every window, whatever its width: three words into
    # the first paragraph of prose (after the heading and the blank line),
    # so one pane, two panes and the reference type into the same words.
    xdotool(display, "key", "ctrl+Home", "Down", "Down", "Home", "ctrl+Right", "ctrl+Right", "ctrl+Right")
    if before_typing:
        before_typing()
    time.sleep(3)
    idle = idle_rate(pid)
    start = thread_cpu_ns(pid)
    began = time.time()
    xdotool(display, "type", "--delay", "40", keys)
    time.sleep(after)
    elapsed = time.time() - began
    return (thread_cpu_ns(pid) - start - idle * elapsed) / 1e6 / len(keys)


def start_velto(display, velto, project, private, split):
    """The program on the project, its window, and with `split` the
    chapter's second pane beside the first."""
    process = subprocess.Popen([velto, project], env=private, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    window = find_window(display, "Velto Writer", process.pid)
    time.sleep(5)  # the window's first passes over the text
    if split:
        xdotool(display, "windowactivate", "--sync", window)
        xdotool(display, "mousemove", "--window", window, "420", "385", "click", "1")
        xdotool(display, "key", "ctrl+alt+backslash")
        time.sleep(3)
    return process, window


def median(values):
    ordered = sorted(values)
    middle = len(ordered) // 2
    return ordered[middle] if len(ordered) % 2 else (ordered[middle - 1] + ordered[middle]) / 2


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--velto", required=True)
    parser.add_argument("--bench", required=True, help="EditorBench, for the document and the reference")
    parser.add_argument("--display", help="a display number of your own (default: the first free one)")
    parser.add_argument("--units", type=int, default=199000)
    parser.add_argument("--keys", type=int, default=200)
    parser.add_argument("--tracked", action="store_true", help="type with Suggesting on")
    parser.add_argument("--split", action="store_true", help="type in the left of two panes of the chapter")
    parser.add_argument("--alternate", type=int, default=0, metavar="N",
                        help="N rounds of one pane then two panes, each in a fresh program, and the "
                             "split ÷ one ratio of each round with their medians")
    parser.add_argument("--rounds", type=int, default=1, metavar="N",
                        help="N rounds of the reference then the editor, each in a fresh program")
    parser.add_argument("--paragraphs", choices=["short", "long"], default="short",
                        help="the manuscript of short blocks, or a chapter of long paragraphs")
    parser.add_argument("--reference", choices=["plain", "rules"], default="plain",
                        help="the stock widget with three rules, or with the editor's rules")
    parser.add_argument("--suggesting-toggle", default="255,866",
                        help="the Editing/Suggesting switch, in window coordinates")
    args = parser.parse_args()
    keys = (TEXT * (args.keys // len(TEXT) + 1))[: args.keys]

    work = tempfile.mkdtemp(prefix="typing-cpu-")
    processes = []
    try:
        # -displayfd: the server names the number it took once it listens.
        chosen = [args.display] if args.display else ["-displayfd", "1"]
        xvfb = subprocess.Popen(["Xvfb", *chosen, "-screen", "0", "1600x1000x24"],
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        processes.append(xvfb)
        if args.display:
            time.sleep(1)
        else:
            args.display = ":" + xvfb.stdout.readline().decode().strip()
            if args.display == ":":
                raise SystemExit("Xvfb named no display")
        env = {**os.environ, "DISPLAY": args.display, "QT_QPA_PLATFORM": "xcb"}
        processes.append(subprocess.Popen(["openbox"], env=env, stdout=subprocess.DEVNULL,
                                          stderr=subprocess.DEVNULL))
        time.sleep(1)

        # The project as every run finds it: a typed run saves its keys and
        # its panes, which the next run must not start from.
        pristine = os.path.join(work, "Pristine.velto")
        shutil.copytree(SAMPLE, pristine)
        chapter = os.path.join(pristine, "Draft", "01-arrival.md")
        subprocess.run([args.bench, "1", "document", str(args.units), chapter]
                       + (["long"] if args.paragraphs == "long" else []), check=True,
                       env={**env, "QT_QPA_PLATFORM": "offscreen"}, capture_output=True)
        runs = []

        def fresh_run():
            """A copy of the project and a home folder of its own."""
            folder = os.path.join(work, f"run{len(runs)}")
            project = os.path.join(folder, "Typing.velto")
            shutil.copytree(pristine, project)
            home = os.path.join(folder, "home")
            runtime = os.path.join(folder, "run")
            os.makedirs(home)
            os.makedirs(runtime, mode=0o700)
            runs.append(folder)
            return project, {**env, "HOME": home, "XDG_CONFIG_HOME": os.path.join(home, ".config"),
                             "XDG_DATA_HOME": os.path.join(home, ".local", "share"), "XDG_RUNTIME_DIR": runtime}

        def typed_in_reference():
            _, private = fresh_run()
            kind = "plain-window" if args.reference == "plain" else "reference-window"
            reference = subprocess.Popen([args.bench, "1", kind, chapter], env=private,
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            processes.append(reference)
            window = find_window(args.display, "Reference Editor", reference.pid)
            ms = measure(args.display, reference.pid, window, (200, 60), keys)
            reference.terminate()
            reference.wait()
            return ms

        ref_ms = typed_in_reference()

        def typed_in(split):
            project, private = fresh_run()
            velto, window = start_velto(args.display, args.velto, project, private, split)
            processes.append(velto)
            toggle = None
            if args.tracked:
                x, y = (int(v) for v in args.suggesting_toggle.split(","))
                toggle = lambda: xdotool(args.display, "mousemove", "--window", window, str(x), str(y), "click", "1")
            ms = measure(args.display, velto.pid, window, (420, 385), keys, toggle)
            shot = os.path.join(work, "window-split.png" if split else "window.png")
            subprocess.run(["import", "-window", "root", shot], env=env, capture_output=True)
            # Quitting saves the chapter: on a busy machine that can take a while.
            velto.terminate()
            try:
                velto.wait(timeout=120)
            except subprocess.TimeoutExpired:
                velto.kill()
                velto.wait()
            return ms, shot

        mode = "Suggesting" if args.tracked else "Editing"
        shape = "long paragraphs" if args.paragraphs == "long" else "short blocks"
        if args.rounds > 1:
            # The reference and the editor in turn, each round beside the
            # other's run of the same round.
            refs, ours, ratios = [ref_ms], [], []
            for round_ in range(args.rounds):
                if round_:
                    refs.append(typed_in_reference())
                ours_ms, shot = typed_in(args.split)
                ours.append(ours_ms)
                ratios.append(ours_ms / refs[-1])
                print(f"round {round_ + 1}: reference {refs[-1]:.2f} ms | editor {ours_ms:.2f} ms | "
                      f"ratio {ratios[-1]:.2f}x", flush=True)
            mode += ", split" if args.split else ""
            print(f"typing {len(keys)} keys into {args.units} units of {shape} ({mode}), {args.rounds} rounds: "
                  f"main-thread CPU per key, medians: reference {median(refs):.2f} ms | editor {median(ours):.2f} ms | "
                  f"ratio per round {' '.join(f'{r:.2f}x' for r in ratios)} (median {median(ratios):.2f}x, "
                  f"highest {max(ratios):.2f}x)")
            print(f"the window after typing: {shot}")
            return
        if args.alternate > 0:
            # The same typing, one pane and two panes in turn: the machine's
            # load drifts, the ratio of a round's two runs much less.
            ones, splits, ratios = [], [], []
            for round_ in range(args.alternate):
                one_ms, _ = typed_in(False)
                split_ms, shot = typed_in(True)
                ones.append(one_ms)
                splits.append(split_ms)
                ratios.append(split_ms / one_ms)
                print(f"round {round_ + 1}: one pane {one_ms:.2f} ms | split {split_ms:.2f} ms | "
                      f"split ÷ one {split_ms / one_ms:.2f}x", flush=True)
            print(f"typing {len(keys)} keys into {args.units} units ({mode}): main-thread CPU per key, "
                  f"medians of {args.alternate}: reference {ref_ms:.2f} ms | one pane {median(ones):.2f} ms | "
                  f"split {median(splits):.2f} ms | split ÷ one {median(splits) / median(ones):.2f}x "
                  f"(median of the rounds' ratios {median(ratios):.2f}x) | one ÷ reference "
                  f"{median(ones) / ref_ms:.2f}x")
            print(f"the window after typing in two panes: {shot}")
            return
        ours_ms, shot = typed_in(args.split)
        mode += ", split" if args.split else ""
        print(f"typing {len(keys)} keys into {args.units} units of {shape} ({mode}): main-thread CPU per key "
              f"reference {ref_ms:.2f} ms | editor {ours_ms:.2f} ms | ratio {ours_ms / ref_ms:.2f}x")
        print(f"the window after typing: {shot}")
    finally:
        for process in reversed(processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()


if __name__ == "__main__":
    main()
