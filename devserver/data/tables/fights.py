"""What holds in every fight."""

from authoring import CHAOS, FIRE, HOLY, ICE, THUNDER, constant, joined

EDGE = 0.25
BEATS = [(FIRE, ICE), (ICE, THUNDER), (THUNDER, FIRE)]
MUTUAL = [(HOLY, CHAOS), (CHAOS, HOLY)]

constant("kezhi", joined([*(f"{strong}_{weak}_{EDGE}" for strong, weak in BEATS + MUTUAL),
                          *(f"{weak}_{strong}_{-EDGE}" for strong, weak in BEATS)]))
constant("fightInitMp", 3)
# A monster keeps pace with a hero who only gains levels at first, and with an equipped one later.
constant("monsterLevelGrowth", joined(1 + 0.08 * above + 0.001 * above**2 for above in range(100)))
constant("showBossDesc", 0)
constant("arenaFightHonour", "20_5")
constant("arenaWinDiamod", 5)
# The rates of critical hits, blocks and dodges, which only scripts read.
constant("inFightParam", "0.2,0.14,0.07")
