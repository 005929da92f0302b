"""The rewards of the combined rankings: one list of thresholds for each kind of ranking."""

from authoring import award, table
from items import DIAMONDS, GOLD, SKILL_BOOK, SUMMON_SCROLL

POWER, LEVEL, STAGE, HARD_STAGE, TOWER, GUILD, ARENA, HEROES = 1, 2, 11, 12, 21, 31, 32, 41

# Ids leave gaps, as a table edited over time does.
REWARDS = [
    (2301, POWER, 10000, [award(GOLD, 50000)]), (2302, POWER, 20000, [award(DIAMONDS, 50)]),
    (2304, POWER, 40000, [award(DIAMONDS, 100), award(SUMMON_SCROLL, 1)]),
    (2311, LEVEL, 30, [award(GOLD, 30000)]), (2312, LEVEL, 40, [award(DIAMONDS, 50)]), (2313, LEVEL, 60, [award(DIAMONDS, 120)]),
    (2321, STAGE, 1013, [award(GOLD, 20000)]), (2322, STAGE, 1015, [award(SKILL_BOOK, 3)]),
    (2331, HARD_STAGE, 2014, [award(DIAMONDS, 40)]),
    (2341, TOWER, 3, [award(GOLD, 20000)]), (2342, TOWER, 11, [award(DIAMONDS, 80)]),
    (2351, GUILD, 50000, [award(DIAMONDS, 60)]),
    (2361, ARENA, 1000, [award(DIAMONDS, 50)]), (2362, ARENA, 3000, [award(DIAMONDS, 150), award(SUMMON_SCROLL, 2)]),
    (2371, HEROES, 10, [award(SUMMON_SCROLL, 1)]), (2372, HEROES, 20, [award(SUMMON_SCROLL, 3)]),
]
for id, kind, value, awards in REWARDS:
    table("config_rank_award").add(id, type=kind, value=value, award=awards)
