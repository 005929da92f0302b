"""Inks and shades shapes in the one style of all figures, and writes them as SVG."""

import functools
from dataclasses import dataclass, replace

import geometry

INK = (0x2A, 0x1A, 0x33)
WHITE = (0xFF, 0xFC, 0xF0)
OUTLINE_WIDTH = 2.1
DEEPEST_SHADOW = 9
WIDEST_HIGHLIGHT = 3.6


def mixed(colour, other, amount):
    return tuple(round(a + (b - a) * amount) for a, b in zip(colour, other))


def lighter(colour):
    return mixed(colour, WHITE, 0.36)


def darker(colour):
    """Shadows lean towards violet rather than grey."""
    return tuple(round(channel * keep) for channel, keep in zip(colour, (0.81, 0.74, 0.83)))


def ink_of(colour):
    return mixed(darker(darker(colour)), INK, 0.68)


def css(colour):
    return "#%02x%02x%02x" % colour


@dataclass(frozen=True)
class Mark:
    """A filled outline, or a stroke when it has a width."""

    points: tuple
    colour: tuple
    opacity: float = 1
    width: float = 0
    closed: bool = True

    def mapped(self, transform, scale=1):
        return replace(self, points=tuple(map(transform, self.points)), width=self.width * scale)

    def svg(self):
        path = "M" + " ".join(f"{p.real:.1f} {-p.imag:.1f}" for p in geometry.thinned(self.points)) + "Z" * self.closed
        paint = f'fill="{css(self.colour)}"'
        if self.width:
            paint = f'fill="none" stroke="{css(self.colour)}" stroke-width="{self.width:.2f}"'
        return f'<path d="{path}" {paint}' + (f' opacity="{self.opacity:.2f}"/>' if self.opacity < 1 else "/>")


@functools.cache
def _shadows_and_highlights(points):
    low, high = geometry.bounds(points)
    girth = min((high - low).real, (high - low).imag)
    return (
        geometry.crescents(points, geometry.TOWARDS_LIGHT, min(DEEPEST_SHADOW, 1 + girth * 0.2)),
        geometry.crescents(points, -geometry.TOWARDS_LIGHT, min(WIDEST_HIGHLIGHT, 1 + girth * 0.1)),
    )


def solid(points, colour, opacity, shaded, outlined):
    marks = [Mark(points, colour, opacity)]
    if shaded:
        shadows, highlights = _shadows_and_highlights(points)
        marks += [Mark(tuple(band), darker(colour), opacity * 0.8) for band in shadows]
        marks += [Mark(tuple(band), lighter(colour), opacity * 0.8) for band in highlights]
    if outlined:
        marks.append(Mark(points, ink_of(colour), width=OUTLINE_WIDTH))
    return marks


def rod(points, colour, width):
    shine = tuple(p + geometry.TOWARDS_LIGHT * width * 0.22 for p in points)
    return [
        Mark(points, ink_of(colour), width=width + 2 * OUTLINE_WIDTH - 0.6, closed=False),
        Mark(points, colour, width=width, closed=False),
        Mark(shine, lighter(colour), width=width * 0.3, closed=False),
    ]


def extent(marks):
    """The corners of a box with room for the strokes."""
    low, high = geometry.bounds([p for mark in marks for p in mark.points])
    margin = (max(mark.width for mark in marks) / 2 + 1.5) * (1 + 1j)
    return low - margin, high + margin


def markup(marks):
    return '<g stroke-linejoin="round" stroke-linecap="round">' + "".join(mark.svg() for mark in marks) + "</g>"


def part_svg(marks):
    low, high = extent(marks)
    size = high - low
    return f'<svg viewBox="{low.real:.1f} {-high.imag:.1f} {size.real:.1f} {size.imag:.1f}">{markup(marks)}</svg>'
