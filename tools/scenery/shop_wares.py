"""The shops' pictures: the point chests of the limited summon, the packs of the break-through shop by element, the
gift packs that are sold for money, and the banners of featured heroes."""

import math
from functools import partial

import things as t
from canvas import lit, mix, shaded, star
from pieces import GOLD, WHITE, Ink, box

SIZE = 80
CHEST_SIZE = 110
BANNER_WIDTH, BANNER_HEIGHT = 560, 300

# The chests of the three point levels: bronze, silver and gold.
CHEST_LOOKS = [("#9a6440", "#e0a060"), ("#5a6494", "#e4ecf8"), ("#8a3460", GOLD)]


def chest(c, wood, trim, is_open):
    """Closed, it glows with promise; open, it stands empty, its lid thrown back."""
    i = Ink(c, 3.5)
    if not is_open:
        c.glow(CHEST_SIZE / 2, CHEST_SIZE / 2, 52, lit(trim, 0.3), 0.55)
    with i.at(CHEST_SIZE / 2, CHEST_SIZE / 2 + 8, 1.5):
        if is_open:
            i.body(box(0, -22, 44, 12, 3), lit(wood, 0.15), gloss=True)
            i.body(box(0, -22, 6, 12, 1), trim, light=0.4, shade=0)
            i.body(box(0, 10, 48, 26, 3), wood)
            i.flat(box(0, -1, 42, 6, 2), shaded(wood, 0.55))
            for x in (-16, 16):
                i.body(box(x, 10, 6, 26), trim, light=0.4, shade=0)
        else:
            t.chest(i, wood=wood, trim=trim)
            i.sparkle(18, -20, 6, WHITE, 0.9)
            i.sparkle(-20, -14, 4, WHITE, 0.7)


CHESTS = {f"Sprites/box0{2 * level + 1 + is_open}": partial(chest, wood=wood, trim=trim, is_open=bool(is_open))
          for level, (wood, trim) in enumerate(CHEST_LOOKS) for is_open in (0, 1)}


# A pack for each element, in the order of the break-through shop's pictures: ice, fire, thunder, holy, chaos, and
# physical for the cell's own picture.
PACKS = {
    "01": ("blue", "#4a8ad8", t.snowflake),
    "02": ("red", "#e04a3a", t.flame),
    "03": ("gold", "#8a5ad0", t.bolt),
    "04": ("teal", "#f0d060", t.sun),
    "05": ("purple", "#5a3a8a", t.dark_moon),
    "06": ("grey", "#7a8aa8", partial(t.sword, length=0.8)),
}


def pack(c, plate, paper, mark):
    c.picture(f"Sprites/medallion_{plate}", SIZE / 2, SIZE / 2)
    i = Ink(c, 3)
    with i.at(SIZE / 2, SIZE / 2 + 4, 0.95):
        t.gift(i, paper=paper, ribbon=GOLD)
        with i.at(-12, 12, 0.42):
            mark(i)


PACK_ICONS = {f"Icons/item/ls_tubiao_{number}": partial(pack, plate=plate, paper=paper, mark=mark)
              for number, (plate, paper, mark) in PACKS.items()}


GIFT_SIZE = 120


def diamonds(i):
    for x, y, scale in ((-12, 8, 0.7), (12, 8, 0.7), (0, -6, 0.9)):
        with i.at(x, y, scale):
            t.gem(i)


def supplies(i):
    with i.at(-10, 4, 0.9):
        t.potion(i, "#e89a38")
    with i.at(14, 10, 0.6):
        t.coin(i)


def coin_heap(i):
    for x, y in ((-14, 10), (14, 10), (0, -6)):
        with i.at(x, y, 0.7):
            t.coin(i)


def hoard(i):
    t.chest(i, wood="#8a3460", trim=GOLD)
    with i.at(0, -24, 0.5):
        t.crown(i)


# By pack: the plate, and what lies in it.
GIFTS = {
    "01": ("blue", diamonds),
    "02": ("gold", supplies),
    "03": ("purple", lambda i: t.chest(i, wood="#6a4a9a", trim="#e4ecf8")),
    "04": ("red", lambda i: t.chest(i, wood="#8a3a3a", trim="#b060f0")),
    "05": ("green", lambda i: t.chest(i, wood="#3e4cae", trim=GOLD)),
    "06": ("teal", lambda i: t.compass(i)),
    "07": ("gold", hoard),
    "08": ("red", lambda i: t.sword(i)),
    "09": ("blue", lambda i: t.shield(i)),
    "10": ("purple", lambda i: t.crystal(i)),
    "11": ("indigo", lambda i: t.scroll(i)),
    "12": ("gold", lambda i: t.trophy(i)),
}


def gift_pack(c, plate, contents):
    c.picture(f"Sprites/medallion_{plate}", GIFT_SIZE / 2, GIFT_SIZE / 2, width=GIFT_SIZE)
    i = Ink(c, 3.5)
    with i.at(GIFT_SIZE / 2, GIFT_SIZE / 2 + 2, 1.35):
        contents(i)
        i.sparkle(20, -18, 5, WHITE, 0.85)


GIFT_ICONS = {f"Icons/diamond/libao_{number}": partial(gift_pack, plate=plate, contents=contents)
              for number, (plate, contents) in GIFTS.items()}


def banner(c, hero, sky_colors, light, mark):
    """A featured hero in a burst of light, over the colours of their element."""
    w, h = BANNER_WIDTH, BANNER_HEIGHT
    c.box(0, 0, w, h, sky_colors)
    for k in range(14):
        turn = math.radians(k * 360 / 14 + 6)
        x, y = 360 + 700 * math.cos(turn), 150 + 700 * math.sin(turn)
        x2, y2 = 360 + 700 * math.cos(turn + 0.12), 150 + 700 * math.sin(turn + 0.12)
        c.fill(f"M360 150L{x:.1f} {y:.1f}L{x2:.1f} {y2:.1f}Z", light, 0.16)
    c.glow(360, 150, 190, light, 0.8)
    for x, y in c.scatter(26, 10, 10, w - 10, h - 10):
        c.fill(star(x, y, c.between(2, 5), 0.8), WHITE, c.between(0.3, 0.9))
    i = Ink(c, 4)
    for x, y, scale in ((90, 70, 1.3), (180, 230, 0.9), (40, 220, 0.7)):
        with i.at(x, y, scale, c.between(-20, 20)):
            mark(i)
    c.box(0, h - 70, w, 70, [mix(sky_colors[-1], "#000000", 0.2) + "00", mix(sky_colors[-1], "#000000", 0.5)])
    c.picture(f"Icons/Figure/{hero}", 370, 140, width=330, height=330)
    c.box(0, 0, w, 6, GOLD)
    c.box(0, h - 6, w, 6, GOLD)


BANNERS = {
    "Textures/UI/huodongtu": partial(banner, hero="kaida", sky_colors=["#1c1448", "#3a3a9a", "#6a5ad8"],
                                     light="#ffe86a", mark=t.bolt),
    "Textures/UI/huodongtu02": partial(banner, hero="celeste", sky_colors=["#1c2a58", "#4a6ab8", "#f0c890"],
                                       light="#fff4c0", mark=t.wing),
    "Textures/UI/huodongtu03": partial(banner, hero="aldric", sky_colors=["#3a1430", "#8a2a3a", "#e88a4a"],
                                       light="#ffd890", mark=t.crown),
}

def summon_mark(c):
    """The town's button of the limited summon: a summoning scroll under a star."""
    c.picture("Sprites/medallion_purple", SIZE / 2, SIZE / 2)
    i = Ink(c, 4)
    with i.at(SIZE / 2 - 2, SIZE / 2 + 8, 0.75, -12):
        t.scroll(i)
    with i.at(SIZE / 2 + 12, SIZE / 2 - 14, 0.55):
        t.star_(i)
    i.sparkle(SIZE / 2 - 20, SIZE / 2 - 16, 5, WHITE)


ICONS = {"Sprites/menu_limitedSummon": summon_mark} | PACK_ICONS

PAINTS = [(ICONS, SIZE, SIZE), (CHESTS, CHEST_SIZE, CHEST_SIZE), (GIFT_ICONS, GIFT_SIZE, GIFT_SIZE),
          (BANNERS, BANNER_WIDTH, BANNER_HEIGHT)]
