#!/usr/bin/env python3
"""Independent reader check of the DXF export of true-shape sheets and cut
bars: runs the exporter, opens every file with ezdxf, audits it and finds every
outline (with its arcs), hole, circle, mitre outline and text where it must be,
on its layer and in its colour, and nothing else.

Usage: check_dxf_shapes.py <dxf_shapes_export program> <output folder>
Exits 77 (skipped) only when ezdxf is not installed.
"""
import collections
import math
import os
import shutil
import subprocess
import sys

try:
    import ezdxf
except ImportError:
    print("ezdxf is not installed (Debian: python3-ezdxf)")
    sys.exit(77)

H = 10.0  # the exporter's font height
GAP = 1.4 * H


def r(value):
    return round(value, 4) + 0.0


def polyline(layer, colour, points):
    """A closed polyline as (x, y, bulge) triples, starting anywhere."""
    return ("LWPOLYLINE", layer, colour, tuple((r(x), r(y), r(b)) for x, y, b in points))


def circle(layer, colour, x, y, radius):
    return ("CIRCLE", layer, colour, (r(x), r(y), r(radius)))


def text(content, x, y):
    # Texts carry no colour of their own and read as the layer's (256).
    return ("TEXT", "TEXTS", 256, (content, r(x), r(y), r(H)))


def rectangle(layer, x1, y1, x2, y2):
    return polyline(layer, 0, [(x1, y1, 0), (x1, y2, 0), (x2, y2, 0), (x2, y1, 0)])


def arc_sheet(d):
    """The sheet with an arc edge, its holes, title, parts and their texts, raised by d."""
    return [
        # The right side bulges by a counter-clockwise half circle: bulge tan(180/4) = 1.
        polyline("SHEETS", 0, [(0, d, 0), (200, d, 1), (200, 100 + d, 0), (0, 100 + d, 0)]),
        circle("SHEETS", 1, 60, 50 + d, 25),
        polyline("SHEETS", 1, [(120, 30 + d, 0), (160, 30 + d, 0), (160, 70 + d, 0), (120, 70 + d, 0)]),
        # The outline's box reaches y 100; the title stands 0.2 heights above it.
        text("Plate:2x", 0, 100 + 0.2 * H + d),
        polyline("PARTS", 0, [(10, 10 + d, 0), (40, 10 + d, 0), (40, 40 + d, 0), (10, 40 + d, 0)]),
        circle("PARTS", 5, 25, 25 + d, 5),
        text("P1", 10, 25 + 0.1 * H + d),
        text("C1", 10, 25 - 1.1 * H + d),
        circle("PARTS", 0, 170, 50 + d, 20),
        text("Disc", 150, 50 - 0.5 * H + d),
    ]


def round_sheet(d):
    return [circle("SHEETS", 0, 100, 100 + d, 100), text("Round:1x", 0, 200 + 0.2 * H + d)]


def rectangular_sheet(d):
    """The 1000 x 500 fixture sheet "Oak 18" of quantity 2 with its two pieces."""
    return [
        rectangle("SHEETS", 0, 500 + d, 1000, d),
        text("1000x500:Oak 18:2x", 0, 500 + 0.2 * H + d),
        rectangle("PARTS", 0, d, 600, 300 + d),
        text("600x300", 0, 150 - 0.5 * H + d),
        rectangle("PARTS", 0, 300 + d, 600, 500 + d),
        text("600x200", 0, 400 - 0.5 * H + d),
    ]


def bars():
    second = 40 + GAP
    return [
        rectangle("SHEETS", 0, 40, 3000, 0),
        text("3000x40:Bar:2x", 0, 40 + 0.2 * H),
        # Square at the left end, 45 degrees at the right: the top is 40 shorter.
        polyline("PARTS", 0, [(0, 0, 0), (1000, 0, 0), (960, 40, 0), (0, 40, 0)]),
        text("1000", 0, 20 + 0.1 * H),
        text("B1", 0, 20 - 1.1 * H),
        # 45 degrees at the left, 135 at the right: a parallelogram leaning
        # right, 500 from long point to long point.
        polyline("PARTS", 0, [(1005, 0, 0), (1465, 0, 0), (1505, 40, 0), (1045, 40, 0)]),
        text("500", 1005, 20 + 0.1 * H),
        text("B2", 1005, 20 - 1.1 * H),
        # Without a width the bar is one font height high.
        rectangle("SHEETS", 0, second + H, 2000, second),
        text("2000x0:1x", 0, second + H + 0.2 * H),
    ]


def normalised(entity):
    """Polylines compared whatever vertex they start at."""
    kind, layer, colour, data = entity
    if kind != "LWPOLYLINE":
        return entity
    rotations = [data[i:] + data[:i] for i in range(len(data))]
    return (kind, layer, colour, min(rotations))


def extents(doc):
    """Width and height of the extents, from the active viewport the writer
    scales to them: 1.2 times their height, their width over their height."""
    vport = doc.viewports.get("*Active")
    vport = vport[0] if isinstance(vport, list) else vport
    height = vport.dxf.height / 1.2
    return (vport.dxf.aspect_ratio * height, height)


def read(path):
    doc = ezdxf.readfile(path)
    found = collections.Counter()
    problems = []
    auditor = doc.audit()
    if auditor.has_errors:
        problems.append(f"audit errors {[str(e) for e in auditor.errors]}")
    if doc.dxfversion != "AC1015":
        problems.append(f"version {doc.dxfversion}")
    for entity in doc.modelspace():
        kind = entity.dxftype()
        layer = entity.dxf.layer.upper()
        colour = entity.dxf.get("color", 256)
        if kind == "LWPOLYLINE":
            if not entity.closed:
                problems.append(f"open polyline {entity.dxf.handle}")
            data = tuple((r(x), r(y), r(b)) for x, y, b in entity.get_points("xyb"))
        elif kind == "CIRCLE":
            data = (r(entity.dxf.center.x), r(entity.dxf.center.y), r(entity.dxf.radius))
        elif kind == "TEXT":
            data = (entity.dxf.text, r(entity.dxf.insert.x), r(entity.dxf.insert.y), r(entity.dxf.height))
        else:
            problems.append(f"unexpected {kind}")
            continue
        found[normalised((kind, layer, colour, data))] += 1
    return found, problems, extents(doc)


def main():
    program, folder = sys.argv[1], sys.argv[2]
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    subprocess.run([program, folder], check=True, stdin=subprocess.DEVNULL)

    below_round = 100 + GAP
    # Entities, and the extents' width and height: the arc sheet's box reaches
    # x 250 through its bulge; a stack reaches the top of its last gap.
    files = {
        "true_shape_one.dxf": (arc_sheet(0), (250, 100)),
        "true_shape_all.dxf": (arc_sheet(0) + round_sheet(below_round), (250, below_round + 200 + GAP)),
        "true_shape_then_rectangular.dxf": (arc_sheet(0) + rectangular_sheet(below_round),
                                            (1000, below_round + 500 + GAP)),
        "bars.dxf": (bars(), (3000, 40 + GAP + H + GAP)),
    }
    failures = []
    for name, (entities, size) in files.items():
        found, problems, extent = read(os.path.join(folder, name))
        failures += [f"{name}: {p}" for p in problems]
        # The viewport holds six decimals.
        if not all(math.isclose(a, b, rel_tol=1e-5) for a, b in zip(extent, size)):
            failures.append(f"{name}: extents {extent}, expected {size}")
        expected = collections.Counter(normalised(e) for e in entities)
        missing = expected - found
        if missing:
            failures.append(f"{name}: missing {list(missing)}")
        if found - expected:
            failures.append(f"{name}: unexpected {list(found - expected)}")
        print(f"{name}: {sum(found.values())} entities")
    for failure in failures:
        print("FAIL", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
