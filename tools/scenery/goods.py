"""The icons of things in the bag that are neither equipment nor gems nor runes: `ICONS`, by picture name.

Each thing has a picture of its own. The members of a family share a drawing and differ in colour and mark; the
families are drawn in provisions.py, trinkets.py and containers.py, with what wares.py provides."""

import containers
import provisions
import trinkets
from wares import SIZE

ICONS = {f"Icons/item/{name}": paint for family in (provisions, trinkets, containers)
         for name, paint in family.ICONS.items()}
ICONS |= {f"Icons/equip/{name}": paint for name, paint in (trinkets.RINGS | trinkets.WHETSTONES).items()}

PAINTS = [(ICONS, SIZE, SIZE)]
