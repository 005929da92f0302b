"""The small pictures that effects are made of. Each is drawn in three tones, so that it reads on snow as on night."""

import cmath
import math
from dataclasses import dataclass


@dataclass(frozen=True)
class Palette:
    """`mote` is the particle by which an element is known."""

    name: str
    core: str
    main: str
    deep: str
    mote: str


PHYSICAL = Palette("physical", "#ffffff", "#ffe2a6", "#c9772f", "chip")
FIRE = Palette("fire", "#fff3a8", "#ff9a26", "#d8321a", "flame")
ICE = Palette("ice", "#f4feff", "#8fe0ff", "#2f78dc", "crystal")
THUNDER = Palette("thunder", "#ffffff", "#ffe93e", "#5f52ee", "zigzag")
CHAOS = Palette("chaos", "#f6d0ff", "#b84cf2", "#3f1278", "wisp")
HOLY = Palette("holy", "#ffffff", "#fff0a0", "#e8a21c", "feather")
LIFE = Palette("life", "#f2ffe0", "#8ff06a", "#1f9a55", "leaf")
# Life is how the physical skills of growing things look.
ELEMENTS = (PHYSICAL, FIRE, ICE, THUNDER, CHAOS, HOLY, LIFE)

VENOM = Palette("venom", "#efffb0", "#9fd62c", "#3c6b1c", "bubble")
BLOOD = Palette("blood", "#ffc0b8", "#f03a3a", "#7d1020", "drop")
# For effects that a colour matrix dyes.
PLAIN = Palette("plain", "#ffffff", "#e0e0e0", "#808080", "drop")


def outline(points):
    return "M" + "L".join(f"{point.real:.1f} {point.imag:.1f}" for point in points) + "Z"


def spikes(radii, inner):
    corners = [radius for outer in radii for radius in (outer, inner)]
    return outline(cmath.rect(radius, math.tau * index / len(corners)) for index, radius in enumerate(corners))


def toned(path, heart=0j, shrink=(0.76, 0.44)):
    """One shape three times, each tone drawn in towards `heart`."""
    def drawn(tone, scale):
        shift = heart * (1 - scale)
        placed = f'transform="translate({shift.real:g} {shift.imag:g}) scale({scale})"'
        return f'<path d="{path}" fill="{{{tone}}}" {placed}/>'

    return "".join(drawn(tone, scale) for tone, scale in zip(("deep", "main", "core"), (1, *shrink)))


def traced(path, width):
    ends = 'stroke-linejoin="round" stroke-linecap="round"'
    return "".join(f'<path d="{path}" fill="none" stroke="{{{tone}}}" stroke-width="{width * share:g}" {ends}/>'
                   for tone, share in (("deep", 1), ("main", 0.64), ("core", 0.28)))


def circle(radius):
    return f"M{radius} 0A{radius} {radius} 0 1 1 {-radius} 0A{radius} {radius} 0 1 1 {radius} 0Z"


def gradient(kind, stops, attributes=""):
    body = "".join(f'<stop offset="{offset}" stop-color="{{{tone}}}" stop-opacity="{opacity}"/>'
                   for offset, tone, opacity in stops)
    return f'<defs><{kind}Gradient id="g" {attributes}>{body}</{kind}Gradient></defs>'


def disc(*stops):
    return gradient("radial", stops) + '<circle r="48" fill="url(#g)"/>'


def edged(path, fill="main", width=3):
    return f'<path d="{path}" fill="{{{fill}}}" stroke="{{deep}}" stroke-width="{width}" stroke-linejoin="round"/>'


def shine(path):
    return f'<path d="{path}" fill="{{core}}"/>'


def around(count, drawing):
    return "".join(f'<g transform="rotate({360 * index / count:g})">{drawing}</g>' for index in range(count))


def pictogram(glyph):
    return 44, 44, f'<pictogram glyph="{glyph}" x="0" y="0" size="38"/>'


UPWARDS = 'x1="0%" y1="100%" x2="0%" y2="0%"'

# Width, height and drawing, around the origin with y down. Whatever has a direction points right, or else up.
SHAPES = {
    "glow": (100, 100, disc((0, "main", 0.9), (0.45, "main", 0.4), (1, "deep", 0))),
    "haze": (100, 100, disc((0, "deep", 0.75), (0.55, "deep", 0.4), (1, "deep", 0))),
    "ring": (200, 200, traced(circle(92), 11)),
    "burst": (200, 200, toned(spikes([98, 62, 88, 55, 96, 70, 84, 58, 94, 64, 80], 34))),
    "spark": (40, 40, toned("M0-19Q3-3 19 0Q3 3 0 19Q-3 3-19 0Q-3-3 0-19Z", shrink=(0.84, 0.55))),
    "streak": (120, 16, toned("M-59 0L38-7L59 0L38 7Z", 30)),
    "slash": (140, 240, toned("M-62-116C98-84 98 84-62 116C36 62 36-62-62-116Z", 52, (0.9, 0.66))),
    "orb": (48, 48, toned(circle(22), 3, (0.84, 0.58))),
    "comet": (160, 70,
              toned("M46-32C88-28 88 28 46 32C10 34-24 30-52 22L-20 14L-79 2L-26-8L-58-24C-20-30 10-34 46-32Z",
                    54, (0.8, 0.5))),
    "puff": (80, 70,
             edged("M-22 24C-44 22-42-6-26-8C-28-30 0-38 9-22C30-30 44-6 30 5C40 26 10 38 2 25C-4 33-18 32-22 24Z")
             + shine("M-20-6C-22-24-2-28 4-16C-8-18-16-14-20-6Z")),
    "sigil": (200, 200, '<circle r="92" fill="{deep}" opacity="0.3"/>' + traced(circle(93), 8) + traced(circle(70), 5)
              + traced(spikes([68] * 6, 39), 5) + around(12, shine("M76 0L82-5L88 0L82 5Z"))),
    "beam": (100, 300,
             gradient("linear", [(0, "main", 0), (0.05, "main", 0.6), (0.5, "main", 0.35), (1, "deep", 0)], UPWARDS)
             + "".join(f'<rect x="{-half}" y="-150" width="{2 * half}" height="300" rx="{half}" ry="16" '
                       'fill="url(#g)"/>' for half in (48, 34, 16))),
    "bolt": (130, 480, edged("M-6-238L44-238L8-130L46-136L-2-6L34-14L-4 236L-8 44L-44 54L-14-84L-50-76Z", width=7)
             + shine("M10-236L26-236L-14-108L18-114L-20 20L10 12L-2 150L0 28L-32 36L0-98L-32-92Z")),
    "spike": (80, 200, edged("M-26 94L-36 10L4-97L36 0L24 94Q0 102-26 94Z", width=4)
              + shine("M2-84L-29 11L-21 88L-6 90L-8 8Z")
              + '<path d="M5-90L34 0L23 93L10 96L16 4Z" fill="{deep}" opacity="0.45"/>'),
    "sword": (110, 300, edged("M0 147L-22 104L-17-78L17-78L22 104Z", width=4) + shine("M0 138L-17 102L-12-76L0-76Z")
              + edged("M-7-96L-7-132L0-147L7-132L7-96L36-96L52-108L44-80L0-68L-44-80L-52-108L-36-96Z", width=4)
              + shine("M0-96L9-85L0-74L-9-85Z")),
    "arrow": (110, 28, traced("M-44 0H30", 7) + edged("M53 0L26-11L31 0L26 11Z", "core", 2.5)
              + edged("M-53-10H-38L-28 0L-38 10H-53L-45 0Z", width=2.5)),
    "chip": (30, 30, edged("M13 0L-2-8L-13-3L-6 9Z", width=2) + shine("M9 0L-2-5L-8-2Z")),
    "flame": (44, 60,
              toned("M2-29C4-14 21-6 20 10C19 34-20 34-20 11C-21 2-15-4-13-13C-9-9-8-6-7-4C-6-14-5-22 2-29Z", 20j)),
    "crystal": (28, 52, edged("M0-24L12-4L0 24L-12-4Z", width=2.5) + shine("M0-19L0 18L-9-4Z")),
    "zigzag": (34, 56, edged("M8-26L-14 4L-2 5L-8 26L14-6L3-7Z", width=3) + shine("M4-16L-8 1L0 1Z")),
    "wisp": (44, 56,
             toned("M-8-27C14-22 22-4 19 10C14 32-18 32-19 10C-19-2-6-6-4-13C-2-18-4-23-8-27Z", 12j, (0.7, 0.3))),
    "feather": (28, 56, edged("M4-26C18-6 12 14-2 22L-5 27C-16 10-12-12 4-26Z", "core", 2.2)
                + '<path d="M3-16Q0 6-4 24" fill="none" stroke="{deep}" stroke-width="1.5"/>'),
    "leaf": (30, 40, edged("M4-18C18-2 12 14-4 18C-18 6-10-10 4-18Z", width=2.2) + shine("M3-12L-3 14L-4 0Z")),
    "bubble": (32, 32, edged(circle(13), width=2.5) + shine("M-8-1Q-8-9 0-9Q-6-6-8-1Z")),
    "drop": (26, 36, edged("M0-16C6-6 11-1 11 6C10 19-10 19-11 6C-11-1-6-6 0-16Z", width=2.2)
             + shine("M-6 7Q-7 1-2-4Q-3 3-6 7Z")),
    "plus": (36, 36, edged("M-5-15H5V-5H15V5H5V15H-5V5H-15V-5H-5Z", "core", 3)),
    "chevron": (44, 36, edged("M0-15L19 3V15L0-2L-19 15V3Z", "core", 3)),
    "star": (40, 40,
             f'<g transform="rotate(-90)">{edged(spikes([18] * 5, 8.5), width=2.5)}{shine(spikes([9] * 5, 4))}</g>'),
    "dome": (100, 100, disc((0.55, "main", 0.04), (0.88, "main", 0.4), (0.96, "core", 0.9), (1, "deep", 0.7))
             + shine("M-36-14Q-32-34-12-38Q-28-28-36-14Z")),
    "block": (170, 230, '<g opacity="0.5">'
              + edged("M-66 108L-82 10L-56-70L-26-58L6-112L42-62L62-76L82 20L64 108Q0 120-66 108Z", width=5) + "</g>"
              '<path d="M6-104L-22-50L-34 60L-8-30ZM-56-62L-75 10L-62 90L-62 6ZM60-66L46-50L62 30Z" '
              'fill="{core}" opacity="0.8"/>'),
    "reticle": (120, 120, traced(circle(38), 7) + around(4, edged("M24 0L56-10V10Z", width=3))),
    "veil": (100, 100, gradient("radial", [(0.25, "deep", 0.82), (1, "deep", 0.96)])
             + '<rect x="-50" y="-50" width="100" height="100" fill="url(#g)"/>'),
    "heart": pictogram("💗"),
    "anger": pictogram("💢"),
    "hush": pictogram("🤐"),
    "snore": pictogram("💤"),
    "skull": pictogram("💀"),
}


def svg(shape, palette):
    width, height, drawing = SHAPES[shape]
    body = drawing.format(core=palette.core, main=palette.main, deep=palette.deep)
    view = f"{-width / 2:g} {-height / 2:g} {width} {height}"
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="{view}">{body}</svg>\n'
