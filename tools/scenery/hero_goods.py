"""The hero screen's own pictures: the frames of the hero cards and of the stage, and the hall behind a hero."""

from functools import partial

from canvas import HEIGHT, WIDTH, lit, oval, shaded, star
from nature import motes, vignette

OUTLINE = "#140f2b"
GRADES = 16
MOST_BREAK_THROUGHS = 6
# The first grade of each quality and its colour, as on the frames over heroes' heads.
QUALITIES = [(0, "#c9cddb"), (1, "#4cae45"), (3, "#3b86e0"), (6, "#9a50dc"), (11, "#f2a92e")]
CARD = (146, 366)
STAGE = (352, 354)


def rounded(x, y, width, height, radius):
    r = radius
    return (f"M{x + r} {y}H{x + width - r}Q{x + width} {y} {x + width} {y + r}V{y + height - r}"
            f"Q{x + width} {y + height} {x + width - r} {y + height}H{x + r}Q{x} {y + height} {x} {y + height - r}"
            f"V{y + r}Q{x} {y} {x + r} {y}Z")


def studs(c, count, x, y, color, step=11):
    for i in range(count):
        stud = star(x + (i - (count - 1) / 2) * step, y, 6, 3.8)
        c.stroke(stud, OUTLINE, 2.2)
        c.fill(stud, [lit(color, 0.8), color])


def corner(c, x, y, flip_x, flip_y, color):
    """A gilded leaf over a corner of the frame."""
    sx, sy = (-1 if flip_x else 1), (-1 if flip_y else 1)
    with c.at(x, y, sx, sy):
        leaf = "M0 22V8Q0 0 8 0H22Q18 8 12 12Q8 18 0 22Z"
        c.fill(leaf, [lit(color, 0.7), color, shaded(color, 0.3)])
        c.stroke(leaf, OUTLINE, 1.4)
        c.fill(oval(7, 7, 2.6), lit(color, 0.5))


def frame(c, width, height, grade, break_throughs, radius):
    """A hollow frame: its colour and lower studs tell the grade, its upper studs the break-throughs."""
    first, color = max(entry for entry in QUALITIES if entry[0] <= grade)
    edge = rounded(4, 4, width - 8, height - 8, radius)
    c.stroke(edge, OUTLINE, 8)
    c.stroke(edge, [lit(color, 0.55), color, shaded(color, 0.25), color], 4.6)
    c.stroke(rounded(9, 9, width - 18, height - 18, radius - 4), lit(color, 0.3), 1.2, 0.6)
    for x, y, fx, fy in ((2, 2, False, False), (width - 2, 2, True, False), (2, height - 2, False, True),
                         (width - 2, height - 2, True, True)):
        corner(c, x, y, fx, fy, color)
    studs(c, grade - first, width / 2, height - 5, color)
    studs(c, break_throughs, width / 2, 5, "#f04848")


def pillar(c, x, top, bottom, color):
    c.box(x - 26, top, 52, bottom - top, [lit(color, 0.25), color, shaded(color, 0.5)], across=True)
    for y in (top, bottom - 26):
        c.box(x - 34, y, 68, 26, [lit(color, 0.45), shaded(color, 0.3)])
        c.stroke(f"M{x - 34} {y}h68v26h-68Z", OUTLINE, 2, 0.5)
    for dx in (-14, 0, 14):
        c.stroke(f"M{x + dx} {top + 30}V{bottom - 30}", shaded(color, 0.45), 3, 0.45)


def banner(c, x, top, length, color, sign):
    cloth = f"M{x - 44} {top}H{x + 44}V{top + length}L{x} {top + length - 34}L{x - 44} {top + length}Z"
    c.fill(cloth, [lit(color, 0.2), color, shaded(color, 0.45)])
    c.stroke(cloth, OUTLINE, 3, 0.7)
    c.stroke(f"M{x - 50} {top}H{x + 50}", "#e8c170", 6)
    c.fill(star(x, top + length * 0.42, 24, 9, sign), ["#fff3c4", "#f0c868"], 0.9)


def hall(c):
    """The hall of heroes by lamplight: pillars, banners of the six elements and a carpet to the middle."""
    c.box(0, 0, WIDTH, HEIGHT, ["#2a1f5c", "#3b2a6c", "#4a3276", "#2a1d54"])
    c.glow(568, 300, 520, "#ffcf86", 0.42, 0.7)
    for x in range(-40, WIDTH + 80, 120):
        c.stroke(f"M{x} 0V470", "#1e1848", 2, 0.6)
        for y in range(40, 470, 60):
            c.stroke(f"M{x} {y}h120", "#1e1848", 2, 0.4)
    arch = "M330 470V220Q330 90 568 70Q806 90 806 220V470Z"
    c.fill(arch, ["#5c4290", "#3c2c70"])
    c.fill("M380 470V236Q380 132 568 118Q756 132 756 236V470Z", ["#ffd89a", "#c08a62", "#56407a"], 0.55)
    c.stroke(arch, "#e8c170", 5, 0.8)
    for x, color, tips in ((120, "#b8403c", 4), (250, "#3c86c8", 6), (886, "#e0a03c", 5), (1016, "#7c50b8", 4)):
        banner(c, x, 60, 250, color, tips)
    for x in (40, 420, 716, 1096):
        pillar(c, x, 20, 480, "#6c5ca4")
    floor = "M0 470H1136V640H0Z"
    c.fill(floor, ["#4c3a78", "#2c2258"])
    for i in range(12):
        c.stroke(f"M{568 + (i - 5.5) * 60} 470L{568 + (i - 5.5) * 170} 640", "#241c4c", 2, 0.5)
    c.fill("M520 470H616L720 640H416Z", ["#a03c4c", "#6c2038"])
    c.stroke("M520 470L416 640M616 470L720 640", "#e8c170", 3, 0.8)
    c.glow(568, 470, 300, "#ffe0a0", 0.3, 0.3)
    for x in (180, 956):
        c.fill(oval(x, 430, 18, 26), ["#fff0c0", "#ffb050"])
        c.glow(x, 430, 90, "#ffc060", 0.6)
        c.box(x - 4, 452, 8, 30, "#4a2a0c")
    motes(c, 18, "#ffd888", 80, 560)
    vignette(c, 0.45)


def frames(prefix, size, radius):
    width, height = size
    return {f"Icons/herobg/{prefix}_{grade}_{count}": partial(frame, width=width, height=height, grade=grade,
                                                               break_throughs=count, radius=radius)
            for grade in range(GRADES) for count in range(MOST_BREAK_THROUGHS + 1)}


PAINTS = [(frames("yxkm", CARD, 16), *CARD), (frames("yxkb", STAGE, 22), *STAGE),
          ({"Textures/UI/ditubg": hall}, WIDTH, HEIGHT)]
