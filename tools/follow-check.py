#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Evidor developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The writer of tools/follow-check, run on the virtual display: starts Evidor on RUN/program,
appends a connection of today every 200 ms for SECONDS, grabs the screen half-way and at the end,
then compares the totals the window shows (the file EVIDOR_SHOWN_TOTALS names) with
`evidor-cli totals` of the final log for the same period.

Usage: follow-check.py SECONDS RUN BIN
"""
import datetime
import os
import random
import signal
import subprocess
import sys
import time


def shown(path):
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    head = dict(line.split("\t", 1) for line in lines[:5])
    return head, lines[5:]


def main():
    seconds, run, bin_dir = float(sys.argv[1]), sys.argv[2], sys.argv[3]
    program = os.path.join(run, "program")
    log = os.path.join(program, "evidor.log")
    totals = os.environ["EVIDOR_SHOWN_TOTALS"]
    evidor = subprocess.Popen([os.path.join(bin_dir, "evidor"), program], start_new_session=True,
                              stdout=open(os.path.join(run, "evidor.out"), "wb"), stderr=subprocess.STDOUT)
    try:
        for _ in range(300):
            if os.path.exists(totals) or evidor.poll() is not None:
                break
            time.sleep(0.1)
        if not os.path.exists(totals):
            print("follow-check: Evidor showed no window (see %s/evidor.out)" % run)
            return 1
        head, _ = shown(totals)
        rows_at_start = int(head["rows"])
        rng = random.Random(5)
        written = 0
        start = time.monotonic()
        grabbed = False
        while time.monotonic() - start < seconds:
            now = datetime.datetime.now()
            duration = rng.randint(10, 5400)
            line = "%s %s %s %d:%02d:%02d %d %d %d %d 33600 %d Writer %d\r\n" % (
                now.strftime("%d.%m.%Y"), now.strftime("%H:%M:%S"),
                ["Po", "Ut", "St", "Pi", "So", "Ne", "Pi"][now.weekday()], duration // 3600, duration // 60 % 60,
                duration % 60, rng.randint(100, 9000), rng.randint(1, 60), rng.randint(0, 500000),
                rng.randint(0, 5000000), rng.randint(0, 100), written + 1)
            with open(log, "ab") as f:
                f.write(line.encode("ascii"))
            written += 1
            if not grabbed and time.monotonic() - start >= seconds / 2:
                grabbed = True
                subprocess.run([os.path.join(bin_dir, "evidor-screengrab"), os.path.join(run, "midway.png")],
                               check=False)
                mid, _ = shown(totals)
                print("follow-check: half-way, %d connections written, the window lists %s rows (%s at the start)"
                      % (written, mid["rows"], rows_at_start))
            time.sleep(0.2)
        time.sleep(3)
        subprocess.run([os.path.join(bin_dir, "evidor-screengrab"), os.path.join(run, "end.png")], check=False)
        if evidor.poll() is not None:
            print("follow-check: Evidor ended with %d" % evidor.returncode)
            return 1
        head, panel = shown(totals)
        cli = subprocess.run([os.path.join(bin_dir, "evidor-cli"), "totals", "--dir", head["folder"], "--month",
                              head["month"], "--year", head["year"]], capture_output=True, text=True, check=True)
        # The estimate moves with the clock, so only the panel's own lines are compared.
        expected = [line for line in cli.stdout.splitlines() if not line.startswith("Odhad")]
        size = os.path.getsize(log)
        print("follow-check: %d connections appended in %.0f s; the window lists %s rows (%d at the start) and had "
              "read %s of %d bytes" % (written, seconds, head["rows"], rows_at_start, head["bytes"], size))
        for a, b in zip(panel, expected):
            print("  window %-40s cli %s" % (a.replace("\t", " "), b.replace("\t", " ")))
        if panel != expected or int(head["bytes"]) != size:
            print("follow-check: FAILED: the window's totals are not evidor-cli's on the final log")
            return 1
        print("follow-check: the window's totals are evidor-cli totals of the final log")
        return 0
    finally:
        if evidor.poll() is None:
            os.killpg(evidor.pid, signal.SIGTERM)
            evidor.wait(timeout=20)


if __name__ == "__main__":
    sys.exit(main())
