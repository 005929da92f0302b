#!/usr/bin/env python3
"""Paints the backgrounds, maps, gems, runes, hero frames and icons as SVG files. Usage: paint.py OUTPUT_FOLDER"""

import sys
from pathlib import Path

sys.path.append(str(Path(__file__).resolve().parent.parent))

import backdrops
import battlefields
import cards
import expedition
import goods
import hero_badges
import hero_frames
import jewels
import leader
import maps
import marks
import skills
import stages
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
    paint_all(folder, hero_badges.FRAMES, hero_frames.SIZE, hero_frames.SIZE)
    paint_all(folder, goods.ICONS, goods.SIZE, goods.SIZE)
    paint_all(folder, leader.ICONS, leader.SIZE, leader.SIZE)


if __name__ == "__main__":
    main(*arguments(__doc__, 1))
