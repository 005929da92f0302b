"""The player's growth: levels, what they unlock, VIP ranks and achievements."""

from authoring import T, award, constant, table
from items import CHARM_BOX, DIAMONDS, GEM_POUCH, GOLD, MAP_SCRAP, PURSE, ROAST, RUNE_URN, SKILL_BOOK, SOUL_SHARD, SUMMON_SCROLL

TOP_LEVEL = 100

for level in range(1, TOP_LEVEL + 1):
    above = level - 1
    table("config_level").add(
        level,
        exp=sum(20 + 10 * done + 2 * done**2 for done in range(above)),
        point=1,
        energyMax=59 + level,
        friendMax=20 + level // 5,
        gotEnergy=10 + level // 5,
        heroExp=sum(20 + 12 * done + 3 * done**2 for done in range(above)),
        equipExp=sum(10 + 6 * step + step**2 for step in range(above)),
        jobExp=100 * level,
        jobCoin=200 * level,
        expeditionCoin=400 + 60 * level,
        skillLevelUpCoin=250 * level,
        hg=1 + 0.15 * above,
        eg1=1 + 0.06 * above,
        eg2=1 + 0.01 * above,
        sg=1 + 0.02 * above,
    )

constant("preEnergySeconds", 300)
constant("energyPerPurchase", 120)
constant("preSkillPointSeconds", 300)
constant("skillPointMax", 10)
constant("changeNamePrices", "0,100,200")
constant("limitChatLv", 5)
constant("friendHelpCD", 3600)
constant("friendHelpEnergy", 2)
constant("friendLimitInviteLv", 5)
constant("friendEnergyReceiveMax", 30)
constant("sendFriendEnergy", 2)
constant("mysteryShopCD", 7200)
constant("freeLotteryTime", "28800_3")
constant("xianShiLiBaoTime", 3 * 24 * 3600)
constant("likeFBPageAward", [award(DIAMONDS, 100), award(GOLD, 10000)])
constant("startPopupNotice", T(
    "Welcome to Velmora!@@The Hollow King stirs, and the roads are no longer safe. Gather your heroes, "
    "mind the elements, and take back the three realms.",
    "欢迎来到维尔莫拉！@@空冠之王已经苏醒，道路不再安全。召集英雄，善用元素，夺回三片国土。",
    "歡迎來到維爾莫拉！@@空冠之王已經甦醒，道路不再安全。召集英雄，善用元素，奪回三片國土。"))
constant("scrollNotic", T(
    "Fire melts ice, ice grounds thunder, and thunder scatters fire.|Holy and chaos are each other's bane.|"
    "Three stars let you sweep a stage.",
    "火克冰，冰克雷，雷克火。|神圣与混沌互相克制。|三星通关后即可扫荡。",
    "火克冰，冰克雷，雷克火。|神聖與混沌互相克制。|三星通關後即可掃蕩。"))

BY_LEVEL = 1
MODULES = [
    ("task", 2, T("Tasks", "任务", "任務")),
    ("Strength", 3, T("Strengthening", "强化", "強化")),
    ("Jinjie", 4, T("Advancement", "进阶", "進階")),
    ("Active", 4, T("Events", "活动", "活動")),
    ("DailyTask", 5, T("Daily tasks", "每日任务", "每日任務")),
    ("HardDungeon", 5, T("Hard stages", "精英关卡", "精英關卡")),
    ("Activity", 6, T("Trials", "试炼", "試煉")),
    ("CoinDungeon", 6, T("The Gold Vault", "黄金宝库", "黃金寶庫")),
    ("Battle", 7, T("The Arena", "竞技场", "競技場")),
    ("EquipDungeon", 7, T("The Armoury", "军械库", "軍械庫")),
    ("SkyTower", 8, T("The Sky Tower", "通天塔")),
    ("StrengthDungeon", 8, T("The Quarry", "采石场", "採石場")),
    ("Runes", 9, T("Runes", "符文")),
    ("BreakThrough", 10, T("Break-through", "突破")),
    ("BreakThroughDungeon", 10, T("The Proving Ground", "突破试炼", "突破試煉")),
    ("Expedition", 10, T("The Expedition", "远征", "遠征")),
    ("LuckBox", 11, T("The Lucky Chest", "幸运宝箱", "幸運寶箱")),
    ("Gem", 12, T("Gems", "宝石", "寶石")),
    ("GemDungeon", 12, T("The Gem Caves", "宝石洞窟", "寶石洞窟")),
    ("TeamGroup", 12, T("Guilds", "公会", "公會")),
    ("LianJin", 13, T("Alchemy", "炼金", "鍊金")),
    ("ElementDungeon", 14, T("The Elemental Rift", "元素裂隙")),
    ("Weituo", 14, T("Commissions", "委托", "委託")),
    ("HeroTemple", 15, T("The Hero Temple", "英雄圣殿", "英雄聖殿")),
    ("CompoundFactor", 15, T("The Workshop", "合成工坊")),
    ("GodDungeon", 16, T("The Hall of Gods", "诸神殿", "諸神殿")),
    ("Reset", 16, T("Re-rolling", "洗练", "洗鍊")),
    ("Mine", 18, T("The Mine War", "矿战", "礦戰")),
    ("Resonate", 20, T("Resonance", "共鸣", "共鳴")),
]
for id, (name, level, title) in enumerate(MODULES, start=1):
    table("config_module").add(id, type=BY_LEVEL, lvOrId=level, name=name, openDesc=title)


def prices(first, count):
    """The price doubles with every second purchase of the day."""
    return [first * 2 ** min(purchase // 2, 3) for purchase in range(count)]


# A level's privileges are lines separated by commas. `need_exp` is what has been recharged in all, in US dollars.
VIP_RIGHTS = T("Energy purchases a day: {0},Tower resets a day: {1},Sweeps a day: {2},"
               "Arena challenges to buy a day: {3},Mystery shop refreshes a day: {3}",
               "每日可购买体力{0}次,每日可重置通天塔{1}次,每日可扫荡{2}次,每日可购买竞技场挑战{3}次,每日可刷新神秘商店{3}次",
               "每日可購買體力{0}次,每日可重置通天塔{1}次,每日可掃蕩{2}次,每日可購買競技場挑戰{3}次,每日可刷新神秘商店{3}次")
STARTER_GOODS = [SUMMON_SCROLL, SKILL_BOOK, SOUL_SHARD, PURSE, ROAST, CHARM_BOX, GEM_POUCH, RUNE_URN, MAP_SCRAP]
for rank, needed in enumerate([0, 1, 10, 30, 60, 100, 200, 400, 800]):
    purchases, resets, sweeps = 2 + rank, 1 + rank // 3, 10 + 10 * rank
    table("config_vip").add(
        rank,
        need_exp=needed,
        auto_fight=1,
        ten_lottery=1,
        arena_cd_del=int(rank >= 3),
        clean_up_time=sweeps,
        skillPointMax=10 + 2 * rank,
        authority_desc=VIP_RIGHTS.format(purchases, resets, sweeps, 1 + rank),
        energy_buy_time=prices(50, purchases),
        babel_reset_time=[0] * resets,
        dailyAward=[award(GOLD, 1000 * (1 + rank))],
        # Each level gives one more kind of goods than the one before.
        reach_award=[award(DIAMONDS, 20 * (1 + rank)), award(GOLD, 5000 * (1 + rank))]
        + [award(good, 1 + rank // 3) for good in STARTER_GOODS[:rank]],
        **{f"{what}_buy_time": prices(20, 1 + rank)
           for what in ("arena", "skill_point", "forge", "babel_shop", "coin", "dungeon_hard",
                        "mystery_shop", "guild_shop", "guild_boss", "equip_shop")},
        arena_shop_refresh_time=prices(20, 1 + rank),
    )

REACH_LEVEL = T("Reach level {0}", "达到{0}级", "達到{0}級")
for id, (level, frame, name) in enumerate([
    (5, "green", T("Wayfarer", "旅人")),
    (15, "blue", T("Pathfinder", "开拓者", "開拓者")),
    (30, "purple", T("Champion", "勇者")),
    (60, "gold", T("Legend", "传奇", "傳奇")),
], start=1):
    table("config_achievement").add(id, name=name, unlockDesc=REACH_LEVEL.format(level), icon=frame, type=1, count=level)

BY_RANK, BY_SCORE = 1, 2
for id, (type, first, last, name) in enumerate([
    (BY_RANK, 1, 1, T("Supreme Master", "至尊宗师", "至尊宗師")),
    (BY_RANK, 2, 10, T("Grand Master", "大宗师", "大宗師")),
    (BY_RANK, 11, 100, T("High Master", "高阶宗师", "高階宗師")),
    (BY_SCORE, 3000, 999999, T("Master", "宗师", "宗師")),
    (BY_SCORE, 2000, 3000, T("Gold", "黄金", "黃金")),
    (BY_SCORE, 1000, 2000, T("Silver", "白银", "白銀")),
    (BY_SCORE, 0, 1000, T("Bronze", "青铜", "青銅")),
], start=1):
    table("config_arenaAward").add(id, start=first, end=last, name=name, type=type,
                                   award=[award(DIAMONDS, 420 // id)], weekAward=[award(DIAMONDS, 1260 // id)])
