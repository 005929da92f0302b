"""The icons of things in the bag that are neither equipment nor gems nor runes: `ICONS`, by picture name.

Each thing has a picture of its own. The members of a family share a drawing and differ in colour and mark; the
families are drawn in provisions.py, trinkets.py and containers.py, in the units of the icon's square, and lie over
an item's rarity frame, which is their plate."""

from functools import partial

import containers
import provisions
import trinkets
from pieces import Ink

SIZE = 72


def item(c, draw):
    draw(Ink(c, 2.2))


ICONS = {f"Icons/item/{name}": partial(item, draw=draw) for family in (provisions, trinkets, containers)
         for name, draw in family.ICONS.items()}
ICONS |= {f"Icons/equip/{name}": partial(item, draw=draw)
          for name, draw in (trinkets.RINGS | trinkets.WHETSTONES | trinkets.SCRAPS).items()}

PAINTS = [(ICONS, SIZE, SIZE)]
