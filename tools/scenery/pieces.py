"""What icons are drawn with: outlined shapes in flat colours, lit from the upper left, with a highlight along the lit
edge and a shade over the far side. Shapes are lists of points, placed by `Ink.at`, which may also turn and flip them
while the light stays where it is."""

import math
from contextlib import contextmanager

from canvas import lit, oval, pairs, polygon, shaded, spline, star

OUTLINE = "#140f2b"
# The outline around gold, where the ink would look dirty.
GOLD_INK = "#4a2a0c"
GOLD = "#f0c050"
STEEL = "#d4dbe8"
WOOD = "#9a6440"
WHITE = "#fffaf0"


def circle(x, y, rx, ry=None, corners=40, start=0):
    ry = ry or rx
    return [(x + rx * math.sin(start + i * math.tau / corners), y - ry * math.cos(start + i * math.tau / corners))
            for i in range(corners)]


def arc(x, y, rx, ry, first, last, corners=24):
    """From the angle `first` to `last`, in degrees clockwise from the top."""
    turns = [math.radians(first + (last - first) * i / corners) for i in range(corners + 1)]
    return [(x + rx * math.sin(t), y - ry * math.cos(t)) for t in turns]


def box(x, y, width, height, radius=0, corners=6):
    """By its centre; `corners` is how many edges round each corner."""
    if not radius:
        return [(x - width / 2, y - height / 2), (x + width / 2, y - height / 2), (x + width / 2, y + height / 2),
                (x - width / 2, y + height / 2)]
    left, top, right, bottom = x - width / 2 + radius, y - height / 2 + radius, x + width / 2 - radius, y + height / 2 - radius
    return (arc(right, top, radius, radius, 0, 90, corners) + arc(right, bottom, radius, radius, 90, 180, corners)
            + arc(left, bottom, radius, radius, 180, 270, corners) + arc(left, top, radius, radius, 270, 360, corners))


def smooth(points, steps=6):
    """A closed curve through the points."""
    return spline([*points, *points[:3]], steps)[steps:steps * (len(points) + 1)]


def curve(points, steps=8):
    return spline(points, steps)


def spikes(x, y, outer, inner, tips, turn=0):
    return [(x + r * math.sin(turn + i * math.pi / tips), y - r * math.cos(turn + i * math.pi / tips))
            for i, r in enumerate([outer, inner] * tips)]


def mirrored(half):
    """A shape symmetric about x = 0, from its right half listed top to bottom."""
    return half + [(-x, y) for x, y in reversed(half) if x]


def _area(points):
    return sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1])) / 2


def _cut(points, nx, ny, limit):
    """The part of the shape where nx x + ny y is at least `limit`."""
    kept = []
    for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
        a, b = nx * x0 + ny * y0 - limit, nx * x1 + ny * y1 - limit
        if a >= 0:
            kept.append((x0, y0))
        if (a >= 0) != (b >= 0):
            t = a / (a - b)
            kept.append((x0 + (x1 - x0) * t, y0 + (y1 - y0) * t))
    return kept


def _inset(points, depth):
    """The points moved inwards, each along the mean of its two edges' normals."""
    side = 1 if _area(points) > 0 else -1
    moved = []
    for before, here, after in zip(points[-1:] + points[:-1], points, points[1:] + points[:1]):
        normal = [0, 0]
        for (ax, ay), (bx, by) in ((before, here), (here, after)):
            length = math.hypot(bx - ax, by - ay) or 1
            normal[0] += -(by - ay) / length * side
            normal[1] += (bx - ax) / length * side
        length = math.hypot(*normal) or 1
        moved.append((here[0] + normal[0] / length * depth, here[1] + normal[1] / length * depth))
    return moved


class Ink:
    """Draws on a canvas in the icon's own units. `width` is the outline's, in the picture's units whatever the scale."""

    def __init__(self, canvas, width=3):
        self.c = canvas
        self.width = width
        self._place = (1, 0, 0, 1, 0, 0)

    @contextmanager
    def at(self, x, y, scale=1, turn=0, flip=False):
        """Places what follows: turned by `turn` degrees clockwise, and mirrored first if `flip`."""
        a, b, c, d, e, f = self._place
        cos, sin = math.cos(math.radians(turn)) * scale, math.sin(math.radians(turn)) * scale
        mx = -1 if flip else 1
        # The new mapping is the old one after scaling, flipping and turning about (x, y).
        la, lb, lc, ld = cos * mx, sin * mx, -sin, cos
        before = self._place
        self._place = (a * la + c * lb, b * la + d * lb, a * lc + c * ld, b * lc + d * ld, a * x + c * y + e, b * x + d * y + f)
        try:
            yield
        finally:
            self._place = before

    @property
    def scale(self):
        a, b, _, _, _, _ = self._place
        return math.hypot(a, b)

    def map(self, points):
        a, b, c, d, e, f = self._place
        return [(a * x + c * y + e, b * x + d * y + f) for x, y in points]

    def body(self, points, color, shade=0.3, light=0.55, outline=OUTLINE, gloss=False, line=None):
        """A solid piece: its colour, a shade over the lower right, a highlight inside its upper left edge."""
        points = self.map(points)
        if len(points) < 3:
            return
        c = self.c
        c.fill(polygon(points), color)
        if shade:
            reach = [(x + y) / math.sqrt(2) for x, y in points]
            far = _cut(points, 1 / math.sqrt(2), 1 / math.sqrt(2), min(reach) + (max(reach) - min(reach)) * 0.58)
            if len(far) > 2:
                c.fill(polygon(far), shaded(color, shade))
        if light:
            self._highlight(points, lit(color, light))
        if gloss:
            x, y = min(points, key=lambda p: p[0] + p[1])
            cx, cy = [sum(axis) / len(points) for axis in zip(*points)]
            c.fill(star(x + (cx - x) * 0.38, y + (cy - y) * 0.38, 2.5 + self.scale * 2.5, 1.2), "#ffffff")
        if outline:
            c.stroke(polygon(points), outline, line or self.width)

    def flat(self, points, color, opacity=1):
        """A detail painted on a piece, without outline or light."""
        points = self.map(points)
        if len(points) > 2:
            self.c.fill(polygon(points), color, opacity)

    def line(self, points, color, width, outline=OUTLINE, light=0.5, opacity=1, line=None):
        """A stroke of paint with an outline, such as a bolt, a string or a handle; `line` is the outline's width on
        each side."""
        points = self.map(points)
        width *= self.scale
        path = "M" + pairs(points)
        if outline:
            self.c.stroke(path, outline, width + 2 * (line or self.width), opacity)
        self.c.stroke(path, color, width, opacity)
        if light and width > 2.5:
            self.c.stroke("M" + pairs([(x - width * 0.18, y - width * 0.18) for x, y in points]), lit(color, light),
                          width * 0.32, opacity)

    def outline(self, points, line=None, color=OUTLINE):
        """The outline of shapes that are drawn as one: it stays outside each of them, so draw them next with
        `outline=None`."""
        self.c.stroke(polygon(self.map(points)), color, 2 * (line or self.width))

    def sign(self, path, side, size, color, outline=OUTLINE, line=None, stroke=0):
        """An SVG path drawn on a square of `side`, centred here and `size` across: filled, or as a stroke `stroke`
        wide in the square's units; with an outline `line` wide around it. Signs are placed and scaled, never turned."""
        (x, y), = self.map([(0, 0)])
        scale = size / side * self.scale
        edge = 2 * (line or self.width) / scale
        with self.c.at(x - side / 2 * scale, y - side / 2 * scale, scale):
            if stroke:
                self.c.stroke(path, outline, stroke + edge)
                self.c.stroke(path, color, stroke)
            else:
                self.c.stroke(path, outline, edge)
                self.c.fill(path, color)

    def thread(self, points, color, width, opacity=1):
        """A thin stroke with no outline."""
        self.c.stroke("M" + pairs(self.map(points)), color, width * self.scale, opacity)

    def spot(self, x, y, radius, color, opacity=1):
        (x, y), = self.map([(x, y)])
        self.c.fill(oval(x, y, radius * self.scale), color, opacity)

    def sparkle(self, x, y, size, color="#ffffff", opacity=1):
        (x, y), = self.map([(x, y)])
        self.c.fill(star(x, y, size * self.scale, size * self.scale * 0.25), color, opacity)

    def glow(self, x, y, radius, color, opacity=1):
        (x, y), = self.map([(x, y)])
        self.c.glow(x, y, radius * self.scale, color, opacity)

    def _highlight(self, points, color):
        side = 1 if _area(points) > 0 else -1
        depth = max(1.2, self.width * 0.7)
        inner = _inset(points, depth)
        runs, run = [], []
        for i, (here, after) in enumerate(zip(points, points[1:] + points[:1])):
            dx, dy = after[0] - here[0], after[1] - here[1]
            length = math.hypot(dx, dy) or 1
            # The outward normal faces the light when it points up and to the left.
            facing = side * (dx - dy) / length / math.sqrt(2)
            if facing > 0.35:
                run = run or [inner[i]]
                run.append(inner[(i + 1) % len(points)])
            elif run:
                runs.append(run)
                run = []
        if run:
            if runs and runs[0][0] == inner[0]:
                runs[0] = run + runs[0][1:]
            else:
                runs.append(run)
        for run in runs:
            if len(run) > 1:
                self.c.stroke("M" + pairs(run), color, max(1.4, self.width * 0.6), 0.9)
