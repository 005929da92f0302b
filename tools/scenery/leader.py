"""The outlines of the main character's four empty body positions, pale as if pressed into the slot."""

from functools import partial

from pieces import Ink, box, mirrored, smooth

SIZE = 80
# The outline of a place with nothing in it: pale, as if pressed into the slot.
GHOST = "#c8c0e8"
GHOST_OPACITY = 0.42


def ghost(c, draw):
    i = Ink(c, 0)
    with i.at(SIZE / 2, SIZE / 2, 1):
        for points in draw():
            i.flat(points, GHOST, GHOST_OPACITY)


def helm():
    dome = mirrored([(0, -26), (14, -23), (22, -12), (24, 4), (22, 16)])
    visor = box(0, 6, 30, 8, 2)
    plume = smooth([(-4, -26), (2, -34), (12, -36), (6, -28)], 3)
    return [dome, visor, plume]


def tunic():
    body = mirrored([(0, -22), (10, -24), (26, -14), (30, 2), (20, 4), (18, -4), (18, 28)])
    return [body]


def boots():
    left = [(-22, -28), (-6, -28), (-6, 14), (4, 20), (4, 28), (-24, 28), (-24, 14)]
    right = [(x + 24, y) for x, y in left]
    return [left, right]


def blade():
    sword = [(0, -34), (6, -26), (6, 10), (-6, 10), (-6, -26)]
    guard = box(0, 13, 28, 6, 2)
    grip = box(0, 22, 7, 12, 2)
    pommel = box(0, 31, 10, 7, 3)
    return [sword, guard, grip, pommel]


ICONS = {
    "Icons/marks/slot_hair": partial(ghost, draw=helm),
    "Icons/marks/slot_top": partial(ghost, draw=tunic),
    "Icons/marks/slot_low": partial(ghost, draw=boots),
    "Icons/marks/slot_weapon": partial(ghost, draw=blade),
}
PAINTS = [(ICONS, SIZE, SIZE)]
