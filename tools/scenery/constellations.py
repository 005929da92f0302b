"""The twelve star figures of the star-up panel: their skies, their guide lines, the bursts that play on them, and the
geometry that the panel places its points and lines by.

A figure has ten points, lit one after another. Its lines come in groups: group g joins point g + 2 to points lit
before it, so that it can be drawn as soon as that point is lit. Coordinates are the panel's, with y upwards.
"""

import json
import math
from functools import partial

from canvas import mix, oval, polygon, shaded, star

WIDTH, HEIGHT = 460, 320
OUTLINE = "#140f2b"

# The first figure's lines are placed by hand, as (x, y, angle) of each segment's middle.
FIRST_LINES = [(-101, 15, 27.94), (-35, 15, 339.36), (22, 29, 37.66), (70, 64, 36.87), (120, 56, 301.7),
               (123, -5, 75.04), (83, -65, 38.46), (16, -91, 0), (-52, -75, 327.86), (-109, -32, 311.32)]

# By figure: its colour, its ten points, and for each group the pairs of points (counted from 1) that its lines join.
FIGURES = {
    1: ("#5a8cff", [(-130, -2), (-67, 29), (-6, 9), (42, 47), (98, 86), (131, 31), (114, -38), (52, -85), (-22, -88),
                    (-85, -56)],
        [[(1, 2)], [(2, 3)], [(3, 4)], [(4, 5)], [(5, 6)], [(6, 7)], [(7, 8)], [(8, 9)], [(9, 10)], [(10, 1)]]),
    2: ("#ff8a5a", [(-120, 40), (-80, 75), (-30, 70), (-10, 30), (-45, 10), (20, -10), (75, -5), (125, 20), (60, -60),
                    (110, -80)],
        [[(1, 2)], [(2, 3)], [(3, 4)], [(4, 5)], [(4, 6)], [(6, 7)], [(7, 8)], [(7, 9)], [(9, 10)]]),
    3: ("#e8c170", [(-140, 60), (-95, 20), (-50, 0), (0, -10), (-40, -50), (50, 20), (95, 55), (130, 90), (60, -50),
                    (120, -70)],
        [[(1, 2)], [(2, 3)], [(3, 4)], [(3, 5), (4, 5)], [(4, 6)], [(6, 7)], [(7, 8)], [(6, 9)], [(9, 10)]]),
    4: ("#8fe868", [(-110, 90), (-100, 40), (-95, -10), (-90, -60), (-50, -95), (50, -95), (90, -60), (95, -10),
                    (100, 40), (110, 90)],
        [[(1, 2)], [(2, 3)], [(3, 4)], [(4, 5)], [(5, 6)], [(6, 7)], [(7, 8)], [(8, 9)], [(9, 10), (3, 8)]]),
    5: ("#68e0e0", [(-35, 25), (35, 25), (45, -25), (-45, -25), (-100, 60), (-140, 20), (100, 60), (140, 20),
                    (-90, -75), (90, -75)],
        [[(1, 2)], [(2, 3)], [(3, 4), (4, 1)], [(1, 5)], [(5, 6)], [(2, 7)], [(7, 8)], [(4, 9)], [(3, 10)]]),
    6: ("#ffb428", [(-130, -40), (-80, -20), (-30, -30), (20, -20), (60, 10), (60, 60), (100, 85), (135, 50),
                    (115, 10), (30, -80)],
        [[(1, 2)], [(2, 3)], [(3, 4)], [(4, 5)], [(5, 6)], [(6, 7)], [(7, 8)], [(8, 9), (9, 5)], [(3, 10)]]),
    7: ("#f07ad0", [(-120, 80), (-70, 50), (-20, 60), (20, 20), (-10, -30), (-70, -60), (60, -10), (110, -40),
                    (40, -80), (130, 30)],
        [[(1, 2)], [(2, 3)], [(3, 4)], [(4, 5)], [(5, 6)], [(4, 7)], [(7, 8)], [(7, 9)], [(8, 10)], [(6, 9)]]),
    8: ("#c9cddb", [(0, -90), (0, -30), (0, 40), (-110, 40), (-140, -10), (-80, -10), (110, 40), (80, -10),
                    (140, -10), (0, 90)],
        [[(1, 2)], [(2, 3)], [(3, 4)], [(4, 5)], [(5, 6), (6, 4)], [(3, 7)], [(7, 8)], [(8, 9), (9, 7)], [(3, 10)]]),
    9: ("#ff6858", [(-140, 50), (-110, 80), (-80, 40), (-40, 20), (0, 10), (40, -10), (70, -50), (110, -70),
                    (140, -40), (125, 0)],
        [[(1, 2)], [(2, 3), (3, 1)], [(3, 4)], [(4, 5)], [(5, 6)], [(6, 7)], [(7, 8)], [(8, 9)], [(9, 10)]]),
    10: ("#b058f0", [(-60, 90), (-100, 40), (-110, -10), (-95, -60), (-55, -95), (-70, 0), (0, 0), (70, 0),
                     (130, 0), (100, 30)],
         [[(1, 2)], [(2, 3)], [(3, 4)], [(4, 5)], [(5, 6), (6, 1)], [(6, 7)], [(7, 8)], [(8, 9)], [(9, 10)]]),
    11: ("#7ab8ff", [(-130, 70), (-90, 30), (-40, 40), (10, 10), (60, -10), (110, -40), (140, -80), (60, -70),
                     (-20, -60), (-90, -20)],
         [[(1, 2)], [(2, 3)], [(3, 4)], [(4, 5)], [(5, 6)], [(6, 7)], [(7, 8), (8, 5)], [(8, 9)], [(9, 10), (10, 2)]]),
    12: ("#50e0a8", [(-120, 80), (-70, 70), (-60, 20), (-110, 10), (-20, -10), (20, 20), (60, -10), (100, 20),
                     (140, -10), (100, -70)],
         [[(1, 2)], [(2, 3)], [(3, 4), (4, 1)], [(3, 5)], [(5, 6)], [(6, 7)], [(7, 8)], [(8, 9)], [(9, 10), (10, 7)],
          [(10, 5)]]),
}


def segment(points, pair):
    """The middle, the angle in degrees anticlockwise from the x axis, and the length of the line between two points."""
    (x1, y1), (x2, y2) = points[pair[0] - 1], points[pair[1] - 1]
    angle = math.degrees(math.atan2(y2 - y1, x2 - x1)) % 360
    return [(x1 + x2) / 2, (y1 + y2) / 2, round(angle, 2), round(math.hypot(x2 - x1, y2 - y1), 1)]


def lines_of(number):
    _, points, groups = FIGURES[number]
    lines = [[segment(points, pair) for pair in group] for group in groups]
    if number == 1:
        lines = [[[*FIRST_LINES[g], line[3]] for line in group] for g, group in enumerate(lines)]
    return lines


def geometry():
    """What the panel reads: by figure, its points and the groups of its lines, each line as x, y, angle, length."""
    return json.dumps({str(number): {"points": [list(point) for point in FIGURES[number][1]], "groups": lines_of(number)}
                       for number in FIGURES}, separators=(",", ":"))


def _place(x, y):
    return WIDTH / 2 + x, HEIGHT / 2 - y


def sky(c, number):
    """A round patch of night with the figure's own haze in it."""
    color, points, _ = FIGURES[number]
    c.fill(oval(WIDTH / 2, HEIGHT / 2, WIDTH / 2 - 4, HEIGHT / 2 - 4), ["#241d52", "#120e30"])
    c.radial(WIDTH / 2, HEIGHT / 2, WIDTH / 2 - 4, HEIGHT / 2 - 4, ["#00000000", "#00000000", "#0a071c90"])
    for x, y in c.scatter(5, 80, 60, WIDTH - 80, HEIGHT - 60):
        c.glow(x, y, c.between(60, 110), mix(color, "#3a2a80", 0.45), 0.35, c.between(0.5, 0.9))
    cx = sum(x for x, _ in points) / len(points)
    cy = sum(y for _, y in points) / len(points)
    c.glow(*_place(cx, cy), 150, mix(color, "#ffffff", 0.1), 0.22, 0.7)
    for x, y in c.scatter(70, 30, 24, WIDTH - 30, HEIGHT - 24):
        dx, dy = (x - WIDTH / 2) / (WIDTH / 2 - 20), (y - HEIGHT / 2) / (HEIGHT / 2 - 16)
        if dx * dx + dy * dy < 1:
            c.fill(oval(x, y, c.between(0.6, 1.6)), "#fff6d8", c.between(0.3, 0.85))
    c.stroke(oval(WIDTH / 2, HEIGHT / 2, WIDTH / 2 - 4, HEIGHT / 2 - 4), "#4a2a0c", 5)
    c.stroke(oval(WIDTH / 2, HEIGHT / 2, WIDTH / 2 - 4, HEIGHT / 2 - 4), ["#fff3c4", "#e8c170", "#b57e30"], 2.5)


def guide(c, number):
    """The faint drawing of the figure, over which its lit lines and points appear."""
    color, points, groups = FIGURES[number]
    for group in groups:
        for a, b in group:
            path = f"M{_pairs(_place(*points[a - 1]))}L{_pairs(_place(*points[b - 1]))}"
            c.stroke(path, shaded(color, 0.35), 7, 0.18)
            c.stroke(path, mix(color, "#ffffff", 0.4), 1.6, 0.4)
    for x, y in points:
        c.glow(*_place(x, y), 16, color, 0.45)
        c.fill(oval(*_place(x, y), 2.4), "#ffffff", 0.55)


def _pairs(point):
    return f"{point[0]:g} {point[1]:g}"


BURST_FRAMES = 8


def burst(c, size, color, frame, rays):
    """One frame of a star's flash: rays that shoot out and a ring that widens and fades."""
    middle = size / 2
    grown = (frame + 1) / BURST_FRAMES
    fading = 1 - frame / BURST_FRAMES
    c.glow(middle, middle, middle * (0.35 + 0.6 * grown), color, 0.9 * fading)
    c.stroke(oval(middle, middle, middle * 0.9 * grown), mix(color, "#ffffff", 0.5), 3 + 4 * fading, 0.8 * fading)
    for i in range(rays):
        turn = i * math.tau / rays + frame * 0.12
        reach = middle * (0.3 + 0.65 * grown)
        tip = (middle + reach * math.cos(turn), middle + reach * math.sin(turn))
        side = (math.cos(turn + math.pi / 2) * 3, math.sin(turn + math.pi / 2) * 3)
        c.fill(polygon([(middle + side[0], middle + side[1]), tip, (middle - side[0], middle - side[1])]), "#ffffff",
               fading)
    c.fill(star(middle, middle, middle * 0.45 * fading + 2, middle * 0.12 * fading + 1), "#ffffff", fading)


SIZE = WIDTH, HEIGHT
SKIES = {f"12xstars/{number}": partial(sky, number=number) for number in FIGURES}
SKIES |= {f"12xstars/{number}_2": partial(guide, number=number) for number in FIGURES}


BURSTS = {f"Sprites/tx1_{frame + 1}": partial(burst, size=120, color="#9fd0ff", frame=frame, rays=6)
          for frame in range(BURST_FRAMES)}
BIG_BURSTS = {f"Sprites/tx2_{frame + 1}": partial(burst, size=220, color="#ffd27a", frame=frame, rays=12)
              for frame in range(BURST_FRAMES)}


ICON = 80


# The marks of the talents, on a medallion of their page's colour. Paths in an 80 by 80 box.
TALENT_MARKS = {
    "blade": "M40 12L47 22V52H33V22ZM26 52H54V58H26ZM37 58H43V70H37Z",
    "heart": "M40 66C20 52 14 42 16 31C18 21 30 17 40 28C50 17 62 21 64 31C66 42 60 52 40 66Z",
    "shield": "M40 12L64 20C64 44 56 60 40 68C24 60 16 44 16 20Z",
    "eye": "M12 40C22 26 32 22 40 22C48 22 58 26 68 40C58 54 48 58 40 58C32 58 22 54 12 40ZM40 30A10 10 0 1 0 40.1 30Z",
    "boot": "M26 14H44V44L62 50C66 52 66 62 60 64H22C20 52 24 40 26 30Z",
    "hammer": "M18 18H50V36H18ZM30 36H38V68H30ZM50 22H58V32H50Z",
}
TALENT_COLOR = "#8fc4ff"


def talent(c, mark):
    c.glow(40, 40, 40, TALENT_COLOR, 0.3)
    c.fill(oval(40, 40, 35), [mix(TALENT_COLOR, "#3a2a80", 0.35), shaded(TALENT_COLOR, 0.75)])
    c.stroke(oval(40, 40, 35), "#4a2a0c", 5)
    c.stroke(oval(40, 40, 35), ["#fff3c4", "#e8c170", "#b57e30"], 2.5)
    c.fill(TALENT_MARKS[mark], [mix(TALENT_COLOR, "#ffffff", 0.75), mix(TALENT_COLOR, "#ffffff", 0.2)])
    c.stroke(TALENT_MARKS[mark], OUTLINE, 2.5)


ICONS = {f"Icons/talent/{mark}": partial(talent, mark=mark) for mark in TALENT_MARKS}

PAINTS = [(SKIES, *SIZE), (ICONS, ICON, ICON), (BURSTS, 120, 120), (BIG_BURSTS, 220, 220)]
FILES = {"RoleMercenary/Constellations.json": geometry}
