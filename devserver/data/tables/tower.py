"""The Sky Tower: three levels of eleven floors, their guards, and the cards that a won fight offers."""

import buffs as b
import traits as t
from authoring import Loot, T, constant, drop, joined, table
from items import CHARM_BOX, DIAMONDS, GEM_POUCH, GOLD, RUNE_URN, SKILL_BOOK, SUMMON_SCROLL
from monsters import BOSS_DRAKE, BOSS_GOLEM, BOSS_HOLLOW_KING, ELITES, PLAIN
from phrases import Term

FLOORS = 11
FIRST_ID = 96000


def card(id, name, *effects):
    """Blue below 17000, then purple, and gold from 18000. Its picture is in assets/Catalogue/tower.xml."""
    return b.innate(id, name, *effects, stacks=99).code


def energy(amount):
    return Term(f"82_{amount}", T("fights start with {0} more MP", "战斗开始时获得{0}点能量", "戰鬥開始時獲得{0}點能量").format(amount), "specialAction")


BLUE = WHETSTONE, BUCKLER, *_ = [
    card(16501, T("Whetstone", "磨刀石"), t.bonus(atkR=0.06)),
    card(16502, T("Buckler", "圆盾", "圓盾"), t.bonus(defenceR=0.15)),
    card(16503, T("Hearty Meal", "饱餐", "飽餐"), t.bonus(hpMaxR=0.08)),
    card(16504, T("Light Step", "轻步", "輕步"), t.bonus(speedR=0.04)),
    card(16505, T("Candle", "烛火", "燭火"), energy(1)),
]
PURPLE = [
    card(17501, T("Hawk's Eye", "鹰眼", "鷹眼"), t.bonus(criOddsV=0.1)),
    card(17502, T("Victor's Cup", "凯旋之杯", "凱旋之杯"), t.kills_heal(0.1)),
    card(17503, T("Briar", "荆棘", "荊棘"), t.reflects(0.3, 0.25)),
    card(17504, T("Lantern", "明灯", "明燈"), energy(2)),
]
GOLDEN = [
    card(18501, T("Dragon's Heart", "巨龙之心", "巨龍之心"), t.bonus(atkR=0.15, hpMaxR=0.1)),
    card(18502, T("Hourglass", "时之沙漏", "時之沙漏"), t.extra_turn(0.12)),
    card(18503, T("Spring of Life", "生命之泉"), t.second_wind(0.5, 0.08)),
]

constant("skytower_buff_coordinate", {
    "buff_coordinates_ids": {joined([WHETSTONE, BUCKLER]): str(b.innate(16551, T("Sword and Board", "攻守兼备", "攻守兼備"), t.bonus(getDamageRev=0.05)).code)},
    "buff_coordinates_nums": {f"{WHETSTONE}_4_2": joined(
        b.innate(id, T("Razor Edge", "锋芒", "鋒芒"), t.bonus(criMore=more)).code for id, more in [(16552, 0.3), (16553, 0.1)])},
})
constant("babelDesc", T(
    "Climb three levels of eleven floors, one door at a time.\nWounds last and the fallen stay down, but so do the guards.\n"
    "Each win earns a card for the whole climb. Fights start with no MP unless a card gives it.\nYou may start over once a day, more often at higher VIP ranks.",
    "通天塔共三重，每重十一层，每层选择一扇门。\n伤势与阵亡都会保留，守塔者也一样。\n每次获胜可得一张卡牌，整次登塔有效。除非卡牌提供，战斗开始时没有能量。\n每天可重置一次，VIP等级越高次数越多。",
    "通天塔共三重，每重十一層，每層選擇一扇門。\n傷勢與陣亡都會保留，守塔者也一樣。\n每次獲勝可得一張卡牌，整次登塔有效。除非卡牌提供，戰鬥開始時沒有能量。\n每天可重置一次，VIP等級越高次數越多。"))

KEEPERS = [(BOSS_GOLEM, Loot(DIAMONDS, 50)), (BOSS_DRAKE, Loot(SUMMON_SCROLL, 1)), (BOSS_HOLLOW_KING, Loot(SUMMON_SCROLL, 3))]


def guards(height, door):
    """More of them further up, and behind the last door of a floor an elite."""
    pack = [PLAIN[(height * 4 + door * 5 + place * 2) % len(PLAIN)] for place in range(min(3 + height // 8, 5))]
    if door == 2 or height % 4 == 0:
        pack[1] = ELITES[(height + door) % len(ELITES)]
    return pack


# A row for each floor, counted through all levels. The server deals the doors from its groups and cards.
for height in range(1, FLOORS * len(KEEPERS) + 1):
    keeper, prize = KEEPERS[(height - 1) // FLOORS]
    is_top = height % FLOORS == 0
    packs = [[PLAIN[height % len(PLAIN)], keeper, PLAIN[height % 7]]] if is_top else [guards(height, door) for door in range(3)]
    level = 4 + height + height**2 // 18
    first = FIRST_ID + 10 * height
    table("config_babel_level").add(
        height,
        name=T(f"Floor {height}", f"第{height}层", f"第{height}層"),
        monsterGroups=joined(table("config_monster_group").add(first + door, monsterId=joined(pack), levels=joined([level] * len(pack)))
                             for door, pack in enumerate(packs)),
        drop=str(drop(first, Loot(GOLD, 200 + 60 * height), Loot(CHARM_BOX, weight=30), Loot(SKILL_BOOK, weight=15),
                      Loot(GEM_POUCH, weight=10), Loot(RUNE_URN, weight=100 if is_top else 10))),
        bigDrop=str(drop(first + 1, prize)) if is_top else "",
        buffIds=joined(PURPLE + GOLDEN if is_top else BLUE + PURPLE + GOLDEN[height % 3:][:1]),
        needScore=90 * level + 4 * level**2,
    )
