"""Skies, land and plants. Props stand on (x, y) and are lit from the upper left."""

import math

from canvas import HEIGHT, WIDTH, lit, mix, oval, pairs, polygon, shaded, spline, star


def sky(c, colors, bottom=HEIGHT):
    c.box(0, 0, WIDTH, bottom, colors)


def stars(c, count, bottom):
    for opacity in (0.35, 0.8):
        c.fill("".join(oval(x, y, c.between(0.6, 1.4)) for x, y in c.scatter(count // 2, 0, 0, WIDTH, bottom)),
               "#fff6dc", opacity)
    c.fill("".join(star(x, y, c.between(4, 8), 1.1) for x, y in c.scatter(count // 16, 0, 0, WIDTH, bottom * 0.8)),
           "#fff6dc", 0.9)


def sun(c, x, y, radius, color="#fff2c0"):
    c.glow(x, y, radius * 8, color, 0.85)
    c.fill(oval(x, y, radius), "#fffbe8")


def moon(c, x, y, radius, color="#dfe4ff"):
    c.glow(x, y, radius * 3.6, color, 0.7)
    with c.shining(), c.at(x, y, radius / 50):
        c.fill(oval(0, 0, 50), [lit(color, 0.8), color])
        c.fill(oval(-16, -14, 10) + oval(18, 8, 13) + oval(-10, 26, 7) + oval(14, -28, 5), shaded(color, 0.6), 0.13)


def cloud(c, x, y, size, top="#ffffff", under="#c9dcf5", opacity=1):
    puffs = [(i * 21 + c.between(-6, 6), (35 - abs(i) * 6.5) * c.between(0.75, 1.15)) for i in range(-4, 5)]
    with c.at(x, y, size, size * 0.8):
        c.fill("".join(oval(px, -r * 0.85, r * 1.25, r) for px, r in puffs) + oval(0, -3, 128, 9),
               [top, mix(top, under, 0.3), under], opacity)
        c.fill("".join(oval(px + 14, -r * 0.35, r * 1.1, r * 0.5) for px, r in puffs[1:-1:2]),
               [top, under + "00"], opacity * 0.7)


def clouds(c, count, top, bottom, *colors, opacity=0.9):
    for i in range(count):
        y = c.between(top, bottom)
        cloud(c, (i + c.between(0.1, 0.9)) * WIDTH / count, y, c.between(0.55, 1.25), *colors, opacity=opacity)


def shafts(c, x, y, color, opacity=0.2, lean=0.45):
    with c.shining():
        for i in range(-2, 4):
            foot, width = x + 560 * lean + i * 135 + c.between(-30, 30), c.between(25, 75)
            c.fill(polygon([(x + i * 34, y), (x + i * 34 + 14, y), (foot + width, y + 560), (foot - width, y + 560)]),
                   [color, color + "00"], opacity)


def mist(c, y, height, color, opacity=0.7):
    c.box(0, y - height, WIDTH, height * 2, [color + "00", color, color + "00"], opacity)


def motes(c, count, color, top=200, bottom=600):
    points = c.scatter(count, 0, top, WIDTH, bottom)
    for x, y in points:
        c.glow(x, y, c.between(6, 13), color, 0.7)
    with c.shining():
        c.fill("".join(oval(x, y, 1.4) for x, y in points), lit(color, 0.7))


def vignette(c, opacity=0.5):
    with c.shining():
        c.radial(WIDTH / 2, HEIGHT / 2, 820, 480, ["#140f3000"] * 3 + ["#140f3060", "#140f30"], opacity)


def peak(c, x, y, width, height, color, foot, snow=None):
    def slope(reach, roughness):
        return [(x + reach * (i / 6) ** 1.15 + (c.between(-1, 1) * width * roughness if i else 0),
                 y - height * (1 - i / 6)) for i in range(7)]

    left, spine, right = slope(-width, 0.05), slope(width * 0.12, 0.09), slope(width, 0.05)
    c.fill(polygon(left[::-1] + right), [lit(color, 0.16), foot])
    if snow:
        hem = [(left[2][0] + (right[2][0] - left[2][0]) * i / 6, left[2][1] + height * (0.09 if i % 2 else -0.04))
               for i in range(5, 0, -1)]
        c.fill(polygon(left[2::-1] + right[:3] + hem), snow)
    dark = shaded(color, 0.55)
    c.fill(polygon(spine[::-1] + right), [dark + "90", dark + "50", dark + "00"])


def mountains(c, y, height, color, foot, snow=None, count=7):
    places = [(i + c.between(-0.3, 0.3)) * WIDTH / (count - 1) for i in range(count)]
    c.random.shuffle(places)
    for x in places:
        tall = height * c.between(0.6, 1)
        peak(c, x, y, tall * c.between(1.1, 1.5), tall, color, foot, snow)


def hills(c, y, swell, colors, bottom=HEIGHT):
    """Returns the ridge, for planting."""
    ridge = spline([(i * WIDTH / 6, y + (1 if i % 2 else -1) * c.between(0.1, 1) * swell) for i in range(-1, 8)], 12)
    c.fill(polygon(ridge + [(WIDTH + 200, bottom), (-200, bottom)]), colors)
    c.stroke("M" + pairs(ridge), lit(colors[0], 0.15), 2, 0.6)
    return ridge


def shadow(c, x, y, radius, opacity=0.25):
    c.fill(oval(x, y, radius, radius * 0.22), "#1a1745", opacity)


def foliage(c, x, y, rx, ry, color, leaf=None):
    leaf = leaf or ry * 0.36
    for tone, shift, share in ((shaded(color, 0.42), 0, 1), (color, 0.16, 0.8), (lit(color, 0.28), 0.38, 0.46)):
        cx, cy = x - rx * shift * 0.7, y - ry * shift
        count = max(6, round(3.4 * share * (rx + ry) / leaf / 1.3))
        turns = [(i + c.between(-0.3, 0.3)) * math.tau / count for i in range(count)]
        c.fill(oval(cx, cy, rx * share, ry * share) + "".join(
            oval(cx + math.cos(t) * rx * share * 0.88, cy + math.sin(t) * ry * share * 0.88,
                 leaf * c.between(0.65, 1.05) * (0.4 + 0.6 * share)) for t in turns),
                 [lit(tone, 0.08), shaded(tone, 0.14)])


def tree(c, x, y, size, color="#4f9e48"):
    with c.at(x, y, size):
        shadow(c, 10, 0, 46)
        c.fill("M-17 2Q-6-8-7-44L-24-72L-17-76L0-56L15-80L22-75L8-42Q7-8 19 2Z", ["#8a6040", "#4a3030"], across=True)
        if size < 0.7:
            foliage(c, 0, -80, 46, 40, color)
            return
        for cx, cy, radius in ((2, -122, 36), (32, -88, 33), (-32, -90, 35)):
            foliage(c, cx, cy, radius * 1.15, radius * 0.85, color, 9)


def pine(c, x, y, size, color="#2f7a5c", snow=None):
    with c.at(x, y, size):
        c.box(-4, -18, 8, 19, "#4a3030")
        for i in range(4):
            w, base = 36 - i * 7.5, -14 - i * 21
            c.fill(f"M0 {base - 42}Q{-w * .4} {base - 14} {-w} {base}l{w * .45} -1l{w * .2} 6l{w * .35} -3l{w * .4} 3"
                   f"l{w * .2} -6L{w} {base}Q{w * .4} {base - 14} 0 {base - 42}Z",
                   [lit(color, 0.25), color, shaded(color, 0.5)], across=True)
            if snow:
                c.fill(f"M0 {base - 42}Q{-w * .4} {base - 14} {-w * .85} {base - 3}"
                       f"l{w * .6} -6l{w * .3} 2l{w * .45} -9Z", snow)


def treeline(c, ridge, height, color):
    tips = [(x + c.between(-5, 5), y + 5, height * c.between(0.5, 1) * (0.7 + 0.3 * math.sin(x / 70)))
            for x, y in ridge]
    c.fill("".join(polygon([(x - h * 0.34, y), (x - h * 0.12, y - h * 0.5), (x - h * 0.2, y - h * 0.5), (x, y - h),
                            (x + h * 0.2, y - h * 0.5), (x + h * 0.12, y - h * 0.5), (x + h * 0.34, y)])
                   for x, y, h in tips), color)


def rock(c, x, y, size, color="#9a96a8"):
    with c.at(x, y, size):
        shadow(c, 6, 0, 38)
        c.fill("M-32 0L-27-20L-10-33L14-30L29-15L34 1L4 5Z", [color, shaded(color, 0.3)])
        c.fill("M-27-20L-10-33L14-30L6-17L-14-13Z", lit(color, 0.35))
        c.fill("M14-30L29-15L34 1L4 5L6-17Z", shaded(color, 0.42))


def crystals(c, x, y, size, color):
    c.glow(x, y - 34 * size, 110 * size, color, 0.55)
    with c.shining(), c.at(x, y, size):
        for foot, lean, height in ((-13, -22, 52), (15, 22, 62), (0, -3, 92), (-20, -20, 24), (10, 10, 30)):
            tip, neck = (foot + lean, -height), foot + lean * 0.78
            c.fill(polygon([(foot - 7, 2), (neck - 11, -height * 0.74), tip, (neck + 11, -height * 0.78),
                            (foot + 7, 2)]),
                   [color, shaded(color, 0.6)])
            c.fill(polygon([(foot - 7, 2), (neck - 11, -height * 0.74), tip, (foot, 3)]), ["#ffffff", color], 0.6)


def toadstool(c, x, y, size, color="#e0524a"):
    with c.at(x, y, size):
        c.fill("M-6 0Q-3-10-4-20H4Q3-10 7 0Z", "#f3e4c4")
        c.fill("M-20-16Q-16-38 0-38Q16-38 20-16Q0-10-20-16Z", [lit(color, 0.2), shaded(color, 0.2)])
        c.fill(oval(-9, -24, 3.5) + oval(4, -31, 3) + oval(10, -21, 2.5), "#fff6e0")


def nearness(y):
    """The scale of a thing that lies on the ground at this height."""
    return max(0.25, (y - 200) / 330)


def patches(c, count, top, color, opacity, bottom=HEIGHT):
    c.fill("".join(oval(x + dx * nearness(y), y + c.between(-5, 5), c.between(25, 70) * nearness(y),
                        c.between(3, 8) * nearness(y))
                   for x, y in c.scatter(count, 0, top, WIDTH, bottom) for dx in (-35, 0, 40)), color, opacity)


def grass(c, count, top, color, bottom=HEIGHT, size=1):
    def tuft(x, y):
        s = nearness(y) * c.between(0.6, 1.2) * size
        blades = ((-6, 0), (-10, -11), (-3, -4), (-2, -17), (2, -4), (9, -13), (6, 0))
        return polygon((x + dx * s, y + dy * s) for dx, dy in blades)

    c.fill("".join(tuft(x, y) for x, y in c.scatter(count, 0, top, WIDTH, bottom)), color, 0.85)


def flowers(c, count, top, bottom):
    for color in ("#fff8e8", "#ffd65a", "#ff9ec0"):
        points = [(x + c.between(-20, 20), y + c.between(-7, 7))
                  for x, y in c.scatter(count, 0, top, WIDTH, bottom) for _ in range(3)]
        c.fill("".join(star(x, y, 4.2 * nearness(y), 2.4 * nearness(y), 5) for x, y in points), color)


def undergrowth(c, color):
    """Dark leaves in the lower corners, nearer than everything else."""
    for x, side in ((0, 1), (WIDTH, -1)):
        foliage(c, x + side * 150, 668, 110, 46, color, 17)
        foliage(c, x + side * 20, 630, 105, 62, color, 18)


def great_tree(c, x, side, color, bark="#5a3c38"):
    """A trunk at the picture's edge, whose crown hangs in from above."""
    with c.at(x, 0, side, 1):
        c.fill("M-40 0H48Q44 60 62 92Q120 70 170 20L196 34Q140 104 66 146Q46 250 70 310Q84 336 128 348Q70 354 46 340"
               "Q20 362-40 358Z", [shaded(bark, 0.5), bark, lit(bark, 0.15)], across=True)
        c.stroke("M22 110Q10 220 30 316M46 170Q38 250 52 300M0 60Q-8 200 2 320", shaded(bark, 0.6), 3, 0.5)
    for dx, y, rx in ((270, -8, 95), (150, 18, 105), (20, 40, 100)):
        foliage(c, x + side * dx, y, rx, 52, color, 15)
