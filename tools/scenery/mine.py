"""The mine war: the layers of its backdrop, the map's ground, rocks and pit mouths, the slots' ore carts and the class
counters' stones. Pit classes go E, D, C, B, A, S: clay, copper, silver, gold, crystal and starstone."""

from functools import partial

import things as t
from battlefields import ground
from canvas import HEIGHT, WIDTH, polygon, shaded
from nature import crystals, hills, mist, motes, mountains, pine, sky, stars, vignette
from pieces import WOOD, Ink, arc, box, circle, smooth

ORES = ["#c49a74", "#e0884a", "#c8d8ec", "#f4c844", "#7ce4ff", "#c884ff"]
TILE = (156, 96)
OBSTACLE = (100, 108)
PIT = (120, 100)
CART = (80, 80)
STONE = (44, 44)


def quarry(c):
    """The far layer: a quarry under a violet dusk, with the mountains behind it."""
    sky(c, ["#241c54", "#5a4a9c", "#d08a8c"], 330)
    stars(c, 60, 180)
    mountains(c, 250, 150, "#4c4a8c", "#7a6aa8")
    with c.haze("#8a6aa8", 0.35):
        hills(c, 270, 16, ["#5a5090", "#463c78"], 360)
    ground(c, "#6a5a8a", "#3a2e5c", "#8a7494")
    for x, size, color in ((70, 1.6, ORES[4]), (1070, 1.5, ORES[5]), (980, 0.8, ORES[3]), (160, 0.7, ORES[1])):
        crystals(c, x, 640, size, color)
    motes(c, 26, "#ffd88a", 120)


def terraces(c):
    """The middle layer: terraced quarry walls down both sides, open in the middle."""
    for side in (1, -1):
        for step, color in enumerate(("#3a2e5c", "#2e2450", "#221a40")):
            edge = 150 + 70 * step
            x0 = 0 if side == 1 else WIDTH
            x1 = edge if side == 1 else WIDTH - edge
            c.fill(polygon([(x0, 90 + 60 * step), (x1, 120 + 60 * step), (x1 - side * 30, HEIGHT), (x0, HEIGHT)]),
                   color)
    for x in (60, 120, 1016, 1080):
        pine(c, x, 150, 0.8, "#2a5a54")


def night_veil(c):
    """The near layer: mist at the foot and the dark around the edges, over the map."""
    mist(c, 600, 60, "#b0a0e0", 0.4)
    vignette(c, 0.7)


def tuft(i, x, y, grass="#6aa852"):
    for lean in (-5, 0, 5):
        i.line([(x, y), (x + lean, y - 8 + abs(lean) / 2)], grass, 2.2, light=0, line=1)


def tile(c, soil):
    """A ledge of the quarry, seen from above its front: a worn top with cracks and pebbles over a cliff face."""
    i = Ink(c, 2.5)
    top = [(-70, -2), (-52, -26), (-4, -32), (50, -24), (72, -2), (44, 14), (-36, 16)]
    with i.at(TILE[0] / 2, TILE[1] / 2 + 2):
        i.body(smooth([(-70, -2), (-72, 18), (-40, 38), (40, 36), (72, 16), (72, -2), (44, 14), (-36, 16)], 3),
               shaded(soil, 0.35), shade=0.3, light=0.2)
        for x in (-44, -12, 22, 50):
            i.thread([(x, 18), (x + 3, 32)], shaded(soil, 0.6), 1.6)
        i.body(smooth(top, 5), soil, shade=0.25, light=0.5)
        i.thread([(-30, -12), (-14, -6), (-8, 4)], shaded(soil, 0.4), 1.6)
        i.thread([(20, -20), (30, -8), (44, -6)], shaded(soil, 0.4), 1.6)
        for x, y, size in ((-46, -6, 0.22), (36, 2, 0.18), (8, -22, 0.16)):
            with i.at(x, y, size):
                t.rock(i, "#a89cb4")
        for x, y in ((-60, 0), (58, -4), (-20, 14), (14, -26)):
            tuft(i, x, y)


def obstacle(c, draw):
    i = Ink(c, 3)
    with i.at(OBSTACLE[0] / 2, OBSTACLE[1] / 2 + 6, 1.4):
        draw(i)


def boulders(i):
    with i.at(-10, 6, 0.8):
        t.rock(i, "#9a90b0")
    with i.at(14, 10, 0.6):
        t.rock(i, "#8a82a4")


def two_firs(i):
    with i.at(-10, 0, 0.85):
        t.fir(i)
    with i.at(12, 6, 0.7):
        t.fir(i, needles="#2e8a5c")


def pit_mouth(c, ore):
    """A mound with a timbered shaft, and stones of its class heaped at the side."""
    i = Ink(c, 3)
    with i.at(PIT[0] / 2, PIT[1] / 2 + 10):
        i.body(smooth([(-56, 30), (-48, -4), (-20, -24), (20, -26), (50, -6), (58, 30)], 5), "#8a6a54", shade=0.4)
        i.body(arc(0, 14, 20, 24, -90, 90, corners=14) + [(20, 30), (-20, 30)], "#1c1430", shade=0, light=0)
        for x in (-22, 22):
            i.body(box(x, 6, 6, 40), WOOD)
        i.body(box(0, -16, 54, 7), WOOD)
        for x, y, size in ((40, 8, 0.6), (28, 22, 0.5), (48, 24, 0.44)):
            with i.at(x, y, size):
                t.gem(i, ore)


def cart(c, ore):
    i = Ink(c, 2.5)
    with i.at(CART[0] / 2, CART[1] / 2 + 4):
        if ore:
            for x, y in ((-14, -12), (0, -18), (14, -12), (-6, -8), (8, -8)):
                with i.at(x, y, 0.36):
                    t.gem(i, ore)
        i.body([(-30, -6), (30, -6), (24, 18), (-24, 18)], "#7a5a48", shade=0.35)
        i.body(box(0, -6, 64, 6), "#5a6478")
        for x in (-16, 16):
            i.body(circle(x, 22, 7, corners=12), "#3c3a4c")


def stone(c, ore):
    i = Ink(c, 3)
    with i.at(STONE[0] / 2, STONE[1] / 2, 0.8):
        t.cut_stone(i, ore)


GROUND = {"Sprites/bg01": partial(tile, soil="#8a7460"), "Sprites/bg02": partial(tile, soil="#74604e")}
OBSTACLES = {f"Sprites/zhangai0{n}": partial(obstacle, draw=draw)
             for n, draw in enumerate((t.rock, two_firs, boulders, t.oak), start=1)}
PITS = {f"Sprites/kuangshui0{n}": partial(pit_mouth, ore=ore) for n, ore in enumerate(ORES, start=1)}
CARTS = {f"Sprites/kuangche0{n}": partial(cart, ore=ore) for n, ore in enumerate(ORES + [None, "#ff7a6a"], start=1)}
STONES = {f"Sprites/ks0{n}": partial(stone, ore=ore) for n, ore in enumerate(ORES, start=1)}
LAYERS = {"Textures/bg_023/tuceng03": quarry, "Textures/bg_023/tuceng04": terraces, "Textures/bg_023/tuceng05": night_veil}

PAINTS = [(GROUND, *TILE), (OBSTACLES, *OBSTACLE), (PITS, *PIT), (CARTS, *CART), (STONES, *STONE),
          (LAYERS, WIDTH, HEIGHT)]
