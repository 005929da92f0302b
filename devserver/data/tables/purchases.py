"""What the store sells for money: the diamond tiers, the cards, the fund, the limited packs, the first-purchase award
and the monthly gift packs.

Every `money` and price is in US dollars, and no two prices are alike, since an order names its price and the
store's product is found by it. Row 7 is the one-time offer, sold once per player. `rmb2xb` turns a price without a
tier into diamonds. The ladder of VIP levels is in progress.py.
"""

from authoring import T, award, constant, table
from items import (CHARM_BOX, DIAMONDS, ENERGY, GEM_POUCH, GOLD, HERO_EXPERIENCE, MAP_SCRAP, PURSE, ROAST, RUNE_URN,
                   SKILL_BOOK, SOUL_SHARD, SUMMON_SCROLL)

ONE_TIME_OFFER = 7
OFFER = T("{0} diamonds#Doubled the first time", "{0}钻石#首充双倍", "{0}鑽石#首儲雙倍")
ONE_TIME = T("{0} diamonds#Once only", "{0}钻石#限购一次", "{0}鑽石#限購一次")

for id, (diamonds, money, recommend) in enumerate([(120, 1.99, 0), (300, 4.99, 0), (680, 9.99, 1), (1480, 19.99, 0),
                                                   (3880, 49.99, 1), (8080, 99.99, 0), (100, 0.99, 1)], start=1):
    table("config_recharge").add(id, rmb=diamonds, money=money, first_rmb=diamonds, second_rmb=diamonds // 10,
                                 recommend=recommend,
                                 desc=(ONE_TIME if id == ONE_TIME_OFFER else OFFER).format(diamonds),
                                 icon=table("config_item")[DIAMONDS]["icon"], pay_sku=f"item{id}")

constant("rmb2xb", "60")
constant("yuekaPrice", "5.99")
constant("foreverYueKaPrice", "29.99")
constant("chengZhangJiJinPrice", "14.99,1000")
constant("monthCard", T("[ffd27a]300[-] diamonds at once, then 100 a day for 30 days#Monthly card",
                        "立得[ffd27a]300[-]钻石，之后30天每日100钻石#月卡", "立得[ffd27a]300[-]鑽石，之後30天每日100鑽石#月卡"))

# The first-purchase award, and the three limited packs, on sale for the days after the account was made that
# "xianShiLiBaoTime" counts (progress.py).
table("config_activity").add(20, type=20, endtime="", desc=T(
    "Make any purchase and collect this award once: a hero's worth of shards and more.",
    "任意充值一次即可领取一次：英雄碎片等丰厚奖励。", "任意儲值一次即可領取一次：英雄碎片等豐厚獎勵。"),
    data=[award(DIAMONDS, 200), award(SOUL_SHARD, 30), award(SUMMON_SCROLL, 5), award(GOLD, 50000)])
for id, price, awards, desc in [
    (1, 2.99, [award(DIAMONDS, 300), award(SUMMON_SCROLL, 3), award(GOLD, 30000)],
     T("A starter's chest: diamonds, scrolls and gold.", "新手宝箱：钻石、召唤卷轴和金币。", "新手寶箱：鑽石、召喚卷軸和金幣。")),
    (21, 7.99, [award(DIAMONDS, 800), award(SOUL_SHARD, 20), award(SKILL_BOOK, 10), award(CHARM_BOX, 3)],
     T("A traveller's chest: shards, skill books and charms.", "旅人宝箱：碎片、技能书和进阶材料。", "旅人寶箱：碎片、技能書和進階材料。")),
    (22, 12.99, [award(DIAMONDS, 1500), award(SOUL_SHARD, 40), award(GEM_POUCH, 5), award(RUNE_URN, 5),
                 award(HERO_EXPERIENCE, 50000)],
     T("A champion's chest: shards, gems, runes and hero experience.", "勇者宝箱：碎片、宝石、符文和英雄经验。",
       "勇者寶箱：碎片、寶石、符文和英雄經驗。")),
]:
    table("config_activity").add(id, type=id, endtime="", desc=desc, data=awards)
    constant({1: "xianShiLiBao", 21: "xianShiLiBao1", 22: "xianShiLiBao2"}[id], price)

# The monthly gift packs, in the order of the screen. `limitType`: 1 a month, 2 a week, 3 a day, else in all. Icons 3 to
# 6 are tall chests that carry their name.
MONTHLY, WEEKLY, DAILY, EVER = 1, 2, 3, 0
for id, (icon, money, limit_type, limit, name, desc, awards) in enumerate([
    ("libao_01", 0.49, DAILY, 1, T("Daily Diamonds", "每日钻石", "每日鑽石"),
     T("A handful of diamonds, once a day.", "每天一次的少量钻石。", "每天一次的少量鑽石。"),
     [award(DIAMONDS, 50), award(ENERGY, 60)]),
    ("libao_02", 1.49, DAILY, 2, T("Daily Supplies", "每日补给", "每日補給"),
     T("Gold and food for the day's fights.", "当日战斗所需的金币和食物。", "當日戰鬥所需的金幣和食物。"),
     [award(GOLD, 50000), award(ROAST, 3), award(PURSE, 2)]),
    ("libao_03", 3.49, WEEKLY, 3, T("Weekly Chest", "每周宝箱", "每週寶箱"),
     T("Skill books and charms, three times a week.", "技能书和进阶材料，每周限购三次。", "技能書和進階材料，每週限購三次。"),
     [award(SKILL_BOOK, 10), award(CHARM_BOX, 2), award(DIAMONDS, 200)]),
    ("libao_04", 6.49, WEEKLY, 1, T("Rune Chest", "符文宝箱", "符文寶箱"),
     T("Runes and gems for the week.", "本周的符文和宝石。", "本週的符文和寶石。"),
     [award(RUNE_URN, 3), award(GEM_POUCH, 3), award(DIAMONDS, 400)]),
    ("libao_05", 11.99, MONTHLY, 2, T("Hero Chest", "英雄宝箱", "英雄寶箱"),
     T("Shards and experience for a new hero.", "为新英雄准备的碎片和经验。", "為新英雄準備的碎片和經驗。"),
     [award(SOUL_SHARD, 40), award(HERO_EXPERIENCE, 80000), award(DIAMONDS, 800)]),
    ("libao_06", 24.99, MONTHLY, 1, T("Explorer's Chest", "探险家宝箱", "探險家寶箱"),
     T("Maps, scrolls and diamonds for the month.", "本月的藏宝图、召唤卷轴和钻石。", "本月的藏寶圖、召喚卷軸和鑽石。"),
     [award(MAP_SCRAP, 10), award(SUMMON_SCROLL, 10), award(DIAMONDS, 1800)]),
    ("libao_07", 39.99, EVER, 1, T("Founder's Hoard", "创始宝藏", "創始寶藏"),
     T("Once only: a hoard of every kind of goods.", "限购一次：各类物资应有尽有。", "限購一次：各類物資應有盡有。"),
     [award(DIAMONDS, 3000), award(SOUL_SHARD, 60), award(SUMMON_SCROLL, 15), award(GEM_POUCH, 5), award(RUNE_URN, 5),
      award(GOLD, 500000)]),
], start=1):
    table("config_rechargeGift").add(id, money=money, name=name, desc=desc, icon=f"diamond/{icon}",
                                     pay_sku=f"gift{id}", limitType=limit_type, period=0, limit=limit, awards=awards,
                                     otheraward="")
