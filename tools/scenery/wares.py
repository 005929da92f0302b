"""What the icons of things in the bag are drawn with (goods.py lists them): shapes as lists of points, lit as the
equipment is, and the signs that tell the members of a family apart.

A thing is outlined in ink and painted in flat colours, lit from the upper left: each shape has a highlight along its
upper left edge and a shade along its lower right one. Icons are 72 across and lie over an item's rarity frame."""

import math

from canvas import mix, oval, pairs, polygon, shaded, star

SIZE = 72
MIDDLE = SIZE / 2
INK = "#140f2b"
# Around gold.
GOLD_INK = "#4a2a0c"
WHITE = "#ffffff"
GOLD = "#f2c14a"
SILVER = "#c9d2e4"
BRONZE = "#c8844a"
PARCHMENT = "#f3e2b8"
WOOD = "#a8683a"

# The elements, from physical to holy, in the colours and signs of their badges.
ELEMENT_COLORS = ["#a4abc4", "#f25a3c", "#58a8f2", "#34c8b4", "#ac62ea", "#f8b838"]
ELEMENT_SIGNS = [
    "M27 8L28 9L27 14L19 22L22 25L20 26.5L16.5 23L11.5 28L8 24.5L13 19.5L9.5 16L11 14L14 17L22 9Z",
    "M18 6Q19 12 24 16Q29 22 24 27Q18 32 12 27Q7 22 12 14Q13 18 15 18Q14 11 18 6Z",
    "M18 6 20 14.5 28.4 12 22 18 28.4 24 20 21.5 18 30 16 21.5 7.6 24 14 18 7.6 12 16 14.5Z",
    "M21 6L10 20H17L15 30L26 15H19Z",
    "M21 7.5A11 11 0 1 0 28.5 21A8.5 8.5 0 0 1 21 7.5Z",
    "M18 5.5 21.2 14.8 30.5 18 21.2 21.2 18 30.5 14.8 21.2 5.5 18 14.8 14.8Z",
]
# The signs are drawn on a square of this side, centred.
SIGN_SIDE = 36


# Shapes: lists of points, y pointing down, angles in degrees growing clockwise.

def arc(x, y, rx, ry, start, end, steps=12):
    return [(x + rx * math.cos(math.radians(angle)), y + ry * math.sin(math.radians(angle)))
            for angle in (start + (end - start) * i / steps for i in range(steps + 1))]


def ellipse(x, y, rx, ry=None, steps=24):
    return arc(x, y, rx, ry or rx, 0, 360, steps)[:-1]


def rounded(x, y, width, height, radius, steps=3):
    corners = [(x + width - radius, y + radius), (x + width - radius, y + height - radius),
               (x + radius, y + height - radius), (x + radius, y + radius)]
    return [point for i, (cx, cy) in enumerate(corners)
            for point in arc(cx, cy, radius, radius, 90 * i - 90, 90 * i, steps)]


def curve(points, steps=5):
    """A smooth closed outline through the points."""
    def between(a, b, c, d, t):
        return b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2

    count = len(points)
    return [tuple(between(*axis, step / steps) for axis in zip(*(points[(i + k) % count] for k in (-1, 0, 1, 2))))
            for i in range(count) for step in range(steps)]


def turned(points, degrees, about=(MIDDLE, MIDDLE)):
    cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    ax, ay = about
    return [(ax + (x - ax) * cos - (y - ay) * sin, ay + (x - ax) * sin + (y - ay) * cos) for x, y in points]


def moved(points, dx, dy):
    return [(x + dx, y + dy) for x, y in points]


def scaled(points, factor, about=(MIDDLE, MIDDLE)):
    ax, ay = about
    return [(ax + (x - ax) * factor, ay + (y - ay) * factor) for x, y in points]


def bounds(points):
    xs, ys = zip(*points)
    return min(xs), min(ys), max(xs), max(ys)


def inset(points, keep, by):
    """The shape drawn in by `by` from its far side, keeping the upper left one (`keep` -1) or the lower right (1)."""
    x0, y0, x1, y1 = bounds(points)
    anchor = [low + (high - low) * (0.5 + 0.2 * keep) for low, high in ((x0, x1), (y0, y1))]
    factors = [max(0.0, 1 - by / (0.7 * (high - low))) for low, high in ((x0, x1), (y0, y1))]
    return [tuple(a + (value - a) * k for value, a, k in zip(point, anchor, factors)) for point in points]


# Painting.

def solid(c, points, color, by=2.6, width=2.2, ink=INK, light=0.42, dark=0.34):
    """A shape in its colour, with a highlight along the upper left edge and a shade along the lower right one."""
    c.fill(polygon(points), shaded(color, dark))
    upper = inset(points, -1, by)
    c.fill(polygon(upper), mix(color, WHITE, light))
    c.fill(polygon(inset(upper, 1, by)), color)
    if width:
        c.stroke(polygon(points), ink, width)


def edged(c, shapes, width=2.6, ink=INK):
    """The outline of shapes that are drawn as one: it stays outside them, so paint them next without an outline."""
    for points in shapes:
        c.stroke(polygon(points), ink, width * 2)


def path(points):
    return "M" + pairs(points)


def line(c, points, color, width, ink=INK, outline=1.2):
    """An outlined stroke through the points."""
    route = path(points)
    if outline:
        c.stroke(route, ink, width + 2 * outline)
    c.stroke(route, color, width)


def shine(c, x, y, rx, ry=None, opacity=0.85):
    c.fill(polygon(ellipse(x, y, rx, ry or rx, 12)), WHITE, opacity)


def sparkle(c, x, y, size, color=WHITE, opacity=1):
    c.fill(star(x, y, size, size * 0.28), color, opacity)


def stars(c, count, y, size=5.2, step=9.5, color=GOLD, ink=GOLD_INK, x=MIDDLE, bend=0):
    """A row of five-pointed stars, bowed up by `bend` at the ends."""
    for i in range(count):
        offset = i - (count - 1) / 2
        shape = star(x + offset * step, y + bend * offset * offset, size, size * 0.45, 5)
        c.stroke(shape, ink, 2.2)
        c.fill(shape, color)


def sign(c, path, x, y, size, color=WHITE, ink=INK, width=1.3, side=SIGN_SIDE):
    """A filled sign drawn on a square of `side`, centred at (x, y) and `size` across, with an outline of `width`."""
    scale = size / side
    with c.at(x - side / 2 * scale, y - side / 2 * scale, scale):
        if width:
            c.stroke(path, ink, width * 2 / scale)
        c.fill(path, color)


def element_sign(c, element, x, y, size, color=WHITE):
    sign(c, ELEMENT_SIGNS[element], x, y, size, color)


def gem(c, x, y, radius, color, corners=6):
    """A cut stone seen from above: a rim of facets around a table."""
    rim = [(x + radius * math.sin(i * math.tau / corners), y - radius * math.cos(i * math.tau / corners))
           for i in range(corners)]
    c.stroke(polygon(rim), INK, 2.2)
    c.fill(polygon(rim), shaded(color, 0.3))
    table = scaled(rim, 0.55, (x, y))
    for i in range(corners):
        facing = math.cos((i + 0.5) * math.tau / corners + 0.8)
        if facing > 0:
            c.fill(polygon([rim[i], rim[(i + 1) % corners], table[(i + 1) % corners], table[i]]),
                   mix(color, WHITE, facing * 0.55))
    c.fill(polygon(table), color)
    sparkle(c, x - radius * 0.3, y - radius * 0.35, radius * 0.45)


def glow(c, x, y, radius, color, opacity=0.8):
    c.glow(x, y, radius, color, opacity)


def disc(c, x, y, radius, color, **look):
    solid(c, ellipse(x, y, radius, radius, 28), color, **look)


def ring(c, x, y, radius, color, width, ink=INK):
    """A round band, as of a ring or a halo."""
    band = oval(x, y, radius)
    c.stroke(band, ink, width + 2.4)
    c.stroke(band, shaded(color, 0.3), width)
    c.stroke(path(arc(x, y, radius, radius, 150, 300, 10)), mix(color, WHITE, 0.35), width * 0.75)
    c.stroke(path(arc(x, y, radius, radius, -60, 110, 10)), color, width * 0.5)
