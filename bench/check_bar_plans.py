#!/usr/bin/env python3
"""Checks the bar plans that `plan_bench --csv DIR` wrote against their project
files, without the engine: every part row cut exactly as often as it is
demanded (or the shortfall listed), no stock row used more often than it has
bars, every bar's length that of its stock row, every piece as long as its part
row, pieces in order along the bar, each within the bar, and square joints at
least one kerf apart.

usage: check_bar_plans.py CSV_DIR PROJECT_FILE_OR_FOLDER...
Exit status 1 when any plan breaks a rule or a plan file is missing."""

import csv
import os
import sys
import xml.etree.ElementTree as ET
from collections import Counter, defaultdict

EPS = 1e-6


def rows_of(root, section):
    rows = []
    for row in root.findall(f"./{section}/row"):
        if row.findtext("use_it", "1").strip() != "1":
            rows.append(None)
            continue
        rows.append(
            {
                "length": float(row.findtext("length", "0")),
                "quantity": int(row.findtext("quantity", "0")),
                "angle_1": float(row.findtext("angle_1", "90")),
                "angle_2": float(row.findtext("angle_2", "90")),
            }
        )
    return rows


def check(project, plan):
    root = ET.parse(project).getroot()
    parts = rows_of(root, "parts")
    stock = rows_of(root, "stock")
    kerf = float(root.findtext("./technical_parameters/linear/cutter_thickness", "0"))
    faults = []
    bars = defaultdict(list)
    bar_stock = {}
    with open(plan, newline="") as f:
        for line in csv.DictReader(f):
            b = int(line["bar"])
            bar_stock[b] = (int(line["stock_row"]), float(line["bar_length"]))
            if line["part_row"] != "":
                bars[b].append(line)
    used = Counter(row for row, _ in bar_stock.values())
    for row, n in used.items():
        if row < 0 or row >= len(stock) or stock[row] is None:
            faults.append(f"a bar of unknown stock row {row}")
        elif n > stock[row]["quantity"]:
            faults.append(f"stock row {row}: {n} bars cut, {stock[row]['quantity']} in stock")
    cut = Counter()
    for b, (row, length) in sorted(bar_stock.items()):
        if 0 <= row < len(stock) and stock[row] is not None and abs(length - stock[row]["length"]) > EPS:
            faults.append(f"bar {b}: length {length}, its stock row {stock[row]['length']}")
        previous = None
        for piece in bars[b]:
            part = int(piece["part_row"])
            start, end = float(piece["start"]), float(piece["end"])
            a1, a2 = float(piece["angle_1"]), float(piece["angle_2"])
            cut[part] += 1
            if part < 0 or part >= len(parts) or parts[part] is None:
                faults.append(f"bar {b}: a piece of unknown part row {part}")
                continue
            if abs(float(piece["piece_length"]) - parts[part]["length"]) > EPS:
                faults.append(f"bar {b}: part row {part} cut {piece['piece_length']} long")
            if abs(end - start - parts[part]["length"]) > EPS:
                faults.append(f"bar {b}: part row {part} lies {start}..{end}")
            if start < -EPS or end > length + EPS:
                faults.append(f"bar {b}: part row {part} at {start}..{end} outside the bar of {length}")
            if previous is not None:
                p_end, p_a2 = previous
                square = abs(p_a2 - 90) < EPS and abs(a1 - 90) < EPS
                if square and start < p_end + kerf - EPS:
                    faults.append(f"bar {b}: part row {part} at {start} within a kerf of the piece before")
            previous = (end, a2)
    for row, part in enumerate(parts):
        if part is None:
            continue
        if cut[row] > part["quantity"]:
            faults.append(f"part row {row}: {cut[row]} cut, {part['quantity']} demanded")
    short = sum(max(0, p["quantity"] - cut[i]) for i, p in enumerate(parts) if p is not None)
    return faults, short


def project_files(paths):
    for path in paths:
        if os.path.isdir(path):
            for folder, _, names in sorted(os.walk(path)):
                for name in sorted(names):
                    if name.endswith(".xml"):
                        yield os.path.join(folder, name)
        else:
            yield path


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    failures = checked = unplaced = 0
    for project in project_files(argv[2:]):
        plan = os.path.join(argv[1], os.path.basename(project)[: -len(".xml")] + ".csv")
        if not os.path.exists(plan):
            print(f"{project}: no plan {plan}")
            failures += 1
            continue
        faults, short = check(project, plan)
        checked += 1
        unplaced += short
        for fault in faults:
            print(f"{project}: {fault}")
        failures += 1 if faults else 0
    print(f"# {checked} plans checked, {failures} with faults, {unplaced} pieces not cut")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
