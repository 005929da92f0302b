"""What the shops sell: the mystery, equipment and lucky shops that the server stocks for each player from weighted
goods, one of each position; the diamond shop's fixed goods; the heroes' break-through offers; and the limited summon
of a featured hero."""

from authoring import EQUIPMENT, GEM, ITEM, RUNE, T, award, constant, table
from crafting import BOOK_ESSENCE
from equipment import BLADE, BOW, CLASSES, HAT, LOW, RINGS, STAFF, TOP, WEAPON, WHETSTONES, piece_id
from items import (CHARM_BOX, CHARMS, CORES, DIAMONDS, GEM_POUCH, GOLD, MAP_SCRAP, MATERIAL, MOTES, PURSE, ROAST,
                   RUNE_URN, SKILL_BOOK, SOUL_SHARD, SUMMON_SCROLL, TONICS, item)

# The first part of a price: what pays. A token price names the item in its third part.
BY_DIAMONDS, BY_GOLD, BY_TOKEN = 1, 2, 3

SEAL = item(89, "item/merchant_seal", 4, T("Merchant's Seal", "商会印章", "商會印章"),
            T("The lucky shop takes these in place of diamonds.", "幸运商店收取它代替钻石。", "幸運商店收取它代替鑽石。"),
            page=MATERIAL)


def diamonds(amount):
    return f"{BY_DIAMONDS}_{amount}"


def gold(amount):
    return f"{BY_GOLD}_{amount}"


def seals(amount):
    return f"{BY_TOKEN}_{amount}_{SEAL}"


def book_essence(amount):
    return f"{BY_TOKEN}_{amount}_{BOOK_ESSENCE}"


def goods(shop, pos, weight, changeID, count, price, type=ITEM, saleOff=0, level=0, stars=0):
    """One of the goods that may stand at a position of the shelf. `level` is that of a piece or a gem, `stars` a rune's."""
    rows = table(shop)
    return rows.add(len(rows) + 1, pos=pos, weight=weight, type=type, changeID=changeID, count=count, price=price,
                    saleOff=saleOff, level=level, lv=stars, str="")


TONIC_IDS = list(TONICS)
COMMON_HEROES = range(1001, 1009)
FINE_HEROES = [2001, 2003, 2004, 2005, 2006, 2007, 2009]
GREAT_HEROES = [3002, 3003, 3004, 3005, 3006, 3007, 3008, 3013, 3014]

# The mystery shop: eight positions, refreshed every "mysteryShopCD" seconds or for diamonds.
for hero in COMMON_HEROES:
    goods("config_mystery_shop", 1, 10, hero, 5, gold(12000))
for hero in FINE_HEROES:
    goods("config_mystery_shop", 2, 10, hero, 3, diamonds(90), saleOff=8 if hero % 2 else 0)
for tonic, price in zip(TONIC_IDS, (3000, 9000, 30000)):
    goods("config_mystery_shop", 3, 10, tonic, 5, gold(price))
for charm in CHARMS[0] + CHARMS[1]:
    goods("config_mystery_shop", 4, 10, charm, 3, gold(6000))
for gem in range(1, 7):
    goods("config_mystery_shop", 5, 10, gem, 1, gold(20000), type=GEM, level=2)
for rune in range(1, 13):
    goods("config_mystery_shop", 6, 10, rune, 1, diamonds(60), type=RUNE, stars=3)
for mote in MOTES:
    goods("config_mystery_shop", 7, 10, mote, 5, gold(15000))
goods("config_mystery_shop", 8, 20, SUMMON_SCROLL, 1, diamonds(120), saleOff=9)
goods("config_mystery_shop", 8, 20, SKILL_BOOK, 2, gold(25000))
goods("config_mystery_shop", 8, 10, SOUL_SHARD, 5, diamonds(50))

# The equipment shop: eight positions of pieces, rings and whetstones.
for position, slot in enumerate((HAT, TOP, LOW, WEAPON), start=1):
    for weapon_class in CLASSES:
        goods("config_equip_shop", position, 10, piece_id(slot, weapon_class, 0), 1, gold(8000), type=EQUIPMENT)
        goods("config_equip_shop", position + 4, 6, piece_id(slot, weapon_class, 1), 1, diamonds(150), type=EQUIPMENT,
              saleOff=8)
goods("config_equip_shop", 4, 4, RINGS[1], 1, diamonds(100), type=EQUIPMENT)
goods("config_equip_shop", 8, 10, WHETSTONES[1], 3, gold(20000), type=EQUIPMENT)

# The lucky shop: six positions of rarer goods at a discount, open for a while now and then.
for hero in GREAT_HEROES:
    goods("config_lucky_shop", 1, 10, hero, 5, diamonds(300), saleOff=7)
for core in CORES:
    goods("config_lucky_shop", 2, 10, core, 3, diamonds(120), saleOff=8)
for gem in range(1, 7):
    goods("config_lucky_shop", 3, 10, gem, 1, diamonds(200), type=GEM, level=4, saleOff=8)
for rune in range(1, 13):
    goods("config_lucky_shop", 4, 10, rune, 1, seals(20), type=RUNE, stars=4)
for weapon_class in CLASSES:
    goods("config_lucky_shop", 5, 10, piece_id(WEAPON, weapon_class, 2), 1, diamonds(600), type=EQUIPMENT, saleOff=6)
goods("config_lucky_shop", 6, 10, SUMMON_SCROLL, 5, seals(40))
goods("config_lucky_shop", 6, 10, DIAMONDS, 200, book_essence(20))
goods("config_lucky_shop", 6, 10, CHARM_BOX, 5, gold(50000))

# The diamond shop: the same goods always, bought by the row's id.
for changeID, count, price, type in [
    (SUMMON_SCROLL, 1, diamonds(150), ITEM),
    (ROAST, 1, diamonds(50), ITEM),
    (PURSE, 5, diamonds(100), ITEM),
    (GEM_POUCH, 1, diamonds(80), ITEM),
    (RUNE_URN, 1, diamonds(80), ITEM),
    (CHARM_BOX, 2, diamonds(60), ITEM),
    (SKILL_BOOK, 1, diamonds(40), ITEM),
    (MAP_SCRAP, 10, diamonds(300), ITEM),
    (3, 1, diamonds(120), GEM),
]:
    rows = table("config_diamond_shop")
    rows.add(len(rows) + 1, type=type, changeID=changeID, count=count, price=price, str="")

constant("luckyShopLevel", 15)
constant("luckyShopSeconds", 4 * 3600)
constant("breakShopSeconds", 2 * 24 * 3600)

# Alchemy: free plays a day, a number the client does not read, the multipliers of the bar's three kinds of segment,
# and the bonus thresholds.
constant("buyCoin", "3,0,1,2,5,10_1,20_2,40_3")
constant("preGoldenCoin", 2000)

WEEK = 7 * 24 * 3600
FEATURED = 3013
table("config_activity").add(25, type=25, endtime="", desc=T(
    "Summon with diamonds for a chance at Kaida's shards, and gather points for three chests.",
    "消耗钻石召唤，有机会获得凯妲碎片，累积积分可领取三个宝箱。", "消耗鑽石召喚，有機會獲得凱妲碎片，累積積分可領取三個寶箱。"), data={
    "name": T("Kaida's Call", "凯妲召唤", "凱妲召喚"),
    # From Monday 1 January 2024, in rounds of a week whose points and chests start afresh, for a year that renews.
    "start": 1704067200,
    "end": 1704067200 + 52 * WEEK,
    "cycle": WEEK,
    "heroId": FEATURED,
    "img": "Textures/UI/huodongtu",
    "one": {"price": 280, "jifen": 10},
    "ten": {"price": 2580, "jifen": 100},
    "low": {"jifen": 100, "awards": [award(FEATURED, 5), award(GOLD, 50000)]},
    "mid": {"jifen": 300, "awards": [award(FEATURED, 15), award(CORES[3], 5)]},
    "hi": {"jifen": 600, "awards": [award(FEATURED, 30), award(DIAMONDS, 300)]},
    # What one summon may bring; "hero" is the featured hero itself, which only a script's summon gives whole.
    "pool": [
        {**award(FEATURED, 1), "weight": 12}, {**award(FEATURED, 3), "weight": 3},
        {**award(3007, 2), "weight": 8}, {**award(2009, 2), "weight": 10}, {**award(CORES[3], 1), "weight": 15},
        {**award(MOTES[3], 3), "weight": 20}, {**award(TONIC_IDS[2], 1), "weight": 12}, {**award(GOLD, 20000), "weight": 20},
        {"hero": FEATURED, "weight": 1},
    ],
}, renews=52 * WEEK)
