"""The timing game of the forge and of alchemy: the furnace whose crucible the player works, the marker that runs
along the gauge (whose brass channel is the sliced Sprites/forge_gauge)."""

import things as t
from canvas import lit, shaded
from pieces import GOLD, GOLD_INK, WHITE, Ink, arc, box, smooth

FURNACE_WIDTH, FURNACE_HEIGHT = 300, 220
MARKER_WIDTH, MARKER_HEIGHT = 28, 84
STONE = "#8a84a8"
EMBER = "#ff8a3a"


def furnace(c):
    """A stone furnace with the fire showing through its mouth and a crucible of molten gold on top, pouring."""
    i = Ink(c, 4)
    cx = FURNACE_WIDTH / 2
    c.glow(cx, 120, 150, "#ff9a48", 0.45)
    with i.at(cx, 0):
        # The hearth's stones and its arched mouth.
        i.body([(-92, 204), (-84, 96)] + arc(0, 96, 84, 40, -90, 90) + [(92, 204)], STONE, shade=0.35)
        for x, y in ((-62, 188), (-20, 196), (26, 190), (66, 182), (-70, 140), (70, 132), (-40, 110), (44, 104)):
            i.body(box(x, y, 26, 12, 3), lit(STONE, 0.18), shade=0.2, light=0.3, line=2)
        i.body([(-50, 204), (-50, 150)] + arc(0, 150, 50, 34, -90, 90) + [(50, 204)], "#3a1c2a", shade=0, light=0)
        i.glow(0, 176, 56, EMBER, 0.9)
        for x, size in ((-24, 0.9), (0, 1.25), (24, 0.85)):
            with i.at(x, 178, size):
                t.flame(i)
        # The crucible on its rim, with the gold that brims over.
        i.body(box(0, 96, 176, 12, 5), shaded(STONE, 0.2), light=0.4)
        i.glow(0, 40, 60, "#ffd860", 0.7)
        i.body(smooth([(-54, 40), (54, 40), (44, 88), (-44, 88)], 3), "#5a4a7a", gloss=True)
        i.body(box(0, 40, 124, 12, 6), shaded("#5a4a7a", 0.15))
        i.body(smooth([(-48, 38), (48, 38), (40, 30), (-40, 30)], 2), "#ffd860", shade=0, light=0.5, outline=GOLD_INK)
        i.line([(46, 38), (64, 52), (70, 80)], "#ffcc40", 7, outline=GOLD_INK)
        for x, y in ((-20, 18), (8, 10), (30, 22), (-34, 26)):
            i.sparkle(x, y, 6, "#fff4c0")
        # Coins that the work has won.
        for x, y in ((-118, 196), (-100, 204), (112, 198), (128, 206)):
            with i.at(x, y, 0.5):
                t.coin(i)


def marker(c):
    """A gold needle that points down into the gauge and up from below it, joined by a line of light."""
    i = Ink(c, 2.5)
    cx = MARKER_WIDTH / 2
    c.glow(cx, MARKER_HEIGHT / 2, 14, "#fff0a0", 0.7)
    c.box(cx - 1.5, 14, 3, MARKER_HEIGHT - 28, WHITE)
    with i.at(cx, 0):
        i.body([(-12, 2), (12, 2), (0, 18)], GOLD, outline=GOLD_INK, light=0.5)
        i.body([(-12, MARKER_HEIGHT - 2), (12, MARKER_HEIGHT - 2), (0, MARKER_HEIGHT - 18)], GOLD, outline=GOLD_INK,
               light=0.5)


PAINTS = [({"Textures/UI/forge_furnace": furnace}, FURNACE_WIDTH, FURNACE_HEIGHT),
          ({"Sprites/forge_marker": marker}, MARKER_WIDTH, MARKER_HEIGHT)]
