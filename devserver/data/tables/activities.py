"""The timed events of handlers/ActivityDraws.cpp: the lucky wheel (28) and the two treasure hunts (30 and 31), with
their tickets. Each runs for eight weeks from the first of January 2024, its last week for the rank awards, and then
renews."""

from authoring import EQUIPMENT, GEM, RUNE, T, award, table
from equipment import RINGS, WHETSTONES
from rune_crafts import CHANGE_STONE
from items import (CHARM_BOX, DIAMONDS, ENERGY, EXPERIENCE, GEM_POUCH, GOLD, MAP_SCRAP, ROAST, RUNE_URN, SKILL_BOOK,
                   SUMMON_SCROLL, item)

START = 1704067200
WEEK = 7 * 24 * 3600
END = START + 8 * WEEK
RANKS_FROM = END - WEEK

TICKET = T("A ticket of the {0}, good for one try.", "{0}的门票，可使用一次。", "{0}的門票，可使用一次。")
HUNT_MAP = item(74, "item/hunt_map", 3, T("Treasure Map", "寻宝图", "尋寶圖"), TICKET.format(T("treasure hunt", "寻宝", "尋寶")))
WHEEL_TOKEN = item(75, "item/wheel_token", 3, T("Wheel Token", "转盘币", "轉盤幣"), TICKET.format(T("lucky wheel", "幸运转盘", "幸運轉盤")))
# The lantern hunt takes the runes' shift crystals as its tickets.
LANTERN_PASS = CHANGE_STONE


def rune(id, level):
    return {**award(id, 1, RUNE), "level": level, "attIds": ""}


def gem(id, level):
    return {**award(id, 1, GEM), "level": level}


RANK_AWARDS = [
    {"index": 1, "rankneed": "1-1", "awards": [award(DIAMONDS, 500), award(SUMMON_SCROLL, 5)]},
    {"index": 2, "rankneed": "2-3", "awards": [award(DIAMONDS, 300), award(SUMMON_SCROLL, 3)]},
    {"index": 3, "rankneed": "4-10", "awards": [award(DIAMONDS, 150), award(SUMMON_SCROLL, 2)]},
    {"index": 4, "rankneed": "11-100", "awards": [award(DIAMONDS, 80), award(GOLD, 50000)]},
    {"index": 6, "rankneed": "101-0", "awards": [award(GOLD, 20000)]},
]


def event(id, name, desc, **data):
    table("config_activity").add(id, type=id, endtime="", desc=desc, data={
        "name": name, "desc": desc, "start": START, "end": END, "rankstart": RANKS_FROM, "rankaward": RANK_AWARDS, **data},
        renews=END - START)


event(28, T("Lucky Wheel", "幸运转盘", "幸運轉盤"),
      T("Spin the wheel with tokens or diamonds. Every spin earns 10 points towards the score awards and the ranking.",
        "使用转盘币或钻石转动转盘，每次转动获得10积分，可领取积分奖励并参与排名。",
        "使用轉盤幣或鑽石轉動轉盤，每次轉動獲得10積分，可領取積分獎勵並參與排名。"),
      award=[award(GOLD, 20000), award(DIAMONDS, 50), award(SUMMON_SCROLL, 1), award(EXPERIENCE, 200), award(SKILL_BOOK, 2),
             rune(2, 3), award(ENERGY, 30), gem(2, 2), award(CHARM_BOX, 2), award(RINGS[1], 1, EQUIPMENT)],
      weights=[20, 6, 6, 14, 10, 4, 14, 8, 12, 6],
      price=[{"cost": 100}, {"cost": 900}], volumecost=f"{WHEEL_TOKEN}_90", maxscore=3000, points=10,
      scoreaward=[{"score": score, "awards": awards} for score, awards in [
          (50, [award(GOLD, 10000)]), (200, [award(DIAMONDS, 50), award(CHARM_BOX, 1)]),
          (600, [award(SUMMON_SCROLL, 2), award(GEM_POUCH, 1)]), (1500, [award(DIAMONDS, 200), rune(5, 4)])]],
      ticket=WHEEL_TOKEN)

HUNT_BOARD = [award(GOLD, 10000), award(DIAMONDS, 30), award(MAP_SCRAP, 2), award(EXPERIENCE, 150), award(SKILL_BOOK, 1),
              award(ROAST, 2), rune(3, 3), award(ENERGY, 20), gem(1, 2), award(CHARM_BOX, 1), award(GEM_POUCH, 1),
              award(RUNE_URN, 1), award(GOLD, 30000), award(DIAMONDS, 100), award(SUMMON_SCROLL, 1), award(RINGS[2], 1, EQUIPMENT),
              award(WHETSTONES[1], 2, EQUIPMENT), award(SUMMON_SCROLL, 3)]
event(30, T("Treasure Hunt", "寻宝", "尋寶"),
      T("Dig for treasure with maps or diamonds. Points from every dig climb the ranking and buy goods in the score shop.",
        "使用寻宝图或钻石寻宝，每次获得的积分可参与排名并在积分商店兑换物品。",
        "使用尋寶圖或鑽石尋寶，每次獲得的積分可參與排名並在積分商店兌換物品。"),
      award=HUNT_BOARD, weights=[14, 5, 10, 12, 8, 10, 3, 10, 5, 8, 5, 4, 4, 2, 3, 1, 4, 1],
      price=[{"cost": 120}, {"cost": 1080}], volumecost=f"{HUNT_MAP}_108", points=10,
      shop=[{"idx": idx, **good, "cost": cost, "buy": buy} for idx, (good, cost, buy) in enumerate([
          (award(SUMMON_SCROLL, 1), 100, 5), (award(GEM_POUCH, 1), 60, 10), (award(CHARM_BOX, 2), 40, 10),
          (award(DIAMONDS, 100), 150, 3), (rune(4, 4), 300, 1), (award(GOLD, 50000), 30, 20)], start=1)],
      ticket=HUNT_MAP)

event(31, T("Lantern Hunt", "灯笼寻宝", "燈籠尋寶"),
      T("Light the lanterns with shift crystals or diamonds. Every 100 luck picks one pack of four.",
        "使用转换晶石或钻石点亮灯笼，每100幸运值可从四个礼包中选择一个。",
        "使用轉換晶石或鑽石點亮燈籠，每100幸運值可從四個禮包中選擇一個。"),
      award=HUNT_BOARD[:12], weights=[14, 5, 10, 12, 8, 10, 3, 10, 5, 8, 5, 4],
      price=[{"cost": 100}, {"cost": 900}], volumecost=f"{LANTERN_PASS}_90", points=10,
      shop=[{"awards": awards} for awards in [[award(DIAMONDS, 100), award(GOLD, 20000)], [award(SUMMON_SCROLL, 2), award(SKILL_BOOK, 2)],
                                               [award(GEM_POUCH, 2), award(CHARM_BOX, 2)], [rune(6, 4), award(RUNE_URN, 1)]]],
      ticket=LANTERN_PASS)
