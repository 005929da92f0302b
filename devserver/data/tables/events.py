"""The events screen's pages: the sign-in awards of the week and the month, the recharge tiers, the level-up gifts, the
arena gifts, the growth fund, the level gifts, a recharge total and a daily claim.

The events' rows of `config_activity` are ids 2 to 5, 24, 29, 33, 40 and 41.
"""

from authoring import T, award, table
from items import CORES, DIAMONDS, ENERGY, GOLD, SKILL_BOOK, SOUL_SHARD, SUMMON_SCROLL, item

DAY = 24 * 3600
# The first rounds begin on Monday 1 January 2024. A timed event runs for days or weeks and then renews: `renews` is the
# length of its round, and the local server moves its dates on by whole rounds once one is over.
OPENS = 1704067200


def activity(id, type, data, desc, endtime="", renews=None):
    rounds = {"renews": renews} if renews else {}
    return table("config_activity").add(id, type=type, endtime=endtime, desc=desc, data=data, **rounds)


WEEK = [
    [award(GOLD, 20000)], [award(SUMMON_SCROLL, 1)], [award(DIAMONDS, 50)], [award(SKILL_BOOK, 3)],
    [award(CORES[2], 3)], [award(SOUL_SHARD, 5)], [award(DIAMONDS, 200), award(SUMMON_SCROLL, 2)],
]
for day, awards in enumerate(WEEK, start=1):
    table("config_sevenDayAward").add(day, name=T(f"Day {day}", f"第{day}天"),
                                      desc=T("Sign in to claim", "登录即可领取", "登入即可領取"), award=awards)

for day in range(1, 31):
    awards = [award(DIAMONDS, 20)] if day % 5 == 0 else [award(GOLD, 5000 + 500 * day)]
    table("config_monthAward").add(day, name=f"{day}", desc="", award=awards, doubleVipLevel=2 if day % 5 == 0 else 0)

# The recharge tiers: "money" is the recharge total, in diamonds. The tiers are tested only while `endtime` is "1".
activity(2, 2, [
    {"id": 1, "money": 100, "awards": [award(GOLD, 50000), award(SUMMON_SCROLL, 1)]},
    {"id": 2, "money": 500, "awards": [award(DIAMONDS, 100), award(SUMMON_SCROLL, 3)]},
    {"id": 3, "money": 2000, "awards": [award(DIAMONDS, 400), award(SOUL_SHARD, 20)]},
], T("Top up and claim a gift at each total.", "累计充值达到额度即可领取礼包。", "累計儲值達到額度即可領取禮包。"),
    endtime="1")

# Gifts for reaching a level, while the event runs.
activity(3, 3, [{"level": level, "awards": [award(GOLD, 2000 * level), award(DIAMONDS, level)]}
                for level in (10, 20, 30, 40, 50)],
         T("Reach a level to claim its gift.", "达到等级即可领取对应礼包。", "達到等級即可領取對應禮包。"),
         endtime=str(OPENS + 28 * DAY), renews=28 * DAY)

# Gifts for an arena rank; the first is for taking part at all.
activity(4, 4, [
    {"id": 1, "rank": 2 ** 31 - 1, "awards": [award(GOLD, 20000)]},
    {"id": 2, "rank": 1000, "awards": [award(DIAMONDS, 50)]},
    {"id": 3, "rank": 100, "awards": [award(DIAMONDS, 200)]},
    {"id": 4, "rank": 10, "awards": [award(DIAMONDS, 500)]},
], T("Climb the arena for its gifts.", "竞技场排名达到要求即可领取。", "競技場排名達到要求即可領取。"))

# The growth fund, bought once in the store, gives diamonds level by level.
activity(5, 5, [{"level": level, "awards": [award(DIAMONDS, diamonds)]}
                for level, diamonds in ((10, 200), (20, 300), (30, 400), (40, 600), (50, 1000))],
         T("Buy the fund once, and claim diamonds as you level up.", "购买一次基金，升级即可领取钻石。",
           "購買一次基金，升級即可領取鑽石。"))

# The level packs, offered for three days after reaching each level; the town's button shows while one is offered.
activity(24, 24, {"openTime": OPENS, "lvs": [
    {"lv": level, "price": 10 * level, "awards": [award(SUMMON_SCROLL, level // 10), award(GOLD, 5000 * level)]}
    for level in (10, 20, 30, 40, 50)]},
    T("Packs for the levels you reach, for three days each.", "达到等级后三天内可购买的礼包。", "達到等級後三天內可購買的禮包。"))

# A recharge total over the event, with tiers of its own.
activity(40, 6, {
    "name": T("Winter Top-up", "冬季累充", "冬季累儲"), "start": OPENS, "end": OPENS + 14 * DAY,
    "awards": [{"money": 100, "awards": [award(ENERGY, 60)]},
               {"money": 300, "awards": [award(SUMMON_SCROLL, 2)]},
               {"money": 1000, "awards": [award(DIAMONDS, 150), award(CORES[3], 2)]}],
}, T("Every diamond you top up during the event counts.", "活动期间累计充值即可领取。", "活動期間累計儲值即可領取。"),
    renews=14 * DAY)

# A gift for each day of the event.
activity(41, 7, {
    "name": T("Daily Supplies", "每日补给", "每日補給"), "start": OPENS, "end": OPENS + 7 * DAY,
    "awards": [award(ENERGY, 30), award(GOLD, 10000)],
}, T("Come back every day for supplies.", "每天都来领取补给。", "每天都來領取補給。"), renews=7 * DAY)

# The seven-day event. Each day has two tabs of tasks and a half-price offer; the tasks' ids are 20001 to 20108, in
# ranges by their kind. Their `tab` is that of the seven-day tasks, so that the task screen leaves them to the event.
STAGES, STRENGTHEN, SIGN_IN, SUMMONS, STAGE, HERO_ADVANCE, HERO_SKILL, TOWER = 5, 4, 6, 7, 8, 32, 33, 48
WIN = T("Win {0} campaign fights", "赢得{0}场关卡战斗", "贏得{0}場關卡戰鬥")
KINDS = {
    STAGES: WIN,
    STRENGTHEN: T("Strengthen equipment {0} times", "强化装备{0}次", "強化裝備{0}次"),
    SIGN_IN: T("Log in on day {0}", "第{0}天登录", "第{0}天登入"),
    SUMMONS: T("Summon heroes {0} times", "召唤英雄{0}次", "召喚英雄{0}次"),
    STAGE: T("Clear stage {0} of the campaign", "通关战役关卡{0}", "通關戰役關卡{0}"),
    HERO_ADVANCE: T("Advance heroes {0} times", "英雄进阶{0}次", "英雄進階{0}次"),
    HERO_SKILL: T("Level up hero skills {0} times", "升级英雄技能{0}次", "升級英雄技能{0}次"),
    TOWER: T("Climb {0} floors of the Sky Tower", "通天塔攀登{0}层", "通天塔攀登{0}層"),
}
DAYS = [
    ("UI_normalDungeon", [(20001, STAGES, 3), (20005, SIGN_IN, 1), (20006, STAGE, 1035)],
     "UI_lottery_type_2", [(20011, SUMMONS, 1), (20012, SUMMONS, 10)]),
    ("UI_equipLevel", [(20064, STRENGTHEN, 5), (20065, STRENGTHEN, 20)],
     "UI_heroAdvance", [(20079, HERO_ADVANCE, 1), (20080, HERO_ADVANCE, 3), (20007, SIGN_IN, 2)]),
    ("UI_hardDungeon", [(20021, STAGES, 15), (20022, SIGN_IN, 3)],
     "UI_userSkill", [(20084, HERO_SKILL, 3), (20085, HERO_SKILL, 10)]),
    ("UI_skyTower", [(20096, TOWER, 3), (20097, TOWER, 10)],
     "UI_lottery_type_1", [(20030, SUMMONS, 20), (20031, SIGN_IN, 4)]),
    ("UI_normalDungeon", [(20002, STAGES, 20), (20003, STAGES, 30)],
     "UI_equipLevel", [(20066, STRENGTHEN, 40), (20067, SIGN_IN, 5)]),
    ("UI_heroAdvance", [(20081, HERO_ADVANCE, 5), (20082, HERO_ADVANCE, 8)],
     "UI_userSkill", [(20086, HERO_SKILL, 20), (20087, SIGN_IN, 6)]),
    ("UI_skyTower", [(20098, TOWER, 20), (20099, TOWER, 30)],
     "UI_heroCount", [(20071, SIGN_IN, 7), (20072, HERO_SKILL, 30)]),
]
OFFERS = [award(SUMMON_SCROLL, 5), award(SOUL_SHARD, 30), award(CORES[3], 10), award(DIAMONDS, 500),
          award(SKILL_BOOK, 20), award(SUMMON_SCROLL, 10), award(SOUL_SHARD, 80)]
BOXES = [{"pro": 20 * (box + 1), "awards": box_awards} for box, box_awards in enumerate([
    [award(GOLD, 50000)], [award(SUMMON_SCROLL, 2)], [award(DIAMONDS, 200)], [award(SOUL_SHARD, 30)],
    [award(DIAMONDS, 500), award(SUMMON_SCROLL, 5)]])]


SEVEN_DAY_TAB = 3


def seven_day_task(id, kind, need):
    awards = [award(DIAMONDS, 20 + 5 * (id % 7)), award(GOLD, 10000)] if kind != SIGN_IN else [award(ENERGY, 60)]
    # A stage is named by its place in the campaign, as the task screen names it, not by its id.
    title = KINDS[kind].format(need - 1010 if kind == STAGE else need)
    table("config_task").add(id, name=title, str=title, tab=SEVEN_DAY_TAB,
                             clear=0, eventType=kind, needCount=str(need), needLevel=1, nextTask="", awards=awards,
                             maxLevel=999, maxCount=1, startProgress="0")
    return id


for day, (key1, tasks1, key2, tasks2) in enumerate(DAYS, start=1):
    tabs = [{"key": key, "tasks": [seven_day_task(id, kind, need) for id, kind, need in tasks]}
            for key, tasks in [(key1, tasks1), (key2, tasks2)]]
    table("config_sevenDayActivity").add(day, tab1=tabs[0], tab2=tabs[1],
                                         shop={"awards": [OFFERS[day - 1]], "price": 50 * day, "limit": 1 + day // 3},
                                         progressAwards=BOXES if day == 1 else [])

# The card flip: a token pays for a normal draw; points buy the shop's wares; the area awards go by finished rows.
FLIP_TOKEN = item(2701, "item/flip_token", 3, T("Flip Token", "翻牌令", "翻牌令"),
                  T("Turns one card of the card flip.", "用于翻牌活动翻开一张牌。", "用於翻牌活動翻開一張牌。"))


def ware(id, count, points, sale=0):
    return {"id": id, "type": 0, "changeID": id, "count": count, "price": f"0_{points}", "saleOff": sale, "level": 0}


activity(33, 33, {
    "name": T("Card Flip", "幸运翻牌", "幸運翻牌"), "start": OPENS, "end": OPENS + 7 * DAY,
    "costitem": {"id": FLIP_TOKEN, "count": 1}, "unlockprice": 50, "refreshmoney": 20,
    "areaaward": [{"need": need, "award": awards} for need, awards in [
        (1, [award(GOLD, 30000)]), (3, [award(SUMMON_SCROLL, 2), award(GOLD, 50000)]),
        (6, [award(DIAMONDS, 200)]), (10, [award(SOUL_SHARD, 40), award(DIAMONDS, 300)])]],
    "shop": [ware(SUMMON_SCROLL, 1, 60), ware(SKILL_BOOK, 2, 30, 8), ware(SOUL_SHARD, 5, 40), ware(ENERGY, 60, 20),
             ware(CORES[2], 2, 50, 5), ware(FLIP_TOKEN, 3, 45)],
}, T("Turn the cards one by one. A finished row scores and earns an unlock; three gold cards charge a free pick.",
     "逐张翻开卡牌。翻完一行获得积分与一次解锁；翻到三张金牌可自选一张。",
     "逐張翻開卡牌。翻完一行獲得積分與一次解鎖；翻到三張金牌可自選一張。"), renews=7 * DAY)

# The welfare activity: tabs of rows. "type" says what a row counts (101 days since the start, 104 a bundle for sale,
# 103 a lapsed gift, 201 each top-up past the need, up to "limit"); "actidx" is the row's rule when it is claimed.
def welfare_row(type, actidx, need, awards, desc, **more):
    return {"type": type, "actidx": actidx, "need": need, "awards": awards, "desc": desc, **more}


DAYS_IN = T("Log in on {0} days", "累计登录{0}天", "累計登入{0}天")
ONE_DAY_IN = T("Log in on 1 day", "累计登录1天", "累計登入1天")
activity(29, 29, {
    "name": T("Welfare", "福利", "福利"), "start": OPENS, "end": OPENS + 28 * DAY,
    "list": [
        {"name": T("Logins", "登录有礼", "登入有禮"), "reset": 0,
         "desc": T("Gifts for the days you come back.", "累计登录即可领取礼物。", "累計登入即可領取禮物。"),
         "task": [welfare_row(101, 1, days, [award(GOLD, 10000 * days), award(ENERGY, 30)], ONE_DAY_IN if days == 1 else DAYS_IN.format(days))
                  for days in (1, 3, 7)]},
        {"name": T("Flash Sale", "限时特卖", "限時特賣"), "reset": 1,
         "desc": T("Bundles at a price you will not see again.", "超值礼包限时出售。", "超值禮包限時出售。"),
         "task": [welfare_row(104, 3, 60, [award(SUMMON_SCROLL, 2), award(SOUL_SHARD, 10)], T("-40%", "6折")),
                  welfare_row(104, 3, 150, [award(SUMMON_SCROLL, 5), award(CORES[3], 4)], T("-50%", "5折"))]},
        {"name": T("Top-up Rewards", "充值返利", "儲值返利"), "reset": 1,
         "desc": T("Every 100 diamonds you top up earns a gift, three times.", "每充值100钻石可领取一次，限三次。",
                   "每儲值100鑽石可領取一次，限三次。"),
         "task": [welfare_row(201, 5, 100, [award(DIAMONDS, 30), award(GOLD, 20000)],
                              T("Top up 100 diamonds", "充值100钻石", "儲值100鑽石"), limit=3)]},
        {"name": T("Last Week", "上周回顾", "上週回顧"), "reset": 0,
         "desc": T("Gifts of last week's event.", "上周活动的奖励。", "上週活動的獎勵。"),
         "task": [welfare_row(103, 4, 5, [award(DIAMONDS, 100)], T("Win 5 arena fights", "竞技场胜利5次", "競技場勝利5次"))]},
    ],
}, T("Gifts, bundles and top-up rewards in one place.", "礼物、礼包与充值返利尽在此处。", "禮物、禮包與儲值返利盡在此處。"), renews=28 * DAY)

# The challenge tasks: five chains of six, ids (type - 1) * 100 + 1 to + 6, each reached at a player level.
CHALLENGES = [
    (T("Campaign", "征战", "征戰"), "item/gold", [6, 10, 15, 20, 25, 30]),
    (T("Trials", "试炼", "試煉"), "item/energy", [8, 14, 20, 26, 32, 38]),
    (T("Heroes", "英雄", "英雄"), "item/hero_experience", [5, 12, 19, 26, 33, 45]),
    (T("The Temple", "圣殿", "聖殿"), "item/skill_book", [15, 20, 25, 30, 35, 50]),
    (T("Expedition", "远征", "遠征"), "item/summoning_scroll", [10, 20, 30, 40, 50, 60]),
]
for kind, (title, icon, levels) in enumerate(CHALLENGES, start=1):
    for step, level in enumerate(levels, start=1):
        table("config_challenge_task").add(
            (kind - 1) * 100 + step, type=kind, simpleName=T("Step {0}", "第{0}关", "第{0}關").format(step),
            name=title + T(": step {0}", "·第{0}关", "·第{0}關").format(step),
            desc=T("Reach level {0}.", "达到{0}级。", "達到{0}級。").format(level),
            preTask=str((kind - 1) * 100 + step - 1) if step > 1 else "", condition=f"level_{level}", icon=icon,
            award=[award(DIAMONDS, 10 * step), award(GOLD, 5000 * step)])
