"""Things that are drunk, eaten or read: tonics, food, books, scrolls, maps, letters and tickets."""

import math

from canvas import mix, polygon, shaded, star
from wares import (ELEMENT_COLORS, GOLD, GOLD_INK, INK, MIDDLE, PARCHMENT, SILVER, WHITE, WOOD, arc, curve, disc, edged,
                   ellipse, gem, glow, line, path, rounded, shine, solid, sparkle, turned)


# Marks, each some 14 across.

def leaf(c, x, y, size=1, color="#5cc04a", angle=35):
    blade = turned(curve([(x, y - 8 * size), (x + 4.6 * size, y - 1), (x, y + 8 * size), (x - 4.6 * size, y - 1)], 4),
                   angle, (x, y))
    solid(c, blade, color, by=1.4, width=1.8)
    c.stroke(path(turned([(x, y - 6 * size), (x, y + 9 * size)], angle, (x, y))), shaded(color, 0.45), 1.3)


def eye(c, x, y, color):
    lens = curve([(x - 9, y), (x, y - 5.6), (x + 9, y), (x, y + 5.6)], 4)
    c.stroke(polygon(lens), INK, 3.6)
    c.fill(polygon(lens), WHITE)
    disc(c, x, y, 3.8, color, by=1, width=1.4)
    c.fill(polygon(ellipse(x, y, 1.7, 1.7, 10)), INK)
    c.fill(polygon(ellipse(x - 1.2, y - 1.3, 0.9, 0.9, 8)), WHITE)


def white_star(c, x, y, size=7.5):
    shape = star(x, y, size, size * 0.46, 5)
    c.stroke(shape, INK, 3)
    c.fill(shape, WHITE)


# Tonics: one flask; the drink's colour and its mark tell them apart.

def flask(c, drink, mark, stopper=WOOD):
    x, y, radius, neck, top = MIDDLE, 45, 19, 6.5, 16
    bend = math.degrees(math.asin(neck / radius))
    solid(c, rounded(x - 6, top - 11, 12, 12, 2.5), stopper, by=1.6)
    glass = [(x - neck, top), *arc(x, y, radius, radius, -90 - bend, -450 + bend, 28), (x + neck, top)]
    solid(c, glass, mix(drink, WHITE, 0.74), by=2)
    inner, level = radius - 4, y - 5
    start = math.degrees(math.asin((level - y) / inner))
    solid(c, arc(x, y, inner, inner, start, 180 - start, 16), drink, by=2.4, width=0)
    c.fill(polygon(ellipse(x, level, inner * math.cos(math.radians(start)), 2.4, 16)), mix(drink, WHITE, 0.4))
    mark(c, x, y + 6)
    c.stroke(path(arc(x, y, radius - 4.5, radius - 4.5, 192, 238, 6)), WHITE, 3, 0.85)
    shine(c, x - 2.5, top + 5, 1.3, 3.2, 0.75)
    solid(c, rounded(x - 10, top - 2, 20, 6, 3), mix(drink, WHITE, 0.55), by=1.2, width=2)


TONICS = {
    "herbal_tea": lambda c: flask(c, "#e89a38", lambda c, x, y: leaf(c, x, y)),
    "tonic_of_insight": lambda c: flask(c, "#ee5a8a", lambda c, x, y: eye(c, x, y, "#3a8ce8")),
    "sages_elixir": lambda c: flask(c, "#ffcf3e", lambda c, x, y: white_star(c, x, y), stopper="#7a52d8"),
}


# Food.

def roast_fowl(c):
    bone = [(44, 44), (57, 57)]
    line(c, bone, "#f4ead6", 6, outline=1.2)
    for dx, dy in ((-2.5, 3.5), (3.5, -2.5)):
        disc(c, 59 + dx, 59 + dy, 4.6, "#f4ead6", by=1.2, width=2)
    c.stroke(path(bone), "#f4ead6", 6)
    meat = curve([(12, 30), (22, 13), (40, 11), (52, 24), (51, 40), (40, 50), (24, 50), (13, 42)], 5)
    solid(c, meat, "#c8682a", by=3.4, light=0.3)
    for x, y, size in ((24, 26, 3), (38, 22, 2.4), (33, 38, 2.8), (44, 33, 2)):
        c.fill(polygon(ellipse(x, y, size, size * 0.7, 10)), "#8c3c1c", 0.6)
    c.stroke(path(arc(30, 31, 15, 13, 200, 250, 6)), "#ffd8a0", 3, 0.8)
    shine(c, 20, 22, 2.4, 1.6, 0.8)


# Books: one book; the cover's colour and its mark tell them apart.

def book(c, cover, mark, guards=False):
    solid(c, rounded(18, 12, 40, 51, 3), "#f4ead6", by=1.6, light=0.2)
    for y in (57, 60):
        c.stroke(path([(22, y), (56, y)]), "#c8b89c", 1)
    for x in (54, 56):
        c.stroke(path([(x, 16), (x, 58)]), "#c8b89c", 1)
    front = rounded(13, 8, 40, 51, 3)
    solid(c, front, cover, by=3)
    c.box(13, 9.5, 7, 48, shaded(cover, 0.35))
    for y in (15, 50):
        c.box(13, y, 7, 3, GOLD)
    c.stroke(polygon(front), INK, 2.2)
    if guards:
        for corner in ([(14, 9), (24, 9), (14, 19)], [(52, 9), (42, 9), (52, 19)], [(14, 58), (24, 58), (14, 48)],
                       [(52, 58), (42, 58), (52, 48)]):
            c.fill(polygon(corner), GOLD)
            c.stroke(polygon(corner), GOLD_INK, 1.6)
    mark(c, 36, 33)


def shield(c, x, y, color):
    outline = [(x - 9, y - 10), (x + 9, y - 10), (x + 9, y - 1), *arc(x, y - 1, 9, 11, 0, 90, 5)[1:],
               *arc(x, y - 1, 9, 11, 90, 180, 5)[1:]]
    solid(c, outline, color, by=1.8, width=2)
    c.stroke(path([(x - 5, y - 5), (x, y - 1), (x + 5, y - 5)]), shaded(color, 0.5), 2.4)


def spark(c, x, y):
    shape = star(x, y, 13, 4.2)
    c.stroke(shape, GOLD_INK, 3.4)
    c.fill(shape, GOLD)
    c.fill(star(x - 1, y - 1, 6, 2), "#fff4c8")


def elements_ring(c, x, y):
    for i, color in enumerate(ELEMENT_COLORS):
        angle = math.radians(i * 60 - 90)
        disc(c, x + 11 * math.cos(angle), y + 11 * math.sin(angle), 4, color, by=1, width=1.6)
    gold_star = star(x, y, 6.5, 3, 5)
    c.stroke(gold_star, GOLD_INK, 2.4)
    c.fill(gold_star, GOLD)


BOOKS = {
    "skill_book": lambda c: book(c, "#c8443e", spark),
    "heros_primer": lambda c: book(c, "#3e9e52", lambda c, x, y: shield(c, x, y + 1, SILVER)),
    "universal_tome": lambda c: book(c, "#7446c8", elements_ring, guards=True),
}


# Papers.

def sheet(c, x, y, width, height, angle, color=PARCHMENT, lines=4):
    paper = turned(rounded(x, y, width, height, 3), angle)
    solid(c, paper, color, by=2.4, light=0.5)
    for i in range(lines):
        row = y + 9 + i * 7
        c.stroke(path(turned([(x + 7, row), (x + width - 7 - 6 * (i == lines - 1), row)], angle)), "#b89c74", 1.6)


def seal(c, x, y, wax, mark):
    edge = curve([(x + (12.5 if i % 2 else 11) * math.cos(i * math.pi / 8), y + (12.5 if i % 2 else 11) *
                   math.sin(i * math.pi / 8)) for i in range(16)], 2)
    solid(c, edge, wax, by=2)
    c.stroke(polygon(ellipse(x, y, 8, 8, 20)), shaded(wax, 0.4), 1.4)
    mark(c, x, y)


def ribbon_tails(c, x, y, color):
    for dx in (-6, 5):
        tail = [(x + dx - 3, y), (x + dx + 3.5, y), (x + dx * 1.6 + 3, y + 17), (x + dx * 1.6, y + 13.5),
                (x + dx * 1.6 - 3, y + 17)]
        solid(c, tail, color, by=1.4, width=2)


def crown(c, x, y, color=GOLD):
    shape = [(x - 8, y + 5), (x - 8.5, y - 4.5), (x - 4, y - 0.5), (x, y - 7), (x + 4, y - 0.5), (x + 8.5, y - 4.5),
             (x + 8, y + 5)]
    solid(c, shape, color, by=1.2, width=1.6, ink=GOLD_INK)


def commission(c, ribbon, wax, mark, gilt=False):
    sheet(c, 11, 6, 42, 52, -6)
    if gilt:
        c.stroke(polygon(turned(rounded(14.5, 9.5, 35, 45, 2), -6)), "#d89a2a", 1.8)
    ribbon_tails(c, 33, 51, ribbon)
    seal(c, 33, 48, wax, mark)


def small_shield(c, x, y):
    shape = [(x - 5.5, y - 6), (x + 5.5, y - 6), (x + 5.5, y), (x, y + 6.5), (x - 5.5, y)]
    solid(c, shape, SILVER, by=1, width=1.4)


PAPERS = {
    "knights_commission": lambda c: commission(c, "#3c7ae0", "#2f4fae", small_shield),
    "marshals_commission": lambda c: commission(c, GOLD, "#c4323c", crown, gilt=True),
}


def summoning_scroll(c):
    glow(c, 36, 36, 34, "#b070ff", 0.7)
    solid(c, rounded(16, 12, 40, 48, 2), PARCHMENT, by=2.4, light=0.5)
    c.stroke(polygon(ellipse(36, 36, 13, 13, 28)), "#7a3cd8", 2.4)
    c.stroke(star(36, 36, 11, 6.35, 6), "#9a5cf0", 1.8)
    c.glow(36, 36, 9, "#e0b8ff", 0.9)
    sparkle(c, 36, 36, 4.5)
    for y in (8, 56):
        solid(c, rounded(13, y, 46, 8, 4), WOOD, by=1.6, width=2)
        for x in (11, 61):
            disc(c, x, y + 4, 4, GOLD, by=1.2, width=1.8, ink=GOLD_INK)


def torn(c, corners, jag, teeth):
    """A piece of paper with torn edges: each side between two corners broken into `teeth`."""
    points = []
    for i, (x0, y0) in enumerate(corners):
        x1, y1 = corners[(i + 1) % len(corners)]
        for step in range(teeth):
            t = step / teeth
            points.append((x0 + (x1 - x0) * t + c.between(-jag, jag), y0 + (y1 - y0) * t + c.between(-jag, jag)))
    return points


def map_scrap(c):
    scrap = torn(c, [(12, 16), (56, 10), (62, 54), (16, 62)], 2.2, 5)
    solid(c, scrap, "#efd8a4", by=2.6, light=0.45)
    for x, y in ((22, 26), (30, 22)):
        peak = [(x - 5, y + 4), (x, y - 4), (x + 5, y + 4)]
        c.stroke(path(peak), "#8a6a44", 1.8)
    route = [(20, 52), (26, 44), (34, 44), (38, 36), (46, 32)]
    for (x0, y0), (x1, y1) in zip(route, route[1:]):
        c.stroke(path([(x0 + (x1 - x0) * 0.2, y0 + (y1 - y0) * 0.2), (x0 + (x1 - x0) * 0.7, y0 + (y1 - y0) * 0.7)]),
                 "#b0402c", 2.4)
    gem(c, 50, 27, 6.5, "#5ab8f8", corners=4)


def treasure_map_piece(c):
    knobs = [ellipse(36, 12, 7, 7, 16), ellipse(60, 38, 7, 7, 16)]
    body = rounded(12, 15, 44, 44, 4)
    edged(c, [body, *knobs], 1.2)
    for knob in knobs:
        solid(c, knob, "#e6c282", by=1.6, width=0, light=0.4)
    solid(c, body, "#e6c282", by=2.8, width=0, light=0.4)
    for (x, y), dx, dy in (((14, 18), 1, 1), ((54, 57), -1, -1)):
        c.stroke(path([(x, y + 8 * dy), (x, y), (x + 8 * dx, y)]), "#a87c44", 1.6)
    rose = star(31, 39, 14, 3.2)
    c.stroke(rose, INK, 2.4)
    c.fill(rose, "#c84a3a")
    c.fill(star(31, 39, 7.5, 2, 4), GOLD)
    for angle in (45, -45):
        c.stroke(path(turned([(44, 49), (52, 49)], angle, (48, 49))), "#a82a24", 3)


def sweep_ticket(c):
    notch = 4.5
    outline = [(8, 22), (64, 22), (64, 32), *arc(64, 36, notch, notch, 270, 90, 6)[::-1][1:-1], (64, 40), (64, 50),
               (8, 50), (8, 40), *arc(8, 36, notch, notch, 90, -90, 6)[::-1][1:-1], (8, 32)]
    ticket = turned(outline, -12)
    solid(c, ticket, "#f0a646", by=2.6)
    for i in range(5):
        y = 25 + i * 5.4
        c.stroke(path(turned([(48, y), (48, y + 2.6)], -12)), "#8a4c18", 1.6)
    inner = turned(rounded(13, 26, 31, 20, 2), -12)
    c.stroke(polygon(inner), "#ffe2a8", 1.4)
    for i, (x, y) in enumerate(turned([(20, 38), (28.5, 34), (37, 38)], -12)):
        shape = star(x, y, 5, 2.3, 5)
        c.stroke(shape, GOLD_INK, 2)
        c.fill(shape, "#fff0a0")
    for x, y in turned([(56, 36)], -12):
        sparkle(c, x, y, 4.5, "#fff4d0")


# Experience.

def hero_experience(c):
    glow(c, 36, 38, 34, GOLD, 0.6)
    for side in (-1, 1):
        for i in range(6):
            angle = math.radians(90 + side * (35 + i * 24))
            x, y = 36 + 22 * math.cos(angle), 38 + 22 * math.sin(angle)
            leaf_angle = math.degrees(angle) + 90 * side + 180
            blade = turned(curve([(x, y - 6), (x + 3.2, y), (x, y + 6), (x - 3.2, y)], 3), leaf_angle, (x, y))
            solid(c, blade, "#62c04c", by=1.2, width=1.8)
    big_star = star(36, 37, 17, 7.4, 5)
    c.stroke(big_star, GOLD_INK, 2.6)
    c.fill(big_star, GOLD)
    c.fill(star(34.5, 35, 9, 3.6, 5), "#ffe8a0")
    line(c, [(26, 60), (36, 55), (46, 60)], "#d8443c", 4)


ICONS = {name: paint for family in (TONICS, BOOKS, PAPERS) for name, paint in family.items()}
ICONS |= {"roast_fowl": roast_fowl, "summoning_scroll": summoning_scroll, "map_scrap": map_scrap,
          "treasure_map_piece": treasure_map_piece, "sweep_ticket": sweep_ticket, "hero_experience": hero_experience}
