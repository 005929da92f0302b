"""The arena's marks: the tiers beyond the four of the league, and the badges of the award rows."""

from functools import partial

import things as t
from marks import crossed_swords
from pieces import GOLD
from stages import medal

SIZE = 80


def on(plate, draw, scale=0.9):
    return partial(medal, plate=plate, draw=draw, scale=scale, width=3)


# The tournament's tiers, from the last eight down to the first round.
ICONS = {
    "Icons/jjc/icon_8": on("purple", partial(t.star_, color="#e8c0ff")),
    "Icons/jjc/icon_9": on("teal", partial(t.shield, face="#3aa8a0")),
    "Icons/jjc/icon_10": on("grey", crossed_swords),
    "Icons/jjc/icon_11": on("indigo", partial(t.star_, color=GOLD)),
    "Icons/jjc/icon_12": on("purple", partial(t.crown, jewel="#8ae8ff")),
    "Icons/jjc/icon_13": on("gold", partial(t.crown, tall=1.2)),
}

# The badges of award rows: master, gold, silver and bronze.
BADGES = {
    "Sprites/dashi": on("red", t.crown, 0.8),
    "Sprites/huanjin": on("gold", t.trophy, 0.8),
    "Sprites/baiyin": on("grey", partial(t.shield, face="#c8d0e0"), 0.8),
    "Sprites/qingtong": on("purple", partial(t.shield, face="#c88a50"), 0.8),
}

PAINTS = [(ICONS, SIZE, SIZE), (BADGES, SIZE, SIZE)]
