"""The arena's constants and the sky arena's schedule, rules and tier rewards."""

from authoring import T, award, constant
from items import DIAMONDS, GOLD, SKILL_BOOK, SUMMON_SCROLL

constant("areanFightDel", 60)
constant("arenaShopAD", "")
constant("battleDesc", T(
    "Challenge the rivals on offer: a win brings honour, a loss costs a little.\nYour defence fights for you while you are away.\n"
    "Each day at 21:00 your tier's reward is sent; each Monday the week's.",
    "挑战列出的对手：胜利获得荣誉，失败略有损失。\n你不在时，防守阵容会替你迎战。\n每天21:00发放当前段位的每日奖励，每周一发放每周奖励。",
    "挑戰列出的對手：勝利獲得榮譽，失敗略有損失。\n你不在時，防守陣容會替你迎戰。\n每天21:00發放當前段位的每日獎勵，每週一發放每週獎勵。"))

# The tournament: 32 of the best, in rounds of single fights, on three days of the week.
constant("skybattleopenday", "1_3,3_3,5_3")
constant("skybattleOpenmodel", 1)
constant("skybattleNewStarttime", "19:30:00")
constant("skybattleNewGuesstime", "19:40:00")
constant("skybattleStarttime", "20:00:00")
constant("skybattleEndtime", "21:00:00")
constant("skybattleReadytime", 240)
constant("skybattleGuesstime", 180)
constant("skybattleFighttime", 180)
constant("skybattleRoundtime", 600)
constant("skyArenaGuessPrice", "20_20_20_30_50")
constant("skybattleDesc", T(
    "On tournament days the 32 best of the arena meet, a round every ten minutes, until one is left.\n"
    "Before each round, stake diamonds on a player of the featured match; a right guess pays back more.",
    "赛事日，竞技场前32名每十分钟进行一轮对决，直到决出冠军。\n每轮开始前可用钻石押注焦点对决中的一名选手，猜中可获得更多回报。",
    "賽事日，競技場前32名每十分鐘進行一輪對決，直到決出冠軍。\n每輪開始前可用鑽石押注焦點對決中的一名選手，猜中可獲得更多回報。"))

TIERS = {"1": [award(DIAMONDS, 1000), award(SUMMON_SCROLL, 5)], "2": [award(DIAMONDS, 600), award(SUMMON_SCROLL, 3)],
         "3": [award(DIAMONDS, 400), award(SUMMON_SCROLL, 2)], "4": [award(DIAMONDS, 250), award(SKILL_BOOK, 5)],
         "6": [award(DIAMONDS, 150), award(GOLD, 250000)], "10": [award(DIAMONDS, 80), award(GOLD, 100000)]}
constant("skyarenaRankAward", [{"week": day, "awards": TIERS} for day in (1, 3, 5)])
