"""The pictures behind the title screen, the loading veil, the pages and the main page."""

from buildings import (BLUE_ROOF, RED_ROOF, airship, castle, colosseum, fountain, house, mine, portal, wall,
                       wizard_tower)
from canvas import HEIGHT, WIDTH, oval
from nature import (clouds, flowers, foliage, grass, hills, mist, moon, motes, mountains, patches, pine,
                    rock, shafts, sky, stars, sun, toadstool, tree, treeline, undergrowth, vignette)


def crag(c, x, y, size):
    with c.at(x, y, size):
        c.fill("M-250 130L-196 70L-178 22L-156-4H158L182 30L196 84L262 130Z", ["#8c7c9c", "#544c84"])
        c.fill("M158-4L182 30L196 84L262 130H110L128 70L104 30ZM-60 6L-40 60L-70 130H-10L4 56L-14 6Z", "#2c2860", 0.4)
        c.fill("M-178 22L-140 10L-150 64L-186 130H-250L-196 70Z", "#ffd8b0", 0.22)
        c.fill("M44 2h20q8 60 6 128h-34q10-64 8-128Z", ["#d8ecff", "#ffffff"], 0.75)
        for dx in (-150, -96, 110, 156):
            foliage(c, dx, 4, 34, 13, "#4c8c64", 8)


def login(c):
    sky(c, ["#171448", "#453690", "#b8629c", "#ffc08c"], 470)
    stars(c, 190, 270)
    moon(c, 900, 170, 104, "#ffe8d0")
    c.glow(330, 440, 460, "#ffd090", 0.8, 0.45)
    clouds(c, 5, 230, 330, "#ffc8b8", "#9c5ca4", opacity=0.65)
    mountains(c, 466, 190, "#6c54a4", "#e49c9c", "#f4c8d0")
    treeline(c, hills(c, 452, 8, ["#5c4890", "#7c5898"], 480), 28, "#54428c")
    c.box(0, 468, WIDTH, 172, ["#f0a898", "#7c54a0", "#241e5c"])
    c.glow(880, 500, 260, "#241e5c", 0.8, 0.4)
    patches(c, 26, 480, "#ffd8c0", 0.16)
    with c.haze("#4c3c90", 0.3), c.light("#d8b8dc"):
        crag(c, 880, 366, 0.92)
        castle(c, 880, 364, 1)
        airship(c, 250, 300, 0.5)
    mist(c, 478, 22, "#f8c8c8", 0.5)
    with c.haze("#181440", 0.68):
        hills(c, 606, 20, ["#3c7858", "#204040"])
        for x, y, size in ((170, 620, 1.5), (90, 630, 2.4), (0, 650, 3.5), (1120, 650, 2.1)):
            pine(c, x, y, size)
        grass(c, 70, 596, "#58986c", size=1.4)
        undergrowth(c, "#3c7858")
    motes(c, 30, "#ffe090", 380, 630)
    vignette(c)


def loading(c):
    sky(c, ["#4c70cc", "#a8bcec", "#ffdcb0", "#fff0c0"], 400)
    sun(c, 420, 250, 34, "#ffe8b0")
    clouds(c, 5, 90, 210, "#fff4e4", "#d8b0cc")
    mountains(c, 380, 210, "#8488cc", "#f8dcc0", "#fff0e8")
    with c.haze("#f0d8c0", 0.35):
        treeline(c, hills(c, 366, 14, ["#84b070", "#58946c"], 480), 26, "#4c846c")
        crag(c, 740, 316, 0.6)
        castle(c, 740, 314, 0.66)
    airship(c, 330, 190, 0.55)
    ridge = hills(c, 404, 18, ["#bcd070", "#5ca058"], 560)
    for x, y in c.random.sample(ridge, 22):
        tree(c, x, y + 8, c.between(0.22, 0.4), "#68a450")
    hills(c, 470, 24, ["#a8cc5c", "#347c48"])
    c.fill("M720 394Q600 420 660 452Q720 490 520 530Q380 570 330 640H640Q620 590 720 540Q830 480 700 446Q630 420 "
           "732 394Z", ["#f8e4b0", "#d0a468"])
    house(c, 880, 476, 0.8)
    house(c, 300, 470, 0.6, BLUE_ROOF)
    grass(c, 90, 500, "#6cb050")
    flowers(c, 12, 510, 630)
    tree(c, 70, 590, 3.1)
    tree(c, 1090, 570, 2.2, "#e09848")
    toadstool(c, 210, 600, 1)
    undergrowth(c, "#28683c")
    shafts(c, 420, 200, "#fff0c0", 0.14, 0.1)
    vignette(c, 0.4)


def page(c):
    sky(c, ["#15123c", "#2c2668", "#54428c"])
    c.glow(568, 520, 640, "#9c68b8", 0.45, 0.45)
    stars(c, 150, 420)
    clouds(c, 4, 180, 340, "#50489c", "#2c2668", opacity=0.45)
    mountains(c, 580, 240, "#342e74", "#54428c")
    with c.haze("#2c2664", 0.88):
        castle(c, 990, 550, 0.7)
    treeline(c, hills(c, 560, 16, ["#262058", "#1c1848"]), 52, "#262058")
    treeline(c, hills(c, 622, 10, ["#15123a", "#100d2c"]), 72, "#15123a")
    motes(c, 14, "#ffd888", 420, 630)
    vignette(c)


def street(c):
    paving = ["#f0dcb0", "#d0ac80"]
    c.fill("M548 300H588Q600 400 680 476H456Q536 400 548 300Z", paving)
    c.fill("M0 478Q568 444 1136 478V548Q568 572 0 548Z", paving)
    c.stroke("M0 478Q240 464 462 462M674 462Q900 464 1136 478M0 548Q568 572 1136 548", "#a88868", 3, 0.7)
    for color in ("#b08c68", "#fff4d8"):
        cobbles = c.scatter(130, 0, 484, WIDTH, 544) + c.scatter(14, 540, 340, 596, 470)
        c.fill("".join(oval(x, y, c.between(5, 10), c.between(2, 3.4)) for x, y in cobbles), color, 0.4)


def town(c):
    sky(c, ["#4488dc", "#98ccf4", "#fff0d0"], 310)
    sun(c, 210, 90, 26)
    clouds(c, 6, 80, 190)
    mountains(c, 290, 180, "#8ca0dc", "#d8e8ec", "#f8faff")
    with c.haze("#c4e0e4", 0.4):
        treeline(c, hills(c, 270, 12, ["#78b868", "#58a060"], 360), 28, "#3f8a64")
    hills(c, 300, 10, ["#b4d870", "#78b854", "#3c8848"])
    patches(c, 26, 320, "#3c8848", 0.16)
    street(c)
    wall(c, 380, 312, 376, 26)
    castle(c, 568, 318, 0.86)
    for x, y in c.scatter(12, 0, 300, 400, 326) + c.scatter(12, 740, 300, WIDTH, 326):
        tree(c, x, y, c.between(0.3, 0.48), c.random.choice(("#58a850", "#78b448", "#3f9460")))
    wizard_tower(c, 790, 346, 0.86)
    airship(c, 980, 270, 0.8)
    portal(c, 330, 346, 0.82)
    for x, y, size, roof in ((450, 358, 0.55, RED_ROOF), (672, 360, 0.55, BLUE_ROOF), (70, 340, 0.55, BLUE_ROOF),
                             (1090, 352, 0.55, RED_ROOF), (690, 424, 0.78, RED_ROOF), (420, 436, 0.82, "#3c9c98")):
        house(c, x, y, size, roof)
    tree(c, 318, 446, 0.55, "#f0a0b8")
    tree(c, 790, 446, 0.58, "#e8a848")
    colosseum(c, 165, 436, 0.94)
    mine(c, 945, 428, 0.9)
    fountain(c, 568, 462, 0.9)
    pine(c, 1100, 466, 1.1)
    tree(c, 10, 470, 0.9)
    grass(c, 70, 572, "#74b854")
    flowers(c, 12, 572, 630)
    rock(c, 300, 610, 0.7)
    undergrowth(c, "#2f7444")
    shafts(c, 210, 20, "#fff6c8", 0.13)
    vignette(c, 0.35)


PICTURES = {"Backgrounds/login": login, "Backgrounds/page": page, "Backgrounds/town": town,
            "Icons/lihui/game_loading_1": loading}

PAINTS = [(PICTURES, WIDTH, HEIGHT)]
