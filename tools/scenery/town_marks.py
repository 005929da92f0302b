"""The town's buttons and the marks of the screens they open: one family of things on medallions, drawn at 80 with the
bold line of a button shown at 52 to 116. The VIP ranks are the crown with its rank in the corner, in their catalogues."""

from functools import partial

import things as t
from canvas import lit
from marks import crossed_swords, hoard, quarry, rift
from skills import crossed
from pieces import GOLD, GOLD_INK, WHITE, Ink, arc, box, circle, smooth
from stages import column_temple, crystal_ball, medal

SIZE = 80


def on(plate, draw, scale=0.8, width=4):
    return partial(medal, plate=plate, draw=draw, scale=scale, width=width)


def envelope(i, paper="#f4ead8", seal="#e8483c"):
    i.body(box(0, 2, 52, 36, 3), paper, gloss=True)
    i.thread([(-24, -14), (0, 6), (24, -14)], "#8a84a8", 2.4)
    i.thread([(-24, 18), (-6, 2)], "#c8c0d8", 1.8)
    i.thread([(24, 18), (6, 2)], "#c8c0d8", 1.8)
    i.body(circle(0, 6, 6, corners=18), seal, light=0.3)


def satchel(i, leather="#b07a4a", strap="#7a4a36"):
    i.line(arc(0, -6, 16, 18, 180, 360), strap, 5)
    i.body(smooth([(-24, -8), (24, -8), (26, 24), (-26, 24)], 3), leather, gloss=True)
    i.body(smooth([(-24, -8), (24, -8), (20, 8), (-20, 8)], 2), lit(leather, 0.15))
    i.body(box(0, 8, 10, 10, 2), GOLD, outline=GOLD_INK, light=0.4)


def speech(i, color="#f4f0ff"):
    i.body(smooth([(-26, -18), (26, -18), (26, 12), (-4, 12), (-16, 24), (-12, 12), (-26, 12)], 2), color, gloss=True)
    for x in (-12, 0, 12):
        i.spot(x, -3, 3.4, "#5a4a8a")


def wheel(i, rim=GOLD, wedges=("#e8483c", "#f4ead8", "#4a78d0", "#f4ead8", "#5ac860", "#f4ead8")):
    i.body(circle(0, 0, 27), rim, outline=GOLD_INK)
    for k, color in enumerate(wedges):
        first = k * 60 - 90
        points = [(0, 0)] + arc(0, 0, 21, 21, first, first + 60, 8)
        i.body(points, color, shade=0.15, light=0, line=2)
    i.body(circle(0, 0, 5, corners=16), rim, outline=GOLD_INK, light=0.3)
    i.body([(-5, -30), (5, -30), (0, -20)], "#e8483c", light=0, line=2)


def fanned_cards(i):
    for turn, sign in ((-22, "#4a78d0"), (0, "#5ac860"), (22, "#d04848")):
        with i.at(0, 6, 0.78, turn):
            with i.at(0, -8, 1):
                t.card(i, sign=sign)


def friends(i):
    with i.at(-11, 2, 0.6):
        t.face(i, skin="#f0c090", mood="calm")
    with i.at(11, 6, 0.6):
        t.face(i, skin="#c89070", mood="calm")
    with i.at(0, -22, 0.38):
        t.heart(i)


def leader(i, crown_gold=GOLD, jewel=t.RED):
    with i.at(0, 8, 0.78):
        t.face(i, skin="#f0c090", mood="calm")
    with i.at(0, -18, 0.55):
        t.crown(i, gold=crown_gold, jewel=jewel)


def heroine(i):
    with i.at(0, 8, 0.78):
        t.face(i, skin="#f6c8a0", mood="calm")
    with i.at(0, -18, 0.5):
        t.crown(i, jewel="#4ab0ff", tall=0.7)
    with i.at(16, -6, 0.32):
        t.blossom(i)


def arena(i):
    """Two spears crossed behind a round shield."""
    crossed(t.spear, spread=34, scale=1.0)(i)
    with i.at(0, 6, 0.55):
        t.buckler(i, face="#e84848", rim=GOLD)


def armoury(i):
    t.shield(i, face="#4a78d0")
    with i.at(0, 0, 0.6):
        crossed_swords(i)


def quest(i):
    with i.at(-2, 2, 0.9, -8):
        t.scroll(i)
    with i.at(14, -8, 0.7, 30):
        t.feather(i)


def workshop(i):
    with i.at(8, 6, 0.62):
        t.gear(i)
    with i.at(-6, -2, 0.8, -30):
        t.hammer(i)


def temple(i):
    with i.at(0, 6, 0.8):
        column_temple(i)
    with i.at(0, -22, 0.4):
        t.star_(i, color="#e0b8ff")


def festival(i):
    with i.at(-10, 2, 0.7):
        t.paper_lantern(i)
    with i.at(14, 6, 0.5):
        t.paper_lantern(i, paper="#ffb040")
    i.sparkle(16, -20, 6, WHITE)


def limited_events(i):
    """The timed events together: a bright star and the sand that runs out."""
    with i.at(-4, -2, 1.0):
        t.star_(i, color="#ffd84a")
    with i.at(16, 14, 0.5):
        t.hourglass(i)
    i.sparkle(-20, -20, 6, WHITE)


def first_recharge(i):
    with i.at(0, 2, 1.05):
        t.gem(i, color="#ff6aa8")
    i.sparkle(-18, -18, 6, WHITE)


def timed_gift(i):
    with i.at(-4, 4, 0.8):
        t.gift(i, paper="#4a78d0", ribbon="#ffd84a")
    with i.at(16, -14, 0.45):
        t.hourglass(i)


def seven_days(i):
    with i.at(0, 0, 1.0):
        t.star_(i, color="#ffd84a")
    for x, y in ((-22, -18), (22, 16)):
        i.sparkle(x, y, 5, WHITE)


def limit_shop(i):
    with i.at(-2, 4, 0.9):
        t.purse(i, cloth="#5ab860", coins=False)
    with i.at(16, -14, 0.45):
        t.hourglass(i)


def hero_awards(i):
    t.shield(i, face="#8a5ad0")
    with i.at(0, -2, 0.55):
        t.star_(i)


def monthly_card(i):
    with i.at(-4, 4, 0.85, -10):
        t.card(i, sign="#8a5ad0")
    with i.at(12, -12, 0.6):
        t.moon(i)


def level_gift(i):
    with i.at(0, 8, 0.75):
        t.gift(i, paper="#3ab8a8")
    i.line([(0, -14), (0, -30)], "#8fe868", 5)
    i.body([(-9, -24), (9, -24), (0, -34)], "#8fe868", light=0.3, line=2.5)


def fund(i):
    with i.at(0, 14, 0.7):
        t.coin(i)
    with i.at(0, -10, 0.8):
        t.leaf(i)


def welfare(i):
    with i.at(0, 2, 0.95):
        t.heart(i, color="#ff6a8a")
    with i.at(0, 2, 0.9):
        t.sparks(i, color="#fff4a0")


def lantern_hunt(i):
    with i.at(0, 0, 1.0):
        t.lantern(i)


def treasure_map(i):
    with i.at(0, 0, 1.0):
        t.map_(i)


def hot_ribbon(c):
    """A recommended recharge tier's ribbon: a flame on the red band."""
    c.picture("Sprites/ribbon", RIBBON_WIDTH / 2, RIBBON_HEIGHT / 2, RIBBON_WIDTH, RIBBON_HEIGHT)
    i = Ink(c, 3)
    with i.at(RIBBON_WIDTH / 2, RIBBON_HEIGHT / 2, 0.5):
        t.flame(i)


def arena_switch(c, plate, draw, chosen):
    """The arena's switch between its two halves at the top right: the half in view is lit, the other is grey."""
    medal(c, plate if chosen else "grey", draw, scale=0.8 if chosen else 0.7, width=4)


def sky_mark(i):
    """A tower on a cloud: the arena above the clouds."""
    with i.at(0, -8, 0.7):
        t.tower(i, roof="#4a78d0")
    with i.at(0, 16, 0.8):
        t.cloud(i)


def invitation(i):
    envelope(i, seal="#ff6a8a")
    with i.at(0, 6, 0.28):
        t.heart(i, color="#ff5a78")


def shard_share(i):
    for x, y, turn in ((-10, -6, -18), (10, 8, 22)):
        with i.at(x, y, 0.55, turn):
            t.crystal(i, color="#d0a8ff")
    with i.at(10, -16, 0.35):
        t.heart(i)


def tower_climb(i):
    with i.at(0, 2, 0.95):
        t.tower(i)


def pathfinder(i):
    with i.at(0, 0, 1.0):
        t.compass(i)


def pickaxe_mark(i):
    with i.at(0, 0, 1.05, 10):
        t.pickaxe(i)


def dagger_mark(i):
    with i.at(0, 0, 1.1, 35):
        t.dagger(i)


ICONS = {
    # Along the town's foot.
    "Sprites/menu_friends": on("teal", friends),
    "Sprites/menu_role": on("blue", leader),
    "Sprites/juese02": on("blue", heroine),
    "Sprites/menu_heroes": on("red", armoury),
    "Sprites/menu_bag": on("gold", satchel, 0.85),
    "Sprites/menu_tasks": on("green", quest),
    "Sprites/menu_guild": on("blue", partial(t.banner, cloth="#4a78d0", emblem=t.star_), 0.85),
    "Sprites/menu_summon": on("purple", crystal_ball, 0.9),
    "Sprites/menu_workshop": on("teal", workshop),
    "Sprites/menu_temple": on("purple", temple),
    "Sprites/menu_runes": on("indigo", partial(t.cut_stone, color="#8ae8ff"), 0.85),
    "Sprites/menu_events": on("purple", festival),
    "Sprites/menu_festival": on("red", limited_events),
    # The ways out of town.
    "Sprites/menu_campaign": on("red", crossed_swords, 0.85),
    "Sprites/menu_trials": on("indigo", rift, 0.85),
    "Sprites/menu_arena": on("red", arena, 0.85),
    "Sprites/menu_tower": on("purple", tower_climb),
    "Sprites/menu_expedition": on("blue", pathfinder),
    "Sprites/menu_mine": on("gold", quarry, 0.85),
    # The header.
    "Sprites/menu_clock": on("indigo", t.hourglass, 0.85),
    "Sprites/menu_mail": on("indigo", envelope, 0.85),
    "Sprites/menu_settings": on("indigo", t.gear, 0.9),
    # The side rail and the events.
    "Sprites/menu_shop": on("teal", partial(t.potion, liquid="#8fe868"), 0.85),
    "Sprites/menu_rank": on("indigo", partial(t.cup_of, color=GOLD), 0.85),
    "Sprites/menu_chest": on("purple", partial(t.chest, trim=GOLD), 0.85),
    "Sprites/menu_chat": on("teal", speech, 0.85),
    "Sprites/menu_gifts": on("green", t.gift, 0.85),
    "Sprites/menu_firstRecharge": on("red", first_recharge),
    "Sprites/menu_limitedGift": on("indigo", timed_gift),
    "Sprites/menu_sevenDays": on("purple", seven_days),
    "Sprites/menu_like": on("blue", t.heart, 0.9),
    "Sprites/menu_limitShop": on("green", limit_shop),
    "Sprites/menu_heroAwards": on("blue", hero_awards, 0.85),
    "Sprites/menu_monthlyCard": on("indigo", monthly_card),
    "Sprites/menu_levelAwards": on("teal", level_gift),
    "Sprites/menu_rechargeAwards": on("red", hoard, 0.85),
    "Sprites/menu_fund": on("gold", fund),
    "Sprites/menu_wheel": on("blue", wheel, 0.9),
    "Sprites/menu_cards": on("green", fanned_cards),
    "Sprites/menu_treasure": on("gold", treasure_map, 0.85),
    "Sprites/menu_treasure2": on("blue", lantern_hunt, 0.85),
    "Sprites/menu_welfare": on("teal", welfare),
    "Sprites/menu_vip": on("red", partial(t.crown, jewel="#4ab0ff"), 0.9),
    # The marks of the screens that the town opens.
    "Sprites/challenge_1": on("red", crossed_swords, 0.85),
    "Sprites/challenge_2": on("gold", t.trophy, 0.85),
    "Sprites/challenge_3": on("blue", partial(t.shield, face="#4a78d0"), 0.85),
    "Sprites/challenge_4": on("purple", temple),
    "Sprites/challenge_5": on("teal", pathfinder),
    "Sprites/friends_share": on("purple", shard_share),
    "Sprites/friends_invite": on("gold", invitation, 0.85),
    "Sprites/map/commissions": on("indigo", quest),
    "Sprites/vip_none": on("grey", partial(t.crown, gold="#c8c4d8", jewel="#9a94b0"), 0.9),
    "Sprites/fight08": on("teal", pickaxe_mark),
    "Sprites/fight09": on("red", dagger_mark),
    # The arena's switch: the ranking arena and the sky arena, each in view (lit) or not.
    "Sprites/jjc_anniu_01": partial(arena_switch, plate="red", draw=arena, chosen=False),
    "Sprites/jjc_anniu_02": partial(arena_switch, plate="red", draw=arena, chosen=True),
    "Sprites/jjc_anniu_03": partial(arena_switch, plate="blue", draw=sky_mark, chosen=False),
    "Sprites/jjc_anniu_04": partial(arena_switch, plate="blue", draw=sky_mark, chosen=True),
}

RIBBON_WIDTH, RIBBON_HEIGHT = 110, 32

PAINTS = [(ICONS, SIZE, SIZE), ({"Sprites/duihuan_11": hot_ribbon}, RIBBON_WIDTH, RIBBON_HEIGHT)]
