"""Flashes that play over pages: over the divination page after a draw, a small swirl of dust when one draw crumbled
and a wide shower of sparks otherwise; behind the strengthened piece, a wash of light of the page's colour."""

import math

from canvas import mix, oval, polygon, star

FRAMES = 8
SIZE = 240
DUST = "#c9b27a"
SPARK = "#b58cff"


def swirl(c, frame):
    """Dust that spins up from the middle and settles outward."""
    middle = SIZE / 2
    grown = (frame + 1) / FRAMES
    fading = 1 - frame / FRAMES
    c.glow(middle, middle, middle * (0.25 + 0.4 * grown), DUST, 0.7 * fading)
    for i in range(14):
        turn = i * math.tau / 14 + grown * 2.4
        reach = middle * (0.15 + 0.55 * grown) * (0.7 + 0.3 * math.sin(i * 1.7))
        x, y = middle + reach * math.cos(turn), middle + reach * math.sin(turn)
        c.fill(oval(x, y, 3 + 3 * fading), mix(DUST, "#ffffff", 0.3 * (i % 2)), fading)


def shower(c, frame):
    """Sparks that burst from the middle in two rings and a star that fades."""
    middle = SIZE / 2
    grown = (frame + 1) / FRAMES
    fading = 1 - frame / FRAMES
    c.glow(middle, middle, middle * (0.3 + 0.65 * grown), SPARK, 0.8 * fading)
    c.stroke(oval(middle, middle, middle * 0.92 * grown), mix(SPARK, "#ffffff", 0.5), 2 + 5 * fading, 0.8 * fading)
    for ring, rays in ((0.95, 12), (0.6, 8)):
        for i in range(rays):
            turn = i * math.tau / rays + ring * 0.4 + frame * 0.08
            reach = middle * ring * (0.25 + 0.75 * grown)
            tip = (middle + reach * math.cos(turn), middle + reach * math.sin(turn))
            side = (math.cos(turn + math.pi / 2) * 3, math.sin(turn + math.pi / 2) * 3)
            c.fill(polygon([(middle + side[0], middle + side[1]), tip, (middle - side[0], middle - side[1])]),
                   "#ffffff", fading)
    c.fill(star(middle, middle, middle * 0.4 * fading + 2, middle * 0.1 * fading + 1), "#ffffff", fading)


def frames(prefix, paint):
    return {f"Sprites/{prefix}{frame + 1}": (lambda c, frame=frame: paint(c, frame)) for frame in range(FRAMES)}


def wash(c, color):
    """A soft light that fades out from the middle, with a ring of brighter light around the piece."""
    middle = WASH / 2
    c.glow(middle, middle, middle, color, 0.9)
    c.glow(middle, middle, middle * 0.55, mix(color, "#ffffff", 0.6), 0.8)
    c.stroke(oval(middle, middle, middle * 0.62), mix(color, "#ffffff", 0.4), 6, 0.5)
    for i in range(16):
        turn = i * math.tau / 16
        inner, outer = middle * 0.66, middle * (0.86 if i % 2 else 0.97)
        side = (math.cos(turn + math.pi / 2) * 5, math.sin(turn + math.pi / 2) * 5)
        start = (middle + inner * math.cos(turn), middle + inner * math.sin(turn))
        c.fill(polygon([(start[0] + side[0], start[1] + side[1]),
                        (middle + outer * math.cos(turn), middle + outer * math.sin(turn)),
                        (start[0] - side[0], start[1] - side[1])]), mix(color, "#ffffff", 0.5), 0.55)


WASH = 320
# Strengthening, advancing, and the other pages.
WASHES = {"Textures/UI/guangxiao02": "#ffc94a", "Textures/UI/guangxiao": "#6fc8ff", "Textures/UI/guangxiao04": "#c58cff"}

PAINTS = [(frames("sbtx_", swirl) | frames("zbtx_", shower), SIZE, SIZE),
          ({name: (lambda c, color=color: wash(c, color)) for name, color in WASHES.items()}, WASH, WASH)]
