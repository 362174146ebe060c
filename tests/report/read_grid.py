#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Evidor developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads a grid back from a file we wrote, with readers independent of ours, and prints it
one row a line, cells separated by U+001F, so a test compares it with the grid cell for cell.

    read_grid.py xls FILE       every worksheet with xlrd, sheet by sheet
    read_grid.py csv FILE SEP   a CSV file (LibreOffice's conversion, or ours)
    read_grid.py html FILE      every table row of an HTML page (ours, or unrtf's)
    read_grid.py rowtext FILE   every table row of an HTML page as its number of cells and
                                all its text, for unrtf, which writes a special character
                                that begins a cell before the cell
    read_grid.py sheets FILE    the number of worksheets, then each one's first row
    read_grid.py colinfo FILE   the column widths xlrd reads (COLINFO), one line a column of
                                every worksheet: sheet, column, width in 1/256 of a digit
"""
import csv
import sys
from html.parser import HTMLParser


def emit(rows):
    out = sys.stdout
    for row in rows:
        out.write("\x1f".join(row) + "\n")


def xls_rows(path):
    import xlrd
    book = xlrd.open_workbook(path, formatting_info=True)
    for sheet in book.sheets():
        for r in range(sheet.nrows):
            yield [str(sheet.cell_value(r, c)) for c in range(sheet.ncols)]


class Tables(HTMLParser):
    """Table rows and cells. unrtf leaves out the <tr> of a row whose cells are all empty and
    writes a special character that begins a row before its <tr>: cells and text after a </tr>
    belong to the next row."""

    def __init__(self):
        super().__init__()
        self.rows = []
        self.texts = []
        self.cell = None
        self.in_row = False
        self.pending = ""

    def start_row(self):
        self.rows.append([])
        self.texts.append(self.pending)
        self.pending = ""
        self.in_row = True

    def handle_starttag(self, tag, attrs):
        if tag == "tr":
            self.start_row()
        elif tag in ("td", "th"):
            if not self.in_row:
                self.start_row()
            self.cell = ""

    def handle_endtag(self, tag):
        if tag in ("td", "th") and self.cell is not None:
            self.rows[-1].append(self.cell.strip("\r\n"))
            self.cell = None
        elif tag == "tr":
            self.in_row = False

    def handle_data(self, data):
        if self.cell is not None:
            self.cell += data
        if self.in_row:
            self.texts[-1] += data.strip("\r\n")
        elif self.rows:
            self.pending += data.strip("\r\n")


def main():
    kind, path = sys.argv[1], sys.argv[2]
    sys.stdout.reconfigure(encoding="utf-8")
    if kind == "xls":
        emit(xls_rows(path))
    elif kind == "sheets":
        import xlrd
        book = xlrd.open_workbook(path)
        print(book.nsheets)
        for sheet in book.sheets():
            print(sheet.name + "\x1f" + str(sheet.nrows) + "\x1f" + "\x1f".join(
                str(sheet.cell_value(0, c)) for c in range(sheet.ncols)))
    elif kind == "colinfo":
        import xlrd
        book = xlrd.open_workbook(path, formatting_info=True)
        for n, sheet in enumerate(book.sheets()):
            for col in sorted(sheet.colinfo_map):
                print(f"{n}\x1f{col}\x1f{sheet.colinfo_map[col].width}")
    elif kind == "csv":
        with open(path, encoding="utf-8-sig", newline="") as f:
            emit(csv.reader(f, delimiter=sys.argv[3]))
    elif kind == "html":
        parser = Tables()
        with open(path, encoding="utf-8", errors="strict") as f:
            parser.feed(f.read())
        emit(r for r in parser.rows if r)
    elif kind == "rowtext":
        parser = Tables()
        with open(path, encoding="utf-8", errors="strict") as f:
            parser.feed(f.read())
        emit([str(len(r)), t] for r, t in zip(parser.rows, parser.texts) if r)
    else:
        sys.exit("unknown kind " + kind)


main()
