#!/usr/bin/env python3
"""Writes the skeleton and the template of every fight effect, and their particles. Usage: build.py OUTPUT_FOLDER"""

import sys
from pathlib import Path

sys.path.append(str(Path(__file__).resolve().parent.parent))

import auras
import blows
import field
import particles
import summons
from effect import skeleton
from pipeline import arguments, write

# The fight enlarges a zone by this much.
ZONE_SCALE = 320


def in_every_element(makers):
    return {f"{make.__name__}_{element.name}": make(element) for make in makers for element in particles.ELEMENTS}


def main(output):
    folders = {"effects": in_every_element(blows.IN_EVERY_ELEMENT) | blows.OTHERS | field.FIXTURES,
               "FlyEffects": in_every_element(blows.SHOTS), "buffs": auras.AURAS}
    effects = {f"SpineRes/{folder}/{name}/{name}": effect for folder, named in folders.items() for name,
               effect in named.items()}
    zones = {f"SceneEffects/{element.name}": field.zone(element) for element in particles.ELEMENTS}

    used = {}
    for path, effect in (effects | zones).items():
        animations = effect if isinstance(effect, list) else [effect]
        used |= {particle.picture: particle for animation in animations for particle in animation.particles}
        write(output / f"{path}.skeleton", skeleton(animations))
        first = animations[0]
        player = f'source="{path}" animation="{first.name}" loop="{str(first.loops).lower()}"'
        write(output / f"{path}.xml",
              f'<Object><SkeletonAnimation name="weather" {player} scale="{1 / ZONE_SCALE}" zIndex="3179"/></Object>\n'
              if path in zones else f"<SkeletonAnimation {player}/>\n")
    for path, make in summons.EFFECTS.items():
        write(output / f"{path}.skeleton", make())
        write(output / f"{path}.xml", summons.player(path))
    for picture, particle in used.items():
        write(output / f"{picture}.svg", particles.svg(particle.shape, particle.palette))


if __name__ == "__main__":
    main(*arguments(__doc__, 1))
