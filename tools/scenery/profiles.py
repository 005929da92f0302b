"""The marks of a player's card and of the handbook: the weapon classes, and the heart that supports a comment."""

import math
from functools import partial

from canvas import lit, mix, oval, polygon, shaded

SIZE = 80
OUTLINE = "#140f2b"
GOLD = ["#fff3c4", "#f0c868", "#b57e30"]
STEEL = ["#ffffff", "#c9d3e8", "#7a86a8"]
WOOD = ["#d9a46a", "#8a5a2e"]

# The classes of the sample's weapons (their detailType): blade, staff and bow.
BLADE, STAFF, BOW = 2, 3, 7
CLASS_COLORS = {BLADE: "#d8504a", STAFF: "#5a78e8", BOW: "#4caa5a"}


def turned(points, degrees, centre=(40, 40)):
    turn = math.radians(degrees)
    cx, cy = centre
    return [(cx + (x - cx) * math.cos(turn) - (y - cy) * math.sin(turn),
             cy + (x - cx) * math.sin(turn) + (y - cy) * math.cos(turn)) for x, y in points]


def blade(c):
    parts = [(polygon(turned([(40, 10), (45, 20), (45, 50), (35, 50), (35, 20)], 45)), STEEL),
             (polygon(turned([(27, 50), (53, 50), (53, 56), (27, 56)], 45)), GOLD),
             (polygon(turned([(37, 56), (43, 56), (43, 67), (37, 67)], 45)), WOOD),
             (oval(*turned([(40, 70)], 45)[0], 4.5), GOLD)]
    for path, _ in parts:
        c.stroke(path, OUTLINE, 4)
    for path, paint in parts:
        c.fill(path, paint)
    c.stroke("M{:.1f} {:.1f}L{:.1f} {:.1f}".format(*turned([(40, 16)], 45)[0], *turned([(40, 48)], 45)[0]),
             "#ffffff", 1.5, 0.7)


def staff(c):
    shaft = polygon(turned([(38, 26), (42, 26), (43, 72), (37, 72)], 35))
    c.stroke(shaft, OUTLINE, 4)
    c.fill(shaft, WOOD)
    x, y = turned([(40, 20)], 35)[0]
    c.glow(x, y, 18, "#8fb8ff", 0.8)
    c.stroke(oval(x, y, 9), OUTLINE, 4)
    c.fill(oval(x, y, 9), ["#e8f0ff", "#7aa0ff", "#3a4ab8"])
    c.fill(oval(x - 3, y - 3, 2.6), "#ffffff")


def bow(c):
    limb = "M30 12Q66 40 30 68"
    c.stroke(limb, OUTLINE, 9)
    c.stroke(limb, WOOD[1], 6)
    c.stroke(limb, WOOD[0], 2.5)
    c.stroke("M30 12L30 68", "#f4ead0", 1.6)
    c.stroke("M18 40H62", OUTLINE, 5)
    c.stroke("M18 40H62", "#f4ead0", 2.4)
    head = polygon([(68, 40), (58, 34), (60, 40), (58, 46)])
    c.stroke(head, OUTLINE, 3)
    c.fill(head, STEEL)
    c.fill(polygon([(16, 34), (24, 40), (16, 46), (20, 40)]), "#e85050")


WEAPONS = {BLADE: blade, STAFF: staff, BOW: bow}


def class_mark(c, weapon_class):
    """A round medal in the class's colour."""
    color = CLASS_COLORS[weapon_class]
    c.fill(oval(40, 40, 37), GOLD)
    c.stroke(oval(40, 40, 37), "#4a2a0c", 2)
    c.fill(oval(40, 40, 32), [lit(color, 0.35), shaded(color, 0.55)])
    c.glow(34, 30, 22, "#ffffff", 0.25)
    WEAPONS[weapon_class](c)


def class_badge(c, weapon_class):
    """A shield in the class's colour, for beside a name."""
    color = CLASS_COLORS[weapon_class]
    shield = "M40 4L72 14V38Q72 62 40 77Q8 62 8 38V14Z"
    inner = "M40 11L65 19V38Q65 57 40 69Q15 57 15 38V19Z"
    c.fill(shield, GOLD)
    c.stroke(shield, "#4a2a0c", 2.5)
    c.fill(inner, [lit(color, 0.3), shaded(color, 0.6)])
    WEAPONS[weapon_class](c)


def heart(c):
    shape = "M40 70C22 56 8 44 8 28C8 16 17 9 27 9C33 9 37 12 40 17C43 12 47 9 53 9C63 9 72 16 72 28C72 44 58 56 40 70Z"
    c.glow(40, 40, 40, "#ff6a80", 0.35)
    c.stroke(shape, OUTLINE, 5)
    c.fill(shape, ["#ff9aa8", "#f0405a", mix("#f0405a", "#1a1745", 0.4)])
    c.fill("M22 20C26 15 32 16 34 20C29 20 25 23 23 28C20 26 20 23 22 20Z", "#ffffff", 0.8)


ICONS = {f"Sprites/wuqi{kind}": partial(class_mark, weapon_class=kind) for kind in WEAPONS}
ICONS |= {f"Sprites/youtouxiang00{kind}": partial(class_badge, weapon_class=kind) for kind in WEAPONS}
ICONS["Sprites/like"] = heart

PAINTS = [(ICONS, SIZE, SIZE)]
