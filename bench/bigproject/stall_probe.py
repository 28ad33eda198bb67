#!/usr/bin/env python3
"""How long the program's main thread leaves its window without an answer.

The probe sends the window the window manager's ping (_NET_WM_PING) over and
over, one at a time, and times each answer: Qt answers on its main thread,
so an answer that comes late is a stall a writer feels as a frozen window.
Used alone it watches a window for a while (run an action meanwhile, by hand
or with xdotool):

  stall_probe.py --display :25 --window 0x400012 --seconds 10 [--during 'xdotool ...']

and prints the longest stall and every one over 50 ms. launch_bench.py and
window_bench.py use the same Probe class.
"""

import argparse
import ctypes
import select
import shlex
import subprocess
import sys
import time

CLIENT_MESSAGE = 33
STRUCTURE_NOTIFY_MASK = 1 << 17
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
NO_EVENT_MASK = 0


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xclient", XClientMessageEvent), ("pad", ctypes.c_long * 24)]


class Probe:
    """Pings one window of a display and times the answers."""

    def __init__(self, display):
        x = ctypes.cdll.LoadLibrary("libX11.so.6")
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XInternAtom.restype = ctypes.c_ulong
        x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                 ctypes.POINTER(XEvent)]
        x.XPending.argtypes = [ctypes.c_void_p]
        x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
        x.XConnectionNumber.argtypes = [ctypes.c_void_p]
        x.XFlush.argtypes = [ctypes.c_void_p]
        self.x = x
        self.display = x.XOpenDisplay(display.encode())
        if not self.display:
            raise RuntimeError("cannot open display " + display)
        self.root = x.XDefaultRootWindow(self.display)
        self.protocols = x.XInternAtom(self.display, b"WM_PROTOCOLS", 0)
        self.ping = x.XInternAtom(self.display, b"_NET_WM_PING", 0)
        # Qt answers to the root with the structure-notify mask.
        x.XSelectInput(self.display, self.root, STRUCTURE_NOTIFY_MASK | SUBSTRUCTURE_NOTIFY_MASK)
        x.XFlush(self.display)
        self.fd = x.XConnectionNumber(self.display)
        self.serial = 1

    def round_trip(self, window, timeout=60.0):
        """Seconds until the window answers one ping, or None."""
        self.serial += 1
        event = XEvent()
        event.xclient.type = CLIENT_MESSAGE
        event.xclient.window = window
        event.xclient.message_type = self.protocols
        event.xclient.format = 32
        event.xclient.data[0] = self.ping
        event.xclient.data[1] = self.serial
        event.xclient.data[2] = window
        start = time.monotonic()
        self.x.XSendEvent(self.display, window, 0, NO_EVENT_MASK, ctypes.byref(event))
        self.x.XFlush(self.display)
        deadline = start + timeout
        answer = XEvent()
        while time.monotonic() < deadline:
            while self.x.XPending(self.display):
                self.x.XNextEvent(self.display, ctypes.byref(answer))
                if (answer.type == CLIENT_MESSAGE and answer.xclient.data[0] == self.ping
                        and answer.xclient.data[1] == self.serial):
                    return time.monotonic() - start
            select.select([self.fd], [], [], 0.002)
        return None

    def watch(self, window, seconds, gap=0.005):
        """The answer times of pings sent one after the other for `seconds`."""
        times = []
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            answered = self.round_trip(window, timeout=max(1.0, end - time.monotonic() + 30))
            if answered is None:
                times.append(float("inf"))
                break
            times.append(answered)
            time.sleep(gap)
        return times


def summary(times):
    stalls = [t for t in times if t > 0.05]
    return "longest stall %.0f ms over %d pings; over 50 ms: %s; over 100 ms: %d" % (
        max(times) * 1000 if times else 0, len(times),
        ", ".join("%.0f" % (t * 1000) for t in stalls[:20]) or "none", len([t for t in times if t > 0.1]))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--display", required=True)
    parser.add_argument("--window", required=True, help="the window id (decimal or 0x hex)")
    parser.add_argument("--seconds", type=float, default=5)
    parser.add_argument("--during", help="a command run while the probe watches")
    args = parser.parse_args()
    probe = Probe(args.display)
    window = int(args.window, 0)
    action = subprocess.Popen(shlex.split(args.during)) if args.during else None
    times = probe.watch(window, args.seconds)
    if action:
        action.wait()
    print(summary(times))
    return 0


if __name__ == "__main__":
    sys.exit(main())
