#!/usr/bin/env python3
"""Independent reader check of the DXF export: runs the sample exporter, then
opens every file it wrote with ezdxf, audits it, reads the units from
$INSUNITS and finds every sheet outline and piece rectangle at its place on
its layer, and every piece label as written.

Usage: check_dxf_export.py <dxf_sample_export program> <output folder>
Exits 77 (skipped) only when ezdxf is not installed.
"""
import collections
import os
import shutil
import subprocess
import sys

try:
    import ezdxf
    from ezdxf import recover
except ImportError:
    print("ezdxf is not installed (Debian: python3-ezdxf)")
    sys.exit(77)

TOLERANCE = 1e-5


def rounded(value):
    return round(value / TOLERANCE) * TOLERANCE


def box_key(layer, x1, y1, x2, y2):
    return (layer.upper(), rounded(min(x1, x2)), rounded(min(y1, y2)),
            rounded(max(x1, x2)), rounded(max(y1, y2)))


def main():
    program, folder = sys.argv[1], sys.argv[2]
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    subprocess.run([program, folder], check=True, stdin=subprocess.DEVNULL)

    units = {}
    rectangles = collections.defaultdict(collections.Counter)
    labels = collections.defaultdict(collections.Counter)
    with open(os.path.join(folder, "expected.txt"), encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if fields[0] == "units":
                units[fields[1]] = int(fields[2])
            elif fields[0] == "rect":
                rectangles[fields[1]][box_key(fields[2], *map(float, fields[3:7]))] += 1
            elif fields[0] == "text":
                labels[fields[1]][(fields[2], rounded(float(fields[3])))] += 1

    failures = []
    for name, unit in sorted(units.items()):
        doc = ezdxf.readfile(os.path.join(folder, name))
        auditor = doc.audit()
        if auditor.has_errors:
            failures.append(f"{name}: audit errors {[str(e) for e in auditor.errors]}")
        if doc.dxfversion != "AC1015":
            failures.append(f"{name}: version {doc.dxfversion}")
        if doc.header.get("$INSUNITS") != unit:
            failures.append(f"{name}: $INSUNITS {doc.header.get('$INSUNITS')}, expected {unit}")
        msp = doc.modelspace()
        found = collections.Counter()
        for polyline in msp.query("LWPOLYLINE"):
            points = list(polyline.get_points("xy"))
            xs = [p[0] for p in points]
            ys = [p[1] for p in points]
            corners = {(rounded(x), rounded(y)) for x, y in points}
            is_box = (polyline.closed and len(points) == 4 and
                      corners == {(rounded(x), rounded(y)) for x in (min(xs), max(xs)) for y in (min(ys), max(ys))})
            if not is_box:
                failures.append(f"{name}: polyline {polyline.dxf.handle} is no closed rectangle: {points}")
                continue
            found[box_key(polyline.dxf.layer, min(xs), min(ys), max(xs), max(ys))] += 1
        if found != rectangles[name]:
            missing = rectangles[name] - found
            extra = found - rectangles[name]
            failures.append(f"{name}: {sum(missing.values())} rectangles missing (e.g. {list(missing)[:3]}), "
                            f"{sum(extra.values())} unexpected (e.g. {list(extra)[:3]})")
        # The recovering loader decodes "\\U+XXXX" as AutoCAD does for AC1015 files.
        decoded, _ = recover.readfile(os.path.join(folder, name))
        texts = collections.Counter()
        for text in decoded.modelspace().query("TEXT"):
            texts[(text.dxf.text, rounded(text.dxf.insert.x))] += 1
        if labels[name] - texts:
            failures.append(f"{name}: labels not found: {list(labels[name] - texts)[:3]}")
        # Handles as the file holds them: ezdxf adds objects of its own on loading.
        with open(os.path.join(folder, name), encoding="ascii") as raw:
            lines = [line.strip() for line in raw.read().split("\n")]
        pairs = list(zip(lines[0::2], lines[1::2]))
        handles = [value for (code, value), before in zip(pairs[1:], pairs) if code in ("5", "105")
                   and before[0] != "9"]
        if len(handles) != len(set(handles)):
            failures.append(f"{name}: handles repeat")
        seed = int(doc.header.get("$HANDSEED"), 16)
        if max(int(h, 16) for h in handles) >= seed:
            failures.append(f"{name}: a handle at or above $HANDSEED {seed:X}")
        print(f"{name}: {len(msp)} entities, {sum(found.values())} rectangles, $INSUNITS {unit}")

    if sum(len(doc_rects) for doc_rects in rectangles.values()) == 0 or "large_plan.dxf" not in units:
        failures.append("the exporter listed no files")
    for failure in failures:
        print("FAIL", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
