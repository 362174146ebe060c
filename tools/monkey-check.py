#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Evidor developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads back what a monkey run left in a program directory, independently of Evidor's own
readers: every tariff file, sviatky.dat and the settings hive must read without error, and the
connection log must be byte for byte what it was, or what the run's appender wrote to it
(--written). Only what the run wrote is read: files that differ from the untouched copy the run
started from.

With --totals SHOWN --cli EVIDOR_CLI it also compares the totals the window showed last (the file
EVIDOR_SHOWN_TOTALS named: the folder, the period, the bytes of the log it had read, then the
panel's lines) with `evidor-cli totals` of the same folder and period on the final log: the window
must have read the whole log, and show what the command line computes from it.

Prints one line per problem; exits 1 on any.

Usage: monkey-check.py PROGRAM_DIR PRISTINE_DIR HIVE_FILE [--written LOG] [--totals SHOWN --cli EVIDOR_CLI]
"""
import datetime
import os
import re
import subprocess
import sys

problems = []


def tariff_problem(data):
    """What keeps a tariff from reading back as written, or None. The description runs to the
    first 0xFF; each band record is a marker (0xFF a working-day band, 0xFE the weekend band) and
    ten data bytes; the meter counts the bands as the 0xFF bytes plus one, so a well-formed file
    has working-day bands followed by exactly one weekend band, which ends the file."""
    first = data.find(b"\xff")
    if first < 0:
        return "no band at all"
    try:
        data[:first].decode("cp1250")
    except UnicodeDecodeError:
        return "a description Windows-1250 cannot read"
    pos = first
    working = 0
    weekend = 0
    while pos < len(data):
        marker = data[pos]
        record = data[pos + 1:pos + 11]
        if len(record) < 10:
            return "a band record cut short at byte %d" % pos
        if marker not in (0xFF, 0xFE):
            return "an unknown band marker 0x%02X at byte %d" % (marker, pos)
        if any(b >= 128 for b in record):
            return "a band value of 128 or more at byte %d" % pos
        h1, m1, s1, h2, m2, s2 = record[:6]
        if h1 > 23 or h2 > 23 or max(m1, s1, m2, s2) > 59:
            return "a band time out of range at byte %d" % pos
        if record[7] > 59:
            return "an impulse length with 60 seconds or more at byte %d" % pos
        if record[9] > 99:
            return "an impulse price with 100 hundredths or more at byte %d" % pos
        if marker == 0xFE:
            weekend += 1
            if pos + 11 != len(data):
                return "bytes after the weekend band"
        else:
            working += 1
        pos += 11
    if weekend != 1:
        return "no weekend band"
    if working < 1:
        return "no working-day band"
    if working + weekend > 30:
        return "%d bands, more than 30" % (working + weekend)
    return None


def sviatky_problem(data):
    try:
        text = data.decode("cp1250")
    except UnicodeDecodeError:
        return "not Windows-1250 text"
    for n, line in enumerate(text.splitlines(), 1):
        if not line.strip():
            continue
        m = re.match(r"^(\d\d)\.(\d\d)\.(\d{4})   (.*)$", line)
        if not m:
            return "line %d is not 'dd.mm.yyyy   name': %r" % (n, line)
        try:
            datetime.date(int(m.group(3)), int(m.group(2)), int(m.group(1)))
        except ValueError:
            return "line %d holds no real date: %r" % (n, line)
    return None


def hive_problem(data):
    try:
        text = data.decode("utf-16") if data[:2] in (b"\xff\xfe", b"\xfe\xff") else data.decode("utf-8")
    except UnicodeDecodeError:
        return "neither UTF-16 nor UTF-8 text"
    lines = text.splitlines()
    if not lines or lines[0].strip() not in ("Windows Registry Editor Version 5.00", "REGEDIT4"):
        return "no registry file header"
    joined = []
    for line in lines[1:]:
        if joined and joined[-1].endswith("\\"):
            joined[-1] = joined[-1][:-1] + line.lstrip()
        else:
            joined.append(line)
    for n, line in enumerate(joined, 2):
        if not line.strip() or line.startswith(";"):
            continue
        if re.match(r"^\[-?[^\[\]]+\]$", line):
            continue
        if re.match(r'^(@|"(?:[^"\\]|\\.)*")=(-|"(?:[^"\\]|\\.)*"|dword:[0-9a-fA-F]{8}|hex(\([0-9a-fA-F]+\))?:[0-9a-fA-F,]*)$', line):
            continue
        return "line %r is neither a key nor a value" % line
    return None


def read(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except OSError:
        return None


def totals_problems(shown_path, cli):
    """The window's last totals against evidor-cli's on the final log."""
    try:
        with open(shown_path, encoding="utf-8") as f:
            lines = f.read().splitlines()
    except OSError:
        return ["the window never wrote its totals (%s)" % shown_path]
    head = dict(line.split("\t", 1) for line in lines[:5] if "\t" in line)
    panel = lines[5:]
    try:
        folder, month, year, read = head["folder"], head["month"], head["year"], int(head["bytes"])
    except (KeyError, ValueError):
        return ["the window's totals file has no head: %r" % lines[:5]]
    problems_here = []
    log = os.path.join(folder, "evidor.log")
    size = os.path.getsize(log) if os.path.isfile(log) else 0
    if read != size:
        problems_here.append("the window had read %d bytes of %s, which holds %d" % (read, log, size))
    out = subprocess.run([cli, "totals", "--dir", folder, "--month", month, "--year", year],
                         capture_output=True, text=True)
    # The estimate moves with the clock, so only the panel's own lines are compared.
    expected = [line for line in out.stdout.splitlines() if not line.startswith("Odhad")]
    if out.returncode != 0:
        problems_here.append("evidor-cli totals failed (%d): %s" % (out.returncode, out.stderr.strip()))
    elif panel != expected:
        problems_here.append("the window's totals %r differ from evidor-cli totals %r (folder %s, month %s, year %s)"
                             % (panel, expected, folder, month, year))
    return problems_here


def main():
    args = sys.argv[1:]
    options = {}
    for name in ("--written", "--totals", "--cli"):
        if name in args:
            i = args.index(name)
            options[name] = args[i + 1]
            del args[i:i + 2]
    program_dir, pristine_dir, hive = args[:3]
    written = read(options["--written"]) if "--written" in options else None
    for name in sorted(os.listdir(program_dir)):
        path = os.path.join(program_dir, name)
        if not os.path.isfile(path):
            continue
        data = read(path)
        if data is None:
            problems.append("%s cannot be read" % name)
            continue
        if name == "evidor.log" and written is not None:
            if data != written:
                problems.append("evidor.log is not what the appender wrote to it")
            continue
        if data == read(os.path.join(pristine_dir, name)):
            continue
        if name.lower().endswith(".tfa"):
            why = tariff_problem(data)
            if why:
                problems.append("tariff %s: %s" % (name, why))
        elif name == "sviatky.dat":
            why = sviatky_problem(data)
            if why:
                problems.append("sviatky.dat: %s" % why)
        elif name == "evidor.log":
            problems.append("evidor.log was changed")
    if not os.path.exists(os.path.join(program_dir, "evidor.log")):
        problems.append("evidor.log is gone")
    if os.path.exists(hive):
        with open(hive, "rb") as f:
            why = hive_problem(f.read())
        if why:
            problems.append("hive %s: %s" % (hive, why))
    if "--totals" in options:
        problems.extend(totals_problems(options["--totals"], options["--cli"]))
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
