#!/usr/bin/env python3
"""Paints the backgrounds, maps, gems, runes and hero frames as SVG files. Usage: paint.py OUTPUT_FOLDER"""

import sys
from pathlib import Path

sys.path.append(str(Path(__file__).resolve().parent.parent))

import backdrops
import battlefields
import expedition
import hero_frames
import hero_goods
import jewels
import maps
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
    hero_goods.paint_into(folder, paint_all)


if __name__ == "__main__":
    main(*arguments(__doc__, 1))
