"""The guild's own small pictures: the guild coin, which the guild shop takes, and the mark of a member's contribution."""

import things as t
from pieces import Ink
from stages import medal

SIZE = 80
SILVER_BLUE = "#8fb4e8"


def guild_coin(c):
    """A blue-silver coin struck with the guild's trident, another behind it."""
    i = Ink(c, 2.4)
    with i.at(SIZE / 2 + 12, SIZE / 2 + 12, 1.0):
        t.coin(i, color="#5a7cc0")
    with i.at(SIZE / 2 - 5, SIZE / 2 - 4, 1.45):
        t.coin(i, color=SILVER_BLUE)
    with i.at(SIZE / 2 - 5, SIZE / 2 - 4, 0.78):
        t.trident(i)


def contribution(c):
    """A star on a purple medal: what a member has given."""
    medal(c, plate="purple", draw=t.star_, scale=0.85, width=3)


def on(plate, draw, scale=0.85):
    return lambda c: medal(c, plate=plate, draw=draw, scale=scale, width=4)


def broken_shield(i):
    """A shield split by a spear: piercing another's block."""
    t.shield(i, face="#8a8aa8")
    with i.at(0, 0, 0.8, 45):
        t.spear(i)


def shield_with_star(i):
    """A shield that a critical blow glances off."""
    t.shield(i, face="#c84848")
    with i.at(0, -2, 0.45):
        t.star_(i)


# What each science raises, on the medallion of its kind.
SCIENCES = {"gongji": on("red", t.sword), "fangyu": on("blue", t.shield), "mingzhong": on("green", t.bow),
            "podang": on("purple", broken_shield), "kangbao": on("teal", shield_with_star),
            "shanduo": on("indigo", t.feather), "gedang": on("grey", t.buckler)}

PAINTS = [({"Icons/item/guild_coin": guild_coin, "Icons/guild/contribution": contribution,
            **{f"Icons/guild/{name}": draw for name, draw in SCIENCES.items()}}, SIZE, SIZE)]
