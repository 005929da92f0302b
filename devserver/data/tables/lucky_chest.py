"""The lucky chest: sixteen boxes over sixteen prizes, drawn afresh from its level's prizes whenever the board is set."""

from authoring import EQUIPMENT, GEM, T, award, constant, table
from equipment import RINGS, WHETSTONES
from items import CHARM_BOX, DIAMONDS, ENERGY, EXPERIENCE, GEM_POUCH, GOLD, ROAST, SKILL_BOOK, SUMMON_SCROLL

# The level's experience is where it begins; each opened box brings 10.
LEVELS = [0, 120, 400]
PRIZES = [
    # Level 1: small things, and whetstones, which the chest gives in a heap when it opens all at once.
    [award(GOLD, 5000), award(GOLD, 8000), award(EXPERIENCE, 50), award(ENERGY, 10), award(ROAST, 1), award(SKILL_BOOK, 1),
     award(SUMMON_SCROLL, 1), award(DIAMONDS, 20), award(CHARM_BOX, 1), award(GEM_POUCH, 1), award(RINGS[0], 1, EQUIPMENT),
     award(WHETSTONES[0], 1, EQUIPMENT), award(WHETSTONES[0], 1, EQUIPMENT), award(WHETSTONES[0], 1, EQUIPMENT),
     {**award(1, 1, GEM), "level": 1}, {**award(2, 1, GEM), "level": 1}],
    [award(GOLD, 10000), award(GOLD, 15000), award(EXPERIENCE, 100), award(ENERGY, 20), award(ROAST, 2), award(SKILL_BOOK, 2),
     award(SUMMON_SCROLL, 1), award(DIAMONDS, 40), award(CHARM_BOX, 2), award(GEM_POUCH, 1), award(RINGS[1], 1, EQUIPMENT),
     award(WHETSTONES[1], 1, EQUIPMENT), award(WHETSTONES[1], 1, EQUIPMENT), award(WHETSTONES[0], 2, EQUIPMENT),
     {**award(2, 1, GEM), "level": 2}, {**award(3, 1, GEM), "level": 2}],
    [award(GOLD, 20000), award(GOLD, 30000), award(EXPERIENCE, 200), award(ENERGY, 30), award(ROAST, 3), award(SKILL_BOOK, 3),
     award(SUMMON_SCROLL, 2), award(DIAMONDS, 80), award(CHARM_BOX, 3), award(GEM_POUCH, 2), award(RINGS[2], 1, EQUIPMENT),
     award(WHETSTONES[2], 1, EQUIPMENT), award(WHETSTONES[1], 2, EQUIPMENT), award(WHETSTONES[1], 2, EQUIPMENT),
     {**award(3, 1, GEM), "level": 3}, {**award(1, 1, GEM), "level": 3}],
]

table("config_lucky_chest").add(-1, exp=0, minLevel=0, data={
    "discount": 0.8,
    # Paid openings of a day, from the first: enough for every box of two boards.
    "openBoxPrice": [10, 10, 20, 20, 30, 30, 40, 40, 50, 50, 60, 60, 80, 80, 100, 100] * 2,
    "resetPrice": 50,
})
for level, (exp, prizes) in enumerate(zip(LEVELS, PRIZES)):
    table("config_lucky_chest").add(level, exp=exp, minLevel=1, data=prizes)
# The free openings of each day.
constant("luckBoxFreeTimes", 3)
constant("luckBoxRule", T(
    "Open the boxes to win the prizes above them; which box hides which prize is a matter of luck.\n"
    "A few boxes a day open free, then for diamonds, dearer each time. Opening all of them at once comes at a discount.\n"
    "Every box opened fills the chest's bar, and a higher level brings better prizes with the next board.\n"
    "Reset for a fresh board of prizes.",
    "打开宝箱即可赢得上方的奖励，哪个宝箱藏着哪件奖励全凭运气。\n每天可免费打开几次，之后需消耗钻石，价格逐次上涨。一次全部打开可享折扣。\n"
    "每打开一个宝箱都会增加宝箱经验，等级越高，下一轮的奖励越好。\n重置可刷新一轮新的奖励。",
    "打開寶箱即可贏得上方的獎勵，哪個寶箱藏著哪件獎勵全憑運氣。\n每天可免費打開幾次，之後需消耗鑽石，價格逐次上漲。一次全部打開可享折扣。\n"
    "每打開一個寶箱都會增加寶箱經驗，等級越高，下一輪的獎勵越好。\n重置可刷新一輪新的獎勵。"))
