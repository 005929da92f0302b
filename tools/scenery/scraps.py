"""The material pieces fed to one body position: a whetstone in that position's colour, with its emblem scratched on."""

from trinkets import whetstone
from wares import SIZE, WHITE, line

# By position: the stone's colour and the emblem's points, about (50, 12).
SCRAPS = {
    "hair_scrap": ("#c08a4e", [(42, 16), (50, 6), (58, 16)]),
    "top_scrap": ("#5aa872", [(43, 7), (57, 7), (57, 15), (50, 20), (43, 15), (43, 7)]),
    "low_scrap": ("#5e86c8", [(45, 5), (45, 19), (55, 19)]),
    "weapon_scrap": ("#c45a5a", [(43, 19), (57, 5)]),
}


def scrap(c, color, emblem):
    whetstone(c, color, 0)
    line(c, emblem, WHITE, 2.4)


ICONS = {f"Icons/equip/{name}": (lambda c, color=color, emblem=emblem: scrap(c, color, emblem))
         for name, (color, emblem) in SCRAPS.items()}

PAINTS = [(ICONS, SIZE, SIZE)]
