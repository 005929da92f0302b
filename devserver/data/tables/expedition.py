"""The expedition: five stretches of two fights and a box. Only the server reads these rows."""

import monsters as m
from authoring import Loot, T, award, constant, drop, joined, table
from items import DIAMONDS, ENERGY, EXPEDITION, GEM_POUCH, GOLD, RUNE_URN, SKILL_BOOK, SOUL_SHARD, SUMMON_SCROLL, item

FIGHT, BOX = 1, 2
MAP_PIECES = 5

TREASURE_MAP = item(88, "item/treasure_map_piece", 4, T("Treasure Map Piece", "远征藏宝图", "遠征藏寶圖"),
                    T("Five of them lead to the expedition's hoard.", "集齐五张可开启远征宝藏。", "集齊五張可開啟遠征寶藏。"),
                    sources=[EXPEDITION])
drop(TREASURE_MAP, Loot(DIAMONDS, 80, 150), Loot(GOLD, 10000, 20000), Loot(SUMMON_SCROLL), Loot(RUNE_URN, weight=50))
constant("openTreasureMap", joined([TREASURE_MAP, MAP_PIECES]))
constant("yuanZhenDesc", T(
    "Clear the levels in order. Wounds and MP carry over from fight to fight, and so do the enemy's wounds.\n"
    "The fallen return only with a reset, once a day.\nEach chest holds a piece of the treasure map.",
    "依次通过各个关卡。生命与能量会带入下一场战斗，敌人的伤势同样保留。\n阵亡的英雄在重置后复活，每日可重置一次。\n每个宝箱内都有一张藏宝图。",
    "依次通過各個關卡。生命與能量會帶入下一場戰鬥，敵人的傷勢同樣保留。\n陣亡的英雄在重置後復活，每日可重置一次。\n每個寶箱內都有一張藏寶圖。"))


def fight(strength, *monsters):
    """`strength` is the monsters' level, in hundredths of the player's."""
    return {"type": FIGHT, "monsterId": joined(monsters), "strength": strength, "score": strength / 100,
            "award": [award(GOLD, 20 * strength)]}


def box(gold, *prizes):
    return {"type": BOX, "award": [award(GOLD, gold), *prizes, award(TREASURE_MAP)]}


LEVELS = [
    fight(80, m.WOLF, m.BOAR, m.WOLF),
    fight(90, m.BOAR, m.SHROOM, m.SLIME, m.BAT),
    box(3000, award(ENERGY, 20)),
    fight(100, m.ELITE_WOLF, m.WOLF, m.TREANT, m.WOLF),
    fight(110, m.ELITE_GOBLIN, m.GOBLIN, m.SHROOM, m.GOBLIN),
    box(5000, award(SKILL_BOOK, 2), award(SOUL_SHARD, 3)),
    fight(120, m.ELITE_BONE_ARCHER, m.GOLEM, m.BONE_ARCHER, m.CULTIST),
    fight(130, m.BOSS_GOLEM, m.STORM_EYE, m.STORM_EYE),
    box(7000, award(GEM_POUCH), award(DIAMONDS, 30)),
    fight(140, m.ELITE_GHOST, m.GHOST, m.HOLLOW_KNIGHT, m.BAT, m.GHOST),
    fight(150, m.ELITE_STORM_EYE, m.ELITE_SLIME, m.STORM_EYE, m.GOLEM, m.SLIME),
    box(9000, award(RUNE_URN), award(SOUL_SHARD, 6)),
    fight(160, m.ELITE_CULTIST, m.BLACK_GUARD, m.DRAKE, m.CULTIST, m.BLACK_GUARD),
    fight(170, m.BOSS_DRAKE, m.DRAKE, m.ELITE_CULTIST, m.DRAKE),
    box(15000, award(DIAMONDS, 60), award(SKILL_BOOK, 5), award(SUMMON_SCROLL)),
]
# How many made-up players stand at each level in the statistics.
CROWD = [14, 19, 9, 27, 35, 16, 40, 33, 12, 24, 17, 6, 10, 5, 3]

for index, (level, crowd) in enumerate(zip(LEVELS, CROWD)):
    table("config_expedition").add(index + 1, data={**level, "crowd": crowd})
