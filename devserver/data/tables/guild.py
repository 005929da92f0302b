"""Guilds: the donations, the science, the levels, today's boss with its buffs, the boss ranking's awards, the guild
coin and the guild's descriptions."""

import buffs as b
from authoring import T, award, constant, joined, table
from items import DIAMONDS, GOLD, SKILL_BOOK, SUMMON_SCROLL, item
from monsters import BOSS_DRAKE, BOSS_DREAD_KNIGHT, BOSS_GOLEM, BOSS_HOLLOW_KING, BOSS_TREANT, ELITES

GUILD_COIN = item(63, "item/guild_coin", 3, T("Guild Coin", "公会币", "公會幣"),
                  T("Spent in the guild shop.", "可在公会商店中使用。", "可在公會商店中使用。"), page=0)

# The bosses of the days of the week, Sunday first; each comes first, with two guards. BossIcon/boss0N shows day N.
FIRST_BOSS_GROUP = 97000
BOSSES = [(BOSS_TREANT, [b.IRON_SKIN, b.RAGE]), (BOSS_DRAKE, [b.MIGHT, b.HASTE]), (BOSS_GOLEM, [b.BARRIER, b.IRON_SKIN]),
          (BOSS_HOLLOW_KING, [b.RAGE, b.KEEN]), (BOSS_DREAD_KNIGHT, [b.MIGHT, b.KEEN]),
          (BOSS_DRAKE, [b.HASTE, b.BARRIER]), (BOSS_GOLEM, [b.MIGHT, b.RAGE, b.IRON_SKIN])]
BOSS_LIST = []
for day, (boss, boons) in enumerate(BOSSES):
    guards = [ELITES[(day + k) % len(ELITES)] for k in range(2)]
    level = 40 + 2 * day
    group = table("config_monster_group").add(FIRST_BOSS_GROUP + day, monsterId=joined([boss, *guards]),
                                              levels=joined([level, level - 4, level - 4]))
    BOSS_LIST.append({"bossId": FIRST_BOSS_GROUP + day, "buffs": [str(buff.code) for buff in boons]})

# Nine sciences; each adds a share of the attribute per level.
SCIENCES = {"hpMaxR": (0, 0.01), "atkR": (0, 0.01), "defenceR": (0, 0.01), "criOddsR": (0, 0.005),
            "hitR": (0, 0.005), "deBlockR": (0, 0.005), "deCriR": (0, 0.005), "missOddsR": (0, 0.005),
            "blockR": (0, 0.005)}

table("config_guild").add(
    1,
    juanxian=[{"type": 1, "count": 10000, "guildCoin": 20, "gongxian": 10, "guildExp": 10},
              {"type": 1, "count": 50000, "guildCoin": 60, "gongxian": 40, "guildExp": 40},
              {"type": 2, "count": 50, "guildCoin": 150, "gongxian": 100, "guildExp": 100},
              {"type": 2, "count": 200, "guildCoin": 500, "gongxian": 400, "guildExp": 400}],
    science={"exp": [10 * level * (level + 1) // 2 for level in range(1, 21)],
             **{key: {"a": a, "b": b} for key, (a, b) in SCIENCES.items()}},
    bosses={"list": BOSS_LIST,
            "guildAward": [{"start": 1, "award": [award(DIAMONDS, 300), award(GUILD_COIN, 300)]},
                           {"start": 2, "award": [award(DIAMONDS, 200), award(GUILD_COIN, 200)]},
                           {"start": 3, "award": [award(DIAMONDS, 150), award(GUILD_COIN, 150)]},
                           {"start": 4, "award": [award(DIAMONDS, 100), award(GUILD_COIN, 100)]},
                           {"start": 11, "award": [award(GUILD_COIN, 50)]}],
            "playerAward": [{"start": 1, "award": [award(DIAMONDS, 100), award(SUMMON_SCROLL, 2)]},
                            {"start": 2, "award": [award(DIAMONDS, 60), award(SUMMON_SCROLL, 1)]},
                            {"start": 4, "award": [award(GOLD, 50000), award(SKILL_BOOK, 2)]},
                            {"start": 21, "award": [award(GOLD, 20000)]}]},
    levels=[{"exp": 0 if level == 1 else 100 * (level - 1) ** 2, "memberMax": 18 + 2 * level,
             "awarLevel": level, "shopLevel": 1 + level // 2, "scienceLevelMax": 4 + 2 * level}
            for level in range(1, 11)],
)

constant("createGuildMoney", 200)
# A member's red packet of the day: its price in diamonds, how many members may share it, and each share.
constant("guildHongBao", {"price": 100, "shares": 10, "share": award(DIAMONDS, 12)})
# A manager gives every member today's boss fights back, once a day.
constant("guildRefreshBossMoney", 300)
# The awards of a day's contribution: each band once a day, when the member has given as much today.
constant("guildJiFenAwards", [{"jifen": 10, "award": [award(GOLD, 10000)]},
                              {"jifen": 40, "award": [award(GUILD_COIN, 40)]},
                              {"jifen": 100, "award": [award(GUILD_COIN, 100), award(SKILL_BOOK, 1)]},
                              {"jifen": 400, "award": [award(DIAMONDS, 50), award(SUMMON_SCROLL, 1)]}])
constant("guildDesc", T(
    "Every day a boss camps outside the guild hall from 08:00 until midnight.\nEach member may fight it twice a day; "
    "the damage of all fights adds up.\nGuilds and members are ranked by their damage, and each rank has its awards.",
    "每天08:00至午夜，会有首领驻扎在公会大厅外。\n每名成员每天可挑战两次，所有伤害累计计算。\n公会与成员按伤害排名，不同名次可获得相应奖励。",
    "每天08:00至午夜，會有首領駐紮在公會大廳外。\n每名成員每天可挑戰兩次，所有傷害累計計算。\n公會與成員按傷害排名，不同名次可獲得相應獎勵。"))
constant("guildDesc3", T(
    "Donate once a day to raise the guild's experience and earn guild coins and contribution.\n"
    "Spend contribution on the guild's science, which strengthens every member's heroes,\n"
    "and guild coins in the guild shop. A higher guild level takes more members and sells more.",
    "每天可捐献一次，提升公会经验并获得公会币与贡献。\n贡献可用于研究公会科技，强化每名成员的英雄；\n公会币可在公会商店中使用。公会等级越高，可容纳的成员越多，商店货物也越多。",
    "每天可捐獻一次，提升公會經驗並獲得公會幣與貢獻。\n貢獻可用於研究公會科技，強化每名成員的英雄；\n公會幣可在公會商店中使用。公會等級越高，可容納的成員越多，商店貨物也越多。"))
constant("guildContributeDesc", T(
    "Members are ranked by all the contribution they have ever donated.",
    "成员按累计捐献的贡献排名。", "成員按累計捐獻的貢獻排名。"))
