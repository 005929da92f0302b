"""A small SVG painter, limited to what the game can draw: shapes and gradients. y points down."""

import math
import random
from contextlib import contextmanager

WIDTH, HEIGHT = 1136, 640


def channels(color):
    return [int(color[i:i + 2], 16) for i in (1, 3, 5)]


def to_color(values):
    return "#" + "".join(f"{round(value):02x}" for value in values)


def mix(first, second, amount):
    return to_color(a + (b - a) * amount for a, b in zip(channels(first), channels(second)))


def lit(color, amount):
    """The colour in warm sunlight."""
    return mix(color, "#fff4c0", amount)


def shaded(color, amount):
    """The colour in shadow, which is indigo throughout the game."""
    return mix(color, "#1a1745", amount)


def number(value):
    return f"{round(value, 1):g}"


def pairs(points):
    return " ".join(f"{number(x)} {number(y)}" for x, y in points)


def polygon(points):
    return f"M{pairs(points)}Z"


def oval(x, y, rx, ry=None):
    radii = pairs([(rx, ry or rx)])
    return f"M{pairs([(x - rx, y)])}a{radii} 0 1 1 {number(2 * rx)} 0a{radii} 0 1 1 {number(-2 * rx)} 0Z"


def arch(x, base, width, height):
    radius = width / 2
    return (f"M{pairs([(x - radius, base)])}v{number(radius - height)}"
            f"a{pairs([(radius, radius)])} 0 0 1 {number(width)} 0V{number(base)}Z")


def star(x, y, outer, inner, tips=4):
    radii = [outer, inner] * tips
    return polygon((x + r * math.sin(i * math.pi / tips), y - r * math.cos(i * math.pi / tips))
                   for i, r in enumerate(radii))


def spline(points, steps=8):
    """Points along a smooth curve through the given ones."""
    padded = [points[0], *points, points[-1]]

    def between(a, b, c, d, t):
        return b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2

    return [tuple(between(*axis, step / steps) for axis in zip(*padded[i:i + 4]))
            for i in range(len(points) - 1) for step in range(steps)] + [points[-1]]


class Canvas:
    """A paint is a colour ("#rrggbb" or "#rrggbbaa") or a list of colours, which run from top to bottom."""

    def __init__(self, seed, width, height):
        self.random = random.Random(seed)
        self._size = width, height
        self._gradients = {}
        self._shapes = []
        self._filters = []

    def between(self, low, high):
        return self.random.uniform(low, high)

    def scatter(self, count, left, top, right, bottom):
        """Random points in a box, the farthest first."""
        points = [(self.between(left, right), self.between(top, bottom)) for _ in range(count)]
        return sorted(points, key=lambda point: point[1])

    @contextmanager
    def at(self, x, y, scale=1, scale_y=None):
        size = f"{scale:.3g} {scale_y or abs(scale):.3g}"
        self._shapes.append(f'<g transform="translate({pairs([(x, y)])}) scale({size})">')
        yield
        self._shapes.append("</g>")

    def haze(self, color, amount):
        """Draws what follows as seen through coloured air."""
        return self._filtered([*self._filters, lambda paint: mix(paint, color, amount)])

    def light(self, color):
        """Draws what follows as lit by a coloured light."""
        def multiply(paint):
            return to_color(a * b / 255 for a, b in zip(channels(paint), channels(color)))
        return self._filtered([*self._filters, multiply])

    def shining(self):
        """Draws what follows in its own colours, whatever the haze and light."""
        return self._filtered([])

    def fill(self, path, paint, opacity=1, across=False):
        self._add(path, f'fill="{self._paint(paint, across)}"', opacity)

    def stroke(self, path, paint, width, opacity=1):
        self._add(path, f'fill="none" stroke="{self._paint(paint)}" stroke-width="{number(width)}" '
                        'stroke-linecap="round" stroke-linejoin="round"', opacity)

    def box(self, x, y, width, height, paint, opacity=1, across=False):
        self.fill(f"M{pairs([(x, y)])}h{number(width)}v{number(height)}h{number(-width)}Z", paint, opacity, across)

    def radial(self, x, y, rx, ry, colors, opacity=1):
        paint = self._gradient("radial", 'gradientUnits="userSpaceOnUse" cx="0" cy="0" r="100"', colors)
        with self.at(x, y, rx / 100, ry / 100):
            self._add(oval(0, 0, 100), f'fill="{paint}"', opacity)

    def glow(self, x, y, radius, color, opacity=1, flat=1):
        with self.shining():
            self.radial(x, y, radius, radius * flat, [color, color + "78", color + "24", color + "00"], opacity)

    def picture(self, name, x, y, width=None, height=None):
        """Lays another of the game's pictures in, by its centre, at its own size or another (a square of `width` when
        no height is given). Not for use inside `at`."""
        size = f' width="{number(width)}" height="{number(height or width)}"' if width else ""
        self._shapes.append(f'<picture name="{name}" x="{number(x)}" y="{number(y)}"{size}/>')

    def svg(self):
        gradients = [f'<{kind}Gradient id="{name}" {geometry}>{stops}</{kind}Gradient>'
                     for (kind, geometry, stops), name in self._gradients.items()]
        root = '<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">'.format(*self._size)
        return "\n".join([root, "<defs>", *gradients, "</defs>", *self._shapes, "</svg>", ""])

    @contextmanager
    def _filtered(self, filters):
        previous, self._filters = self._filters, filters
        yield
        self._filters = previous

    def _color(self, color):
        color = color[:7]
        for apply in reversed(self._filters):
            color = apply(color)
        return color

    def _paint(self, paint, across=False):
        if isinstance(paint, str):
            return self._color(paint)
        end = 'x2="100%" y2="0%"' if across else 'x2="0%" y2="100%"'
        return self._gradient("linear", f'x1="0%" y1="0%" {end}', paint)

    def _gradient(self, kind, geometry, colors):
        stops = "".join(f'<stop offset="{i / (len(colors) - 1):.3f}" stop-color="{self._color(color)}" '
                        f'stop-opacity="{int(color[7:] or "ff", 16) / 255:.2f}"/>' for i, color in enumerate(colors))
        return f'url(#{self._gradients.setdefault((kind, geometry, stops), f"g{len(self._gradients)}")})'

    def _add(self, path, style, opacity):
        self._shapes.append(f'<path d="{path}" {style}' + (f' opacity="{opacity:.2f}"/>' if opacity < 1 else "/>"))
