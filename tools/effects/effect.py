"""Turns moving particles into a skeleton. Points are complex numbers, with y up."""

import cmath
import math
import random
from dataclasses import dataclass

from particles import SHAPES

GROUND_SQUASH = 0.32
SAMPLES = (0, 0.12, 0.28, 0.5, 0.75, 1)


def steady(progress):
    return progress


def slowing(progress):
    return 1 - (1 - progress) ** 3


def quickening(progress):
    return progress**2


def heading(degrees, distance=1):
    return cmath.rect(distance, math.radians(degrees))


def between(value, progress):
    first, last = value if isinstance(value, tuple) else (value, value)
    return first + (last - first) * progress


@dataclass
class Particle:
    """A value given as a pair goes from the one to the other in the course of the particle's life."""

    shape: str
    palette: object
    start: float
    life: float
    at: object = 0j
    size: object = 1
    wide: object = 1
    tall: object = 1
    turn: object = 0
    alpha: float = 1
    # The shares of its life that it takes to appear and to go.
    fade: tuple = (0.08, 0.5)
    pace: object = slowing
    fall: float = 0
    # It stands on its lower edge; it lies on the ground.
    stands: bool = False
    flat: bool = False
    # Amplitudes of sines, as in a skeleton's waves, with their phase.
    waves: tuple = ()

    @property
    def picture(self):
        return f"SpineRes/particles/{self.shape}_{self.palette.name}"

    def settings(self, age):
        alive = 0 <= age <= 1
        age = min(max(age, 0), 1)
        progress = self.pace(age)
        at = between(self.at, progress) - 1j * self.fall * age**2
        size = between(self.size, progress)
        coming, going = self.fade
        shown = min(1, age / coming if coming else 1, (1 - age) / going if going else 1)
        return {"x": at.real, "y": at.imag / (GROUND_SQUASH if self.flat else 1), "r": between(self.turn, progress),
                "sx": size * between(self.wide, progress), "sy": size * between(self.tall, progress),
                "a": self.alpha * shown * alive}


class Animation:
    def __init__(self, name, length, palette, loops=False):
        self.name, self.length, self.palette, self.loops = name, length, palette, loops
        self.particles = []
        self._random = random.Random(f"{name} {length} {palette.name}")

    def vary(self, least, most):
        return self._random.uniform(least, most)

    def add(self, shape, start=0, life=None, palette=None, **motion):
        life = life or self.length - start
        self.particles.append(Particle(shape, palette or self.palette, start,
                                       life if self.loops else min(life, self.length - start), **motion))

    def keep(self, shape, **motion):
        """Something that shows from the first moment to the last."""
        self.add(shape, fade=(0, 0), pace=steady, **motion)

    def spray(self, shape, count, start, life, reach, origin=0j, angles=(0, 360), size=1, points=None, **motion):
        """Flings particles outwards. `points` is where the picture points, if it is to fly head first."""
        for index in range(count):
            angle = between(angles, (index + self.vary(0.1, 0.9)) / count)
            turn = (self.vary(-40, 40), self.vary(-160, 160)) if points is None else angle - points
            scale = size * self.vary(0.7, 1.15)
            self.add(shape, start, life * self.vary(0.75, 1),
                     at=(origin + heading(angle, reach * 0.15), origin + heading(angle, reach * self.vary(0.65, 1.1))),
                     size=(scale, scale * 0.55), turn=turn, **motion)

    def drift(self, shape, count, life, area, travel, start=0, over=None, origin=0j, size=1, spin=0, turn=0, **motion):
        """Lets particles appear one after another anywhere within `area` of the origin, and travel on."""
        over = self.length if over is None else over
        for index in range(count):
            across = (index * 0.618 + 0.2) % 1 * 2 - 1
            at = origin + complex(across * area.real, self.vary(-1, 1) * area.imag)
            scale = size * self.vary(0.7, 1.15)
            self.add(shape, start + over * index / count, life, **{
                "at": (at, at + travel * self.vary(0.8, 1.1)), "size": (scale, scale * 0.6),
                "turn": (turn, turn + self.vary(-spin, spin)),
                "fade": (0.2, 0.45), "pace": steady, **motion})

    def keys(self, particle):
        """The particle's settings at the moments between which they change evenly enough."""
        ages = {*SAMPLES, particle.fade[0], 1 - particle.fade[1]}
        wraps = self.loops and particle.start + particle.life > self.length + 1e-6
        keys = {}
        for age in sorted(ages):
            time = particle.start + age * particle.life
            keys[round(time % self.length if wraps else min(time, self.length), 3)] = particle.settings(age)
        opening = (self.length * wraps - particle.start) / particle.life
        keys.setdefault(0, particle.settings(opening))
        keys.setdefault(self.length, particle.settings(opening if wraps else 2))
        return dict(sorted(keys.items()))


def skeleton(animations):
    """Lights are added to the picture; everything else is painted over it."""
    parts = [f'<bone name="ground" scale="1 {GROUND_SQUASH}"/>']
    timelines = []
    for number, animation in enumerate(animations):
        lines = []
        for index, particle in enumerate(animation.particles):
            name = f"p{number}_{index}"
            parent = ' parent="ground"' if particle.flat else ""
            foot = f' at="0 {SHAPES[particle.shape][1] * 0.47:g}"' if particle.stands else ""
            light = ' additive="true"' if particle.shape == "glow" else ""
            slot = f'<slot name="{name}" picture="{particle.picture}"{foot}{light} color="#ffffff00"/>'
            parts.append(f'<bone name="{name}"{parent}/>{slot}')
            for time, settings in animation.keys(particle).items():
                words = " ".join(f"{key}{round(value, 2):g}" for key, value in settings.items())
                lines.append(f'<key time="{time:g}" ease="linear" {name}="{words}"/>')
            lines += [f'<wave phase="{phase:g}" {name}="{amplitudes}"/>' for amplitudes, phase in particle.waves]
        timelines += [f'<animation name="{animation.name}" length="{animation.length:g}">', *lines, "</animation>"]
    return "\n".join(['<skeleton mix="0">', *parts, *timelines, "</skeleton>\n"])
