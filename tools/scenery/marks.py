"""Small pictures that many screens show: marks on medallions, guild emblems, the trials' emblems. Drawn at 80; those
shown smaller are sized by their catalogue entries, and drawn with a bolder line."""

import math
from functools import partial

import things as t
from cards import winged_boot
from pieces import GOLD, GOLD_INK, OUTLINE, WHITE, Ink, arc, box, circle, curve, smooth, spikes
from skills import crossed, skill
from stages import column_temple, medal

SIZE = 80


def bare(c, draw, scale=1.1, width=3):
    i = Ink(c, width)
    with i.at(SIZE / 2, SIZE / 2, scale):
        draw(i)


def bold(draw, scale=1.15):
    return partial(bare, draw=draw, scale=scale, width=5)


def on(plate, draw, scale=0.9, width=3):
    return partial(medal, plate=plate, draw=draw, scale=scale, width=width)


crossed_swords = crossed(t.sword)


def flaming_sword(i):
    with i.at(0, -6, 0.9):
        t.flame(i)
    with i.at(0, 6, 0.9):
        t.sword(i)


def armoury(i):
    t.shield(i, face="#c84848")
    with i.at(0, 0, 0.6):
        crossed_swords(i)


def clover(i, leaf="#5ac860"):
    i.line(curve([(0, 4), (6, 18), (16, 28)]), "#3a9a40", 4)
    for turn in (0, 90, 180, 270):
        with i.at(14 * math.sin(math.radians(turn)), -14 * math.cos(math.radians(turn)), 0.55, turn):
            t.heart(i, color=leaf)


def hoard(i):
    with i.at(4, -4, 0.9):
        t.purse(i, cloth="#d8a040", coins=False)
    for x, y in ((-18, 22), (-4, 26), (16, 24), (-10, 16)):
        with i.at(x, y, 0.42):
            t.coin(i)


def quarry(i):
    with i.at(0, 10, 0.8):
        t.rock(i)
    with i.at(4, -8, 0.8, 10):
        t.pickaxe(i)


def rift(i):
    t.swirl(i, color="#c8a8ff")
    for x, y, draw in ((-16, -14, t.flame), (16, -14, t.snowflake), (0, 16, t.bolt)):
        with i.at(x, y, 0.4):
            draw(i)


def holy_temple(i):
    with i.at(0, -14, 0.7):
        t.sun(i)
    with i.at(0, 10, 0.8):
        column_temple(i)


def lion(i, mane="#d8843a", fur="#f4c060"):
    i.body(spikes(0, 0, 30, 22, 12), mane, light=0.4)
    i.body(circle(0, 2, 18), fur, gloss=True)
    for side in (-1, 1):
        i.flat(circle(side * 7, -2, 2.6, corners=10), OUTLINE)
    i.body([(-5, 6), (5, 6), (0, 11)], "#7a3a2a", shade=0, light=0, line=1.5)
    i.thread(curve([(-6, 14), (0, 12), (6, 14)]), OUTLINE, 1.8)


def eagle(i, feathers="#6a5a4a"):
    for flip in (False, True):
        with i.at(0, 4, 0.75, -20 if not flip else 20, flip):
            with i.at(-14, 0, 1):
                t.wing(i, color=feathers)
    i.body(smooth([(-8, 18), (-10, -8), (0, -22), (10, -8), (8, 18)], 4), WHITE, gloss=True)
    i.body([(2, -14), (12, -10), (2, -6)], GOLD, light=0, line=2)
    i.flat(circle(-1, -14, 2, corners=10), OUTLINE)


def sealed_mouth(i):
    t.face(i, skin="#f0c090", mood="calm")
    for turn in (-30, 30):
        with i.at(0, 12, 1, turn):
            i.body(box(0, 0, 30, 8, 2), "#f4ead8", light=0.2)


def target(i):
    for radius, color in ((26, "#f4ead8"), (19, "#e8483c"), (12, "#f4ead8"), (5, "#e8483c")):
        i.body(circle(0, 0, radius), color, light=0.3 if radius == 26 else 0, shade=0.2 if radius == 26 else 0,
               line=None if radius == 26 else 2)
    with i.at(8, -8, 0.7, 45):
        t.arrow_(i)


def portrait(i):
    i.body(box(0, 0, 44, 52, 4), GOLD, outline=GOLD_INK)
    i.body(box(0, 0, 32, 40, 2), "#9ad0f0", shade=0.2, light=0)
    with i.at(0, 2, 0.55):
        t.face(i, skin="#f0c090", mood="calm")


def magnifier(i):
    i.line([(8, 8), (24, 24)], "#8a5a3a", 8)
    i.body(circle(-4, -4, 18), "#b8bcd0")
    i.body(circle(-4, -4, 12), "#bfe8ff", shade=0.2, light=0.3)


def bonds(i):
    for side in (-1, 1):
        with i.at(side * 10, side * 4, 0.62, side * 12):
            t.heart(i, color="#ff6a8a" if side < 0 else "#ff9a5a")


def send_back(i):
    """A round arrow that turns back on itself, about the hero's star."""
    i.line(arc(0, 2, 20, 20, 84, 330), "#ffe0a0", 7)
    i.body([(28, -8), (10, -2), (14, -18)], "#ffe0a0", light=0.3)
    with i.at(0, 3, 0.45):
        t.star_(i)


def sublimation(i):
    with i.at(0, 2, 0.8):
        t.star_(i, color="#e0b8ff")
    with i.at(0, 0, 1):
        t.sparks(i, color="#fff4a0")


def scissors(i):
    """The forge's cutting game: two blades crossed at their pin, with their finger rings."""
    for side in (-1, 1):
        i.line([(side * 14, 16), (-side * 12, -22)], "#d8dce8", 7)
        i.body(circle(side * 15, 20, 8), "#c84848" if side < 0 else "#4a78d0")
        i.body(circle(side * 15, 20, 3.5), "#f4ead8", line=1.5)
    i.body(circle(0, -2, 3), GOLD)


def padlock(i, shut=True):
    """A re-rolled attribute's lock: shut, it is kept; open, it may change."""
    if shut:
        i.line(arc(-2, -6, 11, 12, 180, 360), "#b8bcd0", 6)
    else:
        i.line(arc(8, -8, 11, 12, 180, 360), "#b8bcd0", 6)
    i.body(box(-2, 8, 34, 26, 4), GOLD, outline=GOLD_INK)
    i.body(circle(-2, 6, 4), OUTLINE, line=None)
    i.body(box(-2, 12, 3, 8, 1), OUTLINE, line=None)


ICONS = {
    # The line-up.
    "Icons/marks/leader": on("red", t.crown, 0.85, 5),
    "Icons/marks/unavailable": on("grey", t.skull, 0.85, 4),
    "Icons/marks/plunder": bold(partial(t.purse, cloth="#a8784a")),
    "Icons/marks/occupy": bold(t.pickaxe),
    "Icons/marks/health": bold(t.heart),
    "Icons/marks/defence": bold(partial(t.shield, face="#4a78d0")),
    "Icons/marks/speed": bold(winged_boot),
    "Icons/marks/critical": bold(partial(t.burst, color="#ff8a3a")),
    # Fights and their results.
    "Icons/jjc/icon_4": on("red", t.crown),
    "Icons/jjc/icon_5": on("gold", t.trophy),
    "Icons/jjc/icon_6": on("blue", crossed_swords),
    "Icons/jjc/icon_7": on("green", partial(t.shield, face="#3a9a5a")),
    "Icons/marks/advice_heroes": on("gold", t.star_),
    "Icons/marks/advice_gear": on("blue", partial(t.shield, face="#4a78d0")),
    "Icons/marks/advice_skills": on("red", t.flame),
    "Icons/banner_trophy": partial(skill, plate="indigo", draw=t.trophy),
    "Icons/marks/dice": on("indigo", t.die),
    "Icons/marks/waves": bold(t.skull, 1.1),
    "Icons/marks/turns": bold(t.hourglass, 1.1),
    "Icons/marks/order": partial(bare, draw=target, scale=0.8),
    # The expedition.
    "Icons/marks/treasure": on("gold", t.compass),
    "Icons/marks/map_piece": bold(t.map_),
    "Icons/marks/fallen": bold(t.skull, 1.1),
    "Icons/marks/heroes": on("red", crossed_swords),
    # The tower's rooms and buttons.
    "Icons/tower/heal": on("green", partial(t.potion, liquid="#5ae07a"), 0.85, 4),
    "Icons/tower/rune": on("purple", partial(t.crystal, color="#d0a8ff"), 0.85, 4),
    "Icons/tower/hero": on("gold", partial(t.crown, jewel="#4ab0ff"), 0.85, 4),
    "Icons/tower/skill": on("blue", partial(t.book, cover="#8a5ad0"), 0.85, 4),
    "Icons/tower/revive": on("gold", t.wing, 0.85, 4),
    "Icons/tower/fight": on("red", crossed_swords, 0.85, 4),
    "Icons/tower/party": on("indigo", partial(t.shield, face="#3a8ad0")),
    "Icons/tower/cards": on("indigo", t.card),
    # The trials' emblems, on their banners.
    "Icons/trial/gold": partial(bare, draw=hoard),
    "Icons/trial/proving": partial(bare, draw=flaming_sword),
    "Icons/trial/charms": partial(bare, draw=clover),
    "Icons/trial/armoury": partial(bare, draw=armoury),
    "Icons/trial/gems": partial(bare, draw=partial(t.gem, color="#ff5a9a")),
    "Icons/trial/quarry": partial(bare, draw=quarry),
    "Icons/trial/gods": partial(bare, draw=holy_temple),
    "Icons/trial/rift": partial(bare, draw=rift),
    # The round buttons beside a hero's figure.
    "Icons/marks/hero_portrait": on("gold", portrait, 0.85),
    "Icons/marks/hero_details": on("indigo", magnifier, 0.85),
    "Icons/marks/hero_handbook": on("blue", partial(t.book, cover="#c8483c"), 0.85),
    "Icons/marks/hero_bonds": on("teal", bonds, 0.85),
    "Icons/marks/hero_send_back": on("red", send_back, 0.85),
    "Icons/marks/hero_sublimation": on("purple", sublimation, 0.85),
    # What a hero is for, shown small beside the name.
    "Icons/marks/guard": on("blue", partial(t.shield, face="#4a78d0"), 0.85, 5),
    "Icons/marks/striker": on("red", crossed_swords, 0.85, 5),
    "Icons/marks/helper": on("green", t.leaf, 0.85, 5),
    "Icons/marks/trickster": on("purple", t.mask, 0.85, 5),
    # The workshop's menu marks and the forge's and re-rolling's small marks.
    "Sprites/menu_alchemy": on("gold", t.coin, 0.75),
    "Sprites/menu_reroll": on("indigo", t.die, 0.7),
    "Sprites/tieding": on("red", t.hammer, 0.8, 5),
    "Sprites/jiandao": on("blue", scissors, 0.8, 5),
    "Sprites/suo01": bold(partial(padlock, shut=False), 1.2),
    "Sprites/suo02": bold(padlock, 1.2),
    "Sprites/forge_suit": on("gold", partial(t.shield, face="#4a78d0"), 0.8),
    "Sprites/forge_bonus": on("blue", t.star_, 0.8),
}
ICONS["Icons/marks/silenced"] = partial(bare, draw=sealed_mouth, scale=1.05)

# A guild's emblem, on its flag.
EMBLEMS = {"trident": t.trident, "lion": lion, "wolf": t.wolf, "eagle": eagle, "dragon": t.dragon, "moon": t.moon,
           "flame": t.flame, "crown": t.crown, "oak": t.oak, "star": t.star_}
ICONS |= {f"Icons/emblem/{name}": bold(draw, 1.05) for name, draw in EMBLEMS.items()}

PAINTS = [(ICONS, SIZE, SIZE)]
