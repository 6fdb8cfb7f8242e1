#!/usr/bin/env python3
"""Independent reader check of the plan CSV: runs the exporter, reads its file
with Python's csv module (";" as delimiter, quotes honoured) and walks the
blocks. Every row must be as wide as the header above it, and the labels,
customers and the board label must come back as the exporter's project typed
them, whatever separators, quotes and line ends they hold.

Every field of the format is closed by ";", so a line ends in an empty field;
the cut header alone has no closing ";". Widths are counted without that
closing empty field.

Usage: check_plan_csv.py <plan_csv_export program> <file>
"""
import csv
import subprocess
import sys

LABELS = {"st;rip", 'say "hi"', "two\nlines", "plain"}
CUSTOMERS = {"Jo;nes", "plain", 'a;"b"\r\nc', ""}
BOARD_LABEL = 'pa;nel "A"'


def width(row):
    return len(row) - 1 if row and row[-1] == "" else len(row)


class Reader:
    def __init__(self, rows):
        self.rows = rows
        self.at = 0
        self.failures = []

    def next(self, what):
        if self.at >= len(self.rows):
            raise ValueError(f"the file ends before {what}")
        row = self.rows[self.at]
        self.at += 1
        return row

    def table(self, caption, header_width):
        """A caption row with its count, a header and that many rows; returns the rows."""
        counted = self.next(f"the {caption} caption")
        if counted[0] != caption:
            raise ValueError(f"line {self.at}: {counted} where {caption} was due")
        header = self.next(f"the {caption} header")
        if width(header) != header_width:
            self.failures.append(f"{caption} header {header}")
        rows = [self.next(f"a {caption} row") for _ in range(int(counted[1]))]
        for row in rows:
            if width(row) != width(header):
                self.failures.append(f"{caption} row of {width(row)} fields under {width(header)}: {row}")
        if self.next(f"the end of {caption}") != []:
            self.failures.append(f"no empty line after {caption}")
        return rows


def main():
    program, path = sys.argv[1], sys.argv[2]
    subprocess.run([program, path], check=True, stdin=subprocess.DEVNULL)
    with open(path, newline="", encoding="utf-8") as f:
        rows = list(csv.reader(f, delimiter=";"))
    reader = Reader(rows)
    try:
        walk(reader, rows)
    except (ValueError, IndexError) as e:
        reader.failures.append(f"the blocks do not read: {e}")
    for failure in reader.failures:
        print("FAIL", failure)
    print(f"{len(rows)} rows")
    return 1 if reader.failures else 0


def walk(reader, rows):
    if reader.next("the version")[0] != "VERSION":
        reader.failures.append("no version line")
    sheets = int(reader.next("the sheet count")[1])
    labels, customers = set(), set()
    for k in range(1, sheets + 1):
        if reader.next("the empty line before a sheet") != []:
            reader.failures.append(f"no empty line before sheet {k}")
        if reader.next("a sheet caption")[:2] != ["Sheet", str(k)]:
            reader.failures.append(f"sheet {k} caption")
        header = reader.next("the sheet header")
        board = reader.next("the sheet row")
        if width(header) != 5 or width(board) != 5:
            reader.failures.append(f"sheet {k}: {header} over {board}")
        elif board[3] != BOARD_LABEL:
            reader.failures.append(f"sheet {k}: board label {board[3]!r}")
        for piece in reader.table("Pieces", 11):
            if width(piece) == 11:
                labels.add(piece[8])
                customers.add(piece[9])
        reader.table("Scrap", 6)
        reader.table("Cuts", 5)
    if reader.at != len(rows):
        reader.failures.append(f"{len(rows) - reader.at} rows after the last sheet")
    if labels != LABELS:
        reader.failures.append(f"labels {sorted(labels)}")
    if customers != CUSTOMERS:
        reader.failures.append(f"customers {sorted(customers)}")


if __name__ == "__main__":
    sys.exit(main())
