"""Everything built by hand. Props stand on (x, y) and are lit from the upper left."""

from canvas import HEIGHT, WIDTH, arch, lit, mix, oval, pairs, polygon, shaded
from nature import rock, shadow

STONE = "#e6d8c4"
TIMBER = "#6a4434"
GOLD = "#f0c860"
BLUE_ROOF = "#4a62c4"
RED_ROOF = "#cc5844"


def rounded(color):
    """The paint of a round wall, to be laid across it."""
    return [color, lit(color, 0.35), color, shaded(color, 0.25), shaded(color, 0.5)]


def window(c, x, y, width=7, height=13):
    c.fill(arch(x, y + 1, width + 3, height + 3), "#4a3650")
    with c.shining():
        c.fill(arch(x, y, width, height), ["#ffe9a0", "#ffab48"])


def pennant(c, x, y, color="#e04848"):
    c.stroke(f"M{x} {y}v-20", TIMBER, 1.5)
    c.fill(f"M{x} {y - 20}q8-3 13 1t13 1q-7 7-14 5t-12 3Z", color)


def masonry(c, left, top, width, height, color, course=9):
    bricks = c.scatter(int(width * height / course ** 2 / 6), left, top, left + width - course * 1.4,
                       top + height - course)
    c.fill("".join(f"M{x:.0f} {y:.0f}h{course * 1.4:.0f}v{course * .6:.0f}h{-course * 1.4:.0f}Z" for x, y in bricks),
           shaded(color, 0.6), 0.16)


def wall(c, left, y, width, height, color=STONE):
    c.box(left, y - height, width, height, [color, shaded(color, 0.3)])
    c.fill("".join(f"M{x} {y - height + 1}v-8h9v8Z" for x in range(left, left + width - 8, 15)), lit(color, 0.2))
    c.box(left, y - height + 5, width, 3, shaded(color, 0.6), 0.25)
    masonry(c, left, y - height + 9, width, height - 9, color)


def turret(c, x, y, width, height, roof=BLUE_ROOF, color=STONE):
    top, eave = y - height, width * 0.68
    c.box(x - width / 2, top, width, height, rounded(color), across=True)
    masonry(c, x - width / 2, top, width, height, color, 6)
    c.box(x - width * 0.58, top, width * 1.16, 9, rounded(shaded(color, 0.12)), across=True)
    c.fill(f"M{x - eave} {top}Q{x - eave * .3} {top - width * .5} {x} {top - width * 1.5}"
           f"Q{x + eave * .3} {top - width * .5} {x + eave} {top}Q{x} {top + 7} {x - eave} {top}Z",
           rounded(roof), across=True)
    pennant(c, x, top - width * 1.45)
    for level in range(30, int(height) - 25, 42):
        window(c, x - 1, top + level, width * 0.18, width * 0.36)


def castle(c, x, y, size, roof=BLUE_ROOF, color=STONE):
    with c.at(x, y, size):
        with c.haze("#6a68b0", 0.22):
            for dx, width, height in ((-48, 28, 150), (52, 30, 168), (88, 22, 112), (-86, 22, 104)):
                turret(c, dx, 0, width, height, roof, color)
        turret(c, 0, 0, 44, 196, roof, color)
        c.fill("M-66-104L-52-132H52L66-104Z", [lit(roof, 0.15), shaded(roof, 0.3)])
        c.box(-60, -104, 120, 104, [shaded(color, 0.2), color, color])
        for dx in range(-44, 45, 22):
            window(c, dx, -76)
        wall(c, -120, 0, 240, 50, color)
        for dx, width, height in ((-124, 32, 78), (124, 32, 78), (-34, 22, 64), (34, 22, 64)):
            turret(c, dx, 2, width, height, roof, color)
        window(c, 0, 0, 26, 38)


def house(c, x, y, size, roof=RED_ROOF):
    with c.at(x, y, size):
        shadow(c, 20, 0, 68)
        c.fill("M14 0V-44H58V-3Z", "#bfa898")
        c.fill("M-40 0V-46L-13-80L14-46V0Z", ["#fff2d4", "#ead0a4"])
        c.stroke("M-39 0V-46H13V0M-39-26H13M-13-78V-46M-39-26L-26-46M13-26L0-46M57-4V-42", TIMBER, 2.6)
        c.box(28, -96, 11, 26, rounded("#a89088"), across=True)
        c.fill("M-13-86L38-82Q48-56 67-40L20-38Q0-58-13-86Z", [lit(roof, 0.18), shaded(roof, 0.22)])
        c.stroke("M-4-72L44-69M5-60L51-58M13-49L58-48", shaded(roof, 0.5), 1.2, 0.5)
        c.stroke("M-47-40Q-26-58-13-85Q0-58 20-39", shaded(roof, 0.35), 5)
        c.fill(arch(-22, 0, 14, 22), TIMBER)
        for wx, wy in ((1, -9), (28, -16), (45, -17), (-13, -51)):
            window(c, wx, wy, 7, 11)


def colosseum(c, x, y, size):
    sand = "#ecc890"
    with c.at(x, y, size):
        shadow(c, 14, 2, 128)
        c.fill("M-104-84V-8A104 22 0 0 0 104-8V-84Z", rounded(sand), across=True)
        c.fill(oval(0, -84, 104, 22), lit(sand, 0.5))
        c.fill(oval(0, -84, 92, 16), ["#7a5458", "#d8a070"])
        for base in (-48, -12):
            c.stroke(f"M-103 {base - 29}A104 22 0 0 0 103 {base - 29}", shaded(sand, 0.35), 2.5)
            for dx in (-94, -77, -54, -28, 0, 28, 54, 77, 94):
                curve = (1 - (dx / 104) ** 2) ** 0.5
                c.fill(arch(dx, base + 22 * curve, 16 * curve, 23), ["#4a3050", "#8a5858"])
        for dx, dy in ((-100, -86), (-52, -102), (0, -106), (52, -102), (100, -86)):
            pennant(c, dx, dy)
        for dx in (-41, 41):
            c.fill(f"M{dx - 6} -63h12v42l-6-7l-6 7Z", "#d04048")


def wizard_tower(c, x, y, size):
    with c.at(x, y, size):
        shadow(c, 10, 0, 60)
        turret(c, 30, -40, 18, 84, "#8a52cc", "#cfc8e8")
        turret(c, 0, -90, 36, 84, "#8a52cc", "#cfc8e8")
        c.fill("M-36 0L-26-96H26L36 0Q0 10-36 0Z", rounded("#cfc8e8"), across=True)
        masonry(c, -26, -90, 54, 88, "#cfc8e8", 7)
        c.box(-33, -102, 66, 10, rounded(GOLD), across=True)
        window(c, 0, 3, 18, 30)
        window(c, -1, -54, 9, 18)
        c.glow(0, -150, 80, "#b8e8ff", 0.4)
        with c.shining():
            c.stroke("M-20-138A50 11 0 1 0 20-138", "#c8f4ff", 2.2, 0.9)


def mine(c, x, y, size):
    with c.at(x, y, size):
        for dx, dy, bulk in ((-44, -6, 2.1), (48, -4, 1.9), (0, 0, 3.2)):
            rock(c, dx, dy, bulk, "#a8968e")
        c.fill(arch(-6, 10, 54, 62), ["#1c1430", "#4a2c30"])
        c.glow(-6, -8, 30, "#ffb048", 0.8)
        c.stroke("M-34 10L-31-50M22 10L19-50M-41-49H29", "#96643c", 8)
        c.stroke("M-16 8L-30 32M4 8L8 32M-21 15H7M-27 24H9", TIMBER, 2.5)
        c.fill(oval(46, 0, 9) + oval(58, -3, 10) + oval(68, 1, 8), ["#fff0a0", "#e8a020"])
        c.fill("M34 0H80L74 22H40Z", ["#8a6a58", "#54404a"])
        c.fill(oval(46, 24, 5.5) + oval(68, 24, 5.5), "#342a40")


def airship(c, x, y, size):
    with c.at(x, y, size):
        c.stroke("M-52-62L-34-22M-18-54L-14-22M18-54L14-22M52-62L34-22", TIMBER, 1.5)
        c.fill("M-66-86L-104-116L-96-86L-104-58Z", [RED_ROOF, shaded(RED_ROOF, 0.4)])
        for ry, color in ((40, "#f6e6c4"), (27, "#d85848"), (12, "#f6e6c4")):
            c.fill(oval(0, -86, 84, ry), [lit(color, 0.4), color, shaded(color, 0.3)])
        c.stroke("M-34-122Q-46-86-34-50M34-122Q46-86 34-50", "#b88838", 2)
        c.fill("M-52-34H-30V-25H40L64-34Q48 2 20 2H-28Q-48-4-52-34Z", ["#b07c48", "#5c3830"])
        c.stroke("M-49-20H52", GOLD, 2.5)
        for dx in (-20, 0, 20):
            window(c, dx, -7, 5, 7)


def portal(c, x, y, size, color="#62e0e0"):
    with c.at(x, y, size):
        shadow(c, 8, 8, 74)
        c.fill(oval(0, 6, 64, 13), "#8e88a8")
        c.fill(oval(0, 1, 56, 11), "#cfc8dc")
        c.fill(arch(0, 0, 92, 112), rounded("#b0a8c8"), across=True)
        c.stroke("M-46-30h14M-46-62h14M-34-97l10 10M34-97l-10 10M46-62h-14M46-30h-14", "#5c5480", 1.6)
        c.glow(0, -46, 96, color, 0.6)
        with c.shining():
            c.fill(arch(0, 0, 62, 96), [shaded(color, 0.55), color, "#f0ffff"])
            c.stroke("M0-46q8-2 6-10t-16-4t-6 22t26 8t12-30t-24-20", "#ffffff", 2.4, 0.75)
        c.fill("M0-122L9-108L0-94L-9-108Z", [lit(GOLD, 0.5), GOLD])


def fountain(c, x, y, size):
    with c.at(x, y, size):
        shadow(c, 8, 8, 72)
        c.fill("M-58-10V2A58 14 0 0 0 58 2V-10Z", rounded(STONE), across=True)
        c.fill(oval(0, -10, 58, 14), lit(STONE, 0.4))
        c.fill(oval(0, -10, 50, 10), ["#3c94d0", "#8fe0f0"])
        c.fill("M-9-9L-4-34Q-24-36-26-46H26Q24-36 4-34L9-9Z", rounded(STONE), across=True)
        c.stroke("M0-46V-72M0-64Q-24-84-36-14M0-64Q24-84 36-14M0-58Q-12-70-18-46M0-58Q12-70 18-46",
                 "#dff8ff", 2.6, 0.85)


def column(c, x, y, width, height, color, broken=False):
    top = y - height
    shadow(c, x + 8, y, width)
    crown = [(x - width / 2, top), (x - width * 0.1, top - 14), (x + width * 0.1, top + 4), (x + width / 2, top + 12)]
    c.fill(polygon([(x - width / 2, y), *(crown if broken else [crown[0], (x + width / 2, top)]), (x + width / 2, y)]),
           rounded(color), across=True)
    c.stroke("".join(f"M{x + width * share:.0f} {top + 18}V{y - 16}" for share in (-0.28, 0, 0.28)),
             shaded(color, 0.5), 2, 0.3)
    for level in [y - 14] if broken else [y - 14, top]:
        c.box(x - width * 0.66, level, width * 1.32, 14, rounded(lit(color, 0.1)), across=True)


def flame(c, x, y, size, color="#ff9a38"):
    c.glow(x, y - 16 * size, 120 * size, color, 0.6)
    with c.shining():
        for share, paint in ((1, color), (0.55, "#fff8d0")):
            with c.at(x, y, size * share):
                c.fill("M0 0Q-20-2-15-22Q-12-16-8-17Q-10-34 2-48Q2-32 12-26Q24-4 0 0Z", paint)


def brazier(c, x, y, size, color="#ff9a38"):
    flame(c, x, y - 52 * size, size, color)
    with c.at(x, y, size):
        shadow(c, 0, 0, 24)
        c.fill("M-16 0L-5-10V-38Q-22-42-24-56H24Q22-42 5-38V-10L16 0Z", rounded("#6a5460"), across=True)
        c.box(-25, -58, 50, 5, GOLD)


def banner(c, x, top, length, color):
    c.fill(f"M{x - 21} {top}h42v{length}l-21 18l-21-18Z", [shaded(color, 0.3), color])
    c.stroke(f"M{x - 16} {top}v{length - 3}l16 14l16-14V{top}M{x - 26} {top}h52", GOLD, 2)
    c.fill(f"M{x} {top + length * .4}l9 15l-9 15l-9-15Z", GOLD)


def flagstones(c, top, far, near):
    """A paved floor that runs from the bottom of the picture back to `top`."""
    rows = 9
    c.box(0, top, WIDTH, HEIGHT - top, shaded(mix(far, near, 0.5), 0.3))
    for row in range(rows):
        y0, y1 = (top + (HEIGHT - top) * (r / rows) ** 1.55 for r in (row, row + 1))
        w0, w1 = (62 + (y - top) * 0.3 for y in (y0, y1))
        for i in range(-11, 11):
            u = i + row % 2 / 2
            color = mix(far, near, min(1, max(0, row / rows + c.between(-0.16, 0.16))))
            corners = [(WIDTH / 2 + (u + du) * w, y) for du, w, y in
                       ((0.01, w0, y0 + 0.8), (0.99, w0, y0 + 0.8), (0.99, w1, y1 - 0.8), (0.01, w1, y1 - 0.8))]
            c.fill(polygon(corners), color)
            c.stroke("M" + pairs(corners[:2]), lit(color, 0.3), 1.2, 0.6)


def floor_seal(c, color, opacity=0.5):
    with c.shining():
        c.stroke(oval(568, 450, 330, 92) + oval(568, 450, 300, 82) + oval(568, 450, 130, 35), color, 2.5, opacity)
        c.stroke("M568 368L780 508L268 450L780 392L568 532L356 392L868 450L356 508Z", color, 1.5, opacity * 0.7)
