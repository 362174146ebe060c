#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Evidor developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Drives Evidor with seeded random keys, clicks, drags and wheel turns through xdotool, as a
user who never reads the manual, and watches it: a crash, a sanitizer report or a hang of more
than 10 s is a finding. Started by tools/monkey on a display of its own; Evidor is started (and
started again when the user's actions close it) with the command after "--".

With --append LOG the driver is the meter too: while it drives the windows it appends to LOG
connections of today (valid lines, a line written in two halves some seconds apart, a damaged
line) and once replaces LOG by a copy with one more line, as a restore from a backup does. At the
end it completes what it began, writes the log's bytes as they should be to
REPORT_DIR/evidor.log.written, closes the windows
above the main window (Escape, then Enter) and waits for Evidor to show what it read; then
"settled yes" or "settled no" (a window stayed open).

Usage: monkey-driver.py SECONDS SEED REPORT_DIR [--append LOG] -- COMMAND...
Prints "actions N" and, on a finding, "FINDING: ..." lines; exits 1 on a finding.
"""
import ctypes
import ctypes.util
import datetime
import os
import random
import re
import signal
import subprocess
import sys
import time

HANG_SECONDS = 10

# Keys a user presses anywhere: the dialog keys, moving around, editing, typing, and the menus'
# accelerators (&Služby, &Export, &Tlač, &Nastavenie, &O programe, &Font).
KEYS = (["Escape"] * 6 + ["Return"] * 6 + ["KP_Enter"] * 3 + ["Tab"] * 6 + ["shift+Tab"] * 3 +
        ["space"] * 3 + ["Up", "Down", "Left", "Right"] * 3 +
        ["Page_Up", "Page_Down", "Home", "End", "BackSpace", "Delete", "ctrl+a", "ctrl+z", "F1", "F4"] +
        ["alt+s", "alt+e", "alt+t", "alt+n", "alt+o", "alt+f", "Menu"] * 2 +
        list("abcdefghijklmnopqrstuvwxyz0123456789,:"))
# Text typed into whatever has the focus: names, numbers, Slovak letters and characters the
# meter's code page lacks.
WORDS = ["Audit", "Audit.tfa", "VOĽNÝ", "Voľný", "Жук", "nova", "12", "99", "0", "235959", "0130",
         "Nový rok", "x", " ", "bmp", "a.wav", "ťažký", "€", "😀", "1.1.2001"]


class Appender:
    """The meter's part: appends today's connections to the log, seeded like the user's actions.
    Every step (about one in 0.4 s) appends one valid line, except at planned parts of the run:
    twice a line is written in two halves two steps apart, once a damaged line (a price that is
    no number) and once the file is replaced by a new one holding what was written and one line
    more."""

    INTERVAL = 0.4

    def __init__(self, path, rng, seconds):
        self.path = path
        self.rng = rng
        with open(path, "rb") as f:
            self.written = f.read()
        self.start = time.monotonic()
        self.seconds = seconds
        self.next_at = self.start + 1.0
        self.steps = 0
        # What comes once, at these parts of the run, whatever the pace of the steps.
        self.plan = [(0.2, "half"), (0.4, "damaged"), (0.5, "replace"), (0.6, "half")]
        self.rest = None  # the second half of a line, written at the next step but one
        self.rest_in = 0
        self.counts = {"lines": 0, "halves": 0, "damaged": 0, "replaced": 0}

    def line(self, price=None):
        now = datetime.datetime.now()
        seconds = self.rng.randint(5, 3 * 3600)
        sent, received = self.rng.randint(0, 2_000_000), self.rng.randint(0, 20_000_000)
        return ("%s %s %s %d:%02d:%02d %s %d %d %d %d %d Monkey %d\r\n" % (
            now.strftime("%d.%m.%Y"), now.strftime("%H:%M:%S"), ["Po", "Ut", "St", "Pi", "So", "Ne", "Pi"][now.weekday()],
            seconds // 3600, seconds // 60 % 60, seconds % 60,
            price if price is not None else str(self.rng.randint(0, 50000)), self.rng.randint(1, 400), sent,
            received, self.rng.choice([28800, 33600, 56000]), self.rng.randint(0, 100), self.steps)).encode("ascii")

    def write(self, data):
        with open(self.path, "ab") as f:
            f.write(data)
        self.written += data

    def step(self, log):
        if time.monotonic() < self.next_at:
            return
        self.next_at = time.monotonic() + self.INTERVAL
        self.steps += 1
        if self.rest is not None:
            self.rest_in -= 1
            if self.rest_in <= 0:
                self.write(self.rest)
                self.rest = None
                log("appended the second half of a line")
            return
        due = None
        if self.plan and time.monotonic() - self.start >= self.plan[0][0] * self.seconds:
            due = self.plan.pop(0)[1]
        if due == "half":
            data = self.line()
            cut = self.rng.randint(5, len(data) - 3)
            self.write(data[:cut])
            self.rest, self.rest_in = data[cut:], 2
            self.counts["halves"] += 1
            log("appended half a line")
        elif due == "damaged":
            self.write(self.line(price="12O0"))
            self.counts["damaged"] += 1
            log("appended a damaged line")
        elif due == "replace":
            data = self.written + self.line()
            tmp = self.path + ".monkey-new"
            with open(tmp, "wb") as f:
                f.write(data)
            os.chmod(tmp, 0o644)
            os.replace(tmp, self.path)
            self.written = data
            self.counts["replaced"] += 1
            log("replaced the log")
        else:
            self.write(self.line())
            self.counts["lines"] += 1

    def finish(self, written_path):
        if self.rest is not None:
            self.write(self.rest)
            self.rest = None
        with open(written_path, "wb") as f:
            f.write(self.written)


class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("l", ctypes.c_long * 5)]


class _XEvent(ctypes.Union):
    _fields_ = [("xclient", _ClientMessage), ("pad", ctypes.c_long * 24)]


def ask_to_close(window):
    """Asks a window to close as a window manager's close button does (WM_DELETE_WINDOW), for the
    dialogs that ignore Escape; there is no window manager on the virtual display."""
    try:
        x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
    except OSError:
        return
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(None)
    if not display:
        return
    event = _XEvent()
    event.xclient.type = 33  # ClientMessage
    event.xclient.window = window
    event.xclient.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.xclient.format = 32
    event.xclient.l[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    x11.XSendEvent(display, window, 0, 0, ctypes.byref(event))
    x11.XFlush(display)
    x11.XCloseDisplay(display)


def xdo(*args, check=False):
    try:
        r = subprocess.run(["xdotool", *[str(a) for a in args]], capture_output=True, text=True, timeout=5)
    except subprocess.TimeoutExpired:
        return ""
    return r.stdout


class Run:
    def __init__(self, seconds, seed, report_dir, command, append=None):
        self.rng = random.Random(seed)
        # The meter's own generator, so the user's actions stay those of the seed.
        self.appender = Appender(append, random.Random(seed + 1), seconds) if append else None
        self.deadline = time.monotonic() + seconds
        self.report_dir = report_dir
        self.command = command
        self.actions = 0
        self.findings = []
        self.trail = []
        self.proc = None
        self.busy_since = None
        self.starts = 0
        self.titles = {}

    def log(self, text):
        self.trail.append("%d %s" % (self.actions, text))
        if len(self.trail) > 400:
            self.trail = self.trail[-300:]

    def start(self):
        self.starts += 1
        out = open(os.path.join(self.report_dir, "evidor-%d.out" % self.starts), "wb")
        self.proc = subprocess.Popen(self.command, stdout=out, stderr=subprocess.STDOUT,
                                     start_new_session=True)
        self.busy_since = None
        for _ in range(100):
            if self.windows() or self.proc.poll() is not None:
                break
            time.sleep(0.2)

    def sanitizer_reports(self):
        return sorted(f for f in os.listdir(self.report_dir) if f.startswith(("asan", "ubsan")))

    def windows(self):
        if self.proc is None:
            return []
        ids = xdo("search", "--onlyvisible", "--pid", self.proc.pid).split()
        return [int(i) for i in ids]

    def geometry(self, w):
        text = xdo("getwindowgeometry", "--shell", w)
        g = dict(re.findall(r"(\w+)=(-?\d+)", text))
        try:
            return int(g["X"]), int(g["Y"]), int(g["WIDTH"]), int(g["HEIGHT"])
        except KeyError:
            return None

    def queued_bytes(self):
        """Bytes waiting unread on Evidor's sockets (its X connection): a program that keeps them
        waiting while events keep coming handles no events."""
        try:
            out = subprocess.run(["ss", "-xpn"], capture_output=True, text=True, timeout=5).stdout
        except subprocess.TimeoutExpired:
            return 0
        total = 0
        for line in out.splitlines():
            if "pid=%d," % self.proc.pid in line:
                parts = line.split()
                if len(parts) > 2 and parts[2].isdigit():
                    total += int(parts[2])
        return total

    def watch(self):
        """False when the run must stop: Evidor died or hangs."""
        code = self.proc.poll()
        if code is not None:
            if code != 0 or self.sanitizer_reports():
                self.findings.append("Evidor ended with exit code %d after %d actions" % (code, self.actions))
                return False
            self.log("Evidor closed itself; started again")
            self.start()
            return True
        if self.queued_bytes() > 0:
            now = time.monotonic()
            if self.busy_since is None:
                self.busy_since = now
            elif now - self.busy_since > HANG_SECONDS:
                self.findings.append("Evidor handled no event for %d s after %d actions" %
                                     (HANG_SECONDS, self.actions))
                return False
        else:
            self.busy_since = None
        return True

    def act(self):
        wins = self.windows()
        if not wins:
            time.sleep(0.1)
            return
        # The last window is the newest, usually the modal dialog that has the input.
        w = wins[-1] if self.rng.random() < 0.8 else self.rng.choice(wins)
        g = self.geometry(w)
        if not g or g[2] < 2 or g[3] < 2:
            return
        x0, y0, width, height = g
        if w not in self.titles:
            self.titles[w] = xdo("getwindowname", w).strip() or "(untitled)"
        r = self.rng.random()
        point = lambda: (x0 + self.rng.randrange(width), y0 + self.rng.randrange(height))
        if r < 0.35:
            key = self.rng.choice(KEYS)
            self.log("key %s" % key)
            xdo("key", "--clearmodifiers", key)
        elif r < 0.45:
            word = self.rng.choice(WORDS)
            self.log("type %r" % word)
            xdo("type", "--delay", 5, word)
        elif r < 0.55:
            # The menu bar and the top of a window, where the commands are.
            x, y = x0 + self.rng.randrange(min(width, 300)), y0 + self.rng.randrange(min(height, 30))
            self.log("click %d,%d (top)" % (x, y))
            xdo("mousemove", x, y, "click", 1)
        elif r < 0.80:
            x, y = point()
            button = self.rng.choice([1, 1, 1, 1, 3])
            repeat = self.rng.choice([1, 1, 1, 2])
            self.log("click %d,%d button %d x%d" % (x, y, button, repeat))
            xdo("mousemove", x, y, "click", "--repeat", repeat, button)
        elif r < 0.90:
            (x, y), (x2, y2) = point(), point()
            self.log("drag %d,%d -> %d,%d" % (x, y, x2, y2))
            xdo("mousemove", x, y, "mousedown", 1)
            for i in range(1, 5):
                xdo("mousemove", x + (x2 - x) * i // 4, y + (y2 - y) * i // 4)
            xdo("mouseup", 1)
        else:
            x, y = point()
            button = self.rng.choice([4, 5])
            self.log("wheel %d,%d %s" % (x, y, "up" if button == 4 else "down"))
            xdo("mousemove", x, y, "click", "--repeat", self.rng.randint(1, 5), button)
        self.actions += 1
        time.sleep(self.rng.choice([0.01, 0.03, 0.05, 0.1]))

    def settle(self):
        """Closes every window above the main window (Escape, and for a dialog that ignores it, a
        close request as a window manager sends it) and gives Evidor time to show what it read;
        whether only the main window is left. The windows left are named."""
        others, titles = [], {}
        for attempt in range(40):
            if not self.watch():
                return False
            wins = self.windows()
            # Untitled windows are popups and tool tips, which hold no update back.
            titles = {w: xdo("getwindowname", w).strip() for w in wins}
            others = [w for w in wins if titles[w] and not titles[w].startswith("Evidor pripojenia")]
            # No window at all: the main window was minimised, and follows the log all the same.
            if not others:
                time.sleep(3)
                return True
            target = others[-1] if others else None
            if target is not None and attempt % 3 == 2:
                ask_to_close(target)
            else:
                if target is not None:
                    xdo("windowfocus", target)
                xdo("key", "--clearmodifiers", "Escape")
            time.sleep(0.3)
        print("left open: %s" % ", ".join(repr(titles.get(w, "")) for w in others))
        return False

    def run(self):
        self.start()
        while time.monotonic() < self.deadline:
            if not self.watch():
                break
            if self.appender:
                self.appender.step(self.log)
            self.act()
        else:
            self.watch()
        if self.appender:
            self.appender.finish(os.path.join(self.report_dir, "evidor.log.written"))
            settled = self.settle()
            print("settled %s" % ("yes" if settled else "no"))
            print("appended %s" % ", ".join("%s %d" % kv for kv in self.appender.counts.items()))
        if self.proc.poll() is None:
            os.killpg(self.proc.pid, signal.SIGTERM)
            try:
                self.proc.wait(timeout=20)
            except subprocess.TimeoutExpired:
                os.killpg(self.proc.pid, signal.SIGKILL)
                self.proc.wait()
        for f in self.sanitizer_reports():
            self.findings.append("sanitizer report %s" % os.path.join(self.report_dir, f))
        with open(os.path.join(self.report_dir, "actions.log"), "w") as f:
            f.write("\n".join(self.trail) + "\n")
        print("actions %d" % self.actions)
        print("starts %d" % self.starts)
        print("windows %s" % ", ".join(sorted(set(self.titles.values()))))
        for finding in self.findings:
            print("FINDING: %s" % finding)
        return 1 if self.findings else 0


def main():
    sep = sys.argv.index("--")
    args = sys.argv[1:sep]
    append = None
    if "--append" in args:
        i = args.index("--append")
        append = args[i + 1]
        del args[i:i + 2]
    seconds, seed, report_dir = args
    return Run(float(seconds), int(seed), report_dir, sys.argv[sep + 1:], append).run()


if __name__ == "__main__":
    sys.exit(main())
