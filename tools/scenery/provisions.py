"""Things that are drunk, eaten or read: tonics, food, books, scrolls, maps, letters and tickets."""

import math

import things as t
from canvas import mix, shaded
from pieces import GOLD, GOLD_INK, OUTLINE, WHITE, WOOD, arc, box, circle, smooth, spikes
from things import ELEMENT_COLORS, PARCHMENT, SILVER


# Marks, each drawn about its middle, some 14 across.

def leaf(i, color="#5cc04a", vein=True):
    i.body(smooth([(0, -8), (4.6, -1), (0, 8), (-4.6, -1)], 4), color, line=1.8)
    if vein:
        i.thread([(0, -6), (0, 9)], shaded(color, 0.45), 1.3)


def sprig(i):
    with i.at(0, 0, 1, 35):
        leaf(i)


def eye(i, color="#3a8ce8"):
    i.body(smooth([(-9, 0), (0, -5.6), (9, 0), (0, 5.6)], 4), WHITE, line=1.8, shade=0.15, light=0)
    i.body(circle(0, 0, 3.8, corners=16), color, line=1.4, light=0)
    i.flat(circle(0, 0, 1.7, corners=10), OUTLINE)
    i.flat(circle(-1.2, -1.3, 0.9, corners=8), WHITE)


def white_star(i):
    i.body(spikes(0, 0, 8.2, 3.8, 5), WHITE, line=1.5, shade=0, light=0)


# Tonics: one flask; the drink's colour and its mark tell them apart.

def flask(i, drink, mark, stopper=WOOD):
    x, y, radius, neck, top = 36, 45, 19, 6.5, 16
    bend = math.degrees(math.asin(neck / radius))
    i.body(box(x, top - 5, 12, 12, 2.5, corners=3), stopper)
    i.body([(x - neck, top), *arc(x, y, radius, radius, -bend, bend - 360, 28), (x + neck, top)], mix(drink, WHITE, 0.74),
           shade=0.1)
    inner, level = radius - 4, y - 5
    start = math.degrees(math.asin((level - y) / inner))
    i.body(arc(x, y, inner, inner, 90 + start, 270 - start, 16), drink, outline=None)
    i.flat(circle(x, level, inner * math.cos(math.radians(start)), 2.4, corners=16), mix(drink, WHITE, 0.4))
    with i.at(x, y + 6):
        mark(i)
    i.thread(arc(x, y, radius - 4.5, radius - 4.5, 282, 328, 6), WHITE, 3, 0.85)
    i.flat(circle(x - 2.5, top + 5, 1.3, 3.2, corners=12), WHITE, 0.75)
    i.body(box(x, top + 1, 20, 6, 3, corners=3), mix(drink, WHITE, 0.55), line=2)


TONICS = {
    "herbal_tea": lambda i: flask(i, "#e89a38", sprig),
    "tonic_of_insight": lambda i: flask(i, "#ee5a8a", eye),
    "sages_elixir": lambda i: flask(i, "#ffcf3e", white_star, stopper="#7a52d8"),
}


# Food.

def roast_fowl(i):
    bone = [(44, 44), (57, 57)]
    i.line(bone, "#f4ead6", 6, line=1.2, light=0)
    for dx, dy in ((-2.5, 3.5), (3.5, -2.5)):
        i.body(circle(59 + dx, 59 + dy, 4.6, corners=16), "#f4ead6", line=2, light=0)
    i.thread(bone, "#f4ead6", 6)
    meat = smooth([(12, 30), (22, 13), (40, 11), (52, 24), (51, 40), (40, 50), (24, 50), (13, 42)], 5)
    i.body(meat, "#c8682a", light=0.4)
    for x, y, size in ((24, 26, 3), (38, 22, 2.4), (33, 38, 2.8), (44, 33, 2)):
        i.flat(circle(x, y, size, size * 0.7, corners=10), "#8c3c1c", 0.6)
    i.thread(arc(30, 31, 15, 13, 290, 340, 6), "#ffd8a0", 3, 0.8)
    i.flat(circle(20, 22, 2.4, 1.6, corners=12), WHITE, 0.8)


# Books: one book; the cover's colour and its mark tell them apart.

def book(i, cover, mark, guards=False):
    i.body(box(38, 37.5, 40, 51, 3, corners=3), "#f4ead6", shade=0.15, light=0.3)
    for y in (57, 60):
        i.thread([(22, y), (56, y)], "#c8b89c", 1)
    for x in (54, 56):
        i.thread([(x, 16), (x, 58)], "#c8b89c", 1)
    front = box(33, 33.5, 40, 51, 3, corners=3)
    i.body(front, cover, outline=None)
    i.flat(box(16.5, 33.5, 7, 48), shaded(cover, 0.35))
    for y in (16.5, 51.5):
        i.flat(box(16.5, y, 7, 3), GOLD)
    i.thread(front + front[:1], OUTLINE, 2.2)
    if guards:
        for corner in ([(14, 9), (24, 9), (14, 19)], [(52, 9), (42, 9), (52, 19)], [(14, 58), (24, 58), (14, 48)],
                       [(52, 58), (42, 58), (52, 48)]):
            i.body(corner, GOLD, outline=GOLD_INK, line=1.6, shade=0, light=0)
    with i.at(36, 33):
        mark(i)


def shield(i, color=SILVER):
    outline = [(-9, -9), (9, -9), (9, 0), *arc(0, 0, 9, 11, 90, 180, 5)[1:], *arc(0, 0, 9, 11, 180, 270, 5)[1:]]
    i.body(outline, color, line=2)
    i.thread([(-5, -4), (0, 0), (5, -4)], shaded(color, 0.5), 2.4)


def spark(i):
    i.body(spikes(0, 0, 13.8, 4.5, 4), GOLD, outline=GOLD_INK, line=1.7, shade=0, light=0)
    i.flat(spikes(-1, -1, 6, 2, 4), "#fff4c8")


def elements_ring(i):
    for element, color in enumerate(ELEMENT_COLORS):
        angle = math.radians(element * 60 - 90)
        i.body(circle(11 * math.cos(angle), 11 * math.sin(angle), 4, corners=16), color, line=1.6, light=0)
    i.body(spikes(0, 0, 7.1, 3.3, 5), GOLD, outline=GOLD_INK, line=1.2, shade=0, light=0)


BOOKS = {
    "skill_book": lambda i: book(i, "#c8443e", spark),
    "heros_primer": lambda i: book(i, "#3e9e52", shield),
    "universal_tome": lambda i: book(i, "#7446c8", elements_ring, guards=True),
}


# Papers.

def sheet(i, width, height, color=PARCHMENT, lines=4):
    """A sheet of writing, drawn about its middle."""
    i.body(box(0, 0, width, height, 3, corners=3), color, shade=0.15)
    for k in range(lines):
        row = 9 - height / 2 + k * 7
        i.thread([(7 - width / 2, row), (width / 2 - 7 - 6 * (k == lines - 1), row)], "#b89c74", 1.6)


def seal(i, wax, mark):
    edge = [((12.5 if k % 2 else 11) * math.cos(k * math.pi / 8), (12.5 if k % 2 else 11) * math.sin(k * math.pi / 8))
            for k in range(16)]
    i.body(smooth(edge, 2), wax)
    i.thread(circle(0, 0, 8, corners=20) + circle(0, 0, 8, corners=20)[:1], shaded(wax, 0.4), 1.4)
    mark(i)


def ribbon_tails(i, color):
    for dx in (-6, 5):
        i.body([(dx - 3, 0), (dx + 3.5, 0), (dx * 1.6 + 3, 17), (dx * 1.6, 13.5), (dx * 1.6 - 3, 17)], color, line=2,
               light=0)


def crown(i, color=GOLD):
    shape = [(-8, 5), (-8.5, -4.5), (-4, -0.5), (0, -7), (4, -0.5), (8.5, -4.5), (8, 5)]
    i.body(shape, color, line=1.6, outline=GOLD_INK, light=0)


def small_shield(i):
    i.body([(-5.5, -6), (5.5, -6), (5.5, 0), (0, 6.5), (-5.5, 0)], SILVER, line=1.4, light=0)


def commission(i, ribbon, wax, mark, gilt=False):
    # The sheet lies turned a little about the icon's middle.
    with i.at(31.6, 32.4, 1, -6):
        sheet(i, 42, 52)
        if gilt:
            border = box(0, 0, 35, 45, 2, corners=3)
            i.thread(border + border[:1], "#d89a2a", 1.8)
    with i.at(33, 51):
        ribbon_tails(i, ribbon)
    with i.at(33, 48):
        seal(i, wax, mark)


PAPERS = {
    "knights_commission": lambda i: commission(i, "#3c7ae0", "#2f4fae", small_shield),
    "marshals_commission": lambda i: commission(i, GOLD, "#c4323c", crown, gilt=True),
}


def summoning_scroll(i):
    i.glow(36, 36, 34, "#b070ff", 0.7)
    i.body(box(36, 36, 40, 48, 2, corners=3), PARCHMENT, shade=0.15)
    ring = circle(36, 36, 13, corners=28)
    i.thread(ring + ring[:1], "#7a3cd8", 2.4)
    hexagram = spikes(36, 36, 11, 6.35, 6)
    i.thread(hexagram + hexagram[:1], "#9a5cf0", 1.8)
    i.glow(36, 36, 9, "#e0b8ff", 0.9)
    i.sparkle(36, 36, 4.5)
    for y in (12, 60):
        i.body(box(36, y, 46, 8, 4, corners=3), WOOD, line=2)
        for x in (11, 61):
            i.body(circle(x, y, 4, corners=16), GOLD, outline=GOLD_INK, line=1.8, light=0)


def torn(i, corners, jag, teeth):
    """A piece of paper with torn edges: each side between two corners broken into `teeth`."""
    points = []
    for k, (x0, y0) in enumerate(corners):
        x1, y1 = corners[(k + 1) % len(corners)]
        for step in range(teeth):
            f = step / teeth
            points.append((x0 + (x1 - x0) * f + i.c.between(-jag, jag), y0 + (y1 - y0) * f + i.c.between(-jag, jag)))
    return points


def map_scrap(i):
    i.body(torn(i, [(12, 16), (56, 10), (62, 54), (16, 62)], 2.2, 5), "#efd8a4", shade=0.15)
    for x, y in ((22, 26), (30, 22)):
        i.thread([(x - 5, y + 4), (x, y - 4), (x + 5, y + 4)], "#8a6a44", 1.8)
    route = [(20, 52), (26, 44), (34, 44), (38, 36), (46, 32)]
    for (x0, y0), (x1, y1) in zip(route, route[1:]):
        i.thread([(x0 + (x1 - x0) * 0.2, y0 + (y1 - y0) * 0.2), (x0 + (x1 - x0) * 0.7, y0 + (y1 - y0) * 0.7)],
                 "#b0402c", 2.4)
    with i.at(50, 27, 6.5 / 24):
        t.cut_stone(i, "#5ab8f8", corners=4)


def treasure_map_piece(i):
    paper = "#e6c282"
    knobs = [circle(36, 12, 7, corners=16), circle(60, 38, 7, corners=16)]
    piece = box(34, 37, 44, 44, 4, corners=3)
    for shape in (piece, *knobs):
        i.outline(shape, line=1.2)
    for knob in knobs:
        i.body(knob, paper, outline=None, shade=0.15)
    i.body(piece, paper, outline=None, shade=0.15)
    for (x, y), dx, dy in (((14, 18), 1, 1), ((54, 57), -1, -1)):
        i.thread([(x, y + 8 * dy), (x, y), (x + 8 * dx, y)], "#a87c44", 1.6)
    i.body(spikes(31, 39, 14.6, 3.5, 4), "#c84a3a", line=1.2, shade=0, light=0)
    i.flat(spikes(31, 39, 7.5, 2, 4), GOLD)
    for angle in (45, -45):
        with i.at(48, 49, 1, angle):
            i.thread([(-4, 0), (4, 0)], "#a82a24", 3)


def sweep_ticket(i):
    notch = 4.5
    outline = [(-28, -14), (28, -14), (28, -4), *arc(28, 0, notch, notch, 360, 180, 6)[::-1][1:-1], (28, 4), (28, 14),
               (-28, 14), (-28, 4), *arc(-28, 0, notch, notch, 180, 0, 6)[::-1][1:-1], (-28, -4)]
    with i.at(36, 36, 1, -12):
        i.body(outline, "#f0a646")
        for k in range(5):
            y = -11 + k * 5.4
            i.thread([(12, y), (12, y + 2.6)], "#8a4c18", 1.6)
        inner = box(-7.5, 0, 31, 20, 2, corners=3)
        i.thread(inner + inner[:1], "#ffe2a8", 1.4)
        for x, y in ((-16, 2), (-7.5, -2), (1, 2)):
            i.body(spikes(x, y, 5.5, 2.5, 5), "#fff0a0", outline=GOLD_INK, line=1, shade=0, light=0)
        i.sparkle(20, 0, 4.5, "#fff4d0")


# Experience.

def hero_experience(i):
    i.glow(36, 38, 34, GOLD, 0.6)
    for side in (-1, 1):
        for k in range(6):
            angle = math.radians(90 + side * (35 + k * 24))
            with i.at(36 + 22 * math.cos(angle), 38 + 22 * math.sin(angle), 0.75, math.degrees(angle) + 90 * side + 180):
                leaf(i, "#62c04c", vein=False)
    i.body(spikes(36, 37, 17.7, 7.7, 5), GOLD, outline=GOLD_INK, line=1.3, shade=0, light=0)
    i.flat(spikes(34.5, 35, 9, 3.6, 5), "#ffe8a0")
    i.line([(26, 60), (36, 55), (46, 60)], "#d8443c", 4, line=1.2)


ICONS = {name: paint for family in (TONICS, BOOKS, PAPERS) for name, paint in family.items()}
ICONS |= {"roast_fowl": roast_fowl, "summoning_scroll": summoning_scroll, "map_scrap": map_scrap,
          "treasure_map_piece": treasure_map_piece, "sweep_ticket": sweep_ticket, "hero_experience": hero_experience}
