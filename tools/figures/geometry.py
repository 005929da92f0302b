"""Outlines as lists of points. A point is a complex number, with y upwards."""

import cmath
import math
from collections import defaultdict

STEP = 2.5
STRAIGHT_ENOUGH = 0.04
TOWARDS_LIGHT = cmath.rect(1, math.radians(62))


def _quadratic(start, control, end):
    count = max(2, math.ceil((abs(control - start) + abs(end - control)) / STEP))
    return [(1 - t) ** 2 * start + 2 * t * (1 - t) * control + t * t * end for t in (i / count for i in range(count))]


def spline(nodes, closed):
    """The curve of (point, is_corner) nodes: it runs through the corners and is drawn towards the other points."""
    if not closed:
        nodes = [(nodes[0][0], True), *nodes[1:-1], (nodes[-1][0], True)]
    points = []
    for index, (point, is_corner) in enumerate(nodes):
        (before, before_is_corner), (after, after_is_corner) = nodes[index - 1], nodes[(index + 1) % len(nodes)]
        if not is_corner:
            start = before if before_is_corner else (before + point) / 2
            points += _quadratic(start, point, after if after_is_corner else (after + point) / 2)
        elif after_is_corner and (closed or index < len(nodes) - 1):
            points += _quadratic(point, (point + after) / 2, after)
    return points if closed else points + [nodes[-1][0]]


def oval(centre, radii):
    count = max(14, math.ceil(math.pi * (radii.real + radii.imag) / STEP))
    turns = (cmath.rect(1, 2 * math.pi * i / count) for i in range(count))
    return [centre + complex(turn.real * radii.real, turn.imag * radii.imag) for turn in turns]


def star(centre, outer, inner, tips):
    corners = (cmath.rect(inner if i % 2 else outer, math.pi * (0.5 + i / tips)) for i in range(2 * tips))
    return spline([(centre + corner, True) for corner in corners], closed=True)


def thinned(points, straight_enough=STRAIGHT_ENOUGH):
    """Without the points that lie on a straight run, within `straight_enough` of it."""
    kept = [points[0]]
    for point, after in zip(points[1:], points[2:]):
        chord = after - kept[-1]
        share = (point - kept[-1]) / chord if chord else 1j
        if not 0 <= share.real <= 1 or abs(share.imag * chord) > straight_enough or not chord:
            kept.append(point)
    return [*kept, points[-1]]


def bounds(points):
    """The bottom left and top right corners."""
    xs, ys = [p.real for p in points], [p.imag for p in points]
    return complex(min(xs), min(ys)), complex(max(xs), max(ys))


def crescents(points, inwards, depth):
    """The bands inside an outline, along the edges from which one enters it when going `inwards`."""
    turn = 1j / inwards
    points = [p * turn for p in points]
    edges = list(zip(points, points[1:] + points[:1]))
    if sum((a.conjugate() * b).imag for a, b in edges) < 0:
        edges = [(b, a) for a, b in reversed(edges)]

    ceilings = defaultdict(list)
    for a, b in edges:
        if b.real < a.real:
            for column in range(math.floor(b.real), math.floor(a.real) + 1):
                ceilings[column].append((a, b))

    def lifted(p):
        over = (
            a.imag + (b.imag - a.imag) * (p.real - a.real) / (b.real - a.real) - p.imag
            for a, b in ceilings[math.floor(p.real)]
            if b.real <= p.real <= a.real
        )
        return p + 1j * min(depth, 0.5 * min((room for room in over if room > -1e-6), default=0))

    first = next((i for i, (a, b) in enumerate(edges) if b.real <= a.real), 0)
    floors = [[]]
    for a, b in edges[first:] + edges[:first]:
        if b.real > a.real:
            floors[-1] += [b] if floors[-1] else [a, b]
        elif floors[-1]:
            floors.append([])
    return [[p / turn for p in run + [lifted(p) for p in reversed(run)]] for run in floors if len(run) > 2]
