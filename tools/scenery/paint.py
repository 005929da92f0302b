#!/usr/bin/env python3
"""Paints the backgrounds, maps, gems, runes, hero frames and icons as SVG files. Usage: paint.py OUTPUT_FOLDER"""

import sys
from pathlib import Path

sys.path.append(str(Path(__file__).resolve().parent.parent))

import backdrops
import battlefields
import cards
import expedition
import hero_frames
import jewels
import maps
import marks
import skills
import stages
import summons
from canvas import HEIGHT, WIDTH, Canvas
from pipeline import arguments, write


def paint_all(folder, pictures, width, height):
    for name, paint in pictures.items():
        canvas = Canvas(name, width, height)
        paint(canvas)
        write(folder / f"{name}.svg", canvas.svg())


def main(folder):
    paint_all(folder, backdrops.PICTURES | battlefields.PICTURES | maps.PICTURES, WIDTH, HEIGHT)
    paint_all(folder, expedition.HALVES, expedition.HALF_WIDTH, HEIGHT)
    paint_all(folder, expedition.FORTS, expedition.FORT_SIZE, expedition.FORT_SIZE)
    paint_all(folder, jewels.ICONS, jewels.SIZE, jewels.SIZE)
    paint_all(folder, hero_frames.FRAMES, hero_frames.SIZE, hero_frames.SIZE)
    paint_all(folder, skills.ICONS, skills.SIZE, skills.SIZE)
    paint_all(folder, stages.ICONS, stages.SIZE, stages.SIZE)
    paint_all(folder, cards.ICONS, cards.SIZE, cards.SIZE)
    paint_all(folder, marks.ICONS, marks.SIZE, marks.SIZE)
    paint_all(folder, summons.BACKDROPS, WIDTH, HEIGHT)
    paint_all(folder, summons.ICONS, marks.SIZE, marks.SIZE)
    for name, (paint, width, height) in summons.POSTERS.items():
        paint_all(folder, {name: paint}, width, height)


if __name__ == "__main__":
    main(*arguments(__doc__, 1))
