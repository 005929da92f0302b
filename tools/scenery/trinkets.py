"""Small precious things: the advance charms, the elements' motes and cores, the soul shard, rings and whetstones."""

import math

from canvas import mix, polygon, shaded, star
from wares import (BRONZE, ELEMENT_COLORS, GOLD, GOLD_INK, INK, SILVER, WHITE, arc, curve, disc, edged, element_sign,
                   ellipse, gem, glow, line, path, rounded, shine, solid, sparkle, turned)


# The emblems on the charms' faces, centred, some 26 across.

def clover(c, x, y, color):
    line(c, [(x + 1, y + 2), (x + 4, y + 8), (x + 7, y + 12)], shaded(color, 0.2), 2.4)
    # Each leaf is a heart whose point is at the middle.
    heart = [(0, 0), (-5.5, -4), (-6.2, -8.6), (-3, -11), (0, -9), (3, -11), (6.2, -8.6), (5.5, -4)]
    leaves = [turned(curve([(x + px, y - 1 + py) for px, py in heart], 3), 45 + 90 * i, (x, y - 1)) for i in range(4)]
    edged(c, leaves, 1.2)
    for leaf in leaves:
        solid(c, leaf, color, by=1.4, width=0)
    for i in range(4):
        c.stroke(path(turned([(x, y - 1), (x, y - 7)], 45 + 90 * i, (x, y - 1))), shaded(color, 0.35), 1.2)


def fang(c, x, y, color):
    # A canine, hooked towards its tip, below a band of cord.
    tooth = curve([(x - 6, y - 9), (x + 6.5, y - 9), (x + 7, y - 1), (x + 4, y + 7), (x - 3.5, y + 13),
                   (x - 1.5, y + 5), (x - 5, y - 1)], 4)
    solid(c, tooth, color, by=2, width=2)
    solid(c, rounded(x - 8, y - 13, 17, 5, 2), "#b86a3c", by=1, width=1.6)


def shell(c, x, y, color):
    rim = []
    for i in range(15):
        angle = 180 + i * 180 / 14
        radius = 12.6 if i % 2 else 11.2
        rim.append((x + radius * math.cos(math.radians(angle)), y + 3 + radius * math.sin(math.radians(angle))))
    outline = [*rim, (x + 5, y + 8), (x + 7, y + 11), (x - 7, y + 11), (x - 5, y + 8)]
    solid(c, outline, color, by=2, width=2)
    for angle in range(205, 345, 28):
        end = (x + 10 * math.cos(math.radians(angle)), y + 3 + 10 * math.sin(math.radians(angle)))
        c.stroke(path([(x, y + 9), end]), shaded(color, 0.35), 1.3)


def feather(c, x, y, color):
    def bent(points):
        return turned(points, 38, (x, y))

    line(c, bent([(x, y + 6), (x, y + 16)]), "#f4ead6", 2)
    vane = bent(curve([(x, y - 14), (x + 5.2, y - 6), (x + 4.2, y + 4), (x, y + 10), (x - 4.2, y + 4),
                       (x - 5.2, y - 6)], 4))
    solid(c, vane, color, by=1.8, width=2)
    c.stroke(path(bent([(x, y - 11), (x, y + 12)])), "#f4ead6", 1.4)
    for dy in (-3, 3):
        c.stroke(path(bent([(x + 2, y + dy), (x + 5.5, y + dy - 2)])), shaded(color, 0.45), 1.2)


def orb(c, x, y, color):
    glow(c, x, y, 15, color, 0.8)
    disc(c, x, y, 10, color, by=2)
    shine(c, x - 3.6, y - 3.6, 2.8, 2, 0.85)


CHARM_KINDS = {"clover": (clover, "#5ccf4e"), "fang": (fang, "#f4ead2"), "shell": (shell, "#ff9a78"),
               "feather": (feather, "#4ed2e6"), "orb": (orb, "#b86ef4")}
# By grade: the metal, and the stones set in it.
CHARM_GRADES = {"plain": (BRONZE, None), "fine": (SILVER, "#4c9cf4"), "radiant": (GOLD, "#f04858")}


def charm(c, kind, grade):
    emblem, color = CHARM_KINDS[kind]
    metal, stones = CHARM_GRADES[grade]
    ink = GOLD_INK if metal == GOLD else INK
    x, y, radius = 36, 40, 24.5
    if grade == "radiant":
        glow(c, x, y, 36, GOLD, 0.6)
        burst = star(x, y, radius + 9, radius + 2, 12)
        c.stroke(burst, GOLD_INK, 2.2)
        c.fill(burst, "#ffe08a")
    c.stroke(polygon(ellipse(x, 11.5, 5, 5, 16)), ink, 5.6)
    c.stroke(polygon(ellipse(x, 11.5, 5, 5, 16)), metal, 2.8)
    disc(c, x, y, radius, metal, ink=ink)
    disc(c, x, y, radius - 4.5, shaded(color, 0.6), by=2, width=1.6)
    if stones:
        for angle in (45, 135, 225, 315):
            sx, sy = (x + (radius - 2.5) * math.cos(math.radians(angle)),
                      y + (radius - 2.5) * math.sin(math.radians(angle)))
            disc(c, sx, sy, 2.6, stones, by=0.8, width=1.4)
            c.fill(polygon(ellipse(sx - 0.8, sy - 0.8, 0.9, 0.9, 6)), WHITE)
    with c.at(x * -0.3, y * -0.3, 1.3):
        emblem(c, x, y, color)


# The elements' motes (a drop of their light) and cores (a sphere in a golden orbit), marked with their signs.

def mote(c, element):
    color = ELEMENT_COLORS[element]
    glow(c, 36, 44, 32, color, 0.8)
    tip, x, y, radius = 9, 36, 45, 19
    turn = math.degrees(math.asin(radius / (y - tip)))
    drop = [(x, tip), *arc(x, y, radius, radius, -turn, 180 + turn, 22)]
    solid(c, drop, color, by=3)
    inner = [(x, tip + 9), *arc(x, y + 2, radius - 7, radius - 7, -turn, 180 + turn, 16)]
    c.fill(polygon(inner), mix(color, WHITE, 0.22))
    element_sign(c, element, x, y + 1, 27)
    shine(c, x - 9, y - 9, 2.4, 3.4, 0.8)
    sparkle(c, 14, 22, 4.5)
    sparkle(c, 58, 30, 3.5)


def core(c, element):
    color = ELEMENT_COLORS[element]
    x, y, radius = 36, 37, 18
    glow(c, x, y, 36, color, 0.9)
    orbit = turned(ellipse(x, y, 29, 9, 32), -22, (x, y))
    behind = [point for point in orbit if point[1] < y + (point[0] - x) * math.tan(math.radians(-22))]
    c.stroke(path(behind), GOLD_INK, 5)
    c.stroke(path(behind), GOLD, 2.6)
    disc(c, x, y, radius, color, by=3)
    c.fill(polygon(ellipse(x + 1, y + 1, radius - 5, radius - 5, 24)), mix(color, WHITE, 0.18))
    element_sign(c, element, x, y, 25)
    shine(c, x - 8, y - 8, 3, 2.2, 0.85)
    front = orbit[orbit.index(behind[-1]) + 1:] + orbit[:orbit.index(behind[0])]
    c.stroke(path(front), GOLD_INK, 5)
    c.stroke(path(front), GOLD, 2.6)
    for sx, sy, size in ((12, 14, 4.5), (60, 58, 4), (62, 16, 3)):
        sparkle(c, sx, sy, size)


ELEMENTS = ["stone", "flame", "frost", "storm", "dusk", "dawn"]


def soul_shard(c):
    glow(c, 36, 38, 34, "#7ae8ff", 0.8)
    outline = turned([(36, 5), (48, 20), (47, 54), (36, 67), (25, 54), (24, 19)], 14)
    solid(c, outline, "#5fd4f0", by=3)
    ridge = turned([(36, 5), (37, 30), (36, 67)], 14)
    c.fill(polygon([*turned([(36, 5), (24, 19), (25, 54), (36, 67)], 14), *ridge[::-1]]), "#bff2ff", 0.55)
    c.stroke(path(ridge), "#2c8cb4", 1.4)
    c.stroke(polygon(outline), INK, 2.2)
    c.glow(37, 36, 10, WHITE, 0.9)
    sparkle(c, 37, 36, 5)
    sparkle(c, 14, 20, 4)
    sparkle(c, 59, 52, 3.4)


def crystal(c, color, light, ink):
    """A cut stone of enchanting, standing on its point."""
    glow(c, 36, 38, 32, color, 0.7)
    outline = [(36, 6), (54, 24), (36, 66), (18, 24)]
    solid(c, outline, color, by=3)
    c.fill(polygon([(36, 6), (54, 24), (36, 28), (18, 24)]), light, 0.75)
    c.stroke(path([(18, 24), (36, 28), (54, 24)]), ink, 1.4)
    c.stroke(path([(36, 28), (36, 66)]), ink, 1.2)
    c.stroke(polygon(outline), INK, 2.2)
    sparkle(c, 30, 18, 4.5)
    sparkle(c, 58, 50, 3.4)


# Rings: a band of the ring's metal with its stone on top.

def finger_ring(c, metal, stone, sun=False):
    band = polygon(ellipse(36, 46, 19, 15, 32))
    c.stroke(band, INK, 10)
    c.stroke(band, shaded(metal, 0.3), 7)
    c.stroke(path(arc(36, 46, 19, 15, 140, 300, 12)), mix(metal, WHITE, 0.3), 5)
    c.stroke(path(arc(36, 46, 19, 15, 180, 250, 6)), WHITE, 1.6, 0.8)
    if sun:
        rays = star(36, 26, 17, 10, 10)
        c.stroke(rays, GOLD_INK, 2.4)
        c.fill(rays, "#ffd860")
    for dx in (-7, 7):
        line(c, [(36 + dx, 34), (36 + dx * 1.2, 24)], metal, 2.4)
    solid(c, rounded(27, 29, 18, 7, 2), metal, by=1.2, width=2)
    gem(c, 36, 24, 10 if sun else 9, stone)


RINGS = {"copper_ring": lambda c: finger_ring(c, "#d08a52", "#e8484a"),
         "silver_ring": lambda c: finger_ring(c, SILVER, "#4a9cf4"),
         "sun_ring": lambda c: finger_ring(c, GOLD, "#ff8a2a", sun=True)}


# Whetstones: one block of stone with a coarse and a fine face, brighter and starrier by grade.

def whetstone(c, color, grade):
    top = [(7, 35), (45, 19), (64, 28), (26, 44)]
    drop = 13
    end = [top[0], top[3], (26, 44 + drop), (7, 35 + drop)]
    side = [top[3], top[2], (64, 28 + drop), (26, 44 + drop)]
    c.stroke(polygon([top[0], top[1], top[2], side[2], side[3], end[3]]), INK, 4.4)
    c.fill(polygon(end), mix(color, WHITE, 0.08))
    c.fill(polygon(side), shaded(color, 0.32))
    fine = mix(color, WHITE, 0.45)
    c.fill(polygon(top), mix(color, WHITE, 0.22))
    c.fill(polygon([top[0], top[1], (54.5, 23.5), (16.5, 39.5)]), fine)
    for x, y in ((33, 36), (42, 31), (50, 30), (40, 35.5)):
        c.fill(polygon(ellipse(x, y, 1.2, 0.9, 8)), shaded(color, 0.3))
    for edge in ([top[0], top[3], top[2]], [top[3], side[3]]):
        c.stroke(path(edge), INK, 1.6)
    c.stroke(path([(10, 35), (44, 20.5)]), WHITE, 1.4, 0.7)
    for x, y, size in [(54, 12, 6), (14, 58, 5), (60, 54, 4)][:grade]:
        shape = star(x, y, size, size * 0.45, 5) if grade == 3 else star(x, y, size + 1.5, size * 0.3)
        c.stroke(shape, INK if grade < 3 else GOLD_INK, 2)
        c.fill(shape, WHITE if grade < 3 else GOLD)


WHETSTONES = {"whetstone": lambda c: whetstone(c, "#a2a2b4", 0),
              "fine_whetstone": lambda c: whetstone(c, "#6e9ed0", 1),
              "star_whetstone": lambda c: whetstone(c, "#7464d0", 3)}


ICONS = {f"{grade}_{kind}": lambda c, kind=kind, grade=grade: charm(c, kind, grade)
         for grade in CHARM_GRADES for kind in CHARM_KINDS}
ICONS |= {f"{name}_mote": lambda c, element=element: mote(c, element) for element, name in enumerate(ELEMENTS)}
ICONS |= {f"{name}_core": lambda c, element=element: core(c, element) for element, name in enumerate(ELEMENTS)}
ICONS |= {"soul_shard": soul_shard,
          "growth_crystal": lambda c: crystal(c, "#5fdc7a", "#d4ffd8", "#2a8c44"),
          "shift_crystal": lambda c: crystal(c, "#c070f0", "#f0d8ff", "#7034a0")}
