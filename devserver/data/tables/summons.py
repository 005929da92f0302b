"""The summons: what each row of the summon table costs and yields, the exchange of star tokens, and the rules.

Rows 1 and 6 open the chest once and ten times, rows 2 and 3 forge equipment, rows 4 and 5 call heroes, and row 7 is
the featured forge of the draw panel. A price is "payment_amount_item", with payment 0 for an item and 1 for diamonds.
The server draws each summon from the row's drop rule, so the odds below are the odds the players are shown.
"""

from authoring import EQUIPMENT, T, Loot, constant, drop, joined, table
from equipment import RINGS, CLASSES, GRADES, HAT, LOW, TOP, WEAPON, piece_id
from items import CHARMS, CORES, PURSE, ROAST, SKILL_BOOK, SUMMON_SCROLL, SUMMONS, TONICS, item

CHEST_KEY = item(171, "summons/key", 3, T("Chest Key", "宝箱钥匙", "寶箱鑰匙"),
                 T("Opens the summoning chest once.", "可开启一次召唤宝箱。", "可開啟一次召喚寶箱。"), sources=[SUMMONS])
FORGE_SCROLL = item(172, "summons/forge_scroll", 3, T("Forge Scroll", "锻造卷轴", "鍛造卷軸"),
                    T("Forges one piece of equipment.", "可锻造一件装备。", "可鍛造一件裝備。"), sources=[SUMMONS])
STAR_TOKEN = item(173, "summons/token", 4, T("Star Token", "星辰徽记", "星辰徽記"),
                  T("Earned by every hero summon, and traded at the summoning hall.", "每次英雄召唤可得，可在召唤大厅兑换。",
                    "每次英雄召喚可得，可在召喚大廳兌換。"), sources=[SUMMONS])

FREE_DROP, EQUIPMENT_DROP, HERO_DROP, FEATURED_DROP = 8101, 8102, 8104, 8107
FEATURED_ROW = 7
# The heroes' weights by rank, and the equipment's by grade.
HERO_WEIGHTS = {3: 30, 4: 10, 5: 3, 6: 1}
EQUIPMENT_WEIGHTS, FEATURED_WEIGHTS = (40, 12, 2), (0, 30, 10)

heroes = table("config_hero")
equipment = table("config_equip")


def pieces(grade):
    """Of every class, and a ring. The finest tops are cut for one sex, and stay out."""
    slots = (WEAPON, HAT, LOW) if grade == GRADES[-1] else (WEAPON, HAT, TOP, LOW)
    return [piece_id(slot, weapon_class, grade) for weapon_class in CLASSES for slot in slots] + [RINGS[grade]]


def forge(id, weights):
    return drop(id, *(Loot(kind, type=EQUIPMENT, weight=weight) for grade, weight in zip(GRADES, weights) if weight
                      for kind in pieces(grade)), pick_one=True)


# A whole hero is its shards in the number that recruits it; one that the player has already comes as those shards.
drop(HERO_DROP, *(Loot(id, row["fragment"], weight=HERO_WEIGHTS[row["rank"]]) for id, row in heroes.items()),
     pick_one=True)
forge(EQUIPMENT_DROP, EQUIPMENT_WEIGHTS)
forge(FEATURED_DROP, FEATURED_WEIGHTS)
TEA, INSIGHT, ELIXIR = TONICS
drop(FREE_DROP, Loot(PURSE, weight=30), Loot(TEA, 3, weight=25), Loot(INSIGHT, 2, weight=15), Loot(ELIXIR, weight=4),
     Loot(ROAST, weight=10), Loot(SKILL_BOOK, weight=8), *(Loot(charm, 2, weight=3) for charm in CHARMS[0]),
     Loot(FORGE_SCROLL, weight=6), Loot(CHEST_KEY, weight=4), Loot(SUMMON_SCROLL, weight=3), Loot(401, weight=1),
     pick_one=True)


def price(amount, paid_with=None):
    return joined([0, amount, paid_with], "_") if paid_with else joined([1, amount], "_")


lottery = table("config_lottery")
lottery.add(1, normalPrice=price(1, CHEST_KEY), normalDropId=FREE_DROP, advancePrice="", advanceDropId=0,
            superPrice=price(30), superDropId=0)
lottery.add(2, normalPrice=price(1, FORGE_SCROLL), normalDropId=EQUIPMENT_DROP, advancePrice="", advanceDropId=0,
            superPrice=price(120), superDropId=EQUIPMENT_DROP)
lottery.add(3, normalPrice=price(10, FORGE_SCROLL), normalDropId=EQUIPMENT_DROP, advancePrice="", advanceDropId=0,
            superPrice=price(1080), superDropId=EQUIPMENT_DROP)
lottery.add(4, normalPrice=price(1, SUMMON_SCROLL), normalDropId=0, advancePrice=price(1, SUMMON_SCROLL),
            advanceDropId=HERO_DROP, superPrice=price(280), superDropId=HERO_DROP)
lottery.add(5, normalPrice=price(10, SUMMON_SCROLL), normalDropId=0, advancePrice=price(10, SUMMON_SCROLL),
            advanceDropId=HERO_DROP, superPrice=price(2520), superDropId=HERO_DROP)
lottery.add(6, normalPrice=price(10, CHEST_KEY), normalDropId=0, advancePrice=price(10, CHEST_KEY),
            advanceDropId=FREE_DROP, superPrice=price(280), superDropId=0)
lottery.add(FEATURED_ROW, normalPrice=price(150), normalDropId=FEATURED_DROP, advancePrice=price(1350),
            advanceDropId=FEATURED_DROP, superPrice=price(150), superDropId=FEATURED_DROP)

constant("lotteryPanel", FEATURED_ROW)
constant("lotteryCommon", {"coinTex": "Icons/summons/token", "haibaoTexture": "Textures/UI/lottery_forge"})
# The exchange belongs to the one hero summon; each good is one of the item, for so many tokens.
GOODS = [(3013, 4), (3007, 4), (3002, 4), (3014, 2), (3006, 2), (3003, 2), (SUMMON_SCROLL, 12), (SKILL_BOOK, 3),
         (CORES[0], 5), (CORES[3], 5)]
constant("lotteryExchange", {"lotteryId": 4, "moneyId": STAR_TOKEN,
                             "goods": [{"id": good, "price": cost} for good, cost in GOODS]})
# The first summon of the chest and the first hero summon of a new player call these two.
constant("firstSummons", {"1": 3014, "4": 3013, "5": 3013})


def share(weights, of):
    return f"{100 * of / sum(weights):.1f}%"


equipment_weights = [weight * len(pieces(grade)) for grade, weight in zip(GRADES, EQUIPMENT_WEIGHTS)]
hero_weights = {rank: weight * sum(row["rank"] == rank for row in heroes.values()) for rank, weight in HERO_WEIGHTS.items()}
constant("lotteryDesc2", T(
    "[8a2c1c][b]The chest[/b][-]\nOne free opening every 8 hours, three a day. A chest key opens it any time.\n\n"
    "[8a2c1c][b]The forge[/b][-]\nFine {0}, rare {1}, epic {2}. Every tenth piece is epic.\n\n"
    "[8a2c1c][b]Heroes[/b][-]\n3★ {3}, 4★ {4}, 5★ {5}, 6★ {6}. Every tenth summon calls a hero of 5★ or more. "
    "A hero you have already comes as shards. Each hero summon earns a Star Token.",
    "[8a2c1c][b]宝箱[/b][-]\n每8小时可免费开启一次，每天三次。宝箱钥匙随时可以开启。\n\n"
    "[8a2c1c][b]锻造[/b][-]\n精良{0}，稀有{1}，史诗{2}。每第十件必为史诗。\n\n"
    "[8a2c1c][b]英雄[/b][-]\n3星{3}，4星{4}，5星{5}，6星{6}。每第十次召唤必得5星或以上英雄。已拥有的英雄会转为碎片。每次英雄召唤可得一枚星辰徽记。",
    "[8a2c1c][b]寶箱[/b][-]\n每8小時可免費開啟一次，每天三次。寶箱鑰匙隨時可以開啟。\n\n"
    "[8a2c1c][b]鍛造[/b][-]\n精良{0}，稀有{1}，史詩{2}。每第十件必為史詩。\n\n"
    "[8a2c1c][b]英雄[/b][-]\n3星{3}，4星{4}，5星{5}，6星{6}。每第十次召喚必得5星或以上英雄。已擁有的英雄會轉為碎片。每次英雄召喚可得一枚星辰徽記。",
).format(*(share(equipment_weights, weight) for weight in equipment_weights),
         *(share(list(hero_weights.values()), weight) for weight in hero_weights.values())))

# Everybody may summon from the start: the first lesson does.
table("config_module").add(100, type=1, lvOrId=1, name="Lottery", openDesc=T("Summons", "召唤", "召喚"))
