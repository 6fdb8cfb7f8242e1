#!/usr/bin/env python3
"""Independent reader check of the DXF export of cut bars on real plans: runs
the exporter, which plans mitred bar parts through the run controller (the
bar engine nests their ends) and lists where the engine laid each piece; opens
every file with ezdxf, turns each piece's outline into a shapely polygon and
checks that

- every outline spans exactly its piece's extent along the bar as the engine
  laid it (from its start to its start plus its length, long point to long
  point, after the bar's left trim) and the bar's height;
- no two outlines overlap, and every outline lies inside the bar's trims;
- each bar is drawn whole, trims included, from x = 0;
- the plans really nest: some neighbours' extents overlap.

Usage: check_dxf_bars.py <dxf_bar_plans_export program> <output folder>
Exits 77 (skipped) only when ezdxf or shapely is not installed.
"""
import os
import shutil
import subprocess
import sys

try:
    import ezdxf
    from shapely.geometry import Polygon, box
except ImportError as missing:
    print(f"{missing.name} is not installed (Debian: python3-ezdxf, python3-shapely)")
    sys.exit(77)

EPS = 1e-6
CASES = ["parallel_45_135", "parallel_135_45", "trapezoids_45_45", "mixed_angles", "trimmed"]
# The cases whose ends must nest somewhere.
NESTING = {"parallel_45_135", "parallel_135_45", "trapezoids_45_45", "trimmed"}


def read_list(path):
    bars = []
    with open(path) as f:
        for line in f:
            kind, *values = line.split()
            values = [float(v) for v in values]
            if kind == "bar":
                y, height, length, left, right = values
                bars.append(dict(y=y, height=height, length=length, left=left, right=right, pieces=[]))
            else:
                bars[-1]["pieces"].append(tuple(values))
    return bars


def read_dxf(path):
    doc = ezdxf.readfile(path)
    problems = []
    auditor = doc.audit()
    if auditor.has_errors:
        problems.append(f"audit errors {[str(e) for e in auditor.errors]}")
    outlines, bars = [], []
    for entity in doc.modelspace().query("LWPOLYLINE"):
        points = [(x, y) for x, y, *_ in entity.get_points("xy")]
        if not entity.closed:
            problems.append(f"open polyline {entity.dxf.handle}")
        (bars if entity.dxf.layer.upper() == "SHEETS" else outlines).append(Polygon(points))
    return outlines, bars, problems


def check_case(name, folder):
    failures = []
    plan = read_list(os.path.join(folder, name + ".txt"))
    outlines, bar_outlines, problems = read_dxf(os.path.join(folder, name + ".dxf"))
    failures += problems
    pieces = sum(len(bar["pieces"]) for bar in plan)
    if len(outlines) != pieces or len(bar_outlines) != len(plan):
        failures.append(f"{len(outlines)} outlines and {len(bar_outlines)} bars for {pieces} pieces "
                        f"on {len(plan)} bars")
        return failures, 0
    nested = 0
    for b, bar in enumerate(plan):
        y0, y1 = bar["y"], bar["y"] + bar["height"]
        drawn = [o for o in bar_outlines if abs(o.bounds[1] - y0) < EPS]
        if len(drawn) != 1 or not drawn[0].equals(box(0, y0, bar["length"], y1)):
            failures.append(f"bar {b}: not drawn whole from 0 to {bar['length']}: {drawn}")
        usable = box(bar["left"], y0, bar["length"] - bar["right"], y1)
        mine = sorted((o for o in outlines if abs(o.bounds[1] - y0) < EPS), key=lambda o: o.bounds[0])
        if len(mine) != len(bar["pieces"]):
            failures.append(f"bar {b}: {len(mine)} outlines for {len(bar['pieces'])} pieces")
            continue
        extents = sorted((bar["left"] + start, bar["left"] + start + length) for start, length in bar["pieces"])
        for k, (outline, (x0, x1)) in enumerate(zip(mine, extents)):
            minx, miny, maxx, maxy = outline.bounds
            if max(abs(minx - x0), abs(maxx - x1), abs(miny - y0), abs(maxy - y1)) > 1e-4:
                failures.append(f"bar {b} piece {k}: spans {outline.bounds}, laid at {x0}..{x1}")
            if outline.difference(usable).area > EPS:
                failures.append(f"bar {b} piece {k}: leaves the bar inside its trims")
        for k in range(len(mine)):
            for m in range(k + 1, len(mine)):
                shared = mine[k].intersection(mine[m]).area
                if shared > EPS:
                    failures.append(f"bar {b}: pieces {k} and {m} overlap by {shared:.4g}")
        nested += sum(1 for (a0, a1), (b0, b1) in zip(extents, extents[1:]) if b0 < a1 - EPS)
    return failures, nested


def main():
    program, folder = sys.argv[1], sys.argv[2]
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    subprocess.run([program, folder], check=True, stdin=subprocess.DEVNULL)
    failures = []
    for name in CASES:
        found, nested = check_case(name, folder)
        failures += [f"{name}: {f}" for f in found]
        if name in NESTING and nested == 0:
            failures.append(f"{name}: no nested ends in the plan")
        print(f"{name}: {nested} nested joints")
    for failure in failures:
        print("FAIL", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
