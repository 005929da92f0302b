"""Things that hold others: chests, pouches, the traveller's pack, the rune urn and the bundled rune sets."""

import math

from canvas import mix, polygon, shaded, star
from jewels import RUNE_SIGNS
from wares import (BRONZE, GOLD, GOLD_INK, INK, SILVER, WHITE, WOOD, arc, curve, disc, edged, ellipse, gem, glow,
                   line, path, rounded, shine, solid, stars)

# The colours of the qualities that rune stars stand for, from three stars to six.
RUNE_QUALITIES = {3: "#4c94f0", 4: "#b060f0", 5: "#ffc038", 6: "#ff5050"}
RUNE_STONE = "#6c6898"


def hexagon(x, y, radius):
    return [(x + radius * math.sin(i * math.pi / 3), y - radius * math.cos(i * math.pi / 3)) for i in range(6)]


def rune_sign(c, kind, x, y, size, color):
    """One of the runes' signs, which are drawn on a square of 80, in its colour with a dark edge."""
    scale = size / 40
    with c.at(x - 40 * scale, y - 40 * scale, scale):
        c.stroke(RUNE_SIGNS[kind - 1], shaded(color, 0.6), 9)
        c.stroke(RUNE_SIGNS[kind - 1], color, 5.5)


def rune_stone(c, x, y, radius, color, kind):
    solid(c, hexagon(x, y, radius), mix(RUNE_STONE, color, 0.25), by=radius * 0.22, width=2)
    c.glow(x, y, radius * 0.9, color, 0.6)
    rune_sign(c, kind, x, y, radius * 1.1, mix(color, WHITE, 0.35))


# Chests: one chest; its wood, its metal, the mark on its lock and the stars on its lid tell them apart.

def lid_top(x):
    return 31 - 14 * math.sqrt(max(0.0, 1 - ((x - 36) / 25) ** 2))


def chest(c, wood, metal, mark, count=0):
    ink = GOLD_INK if metal == GOLD else INK
    body = rounded(11, 34, 50, 28, 3)
    lid = [(11, 37), *arc(36, 31, 25, 14, 180, 360, 16), (61, 37)]
    solid(c, body, wood, by=2.6)
    solid(c, lid, mix(wood, WHITE, 0.12), by=2.6)
    for left in (17, 50):
        strap = [(left, lid_top(left) + 0.4), *[(x, lid_top(x) + 0.4) for x in (left + 2.5, left + 5)], (left + 5, 62),
                 (left, 62)]
        solid(c, strap, metal, by=1, width=1.6, ink=ink)
    solid(c, rounded(9, 34, 54, 5.5, 1.5), metal, by=1.2, width=1.8, ink=ink)
    c.stroke(polygon(body), INK, 2.2)
    mark(c, 36, 44)
    if count:
        stars(c, count, 24, size=4.4, step=8, bend=0.5)


def lock_plate(c, x, y, metal, inner):
    plate = curve([(x, y - 10), (x + 9, y - 4), (x + 8, y + 7), (x, y + 11), (x - 8, y + 7), (x - 9, y - 4)], 3)
    solid(c, plate, metal, by=1.6, width=2, ink=GOLD_INK if metal == GOLD else INK)
    inner(c, x, y)


def clover_mark(c, x, y):
    leaves = [ellipse(x + dx * 2.6, y + dy * 2.6, 3, 3, 12) for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1))]
    edged(c, leaves, 0.9)
    for leaf in leaves:
        c.fill(polygon(leaf), "#5ccf4e")


def drop_mark(c, x, y):
    drop = [(x, y - 8), *arc(x, y + 1.5, 5, 5, -20, 200, 12)]
    c.stroke(polygon(drop), INK, 3.2)
    c.fill(polygon(drop), "#7ae0ff")
    c.fill(polygon(ellipse(x - 1.6, y, 1.2, 1.8, 8)), WHITE)


def core_mark(c, x, y):
    c.stroke(polygon(ellipse(x, y, 8, 3, 16)), GOLD_INK, 3.2)
    c.stroke(polygon(ellipse(x, y, 8, 3, 16)), GOLD, 1.6)
    disc(c, x, y, 4.6, "#c070ff", by=1, width=1.6)


def rune_chest(c, count):
    color = RUNE_QUALITIES[count]
    metal = {3: SILVER, 4: SILVER, 5: GOLD, 6: GOLD}[count]
    chest(c, mix("#4a4470", color, 0.3), metal,
          lambda c, x, y: rune_stone(c, x, y + 1, 9.5, color, count), count)


CHESTS = {
    "box_of_charms": lambda c: chest(c, WOOD, BRONZE, lambda c, x, y: lock_plate(c, x, y, BRONZE, clover_mark)),
    "chest_of_motes": lambda c: chest(c, "#b8463c", SILVER, lambda c, x, y: lock_plate(c, x, y, SILVER, drop_mark)),
    "chest_of_cores": lambda c: chest(c, "#3e4cae", GOLD, lambda c, x, y: lock_plate(c, x, y, GOLD, core_mark)),
}
CHESTS |= {f"rune_chest_{count}": lambda c, count=count: rune_chest(c, count) for count in RUNE_QUALITIES}


# Rune sets: six runes of one set bound in a ring, under their stars.

def rune_set(c, count):
    color = RUNE_QUALITIES[count]
    glow(c, 36, 43, 34, color, 0.7)
    c.stroke(polygon(ellipse(36, 43, 15, 15, 24)), GOLD_INK, 5)
    c.stroke(polygon(ellipse(36, 43, 15, 15, 24)), GOLD, 2.6)
    for i in range(6):
        angle = math.radians(i * 60 - 90)
        rune_stone(c, 36 + 15 * math.cos(angle), 43 + 15 * math.sin(angle), 8.6, color, 1 + (i * 5 + count) % 12)
    gold = star(36, 43, 6, 2.6, 4)
    c.stroke(gold, GOLD_INK, 2.4)
    c.fill(gold, GOLD)
    stars(c, count, 11, size=4.2, step=7.8, bend=0.3)


RUNE_SETS = {f"rune_set_{count}": lambda c, count=count: rune_set(c, count) for count in RUNE_QUALITIES}


# Pouches: one pouch; its cloth and what shows in it tell them apart.

def pouch(c, cloth, filling, mark):
    filling(c)
    body = curve([(36, 24), (50, 29), (58, 46), (52, 61), (20, 61), (14, 46), (22, 29)], 5)
    solid(c, body, cloth, by=3.4)
    frill = curve([(24, 15), (36, 20), (48, 15), (46, 26), (36, 28), (26, 26)], 3)
    solid(c, frill, mix(cloth, WHITE, 0.1), by=1.8, width=2)
    line(c, [(25, 27), (36, 29.5), (47, 27)], "#e8c878", 2.4)
    for dx in (-1, 1):
        line(c, [(36, 29.5), (36 + dx * 5, 36), (36 + dx * 3, 39)], "#e8c878", 2)
    mark(c, 36, 47)


def coins(c):
    for x, y in ((28, 17), (44, 15), (36, 12)):
        disc(c, x, y, 7, GOLD, by=1.4, width=2, ink=GOLD_INK)
        c.stroke(polygon(ellipse(x, y, 4, 4, 12)), "#c88a1e", 1.2)


def coin_mark(c, x, y):
    disc(c, x, y, 9, GOLD, by=1.6, width=2, ink=GOLD_INK)
    c.fill(star(x, y, 5.4, 2.4, 5), "#fff0b0")
    c.stroke(star(x, y, 5.4, 2.4, 5), "#b07818", 1)


def peeking_gem(c):
    gem(c, 36, 13, 9, "#58d0ff")


def gem_mark(c, x, y):
    gem(c, x, y, 8, "#ff5a8a", corners=4)


POUCHES = {
    "purse_of_gold": lambda c: pouch(c, "#c48a46", coins, coin_mark),
    "gem_pouch": lambda c: pouch(c, "#a43a8c", peeking_gem, gem_mark),
}


def travellers_pack(c):
    for dx in (-1, 1):
        line(c, [(36 + dx * 18, 30), (36 + dx * 24, 44), (36 + dx * 20, 58)], "#6a3c22", 4)
    solid(c, rounded(14, 22, 44, 42, 9), "#9c5c34", by=3.2)
    solid(c, [(14, 34), *arc(36, 34, 22, 12, 180, 360, 12), (58, 34), (58, 40), (14, 40)], "#b47444", by=2)
    solid(c, rounded(23, 44, 26, 15, 4), "#8a4c2a", by=1.8, width=2)
    solid(c, rounded(32, 36, 8, 9, 1.5), GOLD, by=1, width=1.8, ink=GOLD_INK)
    roll = rounded(10, 8, 52, 15, 7.5)
    solid(c, roll, "#4c9e5e", by=2.4)
    c.stroke(polygon(ellipse(55, 15.5, 3.2, 6, 12)), shaded("#4c9e5e", 0.4), 1.4)
    for x in (22, 47):
        solid(c, rounded(x, 6.5, 5, 18, 1.5), "#6a3c22", by=0.8, width=1.6)


def rune_urn(c):
    glow(c, 36, 44, 26, "#4ee0d8", 0.55)
    for dx in (-1, 1):
        line(c, [(36 + dx * 9, 16), (36 + dx * 20, 18), (36 + dx * 17, 32)], "#b0643a", 3.2)
    body = curve([(28, 18), (44, 18), (46, 26), (56, 40), (50, 58), (40, 64), (32, 64), (22, 58), (16, 40), (26, 26)],
                 4)
    solid(c, body, "#c47444", by=3.4, light=0.35)
    solid(c, rounded(24, 10, 24, 8, 3), "#d88a56", by=1.4, width=2)
    c.stroke(path(arc(36, 30, 15, 4, 20, 160, 8)), "#7a3a1e", 1.6)
    rune_sign(c, 5, 36, 45, 14, "#6ef0e4")
    shine(c, 25, 36, 2, 5, 0.6)


ICONS = {**CHESTS, **RUNE_SETS, **POUCHES, "travellers_pack": travellers_pack, "rune_urn": rune_urn}
