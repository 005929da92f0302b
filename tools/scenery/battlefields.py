"""Fight backgrounds. Fighters stand between y = 350 and 530, so the ground begins above that and stays clear."""

from buildings import (banner, brazier, castle, column, flagstones, flame, floor_seal, house, masonry, pennant, wall)
from canvas import HEIGHT, WIDTH, arch, lit, oval, polygon, shaded
from nature import (cloud, clouds, crystals, flowers, foliage, grass, great_tree, hills, mist, moon, motes, mountains,
                    patches, pine, rock, shafts, sky, stars, sun, toadstool, tree, treeline, undergrowth, vignette)


def ground(c, far, near, trodden):
    hills(c, 296, 7, [far, near])
    patches(c, 16, 315, shaded(near, 0.4), 0.16)
    c.radial(568, 445, 720, 135, [trodden, trodden, trodden + "d0", trodden + "00"], 0.9)
    patches(c, 14, 370, lit(trodden, 0.5), 0.25, 530)
    patches(c, 10, 370, shaded(trodden, 0.4), 0.12, 540)
    for x, y in c.scatter(16, 0, 340, WIDTH, 580):
        rock(c, x, y, c.between(0.08, 0.2), trodden)


def meadow_land(c):
    mountains(c, 270, 170, "#8aa4dc", "#cfe6f0", "#f6faff")
    with c.haze("#c4e2e8", 0.45):
        treeline(c, hills(c, 246, 18, ["#78b868", "#58a060"], 330), 26, "#3f8a64")
        castle(c, 760, 252, 0.42)
    hills(c, 274, 12, ["#a4d070", "#6cb058"], 330)
    for x, y in c.scatter(16, 0, 280, WIDTH, 292):
        tree(c, x, y, c.between(0.25, 0.45), "#5aa858")
    house(c, 330, 292, 0.5)
    ground(c, "#a8d464", "#4a9648", "#dcc488")
    c.stroke("".join(f"M{x} 318v-26" for x in range(800, 1000, 32)) + "M790 299H1004M790 309H1004", "#96704a", 4)
    for x, y, size in ((170, 312, 1.15), (1075, 326, 1.7), (40, 330, 1.9)):
        tree(c, x, y, size)
    rock(c, 236, 322, 0.8)
    grass(c, 50, 305, "#62a84c", 350)
    grass(c, 70, 545, "#86c45a")
    flowers(c, 8, 550, 630)
    flowers(c, 7, 306, 340)
    undergrowth(c, "#2f7444")


def meadow(c):
    sky(c, ["#4a94e4", "#9ad0f4", "#f4f4dc"], 300)
    sun(c, 300, 60, 26)
    clouds(c, 5, 70, 170)
    meadow_land(c)
    shafts(c, 300, 0, "#fff6c8", 0.16)
    vignette(c, 0.35)


def meadow_by_night(c):
    sky(c, ["#141444", "#30388a", "#6a74bc"], 300)
    stars(c, 150, 230)
    moon(c, 390, 84, 40)
    clouds(c, 4, 90, 170, "#7c84cc", "#3c4290", opacity=0.6)
    with c.haze("#34409a", 0.22), c.light("#7886cc"):
        meadow_land(c)
    c.glow(540, 440, 520, "#a8c0ff", 0.25, 0.3)
    motes(c, 34, "#e0ff88")
    vignette(c)


def forest(c):
    sky(c, ["#5aa88c", "#c8e8a8", "#eef4c0"], 320)
    for amount, count, width in ((0.75, 15, 9), (0.52, 10, 15), (0.25, 6, 24)):
        with c.haze("#a8d8a8", amount):
            for i in range(count):
                x, lean = (i + c.between(0.1, 0.9)) * WIDTH / count, c.between(-22, 22)
                c.fill(f"M{x - width * 2} 304Q{x - width * .6} 280 {x - width + lean} 0h{width * 1.7}"
                       f"Q{x + width * .6} 280 {x + width * 2} 304Z", ["#6a5c48", "#2c3c40"], across=True)
                foliage(c, x, 120 - width * 5 + c.between(-30, 20), 100, 48, "#2f8458")
                foliage(c, x + 50, 296, 56, 26, "#3f9458")
    ground(c, "#8cc060", "#2c6c48", "#bca874")
    great_tree(c, 10, 1, "#2f7c48")
    great_tree(c, WIDTH - 10, -1, "#2f7c48")
    for x, y, size in ((150, 338, 1.1), (180, 342, 0.6), (930, 326, 0.8), (290, 610, 1.1), (860, 622, 1.3)):
        toadstool(c, x, y, size)
    grass(c, 60, 305, "#58a04c", 350)
    grass(c, 80, 545, "#5ca850")
    undergrowth(c, "#1f5a40")
    shafts(c, 400, 0, "#fff6b0", 0.3)
    motes(c, 22, "#fff0a0", 100, 500)
    vignette(c)


def desert(c):
    sky(c, ["#6a68c0", "#f0a088", "#ffe4a8"], 300)
    sun(c, 420, 170, 38, "#ffe0a0")
    clouds(c, 4, 60, 130, "#ffd8c0", "#d88c9c", opacity=0.7)
    for x, size in ((880, 1), (720, 0.62), (170, 0.5)):
        with c.at(x, 268, size):
            c.fill("M-190 0L0-170L190 0Z", ["#ffd8a0", "#f0b484"])
            c.fill("M0-170L190 0H46Z", ["#b87880", "#dc9c84"])
    hills(c, 256, 16, ["#f4c088", "#dc9470"], 330)
    hills(c, 278, 12, ["#fcd494", "#e0a068"], 330)
    ground(c, "#fadc9c", "#c8844c", "#f4cf90")
    for x, y, height, broken in ((60, 334, 230, False), (180, 322, 218, False), (290, 312, 80, True),
                                 (960, 318, 120, True), (1080, 336, 220, True)):
        column(c, x, y, 42, height, "#e0b484", broken)
    c.fill("M10 104V72H200L226 88L214 104Z", ["#f0cc9c", "#b88468"])
    for x, y, size in ((1010, 336, 0.8), (40, 640, 2.6), (150, 650, 1.5), (1090, 646, 2.8)):
        rock(c, x, y, size, "#b8805c")
    grass(c, 22, 550, "#8c7c40")
    vignette(c, 0.4)


def snowfield(c):
    sky(c, ["#3c60b8", "#94c0ec", "#fce8e4"], 300)
    clouds(c, 4, 60, 140, opacity=0.7)
    mountains(c, 280, 250, "#7c94d0", "#dce8f8", "#ffffff", 6)
    treeline(c, hills(c, 268, 14, ["#eef4ff", "#b8ccf0"], 330), 42, "#7c9cc8")
    ground(c, "#f8fbff", "#94b0e4", "#dce8fa")
    for x, y, size in ((290, 304, 0.7), (850, 304, 0.8), (200, 312, 1.2), (960, 316, 1.4), (110, 326, 1.8),
                       (1080, 334, 2.2), (10, 344, 2.4)):
        pine(c, x, y, size, "#2c6470", "#f4f8ff")
    crystals(c, 60, 640, 1.3, "#8cd8ff")
    rock(c, 1070, 644, 2.4, "#a4b4dc")
    c.fill("".join(oval(x, y, c.between(1, 3)) for x, y in c.scatter(140, 0, 0, WIDTH, 640)), "#ffffff", 0.8)
    vignette(c, 0.35)


def cavern(c):
    sky(c, ["#1c1844", "#34408c", "#4c84b4"], 320)
    c.glow(568, 230, 420, "#7ce4f0", 0.7, 0.55)
    for color, reach in (("#3c5498", 190), ("#2c3474", 140), ("#1c1a48", 80)):
        for base, way in ((0, 1), (304, -0.6)):
            spikes = [(x, base + way * (c.between(0.4, 1.1) * reach * (0.45 + abs(x - 568) / 600)
                                        if i % 2 else reach * 0.14))
                      for i, x in enumerate(range(-40, WIDTH + 80, int(c.between(24, 38))))]
            c.fill(polygon([(-40, base), *spikes, (WIDTH + 80, base)]), color)
    ground(c, "#56629c", "#201c4c", "#6c70ac")
    for x, y, size, color in ((400, 304, 0.5, "#70e0ff"), (760, 304, 0.65, "#d088ff"), (90, 334, 1.8, "#d088ff"),
                              (210, 318, 0.9, "#70e0ff"), (1030, 330, 1.7, "#70e0ff"), (50, 650, 1.3, "#70e0ff"),
                              (1090, 650, 1.4, "#d088ff")):
        crystals(c, x, y, size, color)
    motes(c, 24, "#90e8ff", 100)
    vignette(c, 0.6)


def arena(c):
    sand = "#e4bc88"
    sky(c, ["#4a94e4", "#c8e8f8"], 130)
    clouds(c, 4, 40, 80)
    for x in range(40, WIDTH, 96):
        pennant(c, x, 78)
    wall(c, 0, 200, WIDTH, 118, shaded(sand, 0.2))
    for y in range(116, 200, 22):
        for x in range(6, WIDTH, 17):
            seat = x + c.between(-4, 4), y + c.between(-2, 2)
            c.fill(arch(seat[0], y + 12, 13, 15),
                   c.random.choice(("#b85858", "#5c74b4", "#68986c", "#d8b060", "#8c68a8")))
            c.fill(oval(seat[0], seat[1] - 6, 4.2), c.random.choice(("#f4d0a8", "#c89068", "#7c5444")))
        c.box(0, y + 10, WIDTH, 5, shaded(sand, 0.1))
    ground(c, "#f0d49c", "#b8804c", "#ecd09c")
    wall(c, 0, 304, WIDTH, 106, sand)
    for i in range(-3, 4):
        x = 568 + i * 170
        c.fill(arch(x, 304, 80, 86), lit(sand, 0.4))
        c.fill(arch(x, 304, 64, 78), ["#2c2040", "#5c4050"])
        c.stroke("".join(f"M{x + dx} 236V302" for dx in (-16, 0, 16)) + f"M{x - 30} 262h60M{x - 30} 284h60",
                 "#8c7468", 2.5)
        banner(c, x + 85, 200, 62, "#c83c44" if i % 2 else "#3c58b8")
    c.box(0, 304, WIDTH, 30, ["#1a174560", "#1a174500"])
    floor_seal(c, "#a87040", 0.35)
    shafts(c, 260, 0, "#fff6c8", 0.14)
    vignette(c, 0.45)


def burning_keep(c):
    sky(c, ["#200f30", "#7c2440", "#f08040"], 310)
    moon(c, 800, 100, 52, "#ffa080")
    clouds(c, 6, 40, 160, "#3c1838", "#a03c40", opacity=0.8)
    mountains(c, 300, 150, "#4c2040", "#b84c40")
    c.glow(480, 250, 380, "#ffa040", 0.8, 0.5)
    with c.haze("#30142c", 0.8):
        castle(c, 480, 286, 0.92)
    for x, y, size in ((380, 240, 1.1), (560, 190, 0.9), (610, 256, 1.3), (190, 268, 1.2), (900, 268, 1.4)):
        flame(c, x, y, size)
    wall(c, 0, 304, WIDTH, 44, "#5c3848")
    flagstones(c, 300, "#9c5c54", "#3c2840")
    for x, y, height in ((70, 336, 220), (220, 316, 90), (1060, 336, 170)):
        column(c, x, y, 50, height, "#7c5058", broken=True)
    for x, y, size in ((130, 340, 0.8), (990, 332, 0.7), (50, 646, 2.6), (1090, 650, 2.8)):
        rock(c, x, y, size, "#54384c")
    c.glow(568, 330, 600, "#ff8c40", 0.3, 0.25)
    motes(c, 46, "#ff9840", 40)
    vignette(c, 0.65)


def sky_terrace(c, colors, cloud_colors, stone, fire, night=False):
    sky(c, colors, 320)
    if night:
        stars(c, 190, 260)
        moon(c, 568, 130, 74, "#e4d4ff")
    else:
        sun(c, 568, 150, 34)
    for x, y, size in ((300, 170, 0.3), (850, 150, 0.38)):
        with c.haze(colors[1], 0.4):
            with c.at(x, y, size):
                c.fill("M-170 0L-110 70L-60 84L-10 180L50 96L110 70L170 0Z", ["#8c7890", "#4c4478"])
                c.fill(oval(0, 0, 172, 18), "#7cb868")
            castle(c, x, y, size)
    for y in (262, 304):
        for x in range(0, WIDTH + 100, 190):
            cloud(c, x + c.between(-40, 40), y + c.between(-10, 10), 1.3, *cloud_colors)
    flagstones(c, 300, stone, shaded(stone, 0.5))
    c.stroke("".join(f"M{x} 268V298" for x in range(8, WIDTH, 22)), shaded(stone, 0.15), 8)
    for y in (258, 296):
        c.box(0, y, WIDTH, 10, [lit(stone, 0.5), shaded(stone, 0.25)])
    for x in (70, 1066):
        column(c, x, 330, 56, 340, stone)
    for x in (230, 906):
        brazier(c, x, 322, 1.1, fire)
    floor_seal(c, fire)
    vignette(c, 0.45)


def sky_arena(c):
    sky_terrace(c, ["#4c84dc", "#a8d0f4", "#ffe8c8"], ("#ffffff", "#c4ccf0"), "#e8e0e4", "#ffc050")


def tower_summit(c):
    sky_terrace(c, ["#140f3c", "#48308c", "#b068b8"], ("#b894dc", "#54409c"), "#7c70b4", "#d090ff", night=True)
    motes(c, 26, "#d8a8ff", 80)


def tower_hall(c, stone, view, cloth, fire):
    c.box(0, 0, WIDTH, 304, [shaded(stone, 0.7), shaded(stone, 0.2)])
    masonry(c, 0, 0, WIDTH, 300, stone, 22)
    flagstones(c, 300, stone, shaded(stone, 0.6))
    c.box(0, 284, WIDTH, 18, [lit(stone, 0.15), shaded(stone, 0.45)])
    for x in (284, 568, 852):
        c.fill(arch(x, 256, 140, 226), [shaded(stone, 0.2), lit(stone, 0.15)])
        c.fill(arch(x, 246, 116, 204), view)
        cloud(c, x, 226, 0.42, "#ffffff", view[-1], 0.7)
        c.stroke(f"M{x} 128V246M{x - 58} 180h116M{x - 58} 128h116" + oval(x, 90, 34), shaded(stone, 0.5), 5)
        c.fill(polygon([(x - 58, 246), (x + 58, 246), (x + 190, 520), (x - 30, 520)]),
               [view[-1], view[-1] + "00"], 0.26)
    for x in (142, 426, 710, 994):
        column(c, x, 312, 58, 320, stone)
        banner(c, x, 50, 110, cloth)
    for x in (50, 1086):
        brazier(c, x, 334, 1.3, fire)
    floor_seal(c, fire, 0.35)
    motes(c, 18, fire, 80)
    vignette(c, 0.65)


def tower_gate_hall(c):
    tower_hall(c, "#b09080", ["#6ca8e8", "#ffe8b0"], "#b83440", "#ffa040")


def tower_frost_hall(c):
    tower_hall(c, "#7898c8", ["#283c90", "#a8f0f8"], "#3444a0", "#68d8ff")
    mist(c, 310, 36, "#d0f0ff", 0.35)
    for x in (40, 1096):
        crystals(c, x, 650, 1.4, "#8cdcff")


PICTURES = {f"Textures/bg_{number:03}/tuceng02": paint for number, paint in {
    1: forest, 2: desert, 3: snowfield, 4: cavern, 5: arena, 8: meadow, 9: meadow_by_night, 13: burning_keep,
    23: sky_arena, 25: tower_gate_hall, 26: tower_frost_hall, 27: tower_summit}.items()}

PAINTS = [(PICTURES, WIDTH, HEIGHT)]
