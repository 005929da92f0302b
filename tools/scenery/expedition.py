"""The expedition's long road from the meadows to the burning lands, and the strongholds that stand on it."""

import math

from buildings import BLUE_ROOF, RED_ROOF, castle, flame, house, mine, portal, wizard_tower
from canvas import HEIGHT, lit, oval, pairs, polygon, shaded, spline
from maps import blob
from nature import crystals, peak, pine, rock, toadstool, tree

LENGTH = 2372
# The map is two pictures, which overlap a little so that no seam shows.
HALF_WIDTH = LENGTH // 2 + 2
FORT_SIZE = 150
# Where Expedition/Level.xml puts the levels.
STOPS = [(LENGTH / 2 - 1050 + 150 * i, HEIGHT / 2 + 110 - 48 * (i * i % 5)) for i in range(15)]
GROUNDS = ["#b0d470", "#90c464", "#68ac58", "#78b05c", "#ecd090", "#e4b070", "#dce4f8", "#c4d4f4", "#7c6078", "#54384c"]


def meadow(c, x, y):
    tree(c, x, y, c.between(0.3, 0.46), c.random.choice(("#4c9c48", "#68ac44", "#dca044")))


def forest(c, x, y):
    if c.random.random() < 0.12:
        toadstool(c, x, y, 0.45)
    else:
        pine(c, x, y, c.between(0.42, 0.64))


def desert(c, x, y):
    if c.random.random() < 0.3:
        peak(c, x, y, 62, c.between(40, 66), "#cc7c5c", "#e8c484")
    elif c.random.random() < 0.5:
        rock(c, x, y, c.between(0.3, 0.6), "#c08c68")


def snow(c, x, y):
    if c.random.random() < 0.25:
        peak(c, x, y, 64, c.between(54, 84), "#7884bc", "#d4e0f4", "#ffffff")
    else:
        pine(c, x, y, c.between(0.38, 0.58), "#346878", "#f4f8ff")


def ashes(c, x, y):
    kind = c.random.random()
    if kind < 0.3:
        peak(c, x, y, 60, c.between(50, 84), "#40304c", "#64485c")
    elif kind < 0.45:
        flame(c, x, y, 0.5)
    elif kind < 0.55:
        crystals(c, x, y, 0.36, "#ff7858")
    else:
        rock(c, x, y, c.between(0.3, 0.6), "#504058")


def country(c):
    c.random.seed("expedition")
    c.box(0, 0, LENGTH, HEIGHT, GROUNDS, across=True)
    for color, opacity in (("#fff4c0", 0.14), ("#1a1745", 0.07)):
        c.fill("".join(polygon(blob(c, x, y, c.between(50, 140), c.between(18, 44)))
                       for x, y in c.scatter(34, 0, 0, LENGTH, HEIGHT)), color, opacity)

    road = spline([(-30, 470), *STOPS], 16)
    for paint, width, opacity in ((shaded("#ecd498", 0.6), 36, 0.4), ("#e4c890", 28, 1),
                                  (lit("#ecd498", 0.5), 12, 0.6)):
        c.stroke("M" + pairs(road), paint, width, opacity)

    landmarks = [(house, 70, 310, 0.55, RED_ROOF), (house, 165, 270, 0.5, BLUE_ROOF), (mine, 510, 440, 0.55),
                 (wizard_tower, 880, 260, 0.5), (portal, 1260, 440, 0.55), (portal, 2010, 440, 0.55, "#ff8858")]

    def has_room(x, y):
        return (all(math.dist((x, y - 22), point) > 58 for point in road)
                and all(math.dist((x, y), (sx, sy - 10)) > 100 for sx, sy in STOPS)
                and all(math.dist((x, y), (lx, ly)) > 80 for _, lx, ly, *_ in landmarks))

    lands = [meadow, forest, desert, snow, ashes]

    def land_at(x):
        return lands[min(max(int((x + c.between(-50, 50)) * len(lands) / LENGTH), 0), len(lands) - 1)]

    props = [(land_at(x), x, y) for x, y in c.scatter(520, 0, 70, LENGTH, HEIGHT + 30) if has_room(x, y)]
    for draw, *arguments in sorted(props + landmarks, key=lambda prop: prop[2]):
        draw(c, *arguments)


def half_from(left):
    def paint(c):
        with c.at(-left, 0):
            country(c)
    return paint


def fort(roof, stone):
    def paint(c):
        c.fill(oval(75, 128, 72, 20), shaded(stone, 0.6))
        c.fill(oval(75, 123, 70, 19), [lit(stone, 0.3), shaded(stone, 0.25)])
        castle(c, 75, 126, 0.42, roof, stone)
    return paint


HALVES = {"Textures/UI/expedition_west": half_from(0), "Textures/UI/expedition_east": half_from(LENGTH - HALF_WIDTH)}
FORTS = {f"Sprites/expedition_fort{land}": fort(*colors) for land, colors in enumerate(
    [("#d05848", "#e8dcc8"), ("#7c54b8", "#c8c0a8"), ("#2ca0a0", "#f4d8a4"), ("#3c6cc8", "#b0b8dc"),
     ("#c83838", "#786888")])}

PAINTS = [(HALVES, HALF_WIDTH, HEIGHT), (FORTS, FORT_SIZE, FORT_SIZE)]
