#!/usr/bin/env python3
"""Paints the backgrounds, maps, gems, runes and hero frames as SVG files. Usage: paint.py OUTPUT_FOLDER"""

import sys
from pathlib import Path

import backdrops
import battlefields
import expedition
import hero_frames
import jewels
import maps
from canvas import HEIGHT, WIDTH, Canvas


def paint_all(folder, pictures, width, height):
    for name, paint in pictures.items():
        canvas = Canvas(name, width, height)
        paint(canvas)
        path = folder / f"{name}.svg"
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(canvas.svg(), encoding="utf-8")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    paint_all(Path(sys.argv[1]), backdrops.PICTURES | battlefields.PICTURES | maps.PICTURES, WIDTH, HEIGHT)
    paint_all(Path(sys.argv[1]), expedition.HALVES, expedition.HALF_WIDTH, HEIGHT)
    paint_all(Path(sys.argv[1]), expedition.FORTS, expedition.FORT_SIZE, expedition.FORT_SIZE)
    paint_all(Path(sys.argv[1]), jewels.ICONS, jewels.SIZE, jewels.SIZE)
    paint_all(Path(sys.argv[1]), hero_frames.FRAMES, hero_frames.SIZE, hero_frames.SIZE)
