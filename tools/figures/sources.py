"""Reads the .art files, whose language docs/skeletons.md describes."""

import cmath
import math
from dataclasses import dataclass, field

import drawing
import geometry

BLOCK_KINDS = ("piece", "hero", "monster", "doll", "part", "likeness")
DEFAULTS = "defaults"


class ArtError(Exception):
    """A mistake in a .art file, with its file and line."""


@dataclass
class Line:
    place: str
    verb: str
    words: list
    options: dict


@dataclass
class Block:
    kind: str
    name: str
    options: dict
    place: str
    lines: list = field(default_factory=list)


@dataclass
class Art:
    """What a block draws: marks by (layer, attachment key), and the rig that they hang on."""

    colours: dict
    layers: dict = field(default_factory=dict)
    rigs: list = field(default_factory=list)
    bones: list = field(default_factory=list)
    worn: list = field(default_factory=list)


def read_blocks(folder):
    blocks = {}
    for file in sorted(folder.glob("*.art")):
        block = None
        for number, text in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
            if not text.strip() or text.lstrip().startswith("#"):
                continue
            verb, *rest = text.split()
            options = dict(word.split("=", 1) for word in rest if "=" in word)
            line = Line(f"{file}:{number}", verb, [word for word in rest if "=" not in word], options)
            if verb in BLOCK_KINDS and line.words and line.words[0] not in blocks:
                block = blocks[line.words[0]] = Block(verb, line.words[0], options, line.place)
            elif block and verb not in BLOCK_KINDS:
                block.lines.append(line)
            else:
                raise ArtError(f"{line.place}: error: expected a block with a new name")
    return blocks


def point(text):
    x, y = text.rstrip("!").split(",")
    return complex(float(x), float(y))


def colour_of(text, colours):
    name = text.rstrip("+-")
    colour = colour_of(colours[name], colours) if name in colours else tuple(bytes.fromhex(name))
    for sign in text[len(name) :]:
        colour = drawing.lighter(colour) if sign == "+" else drawing.darker(colour)
    return colour


def draw(blocks, name):
    art = Art({})
    for block in (blocks[DEFAULTS], blocks[name]):
        _Pen(blocks, art, art.colours).run(block)
    return art


def _placement(options):
    """The mapping for `size`, `turn` and `move`, in that order."""
    size = [float(number) for number in options.get("size", "1").split(",")]
    turn = cmath.rect(1, math.radians(float(options.get("turn", 0))))
    move = point(options.get("move", "0,0"))
    return lambda p: complex(p.real * size[0], p.imag * size[-1]) * turn + move


def _outline(line):
    words = [word for word in line.words[1:] if "," in word]
    if line.verb == "oval":
        return geometry.oval(point(words[0]), point(words[1]))
    if line.verb == "star":
        radii = point(words[1])
        return geometry.star(point(words[0]), radii.real, radii.imag, int(line.options.get("tips", 4)))
    if line.verb not in ("shape", "poly", "line", "rod"):
        raise ValueError(f"unknown verb {line.verb}")
    nodes = [(point(word), line.verb == "poly" or word.endswith("!")) for word in words]
    return geometry.spline(nodes, closed=line.verb in ("shape", "poly"))


def _copies(points, options):
    copies = [points]
    if "also" in options:
        copies += [[p + point(shift) for p in points] for shift in options["also"].split(";")]
    if "mirror" in options:
        copies += [[2 * float(options["mirror"]) - p.conjugate() for p in copy] for copy in copies]
    return copies


def describe(error):
    """A mistake's words; a missing key is named as such, where Python would show only the key."""
    return f"nothing is called {error}" if isinstance(error, KeyError) else str(error)


@dataclass
class _Pen:
    blocks: dict
    art: Art
    colours: dict
    layers: tuple = ()
    place: object = complex

    def run(self, block):
        for line in block.lines:
            try:
                self._obey(line)
            except (ValueError, LookupError) as error:
                raise ArtError(f"{line.place}: error: {describe(error)}") from error

    def _obey(self, line):
        if line.verb == "colours":
            self.colours.update(line.options)
        elif line.verb == "in":
            self.layers = tuple(word.partition(":")[::2] for word in line.words)
        elif line.verb == "rig":
            self.art.rigs += line.words
        elif line.verb == "wear":
            self.art.worn += line.words
        elif line.verb == "bone":
            self.art.bones.append({"name": line.words[0]} | {k: v.replace(",", " ") for k, v in line.options.items()})
        elif line.verb == "use":
            self._use(line)
        else:
            self._draw(line)

    def _use(self, line):
        inner = _placement(line.options)
        own = {k: bytes(colour_of(v, self.colours)).hex() for k, v in line.options.items() if k in self.colours}
        for name in line.words:
            pen = _Pen(self.blocks, self.art, self.colours | own, self.layers, lambda p: self.place(inner(p)))
            pen.run(self.blocks[name])

    def _draw(self, line):
        if not self.layers:
            raise ValueError("no layer has been chosen")
        name, _, percent = line.words[0].partition("/")
        colour, opacity = colour_of(name, self.colours), float(percent or 100) / 100
        for copy in _copies(_outline(line), line.options):
            points = tuple(map(self.place, copy))
            if line.verb == "line":
                marks = [drawing.Mark(points, colour, opacity, float(line.options.get("w", 1.8)), closed=False)]
            elif line.verb == "rod":
                marks = drawing.rod(points, colour, float(line.options.get("w", 4)))
            else:
                is_flat = "flat" in line.words or opacity < 1
                marks = drawing.solid(points, colour, opacity, not is_flat and "plain" not in line.words, not is_flat)
            for layer in self.layers:
                self.art.layers.setdefault(layer, []).extend(marks)
