"""The campaign's pictures: a stage's landmark on its patch of ground, the chapters' medallions, the marks on a map."""

from functools import partial

import things as t
from canvas import lit, shaded
from pieces import GOLD, OUTLINE, STEEL, WHITE, WOOD, Ink, arc, box, circle, curve, mirrored, smooth, spikes

SIZE = 80
GROUNDS = {"woods": "#6cc058", "dunes": "#f0c878", "snow": "#eef4ff", "stone": "#a8a4c0"}
CANVAS = "#f4ead8"
THATCH = "#e0b060"


def ground(i, kind):
    color = GROUNDS[kind]
    i.body(circle(0, 0, 34, 10, corners=32), color, light=0.4)
    if kind == "woods":
        for x in (-24, 20, 28):
            i.flat([(x - 3, 2), (x, -6), (x + 3, 2)], shaded(color, 0.3))
    elif kind == "snow":
        i.flat(circle(-10, -2, 10, 3), WHITE)


def landmark(c, kind, draw, scale=1.0):
    i = Ink(c, 3)
    with i.at(SIZE / 2, 64, 1):
        ground(i, kind)
    with i.at(SIZE / 2, 38, scale):
        draw(i)


# Buildings and other landmarks, standing on y = 26.
def tent(i, cloth=CANVAS, stripe="#e8483c"):
    i.body([(0, -26), (30, 26), (-30, 26)], cloth)
    i.flat([(0, -26), (10, 26), (4, 26), (0, -10)], stripe)
    i.body([(0, 0), (10, 26), (-10, 26)], "#3a2a4a", shade=0, light=0, line=2)
    i.line([(0, -26), (0, -32)], WOOD, 2.5)
    i.body([(0, -32), (12, -29), (0, -26)], stripe, shade=0, light=0, line=2)


def hut(i, walls="#c89868", roof=THATCH):
    i.body(box(0, 12, 40, 28), walls)
    i.body([(-30, 2), (0, -28), (30, 2)], roof, gloss=True)
    for x in (-14, 0, 14):
        i.thread([(x * 0.4, -20), (x, 0)], shaded(roof, 0.35), 1.4)
    i.body(arc(0, 14, 6, 8, -90, 90) + [(6, 26), (-6, 26)], "#4a3040", shade=0, light=0, line=2)


def cottage(i, walls="#f4e4c4", roof="#d85848"):
    i.body(box(-2, 10, 42, 32), walls)
    i.body(box(14, -18, 7, 14), "#a89088")
    i.body([(-28, -2), (-8, -26), (28, -26), (26, -2)], roof, gloss=True)
    i.body(box(-10, 16, 10, 20, 2), WOOD, shade=0, light=0, line=2)
    i.body(box(8, 8, 10, 10, 1), "#ffd060", shade=0, light=0, line=2)


def ruin(i, walls="#b8b0c8"):
    i.body([(-26, 26), (-26, -14), (-16, -22), (-10, -8), (0, -12), (4, 0), (14, -4), (26, 8), (26, 26)], walls)
    i.body(arc(-6, 10, 8, 12, -90, 90) + [(2, 26), (-14, 26)], "#3a2a4a", shade=0, light=0, line=2)
    i.flat(box(16, 14, 8, 6), shaded(walls, 0.25))
    i.flat(box(-18, -2, 6, 5), shaded(walls, 0.25))


def keep(i, stone="#d8d0e4", roof="#4a62c4"):
    for x in (-20, 20):
        i.body(box(x, 4, 14, 44), stone)
        i.body([(x - 10, -18), (x, -34), (x + 10, -18)], roof)
    i.body(box(0, 10, 30, 32), stone)
    for x in (-10, 0, 10):
        i.body(box(x, -8, 6, 6), stone, shade=0, light=0)
    i.body(arc(0, 16, 7, 10, -90, 90) + [(7, 26), (-7, 26)], "#4a3040", shade=0, light=0, line=2)


def pagoda(i, walls="#f4e4d0", roof="#c83a4a"):
    for y, w in ((18, 36), (-2, 28), (-20, 20)):
        i.body(box(0, y + 6, w * 0.7, 12), walls)
        i.body([(-w, y), (-w * 0.5, y - 9), (w * 0.5, y - 9), (w, y), (w * 0.7, y + 2), (-w * 0.7, y + 2)], roof, light=0.4)
    i.line([(0, -29), (0, -36)], GOLD, 3)


def shrine_gate(i, paint="#e8483c"):
    for x in (-18, 18):
        i.body(box(x, 4, 7, 44), paint)
    i.body(curve([(-30, -22), (0, -18), (30, -22)]) + [(28, -14), (-28, -14)], paint, gloss=True)
    i.body(box(0, -8, 44, 5), shaded(paint, 0.2), light=0)
    i.body(box(0, -2, 8, 8), GOLD, light=0, shade=0, line=2)


def dome_temple(i, walls="#f4e4c8", dome="#4ab0c8"):
    i.body(box(0, 12, 44, 28), walls)
    i.body(arc(0, -2, 18, 22, -90, 90), dome, gloss=True)
    for x in (-26, 26):
        i.body(box(x, 4, 6, 44), walls)
        i.body([(x - 4, -18), (x, -26), (x + 4, -18)], dome)
    i.body(arc(0, 14, 7, 10, -90, 90) + [(7, 26), (-7, 26)], "#4a3040", shade=0, light=0, line=2)


def column_temple(i, stone="#ece4d4"):
    i.body([(-30, -12), (0, -28), (30, -12)], stone, gloss=True)
    i.body(box(0, -10, 58, 6), shaded(stone, 0.1))
    for x in (-22, -8, 8, 22):
        i.body(box(x, 8, 7, 30), stone, shade=0.25)
    i.body(box(0, 24, 60, 6), shaded(stone, 0.15))


def stepped_temple(i, stone="#d8c098"):
    for k, (y, w) in enumerate(((18, 30), (4, 23), (-10, 16))):
        i.body(box(0, y, w * 2, 14), stone if k % 2 == 0 else shaded(stone, 0.08))
    i.body(box(0, -22, 18, 12), lit(stone, 0.2))
    i.body(box(0, 20, 10, 12), "#4a3040", shade=0, light=0, line=2)


def grave(i, stone="#a8a4c0"):
    i.body(arc(0, -4, 16, 18, -90, 90) + [(16, 24), (-16, 24)], stone, gloss=True)
    i.line([(0, -10), (0, 10)], shaded(stone, 0.45), 3, outline=None)
    i.line([(-6, -4), (6, -4)], shaded(stone, 0.45), 3, outline=None)


def fountain(i, stone="#d8d4e8", water="#5ab8f0"):
    i.body(circle(0, 16, 30, 10), stone)
    i.flat(circle(0, 14, 24, 6), water)
    i.body([(-5, 14), (-4, -8), (4, -8), (5, 14)], stone)
    i.body(circle(0, -8, 12, 4), stone)
    for side in (-1, 1):
        i.line(curve([(0, -14), (side * 10, -26), (side * 18, -4)]), lit(water, 0.4), 2.5, outline=None)
    i.line([(0, -10), (0, -28)], lit(water, 0.4), 3, outline=None)


def palm(i, leaves="#4ab858", trunk="#b08050"):
    i.line(curve([(4, 26), (0, 4), (-4, -18)]), trunk, 7)
    for turn in (-70, -30, 20, 60, 100):
        with i.at(-4, -20, 1, turn):
            i.body(smooth([(0, 0), (8, -14), (4, -30), (-4, -16)], 4), leaves, light=0.4)
    i.body(circle(-4, -16, 4, corners=12), "#7a5030", light=0, shade=0)


def cactus(i, green="#5ab860"):
    i.body(box(0, 0, 14, 52, 7), green, gloss=True)
    i.body(smooth([(-6, 8), (-18, 8), (-20, -12), (-14, -12), (-12, 2), (-6, 2)], 2), green)
    i.body(smooth([(6, -2), (18, -2), (20, -20), (14, -20), (12, -8), (6, -8)], 2), green)
    for y in (-16, -4, 8):
        i.thread([(-2, y), (-2, y + 6)], shaded(green, 0.35), 1.4)


def sunflower(i, petals="#ffd040"):
    i.line(curve([(0, 26), (2, 6), (0, -8)]), "#4a9a40", 4)
    i.body(smooth([(2, 10), (14, 2), (12, 10)], 3), "#5ab858", light=0)
    i.body(spikes(0, -12, 18, 11, 12), petals, light=0.4)
    i.body(circle(0, -12, 8), "#7a4a2a", light=0.2)


def log(i, bark="#8a5a3a", wood_face="#e8c090"):
    i.body(box(-4, 10, 44, 20, 10), bark)
    i.body(circle(18, 10, 8, 10), wood_face, light=0.3)
    i.thread(circle(18, 10, 4, 5) + circle(18, 10, 4, 5)[:1], shaded(wood_face, 0.4), 1.2)
    i.body(smooth([(-10, 0), (-8, -10), (-2, -14), (0, -4)], 3), "#5ab858", light=0.3)


def web(i, silk="#f0f0ff"):
    for turn in range(0, 360, 45):
        with i.at(0, -2, 1, turn):
            i.line([(0, 0), (0, -28)], silk, 1.8, light=0)
    for r in (10, 19, 27):
        ring = circle(0, -2, r, corners=8)
        i.line(ring + ring[:1], silk, 1.6, light=0)
    i.body(circle(8, 8, 5, corners=14), "#3a2a4a", light=0.3)


def urn(i, clay="#d87a48"):
    i.body(smooth([(-8, -22), (8, -22), (8, -14), (20, 0), (14, 22), (-14, 22), (-20, 0), (-8, -14)], 3), clay, gloss=True)
    i.body(box(0, -23, 22, 6, 2), shaded(clay, 0.1))
    i.line(curve([(-14, 2), (0, 6), (14, 2)]), "#3a2a4a", 3, outline=None)


def stone_head(i, stone="#9a96a8"):
    i.body([(-14, 26), (-16, -6), (-12, -26), (12, -28), (16, -6), (14, 26)], stone, gloss=True)
    i.body(box(0, -28, 28, 6, 2), shaded(stone, 0.2))
    i.thread([(-10, -10), (-3, -10)], OUTLINE, 3)
    i.thread([(10, -10), (3, -10)], OUTLINE, 3)
    i.body([(0, -8), (4, 6), (-4, 6)], shaded(stone, 0.1), light=0, shade=0, line=2)
    i.thread([(-7, 14), (7, 14)], OUTLINE, 2.5)


def scorpion(i, shell="#c8503a"):
    i.line(curve([(10, 10), (24, 0), (24, -18), (12, -24)]), shell, 6)
    i.body([(10, -24), (4, -30), (14, -30)], shaded(shell, 0.2), light=0, line=2)
    i.body(smooth([(-16, 6), (-4, -2), (12, 4), (12, 16), (-4, 20), (-16, 16)], 3), shell, gloss=True)
    for side in (-1, 1):
        i.body(smooth([(-16, 6 + side * 2), (-28, side * 6 + 2), (-30, side * 12), (-22, side * 12 + 2)], 3), shell, light=0)
    for x in (-8, 0, 8):
        i.thread([(x, 18), (x - 4, 26)], OUTLINE, 2)


def camel(i, fur="#d8a060"):
    i.body(smooth([(-24, 4), (-16, -12), (-8, -4), (2, -16), (12, -2), (18, 2), (16, 10), (-22, 10)], 3), fur, gloss=True)
    i.line(curve([(16, 4), (24, -10), (26, -22)]), fur, 7)
    i.body(smooth([(22, -24), (32, -22), (30, -16), (22, -16)], 3), fur, light=0)
    for x in (-18, -10, 6, 12):
        i.line([(x, 8), (x, 26)], shaded(fur, 0.1), 4)


def deer(i, fur="#b8784a"):
    i.body(smooth([(-20, -2), (10, -6), (14, 6), (-18, 8)], 3), fur, gloss=True)
    for x in (-16, -8, 4, 10):
        i.line([(x, 4), (x, 26)], shaded(fur, 0.1), 3.5)
    i.line([(10, -2), (16, -16)], fur, 6)
    i.body(smooth([(12, -22), (24, -20), (24, -14), (14, -14)], 3), fur, light=0)
    for side in (-4, 4):
        i.line(curve([(16 + side * 0.3, -22), (14 + side, -32), (18 + side * 2, -38)]), "#f4e4c4", 2.5, light=0)


def snowman(i, snow=WHITE, scarf="#e8483c"):
    i.body(circle(0, 12, 16), snow, shade=0.2)
    i.body(circle(0, -12, 12), snow, shade=0.2, gloss=True)
    i.body(box(0, -2, 24, 5, 2), scarf, light=0)
    i.body([(0, -12), (12, -9), (0, -8)], "#ff8a2a", shade=0, light=0, line=1.5)
    i.flat(circle(-4, -16, 1.8, corners=8), OUTLINE)
    i.flat(circle(4, -16, 1.8, corners=8), OUTLINE)
    i.body(box(0, -26, 16, 8, 1), "#3a3050", light=0.4)


def igloo(i, ice="#e4f2ff"):
    i.body(arc(0, 24, 30, 40, -90, 90), ice, gloss=True)
    for y in (10, -4):
        i.thread([(-28, y), (28, y)], shaded(ice, 0.3), 1.4)
    i.body(arc(0, 24, 9, 14, -90, 90), "#3a4a7a", shade=0, light=0, line=2)


def campfire(i):
    for turn in (-30, 30):
        with i.at(0, 22, 1, turn):
            i.body(box(0, 0, 40, 7, 3), WOOD, light=0.3)
    with i.at(0, 6, 0.7):
        t.flame(i)


def crystal_ball(i, glass="#c8a8ff"):
    i.glow(0, -4, 30, glass, 0.6)
    i.body([(-14, 26), (-10, 14), (10, 14), (14, 26)], GOLD)
    i.body(circle(0, -4, 20), glass, gloss=True)
    i.flat(smooth([(-6, -8), (4, -12), (8, 0), (-2, 4)], 3), lit(glass, 0.5), 0.6)


def plinth(draw, stone="#b8b4cc", scale=0.85):
    """Something set up on a stone, for the landmarks that are things."""
    def drawn(i):
        i.body([(-18, 26), (-14, 14), (14, 14), (18, 26)], stone)
        with i.at(0, -10, scale):
            draw(i)
    return drawn


def thing(draw, **looks):
    return partial(draw, **looks) if looks else draw


LANDMARKS = [
    # The woods.
    ("woods", thing(t.oak), 1.0),
    ("woods", thing(t.mushroom), 0.9),
    ("woods", thing(tent, stripe="#4a8a3a"), 0.95),
    ("woods", thing(hut), 1.0),
    ("woods", thing(keep), 1.0),
    ("woods", thing(t.fir), 1.05),
    ("woods", thing(cottage), 1.0),
    ("woods", thing(log), 1.0),
    ("woods", thing(web), 1.0),
    ("woods", thing(sunflower), 1.0),
    # The dunes.
    ("dunes", thing(cactus), 1.0),
    ("dunes", thing(t.camel_dunes), 1.0),
    ("dunes", thing(tent, cloth="#f8e0b0", stripe="#c83a4a"), 0.95),
    ("dunes", thing(urn), 0.95),
    ("dunes", thing(dome_temple), 1.0),
    ("dunes", thing(palm), 1.0),
    ("dunes", thing(camel), 1.0),
    ("dunes", thing(scorpion), 0.95),
    ("dunes", thing(stone_head), 0.95),
    ("dunes", thing(stepped_temple), 1.0),
    # The snow.
    ("snow", thing(t.mountain, color="#9aa8d0"), 1.05),
    ("snow", thing(snowman), 1.0),
    ("snow", thing(t.ice_block), 0.95),
    ("snow", thing(t.mountain, color="#7a7aa8", snow="#dfe8ff"), 0.95),
    ("snow", thing(pagoda, roof="#4a62c4"), 1.0),
    ("snow", thing(t.snowflake), 0.9),
    ("snow", plinth(t.bell, scale=0.8), 1.0),
    ("snow", thing(deer), 1.0),
    ("snow", thing(crystal_ball), 0.95),
    ("snow", thing(grave), 1.0),
    # Anywhere.
    ("stone", thing(t.volcano), 1.0),
    ("stone", thing(fountain), 1.0),
    ("stone", thing(ruin), 1.0),
    ("woods", thing(shrine_gate), 1.0),
    ("stone", thing(column_temple), 1.0),
    ("stone", plinth(t.key, scale=0.7), 1.0),
    ("woods", plinth(t.bow), 1.0),
    ("stone", plinth(t.shield), 1.0),
    ("stone", plinth(t.sword), 1.0),
    ("woods", plinth(t.axe), 1.0),
    ("stone", thing(campfire), 1.0),
    ("stone", plinth(t.skull, scale=0.8), 1.0),
    ("stone", plinth(t.dragon, scale=0.85), 1.0),
    ("stone", plinth(t.bat, scale=0.9), 1.0),
    ("snow", plinth(t.wolf, scale=0.8), 1.0),
    ("woods", plinth(t.tusk, scale=0.8), 1.0),
    ("stone", plinth(t.candle), 1.0),
    ("dunes", plinth(t.bell, stone="#d8c098", scale=0.8), 1.0),
    ("dunes", plinth(t.anchor), 1.0),
    ("stone", plinth(t.compass, scale=0.8), 1.0),
    ("stone", thing(t.crystal, color="#6ae0ff"), 1.0),
    ("stone", plinth(t.crown, scale=0.8), 1.0),
    ("woods", plinth(t.horn, scale=0.8), 1.0),
    ("stone", thing(t.rock, color="#9a96b0"), 1.0),
    ("snow", plinth(t.moon, scale=0.8), 1.0),
]


def medal(c, plate, draw, scale=0.9, width=3):
    c.picture(f"Sprites/medallion_{plate}", SIZE / 2, SIZE / 2)
    i = Ink(c, width)
    with i.at(SIZE / 2, SIZE / 2 + 1, scale):
        draw(i)


def guide(draw, plate="gold", scale=0.85):
    """What a stage's guide mark promises, drawn bold for its small size."""
    return partial(medal, plate=plate, draw=draw, scale=scale, width=5)


ICONS = {f"Icons/dungeonIcon/icon{number}": partial(landmark, kind=kind, draw=draw, scale=scale)
         for number, (kind, draw, scale) in enumerate(LANDMARKS)}
ICONS |= {
    "Icons/chapter/1001": partial(medal, plate="green", draw=t.oak),
    "Icons/chapter/1002": partial(medal, plate="gold", draw=cactus),
    "Icons/chapter/1003": partial(medal, plate="blue", draw=partial(t.mountain, color="#9aa8d0")),
    "Icons/map/normal_track": partial(medal, plate="blue", draw=lambda i: (t.sword(i, length=0.9))),
    "Icons/map/hard_track": partial(medal, plate="red", draw=t.skull),
    "Icons/map/shop": partial(medal, plate="purple", draw=crystal_ball),
    "Icons/map/story": guide(t.scroll),
    "Icons/map/gift": guide(t.gift),
    "Icons/map/crown": guide(t.crown),
    "Icons/map/time": guide(t.hourglass),
    "Icons/map/soul": guide(partial(t.gem, color="#58c8f0")),
    "Icons/map/wonder": guide(partial(t.star_, color="#fff0a0")),
    "Icons/map/trophy": guide(t.trophy),
    "Icons/map/forge": guide(t.hammer),
    "Icons/map/diamond": guide(partial(t.gem, color="#ff6aa8")),
}

PAINTS = [(ICONS, SIZE, SIZE)]
