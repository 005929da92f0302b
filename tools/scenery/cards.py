"""The Sky Tower's cards, which stand on their rarity's card, and the marks of its doors and rooms."""

from functools import partial

import things as t
from pieces import GOLD, OUTLINE, Ink, box, circle, smooth
from stages import fountain

SIZE = 112


def card(c, draw, glow=None):
    i = Ink(c, 4)
    with i.at(SIZE / 2, SIZE / 2, 1.6):
        if glow:
            i.glow(0, 0, 36, glow, 0.6)
        draw(i)


def whetstone(i):
    with i.at(-4, 10, 1, -20):
        i.body(box(0, 0, 50, 16, 5), "#8a90a8", gloss=True)
    with i.at(6, -6, 0.8, 40):
        t.sword(i)
    i.sparkle(-16, -2, 6, "#fff4a0")


def roast(i, meat="#c86a3a"):
    i.line([(14, -14), (26, -26)], "#f4ead8", 6, light=0)
    for x, y in ((24, -30), (30, -24)):
        i.body(circle(x, y, 5, corners=14), "#f4ead8", light=0)
    i.body(smooth([(-24, 18), (-26, -2), (-12, -20), (8, -20), (16, -8), (10, 12), (-8, 24)], 4), meat, gloss=True)
    i.flat(smooth([(-16, 6), (-12, -8), (0, -12), (-4, 2)], 3), "#e89a5a", 0.8)


def winged_boot(i, leather="#8a5a3a"):
    i.body([(-14, -24), (6, -24), (6, 6), (24, 10), (26, 22), (-14, 22)], leather, gloss=True)
    i.body(box(-4, -22, 24, 6, 2), GOLD, light=0)
    with i.at(-14, -8, 0.6, -20, flip=True):
        t.wing(i)


def hawk(i, feathers="#a8784a"):
    i.body(smooth([(-22, 24), (-20, -2), (-8, -20), (10, -22), (22, -10), (16, 4), (4, 24)], 4), feathers, gloss=True)
    i.body([(16, -12), (30, -6), (20, 2), (18, -4)], GOLD, light=0)
    i.body(circle(6, -8, 6, corners=16), "#ffe040", shade=0, light=0, line=2)
    i.flat(circle(7, -8, 2.8, corners=12), OUTLINE)
    i.flat(smooth([(-16, 6), (-4, 2), (2, 20), (-12, 22)], 3), "#f4e4c4")


def briar(i):
    t.thorns(i)
    with i.at(10, -12, 0.55):
        t.blossom(i, petal="#e8384a", heart="#ffd040")


def dragon_heart(i):
    t.heart(i, color="#e8384a")
    with i.at(0, 2, 0.5):
        t.flame(i)


CARDS = {
    16501: (whetstone, None), 16502: (partial(t.buckler, face="#4a78d0"), None), 16503: (roast, None),
    16504: (winged_boot, None), 16505: (t.candle, "#ffb040"),
    17501: (hawk, None), 17502: (t.trophy, "#ffe070"), 17503: (briar, None), 17504: (t.lantern, "#ffd060"),
    18501: (dragon_heart, "#ff5a48"), 18502: (partial(t.hourglass, sand="#c8a8ff"), "#c8a8ff"),
    18503: (partial(fountain, water="#6ae0a0"), "#8affc8"),
}

ICONS = {f"Icons/skytower/{id}": partial(card, draw=draw, glow=glow) for id, (draw, glow) in CARDS.items()}

PAINTS = [(ICONS, SIZE, SIZE)]
