#!/usr/bin/env python3
"""Paints the backgrounds, maps, gems, runes, hero frames and icons as SVG files. Usage: paint.py OUTPUT_FOLDER

Every module of this folder that has a `PAINTS` list is painted: each entry is a dictionary from picture name to a
function that paints it on a canvas, with the canvas's width and height. A module's `FILES` maps the name of a file
that goes beside the pictures to a function that gives its text."""

import importlib
import sys
from pathlib import Path

sys.path.append(str(Path(__file__).resolve().parent.parent))

from canvas import Canvas
from pipeline import arguments, write

HERE = Path(__file__).resolve().parent


def paint_all(folder, pictures, width, height):
    for name, paint in pictures.items():
        canvas = Canvas(name, width, height)
        paint(canvas)
        write(folder / f"{name}.svg", canvas.svg())


def main(folder):
    for source in sorted(HERE.glob("*.py")):
        if source.stem == "paint":
            continue
        module = importlib.import_module(source.stem)
        for pictures, width, height in getattr(module, "PAINTS", []):
            paint_all(folder, pictures, width, height)
        for name, text in getattr(module, "FILES", {}).items():
            write(folder / name, text())


if __name__ == "__main__":
    main(*arguments(__doc__, 1))
