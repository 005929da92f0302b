"""The campaign's maps, seen from above. Stages stand evenly along a chapter's road."""

import math

from buildings import BLUE_ROOF, RED_ROOF, airship, castle, column, flame, house, mine, portal, wizard_tower
from canvas import HEIGHT, WIDTH, lit, oval, pairs, polygon, shaded, spline
from nature import cloud, crystals, flowers, motes, peak, pine, rock, toadstool, tree, vignette

ROADS = {
    # Through each of its stages, because the first lessons fix where those stand.
    1: [(158, 230), (256, 216), (340, 236), (438, 282), (364, 366), (288, 412), (300, 486), (402, 496), (492, 486),
        (552, 440), (578, 376), (618, 290), (704, 258), (764, 310), (754, 386), (794, 480), (888, 480), (940, 420),
        (954, 346), (980, 250)],
    2: [(140, 250), (300, 210), (350, 310), (220, 410), (300, 505), (490, 470), (540, 320), (660, 215), (770, 300),
        (740, 440), (880, 500), (1000, 400), (980, 270)],
    3: [(120, 490), (170, 350), (160, 230), (310, 205), (360, 340), (370, 480), (520, 505), (570, 370), (570, 230),
        (720, 215), (760, 360), (790, 490), (940, 490), (1000, 380), (970, 270)],
}


def stops(chapter, count):
    """Evenly spaced places on the road, from the picture's centre with y up, as `mapX` and `mapY` have them."""
    road = spline(ROADS[chapter], 60)
    walked = [0]
    for here, there in zip(road, road[1:]):
        walked.append(walked[-1] + math.dist(here, there))
    nearest = (min(range(len(road)), key=lambda i: abs(walked[i] - walked[-1] * stop / (count - 1)))
               for stop in range(count))
    return [(round(road[i][0] - WIDTH / 2), round(HEIGHT / 2 - road[i][1])) for i in nearest]


def blob(c, x, y, rx, ry, corners=9, roughness=0.2):
    reaches = [(i * math.tau / corners, 1 + c.between(-roughness, roughness)) for i in range(corners)]
    ring = [(x + math.cos(turn) * rx * reach, y + math.sin(turn) * ry * reach) for turn, reach in reaches]
    return spline(ring + ring[:3], 6)[6:6 * (corners + 1)]


def terrain(c, colors):
    c.box(0, 0, WIDTH, HEIGHT, colors)
    for color, opacity in ((lit(colors[0], 0.5), 0.25), (shaded(colors[-1], 0.3), 0.14)):
        c.fill("".join(polygon(blob(c, x, y, c.between(50, 140), c.between(18, 44)))
                       for x, y in c.scatter(16, 0, 0, WIDTH, HEIGHT)), color, opacity)
    c.stroke("".join(f"M{x:.0f} {y:.0f}l2 4l2-5l2 5l3-4" for x, y in c.scatter(120, 0, 0, WIDTH, HEIGHT)),
             shaded(colors[-1], 0.35), 1.2, 0.35)


def river(c, course, bank, water):
    points = spline(course)
    for color, width in ((bank, 50), (shaded(water, 0.25), 40), (water, 31), (lit(water, 0.3), 11)):
        c.stroke("M" + pairs(points), color, width)
    c.stroke("".join(f"M{x + c.between(-12, 4):.0f} {y:.0f}q4 3 9 0" for x, y in points[::2]), "#ffffff", 1.5, 0.6)
    return points


def road(c, chapter, color, water):
    points = spline(ROADS[chapter], 16)
    for paint, width, opacity in ((shaded(color, 0.5), 33, 0.35), (color, 26, 1), (lit(color, 0.5), 12, 0.6)):
        c.stroke("M" + pairs(points), paint, width, opacity)
    bridge = [point for point in points if any(math.dist(point, wet) < 34 for wet in water)]
    c.stroke("M" + pairs(bridge), "#5c3c30", 36)
    c.stroke("M" + pairs(bridge), "#c08c54", 28)
    for here, there in zip(bridge, bridge[1:]):
        dx, dy = ((b - a) * 14 / math.dist(here, there) for a, b in zip(here, there))
        c.stroke("M" + pairs([(here[0] - dy, here[1] + dx), (here[0] + dy, here[1] - dx)]), "#7c5434", 1.4)
    return points


def populate(c, keep_clear, landmarks, wild, count):
    """Draws the landmarks, and `wild` wherever there is room, from the back to the front."""
    def has_room(x, y):
        return (all(math.dist((x, y - 18), point) > 50 for point in keep_clear)
                and all(math.dist((x, y), (lx, ly - 10)) > 82 for _, lx, ly, *_ in landmarks))

    props = [(wild, x, y) for x, y in c.scatter(count, 0, 20, WIDTH, HEIGHT + 30) if has_room(x, y)]
    for draw, *arguments in sorted(props + landmarks, key=lambda prop: prop[2]):
        draw(c, *arguments)


def cloud_border(c, *colors):
    for x, y in ((30, 40), (1110, 50), (40, 660), (220, 684), (1100, 660), (930, 690)):
        cloud(c, x, y, 1.3, *colors, opacity=0.9)
    vignette(c, 0.45)


def greenwood(c):
    def wild(c, x, y):
        kind = c.random.random()
        if y < 110 and kind < 0.3:
            peak(c, x, y, 80, c.between(60, 90), "#94a0c0", "#9cc868", "#ffffff")
        elif kind < 0.62:
            tree(c, x, y, c.between(0.3, 0.46),
                 c.random.choice(("#4c9c48", "#68ac44", "#388c58", "#4c9c48", "#dca044")))
        elif kind < 0.9:
            pine(c, x, y, c.between(0.38, 0.58))
        else:
            c.random.choice((rock, toadstool))(c, x, y, 0.4)

    terrain(c, ["#b0d470", "#70b058"])
    flowers(c, 14, 240, 560)
    water = river(c, [(600, -20), (530, 120), (525, 260), (485, 390), (447, 490), (480, 660)], "#d8d098", "#58b4e8")
    landmarks = [(house, 90, 420, 0.55, RED_ROOF), (house, 175, 430, 0.48, BLUE_ROOF), (castle, 1000, 205, 0.5),
                 (mine, 120, 335, 0.55), (portal, 665, 420, 0.5)]
    populate(c, water + road(c, 1, "#ecd498", water), landmarks, wild, 330)
    cloud_border(c)


def dunes(c):
    def wild(c, x, y):
        kind = c.random.random()
        if y < 130 and kind < 0.55:
            peak(c, x, y, 84, c.between(54, 92), "#cc7c5c", "#f0cc8c")
        elif kind < 0.55:
            c.fill(f"M{x - 46:.0f} {y:.0f}q30-8 44-24q16 16 48 24Z", ["#fff0c0", "#fff0c000"], 0.8)
            c.fill(f"M{x - 2:.0f} {y - 24:.0f}q16 16 48 24h-40q6-10-8-24Z", ["#c07c58", "#c07c5820"], 0.7)
        elif kind < 0.76:
            rock(c, x, y, c.between(0.3, 0.7), "#c08c68")
        else:
            with c.at(x, y, c.between(0.7, 1)):
                for color, width in (("#3c7850", 9), ("#6cac64", 5)):
                    c.stroke("M0 0V-34M0-10H-11V-22M0-16H11V-28", color, width)

    def ruin(c, x, y):
        with c.at(x, y, 0.42):
            for dx, height, broken in ((-70, 130, False), (0, 80, True), (70, 116, True)):
                column(c, dx, 0, 34, height, "#f0dcb8", broken)

    terrain(c, ["#f6d898", "#dca064"])
    water = river(c, [(440, -20), (470, 150), (440, 290), (560, 420), (630, 540), (590, 660)], "#9cbc68", "#44c0c8")
    landmarks = [(house, 110, 205, 0.55, "#3c9c98"), (ruin, 350, 430), (ruin, 650, 350), (wizard_tower, 880, 420, 0.5),
                 (castle, 985, 230, 0.5, "#2ca0a0", "#f4d8a4")]
    populate(c, water + road(c, 2, "#c89060", water), landmarks, wild, 190)
    cloud_border(c, "#fff4e0", "#f0c8a8")


def frostmarch(c):
    def wild(c, x, y):
        kind = c.random.random()
        if (y < 150 and kind < 0.5) or kind < 0.06:
            peak(c, x, y, 76, c.between(66, 104), "#7884bc", "#d4e0f4", "#ffffff")
        elif kind < 0.82:
            pine(c, x, y, c.between(0.38, 0.6), "#346878", "#f4f8ff")
        elif kind < 0.9:
            crystals(c, x, y, 0.36, c.random.choice(("#70d0ff", "#c088ff")))
        else:
            rock(c, x, y, 0.5, "#98a4cc")

    def dread_keep(c, x, y):
        c.glow(x, y - 50, 190, "#7c38c8", 0.7)
        castle(c, x, y, 0.56, "#8c2848", "#60547c")
        for dx in (-44, 44):
            flame(c, x + dx, y + 12, 0.4, "#c070ff")

    terrain(c, ["#e8f0fc", "#a8bce8"])
    water = river(c, [(450, -20), (470, 140), (450, 290), (465, 410), (430, 540), (470, 660)], "#f8fcff", "#7cc8f0")
    landmarks = [(house, 230, 500, 0.52, BLUE_ROOF), (mine, 265, 340, 0.5), (portal, 665, 400, 0.5, "#b080ff"),
                 (dread_keep, 975, 232)]
    populate(c, water + road(c, 3, "#a8a0c0", water), landmarks, wild, 280)
    motes(c, 20, "#ffffff", 0)
    cloud_border(c)


def island(c, x, y, rx, ry, colors):
    shore = blob(c, x, y, rx, ry, 14, 0.12)
    foot = polygon((px, py + 18) for px, py in shore)
    c.stroke(foot, "#8ce0e8", 44, 0.3)
    c.stroke(foot, "#e8ffff", 10, 0.7)
    c.fill(foot, "#7c6068")
    c.fill(polygon(shore), colors)
    c.stroke(polygon(shore), lit(colors[0], 0.5), 3)


def world(c):
    c.box(0, 0, WIDTH, HEIGHT, ["#3868b8", "#3c9cc8"])
    c.stroke("".join(f"M{x:.0f} {y:.0f}q6 5 12 0q6 5 12 0" for x, y in c.scatter(90, 0, 0, WIDTH, HEIGHT)),
             "#c8f0ff", 1.5, 0.4)
    island(c, 880, 250, 180, 112, ["#f4f8ff", "#b0c4ec"])
    island(c, 240, 300, 180, 120, ["#b0d470", "#68ac54"])
    island(c, 590, 450, 180, 98, ["#f8dc9c", "#e0a868"])
    dots = spline([(260, 330), (400, 420), (590, 470), (770, 400), (880, 280)], 9)
    c.stroke("".join(oval(x, y, 1.5) for x, y in dots), "#fff6dc", 4)
    for x, y, height in ((800, 215, 100), (960, 220, 110), (880, 195, 120)):
        peak(c, x, y, 66, height, "#7884bc", "#e4ecfa", "#ffffff")
    for x, y in c.scatter(9, 750, 240, 820, 310) + c.scatter(9, 950, 240, 1010, 310):
        pine(c, x, y, 0.36, "#346878", "#f4f8ff")
    castle(c, 884, 268, 0.36, "#8c2848", "#60547c")
    for x, y in (c.scatter(14, 140, 220, 340, 250) + c.scatter(10, 100, 270, 170, 360)
                 + c.scatter(7, 320, 270, 380, 330)):
        tree(c, x, y, c.between(0.28, 0.38), c.random.choice(("#4c9c48", "#68ac44", "#388c58")))
    castle(c, 245, 305, 0.36)
    for x, y, height in ((500, 430, 62), (680, 425, 72)):
        peak(c, x, y, 56, height, "#cc7c5c", "#f0cc8c")
    castle(c, 590, 446, 0.36, "#2ca0a0", "#f4d8a4")
    for x, y in c.scatter(7, 480, 480, 700, 516):
        rock(c, x, y, 0.34, "#c08c68")
    airship(c, 560, 230, 0.55)
    cloud_border(c)


PICTURES = {"Textures/UI/ditu001": greenwood, "Textures/UI/ditu002": dunes, "Textures/UI/ditu003": frostmarch,
            "Backgrounds/world": world}

PAINTS = [(PICTURES, WIDTH, HEIGHT)]
