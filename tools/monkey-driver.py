#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Evidor developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Drives Evidor with seeded random keys, clicks, drags and wheel turns through xdotool, as a
user who never reads the manual, and watches it: a crash, a sanitizer report or a hang of more
than 10 s is a finding. Started by tools/monkey on a display of its own; Evidor is started (and
started again when the user's actions close it) with the command after "--".

Usage: monkey-driver.py SECONDS SEED REPORT_DIR -- COMMAND...
Prints "actions N" and, on a finding, "FINDING: ..." lines; exits 1 on a finding.
"""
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


def xdo(*args, check=False):
    try:
        r = subprocess.run(["xdotool", *[str(a) for a in args]], capture_output=True, text=True, timeout=5)
    except subprocess.TimeoutExpired:
        return ""
    return r.stdout


class Run:
    def __init__(self, seconds, seed, report_dir, command):
        self.rng = random.Random(seed)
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

    def run(self):
        self.start()
        while time.monotonic() < self.deadline:
            if not self.watch():
                break
            self.act()
        else:
            self.watch()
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
    seconds, seed, report_dir = sys.argv[1:sep]
    return Run(float(seconds), int(seed), report_dir, sys.argv[sep + 1:]).run()


if __name__ == "__main__":
    sys.exit(main())
