"""Still pictures of a posed figure: heads, cards, banners and full-screen pictures."""

import cmath
import math
import random
from dataclasses import replace

import drawing
import geometry
from drawing import Mark, css

NIGHT = (0x1C, 0x17, 0x3A)
DUSK = (0x70, 0x28, 0x90)
GOLD = (0xE8, 0xC1, 0x70)
CRYSTAL = (0x6C, 0xC4, 0xF4)
WHITE_CRYSTAL = (0xDC, 0xF6, 0xFF)
# A shard tile of 88 across, y up: a convex piece whose edges from the corners in `BROKEN` to the next are broken.
SHARD = (-39 + 35j, 12 + 39j, 39 + 11j, 37 - 37j, -12 - 39j, -39 - 11j)
BROKEN = (1, 4)
# Of a shard tile's portrait, in design units: runs straighter than this are drawn straight, smaller pieces left out.
SHARD_DETAIL = 0.3
# Slots that are no part of a still picture.
LEFT_OUT = ("shadow", "trail", "spark", "arrow")


def _grown(marks, scale, shift):
    # Outlines grow more slowly than the figure, or large pictures would look coarse.
    return [mark.mapped(lambda p: p * scale + shift, min(scale, scale**0.75)) for mark in marks]


def _rays(centre, colour, reach):
    def ray(i):
        return (centre, *(centre + cmath.rect(reach, math.pi * (i + side) / 8) for side in (0.2, 0.65)))

    return [Mark(ray(i), colour, 0.09) for i in range(16)]


def _sparkles(size, colour, count):
    dice = random.Random(count)
    marks = []
    for _ in range(count):
        centre = complex(dice.uniform(-0.5, 0.5) * size.real, dice.uniform(-0.5, 0.5) * size.imag)
        radius = dice.uniform(0.008, 0.026) * size.imag
        marks.append(Mark(tuple(geometry.star(centre, radius, radius * 0.28, 4)), colour, dice.uniform(0.3, 0.9)))
    return marks


def _circle(centre, radius):
    return tuple(geometry.oval(centre, radius * (1 + 1j)))


def _into(point, corners):
    """The point, or the nearest one on the edge of the convex polygon when it lies outside."""
    edges = list(zip(corners, corners[1:] + corners[:1]))
    if all(((b - a).conjugate() * (point - a)).imag <= 0 for a, b in edges):
        return point

    def nearest(a, b):
        along = ((b - a).conjugate() * (point - a)).real / abs(b - a) ** 2
        return a + (b - a) * min(max(along, 0), 1)

    return min((nearest(a, b) for a, b in edges), key=lambda p: abs(p - point))


def _within(marks, corners):
    """The marks pressed into the convex polygon, without those that it hides, and without detail finer than a
    pixel at the size of a bag's icon: two dozen of these tiles are painted when the shards are first shown."""
    kept = []
    for mark in marks:
        points = geometry.thinned([_into(p, corners) for p in mark.points], SHARD_DETAIL)
        if mark.width:
            if any(_into(p, corners) == p for p in mark.points) and len(points) > 1:
                kept.append(replace(mark, points=tuple(points)))
        elif len(points) > 2 and abs(_area(points)) >= SHARD_DETAIL:
            kept.append(replace(mark, points=tuple(points)))
    return kept


def _area(points):
    return sum((a.conjugate() * b).imag for a, b in zip(points, points[1:] + points[:1])) / 2


def _teeth(start, end, side):
    """Crystal teeth along the edge from `start` to `end`, pointing away from the middle: each a lit and a shaded facet.
    The last mark outlines them all."""
    outward = (end - start) * -1j / abs(end - start)
    if (outward.conjugate() * (start + end)).real < 0:
        outward = -outward
    count, reach = 3, side / 88 * 12
    bases = [start + (end - start) * i / count for i in range(count + 1)]
    peaks = [(a + b) / 2 + outward * reach * length + (b - a) * lean for (a, b), length, lean in
             zip(zip(bases, bases[1:]), (0.75, 1.3, 0.9), (0.2, -0.05, -0.2))]
    facets = []
    for a, b, peak in zip(bases, bases[1:], peaks):
        middle = (a + b) / 2
        facets += [Mark((a, peak, middle), WHITE_CRYSTAL), Mark((middle, peak, b), CRYSTAL)]
    outline = [point for a, peak in zip(bases, peaks) for point in (a, peak)] + [end]
    return facets + [Mark(tuple(outline), NIGHT, width=2)]


def _path(points):
    return "M" + " ".join(f"{p.real:.1f} {-p.imag:.1f}" for p in points) + "Z"


def _svg(size, body):
    width, height = size.real, size.imag
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width:g}" height="{height:g}" '
        f'viewBox="{-width / 2:g} {-height / 2:g} {width:g} {height:g}">{body}</svg>'
    )


def fitted(marks, size):
    """The marks as large as fits, with no background."""
    low, high = drawing.extent(marks)
    scale = 0.97 * min(size.real / (high - low).real, size.imag / (high - low).imag)
    return _svg(size, drawing.markup(_grown(marks, scale, -(low + high) / 2 * scale)))


class Portraits:
    def __init__(self, rig, layers, aura, head_radius):
        self._aura = aura
        self._marks = []
        for slot in rig.slots:
            place = rig.placement(slot, "portrait")
            scale = abs(place(1) - place(0))
            for (layer, key), marks in layers.items():
                if not key and slot not in LEFT_OUT and slot in rig.slots_of(layer):
                    self._marks += [mark.mapped(place, scale) for mark in marks]
        face = rig.placement("face", "portrait")
        self._face = face(3 + 2j)
        self._head_radius = abs(face(head_radius) - face(0))

    def whole(self):
        return fitted(self._marks, 400 + 400j)

    def square_head(self, side):
        return self._close_up(side * (1 + 1j), side / 2, 0)

    def round_head(self, side):
        rim = side / 2 - 2.5
        inside = [mark.mapped(lambda p: p if abs(p) < rim else p / abs(p) * rim) for mark in self._around(rim, 0)]
        ring = [Mark(_circle(0, rim), NIGHT, width=5), Mark(_circle(0, rim), GOLD, width=2.4)]
        disc = f'<circle r="{rim}" fill="url(#aura)"/>'
        return _svg(side * (1 + 1j), self._aura_paint(0, side) + disc + drawing.markup(inside + ring))

    def shard_tile(self, side):
        """A hero's shard as the bag and the drop lists show it: the head on a tile broken out of a crystal, whose
        broken edges end in teeth, as the item icon draws no frame of its own around a shard."""
        corners = [corner * side / 88 for corner in SHARD]
        inside = _within(self._around(side / 2, 0), corners)
        teeth = [mark for first in BROKEN for mark in _teeth(corners[first], corners[first + 1], side)]
        rim = []
        for first in range(len(corners)):
            if first not in BROKEN:
                edge = (corners[first], corners[(first + 1) % len(corners)])
                rim += [Mark(edge, NIGHT, width=6, closed=False), Mark(edge, GOLD, width=3, closed=False)]
        tile = f'<path d="{_path(corners)}" fill="url(#aura)"/>'
        return _svg(side * (1 + 1j), self._aura_paint(0, side) + tile + drawing.markup(inside + teeth + rim))

    def card(self):
        return self._close_up(200 + 280j, 76, -6 + 34j)

    def banner(self):
        return self._close_up(180 + 120j, 62, -8 + 2j)

    def full_screen(self):
        size, centre = 1136 + 640j, 190 + 10j
        low, high = drawing.extent(self._marks)
        scale = 560 / high.imag
        feet = complex(centre.real - (low + high).real / 2 * scale, -272)
        light = drawing.lighter(self._aura)
        stage = [
            Mark(_circle(centre, 285), light, 0.12),
            Mark(_circle(centre, 285), GOLD, 0.7, width=3),
            Mark(_circle(centre, 302), GOLD, 0.35, width=1.5),
            Mark(tuple(geometry.star(centre, 285, 205, 8)), light, 0.3, width=2),
            Mark(tuple(geometry.oval(feet, 190 + 26j)), NIGHT, 0.45),
        ]
        return _svg(size, self._backdrop(size, centre, 70) + drawing.markup(stage + _grown(self._marks, scale, feet)))

    def _around(self, radius, centre):
        scale = radius / self._head_radius
        return _grown(self._marks, scale, centre - self._face * scale)

    def _close_up(self, size, radius, centre):
        return _svg(size, self._backdrop(size, centre, 14) + drawing.markup(self._around(radius, centre)))

    def _aura_paint(self, centre, reach):
        shades = (drawing.lighter(self._aura), drawing.mixed(self._aura, DUSK, 0.36), NIGHT)
        stops = "".join(f'<stop offset="{i / 2}" stop-color="{css(shade)}"/>' for i, shade in enumerate(shades))
        return (
            f'<defs><radialGradient id="aura" gradientUnits="userSpaceOnUse" cx="{centre.real}" cy="{-centre.imag}" '
            f'r="{reach:.0f}">{stops}</radialGradient></defs>'
        )

    def _backdrop(self, size, centre, sparkles):
        width, height = size.real, size.imag
        sky = f'<rect x="{-width / 2}" y="{-height / 2}" width="{width}" height="{height}" fill="url(#aura)"/>'
        light = _rays(centre, drawing.lighter(self._aura), abs(size)) + _sparkles(size, drawing.WHITE, sparkles)
        return self._aura_paint(centre, abs(size) * 0.7) + sky + drawing.markup(light)
