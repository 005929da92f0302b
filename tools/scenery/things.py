"""Things that icons show, each drawn about (0, 0) within about 30 of it, upright, to be placed with `Ink.at`."""

import math

from canvas import lit, mix, shaded
from pieces import GOLD, OUTLINE, STEEL, WHITE, WOOD, arc, box, circle, curve, mirrored, smooth, spikes

LEATHER = "#7a4a36"
RED = "#e8483c"
BONE = "#efe4c8"
NIGHT = "#4a3a7a"
SILVER = "#c9d2e4"
BRONZE = "#c8844a"
PARCHMENT = "#f3e2b8"

# The elements, from physical to holy, in the colours and signs of their badges. The signs are SVG paths on a square
# of `SIGN_SIDE`.
ELEMENT_COLORS = ["#a4abc4", "#f25a3c", "#58a8f2", "#34c8b4", "#ac62ea", "#f8b838"]
ELEMENT_SIGNS = [
    "M27 8L28 9L27 14L19 22L22 25L20 26.5L16.5 23L11.5 28L8 24.5L13 19.5L9.5 16L11 14L14 17L22 9Z",
    "M18 6Q19 12 24 16Q29 22 24 27Q18 32 12 27Q7 22 12 14Q13 18 15 18Q14 11 18 6Z",
    "M18 6 20 14.5 28.4 12 22 18 28.4 24 20 21.5 18 30 16 21.5 7.6 24 14 18 7.6 12 16 14.5Z",
    "M21 6L10 20H17L15 30L26 15H19Z",
    "M21 7.5A11 11 0 1 0 28.5 21A8.5 8.5 0 0 1 21 7.5Z",
    "M18 5.5 21.2 14.8 30.5 18 21.2 21.2 18 30.5 14.8 21.2 5.5 18 14.8 14.8Z",
]
SIGN_SIDE = 36


def element_sign(i, element, size, color=WHITE):
    """An element's sign, `size` across."""
    i.sign(ELEMENT_SIGNS[element], SIGN_SIDE, size, color, line=1.3)


# Blades and weapons, points upward.
def sword(i, blade=STEEL, hilt=GOLD, grip=LEATHER, length=1.0):
    top = -30 * length
    i.body([(0, top), (5, top + 8), (5, 10), (-5, 10), (-5, top + 8)], blade, gloss=True)
    i.thread([(0, top + 9), (0, 8)], shaded(blade, 0.35), 1.4)
    i.line([(0, 14), (0, 23)], grip, 4.5)
    i.body(box(0, 12, 24, 5.5, 2.5), hilt)
    i.body(circle(0, 27, 4, corners=16), hilt)


def dagger(i, blade=STEEL, hilt=GOLD):
    i.body([(0, -24), (4.5, -14), (4, 6), (-4, 6), (-4.5, -14)], blade, gloss=True)
    i.line([(0, 10), (0, 18)], LEATHER, 4)
    i.body([(-11, 5), (11, 5), (9, 10), (-9, 10)], hilt)
    i.body(circle(0, 21, 3.4, corners=14), hilt)


def sabre(i, blade=STEEL, hilt=GOLD):
    """A curved blade with a guard that wraps the hand."""
    i.body(curve([(-4, 10), (-5, -4), (-2, -16), (4, -25), (12, -31)]) + curve([(12, -31), (10, -20), (7, -10), (6, 0), (5, 10)])[1:],
           blade, gloss=True)
    i.line([(0, 14), (0, 22)], LEATHER, 4.5)
    i.body(box(0, 12, 22, 5, 2.5), hilt)
    i.line(curve([(10, 12), (11, 20), (2, 26), (-6, 24)]), hilt, 2.4)


def axe(i, head=STEEL, handle=WOOD):
    i.line([(4, -26), (-2, 28)], handle, 6)
    i.body(smooth([(2, -22), (16, -30), (26, -20), (28, -4), (20, 6), (4, -4)]), head, gloss=True)
    i.body(smooth([(-1, -22), (-9, -22), (-12, -12), (-3, -8)], 4), shaded(head, 0.1))


def hammer(i, head="#b8b4c8", handle=WOOD, band=GOLD):
    i.line([(0, -8), (0, 28)], handle, 6)
    i.body(box(0, -16, 40, 20, 3), head, gloss=True)
    i.body(box(0, -16, 8, 22, 1.5), band)


def mace(i, head="#9fb4d8", handle=WOOD):
    i.line([(0, 0), (0, 28)], handle, 5.5)
    for turn in range(0, 360, 60):
        with i.at(0, -12, 1, turn):
            i.body([(-4, -12), (0, -20), (4, -12)], lit(head, 0.2), light=0)
    i.body(circle(0, -12, 12), head, gloss=True)
    i.body(box(0, 2, 12, 5, 2), GOLD)


def spear(i, head=STEEL, shaft=WOOD, length=1.0):
    i.line([(0, -14), (0, 30 * length)], shaft, 4.5)
    i.body([(0, -32), (7, -18), (3, -10), (-3, -10), (-7, -18)], head, gloss=True)
    i.body(box(0, -9, 10, 5, 2), GOLD)


def trident(i, head=GOLD, shaft=WOOD):
    i.line([(0, -6), (0, 30)], shaft, 4.5)
    i.body([(-14, -26), (-10, -18), (-10, -8), (10, -8), (10, -18), (14, -26), (14, -4), (-14, -4)], head, light=0.4)
    i.body([(0, -32), (4, -22), (3, -8), (-3, -8), (-4, -22)], head, gloss=True)
    i.body(box(0, -2, 12, 6, 2), shaded(head, 0.2))


def staff(i, orb="#6ae0ff", wood=WOOD):
    i.line(curve([(-2, 30), (0, 4), (2, -14)]), wood, 5)
    i.line(curve([(-7, -12), (-10, -24), (0, -31), (10, -24), (7, -12)]), GOLD, 3)
    i.glow(0, -20, 18, orb, 0.7)
    i.body(circle(0, -20, 8), orb, gloss=True)


def wand(i, tip="#ffe070"):
    i.line([(-16, 22), (10, -10)], NIGHT, 5)
    i.line([(-16, 22), (-10, 15)], GOLD, 5, light=0)
    i.glow(12, -12, 16, tip, 0.8)
    i.body(spikes(12, -12, 12, 4.5, 4), tip, light=0.6)


def bow(i, wood=WOOD, string=WHITE, arrow=True):
    limb = curve([(-4, -30), (8, -22), (12, 0), (8, 22), (-4, 30)])
    i.line(limb, wood, 5.5)
    i.thread([(-4, -30), (-4, 30)], string, 1.4)
    if arrow:
        with i.at(2, 0, 0.95, 90):
            arrow_(i)


def arrow_(i, shaft=WOOD, head=STEEL, feathers="#f4f0e8"):
    """Points upward."""
    i.line([(0, -20), (0, 26)], shaft, 3)
    for side in (-1, 1):
        i.body([(0, 16), (side * 7, 22), (side * 7, 32), (0, 27)], feathers, light=0.3)
    i.body([(0, -32), (6, -20), (0, -22), (-6, -20)], head, gloss=True)


def pistol(i, metal="#a8b0c8", grip=WOOD):
    i.body([(-26, -12), (18, -12), (22, -8), (22, -2), (-26, -2)], metal, gloss=True)
    i.body([(-2, -4), (12, -4), (18, 22), (4, 24)], grip)
    i.line(curve([(-2, 0), (-4, 8), (4, 10)]), GOLD, 2)
    i.body(box(20, -14, 5, 5, 1), metal, shade=0)


def scythe(i, blade=STEEL, handle="#5a4060"):
    i.line(curve([(12, 30), (6, 0), (4, -24)]), handle, 5)
    i.body(curve([(6, -30), (-10, -32), (-26, -24), (-34, -6)]) + curve([(-34, -6), (-22, -16), (-6, -20), (6, -18)])[1:],
           blade, gloss=True)


def shield(i, face="#4a78d0", rim=GOLD, sign=None):
    outline = mirrored([(0, -28), (24, -24), (24, -4), (16, 16), (0, 28)])
    i.body(outline, rim)
    i.body(mirrored([(0, -23), (19, -20), (19, -4), (12, 12), (0, 22)]), face, light=0.45)
    if sign:
        sign(i)


def buckler(i, face="#c89050", rim=STEEL):
    i.body(circle(0, 0, 27), rim)
    i.body(circle(0, 0, 21), face)
    i.body(circle(0, 0, 7), rim, gloss=True)


def crown(i, gold=GOLD, jewel=RED, tall=1.0):
    h = 22 * tall
    outline = [(-24, 14), (-26, -h + 8), (-13, -4), (0, -h), (13, -4), (26, -h + 8), (24, 14)]
    i.body(outline, gold, gloss=True)
    i.body(box(0, 14, 50, 9, 3), shaded(gold, 0.12))
    for x, y in ((-26, -h + 8), (0, -h), (26, -h + 8)):
        i.body(circle(x, y - 2, 3.6, corners=14), lit(gold, 0.4), shade=0, light=0)
    i.body([(0, 4), (5, 9), (0, 14), (-5, 9)], jewel, light=0.6)


def banner(i, cloth=RED, emblem=None):
    i.line([(-20, -30), (-20, 30)], WOOD, 4)
    i.body(circle(-20, -31, 3.5, corners=14), GOLD, light=0)
    flap = curve([(-18, -26), (0, -30), (20, -24)]) + [(22, 12), (6, 4), (-18, 14)]
    i.body(flap, cloth)
    i.thread(curve([(-16, -22), (0, -26), (18, -20)]), GOLD, 1.6)
    if emblem:
        with i.at(2, -6, 0.42):
            emblem(i)


# Fire, ice, storm, light and dark.
def flame(i, color="#ff8a2a", core="#ffe27a"):
    outer = smooth([(0, -32), (10, -14), (20, -10), (20, 8), (10, 22), (-10, 22), (-20, 8), (-16, -10), (-8, -6)], 5)
    i.body(outer, color, shade=0.25, light=0.45)
    i.body(smooth([(1, -12), (8, 0), (9, 12), (0, 18), (-9, 12), (-7, 0)], 5), core, shade=0.12, light=0, outline=None)


def fireball(i, color="#ff7a2a"):
    for k, (dx, dy) in enumerate(((14, 14), (22, 6), (8, 22))):
        i.body(circle(dx, dy, 5 - k, corners=12), mix(color, "#ffd060", 0.4), light=0)
    tail = smooth([(-22, -22), (0, -16), (14, 0), (10, 14), (-4, 14), (-14, 2), (-18, -10)], 5)
    i.body(tail, color, gloss=True)
    i.body(circle(-2, 0, 7), "#ffe27a", shade=0, light=0, outline=None)


def snowflake(i, color="#dff4ff"):
    for turn in range(0, 360, 60):
        with i.at(0, 0, 1, turn):
            i.line([(0, 0), (0, -28)], color, 4.5, light=0)
            i.line([(-7, -24), (0, -17), (7, -24)], color, 3.5, light=0)
    i.body(spikes(0, 0, 9, 5, 6), lit(color, 0.3), light=0)


def icicle(i, color="#aee4ff"):
    i.body([(-14, -28), (14, -28), (6, -10), (3, 30), (-2, 6), (-8, -6)], color, gloss=True)
    i.thread([(-4, -22), (0, 8)], WHITE, 2, 0.7)


def ice_block(i, color="#9edcff"):
    i.body([(-24, -12), (0, -24), (24, -12), (0, 0)], lit(color, 0.5), shade=0)
    i.body([(-24, -12), (0, 0), (0, 28), (-24, 16)], color, shade=0.1)
    i.body([(0, 0), (24, -12), (24, 16), (0, 28)], shaded(color, 0.3), shade=0, light=0.2)
    i.thread([(-18, -4), (-12, 12)], WHITE, 2, 0.8)


def bolt(i, color="#ffe040"):
    i.body([(6, -32), (-16, 4), (-2, 4), (-8, 32), (16, -6), (2, -6), (12, -32)], color, gloss=True)


def cloud(i, color="#e8ecff"):
    i.body(smooth([(-26, 10), (-28, -2), (-16, -10), (-6, -20), (10, -18), (16, -8), (28, -4), (28, 10)], 5), color,
           shade=0.3, light=0.6)


def storm(i, cloud_color="#9098c0", bolt_color="#ffe040"):
    with i.at(4, 10, 0.7):
        bolt(i, bolt_color)
    with i.at(0, -10, 0.95):
        cloud(i, cloud_color)


def sun(i, color="#ffc838"):
    i.body(spikes(0, 0, 30, 20, 12), lit(color, 0.2), shade=0.2, light=0)
    i.body(circle(0, 0, 18), color, gloss=True)


def crescent(x, y, radius, bite_x, bite_y, bite, corners=48):
    """The points of a disc less another that bites into it."""
    outer = circle(x, y, radius, corners=corners)
    inner = circle(bite_x, bite_y, bite, corners=corners)
    outside = [p for p in outer if math.dist(p, (bite_x, bite_y)) > bite]
    inside = [p for p in inner if math.dist(p, (x, y)) < radius]
    start = max(range(len(outside)), key=lambda k: math.dist(outside[k], outside[k - 1]))
    outside = outside[start:] + outside[:start]
    start = max(range(len(inside)), key=lambda k: math.dist(inside[k], inside[k - 1]))
    inside = inside[start:] + inside[:start]
    return outside + inside[::-1]


def moon(i, color="#fff0b0"):
    i.body(crescent(0, 0, 26, 12, -9, 21), color, gloss=True)


def full_moon(i, color="#fff4c8"):
    i.body(circle(0, 0, 24), color, gloss=True)
    for x, y, r in ((-8, -4, 5), (8, 8, 4), (6, -10, 3)):
        i.flat(circle(x, y, r, corners=14), shaded(color, 0.2), 0.8)


def dark_moon(i, color="#5a3c8a", rim="#c8a8ff"):
    i.glow(0, 0, 36, rim, 0.6)
    i.body(circle(0, 0, 25), color, light=0.3)
    i.thread(arc(0, 0, 21, 21, 220, 330), rim, 3)


def star_(i, color="#ffd84a", tips=5):
    i.body(spikes(0, 2, 28, 12, tips), color, gloss=True)


def comet(i, color="#ffd060", tail="#ff7a3a"):
    i.body([(-28, -28), (2, -14), (14, 4), (4, 14), (-14, 2)], tail, shade=0.2, light=0.3)
    i.body([(-20, -26), (4, -4), (-4, 4), (-26, -20)], mix(tail, "#ffffff", 0.4), shade=0, light=0, outline=None)
    i.body(circle(8, 8, 12), color, gloss=True)


def swirl(i, color="#c8f0ff"):
    for k, (y, w) in enumerate(((-20, 26), (-8, 20), (4, 14), (15, 9))):
        i.line(curve([(-w, y), (0, y + 4 - k), (w, y)]), color, 5 - k * 0.6, light=0)
    i.line(curve([(8, 15), (4, 24), (8, 30)]), color, 2.5, light=0)


def drop(i, color="#4ab0ff"):
    i.body(smooth([(0, -30), (10, -12), (18, 4), (14, 20), (0, 26), (-14, 20), (-18, 4), (-10, -12)], 5), color, gloss=True)


def wave(i, color="#4aa8e8"):
    crest = curve([(-28, 24), (-26, 2), (-12, -18), (8, -24), (24, -16), (26, -4)])
    curl = curve([(26, -4), (16, -12), (6, -6), (8, 4), (16, 6)])
    i.body(crest + curl[1:] + [(28, 10), (28, 24)], color, gloss=True)
    i.thread(curve([(-20, 16), (-16, 0), (-4, -12)]), lit(color, 0.6), 2)


def rays(i, color="#ffe890", count=8, inner=22, outer=32):
    for k in range(count):
        t = k * math.tau / count
        i.line([(math.sin(t) * inner, -math.cos(t) * inner), (math.sin(t) * outer, -math.cos(t) * outer)], color, 3.5, light=0)


def burst(i, color="#ffd24a"):
    i.body(spikes(0, 0, 30, 14, 9, 0.2), color, light=0.5)
    i.body(spikes(0, 0, 16, 8, 7), lit(color, 0.6), shade=0, light=0, outline=None)


def sparks(i, color="#fff4a0", count=3):
    for x, y, s in ((-18, -18, 9), (20, -12, 7), (-14, 18, 7), (18, 18, 8))[:count]:
        i.body(spikes(x, y, s, s * 0.32, 4), color, shade=0, light=0, line=2)


def leaf(i, color="#5cc860"):
    i.body(smooth([(0, -30), (14, -12), (12, 10), (0, 24), (-12, 10), (-14, -12)], 5), color, gloss=True)
    i.thread([(0, -22), (0, 22)], shaded(color, 0.45), 2)
    for y in (-10, 2):
        i.thread([(0, y + 6), (7, y)], shaded(color, 0.45), 1.5)
        i.thread([(0, y + 6), (-7, y)], shaded(color, 0.45), 1.5)


def blossom(i, petal="#ffa8c8", heart="#ffe070"):
    for turn in range(0, 360, 72):
        with i.at(0, 0, 1, turn):
            i.body(smooth([(0, -2), (9, -14), (6, -26), (0, -22), (-6, -26), (-9, -14)], 4), petal, shade=0.25)
    i.body(circle(0, 0, 7), heart, light=0.5)


def oak(i, leaves="#5cb84c", trunk=WOOD):
    i.body([(-5, 30), (-4, 6), (4, 6), (5, 30)], trunk)
    i.body(smooth([(-26, 4), (-28, -14), (-14, -28), (4, -30), (22, -22), (28, -6), (20, 10), (0, 12), (-14, 12)], 5), leaves,
           gloss=True)


def fir(i, needles="#3a9a6a", trunk=WOOD, snow=None):
    i.body(box(0, 26, 7, 10), trunk)
    for k, (y, w) in enumerate(((14, 24), (0, 19), (-14, 14))):
        tier = [(0, y - 20), (w, y + 8), (-w, y + 8)]
        i.body(tier, needles, shade=0.3)
        if snow:
            i.flat([(0, y - 20), (w * 0.45, y - 7), (0, y - 9), (-w * 0.45, y - 7)], snow)


def mushroom(i, cap="#e8483c", stem="#f6ead0"):
    i.body([(-7, 0), (7, 0), (9, 26), (-9, 26)], stem)
    i.body(curve([(-28, 4), (-24, -18), (0, -28), (24, -18), (28, 4)]) + [(0, 2)], cap, gloss=True)
    for x, y, r in ((-12, -12, 4), (6, -18, 3.5), (16, -4, 3)):
        i.flat(circle(x, y, r, corners=14), WHITE)


def thorns(i, vine="#5a9a3a", spike="#d8f0a0"):
    path = curve([(-26, 26), (-12, 8), (-18, -8), (0, -20), (20, -26)])
    i.line(path, vine, 6)
    for k in range(2, len(path) - 2, 4):
        x, y = path[k]
        i.body([(x - 3, y), (x + 6, y - 9), (x + 3, y + 2)], spike, shade=0, light=0, line=2)


def seed(i, shell="#b07a40", cap="#7a5030"):
    i.body(smooth([(0, 28), (-16, 12), (-18, -4), (18, -4), (16, 12)], 5), shell, gloss=True)
    i.body(smooth([(-20, -4), (-16, -16), (0, -20), (16, -16), (20, -4)], 4), cap, light=0.3)
    i.line([(0, -20), (4, -28)], cap, 3)


def bamboo(i, color="#6ac860"):
    for dx, top in ((-10, -30), (8, -22)):
        i.body(box(dx, (top + 30) / 2, 9, 30 - top, 3), color)
        for y in range(top + 12, 28, 14):
            i.body(box(dx, y, 11, 3.5, 1.5), shaded(color, 0.25), light=0, shade=0)
    i.body(smooth([(12, -16), (26, -26), (24, -12)], 4), lit(color, 0.1))


def rock(i, color="#a8a0b8"):
    i.body(smooth([(-28, 20), (-24, -4), (-10, -20), (10, -22), (26, -6), (28, 20)], 4), color, shade=0.35, gloss=True)


def crystal(i, color="#8ae8ff"):
    for dx, h, lean in ((-12, 34, -8), (12, 30, 8), (0, 46, 0)):
        i.body([(dx - 7, 22), (dx - 7 + lean * 0.3, 22 - h * 0.75), (dx + lean, 22 - h), (dx + 7 + lean * 0.3, 22 - h * 0.75),
                (dx + 7, 22)], color, gloss=dx == 0)
    i.flat(box(0, 24, 36, 4, 2), shaded(color, 0.5))


def mountain(i, color="#8a90b8", snow=WHITE):
    i.body([(-30, 26), (-6, -24), (4, -12), (12, -22), (30, 26)], color)
    i.flat([(-6, -24), (3, -12), (-2, -8), (-8, -12), (-14, -6)], snow)
    i.flat([(12, -22), (18, -10), (14, -8), (8, -14)], snow)


def volcano(i, rock_color="#7a5a60", lava="#ff7a2a"):
    i.glow(0, -22, 24, lava, 0.6)
    i.body([(-30, 26), (-10, -12), (10, -12), (30, 26)], rock_color)
    i.flat([(-10, -12), (10, -12), (8, -4), (3, 2), (0, -4), (-4, 4), (-7, -6)], lava)
    for x, y in ((-6, -22), (6, -28), (0, -34)):
        i.body(circle(x, y, 3.4, corners=12), "#ffc048", light=0, shade=0, line=2)


# Creatures and their parts.
def paw(i, pad="#ffb0b8", fur="#8a6a5a"):
    i.body(smooth([(-14, 10), (-12, -2), (0, -6), (12, -2), (14, 10), (6, 20), (-6, 20)], 4), fur)
    i.flat(smooth([(-8, 10), (0, 2), (8, 10), (0, 16)], 4), pad)
    for x, y in ((-18, -10), (-7, -20), (7, -20), (18, -10)):
        i.body(circle(x, y, 5.5, corners=16), fur, light=0.4)


def claws(i, color="#ffffff"):
    """Three slashes."""
    for dx in (-13, 0, 13):
        i.body([(dx + 13, -28), (dx + 6, -2), (dx - 12, 28), (dx - 4, 2)], color, shade=0.15, light=0)


def fang(i, color=BONE, gum="#d0485a"):
    i.body(curve([(-26, -18), (0, -26), (26, -18)]) + [(26, -10), (-26, -10)], gum)
    i.body([(-14, -12), (-4, -12), (-8, 24)], color, gloss=True)
    i.body([(4, -12), (14, -12), (9, 14)], color)


def tusk(i, color=BONE):
    i.body(curve([(-22, 22), (-20, 0), (-6, -18), (16, -28), (4, -10), (-8, 6), (-10, 24)]), color, gloss=True)
    i.body(box(-16, 24, 16, 8, 3), "#8a5a4a")


def bone(i, color=BONE):
    with i.at(0, 0, 1, 45):
        i.body(box(0, 0, 10, 40, 3), color)
        for y in (-22, 22):
            i.body(circle(-5, y, 6, corners=16), color, light=0.4)
            i.body(circle(5, y, 6, corners=16), color, light=0.4)


def skull(i, color=BONE, eyes=OUTLINE):
    i.body(smooth([(0, -28), (20, -20), (24, -2), (14, 10), (12, 22), (-12, 22), (-14, 10), (-24, -2), (-20, -20)], 5), color,
           gloss=True)
    for side in (-1, 1):
        i.flat(smooth([(side * 4, -6), (side * 14, -10), (side * 15, 0), (side * 6, 4)], 4), eyes)
    i.flat([(0, 4), (3, 10), (-3, 10)], eyes)
    for x in (-6, 0, 6):
        i.thread([(x, 14), (x, 21)], shaded(color, 0.6), 1.6)


def eye(i, iris="#58c8f0", white=WHITE):
    i.body(curve([(-30, 0), (0, -20), (30, 0)]) + curve([(30, 0), (0, 20), (-30, 0)])[1:-1], white, shade=0.15)
    i.body(circle(0, 0, 12), iris, light=0.4)
    i.flat(circle(0, 0, 5.5), OUTLINE)
    i.spot(-4, -4, 2.6, WHITE)


def heart(i, color="#ff5a78"):
    half = curve([(0, -14), (8, -24), (22, -22), (26, -8), (16, 10), (0, 26)])
    i.body(half + [(-x, y) for x, y in reversed(half[1:-1])], color, gloss=True)


def wing(i, color=WHITE):
    feathers = [(-26, 22), (-30, 0), (-22, -18), (0, -28), (26, -26), (14, -14), (22, -12), (8, -2), (16, 2), (0, 10), (6, 14)]
    i.body(smooth(feathers, 3), color, shade=0.25)
    for a, b in (((-14, -12), (14, -18)), ((-16, 0), (8, -6)), ((-18, 12), (0, 8))):
        i.thread([a, b], shaded(color, 0.35), 1.6)


def feather(i, color="#3a3458", spine="#c8c0e0"):
    i.body(smooth([(0, -30), (10, -14), (10, 8), (2, 22), (-6, 10), (-10, -10)], 5), color, light=0.45)
    i.thread([(0, -26), (0, 30)], spine, 2)
    i.thread([(0, 4), (8, -2)], spine, 1.2)
    i.thread([(0, -10), (-8, -16)], spine, 1.2)


def bat(i, color="#5a3a7a"):
    wingspan = [(-30, -10), (-18, -14), (-6, -6), (0, -12), (6, -6), (18, -14), (30, -10), (26, 6), (18, 0), (12, 8), (4, 4), (0, 10),
                (-4, 4), (-12, 8), (-18, 0), (-26, 6)]
    i.body(wingspan, color, light=0.4)
    i.flat([(-4, -8), (-6, -16), (-1, -10)], color)
    i.flat([(4, -8), (6, -16), (1, -10)], color)
    i.spot(-3, -4, 1.6, "#ffe040")
    i.spot(3, -4, 1.6, "#ffe040")


def owl(i, color="#a8784a"):
    i.body(smooth([(-18, 26), (-22, 0), (-18, -20), (0, -24), (18, -20), (22, 0), (18, 26)], 5), color, gloss=True)
    i.flat([(-18, -20), (-22, -30), (-8, -22)], color)
    i.flat([(18, -20), (22, -30), (8, -22)], color)
    for side in (-1, 1):
        i.body(circle(side * 9, -8, 8, corners=18), "#fff0c0", shade=0, light=0, line=2)
        i.flat(circle(side * 9, -8, 3.5, corners=12), OUTLINE)
    i.body([(-3, 0), (3, 0), (0, 6)], "#ffb040", shade=0, light=0, line=1.5)
    i.flat(smooth([(-12, 10), (0, 6), (12, 10), (10, 22), (-10, 22)], 3), lit(color, 0.35))


def fox(i, fur="#ff8a3a"):
    i.body([(-24, -24), (-10, -12), (10, -12), (24, -24), (22, 2), (0, 24), (-22, 2)], fur, gloss=True)
    i.flat([(-20, 0), (0, 20), (20, 0), (0, 8)], WHITE)
    i.flat([(-18, -18), (-12, -13), (-17, -9)], "#5a2a1a")
    i.flat([(18, -18), (12, -13), (17, -9)], "#5a2a1a")
    i.flat(circle(0, 19, 3, corners=10), OUTLINE)
    for side in (-1, 1):
        i.thread([(side * 6, -2), (side * 12, -4)], OUTLINE, 2)


def rabbit_ears(i, fur="#f4f0ff", inside="#ffb0c8"):
    for side in (-1, 1):
        with i.at(side * 9, 0, 1, side * 12):
            i.body(smooth([(0, -30), (7, -18), (6, 12), (-6, 12), (-7, -18)], 4), fur)
            i.flat(smooth([(0, -24), (3, -14), (3, 6), (-3, 6), (-3, -14)], 4), inside)
    i.body(arc(0, 22, 22, 14, -90, 90), fur, light=0.3)


def parrot(i, feathers="#e84848", beak="#ffd040"):
    i.body(smooth([(-14, 28), (-18, 4), (-10, -18), (6, -24), (16, -14), (12, 10), (4, 28)], 5), feathers, gloss=True)
    i.body(smooth([(12, -16), (24, -10), (20, 4), (12, -4)], 4), beak)
    i.body(circle(2, -12, 5, corners=14), WHITE, shade=0, light=0, line=2)
    i.flat(circle(3, -12, 2.2, corners=10), OUTLINE)
    i.flat(smooth([(-14, 0), (-4, -2), (0, 14), (-10, 20)], 3), "#4a8ae8")


def wolf(i, fur="#8a90a8"):
    i.body([(-22, -26), (-10, -14), (10, -14), (22, -26), (24, 0), (8, 14), (0, 28), (-8, 14), (-24, 0)], fur, gloss=True)
    i.flat([(-8, 10), (0, 26), (8, 10), (0, 14)], lit(fur, 0.55))
    i.flat(circle(0, 24, 3.2, corners=10), OUTLINE)
    for side in (-1, 1):
        i.flat([(side * 6, -2), (side * 15, -6), (side * 12, 0)], "#ffe040")


def dragon(i, scales="#5ab8a8", horn=BONE):
    i.body([(-22, -6), (-14, -22), (0, -26), (14, -18), (28, -6), (30, 6), (14, 8), (4, 18), (-14, 20), (-24, 8)], scales, gloss=True)
    i.body([(-10, -22), (-22, -34), (-2, -26)], horn, light=0)
    i.body([(4, -24), (0, -36), (12, -22)], horn, light=0)
    i.flat([(-2, -12), (10, -10), (4, -6)], "#ffe040")
    i.flat(circle(22, 0, 2, corners=10), OUTLINE)
    for x in (8, 14, 20):
        i.body([(x, 8), (x + 2, 14), (x + 4, 8)], WHITE, shade=0, light=0, line=1.5)


def camel_dunes(i, sand="#f0c070"):
    i.body(curve([(-30, 24), (-16, 2), (0, 10), (14, -6), (30, 8)]) + [(30, 24)], sand, gloss=True)
    i.body([(-2, 6), (8, -14), (18, 6)], shaded(sand, 0.15))
    i.thread([(8, -14), (12, 4)], shaded(sand, 0.45), 1.5)


def slime(i, color="#6ad8c8"):
    i.body(smooth([(-26, 22), (-24, 4), (-12, -14), (0, -24), (12, -14), (24, 4), (26, 22)], 5), color, gloss=True)
    for side in (-1, 1):
        i.flat(circle(side * 8, 2, 4, corners=12), OUTLINE)
    i.thread(curve([(-6, 12), (0, 15), (6, 12)]), OUTLINE, 2)


def wisp(i, color="#b8f0ff"):
    i.glow(0, 0, 34, color, 0.6)
    i.body(smooth([(0, -28), (14, -14), (18, 4), (10, 20), (16, 30), (0, 24), (-10, 28), (-18, 8), (-14, -14)], 5), color,
           gloss=True)
    for side in (-1, 1):
        i.flat(circle(side * 6, -4, 3, corners=12), OUTLINE)


def fist(i, skin="#f0b888", cuff="#4a78d0"):
    i.body(box(0, 22, 26, 12, 3), cuff)
    i.body(smooth([(-18, 16), (-20, -6), (-14, -20), (14, -20), (20, -8), (18, 16)], 4), skin, gloss=True)
    for x in (-7, 3):
        i.thread([(x, -20), (x, -6)], shaded(skin, 0.45), 1.8)
    i.body(smooth([(-22, -2), (-12, -8), (-4, 0), (-12, 8)], 3), lit(skin, 0.1), light=0)


def face(i, skin="#ffb060", mood="angry"):
    i.body(circle(0, 0, 26), skin, gloss=True)
    if mood == "calm":
        i.flat(circle(-9, -4, 3, corners=10), OUTLINE)
        i.flat(circle(9, -4, 3, corners=10), OUTLINE)
    elif mood == "angry":
        i.thread([(-16, -12), (-4, -6)], OUTLINE, 3)
        i.thread([(16, -12), (4, -6)], OUTLINE, 3)
        i.flat(circle(-9, -1, 3, corners=10), OUTLINE)
        i.flat(circle(9, -1, 3, corners=10), OUTLINE)
        i.body(curve([(-12, 14), (0, 8), (12, 14)]) + [(12, 16), (-12, 16)], WHITE, light=0, shade=0, line=2)
    else:
        for side in (-1, 1):
            i.body([(side * 10, -24), (side * 22, -34), (side * 20, -16)], "#ff5048", light=0, line=2)
        i.thread(curve([(-14, -4), (-9, -8), (-4, -4)]), OUTLINE, 3)
        i.thread(curve([(14, -4), (9, -8), (4, -4)]), OUTLINE, 3)
        i.body(curve([(-14, 8), (0, 20), (14, 8)]), "#9a2030", light=0, shade=0, line=2)


def anger(i, color="#ff4a4a"):
    """The cross of throbbing veins."""
    for turn in (0, 90, 180, 270):
        with i.at(0, 0, 1, turn):
            i.line(curve([(-6, -26), (-4, -10), (-16, -6)]), color, 6, light=0.3)


# Things made.
def lantern(i, glass="#ffd060", frame="#5a4a7a"):
    i.glow(0, 4, 30, glass, 0.7)
    i.line(curve([(-8, -22), (0, -32), (8, -22)]), frame, 3)
    i.body(box(0, -18, 20, 6, 2), frame)
    i.body(smooth([(-12, -14), (12, -14), (14, 14), (-14, 14)], 2), glass, gloss=True)
    i.body(box(0, 18, 24, 6, 2), frame)
    i.thread([(0, -14), (0, 14)], frame, 2)


def paper_lantern(i, paper="#ff5a48"):
    i.glow(0, 0, 32, "#ffb048", 0.6)
    i.line([(0, -30), (0, -22)], OUTLINE, 2, outline=None)
    i.body(box(0, -20, 14, 5, 2), "#3a2a4a")
    i.body(smooth([(-20, 0), (-14, -18), (14, -18), (20, 0), (14, 18), (-14, 18)], 4), paper, gloss=True)
    for x in (-8, 0, 8):
        i.thread(curve([(x, -17), (x * 1.6, 0), (x, 17)]), shaded(paper, 0.3), 1.4)
    i.body(box(0, 20, 14, 5, 2), "#3a2a4a")
    i.line([(0, 22), (0, 30)], "#ffd040", 2.5, outline=None)


def candle(i, wax="#fff0d0", flame_color="#ffb040"):
    i.glow(0, -20, 24, flame_color, 0.8)
    i.body(box(0, 10, 16, 34, 3), wax)
    i.flat(smooth([(-8, -6), (-4, 0), (0, -4), (4, 2), (8, -6)], 2), lit(wax, 0.5))
    i.thread([(0, -7), (0, -12)], OUTLINE, 1.6)
    i.body(smooth([(0, -30), (5, -18), (0, -12), (-5, -18)], 3), flame_color, shade=0, light=0, line=2)
    i.body(box(0, 28, 28, 6, 3), GOLD)


def scroll(i, paper="#f6e2b0", rod=WOOD):
    i.body(box(0, 0, 36, 40, 2), paper)
    for y in (-8, 0, 8):
        i.thread([(-12, y), (12, y)], shaded(paper, 0.5), 1.6)
    for y in (-22, 22):
        i.body(box(0, y, 46, 8, 4), rod)


def book(i, cover="#4a7ae0", pages=WHITE):
    i.body([(-24, -22), (22, -26), (24, 20), (-22, 24)], cover, gloss=True)
    i.flat([(-18, 20), (22, 16), (22, 20), (-18, 24)], pages)
    i.body(box(2, -2, 20, 16, 2), lit(cover, 0.4), shade=0, light=0, line=2)


def receipt(i, paper=WHITE, ink="#d04848"):
    i.body([(-18, -28), (18, -28), (18, 24), (12, 28), (6, 24), (0, 28), (-6, 24), (-12, 28), (-18, 24)], paper)
    for y in (-18, -10, -2):
        i.thread([(-12, y), (12, y)], "#8a84a8", 1.6)
    i.thread([(-12, 10), (12, 10)], ink, 3)


def coin(i, color=GOLD):
    i.body(circle(0, 0, 22), color, gloss=True)
    i.thread(circle(0, 0, 16) + circle(0, 0, 16)[:1], shaded(color, 0.35), 1.8)


def purse(i, cloth="#c89050", tie=RED, coins=True):
    if coins:
        for x, y in ((-14, 20), (14, 22)):
            with i.at(x, y, 0.45):
                coin(i)
    i.body(smooth([(-8, -16), (8, -16), (22, 2), (20, 20), (0, 26), (-20, 20), (-22, 2)], 4), cloth, gloss=True)
    i.body([(-10, -16), (-14, -28), (0, -22), (14, -28), (10, -16)], lit(cloth, 0.15))
    i.line([(-10, -15), (10, -15)], tie, 3.5)


def potion(i, liquid="#ff4a78", glass="#e8f4ff"):
    i.body(box(0, -24, 10, 8, 2), WOOD)
    i.body(smooth([(-6, -20), (6, -20), (6, -10), (20, 6), (16, 24), (-16, 24), (-20, 6), (-6, -10)], 3), glass, shade=0.1)
    i.flat(smooth([(-18, 6), (18, 6), (15, 22), (-15, 22)], 3), liquid)
    i.thread([(-12, 4), (-8, -4)], WHITE, 2.4)


def hourglass(i, frame=WOOD, sand="#f0c870"):
    i.body([(-16, -26), (16, -26), (2, 0), (16, 26), (-16, 26), (-2, 0)], "#e8f4ff", shade=0.1)
    i.flat([(-8, -14), (8, -14), (1, -2), (-1, -2)], sand)
    i.flat([(0, 0), (12, 24), (-12, 24)], sand)
    for y in (-28, 28):
        i.body(box(0, y, 40, 7, 3), frame)


def key(i, color=GOLD):
    i.line([(0, -6), (0, 28)], color, 6)
    i.line([(0, 16), (8, 16)], color, 5, light=0)
    i.line([(0, 24), (8, 24)], color, 5, light=0)
    ring = circle(0, -16, 13)
    i.body(ring, color, gloss=True)
    i.flat(circle(0, -16, 5.5, corners=16), OUTLINE)


def bell(i, color=GOLD):
    i.body(curve([(-24, 18), (-18, 8), (-16, -12), (0, -24), (16, -12), (18, 8), (24, 18)]), color, gloss=True)
    i.body(box(0, 19, 52, 6, 3), shaded(color, 0.15))
    i.body(circle(0, 25, 5, corners=16), shaded(color, 0.2))
    i.body(circle(0, -26, 4, corners=14), color, light=0)


def anchor(i, color="#8aa0c8"):
    i.line([(0, -18), (0, 24)], color, 6)
    i.line([(-12, -12), (12, -12)], color, 5)
    i.line(curve([(-24, 6), (-20, 22), (0, 28), (20, 22), (24, 6)]), color, 5.5)
    i.body(circle(0, -24, 6, corners=16), color, light=0.3)
    i.flat(circle(0, -24, 2.5, corners=10), OUTLINE)


def compass(i, face=WHITE, rim=GOLD):
    i.body(circle(0, 0, 26), rim)
    i.body(circle(0, 0, 20), face, shade=0.15)
    i.body([(0, -18), (6, 0), (0, 18), (-6, 0)], shaded(STEEL, 0.2), light=0, shade=0)
    i.flat([(0, -18), (6, 0), (-6, 0)], RED)
    i.spot(0, 0, 2.5, OUTLINE)


def gift(i, paper="#e84868", ribbon=GOLD):
    i.body(box(0, 8, 44, 32, 3), paper, gloss=True)
    i.body(box(0, -10, 50, 10, 3), lit(paper, 0.1))
    i.body(box(0, 6, 9, 38, 1), ribbon, light=0.4, shade=0)
    for side in (-1, 1):
        i.body(smooth([(0, -14), (side * 14, -28), (side * 18, -16)], 3), ribbon, light=0, shade=0.2)


def trophy(i, color=GOLD):
    for side in (-1, 1):
        i.line(curve([(side * 14, -16), (side * 26, -14), (side * 22, 0), (side * 10, 2)]), color, 4, light=0)
    i.body(curve([(-18, -22), (-16, -2), (0, 8), (16, -2), (18, -22)]), color, gloss=True)
    i.body(box(0, 13, 8, 10), shaded(color, 0.1))
    i.body(box(0, 22, 30, 8, 2), color)


def gem(i, color="#4adcff"):
    top = [(-24, -8), (-12, -22), (12, -22), (24, -8)]
    i.body(top + [(0, 26)], color, shade=0.3, gloss=True)
    i.flat([(-24, -8), (24, -8), (0, 26)], shaded(color, 0.15))
    i.flat([(-12, -22), (12, -22), (6, -8), (-6, -8)], lit(color, 0.45))
    i.thread([(-24, -8), (24, -8)], OUTLINE, 1.5)


def cut_stone(i, color="#58d0ff", corners=6):
    """A cut stone seen from above: a rim of facets around its table."""
    rim = circle(0, 0, 24, corners=corners)
    table = circle(0, 0, 13.2, corners=corners)
    i.body(rim, shaded(color, 0.3), shade=0, light=0)
    for k in range(corners):
        facing = math.cos((k + 0.5) * math.tau / corners + 0.8)
        if facing > 0:
            i.flat([rim[k], rim[(k + 1) % corners], table[(k + 1) % corners], table[k]], lit(color, facing * 0.55))
    i.flat(table, color)
    i.sparkle(-7.2, -8.4, 10.8)


def die(i, color=WHITE, pips=OUTLINE):
    i.body([(-22, -10), (0, -24), (22, -10), (0, 2)], lit(color, 0.2), shade=0, light=0)
    i.body([(-22, -10), (0, 2), (0, 28), (-22, 14)], color, shade=0, light=0)
    i.body([(0, 2), (22, -10), (22, 14), (0, 28)], shaded(color, 0.25), shade=0, light=0)
    i.flat(circle(0, -11, 3.5, 3, 16), pips)
    for x, y in ((-15, 0), (-7, 14)):
        i.flat(circle(x, y, 2.6, corners=12), pips)
    for x, y in ((8, 0), (15, 5), (8, 15), (15, 9)):
        i.flat(circle(x, y - 2, 2.2, corners=12), pips)


def pickaxe(i, head="#a8b0c8", handle=WOOD):
    i.line([(-20, 26), (12, -14)], handle, 6)
    i.body(curve([(-22, -14), (0, -28), (26, -20), (30, -10)]) + curve([(22, -12), (6, -16), (-18, -8)]), head, gloss=True)


def map_(i, paper="#f6e2b0", ink=RED):
    i.body([(-26, -18), (-10, -24), (8, -18), (26, -24), (26, 20), (8, 26), (-10, 20), (-26, 26)], paper)
    i.flat([(-10, -24), (8, -18), (8, 26), (-10, 20)], shaded(paper, 0.12))
    i.thread(curve([(-18, 12), (-10, 0), (2, 6), (10, -6)]), "#8a6040", 1.8)
    i.thread([(12, -12), (20, -4)], ink, 3)
    i.thread([(20, -12), (12, -4)], ink, 3)


def chest(i, wood=WOOD, trim=GOLD):
    i.body(box(0, 10, 48, 26, 3), wood)
    i.body(curve([(-24, -2), (-22, -16), (0, -22), (22, -16), (24, -2)]), lit(wood, 0.15), gloss=True)
    for x in (-16, 16):
        i.body(box(x, 4, 6, 40), trim, light=0.4, shade=0)
    i.body(box(0, 2, 10, 12, 2), trim)


def teacup(i, china="#e8f8f0", tea="#9ad06a"):
    i.line(curve([(16, -6), (26, -4), (24, 8), (14, 10)]), china, 4, light=0)
    i.body(curve([(-22, -10), (-18, 10), (0, 18), (18, 10), (22, -10)]), china, gloss=True)
    i.flat(circle(0, -10, 21, 5), tea)
    i.body(box(0, 22, 40, 6, 3), china, shade=0.2)
    for x in (-6, 4):
        i.thread(curve([(x, -18), (x + 4, -24), (x, -30)]), WHITE, 2, 0.8)


def cloche(i, metal="#d8dce8"):
    i.body(box(0, 20, 56, 6, 3), WHITE, shade=0.15)
    i.body(arc(0, 16, 24, 30, -90, 90), metal, gloss=True)
    i.body(circle(0, -16, 4, corners=14), metal)


def top_hat(i, felt="#3a3050", band="#c83a4a"):
    i.body(box(0, 20, 54, 8, 4), felt, light=0.4)
    i.body([(-16, 18), (-18, -26), (18, -26), (16, 18)], felt, light=0.4)
    i.body(box(0, 10, 34, 8, 1), band)


def card(i, face=WHITE, sign="#d04848"):
    with i.at(4, 2, 1, 12):
        i.body(box(0, 0, 34, 48, 4), shaded(face, 0.1))
    i.body(box(-2, 0, 34, 48, 4), face)
    i.body([(-2, -12), (8, 0), (-2, 12), (-12, 0)], sign, light=0.5)


def battery(i, body_color="#4ad07a"):
    i.body(box(0, 4, 30, 46, 4), "#3a3458")
    i.body(box(0, -24, 12, 6, 2), STEEL)
    i.body(box(0, 12, 24, 26, 2), body_color, light=0.5)
    i.line([(-5, -8), (5, -8)], WHITE, 3, light=0)
    i.line([(0, -13), (0, -3)], WHITE, 3, light=0)


def plug(i, color="#e8e4f0"):
    i.line(curve([(0, 14), (2, 24), (-8, 30)]), "#3a3458", 5)
    i.body(box(0, 0, 26, 28, 5), color, gloss=True)
    for x in (-6, 6):
        i.body(box(x, -20, 5, 14, 1), GOLD, light=0, shade=0)


def pin(i, head="#ff5a5a"):
    i.line([(0, 0), (0, 30)], STEEL, 3)
    i.body(box(0, -4, 22, 6, 3), shaded(head, 0.1))
    i.body(smooth([(-8, -6), (-10, -22), (0, -28), (10, -22), (8, -6)], 3), head, gloss=True)


def gate(i, wood=WOOD, stone="#c8c0d8"):
    i.body([(-28, 28), (-28, -10)] + arc(0, -10, 28, 24, -90, 90) + [(28, 28)], stone)
    i.body([(-18, 28), (-18, -8)] + arc(0, -8, 18, 16, -90, 90) + [(18, 28)], wood)
    for x in (-8, 0, 8):
        i.thread([(x, -20), (x, 28)], shaded(wood, 0.45), 2)
    i.line([(-18, 4), (18, 4)], "#5a5470", 3, light=0)


def coffin(i, wood="#6a4a6a"):
    i.body([(0, -30), (14, -22), (18, -6), (10, 30), (-10, 30), (-18, -6), (-14, -22)], wood, gloss=True)
    i.line([(0, -14), (0, 14)], "#d8c8f0", 3.5, light=0)
    i.line([(-8, -4), (8, -4)], "#d8c8f0", 3.5, light=0)


def cup_of(i, color=GOLD):
    trophy(i, color)


def hand(i, skin="#f0b888"):
    i.body(smooth([(-14, 28), (-16, 4), (-24, -6), (-18, -10), (-10, -2), (-10, -22), (-4, -24), (-2, -8), (0, -28), (6, -28),
                   (6, -8), (10, -24), (16, -22), (14, -4), (20, -14), (24, -10), (16, 12), (12, 28)], 2), skin, gloss=True)


def halo(i, color="#ffe070"):
    i.glow(0, 0, 34, color, 0.5)
    i.line(circle(0, 0, 22, 10) + circle(0, 0, 22, 10)[:1], color, 5)


def mask(i, color="#ff8a3a"):
    i.body(curve([(-28, -8), (-14, -16), (0, -10), (14, -16), (28, -8)]) + curve([(24, 6), (8, 12), (0, 4), (-8, 12), (-24, 6)]),
           color, gloss=True)
    for side in (-1, 1):
        i.flat(smooth([(side * 6, -4), (side * 14, -8), (side * 20, -2), (side * 12, 2)], 3), OUTLINE)


def horn(i, color="#e8d8b0", band=GOLD):
    outer = curve([(-24, 20), (-10, 4), (6, -10), (28, -26)])
    inner = curve([(28, -26), (14, -4), (-4, 12), (-16, 28)])
    i.body(outer + inner[1:], color, gloss=True)
    i.body([(-26, 14), (-16, 6), (-8, 22), (-18, 30)], band)


def gear(i, metal="#b8bcd0"):
    i.body(spikes(0, 0, 28, 22, 8), metal, light=0.4)
    i.body(circle(0, 0, 9), shaded(metal, 0.4), shade=0, light=0)


def tower(i, stone="#c8c0d8", roof="#6a58c8"):
    i.body(box(0, 10, 26, 40), stone)
    for x in (-10, 0, 10):
        i.body(box(x, -12, 7, 7), stone, light=0.3, shade=0)
    i.body([(-18, -14), (0, -36), (18, -14)], roof, gloss=True)
    i.body(arc(0, 14, 5, 8, -90, 90) + [(5, 20), (-5, 20)], "#ffd060", light=0, shade=0, line=2)
