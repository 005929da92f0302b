"""Things that hold others: chests, pouches, the traveller's pack, the rune urn and the bundled rune sets."""

import math

import things as t
from canvas import lit, mix, shaded
from jewels import RUNE_SIGNS
from pieces import GOLD, GOLD_INK, OUTLINE, WHITE, WOOD, arc, box, circle, smooth, spikes
from things import BRONZE, SILVER

# The colours of the qualities that rune stars stand for, from three stars to six.
RUNE_QUALITIES = {3: "#4c94f0", 4: "#b060f0", 5: "#ffc038", 6: "#ff5050"}
RUNE_STONE = "#6c6898"


def rune_sign(i, kind, size, color):
    """One of the runes' signs, `size` across, in its colour with a dark edge."""
    i.sign(RUNE_SIGNS[kind - 1], 80, size, color, outline=shaded(color, 0.6), line=0.5, stroke=5.5)


def rune_stone(i, color, kind):
    """A hexagonal stone of radius 10 with its rune."""
    i.body(circle(0, 0, 10, corners=6), mix(RUNE_STONE, color, 0.25), line=2)
    i.glow(0, 0, 9, color, 0.6)
    rune_sign(i, kind, 22, mix(color, WHITE, 0.35))


def stars(i, count, y, size, step, bend):
    """A row of gold stars across the middle, bowed up by `bend` at the ends."""
    for k in range(count):
        offset = k - (count - 1) / 2
        i.body(spikes(36 + offset * step, y + bend * offset * offset, size + 0.6, size * 0.45 + 0.3, 5), GOLD,
               outline=GOLD_INK, line=1.1, shade=0, light=0)


# Chests: one chest; its wood, its metal, the mark on its lock and the stars on its lid tell them apart.

def lid_top(x):
    return 31 - 14 * math.sqrt(max(0.0, 1 - ((x - 36) / 25) ** 2))


def chest(i, wood, metal, mark, count=0):
    ink = GOLD_INK if metal == GOLD else OUTLINE
    front = box(36, 48, 50, 28, 3, corners=3)
    i.body(front, wood, outline=None)
    i.body([(11, 37), *arc(36, 31, 25, 14, 270, 450, 16), (61, 37)], lit(wood, 0.12))
    for left in (17, 50):
        strap = [(left, lid_top(left) + 0.4), *[(x, lid_top(x) + 0.4) for x in (left + 2.5, left + 5)], (left + 5, 62),
                 (left, 62)]
        i.body(strap, metal, outline=ink, line=1.6, light=0)
    i.body(box(36, 36.75, 54, 5.5, 1.5, corners=3), metal, outline=ink, line=1.8)
    i.thread(front + front[:1], OUTLINE, 2.2)
    with i.at(36, 44):
        mark(i)
    if count:
        stars(i, count, 24, size=4.4, step=8, bend=0.5)


def lock_plate(i, metal, inner):
    plate = smooth([(0, -10), (9, -4), (8, 7), (0, 11), (-8, 7), (-9, -4)], 3)
    i.body(plate, metal, outline=GOLD_INK if metal == GOLD else OUTLINE, line=2)
    inner(i)


def clover_mark(i):
    leaves = [circle(dx * 2.6, dy * 2.6, 3, corners=12) for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1))]
    for leaf in leaves:
        i.outline(leaf, line=0.9)
    for leaf in leaves:
        i.flat(leaf, "#5ccf4e")


def drop_mark(i):
    i.body([(0, -8), *arc(0, 1.5, 5, 5, 70, 290, 12)], "#7ae0ff", line=1.6, shade=0, light=0)
    i.flat(circle(-1.6, 0, 1.2, 1.8, corners=8), WHITE)


def core_mark(i):
    orbit = circle(0, 0, 8, 3, corners=16)
    i.line(orbit + orbit[:1], GOLD, 1.6, outline=GOLD_INK, line=0.8, light=0)
    i.body(circle(0, 0, 4.6, corners=16), "#c070ff", line=1.6, light=0)


def rune_chest(i, count):
    color = RUNE_QUALITIES[count]
    metal = {3: SILVER, 4: SILVER, 5: GOLD, 6: GOLD}[count]

    def mark(i):
        with i.at(0, 1, 0.95):
            rune_stone(i, color, count)
    chest(i, mix("#4a4470", color, 0.3), metal, mark, count)


CHESTS = {
    "box_of_charms": lambda i: chest(i, WOOD, BRONZE, lambda i: lock_plate(i, BRONZE, clover_mark)),
    "chest_of_motes": lambda i: chest(i, "#b8463c", SILVER, lambda i: lock_plate(i, SILVER, drop_mark)),
    "chest_of_cores": lambda i: chest(i, "#3e4cae", GOLD, lambda i: lock_plate(i, GOLD, core_mark)),
}
CHESTS |= {f"rune_chest_{count}": lambda i, count=count: rune_chest(i, count) for count in RUNE_QUALITIES}


# Rune sets: six runes of one set bound in a ring, under their stars.

def rune_set(i, count):
    color = RUNE_QUALITIES[count]
    i.glow(36, 43, 34, color, 0.7)
    ring = circle(36, 43, 15, corners=24)
    i.line(ring + ring[:1], GOLD, 2.6, outline=GOLD_INK, line=1.2, light=0)
    for k in range(6):
        angle = math.radians(k * 60 - 90)
        with i.at(36 + 15 * math.cos(angle), 43 + 15 * math.sin(angle), 0.86):
            rune_stone(i, color, 1 + (k * 5 + count) % 12)
    i.body(spikes(36, 43, 6.6, 2.9, 4), GOLD, outline=GOLD_INK, line=1.2, shade=0, light=0)
    stars(i, count, 11, size=4.2, step=7.8, bend=0.3)


RUNE_SETS = {f"rune_set_{count}": lambda i, count=count: rune_set(i, count) for count in RUNE_QUALITIES}


# Pouches: one pouch; its cloth and what shows in it tell them apart.

def pouch(i, cloth, filling, mark):
    filling(i)
    i.body(smooth([(36, 24), (50, 29), (58, 46), (52, 61), (20, 61), (14, 46), (22, 29)], 5), cloth)
    i.body(smooth([(24, 15), (36, 20), (48, 15), (46, 26), (36, 28), (26, 26)], 3), lit(cloth, 0.1), line=2)
    i.line([(25, 27), (36, 29.5), (47, 27)], "#e8c878", 2.4, line=1.2)
    for dx in (-1, 1):
        i.line([(36, 29.5), (36 + dx * 5, 36), (36 + dx * 3, 39)], "#e8c878", 2, line=1.2)
    with i.at(36, 47):
        mark(i)


def coins(i):
    for x, y in ((28, 17), (44, 15), (36, 12)):
        i.body(circle(x, y, 7, corners=20), GOLD, outline=GOLD_INK, line=2)
        rim = circle(x, y, 4, corners=12)
        i.thread(rim + rim[:1], "#c88a1e", 1.2)


def coin_mark(i):
    i.body(circle(0, 0, 9, corners=24), GOLD, outline=GOLD_INK, line=2)
    emblem = spikes(0, 0, 5.4, 2.4, 5)
    i.flat(emblem, "#fff0b0")
    i.thread(emblem + emblem[:1], "#b07818", 1)


def peeking_gem(i):
    with i.at(36, 13, 9 / 24):
        t.cut_stone(i, "#58d0ff")


def gem_mark(i):
    with i.at(0, 0, 8 / 24):
        t.cut_stone(i, "#ff5a8a", corners=4)


POUCHES = {
    "purse_of_gold": lambda i: pouch(i, "#c48a46", coins, coin_mark),
    "gem_pouch": lambda i: pouch(i, "#a43a8c", peeking_gem, gem_mark),
}


def travellers_pack(i):
    strap = "#6a3c22"
    for dx in (-1, 1):
        i.line([(36 + dx * 18, 30), (36 + dx * 24, 44), (36 + dx * 20, 58)], strap, 4, line=1.2)
    i.body(box(36, 43, 44, 42, 9, corners=3), "#9c5c34")
    i.body([(14, 34), *arc(36, 34, 22, 12, 270, 450, 12), (58, 34), (58, 40), (14, 40)], "#b47444")
    i.body(box(36, 51.5, 26, 15, 4, corners=3), "#8a4c2a", line=2)
    i.body(box(36, 40.5, 8, 9, 1.5, corners=3), GOLD, outline=GOLD_INK, line=1.8, light=0)
    i.body(box(36, 15.5, 52, 15, 7.5, corners=3), "#4c9e5e")
    end = circle(55, 15.5, 3.2, 6, corners=12)
    i.thread(end + end[:1], shaded("#4c9e5e", 0.4), 1.4)
    for x in (24.5, 49.5):
        i.body(box(x, 15.5, 5, 18, 1.5, corners=3), strap, line=1.6, light=0)


def rune_urn(i):
    clay = "#c47444"
    i.glow(36, 44, 26, "#4ee0d8", 0.55)
    for dx in (-1, 1):
        i.line([(36 + dx * 9, 16), (36 + dx * 20, 18), (36 + dx * 17, 32)], "#b0643a", 3.2, line=1.2)
    i.body(smooth([(28, 18), (44, 18), (46, 26), (56, 40), (50, 58), (40, 64), (32, 64), (22, 58), (16, 40), (26, 26)], 4),
           clay, light=0.45)
    i.body(box(36, 14, 24, 8, 3, corners=3), "#d88a56", line=2)
    i.thread(arc(36, 30, 15, 4, 110, 250, 8), "#7a3a1e", 1.6)
    with i.at(36, 45):
        rune_sign(i, 5, 28, "#6ef0e4")
    i.flat(circle(25, 36, 2, 5, corners=12), WHITE, 0.6)


ICONS = {**CHESTS, **RUNE_SETS, **POUCHES, "travellers_pack": travellers_pack, "rune_urn": rune_urn}
