"""The summoning hall: its backdrops, the posters of the chest, the forge and the heroes, the marks of the qualities,
and the icons of the chest key, the forge scroll and the star token."""

import math
from functools import partial

import things as t
from canvas import HEIGHT, WIDTH, lit, mix, oval, polygon, shaded, star
from marks import SIZE as MARK_SIZE, bare
from nature import motes, rock, stars, vignette
from pieces import OUTLINE, Ink, circle

# The colours of the qualities, from fine to legendary: green, blue, purple and gold.
QUALITIES = ["#6ee07a", "#5aa8ff", "#c878ff", "#ffc840"]


def floor_circle(c, x, y, radius, color, opacity=1, squash=0.32, turns=0):
    """A summoning circle drawn on the floor: rings, a star and runes, seen from the side."""
    with c.shining(), c.at(x, y, radius / 100, radius / 100 * squash):
        c.radial(0, 0, 100, 100, [color + "60", color + "20", color + "00"], opacity)
        for ring, width in ((96, 3), (84, 1.6), (58, 2.4)):
            c.stroke(oval(0, 0, ring), color, width, opacity)
        points = [(82 * math.sin(turns + k * math.tau / 6), -82 * math.cos(turns + k * math.tau / 6)) for k in range(6)]
        for k in range(6):
            c.stroke(f"M{points[k][0]:.1f} {points[k][1]:.1f}L{points[(k + 2) % 6][0]:.1f} {points[(k + 2) % 6][1]:.1f}",
                     color, 1.6, opacity * 0.8)
        for k in range(12):
            turn = turns + k * math.tau / 12
            c.fill(star(90 * math.sin(turn), -90 * math.cos(turn), 4, 1.5), lit(color, 0.5), opacity)


def arches(c, color, light):
    """Two rows of pillars and arches that frame a hall."""
    for side in (-1, 1):
        for k, (x, top, width) in enumerate(((120, 70, 70), (260, 130, 54), (360, 180, 40))):
            px = WIDTH / 2 + side * (WIDTH / 2 - x)
            shade = mix(color, "#0c0a24", 0.25 * k)
            c.box(px - width / 2, top, width, HEIGHT - top, [lit(shade, 0.12), shade])
            c.box(px - width / 2 - 6, top - 12, width + 12, 16, lit(shade, 0.2))
            c.box(px - width / 2 - 8, HEIGHT - 70 + 20 * k, width + 16, 14, lit(shade, 0.15))
            c.fill(polygon([(px - width / 2, top + 40), (px - width / 2 + 6, top + 40), (px - width / 2 + 6, HEIGHT),
                            (px - width / 2, HEIGHT)]), light, 0.12)


def candles(c, places, color="#ffb050"):
    for x, y, size in places:
        c.glow(x, y - 14 * size, 60 * size, color, 0.55)
        c.box(x - 5 * size, y - 10 * size, 10 * size, 26 * size, ["#fff2d8", "#d8b898"])
        c.fill(oval(x, y - 18 * size, 4 * size, 8 * size), ["#fff8d0", color])


def hall(c):
    c.box(0, 0, WIDTH, HEIGHT, ["#0e0b2c", "#1e1850", "#2c1f5c", "#120e30"])
    c.glow(WIDTH / 2, 180, 520, "#6a4cc0", 0.5, 0.6)
    c.box(0, 0, WIDTH, 60, ["#07061a", "#07061a00"])
    stars(c, 60, 200)
    # A rose window above the middle.
    with c.shining():
        c.fill(oval(WIDTH / 2, 150, 120), ["#3c2c84", "#22195a"], 0.9)
        for k in range(12):
            turn = k * math.tau / 12
            c.fill(oval(WIDTH / 2 + 70 * math.sin(turn), 150 - 70 * math.cos(turn), 26), QUALITIES[k % 4], 0.28)
        c.stroke(oval(WIDTH / 2, 150, 120), "#f3cf7a", 4, 0.5)
        c.fill(oval(WIDTH / 2, 150, 34), "#ffe8a0", 0.35)
    arches(c, "#2a2262", "#c8a8ff")
    c.box(0, 470, WIDTH, 170, ["#221a52", "#120e30"])
    floor_circle(c, WIDTH / 2, 530, 460, "#a888ff", 0.7)
    candles(c, [(90, 560, 1.2), (180, 520, 0.9), (WIDTH - 90, 560, 1.2), (WIDTH - 180, 520, 0.9)])
    motes(c, 40, "#d8c0ff", 120, 600)
    vignette(c, 0.6)


def portal(c):
    """Behind a hero who answers the call: a gate of light."""
    c.box(0, 0, WIDTH, HEIGHT, ["#0a0820", "#1a1450", "#0a0820"])
    c.glow(WIDTH / 2, HEIGHT / 2, 620, "#5a70ff", 0.55, 0.8)
    stars(c, 120, HEIGHT)
    with c.shining():
        for k in range(24):
            turn = k * math.tau / 24
            reach = 900
            spread = 0.05 if k % 2 else 0.025
            c.fill(polygon([(WIDTH / 2, HEIGHT / 2),
                            (WIDTH / 2 + reach * math.sin(turn - spread), HEIGHT / 2 - reach * math.cos(turn - spread)),
                            (WIDTH / 2 + reach * math.sin(turn + spread), HEIGHT / 2 - reach * math.cos(turn + spread))]),
                   ["#ffe8a0", "#ffe8a000"] if k % 2 else ["#a8b8ff", "#a8b8ff00"], 0.35)
        for ring, color, width in ((260, "#ffe8a0", 5), (220, "#a8b8ff", 3), (300, "#c8a8ff", 2)):
            c.stroke(oval(WIDTH / 2, HEIGHT / 2, ring, ring * 0.98), color, width, 0.6)
        c.glow(WIDTH / 2, HEIGHT / 2, 260, "#fff4d0", 0.9)
    floor_circle(c, WIDTH / 2, 560, 420, "#ffe090", 0.8)
    motes(c, 60, "#fff0c0", 60, 620)
    vignette(c, 0.7)


def cave(c):
    """The featured forge: a cavern lit by its furnace."""
    c.box(0, 0, WIDTH, HEIGHT, ["#120c16", "#2a1a22", "#1a1014"])
    c.glow(WIDTH / 2, 470, 620, "#ff7a30", 0.55, 0.5)
    for x, y, size in ((60, 120, 2.4), (1080, 140, 2.6), (200, 40, 1.8), (940, 40, 2.0), (20, 420, 2.2),
                       (1120, 430, 2.4)):
        with c.haze("#1a1014", 0.55):
            rock(c, x, y, size, "#5a4a58")
    for x, y, color in ((130, 260, "#8ae8ff"), (1010, 280, "#c878ff"), (250, 500, "#6ee07a")):
        c.glow(x, y, 70, color, 0.6)
        c.fill(polygon([(x - 16, y + 20), (x - 6, y - 30), (x + 4, y + 20)]), [lit(color, 0.5), color])
        c.fill(polygon([(x + 2, y + 20), (x + 14, y - 14), (x + 22, y + 20)]), [lit(color, 0.3), shaded(color, 0.2)])
    c.box(0, 520, WIDTH, 120, ["#2a1a1a", "#0c0808"])
    with c.shining():
        c.fill(oval(WIDTH / 2, 560, 380, 50), ["#ffb040", "#ff5020"], 0.35)
    motes(c, 70, "#ffc060", 200, 620)
    vignette(c, 0.65)


def poster_frame(c, width, height, color):
    c.stroke(f"M6 6h{width - 12}v{height - 12}h{12 - width}Z", "#f3cf7a", 3, 0.7)
    c.box(0, height - 60, width, 60, [color + "00", color + "c0"])


def chest_poster(c, width=380, height=200):
    c.box(0, 0, width, height, ["#231a52", "#3a2a78", "#1a1440"])
    with c.shining():
        for k in range(14):
            turn = k * math.tau / 14
            c.fill(polygon([(width / 2, 112), (width / 2 + 260 * math.sin(turn - 0.06), 112 - 260 * math.cos(turn - 0.06)),
                            (width / 2 + 260 * math.sin(turn + 0.06), 112 - 260 * math.cos(turn + 0.06))]),
                   ["#ffe8a0", "#ffe8a000"], 0.22)
    c.glow(width / 2, 120, 150, "#ffd060", 0.55, 0.8)
    i = Ink(c, 3)
    for x, y, s in ((110, 166, 0.7), (276, 170, 0.6), (296, 150, 0.5), (92, 150, 0.45)):
        with i.at(x, y, s):
            t.coin(i)
    with i.at(width / 2, 112, 2.6):
        t.chest(i)
    for x, y, s in ((70, 50, 10), (320, 40, 12), (250, 28, 7), (140, 30, 6)):
        c.fill(star(x, y, s, s * 0.25), "#fff4c0", 0.9)
    poster_frame(c, width, height, "#140f2b")


def forge_scene(c, width, height, glow_color="#ff8a30"):
    c.box(0, 0, width, height, ["#1c1220", "#3a2030", "#1c1220"])
    c.glow(width / 2, height * 0.62, width * 0.9, glow_color, 0.6, 0.8)
    i = Ink(c, 3)
    with i.at(width / 2, height * 0.7, width / 110):
        # The anvil, and the hammer over it.
        i.body([(-30, -8), (30, -8), (34, -2), (12, 2), (10, 14), (18, 22), (-18, 22), (-10, 14), (-12, 2), (-40, -2)],
               "#6a6880", gloss=True)
        with i.at(10, -34, 0.8, -30):
            t.hammer(i)
    for k in range(28):
        angle = c.between(-2.6, -0.5)
        reach = c.between(30, width * 0.45)
        x, y = width / 2 + reach * math.cos(angle), height * 0.66 + reach * math.sin(angle)
        c.fill(star(x, y, c.between(3, 7), 1.2), "#ffd890", c.between(0.5, 1))


def forge_poster(c, width=300, height=455):
    forge_scene(c, width, height)
    i = Ink(c, 3)
    with i.at(width * 0.5, height * 0.28, 1.8):
        t.sword(i)
    poster_frame(c, width, height, "#140f2b")


def featured_poster(c, width=300, height=400):
    forge_scene(c, width, height, "#c878ff")
    i = Ink(c, 3)
    with i.at(width * 0.36, height * 0.3, 1.5, -20):
        t.sword(i, blade="#e8d8ff", hilt="#c878ff")
    with i.at(width * 0.66, height * 0.32, 1.3, 20):
        t.shield(i, face="#7a4ad0")
    poster_frame(c, width, height, "#140f2b")


def heroes_poster(c, width=620, height=330):
    c.box(0, 0, width, height, ["#141040", "#2a2480", "#1c1650"])
    c.glow(width / 2, height * 0.55, 340, "#8aa0ff", 0.6, 0.7)
    with c.shining():
        for k in range(18):
            turn = k * math.tau / 18
            c.fill(polygon([(width / 2, height * 0.5),
                            (width / 2 + 520 * math.sin(turn - 0.04), height * 0.5 - 520 * math.cos(turn - 0.04)),
                            (width / 2 + 520 * math.sin(turn + 0.04), height * 0.5 - 520 * math.cos(turn + 0.04))]),
                   ["#ffe8a0", "#ffe8a000"], 0.18)
    floor_circle(c, width / 2, height * 0.86, 270, "#ffe090", 0.9)
    c.picture("Icons/Figure/celeste", 160, 170, 300)
    c.picture("Icons/Figure/aldric", 460, 170, 300)
    c.picture("Icons/Figure/kaida", width / 2, 150, 330)
    poster_frame(c, width, height, "#140f2b")


def dialog_card(c, width=560, height=320):
    """The card behind the offer to pay for what is lacking: parchment in a gilded frame."""
    c.fill(polygon([(18, 0), (width - 18, 0), (width, 18), (width, height - 18), (width - 18, height), (18, height),
                    (0, height - 18), (0, 18)]), ["#4a2a0c", "#2a1806"])
    c.fill(polygon([(26, 8), (width - 26, 8), (width - 8, 26), (width - 8, height - 26), (width - 26, height - 8),
                    (26, height - 8), (8, height - 26), (8, 26)]), ["#f0c868", "#b57e30"])
    c.box(18, 18, width - 36, height - 36, ["#2c2468", "#1c1848"])
    c.glow(width / 2, 40, 260, "#8a70e0", 0.35, 0.4)
    for x, y in ((30, 30), (width - 30, 30), (30, height - 30), (width - 30, height - 30)):
        c.fill(star(x, y, 9, 3), "#fff0b8")


def floor_glow(c, phase, width=320, height=80):
    """The glowing floor under the chest, in three moments of its turning."""
    floor_circle(c, width / 2, height / 2, width * 0.48, "#c8a8ff", 0.9, squash=height / width, turns=phase * math.pi / 9)


def tile_light(c, quality, size=120):
    color = QUALITIES[quality - 1]
    c.glow(size / 2, size / 2, size / 2, color, 0.9)
    with c.shining():
        for k in range(8):
            turn = k * math.tau / 8 + 0.2
            c.fill(polygon([(size / 2, size / 2),
                            (size / 2 + size * 0.5 * math.sin(turn - 0.1), size / 2 - size * 0.5 * math.cos(turn - 0.1)),
                            (size / 2 + size * 0.5 * math.sin(turn + 0.1), size / 2 - size * 0.5 * math.cos(turn + 0.1))]),
                   [lit(color, 0.5), color + "00"], 0.6)


def quality_badge(c, quality, width=140, height=44):
    """Above a lone draw: a band of its quality with as many stars."""
    color = QUALITIES[quality - 1]
    c.fill(polygon([(14, 4), (width - 14, 4), (width - 2, height / 2), (width - 14, height - 4), (14, height - 4),
                    (2, height / 2)]), [lit(color, 0.3), shaded(color, 0.35)])
    c.stroke(polygon([(14, 4), (width - 14, 4), (width - 2, height / 2), (width - 14, height - 4), (14, height - 4),
                      (2, height / 2)]), OUTLINE, 2.5)
    for k in range(quality):
        x = width / 2 + (k - (quality - 1) / 2) * 26
        c.fill(star(x, height / 2, 11, 4.5, 5), "#fff6d0")
        c.stroke(star(x, height / 2, 11, 4.5, 5), "#4a2a0c", 1.5)


def grade_ribbon(c, quality, width=200, height=36):
    color = QUALITIES[quality - 1]
    shape = polygon([(0, 2), (width - 14, 2), (width, height / 2), (width - 14, height - 2), (0, height - 2), (12, height / 2)])
    c.fill(shape, [lit(color, 0.25), shaded(color, 0.45)])
    c.stroke(shape, OUTLINE, 2.5)
    c.box(16, 6, width - 40, 3, "#ffffff", 0.35)


def chest_key(i):
    with i.at(0, 0, 1.05, 35):
        t.key(i)
    i.sparkle(-16, -22, 6)


def forge_scroll(i):
    t.scroll(i, paper="#f0d8a8")
    with i.at(2, 2, 0.55, -30):
        t.hammer(i)


def star_token(i):
    i.body(circle(0, 0, 28), "#5a70d8", gloss=True)
    i.thread(circle(0, 0, 22) + circle(0, 0, 22)[:1], "#c8d4ff", 2)
    with i.at(0, 1, 0.78):
        t.star_(i, color="#ffe070")


BACKDROPS = {"Textures/UI/lottery_hall": hall, "Textures/UI/zhaohuan099": portal, "Textures/UI/矿洞抽奖": cave}
POSTERS = {  # name: (painter, width, height)
    "Textures/UI/lottery_chest": (chest_poster, 380, 200),
    "Textures/UI/lottery_heroes": (heroes_poster, 620, 330),
    "Textures/UI/lottery_equip": (forge_poster, 300, 455),
    "Textures/UI/lottery_forge": (featured_poster, 300, 400),
    "Textures/UI/dt_01": (dialog_card, 560, 320),
}
POSTERS |= {f"Sprites/diban0{5 + k}": (partial(floor_glow, phase=k), 320, 80) for k in range(3)}
POSTERS |= {f"Sprites/light_0{q}": (partial(tile_light, quality=q), 120, 120) for q in (1, 2, 3)}
POSTERS |= {f"Sprites/quality_0{q}": (partial(quality_badge, quality=q), 140, 44) for q in (1, 2, 3)}
POSTERS |= {f"Sprites/{name}": (partial(grade_ribbon, quality=q), 200, 36)
            for q, name in enumerate(("jingliang", "xiyou", "shishi", "chuanshuo"), start=1)}
ICONS = {"Icons/summons/key": partial(bare, draw=chest_key, scale=1.05),
         "Icons/summons/forge_scroll": partial(bare, draw=forge_scroll, scale=1.05),
         "Icons/summons/token": partial(bare, draw=star_token, scale=1.05)}

PAINTS = [(BACKDROPS, WIDTH, HEIGHT), (ICONS, MARK_SIZE, MARK_SIZE),
          *(({name: paint}, width, height) for name, (paint, width, height) in POSTERS.items())]
