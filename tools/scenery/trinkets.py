"""Small precious things: the advance charms, the elements' motes and cores, the soul shard, rings and whetstones, the
star dust, the talent point, the recall charm and the merchant's seal."""

import math

import things as t
from canvas import lit, mix, shaded
from pieces import GOLD, GOLD_INK, OUTLINE, WHITE, arc, box, circle, smooth, spikes
from things import BRONZE, ELEMENT_COLORS, SILVER


# The emblems on the charms' faces, each drawn about its middle, some 26 across.

def clover(i, color):
    i.line([(1, 2), (4, 8), (7, 12)], shaded(color, 0.2), 2.4, line=1.2)
    # Each leaf is a heart whose point is at the middle.
    leaf = smooth([(0, 0), (-5.5, -4), (-6.2, -8.6), (-3, -11), (0, -9), (3, -11), (6.2, -8.6), (5.5, -4)], 3)
    turns = [45 + 90 * k for k in range(4)]
    for turn in turns:
        with i.at(0, -1, 1, turn):
            i.outline(leaf, line=1.2)
    for turn in turns:
        with i.at(0, -1, 1, turn):
            i.body(leaf, color, outline=None)
    for turn in turns:
        with i.at(0, -1, 1, turn):
            i.thread([(0, 0), (0, -6)], shaded(color, 0.35), 1.2)


def fang(i, color):
    """A canine, hooked towards its tip, below a band of cord."""
    i.body(smooth([(-6, -9), (6.5, -9), (7, -1), (4, 7), (-3.5, 13), (-1.5, 5), (-5, -1)], 4), color, line=2)
    i.body(box(0.5, -10.5, 17, 5, 2, corners=3), "#b86a3c", line=1.6)


def shell(i, color):
    rim = [((12.6 if k % 2 else 11.2) * math.cos(math.radians(180 + k * 180 / 14)),
            3 + (12.6 if k % 2 else 11.2) * math.sin(math.radians(180 + k * 180 / 14))) for k in range(15)]
    i.body([*rim, (5, 8), (7, 11), (-7, 11), (-5, 8)], color, line=2)
    for angle in range(205, 345, 28):
        end = (10 * math.cos(math.radians(angle)), 3 + 10 * math.sin(math.radians(angle)))
        i.thread([(0, 9), end], shaded(color, 0.35), 1.3)


def feather(i, color):
    with i.at(0, 0, 1, 38):
        i.line([(0, 6), (0, 16)], "#f4ead6", 2, line=1.2)
        i.body(smooth([(0, -14), (5.2, -6), (4.2, 4), (0, 10), (-4.2, 4), (-5.2, -6)], 4), color, line=2)
        i.thread([(0, -11), (0, 12)], "#f4ead6", 1.4)
        for dy in (-3, 3):
            i.thread([(2, dy), (5.5, dy - 2)], shaded(color, 0.45), 1.2)


def orb(i, color):
    i.glow(0, 0, 15, color, 0.8)
    i.body(circle(0, 0, 10, corners=28), color)
    i.flat(circle(-3.6, -3.6, 2.8, 2, corners=12), WHITE, 0.85)


CHARM_KINDS = {"clover": (clover, "#5ccf4e"), "fang": (fang, "#f4ead2"), "shell": (shell, "#ff9a78"),
               "feather": (feather, "#4ed2e6"), "orb": (orb, "#b86ef4")}
# By grade: the metal, and the stones set in it.
CHARM_GRADES = {"plain": (BRONZE, None), "fine": (SILVER, "#4c9cf4"), "radiant": (GOLD, "#f04858")}


def charm(i, kind, grade):
    emblem, color = CHARM_KINDS[kind]
    metal, stones = CHARM_GRADES[grade]
    ink = GOLD_INK if metal == GOLD else OUTLINE
    radius = 24.5
    with i.at(36, 40):
        if grade == "radiant":
            i.glow(0, 0, 36, GOLD, 0.6)
            i.body(spikes(0, 0, radius + 9, radius + 2, 12), "#ffe08a", outline=GOLD_INK, line=1.1, shade=0, light=0)
        loop = circle(0, -28.5, 5, corners=16)
        i.line(loop + loop[:1], metal, 2.8, outline=ink, line=1.4, light=0)
        i.body(circle(0, 0, radius, corners=28), metal, outline=ink)
        i.body(circle(0, 0, radius - 4.5, corners=28), shaded(color, 0.6), line=1.6)
        if stones:
            for angle in (45, 135, 225, 315):
                x, y = (radius - 2.5) * math.cos(math.radians(angle)), (radius - 2.5) * math.sin(math.radians(angle))
                i.body(circle(x, y, 2.6, corners=16), stones, line=1.4, light=0)
                i.flat(circle(x - 0.8, y - 0.8, 0.9, corners=6), WHITE)
        with i.at(0, 0, 1.3):
            emblem(i, color)


# The elements' motes (a drop of their light) and cores (a sphere in a golden orbit), marked with their signs.

def mote(i, element):
    color = ELEMENT_COLORS[element]
    i.glow(36, 44, 32, color, 0.8)
    tip, x, y, radius = 9, 36, 45, 19
    turn = math.degrees(math.asin(radius / (y - tip)))
    i.body([(x, tip), *arc(x, y, radius, radius, 90 - turn, 270 + turn, 22)], color)
    i.flat([(x, tip + 9), *arc(x, y + 2, radius - 7, radius - 7, 90 - turn, 270 + turn, 16)], mix(color, WHITE, 0.22))
    with i.at(x, y + 1):
        t.element_sign(i, element, 27)
    i.flat(circle(x - 9, y - 9, 2.4, 3.4, corners=12), WHITE, 0.8)
    i.sparkle(14, 22, 4.5)
    i.sparkle(58, 30, 3.5)


def core(i, element):
    color = ELEMENT_COLORS[element]
    radius = 18
    # The orbit from its right end on, tilted: its upper half runs behind the sphere.
    orbit = circle(0, 0, 29, 9, corners=32, start=math.pi / 2)
    behind, front = orbit[17:], orbit[:17]
    with i.at(36, 37):
        i.glow(0, 0, 36, color, 0.9)
        with i.at(0, 0, 1, -22):
            i.line(behind, GOLD, 2.6, outline=GOLD_INK, line=1.2, light=0)
        i.body(circle(0, 0, radius, corners=28), color)
        i.flat(circle(1, 1, radius - 5, corners=24), mix(color, WHITE, 0.18))
        t.element_sign(i, element, 25)
        i.flat(circle(-8, -8, 3, 2.2, corners=12), WHITE, 0.85)
        with i.at(0, 0, 1, -22):
            i.line(front, GOLD, 2.6, outline=GOLD_INK, line=1.2, light=0)
    for x, y, size in ((12, 14, 4.5), (60, 58, 4), (62, 16, 3)):
        i.sparkle(x, y, size)


ELEMENTS = ["stone", "flame", "frost", "storm", "dusk", "dawn"]


def soul_shard(i):
    i.glow(36, 38, 34, "#7ae8ff", 0.8)
    outline = [(0, -31), (12, -16), (11, 18), (0, 31), (-11, 18), (-12, -17)]
    ridge = [(0, -31), (1, -6), (0, 31)]
    with i.at(36, 36, 1, 14):
        i.body(outline, "#5fd4f0", outline=None)
        i.flat([(0, -31), (-12, -17), (-11, 18), (0, 31), *ridge[::-1]], "#bff2ff", 0.55)
        i.thread(ridge, "#2c8cb4", 1.4)
        i.thread(outline + outline[:1], OUTLINE, 2.2)
    i.glow(37, 36, 10, WHITE, 0.9)
    i.sparkle(37, 36, 5)
    i.sparkle(14, 20, 4)
    i.sparkle(59, 52, 3.4)


# Rings: a band of the ring's metal with its stone on top.

def finger_ring(i, metal, stone, sun=False):
    band = circle(36, 46, 19, 15, corners=32)
    i.line(band + band[:1], shaded(metal, 0.3), 7, line=1.5, light=0)
    i.thread(arc(36, 46, 19, 15, 230, 390, 12), lit(metal, 0.3), 5)
    i.thread(arc(36, 46, 19, 15, 270, 340, 6), WHITE, 1.6, 0.8)
    if sun:
        i.body(spikes(36, 26, 17.6, 10.3, 10), "#ffd860", outline=GOLD_INK, line=1.2, shade=0, light=0)
    for dx in (-7, 7):
        i.line([(36 + dx, 34), (36 + dx * 1.2, 24)], metal, 2.4, line=1.2)
    i.body(box(36, 32.5, 18, 7, 2, corners=3), metal, line=2)
    with i.at(36, 24, (10 if sun else 9) / 24):
        t.cut_stone(i, stone)


RINGS = {"copper_ring": lambda i: finger_ring(i, "#d08a52", "#e8484a"),
         "silver_ring": lambda i: finger_ring(i, SILVER, "#4a9cf4"),
         "sun_ring": lambda i: finger_ring(i, GOLD, "#ff8a2a", sun=True)}


# Whetstones: one block of stone with a coarse and a fine face, brighter and starrier by grade.

def whetstone(i, color, grade):
    top = [(7, 35), (45, 19), (64, 28), (26, 44)]
    drop = 13
    end = [top[0], top[3], (26, 44 + drop), (7, 35 + drop)]
    side = [top[3], top[2], (64, 28 + drop), (26, 44 + drop)]
    i.outline([top[0], top[1], top[2], side[2], side[3], end[3]])
    i.flat(end, mix(color, WHITE, 0.08))
    i.flat(side, shaded(color, 0.32))
    i.flat(top, mix(color, WHITE, 0.22))
    i.flat([top[0], top[1], (54.5, 23.5), (16.5, 39.5)], mix(color, WHITE, 0.45))
    for x, y in ((33, 36), (42, 31), (50, 30), (40, 35.5)):
        i.flat(circle(x, y, 1.2, 0.9, corners=8), shaded(color, 0.3))
    for edge in ([top[0], top[3], top[2]], [top[3], side[3]]):
        i.thread(edge, OUTLINE, 1.6)
    i.thread([(10, 35), (44, 20.5)], WHITE, 1.4, 0.7)
    for x, y, size in [(54, 12, 6), (14, 58, 5), (60, 54, 4)][:grade]:
        if grade == 3:
            i.body(spikes(x, y, size + 0.5, size * 0.45 + 0.25, 5), GOLD, outline=GOLD_INK, line=1, shade=0, light=0)
        else:
            i.body(spikes(x, y, size + 2, size * 0.3 + 0.25, 4), WHITE, line=1, shade=0, light=0)


WHETSTONES = {"whetstone": lambda i: whetstone(i, "#a2a2b4", 0),
              "fine_whetstone": lambda i: whetstone(i, "#6e9ed0", 1),
              "star_whetstone": lambda i: whetstone(i, "#7464d0", 3)}

# The scraps fed to a piece of one body part: a whetstone in the part's colour, starrier by grade.
SCRAP_COLORS = {"hair": "#b88a5a", "top": "#6aa86e", "low": "#8a7ac0", "weapon": "#c06a5a"}
SCRAPS = {f"scraps_{part}_{grade}": (lambda i, color=color, stars=stars: whetstone(i, color, stars))
          for part, color in SCRAP_COLORS.items() for grade, stars in enumerate((0, 1, 3))}


# Star dust, a heap of grains under the star it was shaken from: of an element's colour, or of all of them.

PRISM = ["#ff7a7a", "#ffd36a", "#8fe868", "#7cc8ff", "#d49cff"]
GRAINS = [(20, 56, 2.0), (30, 50, 1.6), (42, 54, 2.2), (52, 58, 1.8), (36, 60, 1.5), (26, 61, 1.3), (47, 47, 1.4)]


def star_dust(i, color, grains=(WHITE,)):
    i.glow(36, 44, 34, color, 0.55)
    heap = [(6, 61), *arc(36, 62, 30, 22, 280, 440, 16), (66, 61), *arc(36, 61, 30, 4, 90, 270, 8)]
    i.body(heap, color)
    for n, (x, y, radius) in enumerate(GRAINS):
        i.spot(x, y, radius, grains[n % len(grains)], 0.9)
    i.glow(36, 22, 18, WHITE, 0.6)
    with i.at(36, 20, 0.62):
        t.star_(i, color=mix(color, WHITE, 0.6))
    i.sparkle(14, 30, 3.6)
    i.sparkle(60, 28, 3)


def prismatic_dust(i):
    """The heap runs through the colours of all the elements, in bands."""
    star_dust(i, "#f4ecff", PRISM[::-1])
    for n, color in enumerate(PRISM):
        i.line(arc(36, 63, 25 - 4.6 * n, 19 - 3.8 * n, 282 + 4 * n, 438 - 4 * n, 12), color, 3.4, outline=None, light=0,
               opacity=0.85)


def talent_point(i):
    """A golden star with a pale one at its heart."""
    i.glow(36, 37, 36, "#ffd27a", 0.6)
    with i.at(36, 37):
        i.body(spikes(0, 0, 32, 15, 5), GOLD, outline=GOLD_INK, gloss=True)
        i.body(spikes(0, 0, 14, 6.5, 5), "#fff4cc", shade=0, light=0, line=1.4)
    i.sparkle(60, 14, 4)


def recall_charm(i):
    """An hourglass of gold and glass, with its sand running upwards."""
    i.glow(36, 36, 34, "#8fd0ff", 0.6)
    with i.at(36, 36, 0.96):
        i.body([(-16, -26), (16, -26), (2, 0), (16, 26), (-16, 26), (-2, 0)], "#bfe2ff", shade=0.15)
        i.flat([(-9, -24), (9, -24), (1, -8), (-1, -8)], "#f0c060")
        i.flat([(0, 6), (11, 24), (-11, 24)], "#f0c060", 0.85)
        i.thread([(0, 4), (0, -8)], "#ffe9a0", 1.6)
        for x in (-19, 19):
            i.line([(x, -26), (x, 26)], GOLD, 3.6, outline=GOLD_INK)
        for y in (-28, 28):
            i.body(box(0, y, 44, 7, 3), GOLD, outline=GOLD_INK)
    i.sparkle(58, 20, 4.5)


def merchant_seal(i):
    """A seal of red wax pressed with a crown."""
    with i.at(36, 37, 0.95):
        i.body(smooth(spikes(0, 0, 29, 26, 9), 3), "#c83a4a", gloss=True)
        i.thread(circle(0, 0, 19) + circle(0, 0, 19)[:1], shaded("#c83a4a", 0.3), 1.8)
        with i.at(0, 1, 0.55):
            t.crown(i, jewel="#4ab0ff")


ICONS = {f"{grade}_{kind}": lambda i, kind=kind, grade=grade: charm(i, kind, grade)
         for grade in CHARM_GRADES for kind in CHARM_KINDS}
ICONS |= {f"{name}_mote": lambda i, element=element: mote(i, element) for element, name in enumerate(ELEMENTS)}
ICONS |= {f"{name}_core": lambda i, element=element: core(i, element) for element, name in enumerate(ELEMENTS)}
ICONS |= {"soul_shard": soul_shard}
ICONS |= {f"star_dust_{n + 1}": lambda i, color=color: star_dust(i, color) for n, color in enumerate(ELEMENT_COLORS)}
ICONS |= {"star_dust_all": prismatic_dust, "talent_point": talent_point, "recall_charm": recall_charm,
          "merchant_seal": merchant_seal}
