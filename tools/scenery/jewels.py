"""Gem and rune icons: families in which one drawing grows richer with its level."""

import math
from functools import partial

from canvas import lit, mix, oval, polygon, shaded, star
from pieces import GOLD_INK, OUTLINE

SIZE = 80
GOLD = ["#fff3c4", "#f0c868", "#b57e30"]

GEM_COLORS = {"ruby": "#f03850", "sapphire": "#3884f4", "emerald": "#28c470", "topaz": "#ffb428",
              "amethyst": "#b058f0", "opal": "#68e0e0"}
# The corners and the radius of the cut, for levels 1 to 10.
GEM_CUTS = [(3, 22), (3, 28), (4, 26), (4, 31), (5, 28), (5, 31), (6, 27), (6, 29), (8, 27), (10, 28)]
FIRST_SET_LEVEL = 7

RUNE_COLORS = ["#ff6858", "#58b0ff", "#68dc70", "#ffc848", "#c880ff", "#50e0d8"]
RUNE_SIGNS = [
    "M40 20V60M29 33L40 20L51 33M32 50H48", "M28 24H52V42L40 58L28 42ZM40 24V44",
    "M40 60V22M40 46L27 31M40 46L53 31M32 60H48", "M46 20L30 42H50L34 60", "M40 22L54 40L40 58L26 40ZM40 38V42",
    "M26 33L35 25L45 33L54 25M26 45L35 37L45 45L54 37M33 56H47", "M28 24L52 56M52 24L28 56M26 40H54",
    "M30 58V24L50 34L30 44L50 58", "M25 54L32 28L40 44L48 28L55 54Z", "M40 20V60M28 30H52M31 44L40 52L49 44",
    "M49 24A17 17 0 1 0 49 56M44 40H55", "M28 23H52L28 57H52Z"]
MOST_ENCHANTMENTS = 5


def ring(corners, radius):
    drop = radius * 0.2 if corners == 3 else 0
    turns = (i * math.tau / corners for i in range(corners))
    return [(40 + radius * math.sin(turn), 40 + drop - radius * math.cos(turn)) for turn in turns]


def gem(c, color, level):
    corners, radius = GEM_CUTS[level - 1]
    rim = ring(corners, radius)
    middle = [sum(axis) / corners for axis in zip(*rim)]
    table = [((x + middle[0]) / 2, (y + middle[1]) / 2) for x, y in rim]
    c.glow(40, 40, 40, color, 0.3 + level * 0.07)
    if level >= FIRST_SET_LEVEL:
        setting = star(40, 40, 38, radius + (level - FIRST_SET_LEVEL), corners)
        c.fill(setting, GOLD)
        c.stroke(setting, GOLD_INK, 1.5)
    c.stroke(polygon(rim), OUTLINE, 4)
    for i in range(corners):
        facing = math.cos((i + 0.5) * math.tau / corners + 0.8)
        c.fill(polygon([rim[i], rim[(i + 1) % corners], table[(i + 1) % corners], table[i]]),
               mix(color, "#ffffff", facing * 0.6) if facing > 0 else shaded(color, -facing * 0.55))
    c.fill(polygon(table), [mix(color, "#ffffff", 0.55), color])
    c.fill(star(40 - radius * 0.3, 40 - radius * 0.35, 5 + level * 0.7, 1.6), "#ffffff")


def rune(c, kind, enchantments):
    color = RUNE_COLORS[(kind - 1) % len(RUNE_COLORS)]
    stone = polygon(ring(6, 37))
    c.fill(stone, [mix("#7c78a8", color, 0.35), shaded(color, 0.72)])
    c.stroke(stone, OUTLINE, 3)
    c.stroke(polygon(ring(6, 33)), GOLD if enchantments else lit(color, 0.3), 1.5 + enchantments * 0.3, 0.9)
    c.glow(40, 40, 32, color, 0.5 + enchantments * 0.1)
    for paint, width in ((shaded(color, 0.7), 9), (color, 6), ("#ffffff", 2.6)):
        c.stroke(RUNE_SIGNS[kind - 1], paint, width)
    for x, y in ring(6, 33)[:enchantments]:
        c.fill(oval(x, y, 5), OUTLINE)
        c.fill(oval(x, y, 3.6), ["#ffffff", color])


ICONS = {f"Icons/gem/{name}_{level}": partial(gem, color=color, level=level)
         for name, color in GEM_COLORS.items() for level in range(1, len(GEM_CUTS) + 1)}
ICONS |= {f"Icons/Runes/f_{kind}_{count}": partial(rune, kind=kind, enchantments=count)
          for kind in range(1, len(RUNE_SIGNS) + 1) for count in range(MOST_ENCHANTMENTS + 1)}

PAINTS = [(ICONS, SIZE, SIZE)]
